/*
 * Checks twip-to-pixel conversion at 96 and 144 DPI and that an outer window size exceeds its
 * client area.
 */
#include "wingui/dpi_win32.h"

#include <gtest/gtest.h>

namespace worldial {
namespace {

TEST(Twips, ConvertAtTheWindowsDpi) {
  EXPECT_EQ(TwipsToPixels(2295, 96), 153);
  EXPECT_EQ(TwipsToPixels(1335, 96), 89);
  EXPECT_EQ(TwipsToPixels(2295, 144), 230);  // 229.5 rounds up
  EXPECT_GE(WindowDpi(nullptr), 72);
}

TEST(Twips, OuterSizeHoldsTheClientArea) {
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  // At 96 DPI the client area is 154 by 252 pixels.
  const SIZE outer = OuterSizeForClient(style, 0, false, 2310, 3780, 96);
  EXPECT_GT(outer.cx, 154);
  EXPECT_GT(outer.cy, 252);
}

}  // namespace
}  // namespace worldial
