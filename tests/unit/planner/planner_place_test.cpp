#include "planner/planner_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace worldial {
namespace {

// A 1280 x 1024 screen whose work area ends above a 40-pixel taskbar, and a planner of 356 x 270.
constexpr PixelRect kWorkArea{0, 0, 1280, 984};
constexpr int kWidth = 356, kHeight = 270;

PixelRect Rect(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

TEST(PlannerPlace, BesideTheMainWindowRightLeftBelowOrAboveAndNeverOverIt) {
  struct Case {
    const char* where;
    PixelRect mainWindow;
    PixelRect planner;
  };
  const Case cases[] = {
      {"room on the right", Rect(100, 200, 500, 300), Rect(600, 200, kWidth, kHeight)},
      {"at the right edge", Rect(780, 200, 500, 300), Rect(424, 200, kWidth, kHeight)},
      // Twelve panes at 96 DPI: 960 pixels wide, centred, or at the right edge with 320 pixels left.
      {"centred, no room beside", Rect(160, 342, 960, 300), Rect(160, 642, kWidth, kHeight)},
      {"wide at the right edge", Rect(320, 342, 960, 300), Rect(320, 642, kWidth, kHeight)},
      {"wide near the bottom", Rect(160, 600, 960, 300), Rect(160, 330, kWidth, kHeight)},
      // Moved along the main window's edge into the work area.
      {"low on the right", Rect(100, 800, 500, 150), Rect(600, 714, kWidth, kHeight)},
      {"wide, off the left edge, low", Rect(-200, 600, 1300, 300), Rect(0, 330, kWidth, kHeight)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlannerPlace(kWorkArea, c.mainWindow, {}, kWidth, kHeight), c.planner) << c.where;
  }
}

// Twelve panes at 144 DPI: the main window is wider than the screen and, centred, leaves no room
// above or below. The planner covers the fewest panes it can, by the least, and not the local time.
TEST(PlannerPlace, WhereNoPlaceIsFreeItCoversTheFewestPanesAndTheLeast) {
  const PixelRect screen{0, 0, 1280, 1024};
  const PixelRect mainWindow = Rect(0, 287, 1456, 450);
  std::vector<PixelRect> shown;
  for (int column = 0; column < 6; ++column) {
    for (int row = 0; row < 2; ++row) shown.push_back(Rect(8 + column * 240, 345 + row * 150, 230, 134));
  }
  const PixelRect localTime = Rect(556, 633, 344, 90);
  shown.push_back(localTime);
  // 530 pixels always reach over three columns: at the bottom, over the lower edge of three panes.
  EXPECT_EQ(PlannerPlace(screen, mainWindow, shown, 530, 400), Rect(0, 624, 530, 400));

  // With a free strip right of the panes the planner takes it, over as little of the main window as it can.
  shown.pop_back();
  const PixelRect narrow = Rect(0, 100, 1280, 900);
  std::vector<PixelRect> left;
  for (const PixelRect& pane : shown) {
    if (pane.right < 700) left.push_back(pane);
  }
  EXPECT_EQ(PlannerPlace(screen, narrow, left, 530, 400), Rect(750, 0, 530, 400));
}

// A planner larger than the work area keeps its title bar and left edge inside it.
TEST(PlannerPlace, APlannerLargerThanTheWorkAreaKeepsItsTopLeftCornerInIt) {
  const PixelRect place = PlannerPlace(Rect(0, 0, 300, 200), Rect(0, 0, 300, 100), {}, kWidth, kHeight);
  EXPECT_EQ(place.left, 0);
  EXPECT_EQ(place.top, 0);
}

}  // namespace
}  // namespace worldial
