#include "mainwindow/local_time_frame_win32.h"

#include <vector>

#include "mainwindow/grid_geometry.h"
#include "wingui/dpi_win32.h"
#include "wingui/window_text_win32.h"

namespace worldial {
namespace {

constexpr int kFrameControlId = 90;
constexpr int kLabel7ControlId = 91;

// LSTFrame and Label7 at their design places (twips); the label's place is inside the frame.
constexpr TwipsRect kFrameRect{0, grid::kFrameTop, grid::kFrameWidth, 855};
constexpr TwipsRect kLabel7Rect{480, 360, 1215, 375};

}  // namespace

void LocalTimeFrame::Create(HWND parent, TwipsLayout& layout) {
  // Label7 first: it lies inside the frame and must stay above it.
  const ControlSpec controls[] = {
      {L"STATIC", L"", WS_VISIBLE | SS_CENTER | WS_CLIPSIBLINGS, 0, kLabel7Rect, kLabel7ControlId},
      {L"BUTTON", L"Local System Time", WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, kFrameRect, kFrameControlId,
       nullptr, ControlFont::Bold},
  };
  const std::vector<HWND> created = layout.Add(parent, controls);
  label_ = created[0];
  frame_ = created[1];
}

void LocalTimeFrame::SetText(const std::wstring& text) { WriteIfDifferent(label_, text); }

void LocalTimeFrame::SetLeft(double leftTwips, int dpi) {
  leftTwips_ = leftTwips;
  PlaceInTwips(frame_, {leftTwips, kFrameRect.top, kFrameRect.width, kFrameRect.height}, dpi);
  PlaceInTwips(label_,
               {leftTwips + kLabel7Rect.left, kFrameRect.top + kLabel7Rect.top, kLabel7Rect.width, kLabel7Rect.height},
               dpi);
}

}  // namespace worldial
