// The DPI a window is shown at, and twips-to-pixel conversion for it. The per-monitor functions of
// newer systems are looked up when first used, so that the program still starts where they are missing.
#pragma once

#include <windows.h>

#include "common/layout_fit.h"
#include "common/twips.h"
#include "wingui/unique_handle_win32.h"

namespace worldial {

// The window's DPI where the system knows it per window, else the screen's.
int WindowDpi(HWND window);

// A system metric (SM_CXICON, ...) for the DPI; the system's own where it knows no other.
int SystemMetricForDpi(int index, int dpi);

// One of the program's icon resources, square at the size of system metric `metric` (SM_CXICON,
// SM_CXSMICON) for the DPI.
UniqueIcon LoadIconForDpi(int id, int metric, int dpi);

// Places a child control at a twips rectangle of its parent's client area.
void PlaceInTwips(HWND control, const TwipsRect& rect, int dpi);

// The outer size of a window whose client area has the given size in twips.
SIZE OuterSizeForClient(DWORD style, DWORD exStyle, bool hasMenu, double clientWidthTwips, double clientHeightTwips,
                        int dpi);

inline PixelRect ToPixelRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace worldial
