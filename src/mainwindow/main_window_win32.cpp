#include "mainwindow/main_window_win32.h"

#include "about/frm_about_win32.h"
#include "common/app_identity.h"
#include "wingui/app_identity_win32.h"
#include "wingui/dpi_win32.h"
#include "wingui/lazy_library_win32.h"
#include "wingui/link_label_win32.h"
#include "common/maker_addresses.h"
#include "wingui/system_colours_win32.h"
#include "wingui/visual_theme_win32.h"
#include "wingui/window_text_win32.h"
#include "mainwindow/grid_geometry.h"
#include "mainwindow/single_instance_win32.h"
#include "resources/resource_ids.h"
#include "settings/frm_options_win32.h"
#include "winservices/msubclass_win32.h"
#include "winservices/translucent_wnd_win32.h"
#include "zones/frm_time_zone_win32.h"

namespace worldial {
namespace {

// No WS_CLIPCHILDREN: the LSTFrame group box fills no background, so the window must erase beneath it.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockInterval = 10;
// Tray notifications come on a message of our own, never one the window also gets for other reasons.
constexpr UINT kTrayCallbackMessage = WM_APP + 1;
// A later start's argument text waits for this posted message: the sender is not kept waiting.
constexpr UINT kLaterStartMessage = WM_APP + 2;
constexpr UINT kTrayIconId = 1;
constexpr int kFrameControlId = 90;
constexpr int kLabel7ControlId = 91;
constexpr int kFirstPaneControlId = 100;

// LSTFrame and Label7 at their design places (twips).
constexpr TwipsRect kFrameRect{0, grid::kFrameTop, grid::kFrameWidth, 855};
constexpr TwipsRect kLabel7Rect{480, 360, 1215, 375};

// The platform's numbers as the rules tell them apart. A system command is compared whole: only
// the exact minimize command hides to the tray.
SystemCommandKind SystemCommandOf(WPARAM command) {
  if (command == IDM_SYS_ABOUT) return SystemCommandKind::About;
  if (command == SC_MINIMIZE) return SystemCommandKind::Minimize;
  return SystemCommandKind::Other;
}

TrayMouseEvent TrayEvent(UINT mouseMessage) {
  if (mouseMessage == WM_LBUTTONDBLCLK) return TrayMouseEvent::DoubleClick;
  if (mouseMessage == WM_RBUTTONUP) return TrayMouseEvent::RightButtonUp;
  return TrayMouseEvent::Other;
}

// Shell_NotifyIconW from shell32, loaded the first time the tray is used.
bool NotifyIcon(DWORD message, NOTIFYICONDATAW& data) {
  auto* notify = ShellLibrary().Find<decltype(Shell_NotifyIconW)>("Shell_NotifyIconW");
  return notify && notify(message, &data);
}

UniqueIcon LoadIconSized(int id, int size) {
  return UniqueIcon(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

}  // namespace

MainWindow::MainWindow(const Form1Services& services)
    : WindowBase(L"Form1"), services_(services), form_(*this, services) {}

MainWindow::~MainWindow() {
  // The pane windows refer to the panes' models; they go first.
  panes_.clear();
  if (Handle()) DestroyWindow(Handle());
}

void MainWindow::Create() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterFaceWindowClass(kMainWindowClass, WindowProcedure);

  menu_ = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAINMENU));
  accelerators_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_ACCELERATORS));
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
  CreateWindowExW(0, kMainWindowClass, kAppTitle, kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, nullptr, menu_, instance, this);
  if (!Handle()) throw AppError(static_cast<int32_t>(GetLastError()), kAppTitle, L"Cannot create the main window");
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetDpi(WindowDpi(Handle()));
      layout_ = TwipsLayout(Dpi());
      LoadIcons();
      CreateLocalTimeFrame();
      SetWindowWidth(grid::kColumnPitch);
      return 0;
    case WM_TIMER:
      if (wParam == kClockTimer) form_.Tick();
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == 0 || HIWORD(wParam) == 1) OnCommand(LOWORD(wParam));
      return 0;
    case kTrayCallbackMessage:
      form_.TrayNotification(TrayEvent(LOWORD(lParam)));
      return 0;
    case WM_COPYDATA:
      return QueueLaterStart(lParam);
    case kLaterStartMessage:
      RunLaterStarts();
      return 0;
    case WM_ENABLE:
      // A modal window of ours has closed: later starts that came meanwhile run now.
      if (wParam) PostMessageW(Handle(), kLaterStartMessage, 0, 0);
      return 0;
    case WM_SETCURSOR:
      if (busy_ && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      break;
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(UseFaceColours(reinterpret_cast<HDC>(wParam)));
    case WM_TIMECHANGE:
    case WM_SETTINGCHANGE:
      // The user may have moved the system to another zone: following panes look again at the next tick.
      form_.ZonesChanged();
      break;
    case WM_CLOSE:
      form_.QueryUnload();
      DestroyWindow(Handle());
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The session ends without closing the window: save now, it is the last chance.
      if (wParam) form_.EndSession();
      return 0;
    case WM_DESTROY:
      form_.Unload();
      PostQuitMessage(0);
      return 0;
    default:
      if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        form_.ShellRestarted();
        return 0;
      }
      break;
  }
  return DefaultHandling(message, wParam, lParam);
}

