/*
 * Tests two pieces of layout arithmetic on plain rectangles, without any window: moving a window
 * into an area and widening a label to fit its text. Rectangles are given as left, top, right,
 * bottom, and the tables name each case so that a failure says which rule broke.
 */
#include "common/layout_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace worldial {
namespace {

// Opposite edges shift together: a right edge at 1400 is 120 past 1280, so 1100..1400 becomes
// 980..1280. When the window is larger than the area, the left or top edge wins and the other side
// sticks out: -50..1330 becomes 0..1380.
TEST(MoveInside, MovesTheLeastIntoTheAreaAndKeepsTheSize) {
  const PixelRect area{0, 0, 1280, 994};  // a work area above a taskbar
  const struct Case {
    const char* what;
    PixelRect window;
    PixelRect expected;
  } cases[] = {
      {"inside stays", {100, 100, 400, 300}, {100, 100, 400, 300}},
      {"touching every edge stays", {0, 0, 1280, 994}, {0, 0, 1280, 994}},
      {"off the left", {-120, 50, 180, 250}, {0, 50, 300, 250}},
      {"off the right", {1100, 50, 1400, 250}, {980, 50, 1280, 250}},
      {"off the top", {400, -30, 700, 170}, {400, 0, 700, 200}},
      {"below the work area", {400, 900, 700, 1100}, {400, 794, 700, 994}},
      {"off two edges at once", {1200, 950, 1500, 1150}, {980, 794, 1280, 994}},
      {"wider than the area keeps its left edge in", {-50, 10, 1330, 110}, {0, 10, 1380, 110}},
      {"taller than the area keeps its title bar in", {10, 300, 110, 1400}, {10, 0, 110, 1100}},
  };
  for (const Case& c : cases) EXPECT_EQ(MoveInside(c.window, area), c.expected) << c.what;
}

TEST(MoveInside, WorksInAnAreaAwayFromTheOrigin) {
  // A second monitor left of and above the first.
  const PixelRect area{-1920, -200, 0, 880};
  // The area's right edge is 0 here, so the window moves left by 200; clamping to zero or to a
  // width instead of the area's own edges would fail.
  EXPECT_EQ(MoveInside({-100, 100, 200, 300}, area), (PixelRect{-300, 100, 0, 300}));
  EXPECT_EQ(MoveInside({-2000, -300, -1700, -100}, area), (PixelRect{-1920, -200, -1620, 0}));
}

// The label is 50 wide and grows right first. For a text of 220 it would end at 320, stops at the
// client edge of 300 and takes the missing 20 on the left, giving 80..300. Controls that merely
// touch its top or bottom edge do not share its line. If both sides are blocked, the label stays
// narrower than its text: with 120 wanted, 95..170 is all it gets.
TEST(FittedLabel, GrowsRightToTheTextThenLeftForWhatItStillLacks) {
  const PixelRect label{100, 100, 150, 117};
  const struct Case {
    const char* what;
    int textWidth;
    std::vector<PixelRect> siblings;
    PixelRect expected;
  } cases[] = {
      {"text fits: unchanged", 40, {}, {100, 100, 150, 117}},
      {"never narrowed", 5, {}, {100, 100, 150, 117}},
      {"grows to the right", 90, {}, {100, 100, 190, 117}},
      {"stops at the client edge, then grows left", 220, {}, {80, 100, 300, 117}},
      {"stops at a control to its right on the same line", 80, {{170, 95, 200, 120}}, {90, 100, 170, 117}},
      {"a control above or below stops it on neither side",
       200,
       {{0, 80, 300, 100}, {0, 117, 300, 140}},
       {100, 100, 300, 117}},
      {"left only as far as a control to its left",
       120,
       {{170, 100, 200, 117}, {0, 100, 95, 117}},
       {95, 100, 170, 117}},
      {"an overlap the layout already has is kept, not grown",
       100,
       {{145, 100, 160, 117}, {90, 100, 105, 117}},
       {100, 100, 150, 117}},
      {"the nearest of several", 300, {{250, 100, 260, 117}, {180, 110, 190, 130}}, {0, 100, 180, 117}},
      {"stays inside a frame that holds it", 400, {{90, 90, 200, 200}}, {90, 100, 200, 117}},
  };
  // The last argument is the right edge of the client area; the left limit is 0, as "the nearest
  // of several" shows.
  for (const Case& c : cases) EXPECT_EQ(FittedLabel(label, c.textWidth, c.siblings, 300), c.expected) << c.what;
}

}  // namespace
}  // namespace worldial
