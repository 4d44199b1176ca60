/*
 * Drives the Options dialog of a running program from outside, through window messages, and checks
 * what reaches the registry and the main window. The Options fixture clears the settings around
 * each test and puts the start-up entry back afterwards. A test stores any settings it needs
 * first, then starts the program, opens the dialog and works it through OptionsDialog, which wraps
 * the window handle. Results are read back from the settings, the Run key and the main window's
 * own state. The program runs in another process, so effects that may come late are polled with
 * WaitUntil.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>

#include "keyboard_helpers.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "settings/frm_options_win32.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

using namespace options_ids;

// Windows runs the commands stored under this key when the current user logs on.
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kRunValue[] = L"Worldial";
constexpr wchar_t kUnsavedTitle[] = L"Worldial - Settings Will Be Saved On Exit";

std::optional<std::wstring> RunEntry() { return ReadRegistryString(HKEY_CURRENT_USER, kRunKey, kRunValue); }

// Takes the same optional that RunEntry returns, so a saved state can be put back whole: an empty
// one deletes the value instead of writing an empty string.
void SetRunEntry(const std::optional<std::wstring>& value) {
  if (!value) {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kRunValue);
    return;
  }
  // The size of a REG_SZ value is given in bytes and includes the terminating null, hence one
  // extra character.
  RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, kRunValue, REG_SZ, value->c_str(),
                  static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t)));
}

// The folder that holds Worldial.exe, as the program sees it.
std::wstring ProgramFolder() {
  const std::wstring path = WorldialExePath();
  return path.substr(0, path.find_last_of(L'\\'));
}

// The entry names "<folder>\worldial.exe" in quotes, then the switch; the folder may differ in case.
bool NamesThisProgram(const std::optional<std::wstring>& entry) {
  // The tail starts at the backslash after the folder and includes the closing quote, so the file
  // name, the quote and the switch must match exactly, case included.
  const std::wstring tail = L"\\worldial.exe\" /registrystart";
  // The length check comes first: it keeps the subtractions below from wrapping around on a short
  // entry, and front() from reading an empty one.
  if (!entry || entry->size() < tail.size() + 1 || entry->front() != L'"') return false;
  if (entry->compare(entry->size() - tail.size(), tail.size(), tail) != 0) return false;
  // Leaves out the opening quote and the 29 characters of the tail. For "C:\W\worldial.exe"
  // /registrystart that is 34 - 29 - 1 = 4 characters, C:\W, which has no trailing backslash, just
  // like ProgramFolder().
  const std::wstring folder = entry->substr(1, entry->size() - tail.size() - 1);
  return _wcsicmp(folder.c_str(), ProgramFolder().c_str()) == 0;
}

// The Options dialog of the program under test, read and worked through its controls.
class OptionsDialog {
 public:
  // The handle may be null when the dialog did not appear, so tests assert Handle() before using
  // anything else. The object does not own the window and never closes it by itself.
  explicit OptionsDialog(HWND dialog) : dialog_(dialog) {}
  HWND Handle() const { return dialog_; }
  HWND Item(int id) const { return GetDlgItem(dialog_, id); }
  bool Open() const { return IsWindow(dialog_) && IsWindowVisible(dialog_); }

  std::wstring PaneCountText() const { return WindowText(Item(kCombo1)); }
  bool Checked(int id) const { return Send(Item(id), BM_GETCHECK) == BST_CHECKED; }
  bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
  int SliderPosition() const { return static_cast<int>(Send(Item(kSliderTrans), TBM_GETPOS)); }
  bool OkAndApplyEnabled() const { return Enabled(kCmdOK) && Enabled(kCmdApply); }

  // As a user's choice in the list: the list notifies the dialog of the new selection.
  void ChoosePaneCount(int count) const {
    // Rows count from zero, so 9 panes is row 8. CB_SETCURSEL sends no CBN_SELCHANGE of its own,
    // so without the next line the dialog would not learn of the choice.
    Send(Item(kCombo1), CB_SETCURSEL, count - 1);
    Send(dialog_, WM_COMMAND, MAKEWPARAM(kCombo1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(kCombo1)));
  }
  // A click on a check box: the box toggles itself and notifies the dialog.
  void Click(int id) const { Send(Item(id), BM_CLICK); }
  // As a user's drag of the thumb: the slider moves, then reports the position and the end of the drag.
  void DragSlider(int position) const {
    HWND slider = Item(kSliderTrans);
    // TBM_SETPOS moves the thumb without telling the parent; the two WM_HSCROLL messages supply
    // what a real drag would send, with the position in the high word of the first.
    Send(slider, TBM_SETPOS, TRUE, position);
    Send(dialog_, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), reinterpret_cast<LPARAM>(slider));
    Send(dialog_, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(slider));
  }
  void Press(int buttonId) const { WorldialProcess::PressButton(dialog_, buttonId); }
  bool WaitUntilClosed() const {
    return WaitUntil([&] { return !IsWindow(dialog_); });
  }

 private:
  // Waits for the other process to handle the message, but for five seconds at most, so that a
  // hung program fails the test instead of blocking it.
  static LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result);
    return static_cast<LRESULT>(result);
  }

  HWND dialog_;
};

// The tests change the real Run entry of the current user, so the fixture remembers it before each
// test and restores it afterwards, whether it existed or not.
class Options : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSettings();
    runEntryBefore_ = RunEntry();
  }
  void TearDown() override {
    ClearSettings();
    SetRunEntry(runEntryBefore_);
  }

  static OptionsDialog OpenOptions(WorldialProcess& worldial) {
    worldial.Command(IDM_OPTIONS);
    return OptionsDialog(worldial.WaitForDialog(L"Options"));
  }
  static bool Layered(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }
  // The opacity of a layered window; nothing when it is not layered or has no alpha of its own.
  static std::optional<int> Alpha(HWND window) {
    BYTE alpha = 0;
    DWORD flags = 0;
    // The flags are checked as well because a layered window may use only a colour key, and its
    // alpha then means nothing. An empty result compares unequal to any number, so a wait for a
    // given opacity simply goes on.
    if (!Layered(window) || !GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA)) {
      return std::nullopt;
    }
    return alpha;
  }
  static RECT PaneRect(HWND main, int index) {
    RECT rect{};
    GetWindowRect(GetDlgItem(main, pane_ids::kFirstPane + index), &rect);
    // Turns screen coordinates into client coordinates of the main window, so the result does not
    // depend on where the window stands. The rectangle is passed as its two corner points.
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  // GetFocus sees only the calling thread's windows, so the focus is asked of the thread that owns
  // the given window. The call fails unless cbSize is set.
  static HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
  }

  std::optional<std::wstring> runEntryBefore_;
};

TEST_F(Options, CtrlOShowsTheStoredState) {
  WriteSetting(L"SysStart", L"0");
  WriteSetting(L"Translucent", L"1");
  WriteSetting(L"Translucency", L"180");
  WriteSetting(L"NumPanes", L"4");
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));

  ASSERT_TRUE(PressChord(main, {VK_CONTROL, 'O'}));
  const OptionsDialog options(worldial.WaitForDialog(L"Options"));
  ASSERT_TRUE(options.Handle());
  EXPECT_EQ(GetWindow(options.Handle(), GW_OWNER), main);
  EXPECT_EQ(options.PaneCountText(), L"4");
  EXPECT_FALSE(options.Checked(kCheck1));
  EXPECT_TRUE(options.Checked(kCheckTrans));
  EXPECT_TRUE(options.Enabled(kCheckTrans));
  EXPECT_TRUE(options.Enabled(kSliderTrans));
  EXPECT_EQ(options.SliderPosition(), 180);
  // Nothing has been changed yet, so there is nothing to confirm; Cancel holds the focus instead.
  EXPECT_FALSE(options.Enabled(kCmdOK));
  EXPECT_FALSE(options.Enabled(kCmdApply));
  EXPECT_EQ(FocusOf(options.Handle()), options.Item(kCmdCancel));
  // Opening touches no setting while the start-up box stays unticked.
  EXPECT_EQ(ReadSetting(L"SysStart"), L"0");
  EXPECT_EQ(RunEntry(), runEntryBefore_);

  options.Press(kCmdCancel);
  EXPECT_TRUE(options.WaitUntilClosed());
}

TEST_F(Options, ApplyNinePanesLaysOutFiveColumnsAndKeepsTheDialogOpen) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  const OptionsDialog options = OpenOptions(worldial);
  ASSERT_TRUE(options.Handle());
  // With no NumPanes stored, the program starts with six panes; choosing nine is therefore a real
  // change.
  ASSERT_EQ(options.PaneCountText(), L"6");

  options.ChoosePaneCount(9);
  EXPECT_TRUE(WaitUntil([&] { return options.OkAndApplyEnabled(); }));
  options.Press(kCmdApply);
  // The stored value is the sign that Apply has taken effect; the layout is read only after that.
  ASSERT_TRUE(WaitUntil([&] { return ReadSetting(L"NumPanes") == L"9"; }));
  EXPECT_EQ(worldial.PaneCount(), 9);
  RECT client{};
  GetClientRect(main, &client);
  // Five columns of 2400 units less 90 make 11910, and 96/1440 divides by 15: 794 pixels.
  EXPECT_EQ(client.right, MulDiv(5 * 2400 - 90, 96, 1440));
  const RECT pane8 = PaneRect(main, 8);
  // Index 8 is the ninth pane. It opens the fifth column, 9600 / 15 = 640 pixels from the left, in
  // the top row.
  EXPECT_EQ(pane8.left, MulDiv(4 * 2400, 96, 1440));
  EXPECT_EQ(pane8.top, 0);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(main, pane_ids::kFirstPane + 8)));
  // New panes are pane edits: the title asks for a save.
  EXPECT_EQ(WindowText(main), kUnsavedTitle);
  // Apply leaves the dialog open with OK and Apply still usable.
  EXPECT_TRUE(options.Open());
  EXPECT_TRUE(options.OkAndApplyEnabled());

  options.Press(kCmdCancel);
  EXPECT_TRUE(options.WaitUntilClosed());
  // Cancel after Apply does not take back what was applied.
  EXPECT_EQ(worldial.PaneCount(), 9);
}

TEST_F(Options, StartUpBoxWritesAndRemovesTheRunEntryAtOnce) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  {
    const OptionsDialog options = OpenOptions(worldial);
    ASSERT_TRUE(options.Handle());
    ASSERT_FALSE(options.Checked(kCheck1));
    // Neither OK nor Apply is pressed here: the click alone must write both the entry and the
    // setting.
    options.Click(kCheck1);
    EXPECT_TRUE(WaitUntil([&] { return NamesThisProgram(RunEntry()); })) << testing::PrintToString(RunEntry());
    EXPECT_EQ(ReadSetting(L"SysStart"), L"1");
    EXPECT_TRUE(options.OkAndApplyEnabled());
    // Cancel does not undo the start-up choice.
    options.Press(kCmdCancel);
    ASSERT_TRUE(options.WaitUntilClosed());
    EXPECT_TRUE(NamesThisProgram(RunEntry()));
    EXPECT_EQ(ReadSetting(L"SysStart"), L"1");
  }
  // An entry left from another folder is rewritten for this one when the dialog opens ticked.
  SetRunEntry(L"\"C:\\Old Place\\worldial.exe\" /registrystart");
  const OptionsDialog options = OpenOptions(worldial);
  ASSERT_TRUE(options.Handle());
  EXPECT_TRUE(options.Checked(kCheck1));
  // Read without waiting: the entry must already be corrected once the dialog has appeared.
  EXPECT_TRUE(NamesThisProgram(RunEntry())) << testing::PrintToString(RunEntry());
  // Correcting the entry is not a change by the user, so OK and Apply stay disabled.
  EXPECT_FALSE(options.OkAndApplyEnabled());

  options.Click(kCheck1);
  EXPECT_TRUE(WaitUntil([&] { return !RunEntry().has_value(); })) << testing::PrintToString(RunEntry());
  EXPECT_EQ(ReadSetting(L"SysStart"), L"0");
  options.Press(kCmdCancel);
  EXPECT_TRUE(options.WaitUntilClosed());
  EXPECT_FALSE(RunEntry().has_value());
}

TEST_F(Options, ApplyMakesTheMainWindowTranslucentThenOpaqueAgain) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  EXPECT_FALSE(Layered(main));
  const OptionsDialog options = OpenOptions(worldial);
  ASSERT_TRUE(options.Handle());
  ASSERT_TRUE(options.Enabled(kCheckTrans));
  ASSERT_FALSE(options.Checked(kCheckTrans));
  // With nothing stored, the slider stands at 255, which is fully opaque.
  EXPECT_EQ(options.SliderPosition(), 255);

  options.Click(kCheckTrans);
  ASSERT_TRUE(WaitUntil([&] { return options.Checked(kCheckTrans); }));
  EXPECT_TRUE(options.Enabled(kSliderTrans));
  options.DragSlider(150);
  EXPECT_TRUE(options.OkAndApplyEnabled());
  // No preview: the window changes only on Apply.
  EXPECT_FALSE(Layered(main));
  options.Press(kCmdApply);
  EXPECT_TRUE(WaitUntil([&] { return Alpha(main) == 150; })) << testing::PrintToString(Alpha(main));
  EXPECT_EQ(ReadSetting(L"Translucent"), L"1");
  EXPECT_EQ(ReadSetting(L"Translucency"), L"150");
  // Apply stores the pane count too, here the unchanged six.
  EXPECT_EQ(ReadSetting(L"NumPanes"), L"6");

  options.Click(kCheckTrans);
  ASSERT_TRUE(WaitUntil([&] { return !options.Checked(kCheckTrans); }));
  EXPECT_FALSE(options.Enabled(kSliderTrans));
  options.Press(kCmdApply);
  EXPECT_TRUE(WaitUntil([&] { return !Layered(main); }));
  EXPECT_EQ(ReadSetting(L"Translucent"), L"0");
  // Switching translucency off keeps the last opacity stored, so only the Translucent flag
  // changes.
  EXPECT_EQ(ReadSetting(L"Translucency"), L"150");

  options.Press(kCmdCancel);
  EXPECT_TRUE(options.WaitUntilClosed());
  EXPECT_FALSE(Layered(main));
}

TEST_F(Options, StoredTranslucencyAppliesAtStartUp) {
  WriteSetting(L"Translucent", L"1");
  WriteSetting(L"Translucency", L"120");
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  // The dialog is never opened here, so the opacity can come only from the settings stored before
  // the start.
  EXPECT_TRUE(WaitUntil([&] { return Alpha(main) == 120; })) << testing::PrintToString(Alpha(main));
}

}  // namespace
}  // namespace worldial::e2e
