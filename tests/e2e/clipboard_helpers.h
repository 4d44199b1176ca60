// The clipboard as the test sees it: its text, and holding it open as another program may.
#pragma once

#include <windows.h>

#include <string>

namespace worldial::e2e {

// The clipboard's Unicode text; "(clipboard busy)" while another program holds it open.
std::wstring ClipboardText();
void ClearClipboard();
// Puts `text` on the clipboard, owned by no window.
void PutClipboardText(const std::wstring& text);

// Holds the clipboard open on this thread for its life, as a clipboard viewer does for a moment.
class HeldClipboard {
 public:
  HeldClipboard() : held_(OpenClipboard(nullptr) != FALSE) {}
  ~HeldClipboard() {
    if (held_) CloseClipboard();
  }
  HeldClipboard(const HeldClipboard&) = delete;
  HeldClipboard& operator=(const HeldClipboard&) = delete;
  bool Held() const { return held_; }

 private:
  bool held_;
};

}  // namespace worldial::e2e
