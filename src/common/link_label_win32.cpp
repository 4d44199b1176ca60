/*
 * Makes labels in a dialog behave as links. Add gives a label the underlined font and subclasses
 * it, so that LinkProc sees its mouse messages, marks it hot and runs its action on a click. The
 * dialog must pass its own messages to OnDialogMessage, which supplies the link colours and cools
 * links when the pointer reaches bare background. Both sides share the hot flag in each Link, and
 * SetHot repaints when it changes.
 */
#include "common/link_label_win32.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include "common/dpi_win32.h"
#include "common/lazy_library_win32.h"
#include "common/modal_dialog_win32.h"

namespace worldial {

// Labels that still exist would go on calling LinkProc with a pointer to a freed Link, so the
// subclass comes off first. Labels already destroyed are skipped.
LinkLabels::~LinkLabels() {
  for (const auto& link : links_) {
    if (IsWindow(link->label)) RemoveWindowSubclass(link->label, LinkProc, 0);
  }
}

// The label needs SS_NOTIFY: without it a static control is transparent to hit tests and LinkProc
// gets no mouse messages.
void LinkLabels::Add(HWND label, const std::wstring& toolTip, std::function<void()> onClick) {
  // One font serves all the links, made at the DPI of the first label added.
  if (!font_) font_ = CreateDialogFont(WindowDpi(label), false, true);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
  auto link = std::make_unique<Link>();
  link->label = label;
  link->onClick = std::move(onClick);
  // The subclass keeps this raw address. Each Link is a heap object of its own, so the address
  // stays valid when links_ grows and moves its pointers.
  SetWindowSubclass(label, LinkProc, 0, reinterpret_cast<DWORD_PTR>(link.get()));
  links_.push_back(std::move(link));
  if (!toolTip.empty()) AddToolTip(label, toolTip);
}

void LinkLabels::AddToolTip(HWND label, const std::wstring& toolTip) {
  HWND dialog = GetParent(label);
  if (!toolTip_) {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  }
  TTTOOLINFOW tool{};
  // The size every version of the common controls accepts.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // With TTF_IDISHWND the tool is the label's window itself, not a rectangle; TTF_SUBCLASS lets
  // the tool tip watch the label's mouse messages without any relaying here.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = dialog;
  tool.uId = reinterpret_cast<UINT_PTR>(label);
  tool.lpszText = const_cast<wchar_t*>(toolTip.c_str());
  SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void LinkLabels::SetHot(Link& link, bool hot) {
  // Mouse moves arrive in streams; repainting on each one would make the label flicker.
  if (link.hot == hot) return;
  link.hot = hot;
  InvalidateRect(link.label, nullptr, TRUE);
}

// Returns true only for a link's colour request, with the brush in `result`. Mouse moves are
// observed and still reported as unhandled.
bool LinkLabels::OnDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  if (message == WM_CTLCOLORSTATIC) {
    for (const auto& link : links_) {
      if (link->label != reinterpret_cast<HWND>(lParam)) continue;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, link->hot ? kLinkHotColour : kLinkColour);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      // A system brush, owned by Windows and not to be deleted.
      result = reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
      return true;
    }
  } else if (message == WM_MOUSEMOVE) {
    // The dialog also hears the pointer over labels and frames, which pass it through; only its
    // bare background counts.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The call gives back the dialog itself when the point lies in no visible child.
    if (ChildWindowFromPointEx(dialog, point, CWP_SKIPINVISIBLE) == dialog) {
      for (const auto& link : links_) SetHot(*link, false);
    }
  }
  return false;
}

LRESULT CALLBACK LinkLabels::LinkProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
  Link& link = *reinterpret_cast<Link*>(data);
  switch (message) {
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      // Returning here keeps the default handling from setting the arrow again.
      return TRUE;
    case WM_MOUSEMOVE:
      SetHot(link, true);
      break;
    case WM_LBUTTONDOWN:
      // A click is a press and a release both on the link.
      SetCapture(label);
      break;
    case WM_LBUTTONUP: {
      // Without the capture the press did not begin on this link, so the release is no click.
      if (GetCapture() != label) break;
      ReleaseCapture();
      RECT client{};
      GetClientRect(label, &client);
      const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // While captured, the label also hears a release outside its bounds; dragging off the link
      // before letting go cancels the click.
      if (PtInRect(&client, point)) {
        // Cooled before the action runs: if that opens another window, the dialog may hear no
        // mouse move that would do it.
        SetHot(link, false);
        try {
          if (link.onClick) link.onClick();
        } catch (...) {
          // A link's action reports nothing; a failure must not unwind through the window procedure.
        }
      }
      break;
    }
    case WM_NCDESTROY:
      // The subclass must be gone before the window is; this is the last message the label
      // receives.
      RemoveWindowSubclass(label, LinkProc, 0);
      break;
    default:
      break;
  }
  return DefSubclassProc(label, message, wParam, lParam);
}

// Does nothing when the shell function cannot be found.
void OpenLink(HWND owner, const std::wstring& target) {
  if (auto* execute = ShellLibrary().Find<decltype(ShellExecuteW)>("ShellExecuteW")) {
    execute(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

}  // namespace worldial
