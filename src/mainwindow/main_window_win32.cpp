#include "mainwindow/main_window_win32.h"

#include "common/app_identity.h"
#include "wingui/app_identity_win32.h"
#include "wingui/dpi_win32.h"
#include "wingui/system_colours_win32.h"
#include "wingui/window_text_win32.h"
#include "mainwindow/grid_geometry.h"
#include "mainwindow/single_instance_win32.h"
#include "resources/resource_ids.h"
#include "winservices/msubclass_win32.h"
#include "winservices/translucent_wnd_win32.h"

namespace worldial {
namespace {

// No WS_CLIPCHILDREN: the LSTFrame group box fills no background, so the window must erase beneath it.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockInterval = 10;
// A later start's argument text waits for this posted message: the sender is not kept waiting.
constexpr UINT kLaterStartMessage = WM_APP + 2;
}  // namespace

MainWindow::MainWindow(const Form1Services& services, const PlanningServices& planning)
    : WindowBase(L"Form1"), services_(services), form_(*this, services), planner_(form_, services, planning, *this) {}

MainWindow::~MainWindow() {
  // The pane windows refer to the panes' models; they go first.
  panes_.DestroyAll();
  if (Handle()) DestroyWindow(Handle());
}

void MainWindow::Create() {
  RegisterFaceWindowClass(kMainWindowClass, WindowProcedure);
  CreateWindowExW(0, kMainWindowClass, kAppTitle, kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, nullptr, menu_.Handle(), GetModuleHandleW(nullptr), this);
  if (!Handle()) throw AppError(static_cast<int32_t>(GetLastError()), kAppTitle, L"Cannot create the main window");
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetDpi(WindowDpi(Handle()));
      tray_.SetOwner(Handle());
      layout_ = TwipsLayout(Dpi());
      LoadIcons();
      localTime_.Create(Handle(), layout_);
      SetFrameLeft(0);
      SetWindowWidth(grid::kColumnPitch);
      return 0;
    case WM_TIMER:
      if (wParam == kClockTimer) form_.Tick();
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == 0 || HIWORD(wParam) == 1) {
        if (const auto command = MainMenu::CommandOf(LOWORD(wParam))) form_.Command(*command);
      }
      return 0;
    case TrayIcon::kCallbackMessage:
      form_.TrayNotification(TrayIcon::EventOf(lParam));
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
    case WM_ACTIVATE:
      focus_.OnActivate(Handle(), wParam);
      break;
    case WM_SETFOCUS:
      if (!loading_) focus_.OnSetFocus(Handle());
      return 0;
    case WM_TIMECHANGE:
    case WM_SETTINGCHANGE:
      // The user may have moved the system to another zone: following panes look again at the next tick.
      form_.ZonesChanged();
      break;
    case WM_CLOSE:
      // A later start handed over from now on would never run: refused, it tries again.
      laterStarts_.Close();
      // The panes are saved as they show now, not at a planned moment.
      planner_.Close();
      form_.QueryUnload();
      DestroyWindow(Handle());
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The session ends without closing the window: save now, it is the last chance.
      if (wParam) {
        laterStarts_.Close();
        planner_.Close();
        form_.EndSession();
      }
      return 0;
    case WM_DESTROY:
      form_.Unload();
      PostQuitMessage(0);
      return 0;
    default:
      if (tray_.IsTaskbarCreated(message)) {
        form_.ShellRestarted();
        return 0;
      }
      break;
  }
  return DefaultHandling(message, wParam, lParam);
}

void MainWindow::Load(const std::wstring& argumentText) {
  loading_ = true;
  form_.Load(argumentText);
  loading_ = false;
  if (GetFocus() == Handle()) focus_.OnSetFocus(Handle());
  // Later starts that came during start-up wait for their turn after the copy's own command line.
  laterStarts_.StartUpEnded();
  PostMessageW(Handle(), kLaterStartMessage, 0, 0);
}

bool MainWindow::QueueLaterStart(LPARAM copyData) {
  if (copyData == 0) return false;
  auto start = HandedOverStartOf(*reinterpret_cast<const COPYDATASTRUCT*>(copyData));
  if (!start || !laterStarts_.Add(std::move(*start))) return false;
  PostMessageW(Handle(), kLaterStartMessage, 0, 0);
  return true;
}

