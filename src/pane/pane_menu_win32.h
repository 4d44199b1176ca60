// The pane's own menu, opened by a right-click on the pane or by Shift+F10 and the menu key in any
// of its boxes.
#pragma once

#include <windows.h>

namespace worldial {

// Shift+F10 and the menu key in `box` open the pane's menu instead of the box's edit menu.
void SendMenuKeysToPane(HWND box);

}  // namespace worldial
