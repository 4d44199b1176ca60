// A planned call as a calendar file (iCalendar, RFC 5545): one event with its start and end in UTC,
// so that no calendar program can misread a zone, and the times everywhere as its description.
#pragma once

#include <string>

#include "settings/settings_file_system.h"
#include "zones/time_zone_rule.h"

namespace worldial {

struct CalendarEvent {
  std::wstring uid;  // unique across every event ever written, e.g. a time and a random number
  UtcInstant stamp;  // when the file was made
  UtcInstant start;
  int lengthMinutes = 60;
  std::wstring description;  // the copied times, a line each (CR LF or LF between them)
};

inline constexpr wchar_t kCalendarEventSummary[] = L"Call";

// The whole file's text, to be written as UTF-8: lines end in CR LF and are folded at 75 octets of
// UTF-8, never inside a character; text values are escaped.
std::wstring CalendarEventText(const CalendarEvent& event);

// Writes the event's file in UTF-8, whole or not at all; false when it cannot be written.
bool WriteCalendarEvent(SettingsFileSystem& files, const std::wstring& path, const CalendarEvent& event);

}  // namespace worldial
