#include "pane/display_control.h"

#include <gtest/gtest.h>

#include <iterator>
#include <span>
#include <string>
#include <cwchar>
#include <vector>

#include "support/pane_doubles.h"

namespace worldial {
namespace {

using test_doubles::PaneRig;

// One of a pane's two offset boxes with its spinner, so that one check serves both.
struct OffsetBox {
  void (DisplayControl::*write)(const std::wstring&);
  void (DisplayControl::*typed)(const std::wstring&);
  void (DisplayControl::*spinnerMoved)(int16_t);
  int16_t (DisplayControl::*value)() const;
  const std::wstring& (DisplayControl::*text)() const;
  const wchar_t* changeRule;  // the name its failures are reported under
};

const OffsetBox kHourBox{.write = &DisplayControl::SetHrTextProp,
                         .typed = &DisplayControl::HrTextTyped,
                         .spinnerMoved = &DisplayControl::HourSpinnerMoved,
                         .value = &DisplayControl::HourValue,
                         .text = &DisplayControl::HrTextProp,
                         .changeRule = L"HrText_Change"};
const OffsetBox kMinuteBox{.write = &DisplayControl::SetMinTextProp,
                           .typed = &DisplayControl::MinTextTyped,
                           .spinnerMoved = &DisplayControl::MinuteSpinnerMoved,
                           .value = &DisplayControl::MinuteValue,
                           .text = &DisplayControl::MinTextProp,
                           .changeRule = L"MinText_Change"};

// Puts the pane at a known value with its box showing it in plain form.
void StartAt(DisplayControl& pane, const OffsetBox& box, int16_t value) {
  (pane.*box.write)(std::to_wstring(value));
  ASSERT_EQ((pane.*box.value)(), value);
}

// Each case types the texts in order into the box of a pane at `start`.
struct TypingCase {
  int16_t start;
  std::vector<std::wstring> texts;
  int16_t value;
  std::wstring box;
  int32_t reported = 0;  // error number handed to HandleError, 0 for none
};

void ExpectTyping(const OffsetBox& box, std::span<const TypingCase> cases) {
  for (const auto& c : cases) {
    PaneRig rig;
    StartAt(rig.pane, box, c.start);
    for (const auto& text : c.texts) (rig.pane.*box.typed)(text);
    std::wstring trace = L"start " + std::to_wstring(c.start) + L", last text \"" + c.texts.back() + L"\"";
    EXPECT_EQ((rig.pane.*box.value)(), c.value) << trace;
    EXPECT_EQ((rig.pane.*box.text)(), c.box) << trace;
    if (c.reported == 0) {
      EXPECT_TRUE(rig.reporter.reports.empty()) << trace;
      continue;
    }
    ASSERT_EQ(rig.reporter.reports.size(), 1u) << trace;
    const auto& report = rig.reporter.reports[0];
    EXPECT_EQ(report.number, c.reported) << trace;
    EXPECT_EQ(report.description, c.reported == kErrorOverflow ? L"Overflow" : L"Type mismatch") << trace;
    EXPECT_EQ(report.line, 0) << trace;
    EXPECT_EQ(report.module, L"DisplayControl") << trace;
    EXPECT_EQ(report.proc, box.changeRule) << trace;
  }
}

TEST(DisplayControl, NewPaneIsEmptyAtMinusTwelve) {
  PaneRig rig;
  EXPECT_EQ(rig.pane.ZoneTitleProp(), L"");
  EXPECT_EQ(rig.pane.HrTextProp(), L"");
  EXPECT_EQ(rig.pane.MinTextProp(), L"");
  EXPECT_EQ(rig.pane.HourValue(), -12);
  EXPECT_EQ(rig.pane.MinuteValue(), 0);
  EXPECT_EQ(rig.pane.TimeLabel(), L"");
}

TEST(DisplayControl, HourTextRule) {
  const TypingCase cases[] = {
      {5, {L""}, 0, L"0"},            // clearing writes the new value back
      {0, {L""}, 0, L""},             // ...unless the value does not change
      {3, {L"-"}, 3, L"-"},           // a lone minus keeps the value
      {3, {L"-", L"-5"}, -5, L"-5"},  // sign typed first
      {3, {L"5", L"5-"}, -5, L"-5"},  // trailing minus, rewritten in plain form
      {3, {L"1", L"12"}, 12, L"12"},  // typing is undisturbed
      {3, {L"24"}, 24, L"24"},
      {3, {L"-24"}, -24, L"-24"},
      {3, {L"25"}, 0, L"0"},  // out of range
      {0, {L"25"}, 0, L"0"},  // out of range with the value already 0
      {3, {L"-25"}, 0, L"0"},
      {3, {L"05"}, 5, L"5"},   // the value changes, so the box shows it plainly
      {5, {L"05"}, 5, L"05"},  // the value stays, so the box keeps the text
      {3, {L"+5"}, 5, L"5"},
      {3, {L" 7 "}, 7, L"7"},
      {3, {L"--"}, 0, L"0"},  // not a number
      {3, {L"1-2"}, 0, L"0"},
      {3, {L"-5-"}, 0, L"0"},
      {3, {L"ab"}, 0, L"0"},
      {3, {L"12345"}, 0, L"0"},  // cut to "123", which is out of range
      {3, {L"2.5"}, 0, L"0"},
  };
  ExpectTyping(kHourBox, cases);
}

TEST(DisplayControl, HourTextWriteCutsToThreeCharacters) {
  PaneRig rig;
  rig.pane.SetHrTextProp(L"-1234");
  EXPECT_EQ(rig.pane.HrTextProp(), L"-12");
  EXPECT_EQ(rig.pane.HourValue(), -12);
  rig.pane.SetHrTextProp(L"0");
  EXPECT_EQ(rig.pane.HrTextProp(), L"0");
  EXPECT_EQ(rig.pane.HourValue(), 0);
}

TEST(DisplayControl, NewPaneWrittenMinusKeepsMinusTwelve) {
  PaneRig rig;
  rig.pane.SetHrTextProp(L"-");
  rig.pane.SetMinTextProp(L"0");
  rig.pane.CallUpdate();
  EXPECT_EQ(rig.pane.HourValue(), -12);
  EXPECT_EQ(rig.pane.HrTextProp(), L"-");
  EXPECT_EQ(rig.pane.TimeLabel(), L"2024-03-01");  // 12:00:00 minus 12 hours is midnight
}

// A new pane's empty texts are not values yet: its first write of each text runs the rule, even
// of "", and only then does the text count as written.
TEST(DisplayControl, NewPaneReadsFirstWrittenTextsByTheRulesEvenWhenEmpty) {
  struct Case {
    const wchar_t* hour;
    const wchar_t* minute;
    int16_t hourValue, minuteValue;
  };
  const Case cases[] = {{L"", L"", 0, 0}, {L"-", L"", -12, 0}, {L"", L"7", 0, 7}, {L"5", L"", 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.hour)) + " " + testing::PrintToString(std::wstring(c.minute)));
    PaneRig rig;
    EXPECT_FALSE(rig.pane.HrTextWritten() || rig.pane.MinTextWritten() || rig.pane.ZoneTitleWritten());
    rig.pane.SetHrTextProp(c.hour);
    rig.pane.SetMinTextProp(c.minute);
    rig.pane.SetZoneTitleProp(L"");
    EXPECT_EQ(rig.pane.HourValue(), c.hourValue);
    EXPECT_EQ(rig.pane.MinuteValue(), c.minuteValue);
    EXPECT_EQ(rig.pane.HrTextProp(), c.hour);
    EXPECT_EQ(rig.pane.MinTextProp(), c.minute);
    EXPECT_EQ(rig.host.Count(), 3);  // each text's rule ran, the title's too
    EXPECT_TRUE(rig.pane.HrTextWritten() && rig.pane.MinTextWritten() && rig.pane.ZoneTitleWritten());
  }
}

