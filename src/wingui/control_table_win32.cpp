#include "wingui/control_table_win32.h"

#include <commctrl.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "wingui/dpi_win32.h"
#include "wingui/visual_theme_win32.h"
#include "common/layout_fit.h"
#include "wingui/device_context_win32.h"

namespace worldial {
namespace {

// The text of a control that shows it left-aligned as its words wrap, the kind of label that cuts
// off what is too wide for it, as it draws it: "&" marks an access key unless it says otherwise.
// Empty for other controls.
std::wstring LabelText(const ControlSpec& entry) {
  if (_wcsicmp(entry.className, WC_STATICW) != 0 || (entry.style & SS_TYPEMASK) != SS_LEFT || !entry.text) return {};
  const std::wstring_view text = entry.text;
  if (entry.style & SS_NOPREFIX) return std::wstring(text);
  std::wstring shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

bool IsFrame(const ControlSpec& entry) {
  return _wcsicmp(entry.className, WC_BUTTONW) == 0 && (entry.style & BS_TYPEMASK) == BS_GROUPBOX;
}

}  // namespace

HWND CreateToolTipWindow(HWND parent) {
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
  InitCommonControlsEx(&classes);
  return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

void AddToolTip(HWND toolTips, HWND parent, HWND control, const wchar_t* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;  // accepted by every version of the common controls
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = parent;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(text);
  SendMessageW(toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

UniqueFont CreateDialogFont(int dpi, bool bold, bool underline) {
  const int height = -static_cast<int>(std::lround(8.25 * dpi / 72.0));
  return UniqueFont(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline ? TRUE : FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif"));
}

void SizeDroppedList(HWND combo, int rows) {
  RECT closed{};
  GetWindowRect(combo, &closed);
  const int itemHeight = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
  SetWindowPos(combo, nullptr, 0, 0, closed.right - closed.left,
               closed.bottom - closed.top + rows * itemHeight + 2 * GetSystemMetrics(SM_CYBORDER),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(combo, CB_SETMINVISIBLE, static_cast<WPARAM>(rows), 0);
}

HFONT TwipsLayout::Font(ControlFont kind) {
  UniqueFont& font = fonts_[static_cast<int>(kind)];
  if (!font) font = CreateDialogFont(dpi_, kind == ControlFont::Bold, kind == ControlFont::Link);
  return font.get();
}

std::vector<HWND> TwipsLayout::Add(HWND parent, std::span<const ControlSpec> table) {
  std::vector<HWND> controls;
  controls.reserve(table.size());
  HWND toolTips = nullptr;
  for (const ControlSpec& entry : table) {
    // Created where it belongs: a control made empty and moved afterwards costs a second round of
    // size and position messages.
    const PixelRect place = TwipsToPixelRect(entry.rect, dpi_);
    HWND control =
        CreateWindowExW(entry.exStyle, entry.className, entry.text, WS_CHILD | entry.style, place.left, place.top,
                        place.Width(), place.Height(), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)),
                        GetModuleHandleW(nullptr), nullptr);
    // A control may change the size it was made with (an up-down control narrows itself by a
    // pixel); that one is placed again.
    RECT made{};
    GetWindowRect(control, &made);
    if (made.right - made.left != place.Width() || made.bottom - made.top != place.Height()) {
      PlaceInTwips(control, entry.rect, dpi_);
    }
    // A themed frame draws its caption in the theme's colour whatever the scheme's face (black on a
    // black face); drawn plain, it takes the colours its window gives its texts.
    if (IsFrame(entry)) DrawWithoutTheme(control);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font(entry.font)), FALSE);
    places_.push_back({control, entry.rect, entry.font, LabelText(entry)});
    controls.push_back(control);
    if (!entry.toolTip) continue;
    if (!toolTips) toolTips = CreateToolTipWindow(parent);
    AddToolTip(toolTips, parent, control, entry.toolTip);
  }
  FitLabels(parent);
  return controls;
}

void TwipsLayout::Rescale(HWND parent, int dpi) {
  // The controls keep the old fonts until they are given the new ones.
  decltype(fonts_) old;
  std::swap(old, fonts_);
  dpi_ = dpi;
  for (const Place& place : places_) {
    PlaceInTwips(place.control, place.rect, dpi_);
    SendMessageW(place.control, WM_SETFONT, reinterpret_cast<WPARAM>(Font(place.font)), FALSE);
  }
  FitLabels(parent);
}

void TwipsLayout::FitLabels(HWND parent) {
  std::vector<PixelRect> rects;
  for (const Place& place : places_) rects.push_back(TwipsToPixelRect(place.rect, dpi_));
  RECT client{};
  GetClientRect(parent, &client);
  // Taken the first time a label must be measured.
  std::optional<WindowDC> dc;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const Place& place = places_[i];
    if (place.labelText.empty()) continue;
    const PixelRect own = rects[i];
    std::vector<PixelRect> others = rects;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    // A label with no room to grow needs no measuring.
    if (FittedLabel(own, client.right, others, client.right) == own) continue;
    if (!dc) dc.emplace(parent);
    TEXTMETRICW metrics{};
    SIZE extent{};
    {
      const SelectedObject font(dc->get(), Font(place.font));
      GetTextMetricsW(dc->get(), &metrics);
      GetTextExtentPoint32W(dc->get(), place.labelText.c_str(), static_cast<int>(place.labelText.size()), &extent);
    }
    // A label tall enough for two lines wraps its text by design.
    if (own.Height() >= 2 * metrics.tmHeight) continue;
    const PixelRect fitted = FittedLabel(own, extent.cx, others, client.right);
    if (fitted == own) continue;
    SetWindowPos(place.control, nullptr, fitted.left, fitted.top, fitted.Width(), fitted.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    rects[i] = fitted;
  }
}

}  // namespace worldial
