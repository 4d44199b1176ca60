/*
 * Drives a Form1 through its running life: changes of the pane count, saving and resetting, clock
 * ticks, tray and menu commands, a later start and shutdown. The tests call the form as the window
 * would and then read the fakes around it: the stored keys, the window's state and the ordered
 * list of calls the view recorded. Loaded does a normal start-up and empties that list, so a
 * comparison of the whole list covers just the calls made since. Tests that need a start-up to
 * fail take the bare fixture and call Load themselves.
 */
#include <gtest/gtest.h>

#include "support/form1_doubles.h"

namespace worldial::form1_test {
namespace {

using test_doubles::Form1Fixture;

// NumPanes has to be stored before Load, which reads it, and the recorded calls are dropped after
// it. The count of layout passes is not reset here, so a test compares it with a value taken
// beforehand.
struct Loaded : Form1Fixture {
  explicit Loaded(const wchar_t* panes = L"6") {
    store.SaveSetting(L"NumPanes", panes);
    form.Load(L"");
    view.calls.clear();
  }
};

// Two panes share a column 2400 wide, so the width is 2400 times half the count, rounded up: 3
// panes need 2 columns and 4800, 9 need 5 and 12000. The frame's left is half the width less
// 1147.5, so 4800 gives 1252.5; with a single column it is 0. Going from 6 to 6 still costs one
// layout pass.
TEST(SetPaneCount, GrowsAndShrinksTheGrid) {
  struct Case {
    const wchar_t* from;
    int16_t to;
    double width;
    double frameLeft;
  };
  const Case cases[] = {
      {L"2", 3, 4800, 1252.5}, {L"1", 2, 2400, 0},        {L"6", 3, 4800, 1252.5},   {L"6", 2, 2400, 0},
      {L"6", 1, 2400, 0},      {L"1", 12, 14400, 6052.5}, {L"12", 9, 12000, 4852.5}, {L"6", 6, 7200, 2452.5},
  };
  for (const auto& c : cases) {
    Loaded f(c.from);
    const int passes = f.view.layoutPasses;
    f.form.SetPaneCount(c.to);
    EXPECT_EQ(f.form.PaneCount(), c.to);
    EXPECT_EQ(f.view.layoutPasses, passes + 1);
    EXPECT_EQ(f.view.UnplacedPanes(), 0);
    EXPECT_EQ(f.view.windowWidth, c.width) << c.to;
    EXPECT_EQ(f.view.frameLeft, c.frameLeft) << c.to;
    EXPECT_EQ(f.store.GetSetting(L"NumPanes", L""), std::to_wstring(c.to));
    EXPECT_EQ(f.view.panes.size(), static_cast<std::size_t>(c.to));
    for (int i = 0; i < c.to; ++i) {
      // Integer division pairs the panes into columns and the odd index takes the second row: pane
      // 5 lands at left 4800, top 1500.
      EXPECT_EQ(f.view.panes.at(i).left, 2400.0 * (i / 2));
      EXPECT_EQ(f.view.panes.at(i).top, i % 2 ? 1500 : 0);
      EXPECT_TRUE(f.view.panes.at(i).visible);
    }
  }
}

TEST(SetPaneCount, ShrinkingRemovesHighestFirstAndRegrownPanesStartFresh) {
  Loaded f;
  f.form.Pane(4).SetZoneTitleProp(L"Paris");
  f.form.Pane(5).SetHrTextProp(L"7");
  f.store.SaveSetting(L"ZoneTitle4", L"Paris");
  f.form.SetPaneCount(3);
  // The window turns opaque before the first pane goes. Panes go from the highest index down, so
  // the remaining ones keep 0 to 2 without a gap.
  EXPECT_EQ(f.view.calls, (std::vector<std::wstring>{L"opaque", L"destroy 5", L"destroy 4", L"destroy 3"}));
  EXPECT_EQ(f.store.GetSetting(L"ZoneTitle4", L""), L"Paris");  // keys beyond the count stay

  // Comes after the edits above and before growing, so that the marked title checked below is down
  // to the new count and not to those edits.
  f.form.AutoSaveMsgOff();
  f.form.SetPaneCount(6);
  // The store still holds Paris for index 4, yet the new pane shows its default title: growing
  // does not read back the keys a removed pane left behind.
  EXPECT_EQ(f.form.Pane(4).ZoneTitleProp(), L"Zone 5");
  EXPECT_EQ(f.form.Pane(5).HrTextProp(), L"0");
  EXPECT_EQ(f.form.Pane(5).HourValue(), 0);
  EXPECT_EQ(f.view.focusOrder, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(f.view.title, L"Worldial - Settings Will Be Saved On Exit");
}

// Even an unchanged count of 6 makes the window opaque first and puts the stored 180 back last.
// With Translucent stored as 0 nothing follows the opaque state, so the view holds no alpha.
TEST(SetPaneCount, ReappliesTheStoredTranslucency) {
  Loaded f;
  f.store.SaveSetting(L"Translucent", L"1");
  f.store.SaveSetting(L"Translucency", L"180");
  f.form.SetPaneCount(6);
  EXPECT_EQ(f.view.calls, (std::vector<std::wstring>{L"opaque", L"translucent 180"}));
  f.store.SaveSetting(L"Translucent", L"0");
  f.view.calls.clear();
  f.form.SetPaneCount(4);
  EXPECT_EQ(f.view.calls.front(), L"opaque");
  EXPECT_FALSE(f.view.alpha.has_value());
}

// A stored Translucent that is no number was continued past at start-up; it makes SetPaneCount fail
// after the new panes are laid out. An import must still bring every pane key of the file.
TEST(SetPaneCount, ImportIsWholeWhenReapplyingAStoredTranslucencyFails) {
  Form1Fixture f;
  f.store.SaveSetting(L"NumPanes", L"2");
  f.store.SaveSetting(L"Translucent", L"abc");
  // Ignore carries start-up past the failed conversion of "abc", which accounts for the single
  // report expected below.
  f.errors.choice = kChoiceIgnore;
  f.form.Load(L"");
  ASSERT_EQ(f.errors.reports.size(), 1u);
  f.files.Put(L"three.wds",
              "[Worldial]\r\nHourStore0=1\r\nHourStore1=2\r\nHourStore2=3\r\nMinuteStore0=10\r\nMinuteStore1=20\r\n"
              "MinuteStore2=30\r\nZoneTitle0=A\r\nZoneTitle1=B\r\nZoneTitle2=C\r\nTotalPanels=3\r\n");
  // The file raises the count from 2 to 3, which meets the stored "abc" again. The third pane's
  // keys must arrive all the same, with no message shown and no unsaved mark left in the title.
  f.form.ImportSettingsFrom(L"three.wds");
  EXPECT_TRUE(f.prompts.shown.empty());
  EXPECT_EQ(f.Titles(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
  EXPECT_EQ(f.store.GetSetting(L"NumPanes", L""), L"3");
  EXPECT_EQ(f.store.GetSetting(L"MinuteStore2", L""), L"30");
  EXPECT_EQ(f.view.title, L"Worldial");
}

// The exception comes before the first call to the window: even the opaque call that begins other
// changes of the count is missing.
TEST(SetPaneCount, RefusesACountBelowOneBeforeChangingAnything) {
  Loaded f;
  EXPECT_THROW(f.form.SetPaneCount(0), AppError);
  EXPECT_EQ(f.form.PaneCount(), 6);
  EXPECT_TRUE(f.view.calls.empty());
}

TEST(Form1Shutdown, SavesEveryShownPaneOnceAndLeavesHigherKeys) {
  Loaded f(L"3");
  f.store.SaveSetting(L"HourStore7", L"9");
  f.form.Pane(1).SetHrTextProp(L"-");
  f.form.Pane(2).SetZoneTitleProp(L"Nairobi");
  f.form.QueryUnload();
  f.form.Unload();
  // A lone minus is stored as the text in the box, not as a number made from it.
  EXPECT_EQ(f.store.GetSetting(L"HourStore1", L"?"), L"-");
  EXPECT_EQ(f.store.GetSetting(L"ZoneTitle2", L"?"), L"Nairobi");
  EXPECT_EQ(f.store.GetSetting(L"MinuteStore0", L"?"), L"0");
  EXPECT_EQ(f.store.GetSetting(L"HourStore7", L"?"), L"9");
  // Three panes write the indexes 0 to 2, so no key for index 3 may appear, while the HourStore7
  // stored by hand stays.
  EXPECT_FALSE(f.store.Read(L"HourStore3").has_value());
  // An optional without a value also differs from "3", so this check fails for a missing key as
  // well as for a wrong count.
  EXPECT_FALSE(f.store.Read(L"NumPanes") != L"3");
  // Closing takes both calls, QueryUnload and then Unload. The icon is removed twice on the way,
  // and the clock stops before the window is detached.
  EXPECT_EQ(f.view.calls, (std::vector<std::wstring>{L"tray remove", L"clock off", L"tray remove", L"detach"}));
}
// Start-up that stops before the panes are filled leaves their stored keys alone at shutdown;
// what the user writes afterwards is saved.
TEST(Form1Shutdown, PanesThatStartUpNeverFilledKeepTheirStoredKeys) {
  // "abc" is no number and 99999 is refused as too large, where 300 would be cut to 12 panes. Both
  // stop start-up at the pane count, and each is tried with a log-off and with a normal close.
  for (const wchar_t* numPanes : {L"abc", L"99999"}) {
    for (const bool logOff : {false, true}) {
      SCOPED_TRACE(testing::PrintToString(std::wstring(numPanes)) + (logOff ? " log-off" : " close"));
      Form1Fixture f;  // the error dialog is left with no choice: start-up ends where it failed
      f.store.SaveSetting(L"NumPanes", numPanes);
      f.store.SaveSetting(L"HourStore0", L"5");
      f.store.SaveSetting(L"MinuteStore0", L"30");
      f.store.SaveSetting(L"ZoneTitle0", L"Tokyo");
      f.form.Load(L"");
      ASSERT_EQ(f.errors.reports.size(), 1u);
      if (logOff) {
        f.form.EndSession();
      } else {
        f.form.QueryUnload();
        f.form.Unload();
      }
      // Read is compared as an optional, so a deleted key fails here just as an overwritten one
      // does.
      EXPECT_EQ(f.store.Read(L"HourStore0"), L"5");
      EXPECT_EQ(f.store.Read(L"MinuteStore0"), L"30");
      EXPECT_EQ(f.store.Read(L"ZoneTitle0"), L"Tokyo");
    }
  }

  Form1Fixture f;
  f.store.SaveSetting(L"NumPanes", L"abc");
  f.store.SaveSetting(L"HourStore0", L"5");
  f.store.SaveSetting(L"ZoneTitle0", L"Tokyo");
  f.form.Load(L"");
  f.form.Pane(0).ZoneTitleTyped(L"Lima");
  f.form.Pane(0).MinuteSpinnerMoved(15);
  f.form.SaveNow();
  EXPECT_EQ(f.store.Read(L"ZoneTitle0"), L"Lima");
  EXPECT_EQ(f.store.Read(L"MinuteStore0"), L"15");
  // The title and the minutes were written to and are saved, but nobody touched the hour, so its
  // stored 5 survives. The protection therefore holds for each setting, not for the pane as a
  // whole.
  EXPECT_EQ(f.store.Read(L"HourStore0"), L"5");
}

TEST(Form1Shutdown, EndOfSessionSavesLikeUnloadExactlyOnce) {
  Loaded f;
  f.form.Pane(0).SetZoneTitleProp(L"Oslo");
  f.form.EndSession();
  EXPECT_EQ(f.store.GetSetting(L"ZoneTitle0", L""), L"Oslo");
  // The changed key serves as a marker: a second save, by EndSession or by Unload, would write
  // Oslo over it.
  f.store.SaveSetting(L"ZoneTitle0", L"changed later");
  f.form.EndSession();
  f.form.Unload();
  EXPECT_EQ(f.store.GetSetting(L"ZoneTitle0", L""), L"changed later");
}

TEST(Form1Settings, EditMarksTheTitleAndSaveNowClearsIt) {
  Loaded f;
  f.form.Pane(3).MinTextTyped(L"15");
  EXPECT_EQ(f.view.title, L"Worldial - Settings Will Be Saved On Exit");
  f.form.SaveNow();
  EXPECT_EQ(f.view.title, L"Worldial");
  EXPECT_EQ(f.store.GetSetting(L"MinuteStore3", L""), L"15");
  // NumPanes plus hour, minute and title for each of six panes makes 19 keys. Panes on a fixed
  // offset therefore must not store a TimeZone key.
  EXPECT_EQ(f.store.Values().size(), 1u + 6 * 3);
}

TEST(Form1Settings, ResetAnsweredNoChangesNothingYesResetsShownPanes) {
  Loaded f(L"2");
  // Rome is both in the store and in the pane, so the test can see that a reset clears the one and
  // returns the other to its default.
  f.store.SaveSetting(L"ZoneTitle0", L"Rome");
  f.store.SaveSetting(L"ZoneTitle5", L"Kept");
  f.store.SaveSetting(L"Translucent", L"1");
  f.form.Pane(0).SetZoneTitleProp(L"Rome");
  f.form.Pane(1).SetHrTextProp(L"4");
  f.prompts.answerYes = false;
  f.form.ResetSettings();
  EXPECT_EQ(f.form.Pane(0).ZoneTitleProp(), L"Rome");
  EXPECT_EQ(f.view.title, L"Worldial - Settings Will Be Saved On Exit");
  EXPECT_TRUE(f.prompts.shown.empty());

  f.prompts.answerYes = true;
  f.form.ResetSettings();
  EXPECT_EQ(f.prompts.asked.back(),
            L"Worldial: Warning!  This will delete ALL Worldial settings.  Do you want to continue?");
  EXPECT_EQ(f.prompts.shown, (std::vector<std::wstring>{L"Worldial: All Settings Deleted."}));
  EXPECT_EQ(f.Titles(), (std::vector<std::wstring>{L"Zone 1", L"Zone 2"}));
  EXPECT_EQ(f.form.Pane(1).HrTextProp(), L"0");
  EXPECT_EQ(f.view.title, L"Worldial");
  // The keys of the shown panes are removed, not rewritten with defaults. ZoneTitle5 lies beyond
  // the two panes, and the translucency and the pane count belong to no pane, so they stay.
  EXPECT_FALSE(f.store.Read(L"ZoneTitle0").has_value());
  EXPECT_EQ(f.store.GetSetting(L"ZoneTitle5", L""), L"Kept");
  EXPECT_EQ(f.store.GetSetting(L"Translucent", L""), L"1");
  EXPECT_EQ(f.store.GetSetting(L"NumPanes", L""), L"2");
}

TEST(Form1Clock, TickWritesTheLocalTimeAndEveryPanesShiftedTime) {
  Loaded f(L"2");
  // 10:30:15 less 11 hours is 23:30:15 on the day before, so the label's date has to move along
  // with its time.
  f.form.Pane(1).SetHrTextProp(L"-11");
  f.form.Tick();
  EXPECT_EQ(f.view.localTime, L"10:30:15");
  EXPECT_EQ(f.form.Pane(0).TimeLabel(), L"2026-12-17 10:30:15");
  EXPECT_EQ(f.form.Pane(1).TimeLabel(), L"2026-12-16 23:30:15");

  // The next second shows at the next tick; a change of the user's formats shows at once, within
  // the same second.
  f.clock.now.second = 16;
  f.form.Tick();
  EXPECT_EQ(f.view.localTime, L"10:30:16");
  EXPECT_EQ(f.form.Pane(1).TimeLabel(), L"2026-12-16 23:30:16");
  f.formats.style = test_doubles::FakeFormats::Style::DayFirst;
  f.form.ZonesChanged();
  f.form.Tick();
  EXPECT_EQ(f.view.localTime, L"10:30:16");  // the same text in both styles at this time
  EXPECT_EQ(f.form.Pane(0).TimeLabel(), L"17/12/2026 10:30:16");
  EXPECT_EQ(f.form.Pane(1).TimeLabel(), L"16/12/2026 23:30:16");
}

TEST(Form1Tray, MinimizeHidesDoubleClickRestoresAndAboutIsShown) {
  Loaded f;
  // The result is an optional: 0 says the command has been dealt with, no value passes it on.
  EXPECT_EQ(f.form.SystemCommand(SystemCommandKind::Minimize), 0);
  EXPECT_FALSE(f.view.visible);
  EXPECT_TRUE(f.view.trayIcon);
  EXPECT_FALSE(f.view.showChecked);
  EXPECT_FALSE(f.view.topmostEnabled);

  f.form.TrayNotification(TrayMouseEvent::Other);  // a mere mouse move, a single click
  EXPECT_FALSE(f.view.visible);

  f.form.TrayNotification(TrayMouseEvent::DoubleClick);
  EXPECT_TRUE(f.view.visible);
  EXPECT_FALSE(f.view.trayIcon);
  EXPECT_TRUE(f.view.showChecked);
  EXPECT_TRUE(f.view.topmostEnabled);

  EXPECT_EQ(f.form.SystemCommand(SystemCommandKind::About), 0);
  EXPECT_EQ(f.view.calls.back(), L"about");
  // Close, move and the others go to the window's own handling.
  EXPECT_FALSE(f.form.SystemCommand(SystemCommandKind::Other).has_value());
}

// A later start hands its argument text to the running copy, which acts on it instead.
TEST(Form1LaterStart, ComesBackFromTheTrayIgnoresTheLogOnEntryAndImportsAFile) {
  Loaded f;
  f.form.SystemCommand(SystemCommandKind::Minimize);
  f.view.calls.clear();
  // The log-on entry's argument causes no call to the window at all. The comparison is exact:
  // /RegistryStart, in the loop below, counts as a plain start.
  f.form.LaterStart(L"/registrystart");
  EXPECT_TRUE(f.view.calls.empty());
  EXPECT_FALSE(f.view.visible);

  for (const wchar_t* plain : {L"", L"/RegistryStart", L"whatever"}) {
    // Hidden anew in each round, so that every text has to bring the window back from the tray.
    f.form.SystemCommand(SystemCommandKind::Minimize);
    f.view.calls.clear();
    f.form.LaterStart(plain);
    EXPECT_TRUE(f.view.visible) << testing::PrintToString(std::wstring(plain));
    EXPECT_FALSE(f.view.trayIcon);
    EXPECT_TRUE(f.view.showChecked);
    EXPECT_TRUE(f.view.topmostEnabled);
    EXPECT_EQ(f.view.calls.back(), L"focus");
  }
  // Already on screen: only to the front, the tray untouched.
  f.view.calls.clear();
  f.form.LaterStart(L"");
  EXPECT_EQ(f.view.calls, (std::vector<std::wstring>{L"focus"}));
  EXPECT_TRUE(f.prompts.asked.empty());

  f.files.Put(L"C:\\My Files\\zones.wds",
              "[Worldial]\r\nTotalPanels=2\r\nHourStore0=1\r\nHourStore1=2\r\nMinuteStore0=0\r\nMinuteStore1="
              "0\r\nZoneTitle0=Tokyo\r\nZoneTitle1=Lima\r\n");
  f.form.SystemCommand(SystemCommandKind::Minimize);
  // The quotes belong to the argument text, and the path inside them contains a blank. The window
  // returns, the import asks once, and two panes replace the six.
  f.form.LaterStart(L"\"C:\\My Files\\zones.wds\"");
  EXPECT_TRUE(f.view.visible);
  ASSERT_EQ(f.prompts.asked.size(), 1u);
  EXPECT_EQ(f.Titles(), (std::vector<std::wstring>{L"Tokyo", L"Lima"}));
}

TEST(Form1Tray, ShowCheckTogglesAndTopmostSurvivesHiding) {
  Loaded f;
  f.form.TopmostClick();
  EXPECT_TRUE(f.view.topmost);
  f.form.ShowCheckClick();
  EXPECT_FALSE(f.view.visible);
  EXPECT_TRUE(f.view.trayIcon);
  f.form.ShowCheckClick();
  EXPECT_TRUE(f.view.visible);
  EXPECT_FALSE(f.view.trayIcon);
  EXPECT_TRUE(f.view.topmostChecked);
  // Had hiding lost the setting, this click would switch it on instead of off.
  f.form.TopmostClick();
  EXPECT_FALSE(f.view.topmost);
}

// Every command of the menu bar, the accelerators and the tray's menu reaches the rules, which
// carry it out or ask the window for what only the window can do.
TEST(Form1Menu, EveryCommandIsCarriedOut) {
  struct Case {
    MenuCommand command;
    const wchar_t* windowCall;
  };
  const Case cases[] = {{MenuCommand::Help, L"help"},         {MenuCommand::UpdateCheck, L"update page"},
                        {MenuCommand::About, L"about"},       {MenuCommand::Exit, L"close"},
                        {MenuCommand::PlanATime, L"planner"}, {MenuCommand::CopyAllTimes, L"copy times"}};
  for (const auto& c : cases) {
    Loaded f;
    f.form.Command(c.command);
    // The whole list is compared: each of these commands makes a single call to the window and
    // leaves the planner open.
    EXPECT_EQ(f.view.calls, (std::vector<std::wstring>{c.windowCall}));
  }
  // What stores or writes the panes' settings ends planning first: a planned moment is never saved.
  for (const MenuCommand command : {MenuCommand::Options, MenuCommand::SaveNow, MenuCommand::Import,
                                    MenuCommand::Export, MenuCommand::ResetSettings}) {
    Loaded f;
    // A no stops the reset at its question, and the planner is closed even then.
    f.prompts.answerYes = false;
    f.form.Command(command);
    ASSERT_FALSE(f.view.calls.empty());
    EXPECT_EQ(f.view.calls.front(), L"close planner");
  }
  {
    Loaded f;
    f.form.Command(MenuCommand::Options);
    EXPECT_EQ(f.view.calls, (std::vector<std::wstring>{L"close planner", L"options"}));
  }

  Loaded f;
  f.form.Pane(0).SetHrTextProp(L"5");
  f.form.Command(MenuCommand::SaveNow);
  EXPECT_EQ(f.store.GetSetting(L"HourStore0", L""), L"5");
  EXPECT_EQ(f.view.title, L"Worldial");
  f.form.Command(MenuCommand::Topmost);
  EXPECT_TRUE(f.view.topmost);
  f.form.Command(MenuCommand::ShowCheck);
  EXPECT_FALSE(f.view.visible);
  f.form.Command(MenuCommand::ShowCheck);
  EXPECT_TRUE(f.view.visible);
  f.prompts.answerYes = false;
  f.form.Command(MenuCommand::ResetSettings);
  // Saving, the topmost switch and hiding ask nothing, so the one question is the reset's.
  EXPECT_EQ(f.prompts.asked.size(), 1u);
}

// Always On Top is greyed while the window is in the tray; an accelerator must not bring it back
// on top of everything unseen.
TEST(Form1Menu, AlwaysOnTopDoesNothingWhileGreyed) {
  Loaded f;
  f.form.SystemCommand(SystemCommandKind::Minimize);
  ASSERT_FALSE(f.view.topmostEnabled);
  f.form.Command(MenuCommand::Topmost);
  EXPECT_FALSE(f.view.topmost);
  EXPECT_FALSE(f.view.topmostChecked);
  // The window is hidden at this point, so this command restores it, and that makes Always On Top
  // available again.
  f.form.Command(MenuCommand::ShowCheck);
  f.form.Command(MenuCommand::Topmost);
  EXPECT_TRUE(f.view.topmost);
  EXPECT_TRUE(f.view.topmostChecked);
}

// Neither the open menu nor the dialog of the command chosen from it lets the icon open a second
// menu or restore the window behind it: the command runs while the tray still counts as busy.
TEST(Form1Tray, PopupMenuAndItsCommandIgnoreNotificationsWhileOpen) {
  Loaded f;
  f.form.SystemCommand(SystemCommandKind::Minimize);
  // Acts as a user who clicks the icon again in both ways. It runs while the menu is open and
  // again while the chosen command's dialog is.
  const auto notify = [&] {
    f.form.TrayNotification(TrayMouseEvent::RightButtonUp);
    f.form.TrayNotification(TrayMouseEvent::DoubleClick);
  };
  f.view.duringPopup = notify;
  f.view.whileDialogOpen = notify;
  f.view.popupChoice = MenuCommand::Options;
  f.form.TrayNotification(TrayMouseEvent::RightButtonUp);
  EXPECT_EQ(f.view.calls.back(), L"options");
  EXPECT_EQ(f.view.popupMenus, 1);
  EXPECT_FALSE(f.view.visible);
  f.view.duringPopup = nullptr;
  // The second right click is answered again, so the busy state ended with the first command.
  f.view.popupChoice = MenuCommand::ShowCheck;
  f.form.TrayNotification(TrayMouseEvent::RightButtonUp);
  EXPECT_EQ(f.view.popupMenus, 2);
  EXPECT_TRUE(f.view.visible);
  EXPECT_FALSE(f.view.trayIcon);
}

TEST(Form1Tray, RefusedIconKeepsTheWindowAndShellRestartAddsItAgain) {
  Loaded f;
  f.view.trayRefuses = true;
  f.form.SystemCommand(SystemCommandKind::Minimize);
  // A window hidden without an icon could not be brought back from the tray, so the refusal leaves
  // it on screen and the Show mark set.
  EXPECT_TRUE(f.view.visible);
  EXPECT_TRUE(f.view.showChecked);

  f.view.trayRefuses = false;
  f.form.ShowCheckClick();
  ASSERT_FALSE(f.view.visible);
  f.view.trayIcon = false;  // the shell restarted and forgot it
  // The icon is added again while the window stays hidden: a restart of the shell must not bring
  // it up by itself.
  f.form.ShellRestarted();
  EXPECT_TRUE(f.view.trayIcon);
  EXPECT_FALSE(f.view.visible);

  f.view.trayRefuses = true;
  f.form.ShellRestarted();
  EXPECT_TRUE(f.view.visible);  // no icon to come back through: the window comes back instead
}

}  // namespace
}  // namespace worldial::form1_test
