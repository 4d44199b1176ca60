/*
 * Opens the real About box and works it from outside through window messages, then tests the
 * registry and program functions of Win32SysInfoPlatform. Each dialog test hands ShowAndDrive two
 * functions: one calls ShowAboutBox, the other waits for the window by its caption, checks its
 * controls and ends by closing it. Two link tests count update checks through the callback given
 * to ShowAboutBox. The registry test writes its values under a key of its own in
 * HKEY_LOCAL_MACHINE and reads them back with GetKeyValue.
 */
#include "about/frm_about_win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "../wingui/layout_checks.h"
#include "../errors/dialog_driver.h"
#include "about/sys_info_win32.h"
#include "wingui/dpi_win32.h"
#include "wingui/link_label_win32.h"
#include "common/maker_addresses.h"
#include "wingui/unique_handle_win32.h"
#include "support/scoped_system_colours_win32.h"

namespace worldial {
namespace {

using namespace worldial::dialog_test;

constexpr wchar_t kCaption[] = L"About Worldial";

TEST(AboutBox, ShowsTheTitleVersionAndTextsAndClosesByEnterEscAndCloseBox) {
  const struct {
    const char* how;
    std::function<void(HWND)> close;
  } closers[] = {
      {"Esc", [](HWND about) { PostKey(FocusedControl(about), VK_ESCAPE); }},
      {"Enter", [](HWND about) { PostKey(FocusedControl(about), VK_RETURN); }},
      {"close box", [](HWND about) { PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const auto& closer : closers) {
    // Shows that ShowAboutBox itself came back, not only that its window went away.
    bool returned = false;
    ShowAndDrive(
        [&] {
          ShowAboutBox(nullptr, {});
          returned = true;
        },
        [&] {
          HWND about = WaitForWindow(kCaption);
          ASSERT_TRUE(about) << closer.how;
          EXPECT_TRUE(Control(about, L"Static", L"Worldial"));
          // The version is written out here and in the link colour test, so both must follow a new
          // version number.
          EXPECT_TRUE(Control(about, L"Static", L"Version 3.1.0"));
          EXPECT_TRUE(Control(about, L"Static", L"This program displays the current time in up to twelve time zones."));
          for (const wchar_t* link : {L"Norvane Software Web Site", L"E-mail Norvane Software",
                                      L"Norvane Software Message Boards", L"Check For Updates"}) {
            EXPECT_TRUE(Control(about, L"Static", link)) << closer.how;
          }
          HWND ok = Control(about, L"Button", L"OK");
          EXPECT_EQ(FocusedControl(about), ok) << closer.how;
          EXPECT_EQ(GetNextDlgTabItem(about, ok, FALSE), Control(about, L"Button", L"&System Info..."));
          // Of the three style bits only WS_SYSMENU may be set: the dialog has a close box but no
          // minimise or maximise button.
          EXPECT_EQ(GetWindowLongW(about, GWL_STYLE) & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), WS_SYSMENU);
          const auto faults = layout_test::LayoutFaults(about, WindowDpi(about));
          EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
          closer.close(about);
          // A posted message is handled later, so the window is polled until it is gone.
          EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); })) << closer.how;
        });
    EXPECT_TRUE(returned) << closer.how;
  }
}

