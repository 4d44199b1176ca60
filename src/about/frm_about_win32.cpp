#include "about/frm_about_win32.h"

#include <algorithm>
#include <string>

#include "about/about_texts.h"
#include "about/sys_info_win32.h"
#include "common/link_label_win32.h"
#include "common/maker_addresses.h"
#include "common/modal_dialog_win32.h"
#include "resources/resource_ids.h"

namespace worldial {
namespace {

using UniqueBitmap = UniqueHandle<HBITMAP, GdiObjectDeleter>;

enum ControlId : int {
  kCmdSysInfo = 1001,
  kImage2,
  kLblTitle,
  kLblVersion,
  kLblDescription,
  kLabel1,
  kNorvaneWebSite,
  kEmailNorvane,
  kNorvaneMsgBrds,
  kUpdateWD,
};

class FrmAbout : public ModalDialog {
 public:
  explicit FrmAbout(std::function<void()> updateCheck) : updateCheck_(std::move(updateCheck)) {}

 protected:
  DialogFrame Frame() const override {
    DialogFrame frame;
    frame.caption = std::wstring(L"About ") + kAppTitle;
    frame.clientWidthTwips = 5625;
    frame.clientHeightTwips = 3960;
    return frame;
  }

  bool OnInit() override {
    // Creation order is the tab order: OK, then System Info.
    HWND ok = AddControl(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, {4245, 2985, 1260, 345}, IDOK);
    AddControl(L"BUTTON", L"&System Info...", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, {4260, 3435, 1245, 345},
               kCmdSysInfo);
    AddBanner();
    title_ = AddControl(L"STATIC", kAppTitle, SS_LEFT | WS_VISIBLE, {1320, 240, 3885, 240}, kLblTitle);
    AddControl(L"STATIC", AboutVersionLine(), SS_LEFT | WS_VISIBLE, {1320, 600, 3885, 225}, kLblVersion);
    description_ =
        AddControl(L"STATIC", kAboutDescription, SS_LEFT | WS_VISIBLE, {1320, 960, 3885, 450}, kLblDescription);
    AddControl(L"STATIC", CopyrightNotice(), SS_LEFT | WS_VISIBLE, {1320, 2400, 4335, 255}, kLabel1);

    const std::wstring maker = kMakerName;
    AddLink(maker + L" Web Site", {120, 3000, 2055, 255}, kNorvaneWebSite, kMakerWebSite,
            [this] { OpenLink(Handle(), kMakerWebSite); });
    AddLink(L"E-mail " + maker, {2400, 3000, 1815, 255}, kEmailNorvane, kAboutEmail,
            [this] { OpenLink(Handle(), std::wstring(L"mailto:") + kAboutEmail); });
    AddLink(maker + L" Message Boards", {120, 3360, 1455, 495}, kNorvaneMsgBrds, kMakerMessageBoards,
            [this] { OpenLink(Handle(), kMakerMessageBoards); });
    AddLink(L"Check For Updates", {2400, 3360, 1455, 255}, kUpdateWD, L"", [this] {
      if (updateCheck_) updateCheck_();
    });

    SendMessageW(Handle(), DM_SETDEFID, IDOK, 0);
    SetFocus(ok);
    return false;
  }

  bool OnCommand(WORD id, WORD notifyCode, HWND) override {
    if (notifyCode != BN_CLICKED) return false;
    switch (id) {
      case IDOK:
      case IDCANCEL:  // Esc and the close box
        Close(id);
        return true;
      case kCmdSysInfo: {
        Win32SysInfoPlatform platform;
        if (StartSysInfo(platform) == SysInfoOutcome::Unavailable) {
          MessageBoxW(Handle(), kSysInfoUnavailable, kAppTitle, MB_OK);
        }
        return true;
      }
      default:
        return false;
    }
  }

  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override {
    INT_PTR result = 0;
    if (links_.OnDialogMessage(Handle(), message, wParam, lParam, result)) {
      handled = true;
      return result;
    }
    if (message == WM_CTLCOLORSTATIC) {
      const HWND control = reinterpret_cast<HWND>(lParam);
      if (control == title_ || control == description_) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        handled = true;
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
      }
    } else if (message == WM_PAINT) {
      PaintSeparator();
      handled = true;
      return TRUE;
    }
    return 0;
  }

 private:
  // The decorative picture, stretched to its place; nothing when the program carries none.
  void AddBanner() {
    banner_ = UniqueBitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_ABOUT_BANNER), IMAGE_BITMAP, 0, 0, 0)));
    HWND picture =
        AddControl(L"STATIC", L"", SS_BITMAP | SS_REALSIZECONTROL | WS_VISIBLE, {120, 240, 885, 2430}, kImage2);
    if (banner_) SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(banner_.get()));
  }

  void AddLink(const std::wstring& text, const TwipsRect& rect, int id, const std::wstring& toolTip,
               std::function<void()> onClick) {
    HWND label = AddControl(L"STATIC", text, SS_LEFT | SS_NOTIFY | WS_VISIBLE, rect, id);
    links_.Add(label, toolTip, std::move(onClick));
  }

  // The etched line above the links: grey over white.
  void PaintSeparator() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(Handle(), &paint);
    const int pixel = std::max(1, Dpi() / 96);
    const UniqueBrush grey(CreateSolidBrush(RGB(128, 128, 128)));
    const UniqueBrush white(CreateSolidBrush(RGB(255, 255, 255)));
    const int greyTop = TwipsToPixels(2790, Dpi());
    const RECT greyLine{TwipsToPixels(105, Dpi()), greyTop, TwipsToPixels(5500, Dpi()), greyTop + pixel};
    const int whiteTop = TwipsToPixels(2805, Dpi());
    const RECT whiteLine{TwipsToPixels(120, Dpi()), whiteTop, TwipsToPixels(5500, Dpi()), whiteTop + 2 * pixel};
    FillRect(dc, &greyLine, grey.get());
    FillRect(dc, &whiteLine, white.get());
    EndPaint(Handle(), &paint);
  }

  std::function<void()> updateCheck_;
  UniqueBitmap banner_;  // outlives the picture control, which only borrows it
  LinkLabels links_;
  HWND title_ = nullptr;
  HWND description_ = nullptr;
};

}  // namespace

void ShowAboutBox(HWND owner, std::function<void()> updateCheck) {
  FrmAbout about(std::move(updateCheck));
  about.ShowModal(owner);
}

}  // namespace worldial
