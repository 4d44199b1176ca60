/*
 * Writes one line of text per entry, in the order given, each ended by CR LF, the last one too; no
 * entries give an empty text.
 */
#include "planner/copied_times.h"

#include "zones/utc_offset_text.h"

namespace worldial {
namespace {

std::wstring OnOneLine(std::wstring title) {
  // Replaces one for one, so a CR LF becomes two spaces.
  for (wchar_t& c : title) {
    if (c < L' ' || c == L'\x7F') c = L' ';
  }
  return title;
}

}  // namespace

std::wstring CopiedTimesText(const std::vector<CopiedLine>& lines, const LocaleFormats& formats) {
  std::wstring text;
  for (const CopiedLine& line : lines) {
    const LocalDateTime& time = line.shown.time;
    text += OnOneLine(line.title) + L": " + formats.DayAbbreviation(time) + L" " + formats.ShortDate(time) + L" " +
            formats.ShortTime(time) + L" (" + UtcOffsetText(line.shown.utcOffsetMinutes) + L")\r\n";
  }
  return text;
}

}  // namespace worldial
