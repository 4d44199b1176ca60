/*
 * Converts between the program's date and time record and the system's, reads the local time and
 * formats it for the user's locale. Each formatter converts to SYSTEMTIME first, then lets
 * DateText or TimeText call the system.
 */
#include "wingui/local_clock_win32.h"

#include <windows.h>

namespace worldial {

SYSTEMTIME ToSystemTime(const LocalDateTime& time) {
  // Zeroed first, so the milliseconds, which are not set below, stay 0.
  SYSTEMTIME system{};
  system.wYear = static_cast<WORD>(time.year);
  system.wMonth = static_cast<WORD>(time.month);
  system.wDay = static_cast<WORD>(time.day);
  system.wDayOfWeek = static_cast<WORD>(DayOfWeek(time.year, time.month, time.day));
  system.wHour = static_cast<WORD>(time.hour);
  system.wMinute = static_cast<WORD>(time.minute);
  system.wSecond = static_cast<WORD>(time.second);
  return system;
}

LocalDateTime FromSystemTime(const SYSTEMTIME& time) {
  // Weekday and milliseconds are dropped; ToSystemTime works the weekday out again from the date.
  return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

namespace {

// The date in the user's locale: by a flag (DATE_SHORTDATE, DATE_LONGDATE) or a picture ("ddd").
std::wstring DateText(const LocalDateTime& time, DWORD flags, const wchar_t* picture = nullptr) {
  const SYSTEMTIME system = ToSystemTime(time);
  // Zero-filled, so a date the system rejects, such as 31 February, gives an empty string.
  wchar_t text[128] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, flags, &system, picture, text, 128, nullptr);
  return text;
}

std::wstring TimeText(const LocalDateTime& time, DWORD flags) {
  const SYSTEMTIME system = ToSystemTime(time);
  wchar_t text[128] = {};
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, flags, &system, nullptr, text, 128);
  return text;
}

}  // namespace

LocalDateTime SystemClock::Now() const {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return FromSystemTime(now);
}

std::wstring UserLocaleFormats::ShortDate(const LocalDateTime& time) const { return DateText(time, DATE_SHORTDATE); }

std::wstring UserLocaleFormats::LongTime(const LocalDateTime& time) const { return TimeText(time, 0); }

std::wstring UserLocaleFormats::LongDate(const LocalDateTime& time) const { return DateText(time, DATE_LONGDATE); }

std::wstring UserLocaleFormats::ShortTime(const LocalDateTime& time) const { return TimeText(time, TIME_NOSECONDS); }

// The flags are 0 because the system refuses a format flag such as DATE_SHORTDATE together with a
// picture.
std::wstring UserLocaleFormats::DayAbbreviation(const LocalDateTime& time) const { return DateText(time, 0, L"ddd"); }

}  // namespace worldial
