// Putting text on the clipboard, for other programs to paste.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace worldial {

// Holds the clipboard open for its life (`owner` may be null), as a clipboard viewer does for a
// moment.
class OpenClipboardScope {
 public:
  explicit OpenClipboardScope(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  ~OpenClipboardScope() {
    if (open_) CloseClipboard();
  }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
  bool Open() const { return open_; }

 private:
  bool open_;
};

// Replaces the clipboard's contents with `text` as Unicode text, `owner` owning the clipboard. False
// when the clipboard is not to be had (another program holds it open) or the memory is not.
bool PutTextOnClipboard(HWND owner, const std::wstring& text);

// Puts texts on the clipboard for a window. Another program (a clipboard viewer, the system's own
// clipboard sync) may hold the clipboard open for a moment: the text is then tried again on a timer
// of the window for a while, its messages running meanwhile, and `failed` runs when the clipboard
// was still not to be had.
class ClipboardWriter {
 public:
  static constexpr std::chrono::milliseconds kRetryPeriod{25};
  static constexpr std::chrono::milliseconds kRetryTime{2000};

  explicit ClipboardWriter(std::function<void()> failed) : failed_(std::move(failed)) {}
  ~ClipboardWriter() { StopRetrying(); }
  ClipboardWriter(const ClipboardWriter&) = delete;
  ClipboardWriter& operator=(const ClipboardWriter&) = delete;

  // A text put while an earlier one still waits takes its place: the user's last copy counts.
  void Put(HWND owner, std::wstring text);

 private:
  static void CALLBACK OnRetryTimer(HWND owner, UINT message, UINT_PTR id, DWORD time);
  void Retry();
  void StopRetrying();

  std::function<void()> failed_;
  HWND owner_ = nullptr;
  std::wstring waiting_;
  std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace worldial
