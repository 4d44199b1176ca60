/*
 * Opens a small probe dialog and the time zone dialog on a real desktop and measures where the
 * windows and their controls end up. Each test passes ShowAndDrive two callables: one shows the
 * dialog modally, the other waits for the window by its caption, measures it and posts IDCANCEL to
 * end it. The expected positions are worked out from the same kControls table that the probe hands
 * to its base, so a changed entry moves both sides together; a few label checks repeat its numbers
 * by hand.
 */
#include "wingui/dialog_base_win32.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../errors/dialog_driver.h"
#include "../wingui/layout_checks.h"
#include "../wingui/owner_window.h"
#include "wingui/dpi_win32.h"
#include "zones/frm_time_zone_win32.h"

namespace worldial {
namespace {

using layout_test::OwnerWindow;

using namespace worldial::dialog_test;

constexpr wchar_t kCaption[] = L"Layout probe";
// GetDlgItem finds the controls by these ids, so they must differ from one another and from
// IDCANCEL, which closes the probe.
constexpr int kButton = 201;
constexpr int kNarrowLabel = 202;
constexpr int kWrappingLabel = 203;
constexpr int kLink = 204;

// A dialog with what the program's dialogs hold: a button, a one-line label squeezed beside it, a
// label that wraps by design and a link.
const ControlSpec kControls[] = {
    {L"BUTTON", L"OK", WS_VISIBLE | WS_TABSTOP, 0, {2400, 120, 1095, 375}, kButton},
    {L"STATIC", L"A label of some words", WS_VISIBLE | SS_LEFT, 0, {120, 180, 900, 255}, kNarrowLabel},
    {L"STATIC",
     L"A label that wraps to two lines by design, whatever its width",
     WS_VISIBLE | SS_LEFT,
     0,
     {120, 600, 2000, 495},
     kWrappingLabel},
    {L"STATIC",
     L"A link",
     WS_VISIBLE | SS_LEFT | SS_NOTIFY,
     0,
     {120, 1200, 1200, 255},
     kLink,
     nullptr,
     ControlFont::Link},
};

// The smallest dialog that exercises the base: a fixed frame and the table's controls, with only
// the placement left to the test.
class ProbeDialog final : public DialogBase {
 public:
  explicit ProbeDialog(DialogPlacement placement) : DialogBase(L"probe"), placement_(placement) {}

 private:
  // Sizes are in twips, 1440 to the inch: at 96 DPI one pixel is 15 twips, so the client area is
  // 375 by 264 pixels.
  DialogFrame Frame() const override {
    DialogFrame frame;
    frame.caption = kCaption;
    frame.clientWidthTwips = 5625;
    frame.clientHeightTwips = 3960;
    frame.placement = placement_;
    frame.clientLeftTwips = 30000;  // for FixedClientOrigin: far beyond the right edge of a screen
    frame.clientTopTwips = 1995;
    return frame;
  }
  bool OnInit() override {
    AddControls(kControls);
    return true;
  }
  // The IDCANCEL that each driver posts arrives here. Without this Close the modal call would have
  // nothing in the probe to end it.
  bool OnCommand(WORD id, WORD, HWND) override {
    if (id != IDCANCEL) return false;
    Close(IDCANCEL);
    return true;
  }

