/*
 * Drives the rules behind the Options dialog by hand: a test puts the fake controls in some state,
 * calls the matching handler, then checks the controls and a journal. The store, the start-up
 * entry and the panes all append to that one journal, so a single comparison covers both what was
 * done and in which order. Opening the dialog can make writes of its own, which the fixture moves
 * aside before the test goes on. The fake view raises no events, so changing a control has no
 * effect on the rules until the test calls a handler or a button method.
 */
#include "settings/options_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/core_doubles.h"
#include "support/settings_doubles.h"

namespace worldial {
namespace {

using test_doubles::FakePanes;
using test_doubles::MemorySettingsStore;
using test_doubles::ScriptedReporter;

// The dialog's controls, starting in their state when created.
class FakeOptionsView : public OptionsView {
 public:
  void SetCheck1(bool checked) override { check1 = checked; }
  void SelectPaneCountIndex(int index) override { comboIndex = index; }
  int SelectedPaneCountIndex() const override { return comboIndex; }
  void EnableCheckTrans() override { checkTransEnabled = true; }
  void SetCheckTrans(bool checked) override { checkTrans = checked; }
  bool CheckTransChecked() const override { return checkTrans; }
  void EnableSlider(bool enabled) override { sliderEnabled = enabled; }
  void SetSliderPosition(int position) override { slider = position; }
  int SliderPosition() const override { return slider; }
  void EnableOkAndApply() override { okAndApplyEnabled = true; }
  void CloseDialog() override { closed = true; }

  bool check1 = false;
  // No selection until the rules choose one. Indexes start at zero, so a window of 6 panes is
  // shown as index 5.
  int comboIndex = -1;
  bool checkTransEnabled = false;
  bool checkTrans = false;
  bool sliderEnabled = true;
  int slider = 255;
  bool okAndApplyEnabled = false;
  bool closed = false;
};

// Store writes, start-up entry changes and SetPaneCount calls, in the order they happened.
using Journal = std::vector<std::wstring>;

// Records each write as key=value and then passes it to the in-memory store, so saves can be
// ordered against entry changes and pane counts. A call qualified with the base class name skips
// the recording.
class JournalingStore : public MemorySettingsStore {
 public:
  explicit JournalingStore(Journal& journal) : journal_(journal) {}
  void SaveSetting(const std::wstring& key, const std::wstring& value) override {
    journal_.push_back(key + L"=" + value);
    MemorySettingsStore::SaveSetting(key, value);
  }

 private:
  Journal& journal_;
};

class FakeStartupEntry : public StartupEntry {
 public:
  explicit FakeStartupEntry(Journal& journal) : journal_(journal) {}
  void Write() override { Change(L"entry written"); }
  void Remove() override { Change(L"entry removed"); }

  bool fail = false;

 private:
  void Change(const std::wstring& what) {
    // Throwing comes before recording, so a failed change leaves nothing in the journal.
    if (fail) throw TypeMismatchError();
    journal_.push_back(what);
  }
  Journal& journal_;
};

class OptionsRulesTest : public ::testing::Test {
 protected:
  explicit OptionsRulesTest(int32_t choice = kChoiceNone) : errors(choice) {}

  // Stores the given settings, opens the dialog and forgets the writes made so far.
  void Open(const std::map<std::wstring, std::wstring>& stored = {}, bool translucencySupported = true) {
    // The qualified call bypasses the journaling override, which keeps these preset values out of
    // the opening writes.
    for (const auto& [key, value] : stored) store.MemorySettingsStore::SaveSetting(key, value);
    rules.Open(translucencySupported);
    openingJournal = journal;
    journal.clear();
  }

