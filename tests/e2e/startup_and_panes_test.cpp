/*
 * Starts the program as a separate process for each test and works it from outside through window
 * texts, key presses, posted messages and its stored settings. A test that needs stored values
 * writes them before it constructs WorldialProcess, and one that checks what was saved first
 * closes the program and waits for its exit, or sends it the log-off messages. Since the program
 * runs at its own pace, results that may come late are polled with WaitUntil. ASSERT guards the
 * steps that later ones depend on, such as a window handle, and EXPECT the facts under test.
 */
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>

#include "keyboard_helpers.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr wchar_t kUnsavedTitle[] = L"Worldial - Settings Will Be Saved On Exit";

class StartupAndPanes : public WithoutSettings {
 protected:
  // A client rectangle starts at 0,0, so its right edge is the width in pixels. The rectangle is
  // zeroed first, so a failed call gives 0.
  static int ClientWidth(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client.right;
  }
  static bool Contains(const std::vector<std::wstring>& texts, const std::wstring& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // The lower-case names of the DLLs mapped into a process.
  static std::vector<std::wstring> LoadedModules(DWORD processId) {
    std::vector<std::wstring> names;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
    // A failed snapshot gives an empty list, which a caller can't tell from a process without
    // modules. Test for a module that must be there before concluding that another is absent.
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    MODULEENTRY32W module{};
    // Module32FirstW fails unless the structure's size is set beforehand.
    module.dwSize = sizeof(module);
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module)) {
      std::wstring name = module.szModule;
      // Module names come in whatever case the loader recorded, and Contains compares exactly.
      std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return std::towlower(c); });
      names.push_back(name);
    }
    CloseHandle(snapshot);
    return names;
  }
};

TEST_F(StartupAndPanes, EmptyStoreStartsWithSixDefaultPanes) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && WindowText(main) == L"Worldial"; }));
  EXPECT_EQ(worldial.PaneCount(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(worldial.PaneText(i, pane_ids::kZoneTitle), L"Zone " + std::to_wstring(i + 1));
    EXPECT_EQ(worldial.PaneText(i, pane_ids::kHrText), L"0");
    EXPECT_EQ(worldial.PaneText(i, pane_ids::kMinText), L"0");
  }
  // Three columns: 2400 twips each, less the border.
  EXPECT_EQ(ClientWidth(main), MulDiv(3 * 2400 - 90, 96, 1440));
  // The local time frame shows the time of day.
  EXPECT_TRUE(WaitUntil([&] { return !WindowText(GetDlgItem(main, 91)).empty(); }));
}

TEST_F(StartupAndPanes, FileDialogsAndTheShellAreMappedOnlyWhenUsed) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  // Once the clock shows a time the program has finished starting and is running, so the single
  // module list taken next covers the whole start-up.
  ASSERT_TRUE(WaitUntil([&] { return !WindowText(GetDlgItem(main, 91)).empty(); }));
  const auto modules = LoadedModules(worldial.Id());
  // Guards the two checks below: with an empty list from a failed snapshot both would pass without
  // proving anything.
  ASSERT_TRUE(Contains(modules, L"user32.dll"));
  EXPECT_FALSE(Contains(modules, L"comdlg32.dll"));
  EXPECT_FALSE(Contains(modules, L"shell32.dll"));
}

TEST_F(StartupAndPanes, TypedOffsetsShowInThePaneAtTheNextTick) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  worldial.Type(worldial.PaneControl(1, pane_ids::kHrText), L"-5");
  worldial.Type(worldial.PaneControl(1, pane_ids::kMinText), L"30");
  EXPECT_EQ(worldial.PaneText(1, pane_ids::kHrText), L"-5");
  // The minutes count forward from the hour, so -5 and 30 mean 270 minutes back, not 330.
  // PaneOffsetsOf in the time zone tests splits offsets the same way.
  EXPECT_TRUE(WaitUntil([&] { return Contains(ShiftedNowTexts(-5, 30), worldial.PaneText(1, pane_ids::kTimeLabel)); }))
      << testing::PrintToString(worldial.PaneText(1, pane_ids::kTimeLabel));
  // Pane 0 was left alone and must still show unshifted time: an offset belongs to its own pane.
  EXPECT_TRUE(WaitUntil([&] { return Contains(ShiftedNowTexts(0, 0), worldial.PaneText(0, pane_ids::kTimeLabel)); }));
  // Typing "2" after "1" reads as 12, undisturbed.
  HWND hour = worldial.PaneControl(2, pane_ids::kHrText);
  worldial.Type(hour, L"1");
  worldial.Type(hour, L"2", false);
  EXPECT_EQ(WindowText(hour), L"12");
  // A letter never reaches the box.
  worldial.Type(hour, L"x", false);
  EXPECT_EQ(WindowText(hour), L"12");
}

