#include "settings/frm_options_win32.h"

#include <commctrl.h>

#include <exception>
#include <string>

#include "common/modal_dialog_win32.h"
#include "settings/options_rules.h"
#include "settings/options_startup_entry_win32.h"
#include "winservices/translucent_wnd_win32.h"

namespace worldial {
namespace {

using namespace options_ids;

struct ControlSpec {
  const wchar_t* className;
  const wchar_t* text;
  DWORD style;
  TwipsRect rect;
  int id;
};

// In creation order, which is also the keyboard focus order.
const ControlSpec kControls[] = {
    {WC_BUTTONW, L"OK", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, {2490, 2295, 1095, 375}, kCmdOK},
    {WC_BUTTONW, L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, {3720, 2295, 1095, 375}, kCmdCancel},
    {WC_BUTTONW, L"Apply", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, {4920, 2280, 1095, 375}, kCmdApply},
    {WC_BUTTONW,
     L"Start on system startup to tray",
     BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP,
     {3840, 120, 1815, 495},
     kCheck1},
    {WC_COMBOBOXW, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, {2640, 120, 735, 315}, kCombo1},
    {WC_STATICW, L"Set the number of time panes you want to be displayed:", SS_LEFT, {120, 120, 2415, 495}, kLabel1},
    {WC_STATICW,
     L"Note: If you reduce the number of panes, any settings in the panes deleted will be lost.",
     SS_LEFT,
     {120, 720, 3375, 615},
     kLabel2},
    {WC_BUTTONW,
     L"Enable Worldial to show up as a translucent window (Windows 2000 only)",
     BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP | WS_DISABLED,
     {120, 1560, 2415, 615},
     kCheckTrans},
    {TRACKBAR_CLASSW, L"", TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | WS_TABSTOP, {2760, 1680, 3135, 495}, kSliderTrans},
};

constexpr wchar_t kSliderTip[] = L"The higher this is set, the more opaque the window will be";
constexpr int kSliderPageSize = 25;  // also the tick spacing: ticks on 55, 80, ... 255

class FrmOptions final : public ModalDialog, private OptionsView {
 public:
  FrmOptions(SettingsStore& store, PaneSettingsOwner& mainWindow, ErrorReporter& errors)
      : errors_(errors), rules_(*this, store, mainWindow, startupEntry_, errors) {}

 private:
  DialogFrame Frame() const override {
    DialogFrame frame;
    frame.caption = L"Options";
    frame.clientWidthTwips = 6150;
    frame.clientHeightTwips = 2850;
    frame.placement = DialogPlacement::CentreOfScreen;
    return frame;
  }

  bool OnInit() override {
    for (const ControlSpec& control : kControls) {
      AddControl(control.className, control.text, WS_VISIBLE | control.style, control.rect, control.id);
    }
    FillCombo1();
    SetUpSlider();
    RunHandler([&] { rules_.Open(MTranslucentWnd::TranslucencySupported()); });
    SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kCmdCancel)), TRUE);
    return false;
  }

  bool OnCommand(WORD id, WORD notifyCode, HWND) override {
    switch (id) {
      case kCmdOK:
        RunHandler([&] { rules_.Ok(); });
        return true;
      case kCmdCancel:  // also Escape and the close box
        RunHandler([&] { rules_.Cancel(); });
        return true;
      case kCmdApply:
        RunHandler([&] { rules_.Apply(); });
        return true;
      case kCheck1:
        RunHandler([&] { rules_.Check1Click(IsChecked(Item(kCheck1))); });
        return true;
      case kCheckTrans:
        RunHandler([&] { rules_.CheckTransClick(IsChecked(Item(kCheckTrans))); });
        return true;
      case kCombo1:
        if (notifyCode == CBN_SELCHANGE) RunHandler([&] { rules_.Combo1Click(); });
        return true;
      default:
        return false;
    }
  }

  INT_PTR OnMessage(UINT message, WPARAM, LPARAM lParam, bool& handled) override {
    if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == Item(kSliderTrans)) {
      RunHandler([&] { rules_.SliderTransScroll(); });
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
    for (int count = 1; count <= OptionsRules::kPaneCountEntries; ++count) {
      SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(count).c_str()));
    }
    // The height a combo box is created with is that of its dropped list: make room for every entry.
    RECT closed{};
    GetWindowRect(combo, &closed);
    const int itemHeight = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    SetWindowPos(
        combo, nullptr, 0, 0, closed.right - closed.left,
        closed.bottom - closed.top + OptionsRules::kPaneCountEntries * itemHeight + 2 * GetSystemMetrics(SM_CYBORDER),
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(combo, CB_SETMINVISIBLE, OptionsRules::kPaneCountEntries, 0);
  }

  void SetUpSlider() {
    HWND slider = Item(kSliderTrans);
    SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(OptionsRules::kSliderMin, OptionsRules::kSliderMax));
    SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
    SendMessageW(slider, TBM_SETPAGESIZE, 0, kSliderPageSize);
    SendMessageW(slider, TBM_SETTICFREQ, kSliderPageSize, 0);
    SendMessageW(slider, TBM_SETPOS, TRUE, OptionsRules::kSliderMax);

    // The tooltip window is owned by the dialog and goes with it.
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // accepted by every comctl32 version
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(slider);
    tool.lpszText = const_cast<wchar_t*>(kSliderTip);
    SendMessageW(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
  }

  // Exceptions must not cross the window procedure. The rules guard what the program guards
  // (Check1_Click); any other failure is unexpected and ends the program.
  template <typename Handler>
  void RunHandler(Handler&& handler) {
    try {
      handler();
    } catch (const std::exception&) {
      errors_.EndProgramNow();
    }
  }

  HWND Item(int id) const { return GetDlgItem(Handle(), id); }
  static bool IsChecked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }
  static void SetChecked(HWND box, bool checked) {
    SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }

  ErrorReporter& errors_;
  RunKeyStartupEntry startupEntry_;
  OptionsRules rules_;
};

}  // namespace

void ShowOptionsDialog(HWND owner, SettingsStore& store, PaneSettingsOwner& mainWindow, ErrorReporter& errors) {
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  FrmOptions dialog(store, mainWindow, errors);
  dialog.ShowModal(owner);
}

}  // namespace worldial
