/*
 * Checks the text that lists several clocks, one line per title, and the UTC offset written at the
 * end of each line. The offset is tested alone first, then as part of whole lines under two format
 * styles. Comparing the styles shows which parts follow the locale formats: weekday, date and time
 * change, while title and offset stay the same.
 */
#include "planner/copied_times.h"

#include <gtest/gtest.h>

#include "zones/utc_offset_text.h"
#include "support/core_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

TEST(UtcOffsetText, WritesTheSignAndTwoDigitHoursAndMinutes) {
  // Offsets are in minutes. -45 shows that the sign can't be taken from the hours, which are zero
  // there, and -210 that the minutes must lose their sign too: 3 hours 30, not -30.
  const std::pair<int64_t, const wchar_t*> cases[] = {
      {0, L"UTC+00:00"},
      {540, L"UTC+09:00"},
      {-210, L"UTC-03:30"},
      {345, L"UTC+05:45"},
      {-720, L"UTC-12:00"},
      {840, L"UTC+14:00"},
      {-45, L"UTC-00:45"},
      // A fixed pane a day ahead of a zone far east: beyond what any zone has, written all the same.
      {2280, L"UTC+38:00"},
  };
  for (const auto& [minutes, text] : cases) EXPECT_EQ(UtcOffsetText(minutes), text) << minutes;
}

TEST(CopiedTimesText, WritesOneLineForTheLocalTimeAndEachPaneInTheLocaleFormats) {
  // The times are already local, so the offset is only printed and not added: Tokyo's 17:05 with
  // 540 stays 17:05. The 30 seconds don't appear in the output. An empty title still leaves its ":
  // ", and CR, LF and tab each turn into one space, so a title can't split its line.
  const std::vector<CopiedLine> lines = {
      {kLocalTimeTitle, {{2026, 12, 18, 9, 5, 30}, 60}},
      {L"Tokyo", {{2026, 12, 18, 17, 5, 30}, 540}},
      {L"St. John's", {{2026, 12, 18, 4, 35, 30}, -210}},
      {L"Kathmandu", {{2026, 12, 18, 13, 50, 30}, 345}},
      {L"London", {{2026, 12, 18, 8, 5, 30}, 0}},
      {L"", {{2026, 12, 19, 0, 5, 30}, 960}},
      {L"Two\r\nlines\tand a tab", {{2026, 12, 17, 22, 5, 30}, -660}},
  };
  struct Case {
    FakeFormats::Style style;
    const wchar_t* text;
  };
  const Case cases[] = {
      {FakeFormats::Style::Iso,
       L"Local System Time: Fri 2026-12-18 09:05 (UTC+01:00)\r\n"
       L"Tokyo: Fri 2026-12-18 17:05 (UTC+09:00)\r\n"
       L"St. John's: Fri 2026-12-18 04:35 (UTC-03:30)\r\n"
       L"Kathmandu: Fri 2026-12-18 13:50 (UTC+05:45)\r\n"
       L"London: Fri 2026-12-18 08:05 (UTC+00:00)\r\n"
       L": Sat 2026-12-19 00:05 (UTC+16:00)\r\n"
       L"Two  lines and a tab: Thu 2026-12-17 22:05 (UTC-11:00)\r\n"},
      {FakeFormats::Style::DayFirst,
       L"Local System Time: d5 18/12/2026 9h5 (UTC+01:00)\r\n"
       L"Tokyo: d5 18/12/2026 17h5 (UTC+09:00)\r\n"
       L"St. John's: d5 18/12/2026 4h35 (UTC-03:30)\r\n"
       L"Kathmandu: d5 18/12/2026 13h50 (UTC+05:45)\r\n"
       L"London: d5 18/12/2026 8h5 (UTC+00:00)\r\n"
       L": d6 19/12/2026 0h5 (UTC+16:00)\r\n"
       L"Two  lines and a tab: d4 17/12/2026 22h5 (UTC-11:00)\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(CopiedTimesText(lines, FakeFormats(c.style)), c.text);
  EXPECT_EQ(CopiedTimesText({}, FakeFormats()), L"");
}

}  // namespace
}  // namespace worldial
