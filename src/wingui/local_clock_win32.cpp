#include "wingui/local_clock_win32.h"

#include <windows.h>

namespace worldial {
namespace {

SYSTEMTIME ToSystemTime(const LocalDateTime& time) {
  SYSTEMTIME system{};
  system.wYear = static_cast<WORD>(time.year);
  system.wMonth = static_cast<WORD>(time.month);
  system.wDay = static_cast<WORD>(time.day);
  system.wHour = static_cast<WORD>(time.hour);
  system.wMinute = static_cast<WORD>(time.minute);
  system.wSecond = static_cast<WORD>(time.second);
  return system;
}

}  // namespace

LocalDateTime SystemClock::Now() const {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

std::wstring UserLocaleFormats::ShortDate(const LocalDateTime& time) const {
  const SYSTEMTIME system = ToSystemTime(time);
  wchar_t text[128] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &system, nullptr, text, 128, nullptr);
  return text;
}

std::wstring UserLocaleFormats::LongTime(const LocalDateTime& time) const {
  const SYSTEMTIME system = ToSystemTime(time);
  wchar_t text[128] = {};
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &system, nullptr, text, 128);
  return text;
}

}  // namespace worldial
