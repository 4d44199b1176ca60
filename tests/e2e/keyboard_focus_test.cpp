#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "file_dialog_helpers.h"
#include "keyboard_helpers.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "tray_and_menus_helpers.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

// A dialog of the program closed by a key, as a keyboard user leaves it.
bool CloseByKey(WorldialProcess& worldial, const std::wstring& caption, WORD key) {
  HWND dialog = worldial.WaitForDialog(caption);
  return dialog && PressChord(dialog, {key}) && WaitUntil([&] { return !IsWindow(dialog); });
}

class KeyboardFocus : public WithoutSettings {};

// The first control in the focus order, pane 0's title, has the focus once the window shows, also
// when start-up reported a failure first.
TEST_F(KeyboardFocus, PaneZerosTitleHasTheFocusAfterStartUp) {
  struct Case {
    const char* what;
    const wchar_t* numPanes;  // nullptr: none stored
    std::function<bool(HWND)> leaveErrorDialog;
  };
  const Case cases[] = {
      {"a plain start", nullptr, nullptr},
      {"the error dialog left by Continue", L"abc", [](HWND dialog) { return PressButtonByText(dialog, L"Continue"); }},
      {"the error dialog left by Esc", L"abc", [](HWND dialog) { return PressChord(dialog, {VK_ESCAPE}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSettings();
    if (c.numPanes) WriteSetting(L"NumPanes", c.numPanes);
    WorldialProcess worldial;
    if (c.leaveErrorDialog) {
      HWND dialog = worldial.WaitForDialog(L"Worldial Program Error", 30s);
      ASSERT_TRUE(dialog);
      ASSERT_TRUE(c.leaveErrorDialog(dialog));
      ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    } else {
      ASSERT_TRUE(worldial.Main());
    }
    // Left by Esc, start-up ends before the panes are filled: the window is there all the same.
    HWND main = FindProcessWindow(worldial.Id(), L"WorldialMainWindow", L"");
    ASSERT_TRUE(main);
    HWND title = GetDlgItem(FindWindowExW(main, nullptr, L"WorldialPane", nullptr), pane_ids::kZoneTitle);
    ASSERT_TRUE(title);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(main) == title; })) << ClassName(FocusOf(main));
  }
}

// Whenever the window is active again, the box the user was in has the focus again.
TEST_F(KeyboardFocus, TheBoxTheUserWasInGetsItBackWhenTheWindowIsActiveAgain) {
  WriteSetting(L"NumPanes", L"4");
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  // A window of the test's own, for the user to switch to and back from.
  HWND other = CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 600, 300, 200,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(other);
  struct Case {
    const char* away;
    std::function<bool()> goAwayAndBack;
  };
  const auto dialogClosedBy = [&](int command, const wchar_t* caption, WORD key) -> std::function<bool()> {
    return [&worldial, command, caption, key] {
      worldial.Command(command);
      return CloseByKey(worldial, caption, key);
    };
  };
  const Case cases[] = {
      {"About, Esc", dialogClosedBy(IDM_ABOUT, L"About Worldial", VK_ESCAPE)},
      {"About, OK", dialogClosedBy(IDM_ABOUT, L"About Worldial", VK_RETURN)},
      {"Options, Esc", dialogClosedBy(IDM_OPTIONS, L"Options", VK_ESCAPE)},
      {"Options, OK", dialogClosedBy(IDM_OPTIONS, L"Options", VK_RETURN)},
      {"Time Zone, Esc",
       [&] {
         HWND box = worldial.PaneControl(1, pane_ids::kHrText);
         return PickFromContextMenu(worldial, box, 'Z') && CloseByKey(worldial, L"Time Zone", VK_ESCAPE);
       }},
      {"the tray",
       [&] {
         worldial.Command(IDM_SHOW);
         if (!WaitUntil([&] { return !IsWindowVisible(main); })) return false;
         worldial.TrayNotify(WM_LBUTTONDBLCLK);
         // The window is in front as soon as it shows, but the restore brings it to the front once
         // more as it ends: the next case's switch away must not come in between.
         return WaitUntil([&] { return IsWindowVisible(main) && GetForegroundWindow() == main; }) && RoundTrip(main);
       }},
      {"another program",
       [&] {
         SetForegroundWindow(other);
         if (!WaitUntil([&] { return GetForegroundWindow() == other; })) return false;
         SetForegroundWindow(main);
         return WaitUntil([&] { return GetForegroundWindow() == main; });
       }},
  };
  HWND box = worldial.PaneControl(1, pane_ids::kHrText);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    ASSERT_TRUE(PressChord(box, {}));  // the user clicks into pane 2's hour box
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(main) == box; }));
    ASSERT_TRUE(c.goAwayAndBack());
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(main) == box; })) << ClassName(FocusOf(main));
  }
  DestroyWindow(other);
}

}  // namespace
}  // namespace worldial::e2e
