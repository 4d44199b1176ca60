/*
 * Picks text and background colours for the button face from the current system colours, read
 * afresh on each call.
 */
#include "wingui/system_colours_win32.h"

namespace worldial {
namespace {

// Perceived brightness 0..255 (ITU-R BT.601 weights).
int Brightness(COLORREF colour) {
  // The weights add up to 1000, so white gives 255; pure blue gives 255 * 114 / 1000 = 29.
  return (GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114) / 1000;
}

bool HighContrastOn() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof(contrast);
  // A failed query counts as off.
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace

HBRUSH UseFaceColours(HDC dc) {
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  // A system brush, which the system owns: the caller must not delete it.
  return GetSysColorBrush(COLOR_BTNFACE);
}

COLORREF BlackTextOnFace() {
  // Below this brightness black text no longer reads well on the face.
  constexpr int kDarkestFaceForBlack = 128;
  if (HighContrastOn() || Brightness(GetSysColor(COLOR_BTNFACE)) < kDarkestFaceForBlack) {
    return GetSysColor(COLOR_BTNTEXT);
  }
  return RGB(0, 0, 0);
}

COLORREF LinkTextColour(bool hot) {
  const Rgb face = ToRgb(GetSysColor(COLOR_BTNFACE));
  return ToColorRef(hot ? HotLinkColourOn(face) : LinkColourOn(face, ToRgb(GetSysColor(COLOR_HOTLIGHT))));
}

}  // namespace worldial
