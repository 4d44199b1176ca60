/*
 * Carries wall-clock times to and from the picker controls as SYSTEMTIME messages, dropping the
 * seconds both ways.
 */
#include "planner/time_pickers_win32.h"

#include <commctrl.h>

#include "wingui/local_clock_win32.h"

namespace worldial {

void UseShortTimeFormat(HWND timePicker) {
  wchar_t format[80] = {};
  // On failure the picker keeps the format it already has.
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTTIME, format, 80) <= 0) return;
  SendMessageW(timePicker, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format));
}

LocalDateTime PickedWallTime(HWND datePicker, HWND timePicker) {
  SYSTEMTIME date{};
  SYSTEMTIME time{};
  SendMessageW(datePicker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date));
  SendMessageW(timePicker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
  // Only the date is kept from the date picker; its time of day is overwritten by the time
  // picker's.
  LocalDateTime picked = FromSystemTime(date);
  picked.hour = time.wHour;
  picked.minute = time.wMinute;
  picked.second = 0;
  return picked;
}

void ShowWallTime(HWND datePicker, HWND timePicker, const LocalDateTime& wallTime) {
  SYSTEMTIME shown = ToSystemTime(wallTime);
  shown.wSecond = 0;
  for (HWND picker : {datePicker, timePicker}) {
    SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&shown));
  }
}

int PickedMinuteOfDay(HWND timePicker) {
  SYSTEMTIME time{};
  SendMessageW(timePicker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
  return time.wHour * 60 + time.wMinute;
}

void ShowMinuteOfDay(HWND timePicker, int minuteOfDay) {
  // The message needs a whole SYSTEMTIME, so a fixed valid date fills it, which PickedMinuteOfDay
  // ignores. 1050 becomes 17:30; 1440 would give hour 24, which is no valid time.
  SYSTEMTIME time = ToSystemTime({2026, 1, 1, minuteOfDay / 60, minuteOfDay % 60, 0});
  SendMessageW(timePicker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

}  // namespace worldial
