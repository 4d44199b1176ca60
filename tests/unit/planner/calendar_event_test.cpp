/*
 * Checks the iCalendar text built from a CalendarEvent, first against one exact expected text,
 * then by undoing the line folding and comparing the description. The second test encodes the text
 * to UTF-8 before measuring, because the limit on a line counts octets and not wide characters. It
 * then rebuilds the unfolded text line by line and searches that for the escaped description.
 */
#include "planner/calendar_event.h"

#include <gtest/gtest.h>

#include <string>

#include "place_doubles.h"
#include "settings/text_codec.h"

namespace worldial {
namespace {

using namespace test_doubles;

TEST(CalendarEvent, IsOneEventInUtcWithTheTimesAsItsDescription) {
  const CalendarEvent event{L"20270115T163000Z-1a2b@worldial", At(2027, 1, 15, 16, 30, 5), At(2027, 1, 18, 14, 0), 90,
                            L"London: Mon 18/01/2027 14:00 (UTC+00:00)\r\nNew York: Mon 18/01/2027 09:00 "
                            L"(UTC-05:00)\r\n"};
  // The start of 14:00 plus 90 minutes gives DTEND 15:30. DESCRIPTION breaks after "18/01/2"
  // because that is its 75th octet, and the rest follows a single space. The line break inside the
  // description becomes a literal \n, while the one at its end is dropped.
  EXPECT_EQ(CalendarEventText(event),
            L"BEGIN:VCALENDAR\r\n"
            L"VERSION:2.0\r\n"
            L"PRODID:-//Worldial//Worldial//EN\r\n"
            L"BEGIN:VEVENT\r\n"
            L"UID:20270115T163000Z-1a2b@worldial\r\n"
            L"DTSTAMP:20270115T163005Z\r\n"
            L"DTSTART:20270118T140000Z\r\n"
            L"DTEND:20270118T153000Z\r\n"
            L"SUMMARY:Call\r\n"
            L"DESCRIPTION:London: Mon 18/01/2027 14:00 (UTC+00:00)\\nNew York: Mon 18/01/2\r\n"
            L" 027 09:00 (UTC-05:00)\r\n"
            L"END:VEVENT\r\n"
            L"END:VCALENDAR\r\n");
  // A call that runs past midnight ends on the next day.
  EXPECT_NE(CalendarEventText({L"u", At(2027, 1, 1, 0), At(2027, 12, 31, 23, 30), 60, L""})
                .find(L"DTEND:20280101T003000Z\r\n"),
            std::wstring::npos);
}

TEST(CalendarEvent, EscapesTextAndFoldsLinesAtSeventyFiveOctetsNeverInsideACharacter) {
  // Titles with the characters TEXT escapes, accents (two octets), CJK (three) and an emoji (four,
  // a UTF-16 pair on Windows).
  std::wstring description = L"Bureau; Paris, \\ France: Mon 14:00\r\n";
  for (int i = 0; i < 8; ++i) description += L"São Paulo 東京 \U0001F600 Zürich: Mon 11:00 (UTC-03:00)\n";
  const std::string bytes =
      utf8::Encode(CalendarEventText({L"u", At(2027, 1, 1, 0), At(2027, 1, 1, 9), 30, L"Tab\there" + description}));
  std::string unfolded;
  std::size_t lineStart = 0;
  while (lineStart < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", lineStart);
    // Stops the test here, since npos + 2 wraps round to 1 and the loop would never end.
    ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
    const std::string line = bytes.substr(lineStart, end - lineStart);
    EXPECT_LE(line.size(), 75u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // A continuation line may not start inside a character: its second octet is no UTF-8 tail.
    if (line.rfind(' ', 0) == 0 && line.size() > 1) {
      EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80) << line;
    }
    // A leading space marks a continuation, so it is removed and the rest joined on; other lines
    // start after a "\n", which keeps property boundaries visible.
    unfolded += line.rfind(' ', 0) == 0 ? line.substr(1) : "\n" + line;
    lineStart = end + 2;
  }
  // The tab comes out as a space, and both CR LF and a bare LF as one \n.
  std::wstring expected = L"\nDESCRIPTION:Tab here" + std::wstring(L"Bureau\\; Paris\\, \\\\ France: Mon 14:00\\n");
  for (int i = 0; i < 8; ++i)
    expected += L"São Paulo 東京 \U0001F600 Zürich: Mon 11:00 (UTC-03:00)" + std::wstring(i < 7 ? L"\\n" : L"");
  EXPECT_NE(unfolded.find(utf8::Encode(expected) + "\n"), std::string::npos) << unfolded;
}

}  // namespace
}  // namespace worldial
