/*
 * Builds the text of a one-event calendar file and saves it as UTF-8. Free text is escaped and
 * instants are written in UTC before each content line goes through Folded, which also adds the
 * line end. Escaping has to come before folding, because the added backslashes count towards the
 * length of a line.
 */
#include "planner/calendar_event.h"

#include "settings/text_codec.h"

namespace worldial {
namespace {

constexpr std::size_t kLineOctets = 75;

std::wstring Digits(int value, int count) {
  // Filled from the right, so 7 in two digits is "07"; digits beyond the count are dropped, and
  // the value must not be negative.
  std::wstring text(static_cast<std::size_t>(count), L'0');
  for (int i = count - 1; i >= 0; --i, value /= 10)
    text[static_cast<std::size_t>(i)] = static_cast<wchar_t>(L'0' + value % 10);
  return text;
}

// "20270118T140000Z".
std::wstring UtcText(const UtcInstant& at) {
  const LocalDateTime& t = at.time;
  return Digits(t.year, 4) + Digits(t.month, 2) + Digits(t.day, 2) + L"T" + Digits(t.hour, 2) + Digits(t.minute, 2) +
         Digits(t.second, 2) + L"Z";
}

// A TEXT value: backslash, semicolon and comma escaped, each line break as "\n", other control
// characters (which TEXT may not hold) as spaces.
std::wstring EscapedText(const std::wstring& text) {
  std::wstring escaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    // The CR of a CR LF pair is skipped and its LF writes the "\n", so the pair makes one break,
    // as a lone CR or LF does.
    if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    if (c == L'\\' || c == L';' || c == L',') {
      escaped += {L'\\', c};
    } else if (c == L'\n' || c == L'\r') {
      escaped += L"\\n";
    } else {
      escaped.push_back(c < L' ' || c == L'\x7F' ? L' ' : c);
    }
  }
  return escaped;
}

// The octets of a character in UTF-8; a UTF-16 pair counts whole at its first half.
std::size_t Utf8Octets(wchar_t c) {
  const auto code = static_cast<unsigned long>(c);
  if (code < 0x80) return 1;
  if (code < 0x800) return 2;
  if (code >= 0xD800 && code <= 0xDBFF) return 4;
  // The second half adds nothing because the first already counted all four octets.
  if (code >= 0xDC00 && code <= 0xDFFF) return 0;
  return code < 0x10000 ? 3 : 4;
}

// One content line, folded: no line longer than 75 octets, each continuation starting with a space.
std::wstring Folded(const std::wstring& line) {
  std::wstring folded;
  std::size_t octets = 0;
  for (const wchar_t c : line) {
    const std::size_t size = Utf8Octets(c);
    // A size of 0 never starts a new line, which keeps the halves of a UTF-16 pair together.
    if (size > 0 && octets + size > kLineOctets) {
      folded += L"\r\n ";
      // The leading space counts in the new line, the CR LF does not: 80 ASCII characters become a
      // line of 75 octets and one of 1 + 5.
      octets = 1;
    }
    folded.push_back(c);
    octets += size;
  }
  return folded + L"\r\n";
}

}  // namespace

std::wstring CalendarEventText(const CalendarEvent& event) {
  // Trimmed on a copy: the copied times end in CR LF, which would otherwise leave an escaped break
  // at the end of the description.
  std::wstring description = event.description;
  while (!description.empty() && (description.back() == L'\n' || description.back() == L'\r')) description.pop_back();
  // The length is added in UTC, so a clock change during the call cannot stretch or shorten it.
  const UtcInstant end{AddMinutes(event.start.time, event.lengthMinutes)};
  std::wstring text;
  // The order matters, since the event nests inside the calendar. The summary skips EscapedText
  // because "Call" holds nothing to escape; a text with a comma, semicolon or backslash would need
  // it.
  for (const std::wstring& line : {
           std::wstring(L"BEGIN:VCALENDAR"),
           std::wstring(L"VERSION:2.0"),
           std::wstring(L"PRODID:-//Worldial//Worldial//EN"),
           std::wstring(L"BEGIN:VEVENT"),
           L"UID:" + EscapedText(event.uid),
           L"DTSTAMP:" + UtcText(event.stamp),
           L"DTSTART:" + UtcText(event.start),
           L"DTEND:" + UtcText(end),
           std::wstring(L"SUMMARY:") + kCalendarEventSummary,
           L"DESCRIPTION:" + EscapedText(description),
           std::wstring(L"END:VEVENT"),
           std::wstring(L"END:VCALENDAR"),
       }) {
    text += Folded(line);
  }
  return text;
}

bool WriteCalendarEvent(SettingsFileSystem& files, const std::wstring& path, const CalendarEvent& event) {
  return files.ReplaceAll(path, utf8::Encode(CalendarEventText(event)));
}

}  // namespace worldial
