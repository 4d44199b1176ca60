/*
 * Copies a rectangle of the screen into memory once, in the constructor, and answers each later
 * call from that copy, so an object is a snapshot that does not follow the display. The counts all
 * come down to CountWhere, which clips the part to the area and reads each pixel through At.
 */
#include "screen_pixels.h"

#include <algorithm>
#include <cstdlib>

#include "wingui/system_colours_win32.h"

namespace worldial::e2e {

ScreenPixels::ScreenPixels(const RECT& area)
    : width_(std::max(0L, area.right - area.left)), height_(std::max(0L, area.bottom - area.top)) {
  // A reversed or empty rectangle has a width or height of 0 by now, so nothing is stored and no
  // GDI object is made.
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  if (pixels_.empty()) return;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, screen, area.left, area.top, SRCCOPY);
    // GDI may still hold the BitBlt in its batch; the bits are read directly below, so it has to
    // be carried out first.
    GdiFlush();
    const auto* source = static_cast<const DWORD*>(bits);
    std::copy(source, source + pixels_.size(), pixels_.begin());
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

COLORREF ScreenPixels::At(int x, int y) const {
  // The bitmap holds 0x00RRGGBB but a COLORREF is 0x00BBGGRR, so 0x112233 comes back as 0x332211.
  // A y below the last row throws.
  const DWORD pixel = pixels_.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) & 0xFFFFFF;
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

int ScreenPixels::CountNear(COLORREF colour, const RECT& part, int tolerance) const {
  return CountWhere(part, [&](COLORREF pixel) {
    return std::abs(GetRValue(pixel) - GetRValue(colour)) <= tolerance &&
           std::abs(GetGValue(pixel) - GetGValue(colour)) <= tolerance &&
           std::abs(GetBValue(pixel) - GetBValue(colour)) <= tolerance;
  });
}

int ScreenPixels::CountReadableOn(COLORREF background, const RECT& part) const {
  return CountWhere(part, [&](COLORREF pixel) { return ReadsOn(ToRgb(pixel), ToRgb(background)); });
}

int ScreenPixels::CountOtherThan(COLORREF colour, const RECT& part) const {
  // Clips as CountWhere does: in an area 100 wide, a part from -10 to 20 counts 20 columns.
  const long area = std::max(0L, std::min<long>(width_, part.right) - std::max(0L, part.left)) *
                    std::max(0L, std::min<long>(height_, part.bottom) - std::max(0L, part.top));
  return static_cast<int>(area) - CountNear(colour, part, 0);
}

}  // namespace worldial::e2e
