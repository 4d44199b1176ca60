#include "zones/frm_time_zone_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <cwctype>

#include "wingui/dialog_base_win32.h"
#include "wingui/window_text_win32.h"
#include "zones/zone_names.h"
#include "wingui/device_context_win32.h"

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

bool SameKeyName(const std::wstring& a, const std::wstring& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

class FrmTimeZone final : public DialogBase {
 public:
  FrmTimeZone(const std::vector<TimeZoneRule>& zones, const std::wstring& currentKeyName)
      : DialogBase(L"frmTimeZone"), zones_(InListOrder(zones)) {
    const auto current = std::find_if(zones_.begin(), zones_.end(), [&](const TimeZoneRule& zone) {
      return SameKeyName(zone.keyName, currentKeyName);
    });
    if (!currentKeyName.empty() && current != zones_.end()) selected_ = current - zones_.begin();
  }

  std::optional<TimeZoneRule> Chosen() const { return chosen_; }

 private:
  DialogFrame Frame() const override {
    return {.caption = L"Time Zone", .clientWidthTwips = 6600, .clientHeightTwips = 5070};
  }

  bool OnInit() override {
    AddControls(kControls);
    SetListWidth();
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
          selected_ = SelectedZone();
          EnableWindow(Item(kOk), selected_.has_value());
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

  // Fills the list with the zones the search text matches, keeping the selected zone when it is
  // among them. Otherwise a search selects its first match, so that Enter chooses what the user
  // looked for; the whole list selects nothing until the user picks a zone, and OK waits for it.
  void ShowMatches() {
    HWND list = Item(kList);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    const std::wstring search = WindowText(Item(kSearch));
    int selectedRow = search.empty() ? -1 : 0;
    for (const size_t zone : FilterZones(zones_, search)) {
      const auto row = static_cast<int>(
          SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(zones_[zone].displayName.c_str())));
      SendMessageW(list, LB_SETITEMDATA, row, static_cast<LPARAM>(zone));
      if (selected_ && *selected_ == static_cast<std::ptrdiff_t>(zone)) selectedRow = row;
    }
    SendMessageW(list, LB_SETCURSEL, selectedRow, 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    if (const auto shown = SelectedZone()) selected_ = shown;
    EnableWindow(Item(kOk), SelectedZone().has_value());
  }

  std::optional<std::ptrdiff_t> SelectedZone() const {
    HWND list = Item(kList);
    const auto row = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return std::nullopt;
    return static_cast<std::ptrdiff_t>(SendMessageW(list, LB_GETITEMDATA, row, 0));
  }

  void Choose() {
    const auto zone = SelectedZone();
    // A search that matches nothing leaves nothing to choose.
    if (!zone) {
      MessageBeep(MB_OK);
      return;
    }
    chosen_ = zones_[static_cast<size_t>(*zone)];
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
      for (const TimeZoneRule& zone : zones_) {
        SIZE size{};
        GetTextExtentPoint32W(dc.get(), zone.displayName.c_str(), static_cast<int>(zone.displayName.size()), &size);
        widest = std::max(widest, size.cx);
      }
    }
    SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 2 * GetSystemMetrics(SM_CXEDGE)), 0);
  }

  const std::vector<TimeZoneRule> zones_;
  std::optional<std::ptrdiff_t> selected_;
  std::optional<TimeZoneRule> chosen_;
};

}  // namespace

std::optional<TimeZoneRule> ShowTimeZoneDialog(HWND owner, const std::vector<TimeZoneRule>& zones,
                                               const std::wstring& currentKeyName) {
  FrmTimeZone dialog(zones, currentKeyName);
  dialog.ShowModal(owner);
  return dialog.Chosen();
}

}  // namespace worldial