void MainWindow::OnCommand(int id) {
  switch (id) {
    case IDM_OPTIONS:
      ShowOptions();
      break;
    case IDM_SAVE_NOW:
      form_.SaveNow();
      break;
    case IDM_TOPMOST:
      // A greyed item is disabled too; some systems report it with MF_GRAYED alone.
      if (GetMenuState(menu_, IDM_TOPMOST, MF_BYCOMMAND) & (MF_DISABLED | MF_GRAYED)) break;
      form_.TopmostClick();
      break;
    case IDM_SHOW:
      form_.ShowCheckClick();
      break;
    case IDM_IMPORT:
      form_.ImportSettings();
      break;
    case IDM_EXPORT:
      form_.ExportSettings();
      break;
    case IDM_EXIT:
      SendMessageW(Handle(), WM_CLOSE, 0, 0);
      break;
    case IDM_HELP:
      OpenHelp();
      break;
    case IDM_UPDATE_CHECK:
      OpenUpdatePage();
      break;
    case IDM_RESET_SETTINGS:
      form_.ResetSettings();
      break;
    case IDM_ABOUT:
      ShowAbout();
      break;
    default:
      break;
  }
}

bool MainWindow::QueueLaterStart(LPARAM copyData) {
  if (copyData == 0) return false;
  const auto text = HandedOverText(*reinterpret_cast<const COPYDATASTRUCT*>(copyData));
  if (!text) return false;
  laterStarts_.push_back(*text);
  PostMessageW(Handle(), kLaterStartMessage, 0, 0);
  return true;
}

void MainWindow::RunLaterStarts() {
  // One at a time: the import question of one must not let the next one in.
  if (runningLaterStart_ || laterStarts_.empty()) return;
  // While a modal window of ours is open, the user is asked something: show that window instead.
  if (!IsWindowEnabled(Handle())) {
    SetForegroundWindow(GetLastActivePopup(Handle()));
    return;
  }
  runningLaterStart_ = true;
  while (!laterStarts_.empty() && IsWindowEnabled(Handle())) {
    const std::wstring text = std::move(laterStarts_.front());
    laterStarts_.pop_front();
    form_.LaterStart(text);
  }
  runningLaterStart_ = false;
}

void MainWindow::CreateLocalTimeFrame() {
  // Label7 first: it lies inside the frame and must stay above it.
  const ControlSpec controls[] = {
      {L"STATIC", L"", WS_VISIBLE | SS_CENTER | WS_CLIPSIBLINGS, 0, kLabel7Rect, kLabel7ControlId},
      {L"BUTTON", L"Local System Time", WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, kFrameRect, kFrameControlId,
       nullptr, ControlFont::Bold},
  };
  const std::vector<HWND> created = layout_.Add(Handle(), controls);
  label7_ = created[0];
  frame_ = created[1];
  // A themed frame draws its caption in the theme's colour whatever the scheme's face; drawn plain,
  // it takes the colours the window gives its texts and stays readable on a dark face.
  DrawWithoutTheme(frame_);
  SetFrameLeft(0);
}

