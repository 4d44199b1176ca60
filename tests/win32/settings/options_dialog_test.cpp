/*
 * Runs the real modal Options dialog on the test's thread while a second thread plays the user,
 * because the call that shows the dialog returns only once it has closed. Settings go to a store
 * in memory that can refuse writes, pane counts to a fake that logs them in journal, and failures
 * to a scripted reporter. The start-up entry is the exception: it is the current user's real Run
 * value in the registry, so the fixture saves it before each test and puts it back afterwards.
 * Results that exist only while the dialog is open are copied into locals and checked after it
 * closes.
 */
#include "settings/frm_options_win32.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../errors/dialog_driver.h"
#include "../wingui/layout_checks.h"
#include "wingui/app_identity_win32.h"
#include "wingui/dpi_win32.h"
#include "wingui/unique_handle_win32.h"
#include "wingui/window_boundary_win32.h"
#include "settings/options_startup_entry.h"
#include "support/core_doubles.h"
#include "support/settings_doubles.h"
#include "support/wait_until_win32.h"

namespace worldial {
namespace {

using namespace options_ids;
using namespace std::chrono_literals;

std::wstring ClassOf(HWND window) {
  // The zeroed buffer makes a dead window give an empty name, which matches no class searched for
  // here.
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  // The extra character is room for the terminator that GetWindowTextW writes. The second resize
  // cuts the string to the characters really copied, as the length asked for beforehand may be
  // larger.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The first top-level window of `thread` with the given class (and caption, when one is given).
HWND FindThreadWindow(DWORD thread, const std::wstring& className, const wchar_t* caption = nullptr) {
  // EnumThreadWindows takes a plain function pointer, so the lambda can capture nothing and gets
  // its criteria and result slot through the LPARAM. The references stay valid because the
  // enumeration ends before this function returns.
  struct Search {
    const std::wstring& className;
    const wchar_t* caption;
    HWND found;
  } search{className, caption, nullptr};
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        // TRUE means go on to the next window, FALSE stops at the first match. A null caption
        // accepts whatever title the window has.
        if (ClassOf(window) != s.className || (s.caption && TextOf(window) != s.caption)) return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::optional<std::wstring> ReadRunValue() {
  UniqueHKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKeyPath, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) return {};
  DWORD type = 0;
  DWORD size = 0;
  // The first query fetches only the type and the size in bytes. A missing key or value gives
  // nullopt, which is kept apart from a value that is present but empty.
  if (RegQueryValueExW(key.get(), kRunValueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) {
    return {};
  }
  // A registry string may be stored without its terminator, so one zero character is added and the
  // text is cut at the first zero. "ab" stored with its terminator is 6 bytes: 3 + 1 characters
  // are reserved and 2 are kept.
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  RegQueryValueExW(key.get(), kRunValueName, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size);
  text.resize(wcsnlen(text.c_str(), text.size()));
  return text;
}

void RestoreRunValue(const std::optional<std::wstring>& value) {
  // Nullopt means that there was no value, so restoring deletes it. If none exists the delete
  // fails and nothing changes, so tests can also use this to start without an entry.
  if (!value) {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKeyPath, kRunValueName);
    return;
  }
  // The size is in bytes and includes the terminator, as REG_SZ data should.
  RegSetKeyValueW(HKEY_CURRENT_USER, kRunKeyPath, kRunValueName, REG_SZ, value->c_str(),
                  static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t)));
}

HWND Control(HWND dialog, int id) { return GetDlgItem(dialog, id); }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(Control(dialog, id)) != FALSE; }
bool Checked(HWND dialog, int id) { return SendMessageW(Control(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
// The message is sent, not posted, so the dialog's thread has finished handling the click when
// this returns, and the caller can read the outcome straight away.
void Click(HWND dialog, int id) { SendMessageW(Control(dialog, id), BM_CLICK, 0, 0); }
LRESULT Slider(HWND dialog, UINT message, WPARAM wParam = 0) {
  return SendMessageW(Control(dialog, kSliderTrans), message, wParam, 0);
}

// What the user does when choosing an entry of the pane-count list.
void ChooseCount(HWND dialog, int count) {
  HWND combo = Control(dialog, kCombo1);
  // Entries start at "1", so a count of 9 is index 8. Setting the selection by message does not
  // notify the dialog, so the next line sends the notice that a user's choice would cause.
  SendMessageW(combo, CB_SETCURSEL, count - 1, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCombo1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// A settings store whose writes can be refused, as the registry refuses them when the settings
// key's write access is denied.
class RefusingStore : public test_doubles::MemorySettingsStore {
 public:
  void SaveSetting(const std::wstring& key, const std::wstring& value) override {
    // Thrown before the base class is called, so a refused write leaves the stored values as they
    // were. The key ends the message, which lets a test tell which setting was being saved.
    if (refuseWrites) throw AppError(ERROR_ACCESS_DENIED, L"Worldial", L"Cannot save the setting " + key);
    MemorySettingsStore::SaveSetting(key, value);
  }
  // Tests switch this only while no dialog is open, so the dialog's thread never sees it change.
  bool refuseWrites = false;
};

class OptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { savedRunValue_ = ReadRunValue(); }
  // Googletest runs this after a failed assertion too, so a failing test still gives the user's
  // entry back.
  void TearDown() override { RestoreRunValue(savedRunValue_); }

  // Shows the dialog on this thread while `drive` works it from another thread, as a user would.
  // Returns when the dialog has closed; whatever `drive` leaves open is cancelled.
  void ShowAndDrive(const std::function<void(HWND)>& drive) {
    // Taken here because the driving lambda runs on the other thread, where the same call would
    // name the wrong one.
    const DWORD uiThread = GetCurrentThreadId();
    dialog_test::ShowAndDrive([&] { ShowOptionsDialog(nullptr, store, panes, errors); },
                              [&] {
                                HWND dialog = nullptr;
                                // The dialog is created only after the show call has started, so
                                // the driver polls until the window exists and is visible.
                                const bool shown = WaitUntil([&] {
                                  dialog = FindThreadWindow(uiThread, L"#32770", L"Options");
                                  return dialog && IsWindowVisible(dialog);
                                });
                                EXPECT_TRUE(shown) << "no Options dialog appeared";
                                if (shown) drive(dialog);
                                // A failed ASSERT inside drive leaves only drive, with the dialog
                                // still open. Without this cancel the modal call would not return
                                // and the test would hang.
                                if (HWND left = FindThreadWindow(uiThread, L"#32770", L"Options")) {
                                  PostMessageW(left, WM_COMMAND, IDCANCEL, 0);
                                }
                              });
  }

  std::vector<std::wstring> journal;  // SetPaneCount calls
  RefusingStore store;
  // Starts with six panes, the count that Apply passes on when the list is left alone. The journal
  // is declared earlier because this constructor takes it.
  test_doubles::FakePanes panes{6, journal};
  test_doubles::ScriptedReporter errors;
  // Failures that reach the dialog's procedure go to `errors`, as the program sends them to its error dialog.
  ScopedBoundaryReporter boundary{errors};

 private:
  std::optional<std::wstring> savedRunValue_;
};

TEST_F(OptionsDialogTest, OpensWithTheStoredStateInItsLayoutAndTheCloseBoxSavesNothing) {
  store.SaveSetting(keys::kTranslucent, L"1");
  store.SaveSetting(keys::kTranslucency, L"130");
  panes.SetPaneCount(4);
  // Setting the count above was logged too, so the log is emptied; whatever it holds at the end
  // came from the dialog.
  journal.clear();
  const auto storedBefore = store.Values();
  const DWORD uiThread = GetCurrentThreadId();

  ShowAndDrive([&](HWND dialog) {
    const LONG style = GetWindowLongW(dialog, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    const int dpi = WindowDpi(dialog);
    RECT client{};
    GetClientRect(dialog, &client);
    // At 96 DPI a pixel is 15 twips, so the client area is 410 by 190 pixels.
    EXPECT_EQ(client.right, TwipsToPixels(6150, dpi));
    EXPECT_EQ(client.bottom, TwipsToPixels(2850, dpi));

    // Controls in focus order, with their texts, inside the dialog and apart from one another.
    const std::pair<int, const wchar_t*> expected[] = {
        {kCmdOK, L"OK"},
        {kCmdCancel, L"Cancel"},
        {kCmdApply, L"&Apply"},
        {kCheck1, L"&Start on system startup to tray"},
        {kLabel1, L"Set the &number of time panes you want to be displayed:"},
        {kCombo1, L"4"},
        {kLabel2, L"Note: If you reduce the number of panes, any settings in the panes deleted will be lost."},
        {kCheckTrans, L"&Enable Worldial to show up as a translucent window (Windows 2000 only)"},
        {kSliderTrans, L""},
    };
    // Walks the children from the top of the Z order, which is also the order in which a dialog's
    // Tab key visits them.
    HWND child = GetWindow(dialog, GW_CHILD);
    for (const auto& [id, text] : expected) {
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(GetDlgCtrlID(child), id);
      EXPECT_EQ(TextOf(child), text);
      child = GetWindow(child, GW_HWNDNEXT);
    }
    const auto faults = layout_test::LayoutFaults(dialog, dpi);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);

    // The stored state, with OK and Apply disabled and the focus on Cancel.
    EXPECT_FALSE(Checked(dialog, kCheck1));
    EXPECT_TRUE(Enabled(dialog, kCheckTrans));
    EXPECT_TRUE(Checked(dialog, kCheckTrans));
    EXPECT_TRUE(Enabled(dialog, kSliderTrans));
    EXPECT_EQ(Slider(dialog, TBM_GETPOS), 130);
    EXPECT_FALSE(Enabled(dialog, kCmdOK));
    EXPECT_FALSE(Enabled(dialog, kCmdApply));
    // GetFocus would answer for the driver's own thread, so the dialog thread's focus is asked for
    // by thread id. The call fails unless cbSize is set.
    GUITHREADINFO focus{};
    focus.cbSize = sizeof(focus);
    GetGUIThreadInfo(uiThread, &focus);
    EXPECT_EQ(focus.hwndFocus, Control(dialog, kCmdCancel));

    // The list: selection only, "1" to "12", all twelve visible when dropped.
    HWND combo = Control(dialog, kCombo1);
    // The low two bits hold the combo box's kind as a number, not as separate flags:
    // CBS_DROPDOWNLIST is 3 and CBS_DROPDOWN is 2, so they are compared whole.
    EXPECT_EQ(GetWindowLongW(combo, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 12);
    for (int i = 0; i < 12; ++i) {
      wchar_t entry[8] = {};
      SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
      EXPECT_EQ(std::wstring(entry), std::to_wstring(i + 1));
    }
    // The list is dropped before it is measured, so its client height is the one the user sees. It
    // must hold twelve items, for example 180 pixels at 15 each.
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof(parts);
    GetComboBoxInfo(combo, &parts);
    RECT list{};
    GetClientRect(parts.hwndList, &list);
    EXPECT_GE(list.bottom, 12 * SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);

    // The slider: 55..255, steps 1 and 25, ticks on 55, 80, ... 255, and its tooltip.
    EXPECT_EQ(Slider(dialog, TBM_GETRANGEMIN), 55);
    EXPECT_EQ(Slider(dialog, TBM_GETRANGEMAX), 255);
    EXPECT_EQ(Slider(dialog, TBM_GETLINESIZE), 1);
    EXPECT_EQ(Slider(dialog, TBM_GETPAGESIZE), 25);
    EXPECT_EQ(GetWindowLongW(Control(dialog, kSliderTrans), GWL_STYLE) & TBS_ENABLESELRANGE, 0);
    ASSERT_EQ(Slider(dialog, TBM_GETNUMTICS), 9);  // the two ends and seven between
    // TBM_GETTIC leaves out the two end ticks, so index 0 is the tick at 80 and index 6 the one at
    // 80 + 150 = 230.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Slider(dialog, TBM_GETTIC, i), 80 + 25 * i);
    // The tooltip is a top-level window owned by the dialog, not one of its children, so it is
    // looked up among the thread's windows.
    HWND tip = FindThreadWindow(uiThread, TOOLTIPS_CLASSW);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(GetWindow(tip, GW_OWNER), dialog);
    wchar_t tipText[80] = {};
    TTTOOLINFOW tool{};
    // This is the structure's size without its last member, which older versions of the common
    // controls also accept. The tool itself is found by the pair of hwnd and uId.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(Control(dialog, kSliderTrans));
    tool.lpszText = tipText;
    SendMessageW(tip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(tipText, L"The higher this is set, the more opaque the window will be");

    // Posted so that it passes through the dialog's own loop; the wait then makes sure the dialog
    // has gone before drive returns.
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
  });
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(store.Values(), storedBefore);
}

TEST_F(OptionsDialogTest, ApplySetsTheChosenCountAndSavesTranslucencyThenOkCloses) {
  bool openAfterApply = false;
  bool okAndApplyAfterApply = false;
  std::vector<std::wstring> journalAfterApply;
  ShowAndDrive([&](HWND dialog) {
    ChooseCount(dialog, 9);
    EXPECT_TRUE(Enabled(dialog, kCmdOK));
    EXPECT_TRUE(Enabled(dialog, kCmdApply));
    Click(dialog, kCheckTrans);
    // With nothing stored the slider stands at 255, and Page Up lowers it by the page size of 25,
    // hence the 230 expected in the store.
    Slider(dialog, WM_KEYDOWN, VK_PRIOR);  // one page down from 255
    Click(dialog, kCmdApply);
    openAfterApply = IsWindowVisible(dialog) != FALSE;
    okAndApplyAfterApply = Enabled(dialog, kCmdOK) && Enabled(dialog, kCmdApply);
    // Copied between Apply and OK. OK applies the choices once more before closing, so the full
    // journal ends with two entries.
    journalAfterApply = journal;
    Click(dialog, kCmdOK);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
  });
  EXPECT_TRUE(openAfterApply);
  EXPECT_TRUE(okAndApplyAfterApply);
  EXPECT_EQ(journalAfterApply, (std::vector<std::wstring>{L"SetPaneCount 9"}));
  EXPECT_EQ(journal, (std::vector<std::wstring>{L"SetPaneCount 9", L"SetPaneCount 9"}));
  EXPECT_EQ(store.GetSetting(keys::kTranslucent, L""), L"1");
  EXPECT_EQ(store.GetSetting(keys::kTranslucency, L""), L"230");
}

TEST_F(OptionsDialogTest, TheStartBoxSwitchesTheRunEntryAtOnce) {
  // The quotes keep a program folder with spaces in one piece, apart from the argument that
  // follows.
  const std::wstring command = L"\"" + ProgramFolder() + L"\\worldial.exe\" /registrystart";
  RestoreRunValue(std::nullopt);

  // Ticking writes the entry at once, and Cancel keeps it.
  std::optional<std::wstring> afterTicking;
  ShowAndDrive([&](HWND dialog) {
    Click(dialog, kCheck1);
    afterTicking = ReadRunValue();
    EXPECT_TRUE(Enabled(dialog, kCmdOK));
    Click(dialog, kCmdCancel);
  });
  EXPECT_EQ(afterTicking, command);
  EXPECT_EQ(ReadRunValue(), command);
  EXPECT_EQ(store.GetSetting(keys::kSysStart, L""), L"1");

  // The next opening writes the entry again (the program may have moved); unticking deletes it.
  RestoreRunValue(std::nullopt);
  std::optional<std::wstring> afterOpening;
  bool tickedAtOpening = false;
  // Starts as true, the opposite of what is expected, so the test cannot pass if the driver never
  // ran. Writing the entry back on opening must not count as a change that enables OK.
  bool okAtOpening = true;
  std::optional<std::wstring> afterUnticking;
  ShowAndDrive([&](HWND dialog) {
    afterOpening = ReadRunValue();
    tickedAtOpening = Checked(dialog, kCheck1);
    okAtOpening = Enabled(dialog, kCmdOK);
    Click(dialog, kCheck1);
    afterUnticking = ReadRunValue();
    Click(dialog, kCmdCancel);
  });
  EXPECT_EQ(afterOpening, command);
  EXPECT_TRUE(tickedAtOpening);
  EXPECT_FALSE(okAtOpening);
  EXPECT_FALSE(afterUnticking.has_value());
  EXPECT_EQ(store.GetSetting(keys::kSysStart, L""), L"0");
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(OptionsDialogTest, EnterDoesNotPressOkAndEscapeClosesWithoutSaving) {
  ShowAndDrive([&](HWND dialog) {
    ChooseCount(dialog, 3);
    Click(dialog, kCheckTrans);
    Slider(dialog, WM_KEYDOWN, VK_PRIOR);
    // With OK disabled, Enter would have nothing to press and the test would prove nothing.
    ASSERT_TRUE(Enabled(dialog, kCmdOK));
    // Keys go through the dialog's own message loop, in order: Enter, then Escape.
    HWND combo = Control(dialog, kCombo1);
    // The focus must be off the buttons, since a focused push button takes Enter for itself. The
    // dialog is asked to move it because SetFocus does not reach across threads.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(combo), TRUE);
    PostMessageW(combo, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageW(combo, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
  });
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(store.Values().empty());
}

TEST_F(OptionsDialogTest, AccessKeysReachTheirControlsThroughTheDialogsOwnLoop) {
  const DWORD uiThread = GetCurrentThreadId();
  // Asked anew before each key, because the key before it may have moved the focus.
  const auto focused = [&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(uiThread, &info);
    return info.hwndFocus;
  };
  ShowAndDrive([&](HWND dialog) {
    ASSERT_TRUE(Enabled(dialog, kCheckTrans));
    // Alt+N: the label's key moves to the pane-count list beside it.
    PostMessageW(focused(), WM_SYSCHAR, L'n', 1 << 29);
    EXPECT_TRUE(WaitUntil([&] { return focused() == Control(dialog, kCombo1); }));
    // Alt+E ticks the translucency box, which enables OK and Apply; Alt+A then presses Apply.
    PostMessageW(focused(), WM_SYSCHAR, L'e', 1 << 29);
    // Apply must be enabled before its key is posted, as a disabled button cannot be pressed.
    EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, kCheckTrans) && Enabled(dialog, kCmdApply); }));
    PostMessageW(focused(), WM_SYSCHAR, L'a', 1 << 29);
    EXPECT_TRUE(WaitUntil([&] { return journal.size() == 1; }));
    EXPECT_TRUE(IsWindowVisible(dialog));
  });
  EXPECT_EQ(journal, (std::vector<std::wstring>{L"SetPaneCount 6"}));
  EXPECT_EQ(store.GetSetting(keys::kTranslucent, L""), L"1");
}

TEST_F(OptionsDialogTest, ApplyOrOkThatFailsIsReportedAndTheChoiceFollowed) {
  struct Case {
    int button;
    int32_t choice;
    const wchar_t* reported;
    bool openAfter;
  };
  // The 5 that opens each summary is ERROR_ACCESS_DENIED, the code the refusing store throws; the
  // name after it tells which button's handler failed.
  const Case cases[] = {
      {kCmdApply, kChoiceNone, L"5 frmOptions.cmdApply_Click", true},
      {kCmdOK, kChoiceNone, L"5 frmOptions.cmdOK_Click", true},
      {kCmdApply, kChoiceAbort, L"5 frmOptions.cmdApply_Click", true},
  };
  for (const Case& c : cases) {
    // Assigned into the same object, because the fixture's boundary goes on reporting to that one.
    // Each case starts with an empty list of reports.
    errors = test_doubles::ScriptedReporter(c.choice);
    store.refuseWrites = true;
    bool openAfter = false;
    ShowAndDrive([&](HWND dialog) {
      ChooseCount(dialog, 3);
      Click(dialog, c.button);
      // Read inside drive, because the fixture cancels a dialog that is still open as soon as
      // drive returns.
      openAfter = IsWindow(dialog) && IsWindowVisible(dialog);
    });
    store.refuseWrites = false;
    EXPECT_EQ(errors.Summaries(), std::vector<std::wstring>{c.reported}) << c.button;
    // Translucent is the first setting written, and its failure stops the rest. As the journal is
    // empty too, saving has to come before the pane count is set.
    EXPECT_EQ(errors.reports.at(0).description, L"Cannot save the setting Translucent");
    // Only Abort ends the program; otherwise the dialog stays open with the panes untouched.
    EXPECT_EQ(errors.Ended(), c.choice == kChoiceAbort);
    EXPECT_EQ(openAfter, c.openAfter);
    EXPECT_TRUE(journal.empty());
  }
}

}  // namespace
}  // namespace worldial
