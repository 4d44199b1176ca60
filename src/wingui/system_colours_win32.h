// Colours of text drawn on the system's button face, so that dark and high-contrast schemes stay
// readable wherever the design names no colour of its own.
#pragma once

#include <windows.h>

namespace worldial {

// Prepares a static control's DC for the button face: the face as background and the system's
// button text colour. Returns the brush a WM_CTLCOLORSTATIC answer hands back.
HBRUSH UseFaceColours(HDC dc);

// Black, where the design asks for black text on the face, unless black would not stand out: a
// high-contrast scheme, or a face too dark for it. Then the system's button text colour.
COLORREF BlackTextOnFace();

}  // namespace worldial