TEST_F(StartupAndPanes, KeysStepTheOffsetsAndTabReachesTheSpinners) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  HWND pane = worldial.Pane(0);
  HWND hour = worldial.PaneControl(0, pane_ids::kHrText);
  // One below the limit, so the first Up shows a step and the second shows the stop.
  worldial.Type(hour, L"23");
  // The focus belongs to another process's thread, where GetFocus can't see it, so the thread that
  // owns the pane is asked. cbSize must be set or the call fails.
  const auto focusedId = [&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(pane, nullptr), &info);
    return GetDlgCtrlID(info.hwndFocus);
  };

  // Up in the hour box steps to 24 and stops there.
  ASSERT_TRUE(PressChord(hour, {VK_UP}));
  EXPECT_TRUE(WaitUntil([&] { return worldial.PaneText(0, pane_ids::kHrText) == L"24"; }));
  ASSERT_TRUE(PressChord(hour, {VK_UP}));

  // Tab goes on to the minute box (once it has, the Up before it has been handled), then to the
  // hour spinner, whose Down steps the hour back.
  ASSERT_TRUE(PressChord(pane, {VK_TAB}));
  EXPECT_TRUE(WaitUntil([&] { return focusedId() == pane_ids::kMinText; }));
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kHrText), L"24");
  ASSERT_TRUE(PressChord(pane, {VK_TAB}));
  EXPECT_TRUE(WaitUntil([&] { return focusedId() == pane_ids::kHrUpDown; }));
  ASSERT_TRUE(PressChord(pane, {VK_DOWN}));
  EXPECT_TRUE(WaitUntil([&] { return worldial.PaneText(0, pane_ids::kHrText) == L"23"; }));
  EXPECT_TRUE(WaitUntil([&] { return Contains(ShiftedNowTexts(23, 0), worldial.PaneText(0, pane_ids::kTimeLabel)); }));
  ASSERT_TRUE(PressChord(pane, {VK_TAB}));
  EXPECT_TRUE(WaitUntil([&] { return focusedId() == pane_ids::kMinUpDown; }));
  ASSERT_TRUE(PressChord(pane, {VK_UP}));
  EXPECT_TRUE(WaitUntil([&] { return worldial.PaneText(0, pane_ids::kMinText) == L"1"; }));
}

TEST_F(StartupAndPanes, StoredCountOfThreeGivesTwoColumns) {
  WriteSetting(L"NumPanes", L"3");
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  EXPECT_EQ(worldial.PaneCount(), 3);
  // Three panes need two columns: 4800 - 90 = 4710 twips, which at 96 pixels per 1440 twips is 314
  // pixels. The expected sizes hold only at 96 DPI.
  EXPECT_EQ(ClientWidth(main), MulDiv(2 * 2400 - 90, 96, 1440));
  RECT pane2{};
  GetWindowRect(worldial.Pane(2), &pane2);
  // Converts both corners of the rectangle from screen to client coordinates of the main window.
  // The third pane then lies at the top of the second column, since panes fill a column of two
  // before starting the next.
  MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&pane2), 2);
  EXPECT_EQ(pane2.left, 160);  // 2400 twips
  EXPECT_EQ(pane2.top, 0);
}

TEST_F(StartupAndPanes, EditMarksTheTitleAndClosingSavesEveryPane) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  worldial.Type(worldial.PaneControl(0, pane_ids::kZoneTitle), L"Lisbon");
  EXPECT_TRUE(WaitUntil([&] { return WindowText(main) == kUnsavedTitle; }));
  // Posted, not sent, so the test doesn't block in the closing window. The settings are read only
  // after the exit, when saving is over.
  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(worldial.WaitForExit());
  EXPECT_EQ(ReadSetting(L"ZoneTitle0"), L"Lisbon");
  // Saving covers untouched panes too, with their default values.
  EXPECT_EQ(ReadSetting(L"ZoneTitle5"), L"Zone 6");
  EXPECT_EQ(ReadSetting(L"HourStore3"), L"0");
  EXPECT_FALSE(ReadSetting(L"NumPanes").has_value());  // only a change of the count stores it
}