TEST(DisplayControl, MinuteTextRule) {
  const TypingCase cases[] = {
      {5, {L""}, 0, L"0", 0},
      {0, {L""}, 0, L"", 0},
      {5, {L"30"}, 30, L"30", 0},
      {0, {L"59"}, 59, L"59", 0},
      {5, {L"60"}, 0, L"0", 0},
      {5, {L"7", L"75"}, 0, L"0", 0},
      {5, {L"07"}, 7, L"7", 0},
      {7, {L"07"}, 7, L"07", 0},
      {5, {L"-1"}, 0, L"0", 0},  // a number, out of range
      {5, {L"5-"}, 0, L"0", 0},
      {5, {L"-"}, 5, L"-", kErrorTypeMismatch},  // no special case for a lone minus here
      {5, {L"abc"}, 5, L"abc", kErrorTypeMismatch},
      {5, {L"1 2"}, 5, L"1 2", kErrorTypeMismatch},
      {5, {L"99999"}, 5, L"99999", kErrorOverflow},
      {5, {L"-40000"}, 5, L"-40000", kErrorOverflow},
  };
  ExpectTyping(kMinuteBox, cases);
}

TEST(DisplayControl, MinuteFailureIsReportedAfterAutoSaveAndFollowsTheChoice) {
  for (const int32_t choice : {kChoiceAbort, kChoiceIgnore, kChoiceNone}) {
    PaneRig rig;
    StartAt(rig.pane, kMinuteBox, 20);
    rig.log.clear();
    rig.reporter.choice = choice;
    rig.pane.SetMinTextProp(L"x");
    EXPECT_EQ(rig.log, (test_doubles::CallLog{L"AutoSaveMsgOn", L"HandleError"})) << choice;
    EXPECT_EQ(rig.reporter.endCalls, choice == kChoiceAbort ? 1 : 0) << choice;
    EXPECT_EQ(rig.pane.MinuteValue(), 20) << choice;
  }
}