void MainWindow::RunLaterStarts() {
  const auto modalOpen = [this] { return !IsWindowEnabled(Handle()); };
  laterStarts_.RunWaiting(modalOpen, [this](const HandedOverStart& start) {
    // Its later start waits until now: had this copy ended before, that start would act on it itself.
    SingleInstance::TellTurnCame(start.laterCopyId);
    form_.LaterStart(start.argumentText);
  });
  // While a modal window of ours is open, the user is asked something: show that window instead.
  if (laterStarts_.Waiting() && modalOpen()) SetForegroundWindow(GetLastActivePopup(Handle()));
}

void MainWindow::AttachSystemCommands() { MSubclass::AttachMessage(this, Handle(), WM_SYSCOMMAND); }

void MainWindow::DetachSystemCommands() { MSubclass::DetachMessage(this, Handle(), WM_SYSCOMMAND); }

LRESULT MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_SYSCOMMAND) return 0;
  const auto passOn = [&] { return MSubclass::CallOldWindowProc(window, message, wParam, lParam); };
  return AtBoundary(
      L"Form1", L"ISubclass_WindowProc",
      [&] {
        if (const auto result = form_.SystemCommand(MainMenu::SystemCommandOf(wParam))) return *result;
        return passOn();
      },
      passOn);
}

void MainWindow::StartClock() { SetTimer(Handle(), kClockTimer, kClockInterval, nullptr); }

void MainWindow::StopClock() { KillTimer(Handle(), kClockTimer); }

void MainWindow::AppendAboutToSystemMenu() { MainMenu::AppendAboutToSystemMenu(Handle()); }

void MainWindow::SetTitle(const std::wstring& title) { WriteIfDifferent(Handle(), title); }

void MainWindow::SetVisible(bool visible) { ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE); }

void MainWindow::SetTopmost(bool topmost) {
  SetWindowPos(Handle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 105, 105, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void MainWindow::SetLocalTimeText(const std::wstring& text) { localTime_.SetText(text); }

void MainWindow::SetWindowWidth(double outerWidthTwips) {
  windowWidthTwips_ = outerWidthTwips;
  FitToGrid();
  RepaintLayout();
}

void MainWindow::SetFrameLeft(double leftTwips) {
  localTime_.SetLeft(leftTwips, Dpi());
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
  SetFrameLeft(localTime_.Left());
  panes_.Rescale(Dpi());
  RepaintLayout();
}

// The icons are the window's own, not its class's: they change with the window's DPI.
void MainWindow::LoadIcons() {
  // The old icons go once the new ones have taken their places.
  UniqueIcon oldBig = std::move(bigIcon_);
  UniqueIcon oldSmall = std::move(smallIcon_);
  bigIcon_ = LoadIconForDpi(IDI_WORLDIAL, SM_CXICON, Dpi());
  smallIcon_ = LoadIconForDpi(IDI_WORLDIAL, SM_CXSMICON, Dpi());
  SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
  SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
  tray_.LoadForDpi(Dpi());
}

void MainWindow::RepaintLayout() {
  // Moving a child and growing the window repaint only parts, in an order that lets the window's
  // background, erased beneath the frame (which draws none), cover the frame drawn before it. The
  // whole window and every child are repainted together instead, the window first; when the
  // grid is placed, once for every pane.
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::SetBusyPointer(bool busy) {
  busy_ = busy;
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void MainWindow::MakeOpaque() { MTranslucentWnd::MakeOpaque(Handle()); }

void MainWindow::MakeTranslucent(uint8_t alpha) { MTranslucentWnd::MakeTranslucent(Handle(), alpha); }

void MainWindow::Close() { SendMessageW(Handle(), WM_CLOSE, 0, 0); }

void MainWindow::CreatePaneWindow(int index, DisplayControl& pane) {
  panes_.Create(Handle(), index, pane, Dpi(), [this, index](POINT at) { OnPaneMenu(index, at); });
  planner_.PanesChanged();
}

void MainWindow::DestroyPaneWindow(int index) {
  panes_.Destroy(index);
  planner_.PanesChanged();
}

void MainWindow::PlacePanes(const std::vector<PanePlace>& grid) {
  panes_.Place(grid, Dpi());
  RepaintLayout();
}

std::optional<MenuCommand> MainWindow::ShowFileMenuAsPopup() {
  return MainMenu::CommandOf(tray_.PopUp(menu_.FileMenu()));
}

void MainWindow::FocusWindow() { SetForegroundWindow(Handle()); }

}  // namespace worldial
