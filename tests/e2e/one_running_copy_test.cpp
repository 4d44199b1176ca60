// A later start of the program hands its command line to the running copy and ends: there is
// never a second clock to overwrite the first one's settings.
#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <vector>

#include "errors/exit_codes.h"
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

// Whether the later start `processId` waits for its text's turn in the running copy: the event it
// waits on, in the user's names, exists.
bool WaitsForItsTurn(DWORD processId) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  std::vector<BYTE> user(256);
  DWORD size = 0;
  const bool known = GetTokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()), &size);
  CloseHandle(token);
  wchar_t* sid = nullptr;
  if (!known || !ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid, &sid)) return false;
  const std::wstring name = std::wstring(L"Local\\Worldial-") + sid + L"-turn-" + std::to_wstring(processId);
  LocalFree(sid);
  HANDLE event = OpenEventW(SYNCHRONIZE, FALSE, name.c_str());
  if (event) CloseHandle(event);
  return event != nullptr;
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

  // While a question of the running copy is open, a later start's file waits for it to close, and
  // the later start waits for its file to be asked about: had the running copy ended first, the
  // later start would have asked itself.
  StartAndExpectItToEnd(L"\"" + folder.File(L"two zones.wds") + L"\"");
  question = WaitForMessageBox(first, L"Worldial Settings", kImportQuestion);
  ASSERT_TRUE(question);
  WorldialProcess waiting(L"\"" + folder.File(L"two zones.wds") + L"\"");
  ASSERT_TRUE(WaitUntil([&] { return !waiting.Running() || WaitsForItsTurn(waiting.Id()); }));
  ASSERT_TRUE(RoundTrip(main));
  EXPECT_TRUE(waiting.Running());
  ASSERT_TRUE(Dismiss(question, IDNO));
  HWND next = WaitForMessageBox(first, L"Worldial Settings", kImportQuestion);
  ASSERT_TRUE(next);
  EXPECT_TRUE(waiting.WaitForExit());
  EXPECT_EQ(waiting.ExitCode(), 0u);
  ASSERT_TRUE(Dismiss(next, IDNO));
  // Each later start asked once: no third question follows.
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(first));
  EXPECT_FALSE(FindProcessWindow(first.Id(), L"#32770", L"Worldial Settings"));
}

// A copy that took a later start's file and ended before asking about it (Exit in its error
// report) leaves the file to the later start, which then runs the clock and asks itself, once.
TEST_F(OneRunningCopy, AFileTakenByACopyThatEndsBeforeAskingIsAskedByTheLaterStart) {
  TempFolder folder;
  WriteFileBytes(folder.File(L"later.wds"),
                 AsciiBytes(L"[Worldial]\r\nHourStore0=3\r\nHourStore1=-4\r\nMinuteStore0=0\r\nMinuteStore1=30\r\n"
                            L"ZoneTitle0=Nairobi\r\nZoneTitle1=Caracas\r\nTotalPanels=2\r\n"));
  WriteSetting(L"NumPanes", L"abc");
  WorldialProcess first;
  HWND report = first.WaitForDialog(L"Worldial Program Error", 30s);
  ASSERT_TRUE(report);

  WorldialProcess later(L"\"" + folder.File(L"later.wds") + L"\"", L"", WorldialExePath(), StartWait::None);
  ASSERT_TRUE(WaitUntil([&] { return !later.Running() || WaitsForItsTurn(later.Id()); }));
  // The running copy holds the file but has not asked: the later start must not end yet.
  ASSERT_TRUE(RoundTrip(FindProcessWindow(first.Id(), L"WorldialMainWindow", L"")));
  EXPECT_TRUE(later.Running());

  WriteSetting(L"NumPanes", L"1");
  ASSERT_TRUE(PressButtonByText(report, L"Exit"));
  ASSERT_TRUE(first.WaitForExit());
  EXPECT_EQ(first.ExitCode(), static_cast<DWORD>(exit_codes::kFailed));

  ASSERT_TRUE(later.Main());
  HWND question = WaitForMessageBox(later, L"Worldial Settings", kImportQuestion, nullptr, 30s);
  ASSERT_TRUE(question);
  ASSERT_TRUE(Dismiss(question, IDYES));
  EXPECT_TRUE(WaitUntil([&] { return ReadSetting(L"ZoneTitle1") == L"Caracas"; }));
  EXPECT_EQ(later.PaneText(0, pane_ids::kZoneTitle), L"Nairobi");
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(later));
  EXPECT_FALSE(FindProcessWindow(later.Id(), L"#32770", L"Worldial Settings"));
  EXPECT_EQ(MainWindowCount(), 1);
}

}  // namespace
}  // namespace worldial::e2e
