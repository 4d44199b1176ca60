// A modal dialog whose controls are created from twips layout tables in code. Derived dialogs
// describe their window, create their controls in OnInit and handle commands.
#pragma once

#include <windows.h>

#include <string>

#include "common/twips.h"
#include "common/unique_handle_win32.h"

namespace worldial {

enum class DialogPlacement { CentreOverOwner, CentreOfScreen, FixedClientOrigin };

struct DialogFrame {
  std::wstring caption;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  DWORD exStyle = WS_EX_DLGMODALFRAME;
  double clientWidthTwips = 0;
  double clientHeightTwips = 0;
  DialogPlacement placement = DialogPlacement::CentreOverOwner;
  double clientLeftTwips = 0;  // for FixedClientOrigin: the client area's screen position
  double clientTopTwips = 0;
};

class ModalDialog {
 public:
  virtual ~ModalDialog() = default;
  // Creates the dialog, runs its modal loop with `owner` disabled and returns its result.
  INT_PTR ShowModal(HWND owner);
  HWND Handle() const { return window_; }

 protected:
  virtual DialogFrame Frame() const = 0;
  // Creates the controls. Return true to let the dialog manager focus the first tab stop,
  // false when OnInit has set the focus itself.
  virtual bool OnInit() = 0;
  // Return true when handled.
  virtual bool OnCommand(WORD id, WORD notifyCode, HWND control);
  // Any other message; set `handled` to give the result back to the dialog manager.
  virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

  // Creates a child control at a twips rectangle with the dialog font.
  HWND AddControl(const wchar_t* className, const std::wstring& text, DWORD style, const TwipsRect& rect, int id,
                  DWORD exStyle = 0);
  int Dpi() const { return dpi_; }
  HFONT DialogFont() const { return font_.get(); }
  void Close(INT_PTR result);

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool Initialise(HWND window);

  HWND window_ = nullptr;
  int dpi_ = 96;
  UniqueFont font_;
};

// "MS Sans Serif" 8.25 point at the given DPI, the program's dialog font.
UniqueFont CreateDialogFont(int dpi, bool bold = false, bool underline = false);

}  // namespace worldial
