#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include "keyboard_helpers.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "tray_and_menus_helpers.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

// A menu's state cannot be read from another process (GetMenuState fails on a menu of another
// process), so Show's check mark and Always On Top's enabled state are read from what they do:
// Show hides a checked window and restores an unchecked one; a disabled Always On Top changes
// nothing.
class TrayAndMenus : public WithoutSettings {
 protected:
  static bool Shown(HWND main) { return IsWindowVisible(main) && !IsIconic(main); }
  static bool InTray(HWND main) { return !IsWindowVisible(main) && !IsIconic(main) && TrayIconPresent(main); }

  // The one pop-up menu of the process once it is open; nullptr when none appears.
  static HWND WaitForMenu(WorldialProcess& worldial) {
    HWND menu = nullptr;
    WaitUntil([&] {
      const auto menus = OpenMenuWindows(worldial.Id());
      menu = menus.size() == 1 ? menus.front() : nullptr;
      return menu != nullptr;
    });
    return menu;
  }

  // Always On Top is disabled in the tray: choosing it there leaves the window as it was once
  // restored by a double-click.
  static void ExpectTopmostDisabledInTray(WorldialProcess& worldial) {
    HWND main = worldial.Main();
    const bool topmostBefore = IsTopmost(main);
    worldial.Command(IDM_TOPMOST);
    worldial.TrayNotify(WM_LBUTTONDBLCLK);
    ASSERT_TRUE(WaitUntil([&] { return Shown(main); }));
    EXPECT_EQ(IsTopmost(main), topmostBefore);
  }
};

TEST_F(TrayAndMenus, MinimizeCommandHidesInTheTrayAndDoubleClickRestores) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntil([&] { return Shown(main); }));
  EXPECT_FALSE(TrayIconPresent(main));

  worldial.SystemCommand(SC_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return InTray(main); }));
  ASSERT_NO_FATAL_FAILURE(ExpectTopmostDisabledInTray(worldial));
  // The double-click took the icon away and brought back the menu states of a shown window.
  EXPECT_FALSE(TrayIconPresent(main));
  worldial.Command(IDM_TOPMOST);
  EXPECT_TRUE(WaitUntil([&] { return IsTopmost(main); })) << "Always On Top still disabled";
  worldial.Command(IDM_SHOW);
  EXPECT_TRUE(WaitUntil([&] { return InTray(main); })) << "Show not checked again";
}

TEST_F(TrayAndMenus, MinimizeButtonHidesInTheTrayWithShowUnchecked) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntil([&] { return Shown(main); }));

  ASSERT_TRUE(ClickFrameButton(main, HTMINBUTTON));
  ASSERT_TRUE(WaitUntil([&] { return InTray(main); }));
  // Unchecked, Show restores.
  worldial.Command(IDM_SHOW);
  ASSERT_TRUE(WaitUntil([&] { return Shown(main); }));
  EXPECT_FALSE(TrayIconPresent(main));
}

TEST_F(TrayAndMenus, RightButtonOpensTheFileMenuOnceWhileItIsOpen) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  worldial.SystemCommand(SC_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return InTray(main); }));

  // A mere move or a single left click over the icon does nothing.
  for (UINT mouse : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN}) worldial.TrayNotify(mouse);
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(worldial));
  EXPECT_TRUE(OpenMenuWindows(worldial.Id()).empty());
  EXPECT_TRUE(InTray(main));

  worldial.TrayNotify(WM_RBUTTONUP);
  HWND menu = WaitForMenu(worldial);
  ASSERT_TRUE(menu);
  // While the menu is open, further notifications are ignored: no second menu, no restore.
  worldial.TrayNotify(WM_RBUTTONUP);
  worldial.TrayNotify(WM_LBUTTONDBLCLK);
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(worldial));
  EXPECT_EQ(OpenMenuWindows(worldial.Id()), std::vector<HWND>{menu});
  EXPECT_TRUE(InTray(main));

  PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(WaitUntil([&] { return OpenMenuWindows(worldial.Id()).empty(); }));
  EXPECT_TRUE(InTray(main));
  // Once the menu has closed, the icon answers again.
  worldial.TrayNotify(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(WaitUntil([&] { return Shown(main); }));
}

TEST_F(TrayAndMenus, OptionsFromTheTrayMenuKeepsTheIconQuietUntilItCloses) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  worldial.SystemCommand(SC_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return InTray(main); }));
  worldial.TrayNotify(WM_RBUTTONUP);
  HWND menu = WaitForMenu(worldial);
  ASSERT_TRUE(menu);
  PostMessageW(menu, WM_CHAR, L'o', 0);  // "&Options"
  HWND options = worldial.WaitForDialog(L"Options");
  ASSERT_TRUE(options);

  // The chosen command is still part of the tray's handling: the icon does nothing meanwhile.
  worldial.TrayNotify(WM_RBUTTONUP);
  worldial.TrayNotify(WM_LBUTTONDBLCLK);
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(worldial));
  EXPECT_TRUE(OpenMenuWindows(worldial.Id()).empty());
  EXPECT_TRUE(InTray(main));
  EXPECT_TRUE(IsWindowVisible(options));

  WorldialProcess::PressButton(options, IDCANCEL);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(options); }));
  worldial.TrayNotify(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(WaitUntil([&] { return Shown(main); }));
}