  DialogPlacement placement_;
};

// The primary monitor's area without the taskbar, in screen coordinates; the owners' corners are
// measured from its edges.
RECT WorkArea() {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// Shared edges count as inside, so a window pushed right up against the border of the work area
// passes.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// A RECT is laid out as two POINTs, hence the count of 2: both corners go from screen to client
// coordinates in one call.
RECT ClientRectOf(HWND control, HWND parent) {
  RECT rect = WindowRect(control);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Negative for a font made by character height. A control that was never given a font answers
// WM_GETFONT with null, and the result is then 0.
LONG FontHeight(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font.lfHeight;
}

int TextWidth(HWND label) { return layout_test::TextWidth(label, WindowText(label)); }

TEST(DialogBase, OpensWhereItsPlacementSaysMovedInsideTheWorkArea) {
  const RECT work = WorkArea();
  // The owner is 160 by 300 pixels, so at right - 80 half its width is off the work area, and at
  // bottom - 100 two thirds of its height.
  const struct {
    const char* owner;
    POINT corner;
  } owners[] = {
      {"at the left edge", {work.left, work.top + 300}},
      {"partly off the right edge", {work.right - 80, work.top + 300}},
      {"partly below the bottom", {work.left + 500, work.bottom - 100}},
      {"at the top", {work.left + 500, work.top}},
      {"in the middle", {work.left + 500, work.top + 300}},
  };
  const struct {
    const char* what;
    DialogPlacement placement;
  } placements[] = {
      {"centred over its owner", DialogPlacement::CentreOverOwner},
      {"centred on the screen", DialogPlacement::CentreOfScreen},
      {"at a fixed place", DialogPlacement::FixedClientOrigin},
  };
  for (const auto& place : owners) {
    OwnerWindow owner(place.corner);
    const RECT ownerRect = WindowRect(owner.Handle());
    for (const auto& placement : placements) {
      ProbeDialog dialog(placement.placement);
      ShowAndDrive([&] { dialog.ShowModal(owner.Handle()); },
                   [&] {
                     HWND shown = WaitForWindow(kCaption);
                     ASSERT_TRUE(shown);
                     const RECT rect = WindowRect(shown);
                     EXPECT_TRUE(Inside(rect, work)) << placement.what << ", owner " << place.owner;
                     // A dialog that fits where it was put stays there.
                     if (placement.placement == DialogPlacement::CentreOverOwner && Inside(ownerRect, work) &&
                         rect.left > work.left && rect.right < work.right) {
                       // Reached only when the dialog touches neither side edge, since one moved
                       // inwards is no longer centred. At 96 DPI an owner at 0 to 160 has its
                       // centre at 80, and a dialog at least 375 wide would start left of 0, so
                       // that case is left out. The 1 allows for halving odd sums.
                       EXPECT_NEAR((rect.left + rect.right) / 2, (ownerRect.left + ownerRect.right) / 2, 1)
                           << place.owner;
                     }
                     PostMessageW(shown, WM_COMMAND, IDCANCEL, 0);
                   });
    }
  }
}

TEST(DialogBase, TimeZoneDialogOpensOverItsOwnerInsideTheWorkArea) {
  const RECT work = WorkArea();
  // The second corner fits the 160 by 300 owner exactly into the bottom right of the work area,
  // where a wider dialog centred over it must be moved left.
  for (const POINT corner : {POINT{work.left + 400, work.top}, POINT{work.right - 160, work.bottom - 300}}) {
    OwnerWindow owner(corner);
    const RECT ownerRect = WindowRect(owner.Handle());
    const std::vector<TimeZoneRule> zones;
    ShowAndDrive([&] { ShowTimeZoneDialog(owner.Handle(), zones, L""); },
                 [&] {
                   HWND shown = WaitForWindow(L"Time Zone");
                   ASSERT_TRUE(shown);
                   const RECT rect = WindowRect(shown);
                   EXPECT_TRUE(Inside(rect, work));
                   if (rect.right < work.right) {
                     EXPECT_NEAR((rect.left + rect.right) / 2, (ownerRect.left + ownerRect.right) / 2, 1);
                   }
                   PostMessageW(shown, WM_COMMAND, IDCANCEL, 0);
                 });
  }
}

TEST(DialogBase, OneLineLabelsGrowToTheirTextWithoutCoveringAnotherControl) {
  ProbeDialog dialog(DialogPlacement::CentreOfScreen);
  ShowAndDrive([&] { dialog.ShowModal(nullptr); },
               [&] {
                 HWND shown = WaitForWindow(kCaption);
                 ASSERT_TRUE(shown);
                 const int dpi = WindowDpi(shown);
                 HWND narrow = GetDlgItem(shown, kNarrowLabel);
                 const RECT label = ClientRectOf(narrow, shown);
                 const RECT button = ClientRectOf(GetDlgItem(shown, kButton), shown);
                 EXPECT_EQ(label.left, TwipsToPixels(120, dpi));
                 // The table ends this label at 120 + 900 = 1020 twips. Passing that edge proves
                 // the label grew, which the next check alone would not show if the text happened
                 // to fit.
                 EXPECT_GT(label.right, TwipsToPixels(1020, dpi));
                 // The label takes its text's width but stops at the button. At 96 DPI it starts
                 // at 8 and the button at 160, so it may be at most 152 pixels wide.
                 EXPECT_EQ(label.right - label.left, std::min<LONG>(TextWidth(narrow), button.left - label.left));
                 // The label that wraps keeps its width.
                 const RECT wrapping = ClientRectOf(GetDlgItem(shown, kWrappingLabel), shown);
                 // 120 + 2000 twips, the right edge given in the table.
                 EXPECT_EQ(wrapping.right, TwipsToPixels(2120, dpi));
                 PostMessageW(shown, WM_COMMAND, IDCANCEL, 0);
               });
}

TEST(DialogBase, DpiChangeTakesTheSuggestedRectAndLaysTheControlsOutAgain) {
  for (const int dpi : {120, 144, 192}) {
    ProbeDialog dialog(DialogPlacement::CentreOfScreen);
    ShowAndDrive([&] { dialog.ShowModal(nullptr); },
                 [&] {
                   HWND shown = WaitForWindow(kCaption);
                   ASSERT_TRUE(shown);
                   const LONG linkHeight = FontHeight(GetDlgItem(shown, kLink));
                   RECT suggested{30, 40, 30 + TwipsToPixels(5700, dpi), 40 + TwipsToPixels(4400, dpi)};
                   // Sent, not posted: the new layout is done when the call returns, and the local
                   // rectangle is still alive while the dialog reads it. Both halves of wParam
                   // carry the DPI, as Windows sends them.
                   SendMessageW(shown, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
                   const RECT rect = WindowRect(shown);
                   EXPECT_TRUE(EqualRect(&rect, &suggested)) << dpi;
                   // 8.25 points in pixels, negative as a character height: 144 DPI gives 16.5,
                   // which lround takes to 17, so -17; 192 DPI gives -22.
                   const LONG height = -static_cast<LONG>(std::lround(8.25 * dpi / 72.0));
                   for (const ControlSpec& entry : kControls) {
                     HWND control = GetDlgItem(shown, entry.id);
                     const RECT placed = ClientRectOf(control, shown);
                     EXPECT_EQ(placed.left, TwipsToPixels(entry.rect.left, dpi)) << dpi << " " << entry.id;
                     EXPECT_EQ(placed.top, TwipsToPixels(entry.rect.top, dpi)) << dpi << " " << entry.id;
                     EXPECT_EQ(placed.bottom - placed.top, TwipsToPixels(entry.rect.height, dpi)) << entry.id;
                     // Only the width is a lower bound, because a one-line label may have grown
                     // beyond its table entry to hold its text.
                     EXPECT_GE(placed.right - placed.left, TwipsToPixels(entry.rect.width, dpi)) << entry.id;
                     EXPECT_EQ(FontHeight(control), height) << dpi << " " << entry.id;
                   }
                   HWND narrow = GetDlgItem(shown, kNarrowLabel);
                   EXPECT_GE(ClientRectOf(narrow, shown).right - ClientRectOf(narrow, shown).left, TextWidth(narrow))
                       << dpi;
                   // The link keeps its own font, made anew for the DPI.
                   LOGFONTW link{};
                   GetObjectW(reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(shown, kLink), WM_GETFONT, 0, 0)),
                              sizeof(link), &link);
                   EXPECT_TRUE(link.lfUnderline);
                   EXPECT_NE(link.lfHeight, linkHeight);
                   PostMessageW(shown, WM_COMMAND, IDCANCEL, 0);
                 });
  }
}

}  // namespace
}  // namespace worldial
