// The base of every window the program creates itself (the main window, the panes, the modal
// dialogs): one static procedure per kind binds the object to its window and runs every message
// through the failure boundary.
#pragma once

#include <windows.h>

#include <utility>

#include "wingui/window_boundary_win32.h"

namespace worldial {

// Registers a window class of the program's: the arrow pointer, and the button face behind its
// controls. False when the system refuses it.
bool RegisterFaceWindowClass(const wchar_t* className, WNDPROC procedure);

class WindowBase {
 public:
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  HWND Handle() const { return window_; }
  // The DPI the window is laid out for.
  int Dpi() const { return dpi_; }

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

  // The window sets its DPI when it lays itself out first; WM_DPICHANGED then changes it and calls
  // these two, in this order.
  void SetDpi(int dpi) { dpi_ = dpi; }
  // Takes the window's place at the new DPI: by default the rectangle the system suggests.
  virtual void PlaceAtNewDpi(const RECT& suggested);
  // Makes the window's fonts and icons anew and lays its controls out again from their twips.
  virtual void LayOutAtNewDpi() {}

  // Runs one of the object's handlers at the boundary, reported under its own procedure name.
  template <typename Handler>
  void Guard(const wchar_t* procName, Handler&& handler) {
    AtBoundary(moduleName_, procName, std::forward<Handler>(handler), [] {});
  }

 private:
  static void Bind(HWND window, int slot, WindowBase* self);
  static LRESULT Dispatch(HWND window, int slot, UINT message, WPARAM wParam, LPARAM lParam);
  void ChangeDpi(int dpi, const RECT& suggested);

  const wchar_t* moduleName_;
  HWND window_ = nullptr;
  bool dialog_ = false;
  int dpi_ = 96;
};

}  // namespace worldial