void MainWindow::AttachSystemCommands() { MSubclass::AttachMessage(this, Handle(), WM_SYSCOMMAND); }

void MainWindow::DetachSystemCommands() { MSubclass::DetachMessage(this, Handle(), WM_SYSCOMMAND); }

LRESULT MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_SYSCOMMAND) return 0;
  const auto passOn = [&] { return MSubclass::CallOldWindowProc(window, message, wParam, lParam); };
  return AtBoundary(
      L"Form1", L"ISubclass_WindowProc",
      [&] {
        if (const auto result = form_.SystemCommand(SystemCommandOf(wParam))) return *result;
        return passOn();
      },
      passOn);
}

void MainWindow::StartClock() { SetTimer(Handle(), kClockTimer, kClockInterval, nullptr); }

void MainWindow::StopClock() { KillTimer(Handle(), kClockTimer); }

void MainWindow::AppendAboutToSystemMenu() {
  HMENU systemMenu = GetSystemMenu(Handle(), FALSE);
  AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(systemMenu, MF_STRING, IDM_SYS_ABOUT, L"&About Worldial...");
}

void MainWindow::SetTitle(const std::wstring& title) { WriteIfDifferent(Handle(), title); }

void MainWindow::SetVisible(bool visible) { ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE); }

bool MainWindow::IsVisible() const { return IsWindowVisible(Handle()) != FALSE; }

