/*
 * Starts a Form1 from prepared settings and an argument text and checks what Load leaves behind:
 * panes and their texts, window state, error reports and imported files. Settings are stored
 * before Load, since it reads them while it runs. The order of its steps matters, because a step
 * that fails can end start-up there and leave the later ones undone. The last tests cover the
 * command line functions on their own: ArgumentText cuts off the program path, and
 * SettingsFilePath unwraps the path of a settings file.
 */
#include <gtest/gtest.h>

#include <utility>

#include "mainwindow/command_line.h"
#include "support/form1_doubles.h"

namespace worldial::form1_test {
namespace {

using test_doubles::Form1Fixture;

TEST(Form1Startup, EmptyStoreGivesSixDefaultPanesVisibleOpaqueAndPlainTitle) {
  Form1Fixture f;
  f.form.Load(L"");
  EXPECT_EQ(f.Titles(), (std::vector<std::wstring>{L"Zone 1", L"Zone 2", L"Zone 3", L"Zone 4", L"Zone 5", L"Zone 6"}));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f.form.Pane(i).HrTextProp(), L"0");
    EXPECT_EQ(f.form.Pane(i).MinTextProp(), L"0");
    EXPECT_EQ(f.form.Pane(i).HourValue(), 0);
  }
  EXPECT_EQ(f.view.title, L"Worldial");
  EXPECT_TRUE(f.view.visible);
  EXPECT_FALSE(f.view.alpha.has_value());
  // Six panes make three columns of 2400.
  EXPECT_EQ(f.view.windowWidth, 7200);
  EXPECT_EQ(f.view.frameLeft, 2452.5);
  EXPECT_TRUE(f.errors.reports.empty());
}

TEST(Form1Startup, RunsItsStepsInOrder) {
  Form1Fixture f;
  f.store.SaveSetting(L"NumPanes", L"2");
  f.store.SaveSetting(L"Translucent", L"1");
  f.store.SaveSetting(L"Translucency", L"200");
  f.form.Load(L"/registrystart");
  // Pane 0 exists before the window is shown; the others follow once their number is read. The
  // icon is added before the window hides, so that a refusal can still keep it on screen, and
  // translucency comes last.
  EXPECT_EQ(f.view.calls, (std::vector<std::wstring>{L"create 0", L"attach", L"clock on", L"show", L"system menu",
                                                     L"create 1", L"tray add", L"hide", L"translucent 200"}));
}

// Counts below 1 are raised to 1 and those above 12 cut to 12. A half goes up: 2.5 gives 3 panes,
// not the even 2.
TEST(Form1Startup, StoredPaneCountLaysOutTheGrid) {
  struct Case {
    const wchar_t* stored;
    int panes;
    double width;
    double frameLeft;
  };
  const Case cases[] = {
      {L"1", 1, 2400, 0},         {L"0", 1, 2400, 0},          {L"-5", 1, 2400, 0},
      {L"2", 2, 2400, 0},         {L"3", 3, 4800, 1252.5},     {L"2.5", 3, 4800, 1252.5},
      {L"12", 12, 14400, 6052.5}, {L"300", 12, 14400, 6052.5},  // far more than the grid holds: twelve, never hundreds
  };
  for (const auto& c : cases) {
    Form1Fixture f;
    f.store.SaveSetting(L"NumPanes", c.stored);
    f.form.Load(L"");
    EXPECT_EQ(f.form.PaneCount(), c.panes) << ::testing::PrintToString(std::wstring(c.stored));
    EXPECT_EQ(f.view.windowWidth, c.width);
    EXPECT_EQ(f.view.frameLeft, c.frameLeft);
  }
}

TEST(Form1Startup, PanesFillTheGridBottomRowFirstAndTabInIndexOrder) {
  Form1Fixture f;
  f.store.SaveSetting(L"NumPanes", L"12");
  f.form.Load(L"");
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(f.view.panes.at(i).left, 2400.0 * (i / 2)) << i;
    EXPECT_EQ(f.view.panes.at(i).top, i % 2 ? 1500 : 0) << i;
  }
  EXPECT_EQ(f.view.focusOrder, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Calls 0 to 4 are create 0, attach, clock on, show and system menu, so the rest of the grid
  // begins at 5, with the odd panes. Creation order thus differs from the tab order checked above.
  EXPECT_EQ(f.view.calls[5], L"create 1");
  EXPECT_EQ(f.view.calls[6], L"create 3");
  // The window lays the grid out once it is complete, not once for every pane.
  EXPECT_EQ(f.view.UnplacedPanes(), 0);
  EXPECT_EQ(f.view.layoutPasses, 2);  // pane 0 of the design, then the grid
}

