// The DPI a window is shown at, and twips-to-pixel conversion for it.
#pragma once

#include <windows.h>

#include "common/twips.h"

namespace worldial {

// The window's DPI where the system knows it per window, else the screen's.
int WindowDpi(HWND window);

// A twips rectangle of a parent's client area in pixels: where a child is created and where it is
// moved to, so that both agree.
RECT PixelRect(const TwipsRect& rect, int dpi);

// Places a child control at a twips rectangle of its parent's client area.
void PlaceInTwips(HWND control, const TwipsRect& rect, int dpi);

// The outer size of a window whose client area has the given size in twips.
SIZE OuterSizeForClient(DWORD style, DWORD exStyle, bool hasMenu, double clientWidthTwips, double clientHeightTwips,
                        int dpi);

}  // namespace worldial
