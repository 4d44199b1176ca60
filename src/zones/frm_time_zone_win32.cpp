#include "zones/frm_time_zone_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <cwctype>

#include "wingui/dialog_base_win32.h"
#include "wingui/window_boundary_win32.h"
#include "wingui/window_text_win32.h"
#include "wingui/device_context_win32.h"
#include "winservices/message_chain_win32.h"
#include "zones/zone_names.h"
#include "zones/zone_search.h"

namespace worldial {
namespace {

using namespace time_zone_ids;

constexpr DWORD kVisible = WS_VISIBLE;
constexpr DWORD kListStyle =
    kVisible | WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

// In keyboard focus order; the label comes just before the box its access key leads to.
const ControlSpec kControls[] = {
    {WC_STATICW, L"&Search:", kVisible | SS_LEFT, 0, {120, 165, 855, 255}, kSearchLabel},
    {WC_EDITW, L"", kVisible | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, {1020, 120, 5460, 315}, kSearch},
    {WC_LISTBOXW, L"", kListStyle, WS_EX_CLIENTEDGE, {120, 555, 6360, 3840}, kList},
    {WC_BUTTONW, L"OK", kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {4080, 4560, 1095, 375}, kOk},
    {WC_BUTTONW, L"Cancel", kVisible | WS_TABSTOP | BS_PUSHBUTTON, 0, {5385, 4560, 1095, 375}, kCancel},
};

// Compares character by character without regard to case; names of different lengths are never
// equal.
bool SameKeyName(const std::wstring& a, const std::wstring& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// The keys that move a list's selection but mean nothing to a one-line box: typed in the search box
// they go to the list, so that the user picks from what the search found without leaving the box.
// Home and End stay the box's own.
bool MovesTheList(WPARAM key) { return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT; }

LRESULT SearchBoxProc(const NextInChain& next, HWND search, UINT message, WPARAM wParam, LPARAM lParam, uintptr_t) {
  return AtBoundary(
      L"frmTimeZone", L"Search_KeyDown",
      [&]() -> LRESULT {
        if (message == WM_KEYDOWN && MovesTheList(wParam)) {
          // The list moves its selection, shows it and tells the dialog, as when it has the focus.
          SendMessageW(GetDlgItem(GetParent(search), kList), WM_KEYDOWN, wParam, lParam);
          return 0;
        }
        return next(search, message, wParam, lParam);
      },
      [&] { return next(search, message, wParam, lParam); });
}

class FrmTimeZone final : public DialogBase {
 public:
  FrmTimeZone(const std::vector<TimeZoneRule>& zones, const std::wstring& currentKeyName)
      : DialogBase(L"frmTimeZone"), zones_(InListOrder(zones)) {
    const auto current = std::find_if(zones_.begin(), zones_.end(), [&](const TimeZoneRule& zone) {
      return SameKeyName(zone.keyName, currentKeyName);
    });
    if (!currentKeyName.empty() && current != zones_.end()) selected_ = static_cast<size_t>(current - zones_.begin());
  }

  std::optional<TimeZoneChoice> Chosen() const { return chosen_; }

 private:
  DialogFrame Frame() const override {
    return {.caption = L"Time Zone", .clientWidthTwips = 6600, .clientHeightTwips = 5070};
  }

  bool OnInit() override {
    AddControls(kControls);
    ChainInFront(Item(kSearch), SearchBoxProc, 0);
    ShowMatches();
    SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kSearch)), TRUE);
    return false;
  }

  bool OnCommand(WORD id, WORD notifyCode, HWND) override {
    switch (id) {
      case kSearch:
        if (notifyCode == EN_CHANGE) Guard(L"Search_Change", [&] { ShowMatches(); });
        return true;
      case kList:
        if (notifyCode == LBN_SELCHANGE) {
          if (const auto item = SelectedItem()) selected_ = items_[*item].zone;
          EnableWindow(Item(kOk), SelectedItem().has_value());
        }
        if (notifyCode == LBN_DBLCLK) Choose();
        return true;
      case kOk:
        Choose();
        return true;
      case kCancel:
        Close(IDCANCEL);
        return true;
      default:
        return false;
    }
  }

  // Fills the list with the places and zones the search text finds, keeping the selected zone when
  // it is among them. Otherwise a search selects its first item, so that Enter chooses what the user
  // looked for; the whole list selects nothing until the user picks a zone, and OK waits for it.
  // The list draws nothing while it is refilled, so that typing never makes it flicker.
  void ShowMatches() {
    HWND list = Item(kList);
    const std::wstring search = WindowText(Item(kSearch));
    items_ = SearchZonesAndPlaces(zones_, search);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    SendMessageW(list, LB_INITSTORAGE, items_.size(), items_.size() * 64 * sizeof(wchar_t));
    int selectedRow = search.empty() || items_.empty() ? -1 : 0;
    for (size_t i = 0; i < items_.size(); ++i) {
      const auto row =
          static_cast<int>(SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items_[i].text.c_str())));
      SendMessageW(list, LB_SETITEMDATA, row, static_cast<LPARAM>(i));
      // On an empty box the pane's zone is selected; a search keeps its first item selected.
      if (search.empty() && selected_ && *selected_ == items_[i].zone) selectedRow = row;
    }
    SendMessageW(list, LB_SETCURSEL, selectedRow, 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    SetListWidth();
    EnableWindow(Item(kOk), SelectedItem().has_value());
  }

  std::optional<size_t> SelectedItem() const {
    HWND list = Item(kList);
    const auto row = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return std::nullopt;
    return static_cast<size_t>(SendMessageW(list, LB_GETITEMDATA, row, 0));
  }

  void Choose() {
    const auto item = SelectedItem();
    // A search that matches nothing leaves nothing to choose.
    if (!item) {
      MessageBeep(MB_OK);
      return;
    }
    const ZoneSearchItem& chosen = items_[*item];
    chosen_ = TimeZoneChoice{zones_[chosen.zone], std::nullopt};
    if (chosen.place) chosen_->place = PlaceToStore(*chosen.place);
    Close(IDOK);
  }

  void OnLayOut() override { SetListWidth(); }

  // Long names scroll sideways instead of being cut off.
  void SetListWidth() {
    HWND list = Item(kList);
    LONG widest = 0;
    {
      const WindowDC dc(list);
      const SelectedObject font(dc.get(), reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
      for (const ZoneSearchItem& item : items_) {
        SIZE size{};
        GetTextExtentPoint32W(dc.get(), item.text.c_str(), static_cast<int>(item.text.size()), &size);
        widest = std::max(widest, size.cx);
      }
    }
    SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 2 * GetSystemMetrics(SM_CXEDGE)), 0);
  }

  const std::vector<TimeZoneRule> zones_;
  std::vector<ZoneSearchItem> items_;  // what the list shows, by the rows' item data
  std::optional<size_t> selected_;     // the zone last selected
  std::optional<TimeZoneChoice> chosen_;
};

}  // namespace

std::optional<TimeZoneChoice> ShowTimeZoneDialog(HWND owner, const std::vector<TimeZoneRule>& zones,
                                                 const std::wstring& currentKeyName) {
  FrmTimeZone dialog(zones, currentKeyName);
  dialog.ShowModal(owner);
  return dialog.Chosen();
}

}  // namespace worldial
