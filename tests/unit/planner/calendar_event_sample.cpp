// Writes one calendar event to the file named on the command line, for read_calendar_event.py to
// read with a real iCalendar reader: a call on Monday 18 January 2027 at 14:00 UTC for 90 minutes,
// whose description has long lines, accents, CJK, an emoji and the characters TEXT escapes.
#include <cstdio>
#include <string>

#include "planner/calendar_event.h"
#include "settings/text_codec.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  using worldial::UtcInstant;
  std::wstring description;
  for (const wchar_t* line :
       {L"Local System Time: Mon 18/01/2027 14:00 (UTC+00:00)",
        L"São Paulo; Brasil, \\ Sul: Mon 18/01/2027 11:00 (UTC-03:00)",
        L"東京 \U0001F600 Tokyo, the long way round the world and back again: Mon 18/01/2027 23:00 "
        L"(UTC+09:00)"}) {
    description += std::wstring(line) + L"\r\n";
  }
  const worldial::CalendarEvent event{L"sample-1@worldial", UtcInstant{{2027, 1, 15, 16, 30, 5}},
                                      UtcInstant{{2027, 1, 18, 14, 0, 0}}, 90, description};
  const std::string bytes = worldial::utf8::Encode(worldial::CalendarEventText(event));
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) return 1;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
