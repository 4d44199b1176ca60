/*
 * Shows the modal Options dialog and links its Win32 controls to the rules that decide what they
 * do. The dialog class is also the rules' view: commands and slider scrolls go to a rules method
 * inside Guard, and the rules act back on the controls through the view's overrides, which send
 * window messages. The controls are created, filled and given their ranges before the rules open
 * and load the stored settings into them.
 */
#include "settings/frm_options_win32.h"

#include <commctrl.h>

#include <string>

#include "wingui/dialog_base_win32.h"
#include "settings/options_rules.h"
#include "settings/options_startup_entry_win32.h"
#include "winservices/translucent_wnd_win32.h"

namespace worldial {
namespace {

using namespace options_ids;

constexpr wchar_t kSliderTip[] = L"The higher this is set, the more opaque the window will be";

// In creation order, which is also the keyboard focus order. The pane-count label comes just
// before its list, so that its access key and a screen reader find the list through it. The access
// keys sit inside the captions' own words.
const ControlSpec kControls[] = {
    {WC_BUTTONW, L"OK", WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 0, {2490, 2295, 1095, 375}, kCmdOK},
    {WC_BUTTONW, L"Cancel", WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0, {3720, 2295, 1095, 375}, kCmdCancel},
    {WC_BUTTONW,
     L"&Apply",
     WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED,
     0,
     {4920, 2280, 1095, 375},
     kCmdApply},
    {WC_BUTTONW,
     L"&Start on system startup to tray",
     WS_VISIBLE | BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP,
     0,
     {3840, 120, 1815, 495},
     kCheck1},
    {WC_STATICW,
     L"Set the &number of time panes you want to be displayed:",
     WS_VISIBLE | SS_LEFT,
     0,
     {120, 120, 2415, 495},
     kLabel1},
    {WC_COMBOBOXW, L"", WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, {2640, 120, 735, 315}, kCombo1},
    {WC_STATICW,
     L"Note: If you reduce the number of panes, any settings in the panes deleted will be lost.",
     WS_VISIBLE | SS_LEFT,
     0,
     {120, 720, 3375, 615},
     kLabel2},
    {WC_BUTTONW,
     L"&Enable Worldial to show up as a translucent window (Windows 2000 only)",
     WS_VISIBLE | BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP | WS_DISABLED,
     0,
     {120, 1560, 2415, 615},
     kCheckTrans},
    {TRACKBAR_CLASSW,
     L"",
     WS_VISIBLE | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | WS_TABSTOP,
     0,
     {2760, 1680, 3135, 495},
     kSliderTrans,
     kSliderTip},
};

constexpr int kSliderPageSize = 25;  // also the tick spacing: ticks on 55, 80, ... 255

// OptionsView is a private base, so code outside the class cannot reach the view's setters through
// a dialog object, while the constructor can still pass *this to the rules as their view.
class FrmOptions final : public DialogBase, private OptionsView {
 public:
  FrmOptions(SettingsStore& store, PaneSettingsOwner& mainWindow, ErrorReporter& errors)
      : DialogBase(L"frmOptions"), rules_(*this, store, mainWindow, startupEntry_, errors) {}

 private:
  DialogFrame Frame() const override {
    DialogFrame frame;
    frame.caption = L"Options";
    // A twip is 1/1440 inch, 15 to a pixel at 96 DPI, so the client area is 410 by 190 pixels
    // there. Apply reaches furthest right in kControls, to 4920 + 1095 = 6015; a control placed
    // past 6150 would be cut off.
    frame.clientWidthTwips = 6150;
    frame.clientHeightTwips = 2850;
    frame.placement = DialogPlacement::CentreOfScreen;
    return frame;
  }

