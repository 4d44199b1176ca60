/*
 * Builds and runs a modal About box: product texts, a picture, four links and two buttons.
 * ShowAboutBox puts the dialog on the stack and hands it the caller's update check; OnInit then
 * creates the controls from one table, loads the picture and ties each link to its action. After
 * that, button clicks arrive in OnCommand, while OnMessage offers each message to the links first
 * and then deals with label colours and the painted separator. Sizes are in twips, 1440 to the
 * inch, so 15 make one pixel at 96 DPI.
 */
#include "about/frm_about_win32.h"

#include <algorithm>
#include <string>

#include "about/about_texts.h"
#include "about/sys_info_win32.h"
#include "wingui/link_label_win32.h"
#include "common/maker_addresses.h"
#include "wingui/dialog_base_win32.h"
#include "wingui/system_colours_win32.h"
#include "resources/resource_ids.h"
#include "wingui/device_context_win32.h"

namespace worldial {
namespace {

using UniqueBitmap = UniqueHandle<HBITMAP, GdiObjectDeleter>;

// Numbering from 1001 keeps these clear of IDOK (1) and IDCANCEL (2), which share the switch in
// OnCommand.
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

constexpr wchar_t kModuleName[] = L"frmAbout";

class FrmAbout : public DialogBase {
 public:
  explicit FrmAbout(std::function<void()> updateCheck)
      : DialogBase(kModuleName), updateCheck_(std::move(updateCheck)) {}

 protected:
  DialogFrame Frame() const override {
    DialogFrame frame;
    frame.caption = std::wstring(L"About ") + kAppTitle;
    // At 96 DPI the client area is 5625 / 15 = 375 by 3960 / 15 = 264 pixels.
    frame.clientWidthTwips = 5625;
    frame.clientHeightTwips = 3960;
    return frame;
  }

  bool OnInit() override {
    // These strings are named locals because the table below holds bare pointers from c_str();
    // they must live until AddControls has run.
    const std::wstring version = AboutVersionLine();
    const std::wstring copyright = CopyrightNotice();
    const std::wstring maker = kMakerName;
    const std::wstring webSite = maker + L" Web Site";
    const std::wstring email = L"E-mail " + maker;
    const std::wstring boards = maker + L" Message Boards";
    constexpr DWORD kButton = WS_TABSTOP | WS_VISIBLE;
    // Without SS_NOTIFY a static control sends its parent no click notifications. Links carry no
    // WS_TABSTOP, so Tab passes them by.
    constexpr DWORD kLink = SS_LEFT | SS_NOTIFY | WS_VISIBLE;
    constexpr ControlFont kLinkFont = ControlFont::Link;
    // Table order is the tab order: OK, then System Info.
    const ControlSpec controls[] = {
        {L"BUTTON", L"OK", BS_DEFPUSHBUTTON | kButton, 0, {4245, 2985, 1260, 345}, IDOK},
        {L"BUTTON", L"&System Info...", BS_PUSHBUTTON | kButton, 0, {4260, 3435, 1245, 345}, kCmdSysInfo},
        {L"STATIC", L"", SS_BITMAP | SS_REALSIZECONTROL | WS_VISIBLE, 0, {120, 240, 885, 2430}, kImage2},
        {L"STATIC", kAppTitle, SS_LEFT | WS_VISIBLE, 0, {1320, 240, 3885, 240}, kLblTitle},
        {L"STATIC", version.c_str(), SS_LEFT | WS_VISIBLE, 0, {1320, 600, 3885, 225}, kLblVersion},
        {L"STATIC", kAboutDescription, SS_LEFT | WS_VISIBLE, 0, {1320, 960, 3885, 450}, kLblDescription},
        {L"STATIC", copyright.c_str(), SS_LEFT | WS_VISIBLE, 0, {1320, 2400, 4335, 255}, kLabel1},
        {L"STATIC", webSite.c_str(), kLink, 0, {120, 3000, 2055, 255}, kNorvaneWebSite, kMakerWebSite, kLinkFont},
        {L"STATIC", email.c_str(), kLink, 0, {2400, 3000, 1815, 255}, kEmailNorvane, kAboutEmail, kLinkFont},
        {L"STATIC", boards.c_str(), kLink, 0, {120, 3360, 1455, 495}, kNorvaneMsgBrds, kMakerMessageBoards, kLinkFont},
        {L"STATIC", L"Check For Updates", kLink, 0, {2400, 3360, 1455, 255}, kUpdateWD, nullptr, kLinkFont},
    };
    AddControls(controls);
    ShowBanner();
    links_.Add(Item(kNorvaneWebSite), L"NorvaneWebSite_Click", [this] { OpenLink(Handle(), kMakerWebSite); });
    links_.Add(Item(kEmailNorvane), L"EmailNorvane_Click",
               [this] { OpenLink(Handle(), std::wstring(L"mailto:") + kAboutEmail); });
    links_.Add(Item(kNorvaneMsgBrds), L"NorvaneMsgBrds_Click", [this] { OpenLink(Handle(), kMakerMessageBoards); });
    // The caller may pass an empty function, and calling one would throw, so the click then does
    // nothing.
    links_.Add(Item(kUpdateWD), L"UpdateWD_Click", [this] {
      if (updateCheck_) updateCheck_();
    });

    SendMessageW(Handle(), DM_SETDEFID, IDOK, 0);
    SetFocus(Item(IDOK));
    return false;
  }

