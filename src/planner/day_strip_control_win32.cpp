/*
 * Draws one day as a grid, a row for each place and a column for each hour, and turns clicks and
 * keys into an instant that it hands to plan_. Show stores what to draw and asks for a repaint;
 * Paint and the click handling both take their columns from ColumnEdges, so a click lands on the
 * hour that was drawn there. The control does not move its own mark: planned_ changes only when
 * the owner calls Show again. Create has to make the window before Show, which writes the window's
 * text and invalidates it.
 */
#include "planner/day_strip_control_win32.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "wingui/device_context_win32.h"
#include "wingui/unique_handle_win32.h"

namespace worldial {
namespace {

constexpr wchar_t kStripClass[] = L"WorldialDayStrip";
// Both the window's first text and the opening of the longer text that Show writes for screen
// readers.
constexpr wchar_t kStripName[] = L"Day at a glance";
// The share of the width the places' names take.
constexpr int kNamesPercent = 34;

// The system owns the brushes GetSysColorBrush gives, so none is deleted here.
void Fill(HDC dc, const RECT& rect, int colourIndex) { FillRect(dc, &rect, GetSysColorBrush(colourIndex)); }

// A cell by shade and by pattern: working hours solid in the selection colour, off hours plain,
// night hatched, so that no state is told by colour alone.
void PaintCell(HDC dc, const RECT& rect, PlanMark state, HBRUSH nightHatch) {
  switch (state) {
    case PlanMark::WorkingHours:
      Fill(dc, rect, COLOR_HIGHLIGHT);
      break;
    case PlanMark::Night:
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      FillRect(dc, &rect, nightHatch);
      break;
    case PlanMark::OffHours:
      Fill(dc, rect, COLOR_WINDOW);
      break;
  }
}

}  // namespace

DayStripControl::DayStripControl(std::function<void(const UtcInstant&)> plan)
    : WindowBase(L"DayStrip"), plan_(std::move(plan)) {}

DayStripControl::~DayStripControl() {
  // Destroyed in this body because virtual calls still reach this class's HandleMessage here; in
  // the base destructor they would not.
  if (Handle()) DestroyWindow(Handle());
}

bool DayStripControl::Create(HWND parent, int id) {
  // The static makes registration happen once per process. A failure is remembered too, and every
  // later Create then returns false.
  static const bool registered = RegisterFaceWindowClass(kStripClass, WindowProcedure);
  if (!registered) return false;
  // The window starts with no size, and its owner places it later. For a child window the menu
  // argument carries the control id, and `this` travels as the creation parameter.
  CreateWindowExW(0, kStripClass, kStripName, WS_CHILD | WS_TABSTOP | WS_VISIBLE, 0, 0, 0, 0, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
  return Handle() != nullptr;
}

void DayStripControl::Show(const std::vector<std::wstring>& names, const DayStrip& strip, const UtcInstant& planned,
                           const std::wstring& spoken) {
  // The planner's timer leads here about four times a second, so equal data must return early or
  // the strip would keep repainting. Until the first Show, shown_ is false and even data equal to
  // the defaults goes through.
  if (shown_ && names == names_ && strip == strip_ && planned == planned_ && spoken == spoken_) return;
  names_ = names;
  strip_ = strip;
  planned_ = planned;
  shown_ = true;
  if (spoken != spoken_) {
    spoken_ = spoken;
    // A screen reader names a control of its own kind by its window text.
    SetWindowTextW(Handle(), (std::wstring(kStripName) + L": " + spoken_).c_str());
  }
  InvalidateRect(Handle(), nullptr, FALSE);
}

std::vector<int> DayStripControl::ColumnEdges(const RECT& client) const {
  // The names take the left 34 percent and the hours share the rest. In a client area 300 wide the
  // first edge is 300 * 34 / 100 = 102 and the last is 299. Stopping at right - 1 leaves room for
  // the frames, which reach one pixel past their column's right edge.
  const int left = client.left + (client.right - client.left) * kNamesPercent / 100;
  std::vector<int> edges;
  // One edge more than there are columns, so edges[column + 1] is valid for the last column too.
  // Multiplying before dividing spreads the rounding over the columns instead of leaving a gap at
  // the end.
  for (int column = 0; column <= kStripHours; ++column) {
    edges.push_back(left + (client.right - 1 - left) * column / kStripHours);
  }
  return edges;
}

void DayStripControl::Paint(HDC dc, const RECT& client) const {
  Fill(dc, client, COLOR_BTNFACE);
  // Without rows there is only the background. The code below relies on this when it takes
  // rows.front().
  if (!shown_ || strip_.rows.empty()) return;
  const SelectedObject selectedFont(dc, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int header = metrics.tmHeight;
  const int rows = static_cast<int>(strip_.rows.size());
  // A row is the text height plus 4, or less when the rows would not fit. With text 16 high, 5
  // rows and a client height of 106, the limit is (106 - 16) / 5 = 18, which wins over 20.
  const int rowHeight = std::min<int>(metrics.tmHeight + 4, (client.bottom - header) / std::max(rows, 1));
  const std::vector<int> edges = ColumnEdges(client);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));

  // Above the cells, the local hour every six hours and a bar over each hour when everyone works.
  for (int column = 0; column < kStripHours; ++column) {
    // The bar takes three pixel rows, header - 4 to header - 2, just below the hour labels, which
    // end at header - 4.
    if (strip_.everyoneWorking[column]) {
      const RECT bar{edges[column], header - 4, edges[column + 1], header - 1};
      Fill(dc, bar, COLOR_BTNTEXT);
    }
    // The hour is read from the first row's cell and not worked out from the column number, so it
    // is that place's clock that labels the strip.
    if (column % 6 == 0) {
      RECT label{edges[column] + 1, 0, edges[column] + header * 3, header - 4};
      const std::wstring hour = std::to_wstring(strip_.rows.front().cellStarts[column].hour);
      DrawTextW(dc, hour.c_str(), -1, &label, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  UniqueBrush nightHatch(CreateHatchBrush(HS_BDIAGONAL, GetSysColor(COLOR_WINDOWTEXT)));
  for (int row = 0; row < rows; ++row) {
    const int top = header + row * rowHeight;
    RECT name{client.left + 2, top, edges[0] - 4, top + rowHeight};
    // The strip's rows set the count, and a row without a name gets an empty title. The
    // conditional makes a temporary string, which the const reference keeps alive for the loop's
    // turn.
    const std::wstring& title = row < static_cast<int>(names_.size()) ? names_[row] : std::wstring();
    DrawTextW(dc, title.c_str(), -1, &name, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    for (int column = 0; column < kStripHours; ++column) {
      // Starting one pixel in from the left and the top leaves the face colour showing as grid
      // lines between the cells.
      const RECT cell{edges[column] + 1, top + 1, edges[column + 1], top + rowHeight};
      PaintCell(dc, cell, strip_.rows[row].cells[column], nightHatch.get());
    }
  }
  // The common hours framed, so that the mark does not depend on the bar alone.
  const int bottom = header + rows * rowHeight;
  for (int column = 0; column < kStripHours; ++column) {
    if (!strip_.everyoneWorking[column]) continue;
    const RECT frame{edges[column], header, edges[column + 1] + 1, bottom + 1};
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_BTNTEXT));
  }
  // The planned moment: a line across every row, edged in the window colour to stand out on any cell.
  int minutes = 0;
  const int column = StripColumnOf(strip_, planned_, &minutes);
  if (column >= 0) {
    const int x = edges[column] + (edges[column + 1] - edges[column]) * minutes / 60;
    Fill(dc, RECT{x - 2, header, x + 3, bottom}, COLOR_WINDOW);
    Fill(dc, RECT{x - 1, header, x + 2, bottom}, COLOR_WINDOWTEXT);
    if (GetFocus() == Handle()) {
      // DrawFocusRect inverts what lies under it, so a second call would erase it. Drawing it
      // last, once in each full paint, keeps it visible.
      const RECT focus{edges[column], header, edges[column + 1] + 1, bottom + 1};
      DrawFocusRect(dc, &focus);
    }
  }
}

void DayStripControl::KeyDown(WPARAM key) {
  if (!shown_) return;
  int minutes = 0;
  const int column = StripColumnOf(strip_, planned_, &minutes);
  switch (key) {
    case VK_LEFT:
      // To the start of the hour the moment is in, or from there to the hour before.
      plan_(column >= 0 && minutes > 0 ? StripColumnStart(strip_, column)
                                       : UtcInstant{AddMinutes(StripColumnStart(strip_, column).time, -60)});
      break;
    case VK_RIGHT:
      // The next column's start, whatever the minutes: 10:20 and 10:00 both go to 11:00.
      plan_(StripColumnStart(strip_, column + 1));
      break;
    case VK_HOME:
      plan_(StripColumnStart(strip_, 0));
      break;
    case VK_END:
      plan_(StripColumnStart(strip_, kStripHours - 1));
      break;
    default:
      break;
  }
}

LRESULT DayStripControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      // Without this the dialog would take the arrow keys to move the focus, and KeyDown would not
      // see them.
      return DLGC_WANTARROWS;
    case WM_SETFONT:
      // Only the handle is kept, and the control does not delete it. The low word of lParam says
      // whether to redraw at once.
      font_ = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_ERASEBKGND:
      return 1;  // the painting covers every pixel
    case WM_PAINT: {
      const PaintDC dc(Handle());
      RECT client{};
      GetClientRect(Handle(), &client);
      Guard(L"Paint", [&] { Paint(dc.get(), client); });
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Paint draws the focus rectangle only while the strip has the focus, so both gaining and
      // losing it need a repaint.
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_KEYDOWN:
      Guard(L"KeyDown", [&] { KeyDown(wParam); });
      return 0;
    case WM_LBUTTONDOWN: {
      // Windows does not focus a custom control on a click by itself; this lets the arrow keys
      // carry on from the hour clicked.
      SetFocus(Handle());
      RECT client{};
      GetClientRect(Handle(), &client);
      const std::vector<int> edges = ColumnEdges(client);
      const int x = GET_X_LPARAM(lParam);
      // Each column takes its left edge and leaves its right edge to the next, so a click matches
      // one column at most. Only x counts: a click in the header plans too, while one on the names
      // plans nothing. Before the first Show there is no strip to pick from.
      for (int column = 0; column < kStripHours && shown_; ++column) {
        if (x >= edges[column] && x < edges[column + 1]) {
          Guard(L"Click", [&] { plan_(StripColumnStart(strip_, column)); });
        }
      }
      return 0;
    }
    default:
      return DefaultHandling(message, wParam, lParam);
  }
}

}  // namespace worldial
