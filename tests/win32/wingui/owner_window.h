// A visible top-level window for a dialog under test to open over or beside, as the main window would.
#pragma once

#include <windows.h>

namespace worldial::layout_test {

class OwnerWindow {
 public:
  // The size of the main window with one pane, unless another is given.
  explicit OwnerWindow(POINT corner, SIZE size = {160, 300})
      : window_(CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, corner.x, corner.y,
                                size.cx, size.cy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)) {}
  ~OwnerWindow() { DestroyWindow(window_); }
  OwnerWindow(const OwnerWindow&) = delete;
  OwnerWindow& operator=(const OwnerWindow&) = delete;
  HWND Handle() const { return window_; }

 private:
  HWND window_;
};

}  // namespace worldial::layout_test