TEST(DisplayControl, MinuteTextWriteIsTakenWhole) {
  PaneRig rig;
  const std::wstring longText(50, L'1');
  rig.pane.SetMinTextProp(longText);
  EXPECT_EQ(rig.pane.MinTextProp(), longText);
  ASSERT_EQ(rig.reporter.reports.size(), 1u);
  EXPECT_EQ(rig.reporter.reports[0].number, kErrorOverflow);

  // A megabyte of digits (a stored or imported text) is bounded and still overflows, once.
  rig.pane.SetMinTextProp(std::wstring(1'000'000, L'7'));
  EXPECT_EQ(rig.pane.MinTextProp(), std::wstring(255, L'7'));
  ASSERT_EQ(rig.reporter.reports.size(), 2u);
  EXPECT_EQ(rig.reporter.reports[1].number, kErrorOverflow);

  // Bounding never changes the number: zeros before it, however many, are no reason to lose it.
  for (const std::size_t zeros : {std::size_t{260}, std::size_t{1'000'000}}) {
    rig.pane.SetMinTextProp(std::wstring(zeros, L'0') + L"30");
    EXPECT_EQ(rig.pane.MinuteValue(), 30) << zeros;
    EXPECT_EQ(rig.pane.MinTextProp(), L"30") << zeros;
    rig.pane.SetMinTextProp(L"0");
  }
  EXPECT_EQ(rig.reporter.reports.size(), 2u);
}

// A failure of the host inside a change rule is reported under that rule's name; Ignore goes on.
TEST(DisplayControl, OffsetRulesAreGuardedUnderTheirOwnNames) {
  const AppError failure(91, L"Worldial", L"Object variable not set");
  PaneRig rig;
  rig.host.failure = &failure;
  rig.pane.SetHrTextProp(L"4");
  rig.pane.SetMinTextProp(L"9");
  ASSERT_EQ(rig.reporter.reports.size(), 2u);
  EXPECT_EQ(rig.reporter.reports[0].number, 91);
  EXPECT_EQ(rig.reporter.reports[0].proc, L"HrText_Change");
  EXPECT_EQ(rig.reporter.reports[1].proc, L"MinText_Change");
  EXPECT_EQ(rig.pane.HourValue(), 4);
  EXPECT_EQ(rig.pane.MinuteValue(), 9);
}

