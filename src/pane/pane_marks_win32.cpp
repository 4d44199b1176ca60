// The pane's line of marks beneath its time, its frame's accessible name made from them, and the
// time label's tool tip with the followed zone's next change.
#include "pane/pane_window_win32.h"

#include <commctrl.h>

#include "wingui/accessible_name_win32.h"

namespace worldial {
namespace {

// Beneath the time's text, over the empty lower part of its label, above the offsets.
const ControlSpec kMarksLine[] = {
    {L"STATIC",
     L"",
     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_CENTER | SS_NOPREFIX | SS_ENDELLIPSIS,
     0,
     {200, 690, 1960, 255},
     pane_ids::kMarks},
};
constexpr wchar_t kMarkSeparator[] = L"  \x00B7  ";

}  // namespace

void PaneWindow::SetMark(PaneMark kind, const std::wstring& shown, const std::wstring& spoken) {
  Mark& mark = marks_[static_cast<std::size_t>(kind)];
  const std::wstring& said = spoken.empty() ? shown : spoken;
  if (mark.shown == shown && mark.spoken == said) return;
  mark = {shown, shown.empty() ? std::wstring() : said};
  ShowMarks();
  NameFrame();
}

void PaneWindow::ShowMarks() {
  std::wstring text;
  for (const Mark& mark : marks_) {
    if (mark.shown.empty()) continue;
    if (!text.empty()) text += kMarkSeparator;
    text += mark.shown;
  }
  if (text == shownMarks_ || !Handle()) return;
  shownMarks_ = text;
  if (!marksLine_) {
    marksLine_ = layout_.Add(Handle(), kMarksLine).front();
    // Above the time label, whose lower part it covers, and above the frame.
    SetWindowPos(marksLine_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  SetWindowTextW(marksLine_, shownMarks_.c_str());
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