TEST(Form1Startup, RestoresStoredTextsAsTheyWere) {
  Form1Fixture f;
  f.store.SaveSetting(L"NumPanes", L"3");
  f.store.SaveSetting(L"HourStore0", L"-");
  f.store.SaveSetting(L"MinuteStore0", L"30");
  f.store.SaveSetting(L"ZoneTitle0", L"");
  f.store.SaveSetting(L"HourStore1", L"");
  f.store.SaveSetting(L"MinuteStore1", L"");
  f.store.SaveSetting(L"HourStore2", L"-5");
  f.form.Load(L"");
  EXPECT_EQ(f.form.Pane(0).HrTextProp(), L"-");
  EXPECT_EQ(f.form.Pane(0).HourValue(), -12);  // "-" keeps a fresh pane's value
  EXPECT_EQ(f.form.Pane(0).MinuteValue(), 30);
  EXPECT_EQ(f.form.Pane(0).ZoneTitleProp(), L"");  // empty is a title, not a missing key
  EXPECT_EQ(f.form.Pane(1).HrTextProp(), L"");     // an empty box reads as 0 and stays empty
  EXPECT_EQ(f.form.Pane(1).HourValue(), 0);
  EXPECT_EQ(f.form.Pane(1).MinTextProp(), L"");
  EXPECT_EQ(f.form.Pane(1).MinuteValue(), 0);
  EXPECT_EQ(f.form.Pane(2).HourValue(), -5);
  // Filling the panes from the store is no edit, so the title stays unmarked.
  EXPECT_EQ(f.view.title, L"Worldial");
}

TEST(Form1Startup, BadStoredNumbersAreReportedAndTheChoiceDecides) {
  {
    Form1Fixture f;  // Ignore: the failed step is skipped, one pane
    f.errors.choice = kChoiceIgnore;
    f.store.SaveSetting(L"NumPanes", L"six");
    f.form.Load(L"");
    EXPECT_EQ(f.errors.Summaries(), (std::vector<std::wstring>{L"13 Form1.Form1_Load"}));
    EXPECT_EQ(f.form.PaneCount(), 1);
    // The steps after the failed one still run, so the single pane receives its default title.
    EXPECT_EQ(f.form.Pane(0).ZoneTitleProp(), L"Zone 1");
  }
  {
    Form1Fixture f;  // no choice: start-up ends where it failed
    f.store.SaveSetting(L"NumPanes", L"six");
    f.form.Load(L"");
    // The title is empty because the step that fills the panes was never reached. The window is
    // visible, since it is shown before the count is read.
    EXPECT_EQ(f.form.Pane(0).ZoneTitleProp(), L"");
    EXPECT_TRUE(f.view.visible);
  }
  {
    Form1Fixture f;
    f.errors.choice = kChoiceAbort;
    // 99999 is a number but too large, so the report carries error 6, where "six" gave 13.
    f.store.SaveSetting(L"NumPanes", L"99999");
    f.form.Load(L"");
    EXPECT_EQ(f.errors.Summaries(), (std::vector<std::wstring>{L"6 Form1.Form1_Load"}));
    EXPECT_TRUE(f.errors.Ended());
  }
  {
    Form1Fixture f;
    f.errors.choice = kChoiceIgnore;
    f.store.SaveSetting(L"Translucent", L"1");
    // One more than a byte can hold, 255. The conversion fails with error 6 and the window stays
    // opaque.
    f.store.SaveSetting(L"Translucency", L"256");
    f.form.Load(L"");
    EXPECT_EQ(f.errors.Summaries(), (std::vector<std::wstring>{L"6 Form1.Form1_Load"}));
    EXPECT_FALSE(f.view.alpha.has_value());
  }
}

