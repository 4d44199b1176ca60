#include "wingui/clipboard_win32.h"

#include <cstring>
#include <memory>
#include <utility>

#include "wingui/window_boundary_win32.h"

namespace worldial {
namespace {

struct GlobalMemoryDeleter {
  void operator()(void* memory) const { GlobalFree(memory); }
};

}  // namespace

bool PutTextOnClipboard(HWND owner, const std::wstring& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  std::unique_ptr<void, GlobalMemoryDeleter> memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) return false;
  void* locked = GlobalLock(memory.get());
  if (!locked) return false;
  std::memcpy(locked, text.c_str(), bytes);
  GlobalUnlock(memory.get());
  const OpenClipboardScope clipboard(owner);
  if (!clipboard.Open() || !EmptyClipboard()) return false;
  if (!SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
  memory.release();  // the clipboard's now
  return true;
}

void ClipboardWriter::Put(HWND owner, std::wstring text) {
  StopRetrying();
  if (PutTextOnClipboard(owner, text)) return;
  // The timer's identifier is this writer, so that its procedure finds it without a table.
  if (!SetTimer(owner, reinterpret_cast<UINT_PTR>(this), static_cast<UINT>(kRetryPeriod.count()), OnRetryTimer)) {
    failed_();
    return;
  }
  owner_ = owner;
  waiting_ = std::move(text);
  deadline_ = std::chrono::steady_clock::now() + kRetryTime;
}

void CALLBACK ClipboardWriter::OnRetryTimer(HWND, UINT, UINT_PTR id, DWORD) {
  AtBoundary(
      L"ClipboardWriter", L"OnRetryTimer", [id] { reinterpret_cast<ClipboardWriter*>(id)->Retry(); }, [] {});
}

void ClipboardWriter::Retry() {
  if (PutTextOnClipboard(owner_, waiting_)) return StopRetrying();
  if (std::chrono::steady_clock::now() < deadline_) return;
  StopRetrying();
  failed_();
}

void ClipboardWriter::StopRetrying() {
  if (owner_) KillTimer(owner_, reinterpret_cast<UINT_PTR>(this));
  owner_ = nullptr;
  waiting_.clear();
}

}  // namespace worldial
