#include "mainwindow/tray_icon_win32.h"

#include <iterator>
#include <string>

#include "common/app_identity.h"
#include "resources/resource_ids.h"
#include "wingui/dpi_win32.h"
#include "wingui/lazy_library_win32.h"

namespace worldial {
namespace {

constexpr UINT kTrayIconId = 1;

// Shell_NotifyIconW from shell32, loaded the first time the tray is used.
bool NotifyIcon(DWORD message, NOTIFYICONDATAW& data) {
  auto* notify = ShellLibrary().Find<decltype(Shell_NotifyIconW)>("Shell_NotifyIconW");
  return notify && notify(message, &data);
}

}  // namespace

TrayIcon::TrayIcon() : taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {}

void TrayIcon::LoadForDpi(int dpi) {
  // The old icon goes once the new one has taken its place.
  UniqueIcon old = std::move(icon_);
  icon_ = LoadIconForDpi(IDI_TRAY_CLOCK, SM_CXSMICON, dpi);
  if (shown_) {
    data_.uFlags = NIF_ICON;
    data_.hIcon = icon_.get();
    NotifyIcon(NIM_MODIFY, data_);
  }
}

bool TrayIcon::Add() {
  data_ = NOTIFYICONDATAW{};
  data_.cbSize = sizeof(data_);
  data_.hWnd = owner_;
  data_.uID = kTrayIconId;
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data_.uCallbackMessage = kCallbackMessage;
  data_.hIcon = icon_.get();
  const std::wstring tip =
      std::wstring(kAppTitle) + L" " + std::to_wstring(kVersionMajor) + L"." + std::to_wstring(kVersionMinor);
  tip.copy(data_.szTip, std::size(data_.szTip) - 1);
  // Adding fails too when the icon is already there (a shell that kept its icons, or a
  // TaskbarCreated broadcast by another program): an icon the shell still knows needs no adding.
  shown_ = NotifyIcon(NIM_ADD, data_) || NotifyIcon(NIM_MODIFY, data_);
  return shown_;
}

void TrayIcon::Remove() {
  NOTIFYICONDATAW remove{};
  remove.cbSize = sizeof(remove);
  remove.hWnd = owner_;
  remove.uID = kTrayIconId;
  NotifyIcon(NIM_DELETE, remove);
  shown_ = false;
}

TrayMouseEvent TrayIcon::EventOf(LPARAM notification) {
  const UINT mouseMessage = LOWORD(notification);
  if (mouseMessage == WM_LBUTTONDBLCLK) return TrayMouseEvent::DoubleClick;
  if (mouseMessage == WM_RBUTTONUP) return TrayMouseEvent::RightButtonUp;
  return TrayMouseEvent::Other;
}

int TrayIcon::PopUp(HMENU menu) const {
  POINT cursor{};
  GetCursorPos(&cursor);
  // Without the foreground, the menu would not close when the user clicks elsewhere.
  SetForegroundWindow(owner_);
  const auto chosen =
      static_cast<int>(TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, cursor.x, cursor.y, 0, owner_, nullptr));
  PostMessageW(owner_, WM_NULL, 0, 0);
  return chosen;
}

}  // namespace worldial