TEST(Form1Startup, RegistryStartHidesInTheTrayUnlessTheIconIsRefused) {
  Form1Fixture f;
  f.form.Load(L"/registrystart");
  EXPECT_FALSE(f.view.visible);
  EXPECT_TRUE(f.view.trayIcon);
  EXPECT_FALSE(f.view.showChecked);
  EXPECT_FALSE(f.view.topmostEnabled);

  Form1Fixture refused;
  refused.view.trayRefuses = true;
  refused.form.Load(L"/registrystart");
  EXPECT_TRUE(refused.view.visible);
  EXPECT_TRUE(refused.view.showChecked);
  EXPECT_TRUE(refused.view.topmostEnabled);

  // The argument has to match exactly: other capitals or a further word make it an ordinary start
  // with a visible window.
  for (const wchar_t* other : {L"/RegistryStart", L"/registrystart now"}) {
    Form1Fixture g;
    g.form.Load(other);
    EXPECT_TRUE(g.view.visible) << ::testing::PrintToString(std::wstring(other));
  }
}

TEST(Form1Startup, SettingsFileOnTheCommandLineIsImportedAfterAsking) {
  Form1Fixture f;
  f.files.Put(L"C:\\My Files\\zones.wds",
              "[Worldial]\r\nTotalPanels=2\r\nHourStore0=5\r\nHourStore1=-3\r\nMinuteStore0=0\r\nMinuteStore1=30\r\n"
              "ZoneTitle0=Tokyo\r\nZoneTitle1=Lima\r\n");
  // ArgumentText takes off the quoted program path first; what reaches Load is the settings path,
  // still in its quotes.
  f.form.Load(ArgumentText(L"\"C:\\Program Files\\Worldial\\Worldial.exe\" \"C:\\My Files\\zones.wds\""));
  ASSERT_EQ(f.prompts.asked.size(), 1u);
  EXPECT_EQ(f.Titles(), (std::vector<std::wstring>{L"Tokyo", L"Lima"}));
  EXPECT_EQ(f.store.GetSetting(L"ZoneTitle1", L""), L"Lima");

  Form1Fixture declined;
  declined.prompts.answerYes = false;
  declined.files.Put(L"zones.wds", "[Worldial]\r\nTotalPanels=2\r\n");
  declined.form.Load(L"zones.wds");
  // A no leaves the default six panes, although the file names two.
  EXPECT_EQ(declined.form.PaneCount(), 6);

  // The ending is compared with its case, so this name is not taken for a settings file and no
  // question comes up.
  Form1Fixture capitals;
  capitals.form.Load(L"zones.WDS");
  EXPECT_TRUE(capitals.prompts.asked.empty());
}

TEST(CommandLine, ArgumentTextFollowsTheProgramPath) {
  EXPECT_EQ(ArgumentText(L"\"C:\\A B\\Worldial.exe\"   /registrystart"), L"/registrystart");
  EXPECT_EQ(ArgumentText(L"Worldial.exe /registrystart"), L"/registrystart");
  EXPECT_EQ(ArgumentText(L"Worldial.exe"), L"");
  // Blanks between the program path and the argument go, but the argument's own quotes and
  // trailing blank stay; removing those is left to SettingsFilePath.
  EXPECT_EQ(ArgumentText(L"\"C:\\Worldial.exe\" \"D:\\x.wds\" "), L"\"D:\\x.wds\" ");
  EXPECT_TRUE(NamesSettingsFile(L"x.wds"));
  EXPECT_FALSE(NamesSettingsFile(L"x.WDS"));
}

// Explorer and shortcuts hand a path over in quotes; only one pair around it is the wrapping.
TEST(CommandLine, SettingsFilePathLosesTheBlanksAndOnePairOfQuotesAroundIt) {
  // Doubled quotes lose one pair and keep the other. A quote at one end, or a lone one, is no pair
  // and stays, while two quotes with nothing between them give an empty path.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"  x.wds\t ", L"x.wds"},
      {L" \"C:\\My Files\\x.wds\"  ", L"C:\\My Files\\x.wds"},
      {L"\"\"x.wds\"\"", L"\"x.wds\""},
      {L"\"x.wds", L"\"x.wds"},
      {L"x.wds\"", L"x.wds\""},
      {L"\"", L"\""},
      {L"\"\"", L""},
  };
  for (const auto& [argumentText, path] : cases)
    EXPECT_EQ(SettingsFilePath(argumentText), path) << ::testing::PrintToString(argumentText);
}

}  // namespace
}  // namespace worldial::form1_test
