/*
 * Turns static labels into links by subclassing each one with a pointer to its own Link record.
 * LinkProc handles the pointer, the mouse button and the keys on the label, while OnDialogMessage
 * supplies the text colour and clears the hot state from the dialog's side. Both meet in the hot
 * flag: SetHot changes it and invalidates the label, and the repaint makes the label ask the
 * dialog for its colour again. Mouse clicks and keys both end in Open.
 */
#include "wingui/link_label_win32.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include "wingui/focus_rect_win32.h"
#include "wingui/lazy_library_win32.h"
#include "wingui/system_colours_win32.h"
#include "wingui/window_boundary_win32.h"

namespace worldial {
namespace {

constexpr LPARAM kKeyWasDown = 1 << 30;  // an auto-repeated key opens nothing more

}  // namespace

LinkLabels::~LinkLabels() {
  for (const auto& link : links_) {
    // The subclass holds a bare pointer to the Link, so it must go before links_ frees the record.
    // A label already destroyed has removed its own subclass in WM_NCDESTROY.
    if (IsWindow(link->label)) RemoveWindowSubclass(link->label, LinkProc, 0);
  }
}

void LinkLabels::Add(HWND label, const wchar_t* clickProcName, std::function<void()> onClick) {
  auto link = std::make_unique<Link>();
  link->label = label;
  link->moduleName = moduleName_;
  link->clickProcName = clickProcName;
  link->onClick = std::move(onClick);
  // Links follow the dialog's buttons in the tab order, which is their place in the z-order.
  SetWindowLongPtrW(label, GWL_STYLE, GetWindowLongPtrW(label, GWL_STYLE) | WS_TABSTOP);
  // The record lives on the heap, so this address stays valid when links_ grows and moves its
  // unique_ptrs.
  SetWindowSubclass(label, LinkProc, 0, reinterpret_cast<DWORD_PTR>(link.get()));
  links_.push_back(std::move(link));
}

void LinkLabels::SetHot(Link& link, bool hot) {
  // Mouse moves arrive in a stream; without this test each would repaint the label.
  if (link.hot == hot) return;
  link.hot = hot;
  InvalidateRect(link.label, nullptr, TRUE);
}

bool LinkLabels::OnDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  if (message == WM_CTLCOLORSTATIC) {
    for (const auto& link : links_) {
      if (link->label != reinterpret_cast<HWND>(lParam)) continue;
      HDC dc = reinterpret_cast<HDC>(wParam);
      result = reinterpret_cast<INT_PTR>(UseFaceColours(dc));
      SetTextColor(dc, LinkTextColour(link->hot));
      return true;
    }
  } else if (message == WM_MOUSEMOVE) {
    // The dialog also hears the pointer over labels and frames, which pass it through; only its
    // bare background counts.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (ChildWindowFromPointEx(dialog, point, CWP_SKIPINVISIBLE) == dialog) {
      for (const auto& link : links_) SetHot(*link, false);
    }
  }
  return false;
}

void LinkLabels::Click(Link& link, HWND label, LPARAM lParam) {
  // Without the capture the press did not start here, or the capture was lost since, so the
  // release opens nothing.
  if (GetCapture() != label) return;
  ReleaseCapture();
  RECT client{};
  GetClientRect(label, &client);
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (PtInRect(&client, point)) Open(link);
}

void LinkLabels::Open(Link& link) {
  // Cleared before the action, so the link is not left hot while the action runs.
  SetHot(link, false);
  if (link.onClick) link.onClick();
}

bool LinkLabels::IsOpenKey(WPARAM key) { return key == VK_RETURN || key == VK_SPACE; }

LRESULT CALLBACK LinkLabels::LinkProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
  Link& link = *reinterpret_cast<Link*>(data);
  const auto handle = [&]() -> LRESULT {
    switch (message) {
      case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      case WM_MOUSEMOVE:
        SetHot(link, true);
        break;
      case WM_LBUTTONDOWN:
        // A click is a press and a release both on the link.
        SetCapture(label);
        break;
      case WM_LBUTTONUP:
        Click(link, label, lParam);
        break;
      case WM_GETDLGCODE: {
        // Enter would otherwise press the dialog's default button; Space reaches the link anyway.
        const LRESULT code = DefSubclassProc(label, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        // A null lParam asks in general and gets the plain code. With a message, only Enter or
        // Space going down adds DLGC_WANTMESSAGE, so Tab still moves the focus.
        return key && key->message == WM_KEYDOWN && IsOpenKey(key->wParam) ? code | DLGC_WANTMESSAGE : code;
      }
      case WM_KEYDOWN:
        if (IsOpenKey(wParam) && !(lParam & kKeyWasDown)) {
          Open(link);
          return 0;
        }
        break;
      case WM_NCDESTROY:
        RemoveWindowSubclass(label, LinkProc, 0);
        break;
      default: {
        LRESULT result = 0;
        if (HandleFocusRectMessage(label, message, wParam, lParam, result)) return result;
        break;
      }
    }
    return DefSubclassProc(label, message, wParam, lParam);
  };
  return AtBoundary(link.moduleName, link.clickProcName, handle,
                    [&] { return DefSubclassProc(label, message, wParam, lParam); });
}

void OpenLink(HWND owner, const std::wstring& target) {
  // Does nothing when the function cannot be found.
  if (auto* execute = ShellLibrary().Find<decltype(ShellExecuteW)>("ShellExecuteW")) {
    execute(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

}  // namespace worldial