  bool OnCommand(WORD id, WORD notifyCode, HWND) override {
    // STN_CLICKED has the same value as BN_CLICKED (0), so a click on a link can pass this test
    // too; its id then falls to the default case and stays unhandled here.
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
    // The links come first: a message they take, WM_CTLCOLORSTATIC included, returns their result
    // and skips the cases below.
    if (links_.OnDialogMessage(Handle(), message, wParam, lParam, result)) {
      handled = true;
      return result;
    }
    if (message == WM_CTLCOLORSTATIC) {
      const HWND control = reinterpret_cast<HWND>(lParam);
      if (control == Item(kLblTitle) || control == Item(kLblDescription)) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        const HBRUSH face = UseFaceColours(dc);
        // Set after UseFaceColours, so this text colour is the one that holds. The returned brush
        // paints the label's background.
        SetTextColor(dc, BlackTextOnFace());
        handled = true;
        return reinterpret_cast<INT_PTR>(face);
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
  void ShowBanner() {
    // Width and height 0 without LR_DEFAULTSIZE load the bitmap at its own size;
    // SS_REALSIZECONTROL on the control does the stretching. Without LR_SHARED the handle is ours
    // to delete, hence the owning wrapper.
    banner_ = UniqueBitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_ABOUT_BANNER), IMAGE_BITMAP, 0, 0, 0)));
    if (banner_) SendMessageW(Item(kImage2), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(banner_.get()));
  }

  // The etched line above the links: grey over white.
  void PaintSeparator() {
    const PaintDC dc(Handle());
    // Integer division gives 1 pixel at 96 and 144 DPI and 2 at 192; the maximum keeps the line
    // visible below 96.
    const int pixel = std::max(1, Dpi() / 96);
    const UniqueBrush grey(CreateSolidBrush(RGB(128, 128, 128)));
    const UniqueBrush white(CreateSolidBrush(RGB(255, 255, 255)));
    const int greyTop = TwipsToPixels(2790, Dpi());
    const RECT greyLine{TwipsToPixels(105, Dpi()), greyTop, TwipsToPixels(5500, Dpi()), greyTop + pixel};
    const int whiteTop = TwipsToPixels(2805, Dpi());
    // At 96 DPI grey fills row 186 and white rows 187 and 188. White is drawn second, so it wins
    // wherever rounding makes the two overlap.
    const RECT whiteLine{TwipsToPixels(120, Dpi()), whiteTop, TwipsToPixels(5500, Dpi()), whiteTop + 2 * pixel};
    FillRect(dc.get(), &greyLine, grey.get());
    FillRect(dc.get(), &whiteLine, white.get());
  }

  std::function<void()> updateCheck_;
  UniqueBitmap banner_;  // outlives the picture control, which only borrows it
  LinkLabels links_{kModuleName};
};

}  // namespace

void ShowAboutBox(HWND owner, std::function<void()> updateCheck) {
  FrmAbout about(std::move(updateCheck));
  about.ShowModal(owner);
}

}  // namespace worldial
