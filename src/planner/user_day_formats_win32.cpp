/*
 * Formats day names and month-and-day dates through the system's date formatter, in the user's
 * locale.
 */
#include "planner/user_day_formats_win32.h"

#include <windows.h>

#include "wingui/local_clock_win32.h"

namespace worldial {
namespace {

std::wstring DateText(const LocalDateTime& day, DWORD flags, const wchar_t* picture) {
  const SYSTEMTIME system = ToSystemTime(day);
  // Zeroed first, so the text is empty if the call writes nothing.
  wchar_t text[128] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, flags, &system, picture, text, 128, nullptr);
  return text;
}

}  // namespace

std::wstring UserDayFormats::DayName(const LocalDateTime& day) const { return DateText(day, 0, L"dddd"); }

// The locale's month-and-day form ("March 14", "14 March").
std::wstring UserDayFormats::MonthDay(const LocalDateTime& day) const {
  wchar_t picture[80] = {};
  // Without the locale's own picture the order is month then day, with the month's name still in
  // the user's locale.
  if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SMONTHDAY, picture, 80)) return DateText(day, 0, L"MMMM d");
  return DateText(day, 0, picture);
}

}  // namespace worldial
