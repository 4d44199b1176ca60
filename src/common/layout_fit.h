// Fitting rectangles in pixels: a window into the part of the screen it may use, and a label to
// the width of its text.
#pragma once

#include <span>

#include "common/twips.h"

namespace worldial {

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PixelRect&) const = default;
};

// A twips rectangle in pixels at `dpi`: where a control is created and where it is moved to, so
// that both agree.
constexpr PixelRect TwipsToPixelRect(const TwipsRect& rect, int dpi) {
  const int left = TwipsToPixels(rect.left, dpi);
  const int top = TwipsToPixels(rect.top, dpi);
  return {left, top, left + TwipsToPixels(rect.width, dpi), top + TwipsToPixels(rect.height, dpi)};
}

// `window` moved the least that puts it wholly inside `area`, its size kept. A window wider or
// taller than the area lines up with the area's left or top edge, so that its title bar and its
// left edge stay within reach.
PixelRect MoveInside(const PixelRect& window, const PixelRect& area);

// Where a one-line label goes so that it shows `textWidth` pixels of text. It keeps its place and
// grows to the right as far as the text needs, but never onto a sibling that lies to its right at
// the same height, past the right edge of a sibling that holds it (a frame), or past `clientRight`;
// only what it still lacks then, it grows to the left, as far as the sibling, frame or client edge
// on that side lets it. A label is never narrowed.
PixelRect FittedLabel(const PixelRect& label, int textWidth, std::span<const PixelRect> siblings, int clientRight);

}  // namespace worldial
