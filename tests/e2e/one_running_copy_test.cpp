// A later start of the program hands its command line to the running copy and ends: there is
// never a second clock to overwrite the first one's settings.
#include <gtest/gtest.h>

#include "file_dialog_helpers.h"
#include "pane/pane_control_ids.h"
#include "tray_and_menus_helpers.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr wchar_t kImportQuestion[] = L"Importing settings will overwrite any current settings!  Proceed?";

// Main windows of any process on the desktop.
int MainWindowCount() {
  int count = 0;
  EnumWindows(
      [](HWND window, LPARAM counter) -> BOOL {
        if (ClassName(window) == L"WorldialMainWindow") ++*reinterpret_cast<int*>(counter);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

std::wstring KickletExePath() {
  std::wstring path = WorldialExePath();
  return path.replace(path.rfind(L"Worldial.exe"), std::wstring::npos, L"Kicklet.exe");
}

class OneRunningCopy : public WithoutSettings {
 protected:
  // Starts the program (or another file) and expects that start to end by itself.
  static void StartAndExpectItToEnd(const std::wstring& arguments, const std::wstring& folder = L"",
                                    const std::wstring& exePath = WorldialExePath()) {
    WorldialProcess later(arguments, folder, exePath);
    EXPECT_TRUE(later.WaitForExit()) << testing::PrintToString(arguments);
  }
  static bool Hidden(HWND main) { return !IsWindowVisible(main) && TrayIconPresent(main); }
  static bool Shown(HWND main) { return IsWindowVisible(main) && !TrayIconPresent(main); }
};

TEST_F(OneRunningCopy, LaterStartsEndAndTheRunningCopyComesBackUnlessStartedByTheLogOnEntry) {
  WorldialProcess first(L"/registrystart");
  HWND main = first.Main();
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(first));
  ASSERT_TRUE(Hidden(main));

  // The log-on entry while the clock already runs: nothing to show.
  StartAndExpectItToEnd(L"/registrystart");
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(first));
  EXPECT_TRUE(Hidden(main));
  EXPECT_EQ(MainWindowCount(), 1);

  // A plain start, and the launcher's (which starts the program without arguments).
  for (const std::wstring& exe : {WorldialExePath(), KickletExePath()}) {
    SCOPED_TRACE(testing::PrintToString(exe));
    StartAndExpectItToEnd(L"", L"", exe);
    EXPECT_TRUE(WaitUntil([&] { return Shown(main) && GetForegroundWindow() == main; }));
    EXPECT_EQ(MainWindowCount(), 1);
    EXPECT_TRUE(first.Running());
    first.SystemCommand(SC_MINIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return Hidden(main); }));
  }
  // The first copy still owns the settings: closing it saves as ever.
  first.Type(first.PaneControl(0, pane_ids::kZoneTitle), L"Quito");
  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(first.WaitForExit());
  EXPECT_EQ(ReadSetting(L"ZoneTitle0"), L"Quito");
}

// A settings file opened while the clock runs is imported there, after its question, even when
// the later start names it relative to a folder of its own.
TEST_F(OneRunningCopy, LaterStartWithASettingsFileAsksInTheRunningCopy) {
  TempFolder folder;
  WriteFileBytes(folder.File(L"two zones.wds"),
                 AsciiBytes(L"[Worldial]\r\nHourStore0=3\r\nHourStore1=-4\r\nMinuteStore0=0\r\nMinuteStore1=30\r\n"
                            L"ZoneTitle0=Nairobi\r\nZoneTitle1=Caracas\r\nTotalPanels=2\r\n"));
  WorldialProcess first;
  HWND main = first.Main();
  ASSERT_TRUE(main);
  first.SystemCommand(SC_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return Hidden(main); }));

  const std::wstring folderPath = folder.File(L"");
  StartAndExpectItToEnd(L"\"two zones.wds\"", folderPath.substr(0, folderPath.size() - 1));
  HWND question = WaitForMessageBox(first, L"Worldial Settings", kImportQuestion);
  ASSERT_TRUE(question);
  EXPECT_TRUE(Shown(main));
  ASSERT_TRUE(Dismiss(question, IDYES));
  EXPECT_TRUE(WaitUntil([&] { return ReadSetting(L"ZoneTitle1") == L"Caracas"; }));
  EXPECT_EQ(first.PaneCount(), 2);
  EXPECT_EQ(first.PaneText(0, pane_ids::kZoneTitle), L"Nairobi");
  EXPECT_EQ(MainWindowCount(), 1);

  // While a question of the running copy is open, a later start waits for it to close.
  StartAndExpectItToEnd(L"\"" + folder.File(L"two zones.wds") + L"\"");
  question = WaitForMessageBox(first, L"Worldial Settings", kImportQuestion);
  ASSERT_TRUE(question);
  StartAndExpectItToEnd(L"\"" + folder.File(L"two zones.wds") + L"\"");
  ASSERT_TRUE(Dismiss(question, IDNO));
  HWND next = WaitForMessageBox(first, L"Worldial Settings", kImportQuestion);
  ASSERT_TRUE(next);
  ASSERT_TRUE(Dismiss(next, IDNO));
  // Each later start asked once: no third question follows.
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(first));
  EXPECT_FALSE(FindProcessWindow(first.Id(), L"#32770", L"Worldial Settings"));
}

}  // namespace
}  // namespace worldial::e2e
