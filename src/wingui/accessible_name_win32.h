// Accessible names for controls whose label alone does not say what they are (twelve panes each
// have an "H:" box). Screen readers ask the control itself, through WM_GETOBJECT; the answer is
// the control's standard accessible object with the given name. The accessibility library is
// loaded only when a screen reader first asks, so a start-up without one never maps it.
#pragma once

#include <windows.h>

#include <string>

namespace worldial {

// Gives `control` the accessible name `name` for the life of the window, or changes it, and tells
// listening screen readers about the change.
void SetAccessibleName(HWND control, const std::wstring& name);

}  // namespace worldial
