// The main window's menu bar, its accelerators and the About item of its system menu: the
// platform's command numbers as the rules know them, and the item states the rules set.
#pragma once

#include <windows.h>

#include <optional>

#include "mainwindow/form1.h"
#include "wingui/unique_handle_win32.h"

namespace worldial {

class MainMenu {
 public:
  // Loads the menu bar and the accelerators; the window the menu is given to destroys the menu.
  MainMenu();
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

  HMENU Handle() const { return menu_; }
  HACCEL Accelerators() const { return accelerators_; }
  // The shortcuts that also work while the planner has the focus: planning and copying the times.
  HACCEL PlannerAccelerators() const { return plannerAccelerators_.get(); }
  // The File menu, which the tray icon pops up.
  HMENU FileMenu() const { return GetSubMenu(menu_, 0); }

  void SetChecked(MenuItem item, bool checked);
  void SetEnabled(MenuItem item, bool enabled);

  static std::optional<MenuCommand> CommandOf(int id);
  // A pane's menu at a point on the screen, owned by `owner`; the id of the item chosen, 0 for none.
  static int TrackPaneMenu(HWND owner, POINT at, bool followsZone);
  static void AppendAboutToSystemMenu(HWND window);
  // A system command is compared whole: only the exact minimize command hides to the tray.
  static SystemCommandKind SystemCommandOf(WPARAM command);

 private:
  HMENU menu_ = nullptr;
  HACCEL accelerators_ = nullptr;
  UniqueAccelerators plannerAccelerators_;
};

}  // namespace worldial