TEST_F(StartupAndPanes, ResetAnsweredNoOrByEnterChangesNothingYesResets) {
  WriteSetting(L"ZoneTitle0", L"Cairo");
  WriteSetting(L"NumPanes", L"2");
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  ASSERT_EQ(worldial.PaneText(0, pane_ids::kZoneTitle), L"Cairo");

  worldial.Command(IDM_RESET_SETTINGS);
  HWND question = worldial.WaitForDialog(L"Worldial");
  ASSERT_TRUE(question);
  EXPECT_EQ(WorldialProcess::DialogStaticText(question),
            L"Warning!  This will delete ALL Worldial settings.  Do you want to continue?");
  WorldialProcess::PressButton(question, IDNO);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }));
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kZoneTitle), L"Cairo");
  EXPECT_EQ(ReadSetting(L"ZoneTitle0"), L"Cairo");

  // A stray Enter after Ctrl+R answers No: the question's Yes deletes everything.
  ASSERT_TRUE(PressChord(worldial.Main(), {VK_CONTROL, 'R'}));
  question = worldial.WaitForDialog(L"Worldial");
  ASSERT_TRUE(question);
  ASSERT_TRUE(PressChord(question, {VK_RETURN}));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }));
  ASSERT_TRUE(RoundTrip(worldial.Main()));
  // The zero limit looks once for a further box instead of waiting for one, so it must come after
  // the RoundTrip.
  EXPECT_FALSE(worldial.WaitForDialog(L"Worldial", 0ms));
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kZoneTitle), L"Cairo");
  EXPECT_EQ(ReadSetting(L"ZoneTitle0"), L"Cairo");

  worldial.Command(IDM_RESET_SETTINGS);
  question = worldial.WaitForDialog(L"Worldial");
  ASSERT_TRUE(question);
  WorldialProcess::PressButton(question, IDYES);
  HWND done = nullptr;
  // The question and the closing message share the title "Worldial", so only the handle and the
  // text tell them apart. The short 100ms limit lets the outer wait look again when the old box
  // was found.
  ASSERT_TRUE(WaitUntil([&] {
    done = worldial.WaitForDialog(L"Worldial", 100ms);
    return done && done != question && WorldialProcess::DialogStaticText(done) == L"All Settings Deleted.";
  }));
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kZoneTitle), L"Zone 1");
  EXPECT_FALSE(ReadSetting(L"ZoneTitle0").has_value());
  // Resetting spares the pane count, although it deletes the titles.
  EXPECT_EQ(ReadSetting(L"NumPanes"), L"2");
  EXPECT_EQ(WindowText(worldial.Main()), L"Worldial");
  WorldialProcess::PressButton(done, IDOK);
}

TEST_F(StartupAndPanes, StoredLoneMinusSurvivesARestart) {
  WriteSetting(L"HourStore0", L"-");
  {
    // The inner scope ends the first process before the second one starts and reads what it saved.
    WorldialProcess worldial;
    ASSERT_TRUE(worldial.Main());
    EXPECT_EQ(worldial.PaneText(0, pane_ids::kHrText), L"-");
    PostMessageW(worldial.Main(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(worldial.WaitForExit());
  }
  EXPECT_EQ(ReadSetting(L"HourStore0"), L"-");
  WorldialProcess again;
  ASSERT_TRUE(again.Main());
  EXPECT_EQ(again.PaneText(0, pane_ids::kHrText), L"-");
}

// An empty stored offset is 0 and the box stays empty; only a lone minus keeps a new pane's -12.
TEST_F(StartupAndPanes, StoredEmptyOffsetsReadAsZeroAndStayEmpty) {
  struct Case {
    const wchar_t* hour;
    const wchar_t* minute;
    int shiftedHours;
  };
  // Each round starts its own process and must see it exit, because closing saves the panes and
  // would otherwise mix with the values written for the next round.
  for (const Case& c : {Case{L"", L"", 0}, Case{L"-", L"", -12}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.hour)));
    WriteSetting(L"HourStore0", c.hour);
    WriteSetting(L"MinuteStore0", c.minute);
    WorldialProcess worldial;
    HWND main = worldial.Main();
    ASSERT_TRUE(main);
    EXPECT_EQ(worldial.PaneText(0, pane_ids::kHrText), c.hour);
    EXPECT_EQ(worldial.PaneText(0, pane_ids::kMinText), c.minute);
    EXPECT_TRUE(WaitUntil([&] {
      return Contains(ShiftedNowTexts(c.shiftedHours, 0), worldial.PaneText(0, pane_ids::kTimeLabel));
    })) << testing::PrintToString(worldial.PaneText(0, pane_ids::kTimeLabel));
    // Loading an empty or lone-minus offset is no edit, so the title carries no unsaved mark.
    EXPECT_EQ(WindowText(main), L"Worldial");
    PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(worldial.WaitForExit());
    // The stored text must still exist: an absent value would not equal an empty string here.
    EXPECT_EQ(ReadSetting(L"HourStore0"), c.hour);
  }
}

TEST_F(StartupAndPanes, LogOffSavesThePanes) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  worldial.Type(worldial.PaneControl(4, pane_ids::kZoneTitle), L"Reykjavik");
  DWORD_PTR answer = 0;
  // Log-off is played by sending its two messages in their usual order. This one only asks whether
  // the session may end, and a nonzero answer agrees. The timeout keeps a hung program from
  // blocking the test.
  ASSERT_TRUE(SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer));
  EXPECT_TRUE(answer);
  // TRUE says that the session really ends. The settings are read as soon as the call returns,
  // with no wait, so the program has to save while handling this message and not later.
  SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
  EXPECT_EQ(ReadSetting(L"ZoneTitle4"), L"Reykjavik");
  EXPECT_EQ(ReadSetting(L"MinuteStore5"), L"0");
}

}  // namespace
}  // namespace worldial::e2e