TEST(DisplayControl, TitleIsCutToFortyFiveCharacters) {
  PaneRig rig;
  const std::wstring sixty(60, L'x');
  rig.pane.SetZoneTitleProp(sixty);
  EXPECT_EQ(rig.pane.ZoneTitleProp(), sixty.substr(0, 45));
  rig.pane.ZoneTitleTyped(L"Tokyo");
  EXPECT_EQ(rig.pane.ZoneTitleProp(), L"Tokyo");
  EXPECT_TRUE(rig.reporter.reports.empty());

  // An emoji (a surrogate pair) across the limit is left out whole, never cut in half.
  const std::wstring earth{static_cast<wchar_t>(0xD83C), static_cast<wchar_t>(0xDF0D)};
  rig.pane.SetZoneTitleProp(std::wstring(44, L'x') + earth);
  EXPECT_EQ(rig.pane.ZoneTitleProp(), std::wstring(44, L'x'));
}

TEST(DisplayControl, EveryTextChangeCallsAutoSaveMsgOnFirst) {
  PaneRig rig;
  using Change = void (*)(DisplayControl&);
  const Change changes[] = {
      [](DisplayControl& p) { p.SetZoneTitleProp(L"Zone 1"); },
      [](DisplayControl& p) { p.ZoneTitleTyped(L"Zone 12"); },
      [](DisplayControl& p) { p.SetHrTextProp(L"-"); },  // changes no value
      [](DisplayControl& p) { p.HrTextTyped(L"-5"); },
      [](DisplayControl& p) { p.SetMinTextProp(L"abc"); },  // fails afterwards
      [](DisplayControl& p) { p.MinTextTyped(L"15"); },
      [](DisplayControl& p) { p.HourSpinnerMoved(-4); },  // rewrites the hour box
      [](DisplayControl& p) { p.MinuteSpinnerMoved(16); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    rig.log.clear();
    changes[i](rig.pane);
    ASSERT_FALSE(rig.log.empty()) << "change " << i;
    EXPECT_EQ(rig.log.front(), L"AutoSaveMsgOn") << "change " << i;
  }
}

TEST(DisplayControl, UnchangedTextsAndValuesRunNothing) {
  PaneRig rig;
  rig.pane.SetZoneTitleProp(L"Oslo");
  rig.pane.SetHrTextProp(L"3");
  rig.pane.SetMinTextProp(L"30");
  rig.log.clear();
  test_doubles::CountingObserver observer;
  rig.pane.SetObserver(&observer);

  rig.pane.SetZoneTitleProp(L"Oslo");
  rig.pane.HrTextTyped(L"3");
  rig.pane.SetMinTextProp(L"30");
  rig.pane.HourSpinnerMoved(3);
  rig.pane.MinuteSpinnerMoved(30);
  EXPECT_TRUE(rig.log.empty());
  EXPECT_EQ(observer.count, 0);
}

TEST(DisplayControl, SpinnersStopAtTheirEnds) {
  struct Case {
    const OffsetBox& box;
    int16_t start, moved, value;
  };
  const Case cases[] = {
      {kHourBox, 24, 25, 24},   {kHourBox, -24, -25, -24}, {kHourBox, 0, 1000, 24},   {kHourBox, 23, 24, 24},
      {kMinuteBox, 59, 60, 59}, {kMinuteBox, 0, -1, 0},    {kMinuteBox, 30, -500, 0}, {kMinuteBox, 1, 0, 0},
  };
  for (const auto& c : cases) {
    PaneRig rig;
    StartAt(rig.pane, c.box, c.start);
    (rig.pane.*c.box.spinnerMoved)(c.moved);
    EXPECT_EQ((rig.pane.*c.box.value)(), c.value) << c.moved;
    EXPECT_EQ((rig.pane.*c.box.text)(), std::to_wstring(c.value)) << c.moved;
  }
}

TEST(DisplayControl, ObserverHearsOncePerOperationThatChangedSomething) {
  PaneRig rig;
  test_doubles::CountingObserver observer;
  rig.pane.SetObserver(&observer);
  rig.pane.HrTextTyped(L"25");  // value, box and nested passes: still one notice
  EXPECT_EQ(observer.count, 1);
  rig.pane.CallUpdate();
  EXPECT_EQ(observer.count, 2);
  rig.pane.CallUpdate();  // same second, same label
  EXPECT_EQ(observer.count, 2);
  rig.clock.now.second = 1;
  rig.pane.CallUpdate();
  EXPECT_EQ(observer.count, 3);
  // The planner sets the working-hours mark at a steady pace: only a new mark is a change.
  rig.pane.SetWorkingMark(L"Off hours", L"outside working hours");
  rig.pane.SetWorkingMark(L"Off hours", L"outside working hours");
  EXPECT_EQ(observer.count, 4);
  EXPECT_EQ(rig.pane.WorkingMark() + L"|" + rig.pane.WorkingMarkSpoken(), L"Off hours|outside working hours");
  rig.pane.SetWorkingMark(L"", L"");
  EXPECT_EQ(observer.count, 5);
  rig.pane.SetObserver(nullptr);
  rig.pane.HrTextTyped(L"4");
  EXPECT_EQ(observer.count, 5);
}

TEST(DisplayControl, CallUpdateShiftsTheLocalTimeByBothSpinners) {
  struct Case {
    LocalDateTime now;
    int16_t hour, minute;
    std::wstring label;
  };
  const Case cases[] = {
      {{2024, 3, 1, 17, 5, 9}, 0, 0, L"2024-03-01 17:05:09"},
      {{2024, 3, 1, 17, 5, 9}, 24, 0, L"2024-03-02 17:05:09"},
      {{2024, 3, 1, 17, 5, 9}, -24, 0, L"2024-02-29 17:05:09"},
      {{2024, 3, 1, 17, 5, 9}, -4, 30, L"2024-03-01 13:35:09"},  // the minutes are always added
      {{2024, 12, 31, 23, 30, 15}, 1, 0, L"2025-01-01 00:30:15"},
      {{2024, 1, 1, 0, 10, 0}, 0, 50, L"2024-01-01 01:00:00"},
      {{2024, 1, 1, 0, 10, 15}, -1, 0, L"2023-12-31 23:10:15"},
      {{2024, 3, 1, 22, 0, 0}, 2, 0, L"2024-03-02"},  // exactly midnight: the date alone
      {{2024, 3, 1, 22, 0, 1}, 2, 0, L"2024-03-02 00:00:01"},
  };
  for (const auto& c : cases) {
    PaneRig rig;
    rig.clock.now = c.now;
    rig.pane.HourSpinnerMoved(c.hour);
    rig.pane.MinuteSpinnerMoved(c.minute);
    rig.pane.CallUpdate();
    EXPECT_EQ(rig.pane.TimeLabel(), c.label);
    EXPECT_EQ(rig.clock.reads, 1);
  }
}

TEST(DisplayControl, CallUpdateUsesTheValuesNotTheTexts) {
  PaneRig rig;
  rig.clock.now = {2024, 3, 1, 12, 0, 1};
  rig.pane.SetHrTextProp(L"5");
  rig.pane.SetHrTextProp(L"-");  // keeps 5
  rig.pane.SetMinTextProp(L"oops");
  rig.pane.CallUpdate();
  EXPECT_EQ(rig.pane.TimeLabel(), L"2024-03-01 17:00:01");
}

TEST(DisplayControl, KeyFiltersPassDigitsMinusAndBackspaceOnly) {
  for (uint16_t key = 0; key < 0x3000; ++key) {
    const bool digit = key >= L'0' && key <= L'9';
    EXPECT_EQ(DisplayControl::IsHour(key), digit || key == L'-' || key == 8) << key;
    EXPECT_EQ(DisplayControl::IsMinute(key), digit || key == 8) << key;
  }
  EXPECT_FALSE(DisplayControl::IsHour(0xFF10));  // fullwidth digit zero
}

TEST(DisplayControl, PastedTextMustPassTheKeyFilter) {
  struct Case {
    std::wstring text;
    bool hour, minute;
  };
  const Case cases[] = {
      {L"12", true, true},      {L"-5", true, false},   {L"99999", true, true}, {L"ab", false, false},
      {L"1a", false, false},    {L" 5", false, false},  {L"+5", false, false},  {L"1\b", false, false},
      {L"1\r\n", false, false}, {L"2.5", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayControl::AcceptsHourPaste(c.text), c.hour) << c.text;
    EXPECT_EQ(DisplayControl::AcceptsMinutePaste(c.text), c.minute) << c.text;
  }
}

}  // namespace
}  // namespace worldial