  // Members are built in declaration order: the journal comes first because the store, panes and
  // start-up entry are constructed with it, and the rules come last because they take all the
  // fakes.
  Journal journal;
  Journal openingJournal;
  JournalingStore store{journal};
  FakePanes panes{6, journal};
  FakeStartupEntry startupEntry{journal};
  ScriptedReporter errors;
  FakeOptionsView view;
  OptionsRules rules{view, store, panes, startupEntry, errors};
};

TEST_F(OptionsRulesTest, OpeningWithNothingStoredShowsTheDefaultsAndWritesNothing) {
  Open();
  EXPECT_TRUE(openingJournal.empty());
  EXPECT_FALSE(view.check1);
  EXPECT_EQ(view.comboIndex, 5);
  EXPECT_TRUE(view.checkTransEnabled);
  EXPECT_FALSE(view.checkTrans);
  EXPECT_TRUE(view.sliderEnabled);  // the slider follows the box only when the box changes
  EXPECT_EQ(view.slider, 255);
  EXPECT_FALSE(view.okAndApplyEnabled);
  EXPECT_FALSE(view.closed);
}

TEST_F(OptionsRulesTest, OpeningWithEverythingOnRewritesTheEntryButEnablesNothing) {
  panes.SetPaneCount(3);
  // SetPaneCount is journaled as well; without this clear it would turn up in openingJournal.
  journal.clear();
  Open({{keys::kSysStart, L"1"}, {keys::kTranslucent, L"1"}, {keys::kTranslucency, L"130"}});
  // A stored 1 makes opening save SysStart again and then write the entry, while the translucency
  // settings are shown without being saved.
  EXPECT_EQ(openingJournal, (Journal{L"SysStart=1", L"entry written"}));
  EXPECT_TRUE(view.check1);
  EXPECT_EQ(view.comboIndex, 2);
  EXPECT_TRUE(view.checkTrans);
  EXPECT_TRUE(view.sliderEnabled);
  EXPECT_EQ(view.slider, 130);
  EXPECT_FALSE(view.okAndApplyEnabled);
}

TEST_F(OptionsRulesTest, WithoutTranslucencyTheBoxStaysOffAndTheSliderAtOpaque) {
  Open({{keys::kTranslucent, L"1"}, {keys::kTranslucency, L"100"}}, false);
  EXPECT_FALSE(view.checkTransEnabled);
  EXPECT_FALSE(view.checkTrans);
  EXPECT_EQ(view.slider, 255);

  rules.Apply();
  // Apply saves what the controls show, so the stored 1 and 100 are replaced by 0 and 255.
  EXPECT_EQ(journal, (Journal{L"Translucent=0", L"Translucency=255", L"SetPaneCount 6"}));
}

// The text counts by its numeric value: " 1 " and "1.0" tick the boxes, while 2 and -1 do not,
// although they are nonzero. Text that is only partly a number, such as "1x", leaves them
// unticked.
TEST(OptionsSwitches, OnlyTextReadingAsTheNumberOneTicksTheBoxes) {
  const std::vector<std::pair<std::wstring, bool>> cases = {
      {L"1", true},   {L" 1 ", true},  {L"1.0", true}, {L"0", false},   {L"2", false},
      {L"-1", false}, {L"0.5", false}, {L"", false},   {L"abc", false}, {L"1x", false},
  };
  for (const auto& [text, ticked] : cases) {
    Journal journal;
    JournalingStore store{journal};
    store.SaveSetting(keys::kSysStart, text);
    store.SaveSetting(keys::kTranslucent, text);
    FakePanes panes{6, journal};
    FakeStartupEntry startupEntry{journal};
    ScriptedReporter errors;
    FakeOptionsView view;
    OptionsRules(view, store, panes, startupEntry, errors).Open(true);
    EXPECT_EQ(view.check1, ticked) << "SysStart \"" << text << "\"";
    EXPECT_EQ(view.checkTrans, ticked) << "Translucent \"" << text << "\"";
  }
}

// Numbers are rounded to a whole position and held within 55 to 255, so 54 gives 55 and 1e9 gives
// 255. A half goes to the even neighbour: 99.5 and 100.5 both give 100. Text that is no number
// gives 255, the opaque end, not the lower bound.
TEST(OptionsSwitches, StoredTranslucencyIsShownWithinTheSlidersRange) {
  const std::vector<std::pair<std::wstring, int>> cases = {
      {L"55", 55},   {L"130", 130},  {L"255", 255},   {L"54", 55},     {L"0", 55}, {L"-7", 55},   {L"256", 255},
      {L"1e9", 255}, {L"99.5", 100}, {L"100.5", 100}, {L"100.6", 101}, {L"", 255}, {L"abc", 255}, {L"12abc", 255},
  };
  for (const auto& [text, position] : cases) {
    EXPECT_EQ(TranslucencySliderPosition(text), position) << text;
  }
}

TEST_F(OptionsRulesTest, ChoosingAnotherCountEnablesOkAndApplyAndGoingBackKeepsThem) {
  Open();
  // Index 5 is the current count of 6, so this click changes nothing and must not enable the
  // buttons.
  view.SelectPaneCountIndex(5);
  rules.Combo1Click();
  EXPECT_FALSE(view.okAndApplyEnabled);
  view.SelectPaneCountIndex(8);
  rules.Combo1Click();
  EXPECT_TRUE(view.okAndApplyEnabled);
  view.SelectPaneCountIndex(5);
  rules.Combo1Click();
  EXPECT_TRUE(view.okAndApplyEnabled);

  // Apply with the unchanged count still lays out the panes, which re-applies translucency.
  rules.Apply();
  EXPECT_EQ(journal.back(), L"SetPaneCount 6");
}

TEST_F(OptionsRulesTest, StartWithSystemTakesEffectAtOnceAndCancelKeepsIt) {
  Open();
  view.SetCheck1(true);
  rules.Check1Click(true);
  EXPECT_EQ(journal, (Journal{L"SysStart=1", L"entry written"}));
  EXPECT_TRUE(view.okAndApplyEnabled);

  rules.Cancel();
  EXPECT_TRUE(view.closed);
  // Still the two entries from the click: Cancel neither undoes them nor adds to them.
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(store.GetSetting(keys::kSysStart, L""), L"1");
}

// Each click saves the setting and then changes the entry straight away, so two clicks leave four
// journal entries instead of cancelling out.
TEST_F(OptionsRulesTest, TickingThenUntickingLeavesTheEntryRemoved) {
  Open();
  rules.Check1Click(true);
  rules.Check1Click(false);
  rules.Cancel();
  EXPECT_EQ(journal, (Journal{L"SysStart=1", L"entry written", L"SysStart=0", L"entry removed"}));
  EXPECT_TRUE(errors.reports.empty());
}

// A failing start-up entry is reported as frmOptions.Check1_Click; then the choice decides
// whether the handler goes on to enable OK and Apply.
class StartWithSystemFailureTest : public OptionsRulesTest, public ::testing::WithParamInterface<int32_t> {
 protected:
  // GetParam is static and gtest sets the parameter before it constructs the test, so the choice
  // can already be passed to the base here.
  StartWithSystemFailureTest() : OptionsRulesTest(GetParam()) {}
};

TEST_P(StartWithSystemFailureTest, IsReportedAndTheChoiceIsCarriedOut) {
  Open();
  startupEntry.fail = true;
  rules.Check1Click(true);
  EXPECT_EQ(errors.Summaries(), (Journal{L"13 frmOptions.Check1_Click"}));
  EXPECT_EQ(store.GetSetting(keys::kSysStart, L""), L"1");  // saved before the failing step
  // Only Ignore resumes the handler after the failed step; Abort and no choice both leave the
  // buttons disabled, and Abort alone also ends the program as the reporter sees it.
  EXPECT_EQ(view.okAndApplyEnabled, GetParam() == kChoiceIgnore);
  EXPECT_EQ(errors.Ended(), GetParam() == kChoiceAbort);
}

INSTANTIATE_TEST_SUITE_P(Choices, StartWithSystemFailureTest,
                         ::testing::Values(kChoiceIgnore, kChoiceAbort, kChoiceNone));

TEST_F(OptionsRulesTest, TheTranslucencyBoxDrivesTheSliderAndEitherEnablesOkAndApply) {
  Open({{keys::kTranslucent, L"1"}});
  // Sets only the fake's state, as a user's click would; the next line delivers the event.
  view.SetCheckTrans(false);
  rules.CheckTransClick(false);
  EXPECT_FALSE(view.sliderEnabled);
  EXPECT_TRUE(view.okAndApplyEnabled);
  view.SetCheckTrans(true);
  rules.CheckTransClick(true);
  EXPECT_TRUE(view.sliderEnabled);
  EXPECT_TRUE(journal.empty());  // nothing is applied before Apply or OK
}

TEST_F(OptionsRulesTest, MovingTheSliderEnablesOkAndApplyWithoutPreview) {
  Open();
  view.SetSliderPosition(180);
  rules.SliderTransScroll();
  EXPECT_TRUE(view.okAndApplyEnabled);
  EXPECT_TRUE(journal.empty());
}

TEST_F(OptionsRulesTest, ApplySavesTranslucencyThenSetsTheCountAndStaysOpen) {
  Open({{keys::kTranslucent, L"1"}, {keys::kTranslucency, L"200"}});
  view.SelectPaneCountIndex(8);
  rules.Combo1Click();
  view.SetCheckTrans(false);
  rules.CheckTransClick(false);
  rules.Apply();
  // Index 8 means 9 panes. The slider's 200 is saved even though the box is off, and the count is
  // set last, after both translucency values are stored.
  EXPECT_EQ(journal, (Journal{L"Translucent=0", L"Translucency=200", L"SetPaneCount 9"}));
  EXPECT_FALSE(view.closed);
  EXPECT_TRUE(view.okAndApplyEnabled);

  journal.clear();
  view.SetCheckTrans(true);
  // No handler is called for these two changes: Ok reads the controls themselves, saves as Apply
  // does and then closes.
  view.SetSliderPosition(80);
  rules.Ok();
  EXPECT_EQ(journal, (Journal{L"Translucent=1", L"Translucency=80", L"SetPaneCount 9"}));
  EXPECT_TRUE(view.closed);
}

// The count and the slider are only held in the controls until Apply or Ok, so closing drops index
// 0 and position 60 without a write.
TEST_F(OptionsRulesTest, CancelClosesAndSavesNothing) {
  Open();
  view.SelectPaneCountIndex(0);
  rules.Combo1Click();
  view.SetSliderPosition(60);
  rules.SliderTransScroll();
  rules.Cancel();
  EXPECT_TRUE(view.closed);
  EXPECT_TRUE(journal.empty());
}

// The argument is the folder without a trailing backslash. The quotes enclose only the program
// path, which may contain spaces, and the switch stays outside them.
TEST(StartupCommandLine, QuotesTheProgramPathAndAddsTheSwitch) {
  EXPECT_EQ(StartupCommandLine(L"C:\\Program Files\\Worldial"),
            L"\"C:\\Program Files\\Worldial\\worldial.exe\" /registrystart");
}

}  // namespace
}  // namespace worldial
