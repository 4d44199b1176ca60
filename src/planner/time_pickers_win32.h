// The planner's date and time pickers as the rules see them: wall-clock times to the minute.
#pragma once

#include <windows.h>

#include "common/local_date_time.h"

namespace worldial {

// Time pickers show hours and minutes in the user's short time format.
void UseShortTimeFormat(HWND timePicker);

// The date of the date picker at the time of the time picker, to the minute; and the other way.
LocalDateTime PickedWallTime(HWND datePicker, HWND timePicker);
void ShowWallTime(HWND datePicker, HWND timePicker, const LocalDateTime& wallTime);

// A time picker's minute of the day, 0..1439; and the other way.
int PickedMinuteOfDay(HWND timePicker);
void ShowMinuteOfDay(HWND timePicker, int minuteOfDay);

}  // namespace worldial
