// Properties every laid-out window must have, whatever its table says: its controls lie inside its
// client area and do not cover one another, and a layout scales with the DPI.
#pragma once

#include <windows.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/twips.h"

namespace worldial::layout_test {

// The width of `text` in the control's font.
inline int TextWidth(HWND control, const std::wstring& text) {
  HDC dc = GetDC(control);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return extent.cx;
}

struct PlacedControl {
  HWND window;
  int id;
  RECT rect;  // in the parent's client coordinates
};

// The children of `parent` that are shown when it is (WS_VISIBLE), in z-order, which is their
// creation and tab order.
inline std::vector<PlacedControl> VisibleChildren(HWND parent) {
  std::vector<PlacedControl> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    children.push_back({child, GetDlgCtrlID(child), rect});
  }
  return children;
}

inline bool IsFrame(HWND control) {
  wchar_t className[16] = {};
  GetClassNameW(control, className, 16);
  return _wcsicmp(className, L"Button") == 0 && (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

inline bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The layout tables let neighbours share an edge strip up to two of their 15-twip steps wide (a
// spinner's edge beside its box, a label's last line above the next label): that much is not a fault.
inline int Slack(int dpi) { return TwipsToPixels(30, dpi); }

// Every fault of `parent`'s layout at `dpi`, as a text naming the controls; empty when it is sound.
inline std::vector<std::wstring> LayoutFaults(HWND parent, int dpi) {
  std::vector<std::wstring> faults;
  const int slack = Slack(dpi);
  RECT client{};
  GetClientRect(parent, &client);
  const RECT allowed{-slack, -slack, client.right + slack, client.bottom + slack};
  const auto children = VisibleChildren(parent);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const PlacedControl& a = children[i];
    if (!Contains(allowed, a.rect)) faults.push_back(L"control " + std::to_wstring(a.id) + L" leaves the client area");
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      const PlacedControl& b = children[j];
      if ((IsFrame(a.window) && Contains(a.rect, b.rect)) || (IsFrame(b.window) && Contains(b.rect, a.rect))) continue;
      RECT common{};
      if (!IntersectRect(&common, &a.rect, &b.rect)) continue;
      if (common.right - common.left <= slack || common.bottom - common.top <= slack) continue;
      faults.push_back(L"controls " + std::to_wstring(a.id) + L" and " + std::to_wstring(b.id) + L" overlap");
    }
  }
  return faults;
}

// Where two layouts of the same window at 96 and `dpi` differ by more than rounding: each control's
// edges must move by dpi/96.
inline std::vector<std::wstring> ScalingFaults(HWND at96, HWND atDpi, int dpi) {
  std::vector<std::wstring> faults;
  const auto small = VisibleChildren(at96);
  const auto large = VisibleChildren(atDpi);
  if (small.size() != large.size()) return {L"the two layouts hold different controls"};
  const auto scaled = [dpi](LONG pixels) { return static_cast<double>(pixels) * dpi / 96; };
  for (std::size_t i = 0; i < small.size(); ++i) {
    const RECT& s = small[i].rect;
    const RECT& l = large[i].rect;
    // Each edge was rounded once at each DPI: half a pixel at 96 grows to dpi/192 pixels.
    const double tolerance = 0.5 * dpi / 96 + 0.5;
    for (const auto& [was, is] :
         {std::pair{s.left, l.left}, {s.top, l.top}, {s.right, l.right}, {s.bottom, l.bottom}}) {
      if (std::abs(scaled(was) - is) > tolerance) {
        faults.push_back(L"control " + std::to_wstring(small[i].id) + L" does not scale with the DPI");
        break;
      }
    }
  }
  return faults;
}

}  // namespace worldial::layout_test