namespace worldial {
namespace {

// A pane that follows a zone: the local clock reads 12:00 in Central Europe, 11:00 UTC.
struct FollowingPane : testing::Test {
  test_doubles::PaneRig rig;
  test_doubles::CountingObserver observer;
  DisplayControl& pane = rig.pane;

  FollowingPane() {
    pane.SetHrTextProp(L"-3");
    pane.SetMinTextProp(L"15");
    pane.SetObserver(&observer);
  }
};

TEST_F(FollowingPane, ShowsTheZonesTimeAndItsOffsetAndRefusesEdits) {
  pane.SetTimeZoneProp(L"Tokyo Standard Time");
  EXPECT_TRUE(pane.FollowsZone());
  // The offsets show at once, the time at the next tick.
  EXPECT_EQ(pane.HrTextProp(), L"8");
  EXPECT_EQ(pane.MinTextProp(), L"0");
  EXPECT_EQ(pane.HourValue(), 8);
  pane.CallUpdate();
  EXPECT_EQ(pane.TimeLabel(), L"2024-03-01 20:00:00");

  pane.HrTextTyped(L"2");
  pane.MinTextTyped(L"5");
  pane.HourSpinnerMoved(9);
  pane.MinuteSpinnerMoved(1);
  EXPECT_EQ(pane.HrTextProp() + L"|" + pane.MinTextProp(), L"8|0");
  EXPECT_EQ(pane.HourValue() * 100 + pane.MinuteValue(), 800);

  // India is half an hour off: 4 hours 30 ahead of Central Europe; UTC seen from India is -6, 30.
  pane.SetTimeZoneProp(L"India Standard Time");
  EXPECT_EQ(pane.HrTextProp() + L"|" + pane.MinTextProp(), L"4|30");
  rig.zoneCatalogue.local = test_doubles::India();
  rig.zones.Refresh();
  pane.SetTimeZoneProp(L"UTC");
  EXPECT_EQ(pane.HrTextProp() + L"|" + pane.MinTextProp(), L"-6|30");
}

TEST_F(FollowingPane, TheNextTickFollowsADaylightSavingChange) {
  pane.SetTimeZoneProp(L"Eastern Standard Time");
  rig.utc.now = {{2024, 3, 10, 6, 59, 59}};  // the last second of standard time in New York
  pane.CallUpdate();
  EXPECT_EQ(pane.TimeLabel(), L"2024-03-10 01:59:59");
  EXPECT_EQ(pane.HourValue(), -6);
  const long marks = rig.host.Count();
  rig.utc.now = {{2024, 3, 10, 7, 0, 0}};
  pane.CallUpdate();
  EXPECT_EQ(pane.TimeLabel(), L"2024-03-10 03:00:00");
  EXPECT_EQ(pane.HrTextProp(), L"-5");
  EXPECT_EQ(pane.HourValue(), -5);
  // The zone wrote the new offset, not the user: the settings were not edited.
  EXPECT_EQ(rig.host.Count(), marks);
}

TEST_F(FollowingPane, FixedOffsetKeepsTheLastOffsetAndEditsWorkAgain) {
  pane.SetTimeZoneProp(L"Nepal Standard Time");
  const int changes = observer.count;
  pane.SetTimeZoneProp(L"");
  EXPECT_FALSE(pane.FollowsZone());
  EXPECT_GT(observer.count, changes);  // the window must make the boxes editable again
  EXPECT_EQ(pane.HrTextProp() + L"|" + pane.MinTextProp(), L"4|45");
  pane.CallUpdate();
  EXPECT_EQ(pane.TimeLabel(), L"2024-03-01 16:45:00");  // local time plus the kept offset
  pane.HrTextTyped(L"2");
  EXPECT_EQ(pane.HourValue(), 2);
}

// The notice of a zone's next change, and in the week before it the mark; a zone without changes,
// a fixed pane and a zone the system does not know say nothing.
TEST_F(FollowingPane, NoticesTheZonesNextChangeAndMarksTheWeekBeforeIt) {
  const std::wstring autumn = L"Clocks go back 1 hour on Sunday 25 October 2026 at 03:00 (UTC+02:00 to UTC+01:00)";
  const std::wstring spring = L"Clocks go forward 1 hour on Sunday 28 March 2027 at 02:00 (UTC+01:00 to UTC+02:00)";
  struct Step {
    LocalDateTime utc;
    std::wstring notice;
    std::wstring mark;
  };
  const Step steps[] = {
      {{2026, 10, 1, 12, 0, 0}, autumn, L""},
      {{2026, 10, 18, 0, 59, 59}, autumn, L""},
      {{2026, 10, 18, 1, 0, 0}, autumn, L"Clocks go back Sun"},
      {{2026, 10, 25, 0, 59, 59}, autumn, L"Clocks go back Sun"},
      {{2026, 10, 25, 1, 0, 0}, spring, L""},
      {{2027, 3, 21, 1, 0, 0}, spring, L"Clocks go forward Sun"},
  };
  rig.utc.now = {steps[0].utc};
  pane.SetTimeZoneProp(L"W. Europe Standard Time");
  for (const Step& step : steps) {
    rig.utc.now = {step.utc};
    const int changes = observer.count;
    const std::wstring markBefore = pane.ChangeMark();
    pane.CallUpdate();
    EXPECT_EQ(pane.ChangeNotice(), step.notice) << step.utc.month << "/" << step.utc.day;
    EXPECT_EQ(pane.ChangeMark(), step.mark) << step.utc.month << "/" << step.utc.day;
    if (pane.ChangeMark() != markBefore) {
      EXPECT_GT(observer.count, changes);
    }
  }

  // The user's formats changed: the notice is worded again in them.
  rig.formats.style = test_doubles::FakeFormats::Style::DayFirst;
  pane.FormatsChanged();
  pane.CallUpdate();
  EXPECT_EQ(pane.ChangeNotice(), L"Clocks go forward 1 hour on day 28 of 3 2027 at 2h0 (UTC+01:00 to UTC+02:00)");
  EXPECT_EQ(pane.ChangeMark(), L"Clocks go forward d0");

  for (const wchar_t* quiet : {L"Tokyo Standard Time", L"Atlantis Standard Time", L""}) {
    pane.SetTimeZoneProp(quiet);
    pane.CallUpdate();
    EXPECT_EQ(pane.ChangeNotice() + pane.ChangeMark(), L"") << std::string(quiet, quiet + std::wcslen(quiet));
  }
}

TEST_F(FollowingPane, AZoneTheSystemDoesNotKnowKeepsTheKeyAndTheFixedOffset) {
  pane.SetTimeZoneProp(L"Atlantis Standard Time");
  EXPECT_FALSE(pane.FollowsZone());
  EXPECT_EQ(pane.TimeZoneProp(), L"Atlantis Standard Time");
  pane.CallUpdate();
  EXPECT_EQ(pane.HrTextProp() + L"|" + pane.MinTextProp(), L"-3|15");
  EXPECT_EQ(pane.TimeLabel(), L"2024-03-01 09:15:00");
  pane.HrTextTyped(L"1");
  EXPECT_EQ(pane.HourValue(), 1);
}

TEST_F(FollowingPane, ZonesMoreThanADayApartShowTheTrueTimeWithTheHourBoxAtItsEnd) {
  rig.zoneCatalogue.local = test_doubles::DatelineWest();
  pane.SetTimeZoneProp(L"Line Islands Standard Time");
  pane.CallUpdate();
  EXPECT_EQ(pane.HrTextProp() + L"|" + pane.MinTextProp(), L"24|0");
  EXPECT_EQ(pane.TimeLabel(), L"2024-03-02 01:00:00");  // 11:00 UTC at UTC+14
  EXPECT_TRUE(rig.reporter.reports.empty());
}

TEST_F(FollowingPane, OnlyAChangeOfZoneMarksTheSettingsUnsaved) {
  pane.SetTimeZoneProp(L"Tokyo Standard Time");
  const long marks = rig.host.Count();
  pane.SetTimeZoneProp(L"Tokyo Standard Time");
  pane.CallUpdate();
  EXPECT_EQ(rig.host.Count(), marks);
  EXPECT_TRUE(pane.TimeZoneWritten());
}

}  // namespace
}  // namespace worldial