  bool OnInit() override {
    AddControls(kControls);
    FillCombo1();
    SetUpSlider();
    // The list entries and slider range must be in place by now: selecting an index the list does
    // not hold fails, and a trackbar clamps a position to its current range.
    Guard(L"Form_Load", [&] { rules_.Open(MTranslucentWnd::TranslucencySupported()); });
    // OK is first in the focus order but still disabled here, so the focus is put on Cancel. TRUE
    // says that the first parameter is a window handle, not a direction.
    SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kCmdCancel)), TRUE);
    return false;
  }

  // The buttons need no test of the notification code: without BS_NOTIFY they report clicks but
  // not focus changes.
  bool OnCommand(WORD id, WORD notifyCode, HWND) override {
    switch (id) {
      case kCmdOK:
        Guard(L"cmdOK_Click", [&] { rules_.Ok(); });
        return true;
      case kCmdCancel:  // also Escape and the close box
        Guard(L"cmdCancel_Click", [&] { rules_.Cancel(); });
        return true;
      case kCmdApply:
        Guard(L"cmdApply_Click", [&] { rules_.Apply(); });
        return true;
      case kCheck1:
        // An automatic check box has already flipped when its click arrives, so this reads the new
        // state.
        Guard(L"Check1_Click", [&] { rules_.Check1Click(IsChecked(Item(kCheck1))); });
        return true;
      case kCheckTrans:
        Guard(L"CheckTrans_Click", [&] { rules_.CheckTransClick(IsChecked(Item(kCheckTrans))); });
        return true;
      case kCombo1:
        // The list also reports focus changes, opening and closing under this id; only a changed
        // selection reaches the rules, which can then read the new index.
        if (notifyCode == CBN_SELCHANGE) Guard(L"Combo1_Click", [&] { rules_.Combo1Click(); });
        return true;
      default:
        return false;
    }
  }

  INT_PTR OnMessage(UINT message, WPARAM, LPARAM lParam, bool& handled) override {
    // A trackbar sends its own handle in lParam for thumb, page and arrow key moves alike. The
    // position is not passed on; the view's SliderPosition supplies it.
    if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == Item(kSliderTrans)) {
      Guard(L"SliderTrans_Scroll", [&] { rules_.SliderTransScroll(); });
      handled = true;
    }
    return 0;
  }

  // OptionsView. Window messages that set a control's state send no notification, as the rules expect.
  void SetCheck1(bool checked) override { SetChecked(Item(kCheck1), checked); }
  void SelectPaneCountIndex(int index) override { SendMessageW(Item(kCombo1), CB_SETCURSEL, index, 0); }
  int SelectedPaneCountIndex() const override {
    return static_cast<int>(SendMessageW(Item(kCombo1), CB_GETCURSEL, 0, 0));  // CB_ERR is -1
  }
  void EnableCheckTrans() override { EnableWindow(Item(kCheckTrans), TRUE); }
  void SetCheckTrans(bool checked) override { SetChecked(Item(kCheckTrans), checked); }
  bool CheckTransChecked() const override { return IsChecked(Item(kCheckTrans)); }
  void EnableSlider(bool enabled) override { EnableWindow(Item(kSliderTrans), enabled ? TRUE : FALSE); }
  void SetSliderPosition(int position) override { SendMessageW(Item(kSliderTrans), TBM_SETPOS, TRUE, position); }
  int SliderPosition() const override { return static_cast<int>(SendMessageW(Item(kSliderTrans), TBM_GETPOS, 0, 0)); }
  void EnableOkAndApply() override {
    EnableWindow(Item(kCmdOK), TRUE);
    EnableWindow(Item(kCmdApply), TRUE);
  }
  void CloseDialog() override { Close(0); }

  void FillCombo1() {
    HWND combo = Item(kCombo1);
    // Index 0 holds "1", so an entry's index is its pane count less one. The combo box has no
    // CBS_SORT style and keeps this order; sorted as text, "10" would come before "2".
    for (int count = 1; count <= OptionsRules::kPaneCountEntries; ++count) {
      SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(count).c_str()));
    }
    SizeCombo1List();
  }

  void SizeCombo1List() { SizeDroppedList(Item(kCombo1), OptionsRules::kPaneCountEntries); }

  void OnLayOut() override { SizeCombo1List(); }

  void SetUpSlider() {
    HWND slider = Item(kSliderTrans);
    // FALSE puts off the redraw, which the TBM_SETPOS at the end asks for.
    SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(OptionsRules::kSliderMin, OptionsRules::kSliderMax));
    SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
    SendMessageW(slider, TBM_SETPAGESIZE, 0, kSliderPageSize);
    // The tick spacing has an effect only because the slider is created with TBS_AUTOTICKS.
    SendMessageW(slider, TBM_SETTICFREQ, kSliderPageSize, 0);
    SendMessageW(slider, TBM_SETPOS, TRUE, OptionsRules::kSliderMax);
  }

  static bool IsChecked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }
  static void SetChecked(HWND box, bool checked) {
    SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }

  // Must stay declared before rules_, which is given a reference to it: members are built in
  // declaration order and destroyed in reverse, so the entry outlives the rules.
  RunKeyStartupEntry startupEntry_;
  OptionsRules rules_;
};

}  // namespace

void ShowOptionsDialog(HWND owner, SettingsStore& store, PaneSettingsOwner& mainWindow, ErrorReporter& errors) {
  // Registers the trackbar's window class, without which the slider could not be created, so it
  // has to come before the dialog is shown.
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  FrmOptions dialog(store, mainWindow, errors);
  dialog.ShowModal(owner);
}

}  // namespace worldial