TEST_F(TrayAndMenus, TaskbarCreatedBringsTheWindowOutOnlyWhenTheIconCannotReturn) {
  const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  // Shown: the message adds no icon.
  PostMessageW(main, taskbarCreated, 0, 0);
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(worldial));
  EXPECT_TRUE(Shown(main));
  EXPECT_FALSE(TrayIconPresent(main));

  worldial.SystemCommand(SC_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return InTray(main); }));
  // Broadcast while the icon is still there (by another program, or a shell that kept its icons).
  PostMessageW(main, taskbarCreated, 0, 0);
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(worldial));
  EXPECT_TRUE(InTray(main));

  // A new shell that knows nothing of the icon takes it back.
  NOTIFYICONDATAW forget{};
  forget.cbSize = sizeof(forget);
  forget.hWnd = main;
  forget.uID = 1;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &forget));
  ASSERT_FALSE(TrayIconPresent(main));
  PostMessageW(main, taskbarCreated, 0, 0);
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(worldial));
  EXPECT_TRUE(InTray(main));
}

TEST_F(TrayAndMenus, ShowHidesInTheTrayAndRestores) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntil([&] { return Shown(main); }));

  worldial.Command(IDM_SHOW);
  ASSERT_TRUE(WaitUntil([&] { return InTray(main); }));
  ASSERT_NO_FATAL_FAILURE(ExpectTopmostDisabledInTray(worldial));
  worldial.Command(IDM_SHOW);
  ASSERT_TRUE(WaitUntil([&] { return InTray(main); }));
  worldial.Command(IDM_SHOW);
  ASSERT_TRUE(WaitUntil([&] { return Shown(main); }));
  EXPECT_FALSE(TrayIconPresent(main));

  // Ctrl+S hides; "&Show" chosen in the tray's pop-up menu by its access key restores.
  ASSERT_TRUE(PressChord(main, {VK_CONTROL, 'S'}));
  ASSERT_TRUE(WaitUntil([&] { return InTray(main); }));
  worldial.TrayNotify(WM_RBUTTONUP);
  HWND menu = WaitForMenu(worldial);
  ASSERT_TRUE(menu);
  PostMessageW(menu, WM_CHAR, L's', 0);
  ASSERT_TRUE(WaitUntil([&] { return Shown(main); }));
  EXPECT_TRUE(OpenMenuWindows(worldial.Id()).empty());
  EXPECT_FALSE(TrayIconPresent(main));
}

TEST_F(TrayAndMenus, AlwaysOnTopSurvivesTheTrayAndASecondClickClearsIt) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntil([&] { return Shown(main); }));
  EXPECT_FALSE(IsTopmost(main));  // every run starts with it off

  worldial.Command(IDM_TOPMOST);
  ASSERT_TRUE(WaitUntil([&] { return IsTopmost(main); }));
  worldial.Command(IDM_SHOW);
  ASSERT_TRUE(WaitUntil([&] { return InTray(main); }));
  EXPECT_TRUE(IsTopmost(main));
  worldial.TrayNotify(WM_LBUTTONDBLCLK);
  ASSERT_TRUE(WaitUntil([&] { return Shown(main); }));
  EXPECT_TRUE(IsTopmost(main));

  // Still checked: the next click clears it, and Ctrl+T sets it again.
  worldial.Command(IDM_TOPMOST);
  ASSERT_TRUE(WaitUntil([&] { return !IsTopmost(main); }));
  ASSERT_TRUE(PressChord(main, {VK_CONTROL, 'T'}));
  EXPECT_TRUE(WaitUntil([&] { return IsTopmost(main); }));
}

