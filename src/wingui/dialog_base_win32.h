// A dialog whose controls are created from twips layout tables in code, shown modally or, for a
// window that stays open beside its owner, modeless. Derived dialogs describe their window, create
// their controls in OnInit and handle commands.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "wingui/control_table_win32.h"
#include "common/twips.h"
#include "wingui/window_base_win32.h"

namespace worldial {

// Where a dialog opens; then it moves the least that puts it wholly inside the work area of its
// owner's monitor.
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

class DialogBase : public WindowBase {
 public:
  // Creates the dialog, runs its modal loop with `owner` disabled and returns its result.
  INT_PTR ShowModal(HWND owner);
  // Creates and shows the dialog without a modal loop: the owner stays enabled, and the thread's
  // message loop must give the dialog's messages to IsDialogMessageW. Close destroys the window.
  // False when the system refused to create it.
  bool ShowModeless(HWND owner);

 protected:
  using WindowBase::WindowBase;

  virtual DialogFrame Frame() const = 0;
  // Creates the controls. Return true to let the dialog manager focus the first tab stop,
  // false when OnInit has set the focus itself.
  virtual bool OnInit() = 0;
  // Return true when handled.
  virtual bool OnCommand(WORD id, WORD notifyCode, HWND control);
  // Any other message; set `handled` to give the result back to the dialog manager.
  virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

  // After the controls are laid out again for a new DPI: what the dialog sizes beyond its table.
  virtual void OnLayOut() {}

  // Creates the dialog's controls from its layout table, with the dialog font.
  void AddControls(std::span<const ControlSpec> table) { layout_.Add(Handle(), table); }
  HWND Item(int id) const { return GetDlgItem(Handle(), id); }
  void Close(INT_PTR result);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) final;
  bool Initialise();
  void LayOutAtNewDpi() final;

  TwipsLayout layout_;
  bool modeless_ = false;
};

}  // namespace worldial
