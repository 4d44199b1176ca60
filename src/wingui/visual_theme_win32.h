// The visual theme of a single control.
#pragma once

#include <windows.h>

namespace worldial {

// Turns the control's visual theme off, so that it draws in the colours its window gives it. Does
// nothing where the system has no themes.
void DrawWithoutTheme(HWND control);

}  // namespace worldial
