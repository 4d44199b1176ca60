// Where the pane's menu opens: at a right-click on the pane, or below the box where Shift+F10 or
// the menu key was pressed.
#pragma once

#include <windows.h>

namespace worldial {

// Shift+F10 and the menu key in `box` open the pane's menu instead of the box's edit menu.
void SendMenuKeysToPane(HWND box);

}  // namespace worldial