void MainWindow::SetTopmost(bool topmost) {
  SetWindowPos(Handle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 105, 105, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void MainWindow::SetLocalTimeText(const std::wstring& text) {
  // A new second is the only change worth a repaint.
  WriteIfDifferent(label7_, text);
}

void MainWindow::SetWindowWidth(double outerWidthTwips) {
  windowWidthTwips_ = outerWidthTwips;
  FitToGrid();
  RepaintLayout();
}

void MainWindow::SetFrameLeft(double leftTwips) {
  frameLeftTwips_ = leftTwips;
  PlaceInTwips(frame_, {leftTwips, kFrameRect.top, kFrameRect.width, kFrameRect.height}, Dpi());
  PlaceInTwips(label7_,
               {leftTwips + kLabel7Rect.left, kFrameRect.top + kLabel7Rect.top, kLabel7Rect.width, kLabel7Rect.height},
               Dpi());
  RepaintLayout();
}

void MainWindow::PlaceAtNewDpi(const RECT& suggested) {
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  FitToGrid();
}

void MainWindow::FitToGrid() {
  const double clientWidth = grid::ClientWidth(windowWidthTwips_);
  SIZE outer = OuterSizeForClient(kWindowStyle, 0, true, clientWidth, grid::kClientHeight, Dpi());
  SetWindowPos(Handle(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The frame the window really has may differ from the system's estimate for its DPI (a menu bar
  // that wraps, a system that keeps the frame of another DPI): the grid decides the client area.
  RECT client{};
  GetClientRect(Handle(), &client);
  const int wider = TwipsToPixels(clientWidth, Dpi()) - client.right;
  const int taller = TwipsToPixels(grid::kClientHeight, Dpi()) - client.bottom;
  if (wider == 0 && taller == 0) return;
  SetWindowPos(Handle(), nullptr, 0, 0, outer.cx + wider, outer.cy + taller,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::LayOutAtNewDpi() {
  LoadIcons();
  layout_.Rescale(Handle(), Dpi());
  SetFrameLeft(frameLeftTwips_);
  for (auto& [index, place] : panes_) place.window->Rescale(Dpi());
  ArrangePanes();
}

// The icons are the window's own, not its class's: they change with the window's DPI.
void MainWindow::LoadIcons() {
  // The old icons go once the new ones have taken their places.
  UniqueIcon oldBig = std::move(bigIcon_);
  UniqueIcon oldSmall = std::move(smallIcon_);
  UniqueIcon oldTray = std::move(trayIcon_);
  const int small = SystemMetricForDpi(SM_CXSMICON, Dpi());
  bigIcon_ = LoadIconSized(IDI_WORLDIAL, SystemMetricForDpi(SM_CXICON, Dpi()));
  smallIcon_ = LoadIconSized(IDI_WORLDIAL, small);
  trayIcon_ = LoadIconSized(IDI_TRAY_CLOCK, small);
  SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
  SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
  if (trayShown_) {
    trayIconData_.uFlags = NIF_ICON;
    trayIconData_.hIcon = trayIcon_.get();
    NotifyIcon(NIM_MODIFY, trayIconData_);
  }
}

void MainWindow::RepaintLayout() {
  // Moving a child and growing the window repaint only parts, in an order that lets the window's
  // background, erased beneath the frame (which draws none), cover the frame drawn before it. The
  // whole window and every child are repainted together instead, the window first; while the
  // layout is held, once at its end.
  if (layoutHeld_ > 0) return;
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::SetBusyPointer(bool busy) {
  busy_ = busy;
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void MainWindow::MakeOpaque() { MTranslucentWnd::MakeOpaque(Handle()); }

void MainWindow::MakeTranslucent(uint8_t alpha) { MTranslucentWnd::MakeTranslucent(Handle(), alpha); }

void MainWindow::CreatePaneWindow(int index, DisplayControl& pane) {
  PanePlace& place = panes_[index];
  place = PanePlace{std::make_unique<PaneWindow>(Handle(), pane, Dpi()), 0, 0};
  SetWindowLongPtrW(place.window->Handle(), GWLP_ID, kFirstPaneControlId + index);
  place.window->SetMenuHandler([this, index](PaneMenuChoice choice) { OnPaneMenu(index, choice); });
  focusOrder_.push_back(index);
  ArrangePanes();
}

void MainWindow::OnPaneMenu(int index, PaneMenuChoice choice) {
  if (choice == PaneMenuChoice::FixedOffset) return form_.FixOffset(index);
  // The system's list is slow to build: once for each opening of the dialog.
  SetBusyPointer(true);
  const std::vector<TimeZoneRule> zones = services_.zones.Catalogue().Zones();
  SetBusyPointer(false);
  if (const auto chosen = ShowTimeZoneDialog(Handle(), zones, form_.Pane(index).TimeZoneProp())) {
    form_.FollowZone(index, *chosen);
  }
}

void MainWindow::DestroyPaneWindow(int index) {
  const auto found = panes_.find(index);
  if (found == panes_.end()) return;
  ShowWindow(found->second.window->Handle(), SW_HIDE);
  panes_.erase(found);
  std::erase(focusOrder_, index);
}

void MainWindow::SetPaneTop(int index, double topTwips) {
  panes_.at(index).top = topTwips;
  ArrangePanes();
}

void MainWindow::SetPaneLeft(int index, double leftTwips) {
  panes_.at(index).left = leftTwips;
  ArrangePanes();
}

void MainWindow::SetPaneFocusPosition(int index, int position) {
  std::erase(focusOrder_, index);
  const auto at = focusOrder_.begin() + std::min<std::ptrdiff_t>(position, std::ssize(focusOrder_));
  focusOrder_.insert(at, index);
  ArrangePanes();
}

void MainWindow::ShowPane(int index) {
  panes_.at(index).shown = true;
  ArrangePanes();
}

void MainWindow::BeginPaneLayout() { ++layoutHeld_; }

void MainWindow::EndPaneLayout() {
  if (--layoutHeld_ == 0) ArrangePanes();
}

void MainWindow::ArrangePanes() {
  if (layoutHeld_ > 0) return;
  // One call per pane places it, shows it once asked to, and stacks it in focus order, because Tab
  // walks the children in their z-order. The repaint that follows erases once for all of them.
  HWND after = HWND_TOP;
  for (const int index : focusOrder_) {
    const PanePlace& place = panes_.at(index);
    HWND pane = place.window->Handle();
    SetWindowPos(pane, after, TwipsToPixels(place.left, Dpi()), TwipsToPixels(place.top, Dpi()), 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_DEFERERASE | (place.shown ? SWP_SHOWWINDOW : 0));
    after = pane;
  }
  RepaintLayout();
}

UINT MainWindow::MenuId(MenuItem item) const { return item == MenuItem::ShowCheck ? IDM_SHOW : IDM_TOPMOST; }

void MainWindow::SetMenuChecked(MenuItem item, bool checked) {
  CheckMenuItem(menu_, MenuId(item), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool MainWindow::IsMenuChecked(MenuItem item) const {
  return (GetMenuState(menu_, MenuId(item), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void MainWindow::SetMenuEnabled(MenuItem item, bool enabled) {
  EnableMenuItem(menu_, MenuId(item), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool MainWindow::TrayAdd() {
  trayIconData_ = NOTIFYICONDATAW{};
  trayIconData_.cbSize = sizeof(trayIconData_);
  trayIconData_.hWnd = Handle();
  trayIconData_.uID = kTrayIconId;
  trayIconData_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  trayIconData_.uCallbackMessage = kTrayCallbackMessage;
  trayIconData_.hIcon = trayIcon_.get();
  const std::wstring tip =
      std::wstring(kAppTitle) + L" " + std::to_wstring(kVersionMajor) + L"." + std::to_wstring(kVersionMinor);
  tip.copy(trayIconData_.szTip, std::size(trayIconData_.szTip) - 1);
  // Adding fails too when the icon is already there (a shell that kept its icons, or a
  // TaskbarCreated broadcast by another program): an icon the shell still knows needs no adding.
  trayShown_ = NotifyIcon(NIM_ADD, trayIconData_) || NotifyIcon(NIM_MODIFY, trayIconData_);
  return trayShown_;
}

void MainWindow::TrayRemove() {
  NOTIFYICONDATAW remove{};
  remove.cbSize = sizeof(remove);
  remove.hWnd = Handle();
  remove.uID = kTrayIconId;
  NotifyIcon(NIM_DELETE, remove);
  trayShown_ = false;
}

void MainWindow::ShowFileMenuAsPopup() {
  POINT cursor{};
  GetCursorPos(&cursor);
  // Without the foreground, the menu would not close when the user clicks elsewhere.
  SetForegroundWindow(Handle());
  const auto chosen = static_cast<int>(
      TrackPopupMenu(GetSubMenu(menu_, 0), TPM_RIGHTBUTTON | TPM_RETURNCMD, cursor.x, cursor.y, 0, Handle(), nullptr));
  PostMessageW(Handle(), WM_NULL, 0, 0);
  // The chosen command runs here, while the tray handler still counts as busy: a dialog it opens
  // must not let the icon open a second menu or restore the window behind that dialog.
  if (chosen != 0) OnCommand(chosen);
}

void MainWindow::FocusWindow() { SetForegroundWindow(Handle()); }

void MainWindow::ShowAbout() {
  ShowAboutBox(Handle(), [this] { OpenUpdatePage(); });
}

void MainWindow::ShowOptions() { ShowOptionsDialog(Handle(), services_.store, form_, services_.errors); }

void MainWindow::OpenHelp() {
  const std::wstring page = ProgramFolder() + L"\\Worldial.html";
  const DWORD attributes = GetFileAttributesW(page.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    services_.prompts.ShowMessage(
        L"The help page could not be found:\n" + page + L"\n\nReinstall Worldial to restore it.", kAppTitle,
        PromptIcon::Warning);
    return;
  }
  OpenLink(Handle(), page);
}

void MainWindow::OpenUpdatePage() { OpenLink(Handle(), kUpdatePage); }

}  // namespace worldial
