/*
 * Loads the main window's menu and shortcuts from the program's resources and translates between
 * Win32 command numbers and the values Form1's rules work with. The constructor loads both, then
 * derives the planner's smaller shortcut table from the full one. Chosen numbers become commands
 * through one table, while check marks and greying go the other way, from a MenuItem to its
 * number.
 */
#include "mainwindow/main_menu_win32.h"

#include <vector>

#include "resources/resource_ids.h"

namespace worldial {
namespace {

struct MenuCommandId {
  int id;
  MenuCommand command;
};
constexpr MenuCommandId kMenuCommands[] = {
    {IDM_OPTIONS, MenuCommand::Options},
    {IDM_SAVE_NOW, MenuCommand::SaveNow},
    {IDM_TOPMOST, MenuCommand::Topmost},
    {IDM_SHOW, MenuCommand::ShowCheck},
    {IDM_IMPORT, MenuCommand::Import},
    {IDM_EXPORT, MenuCommand::Export},
    {IDM_EXIT, MenuCommand::Exit},
    {IDM_HELP, MenuCommand::Help},
    {IDM_UPDATE_CHECK, MenuCommand::UpdateCheck},
    {IDM_RESET_SETTINGS, MenuCommand::ResetSettings},
    {IDM_ABOUT, MenuCommand::About},
    {IDM_PLAN_TIME, MenuCommand::PlanATime},
    {IDM_COPY_TIMES, MenuCommand::CopyAllTimes},
};

// Taken from the main window's table, so that each shortcut is written once.
UniqueAccelerators PlannerShortcuts(HACCEL all) {
  // With a null buffer the call only returns the number of entries, which sizes the vector for the
  // second call.
  std::vector<ACCEL> entries(static_cast<std::size_t>(CopyAcceleratorTableW(all, nullptr, 0)));
  CopyAcceleratorTableW(all, entries.data(), static_cast<int>(entries.size()));
  std::erase_if(entries, [](const ACCEL& entry) { return entry.cmd != IDM_PLAN_TIME && entry.cmd != IDM_COPY_TIMES; });
  return UniqueAccelerators(CreateAcceleratorTableW(entries.data(), static_cast<int>(entries.size())));
}

UINT MenuId(MenuItem item) { return item == MenuItem::ShowCheck ? IDM_SHOW : IDM_TOPMOST; }

}  // namespace

MainMenu::MainMenu() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  menu_ = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAINMENU));
  accelerators_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_ACCELERATORS));
  // Must follow the load above, since it copies its entries from that table.
  plannerAccelerators_ = PlannerShortcuts(accelerators_);
}

void MainMenu::SetChecked(MenuItem item, bool checked) {
  // MF_BYCOMMAND finds the item by its number, also inside submenus, so its position in the menu
  // does not matter.
  CheckMenuItem(menu_, MenuId(item), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void MainMenu::SetEnabled(MenuItem item, bool enabled) {
  EnableMenuItem(menu_, MenuId(item), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

std::optional<MenuCommand> MainMenu::CommandOf(int id) {
  for (const auto& entry : kMenuCommands) {
    if (entry.id == id) return entry.command;
  }
  return std::nullopt;
}

int MainMenu::TrackPaneMenu(HWND owner, POINT at, bool followsZone) {
  // Loaded afresh for each showing, so an item deleted below is back the next time.
  const UniqueMenu menu(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_PANEMENU)));
  HMENU items = GetSubMenu(menu.get(), 0);
  if (!followsZone) DeleteMenu(items, IDM_PANE_FIXED_OFFSET, MF_BYCOMMAND);
  // TPM_RETURNCMD makes the result the chosen item's number, or 0 when the menu is dismissed;
  // TPM_NONOTIFY sends the owner no message, so the caller must act on the result.
  return static_cast<int>(
      TrackPopupMenu(items, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
}

void MainMenu::AppendAboutToSystemMenu(HWND window) {
  // FALSE yields the window's own copy of the system menu, which may be changed; TRUE would
  // restore the default one.
  HMENU systemMenu = GetSystemMenu(window, FALSE);
  AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(systemMenu, MF_STRING, IDM_SYS_ABOUT, L"&About Worldial...");
}

SystemCommandKind MainMenu::SystemCommandOf(WPARAM command) {
  if (command == IDM_SYS_ABOUT) return SystemCommandKind::About;
  if (command == SC_MINIMIZE) return SystemCommandKind::Minimize;
  // For Other, Form1::SystemCommand returns nullopt, which leaves the command to the window's own
  // handling.
  return SystemCommandKind::Other;
}

}  // namespace worldial
