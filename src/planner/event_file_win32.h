// "Save as Event...": the planned call as a calendar file, where the user chooses, written whole or
// not at all as exports are.
#pragma once

#include <windows.h>

#include <functional>

#include "planner/calendar_event.h"

namespace worldial {

// Asks for the file with a Save As dialog over `owner` and writes the event made for its new UID and
// stamp; says so when the file cannot be written. Nothing when the user cancels.
void SaveEventAs(HWND owner, const std::function<CalendarEvent(std::wstring uid, const UtcInstant& stamp)>& event);

}  // namespace worldial
