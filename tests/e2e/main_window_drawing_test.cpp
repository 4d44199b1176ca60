#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "screen_pixels.h"
#include "settings/frm_options_win32.h"
#include "support/scoped_system_colours_win32.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr int kFrameId = 90;
constexpr int kLabel7Id = 91;

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// The "Local System Time" group box as the display shows it: its etched line runs along the left,
// right and bottom edges, and its caption has text left and right of the middle.
bool FrameOnScreen(HWND main, COLORREF face) {
  const RECT frame = WindowRectOf(GetDlgItem(main, kFrameId));
  const ScreenPixels pixels(frame);
  const int width = pixels.Width();
  const int height = pixels.Height();
  // The caption lies above the label inside the frame.
  const int captionBottom = WindowRectOf(GetDlgItem(main, kLabel7Id)).top - frame.top;
  const int sideLength = height - captionBottom;
  const auto lineAlong = [&](const RECT& band, int length) {
    return pixels.CountOtherThan(face, band) >= length * 9 / 10;
  };
  return lineAlong({0, captionBottom, 3, height}, sideLength) &&
         lineAlong({width - 3, captionBottom, width, height}, sideLength) &&
         lineAlong({0, height - 3, width, height}, width) &&
         pixels.CountOtherThan(face, {0, 0, width / 2, captionBottom}) > 0 &&
         pixels.CountOtherThan(face, {width / 2, 0, width, captionBottom}) > 0;
}

class MainWindowDrawing : public WithoutSettings {
 protected:
  // Chooses the pane count in Options and leaves the dialog with OK.
  static void ChoosePaneCount(WorldialProcess& worldial, int count) {
    worldial.Command(IDM_OPTIONS);
    HWND dialog = worldial.WaitForDialog(L"Options");
    ASSERT_TRUE(dialog);
    HWND list = GetDlgItem(dialog, options_ids::kCombo1);
    SendMessageW(list, CB_SETCURSEL, count - 1, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(options_ids::kCombo1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    WorldialProcess::PressButton(dialog, options_ids::kCmdOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog) && ReadSetting(L"NumPanes") == std::to_wstring(count); }));
  }
};

TEST_F(MainWindowDrawing, LocalTimeFrameIsWholeAfterTheGridGrowsAndShrinks) {
  WriteSetting(L"NumPanes", L"2");
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  ASSERT_TRUE(WaitUntil([&] { return FrameOnScreen(main, face); }));
  for (const int count : {6, 12, 3, 1}) {
    ASSERT_NO_FATAL_FAILURE(ChoosePaneCount(worldial, count));
    EXPECT_TRUE(WaitUntil([&] { return FrameOnScreen(main, face); })) << count << " panes";
  }
}

TEST_F(MainWindowDrawing, TextsTakeTheSchemeTextColourOnADarkFace) {
  // A dark face with light button text, and the window text left black: only the button text
  // colour reads on the face.
  constexpr COLORREF kFace = RGB(0, 0, 96);
  constexpr COLORREF kText = RGB(255, 255, 0);
  const test_doubles::ScopedSystemColours dark{
      {COLOR_BTNFACE, kFace}, {COLOR_BTNTEXT, kText}, {COLOR_WINDOWTEXT, RGB(0, 0, 0)}};
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  HWND label7 = GetDlgItem(main, kLabel7Id);
  ASSERT_TRUE(WaitUntil([&] { return !WindowText(label7).empty(); }));

  // The parts of the window that show text on the face, each with its text in the scheme's colour.
  RECT caption = WindowRectOf(GetDlgItem(main, kFrameId));
  caption.bottom = WindowRectOf(label7).top;
  const std::vector<std::pair<const char*, RECT>> texts = {
      {"local time", WindowRectOf(label7)},
      {"frame caption", caption},
      {"pane time", WindowRectOf(worldial.PaneControl(0, pane_ids::kTimeLabel))},
      {"H:", WindowRectOf(worldial.PaneControl(0, pane_ids::kHrLabel))},
      {"M:", WindowRectOf(worldial.PaneControl(0, pane_ids::kMinLabel))},
  };
  for (const auto& [name, area] : texts) {
    EXPECT_TRUE(WaitUntil([&, area = area] {
      const ScreenPixels pixels(area);
      const RECT all{0, 0, pixels.Width(), pixels.Height()};
      return pixels.CountNear(kFace, all, 8) > 0 && pixels.CountNear(kText, all, 48) >= 5;
    })) << name;
  }
}

TEST_F(MainWindowDrawing, LongTitleShowsFromItsFirstCharacter) {
  WriteSetting(L"NumPanes", L"1");
  WriteSetting(L"ZoneTitle0", L"Los Angeles (Pacific Time) and the Pacific coast");
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  // Cut to 45 characters, still far wider than the box.
  HWND title = worldial.PaneControl(0, pane_ids::kZoneTitle);
  EXPECT_EQ(SendMessageW(title, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

}  // namespace
}  // namespace worldial::e2e