TEST(AboutBox, LinksTurnRedUnderThePointerAndBlueOverTheBackgroundOrWhenClicked) {
  SetCursorPos(0, 0);  // keep the real pointer away from the dialog
  // Atomic, so that the driving function can read the count while the dialog's callback raises it.
  std::atomic<int> updateChecks{0};
  ShowAndDrive([&] { ShowAboutBox(nullptr, [&] { ++updateChecks; }); },
               [&] {
                 HWND about = WaitForWindow(kCaption);
                 ASSERT_TRUE(about);
                 HWND update = Control(about, L"Static", L"Check For Updates");
                 HWND website = Control(about, L"Static", L"Norvane Software Web Site");
                 HWND ok = Control(about, L"Button", L"OK");
                 HWND copyright = Control(about, L"Static", nullptr);
                 ASSERT_TRUE(update && website && ok && copyright);
                 // Sends the dialog itself a move at a point one pixel inside the control's
                 // corner. GetWindowRect gives screen coordinates but WM_MOUSEMOVE carries client
                 // coordinates, hence the conversion.
                 const auto moveOverDialog = [&](HWND control) {
                   RECT rect{};
                   GetWindowRect(control, &rect);
                   POINT point{rect.left + 1, rect.top + 1};
                   ScreenToClient(about, &point);
                   SendMessageW(about, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
                 };
                 EXPECT_EQ(TextColourOf(about, update), kLinkColour);
                 // SendMessageW returns only after the link has handled the move, so the colour
                 // can be read at once.
                 SendMessageW(update, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
                 EXPECT_EQ(TextColourOf(about, update), kLinkHotColour);
                 EXPECT_EQ(TextColourOf(about, website), kLinkColour);
                 // Over a button or a label the link stays red; the bare background makes it blue.
                 moveOverDialog(ok);
                 moveOverDialog(Control(about, L"Static", L"Version 3.1.0"));
                 EXPECT_EQ(TextColourOf(about, update), kLinkHotColour);
                 SendMessageW(about, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
                 EXPECT_EQ(TextColourOf(about, update), kLinkColour);

                 // The link is made red again first; otherwise the check for blue would pass even
                 // if the click left the colour alone.
                 SendMessageW(update, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
                 SendMessageW(update, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
                 SendMessageW(update, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
                 EXPECT_EQ(TextColourOf(about, update), kLinkColour);
                 EXPECT_EQ(updateChecks.load(), 1);
                 PostKey(FocusedControl(about), VK_ESCAPE);
               });
  // Counted again after the box has closed: closing must not start another check.
  EXPECT_EQ(updateChecks.load(), 1);
}

TEST(AboutBox, TabReachesTheLinksAfterTheButtonsAndEnterOrSpaceOpensThem) {
  std::atomic<int> updateChecks{0};
  ShowAndDrive([&] { ShowAboutBox(nullptr, [&] { ++updateChecks; }); },
               [&] {
                 HWND about = WaitForWindow(kCaption);
                 ASSERT_TRUE(about);
                 HWND ok = Control(about, L"Button", L"OK");
                 // The Tab order from OK onwards, with OK again at the end to show that it wraps
                 // round.
                 const HWND cycle[] = {Control(about, L"Button", L"&System Info..."),
                                       Control(about, L"Static", L"Norvane Software Web Site"),
                                       Control(about, L"Static", L"E-mail Norvane Software"),
                                       Control(about, L"Static", L"Norvane Software Message Boards"),
                                       Control(about, L"Static", L"Check For Updates"),
                                       ok};
                 ASSERT_EQ(FocusedControl(about), ok);
                 // Only this link is opened, since its callback can be counted; the others are
                 // just passed by Tab.
                 HWND update = cycle[4];
                 for (HWND next : cycle) {
                   ASSERT_TRUE(next);
                   PostKey(FocusedControl(about), VK_TAB);
                   // The next Tab goes to whichever control has the focus, so the move must be
                   // complete before it is posted.
                   ASSERT_TRUE(WaitUntil([&] { return FocusedControl(about) == next; }));
                   if (next != update) continue;
                   // Enter and Space open the focused link; neither presses OK.
                   PostKey(update, VK_RETURN);
                   // Waiting for the exact count before Space goes out keeps the two keys apart:
                   // Enter takes it from 0 to 1, Space from 1 to 2.
                   EXPECT_TRUE(WaitUntil([&] { return updateChecks.load() == 1; }));
                   PostKey(update, VK_SPACE);
                   EXPECT_TRUE(WaitUntil([&] { return updateChecks.load() == 2; }));
                   EXPECT_TRUE(IsWindowVisible(about));
                   EXPECT_EQ(FocusedControl(about), update);
                 }
                 PostKey(FocusedControl(about), VK_ESCAPE);
               });
  EXPECT_EQ(updateChecks.load(), 2);
}

TEST(AboutBox, LinksShowTheirAddressesAsToolTips) {
  ShowAndDrive([&] { ShowAboutBox(nullptr, {}); },
               [&] {
                 HWND about = WaitForWindow(kCaption);
                 ASSERT_TRUE(about);
                 auto tips = ToolTipTexts(about);
                 std::sort(tips.begin(), tips.end());
                 // Three tips for four links: the comparison is exact, so a tip for Check For
                 // Updates would fail the test. Both lists are sorted because the order of the
                 // tips does not matter.
                 std::vector<std::wstring> expected{kMakerWebSite, kAboutEmail, kMakerMessageBoards};
                 std::sort(expected.begin(), expected.end());
                 EXPECT_EQ(tips, expected);
                 PostKey(FocusedControl(about), VK_ESCAPE);
               });
}

TEST(AboutBox, TitleIsBlackOnlyWhereBlackReadsOnTheFace) {
  // Yellow is the button text colour of both schemes. On the light face black is expected in its
  // place, while on the dark blue face the yellow stays.
  constexpr COLORREF kLight = RGB(255, 255, 0);
  const struct {
    const char* scheme;
    COLORREF face;
    COLORREF expected;
  } cases[] = {
      {"light face", RGB(212, 208, 200), RGB(0, 0, 0)},
      {"dark face", RGB(0, 0, 96), kLight},
  };
  for (const auto& c : cases) {
    // The scheme is set before the box opens and lives until the end of the loop pass, so it
    // outlasts the box.
    const test_doubles::ScopedSystemColours scheme{{COLOR_BTNFACE, c.face}, {COLOR_BTNTEXT, kLight}};
    ShowAndDrive([&] { ShowAboutBox(nullptr, {}); },
                 [&] {
                   HWND about = WaitForWindow(kCaption);
                   ASSERT_TRUE(about);
                   for (const wchar_t* text :
                        {L"Worldial", L"This program displays the current time in up to twelve time zones."}) {
                     EXPECT_EQ(TextColourOf(about, Control(about, L"Static", text)), c.expected) << c.scheme;
                   }
                   PostKey(FocusedControl(about), VK_ESCAPE);
                 });
  }
}

TEST(AboutBox, SystemInfoWithoutARegisteredToolShowsTheMessageAndStaysOpen) {
  Win32SysInfoPlatform platform;
  std::wstring path;
  // With a registered path the button could start that tool instead of showing the message, so the
  // test is skipped.
  if (GetKeyValue(platform, RegistryRoot::LocalMachine, L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", L"PATH", path)) {
    GTEST_SKIP() << "this system has a System Information tool";
  }
  ShowAndDrive([&] { ShowAboutBox(nullptr, {}); },
               [&] {
                 HWND about = WaitForWindow(kCaption);
                 ASSERT_TRUE(about);
                 Click(Control(about, L"Button", L"&System Info..."));
                 HWND message = WaitForWindow(L"Worldial");
                 ASSERT_TRUE(message);
                 EXPECT_TRUE(Control(message, L"Static", L"System Information Is Unavailable At This Time"));
                 EXPECT_TRUE(Control(message, L"Button", L"OK"));
                 EXPECT_FALSE(Control(message, L"Button", L"Cancel"));
                 PostMessageW(message, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                 ASSERT_TRUE(WaitUntil([&] { return !IsWindow(message); }));
                 EXPECT_TRUE(IsWindowVisible(about));
                 PostKey(FocusedControl(about), VK_ESCAPE);
               });
}

// A key under HKEY_LOCAL_MACHINE for the test's values, removed again; skipped without the right to write there.
class LocalMachineKey : public ::testing::Test {
 protected:
  static constexpr wchar_t kPath[] = L"SOFTWARE\\WorldialSysInfoTest";
  void SetUp() override {
    // RegCreateKeyExW opens the key if an earlier run left it behind. The right to set values is
    // enough, as the test reads through the platform object and not through this handle.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr, key_.put(), nullptr) !=
        ERROR_SUCCESS) {
      GTEST_SKIP() << "no write access to HKEY_LOCAL_MACHINE";
    }
  }
  // Also runs after a skip in SetUp, when key_ holds nothing and there may be no key to delete.
  // The handle is released before the key is deleted.
  void TearDown() override {
    key_.reset();
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kPath);
  }
  // size counts bytes. The text values include the terminating null, except Empty, which is stored
  // with no data at all.
  void Set(const wchar_t* name, DWORD type, const void* data, DWORD size) {
    RegSetValueExW(key_.get(), name, 0, type, static_cast<const BYTE*>(data), size);
  }
  UniqueHKey key_;
};

TEST_F(LocalMachineKey, GetKeyValueReadsTextAndNumbersFromTheRegistry) {
  const std::wstring text = L"C:\\Pr\u00F6gramme\\msinfo32.exe";
  Set(L"Text", REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  const DWORD number = 261;
  Set(L"Number", REG_DWORD, &number, sizeof(number));
  Set(L"Empty", REG_SZ, L"", 0);
  // Longer than the lookup's buffer: 1024 bytes hold 511 characters and the terminator.
  const std::wstring longest(511, L'x');
  const std::wstring tooLong(512, L'x');
  // (511 + 1) * 2 = 1024 bytes just fit; (512 + 1) * 2 = 1026 do not.
  Set(L"Longest", REG_SZ, longest.c_str(), static_cast<DWORD>((longest.size() + 1) * sizeof(wchar_t)));
  Set(L"TooLong", REG_SZ, tooLong.c_str(), static_cast<DWORD>((tooLong.size() + 1) * sizeof(wchar_t)));

  Win32SysInfoPlatform platform;
  std::wstring value;
  EXPECT_TRUE(GetKeyValue(platform, RegistryRoot::LocalMachine, kPath, L"Text", value));
  EXPECT_EQ(value, text);
  EXPECT_TRUE(GetKeyValue(platform, RegistryRoot::LocalMachine, kPath, L"Number", value));
  // 261 is 0x105, which is read back as &h000105.
  EXPECT_EQ(value, L"&h000105");
  EXPECT_FALSE(GetKeyValue(platform, RegistryRoot::LocalMachine, kPath, L"Missing", value));
  // value still held &h000105 from the lookup before: a failed lookup empties it.
  EXPECT_EQ(value, L"");
  EXPECT_FALSE(GetKeyValue(platform, RegistryRoot::LocalMachine, std::wstring(kPath) + L"\\Missing", L"Text", value));
  // Text without any bytes is not treated like a missing value: it throws.
  EXPECT_THROW(GetKeyValue(platform, RegistryRoot::LocalMachine, kPath, L"Empty", value), EmptyRegistryValueError);
  EXPECT_TRUE(GetKeyValue(platform, RegistryRoot::LocalMachine, kPath, L"Longest", value));
  EXPECT_EQ(value, longest);
  EXPECT_FALSE(GetKeyValue(platform, RegistryRoot::LocalMachine, kPath, L"TooLong", value));
}

TEST(SysInfoPlatform, FileExistsOnlyForNormalFilesAndStartReportsFailure) {
  wchar_t system[MAX_PATH] = {};
  GetSystemDirectoryW(system, MAX_PATH);
  const std::wstring folder = system;
  Win32SysInfoPlatform platform;
  EXPECT_TRUE(platform.FileExists(folder + L"\\hostname.exe"));
  // The folder exists, but a directory does not count as a file.
  EXPECT_FALSE(platform.FileExists(folder));
  EXPECT_FALSE(platform.FileExists(folder + L"\\no-such-program.exe"));
  EXPECT_FALSE(platform.StartProgram(folder + L"\\no-such-program.exe"));
  EXPECT_FALSE(platform.StartProgram(L""));
  // hostname prints the computer's name and ends by itself, so nothing is left running.
  EXPECT_TRUE(platform.StartProgram(folder + L"\\hostname.exe"));
}

}  // namespace
}  // namespace worldial
