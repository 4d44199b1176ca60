// The base of every window the program creates itself (the main window, the panes, the modal
// dialogs): one static procedure per kind binds the object to its window and runs every message
// through the failure boundary.
#pragma once

#include <windows.h>

#include "common/window_boundary_win32.h"

namespace worldial {

class WindowBase {
 public:
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  HWND Handle() const { return window_; }

 protected:
  // `moduleName` names the window in failure reports ("Form1", "frmOptions", ...).
  explicit WindowBase(const wchar_t* moduleName) : moduleName_(moduleName) {}
  virtual ~WindowBase() = default;

  // The procedure of a window class: CreateWindowExW gets the object as its creation parameter,
  // and the object is bound from WM_NCCREATE to WM_NCDESTROY.
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The procedure of a dialog: the dialog functions get the object as their initialisation
  // parameter, and the object is bound from WM_INITDIALOG to WM_NCDESTROY.
  static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // The object's handling of one bound message.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // What a message the object does not handle gets: DefWindowProcW for a window, FALSE for a dialog.
  LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) const;

  // Runs one of the object's handlers at the boundary, reported under its own procedure name.
  template <typename Handler>
  void Guard(const wchar_t* procName, Handler&& handler) {
    AtBoundary(
        moduleName_, procName,
        [&] {
          handler();
          return 0;
        },
        [] { return 0; });
  }

 private:
  static void Bind(HWND window, int slot, WindowBase* self);
  static LRESULT Dispatch(HWND window, int slot, UINT message, WPARAM wParam, LPARAM lParam);

  const wchar_t* moduleName_;
  HWND window_ = nullptr;
  bool dialog_ = false;
};

}  // namespace worldial