TEST_F(TrayAndMenus, SystemMenuAboutOpensTheAboutBoxAndCloseEndsTheProgram) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);

  // The system menu through the keyboard; "&About Worldial..." is its last item, one step up
  // from the first. (Wine adds an "About Wine" item of its own, so the access key is ambiguous.)
  PostMessageW(main, WM_SYSCOMMAND, SC_KEYMENU, L' ');
  HWND systemMenu = WaitForMenu(worldial);
  ASSERT_TRUE(systemMenu);
  PostMessageW(systemMenu, WM_KEYDOWN, VK_UP, 0);
  PostMessageW(systemMenu, WM_KEYDOWN, VK_RETURN, 0);
  HWND about = worldial.WaitForDialog(L"About Worldial");
  ASSERT_TRUE(about);
  const std::wstring texts = L"\n" + WorldialProcess::DialogStaticText(about) + L"\n";
  EXPECT_NE(texts.find(L"\nWorldial\n"), std::wstring::npos) << testing::PrintToString(texts);
  EXPECT_NE(texts.find(L"\nVersion 3.1.0\n"), std::wstring::npos) << testing::PrintToString(texts);
  // Modal, owned by the main window.
  EXPECT_EQ(GetWindow(about, GW_OWNER), main);
  EXPECT_FALSE(IsWindowEnabled(main));
  WorldialProcess::PressButton(about, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about) && IsWindowEnabled(main); }));

  // The same item as a system command, then Help, About; Esc closes the box too.
  for (const auto open : {+[](WorldialProcess& w) { w.SystemCommand(IDM_SYS_ABOUT); },
                          +[](WorldialProcess& w) { w.Command(IDM_ABOUT); }}) {
    open(worldial);
    about = worldial.WaitForDialog(L"About Worldial");
    ASSERT_TRUE(about);
    PostMessageW(about, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
  }

  worldial.Type(worldial.PaneControl(2, pane_ids::kZoneTitle), L"Oslo");
  worldial.SystemCommand(SC_CLOSE);
  ASSERT_TRUE(worldial.WaitForExit());
  EXPECT_EQ(ReadSetting(L"ZoneTitle2"), L"Oslo");
  EXPECT_EQ(ReadSetting(L"HourStore5"), L"0");
}

TEST_F(TrayAndMenus, RegistryStartRunsHiddenInTheTray) {
  WorldialProcess worldial(L"/registrystart");
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  // Commands posted now are handled once start-up has finished.
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(worldial));
  EXPECT_TRUE(InTray(main));
  ASSERT_NO_FATAL_FAILURE(ExpectTopmostDisabledInTray(worldial));
  EXPECT_FALSE(TrayIconPresent(main));
}

TEST_F(TrayAndMenus, ExitSavesThePanesAndEnds) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  worldial.Type(worldial.PaneControl(0, pane_ids::kHrText), L"-3");
  worldial.Type(worldial.PaneControl(1, pane_ids::kZoneTitle), L"Lima");
  worldial.Command(IDM_EXIT);
  ASSERT_TRUE(worldial.WaitForExit());
  EXPECT_EQ(worldial.ExitCode(), 0u);
  EXPECT_EQ(ReadSetting(L"HourStore0"), L"-3");
  EXPECT_EQ(ReadSetting(L"ZoneTitle1"), L"Lima");
  EXPECT_EQ(ReadSetting(L"MinuteStore5"), L"0");
}

TEST_F(TrayAndMenus, ExitFromTheTrayMenuEndsTheProgramAndTakesTheIconAway) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  worldial.Type(worldial.PaneControl(3, pane_ids::kZoneTitle), L"Quito");
  worldial.Command(IDM_SHOW);
  ASSERT_TRUE(WaitUntil([&] { return InTray(main); }));
  worldial.TrayNotify(WM_RBUTTONUP);
  HWND menu = WaitForMenu(worldial);
  ASSERT_TRUE(menu);
  PostMessageW(menu, WM_CHAR, L'x', 0);  // "E&xit"
  ASSERT_TRUE(worldial.WaitForExit());
  EXPECT_EQ(ReadSetting(L"ZoneTitle3"), L"Quito");
  EXPECT_FALSE(TrayIconPresent(main));
}

TEST_F(TrayAndMenus, HelpOpensThePageWithoutAMessage) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  worldial.Command(IDM_HELP);
  // A message about the page would be on screen by the time the next command is handled.
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(worldial));
  EXPECT_FALSE(FindProcessWindow(worldial.Id(), L"#32770", L""));
  EXPECT_TRUE(worldial.Running());
}

TEST_F(TrayAndMenus, HelpWithoutThePageNamesTheMissingPage) {
  ScratchFolder folder;
  const std::wstring copy = folder.Path() + L"\\Worldial.exe";
  ASSERT_TRUE(CopyFileW(WorldialExePath().c_str(), copy.c_str(), TRUE));
  WorldialProcess program(L"", L"", copy);
  HWND main = program.Main();
  ASSERT_TRUE(main);
  PostMessageW(main, WM_COMMAND, MAKEWPARAM(IDM_HELP, 0), 0);
  HWND message = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    message = FindProcessWindow(program.Id(), L"#32770", L"Worldial");
    return message && IsWindowVisible(message);
  }));
  const std::wstring text = WorldialProcess::DialogStaticText(message);
  EXPECT_NE(text.find(folder.Path() + L"\\Worldial.html"), std::wstring::npos) << testing::PrintToString(text);
  EXPECT_FALSE(IsWindowEnabled(main));
  WorldialProcess::PressButton(message, IDOK);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(message) && IsWindowEnabled(main); }));
  EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace worldial::e2e
