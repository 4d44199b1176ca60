// Colours of text drawn on the system's button face, so that dark and high-contrast schemes stay
// readable wherever the design names no colour of its own.
#pragma once

#include <windows.h>

#include "common/readable_colour.h"

namespace worldial {

constexpr COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }
constexpr Rgb ToRgb(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

// Prepares a static control's DC for the button face: the face as background and the system's
// button text colour. Returns the brush a WM_CTLCOLORSTATIC answer hands back.
HBRUSH UseFaceColours(HDC dc);

// Black, where the design asks for black text on the face, unless black would not stand out: a
// high-contrast scheme, or a face too dark for it. Then the system's button text colour.
COLORREF BlackTextOnFace();

// A link's text on the face: the design's blue, or red while the pointer is over it, wherever they
// read; on a face they do not read on, the system's hot-track colour or a shade of them that does.
COLORREF LinkTextColour(bool hot);

}  // namespace worldial
