// The main window's icon in the notification area: its data and its icon at the window's DPI, the
// shell's restart notice, and the menu it pops up.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include "mainwindow/form1.h"
#include "wingui/unique_handle_win32.h"

namespace worldial {

class TrayIcon {
 public:
  // Tray notifications come on a message of our own, never one the window also gets for other reasons.
  static constexpr UINT kCallbackMessage = WM_APP + 1;

  TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // The window whose icon this is; it gets the notifications.
  void SetOwner(HWND owner) { owner_ = owner; }
  // Takes the icon at the size of `dpi`; an icon in the tray shows it at once.
  void LoadForDpi(int dpi);
  // False when the icon is not in the tray afterwards.
  bool Add();
  void Remove();
  // The shell announces that it restarted and knows no icon.
  bool IsTaskbarCreated(UINT message) const { return taskbarCreated_ != 0 && message == taskbarCreated_; }
  // The mouse event a notification carries.
  static TrayMouseEvent EventOf(LPARAM notification);
  // Pops `menu` up at the pointer; the command chosen, or 0.
  int PopUp(HMENU menu) const;

 private:
  HWND owner_ = nullptr;
  UINT taskbarCreated_ = 0;
  UniqueIcon icon_;
  NOTIFYICONDATAW data_{};
  bool shown_ = false;
};

}  // namespace worldial
