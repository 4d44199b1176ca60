// The pane's line of marks beneath its time, its frame's accessible name made from them, and the
// time label's tool tip with the followed zone's next change.
#include "pane/pane_window_win32.h"

#include <commctrl.h>

#include <span>

#include "wingui/accessible_name_win32.h"

namespace worldial {
namespace {

constexpr DWORD kMarkLine = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_CENTER | SS_NOPREFIX | SS_ENDELLIPSIS;

// A line for each kind of mark, so that each shows in full: working hours above the time, between it
// and the title; a change of the clocks beneath the time's text, over the empty lower part of its
// label, above the offsets. One line of text each at every DPI.
const ControlSpec kMarkLines[] = {
    {L"STATIC", L"", kMarkLine, 0, {200, 285, 1960, 195}, pane_ids::kWorkingMark},
    {L"STATIC", L"", kMarkLine, 0, {200, 690, 1960, 255}, pane_ids::kMarks},
};

}  // namespace

void PaneWindow::SetMark(PaneMark kind, const std::wstring& shown, const std::wstring& spoken) {
  Mark& mark = marks_[static_cast<std::size_t>(kind)];
  const std::wstring& said = spoken.empty() ? shown : spoken;
  if (mark.shown == shown && mark.spoken == said) return;
  const bool shownChanged = mark.shown != shown;
  mark = {shown, shown.empty() ? std::wstring() : said};
  if (shownChanged) ShowMark(kind);
  NameFrame();
}

void PaneWindow::ShowMark(PaneMark kind) {
  const auto index = static_cast<std::size_t>(kind);
  HWND& line = markLines_[index];
  if (!Handle() || (!line && marks_[index].shown.empty())) return;
  if (!line) {
    line = layout_.Add(Handle(), std::span(kMarkLines).subspan(index, 1)).front();
    // Above the time label, whose lower part the change's line covers, and above the frame.
    SetWindowPos(line, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  SetWindowTextW(line, marks_[index].shown.c_str());
}

// A screen reader names the group it enters by its frame: the pane's title and its marks. A frame
// is left to its own (empty) name until the first mark comes.
void PaneWindow::NameFrame() {
  std::wstring name = namedTitle_;
  bool marked = false;
  for (const Mark& mark : marks_) {
    if (mark.spoken.empty()) continue;
    name += L", " + mark.spoken;
    marked = true;
  }
  if ((!namedFrame_ && !marked) || name == namedFrame_ || !Handle()) return;
  namedFrame_ = name;
  SetAccessibleName(Control(pane_ids::kFrame), name);
}

void PaneWindow::ShowChangeNotice(const std::wstring& notice) {
  if (notice == shownNotice_) return;
  shownNotice_ = notice;
  HWND label = Control(pane_ids::kTimeLabel);
  if (!changeTip_) {
    if (notice.empty()) return;
    changeTip_.reset(CreateToolTipWindow(Handle()));
    // A static label lets the mouse through to the pane unless it notifies its parent of clicks.
    SetWindowLongPtrW(label, GWL_STYLE, GetWindowLongPtrW(label, GWL_STYLE) | SS_NOTIFY);
    AddToolTip(changeTip_.get(), Handle(), label, notice.c_str());
    // A width of its own lets the tip break its lines (the clocks' change, then the sun).
    constexpr int kTipWidthTwips = 9000;
    SendMessageW(changeTip_.get(), TTM_SETMAXTIPWIDTH, 0, TwipsToPixels(kTipWidthTwips, Dpi()));
    return;
  }
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(label);
  tool.lpszText = const_cast<wchar_t*>(shownNotice_.c_str());
  SendMessageW(changeTip_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace worldial
