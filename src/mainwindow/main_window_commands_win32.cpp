// What the main window's commands open: a pane's menu and the Time Zone dialog, About, Options, the
// help page and the update page.
#include "about/frm_about_win32.h"
#include "common/app_identity.h"
#include "common/maker_addresses.h"
#include "mainwindow/main_window_win32.h"
#include "resources/resource_ids.h"
#include "settings/frm_options_win32.h"
#include "wingui/app_identity_win32.h"
#include "wingui/link_label_win32.h"
#include "zones/frm_time_zone_win32.h"

namespace worldial {

void MainWindow::OnPaneMenu(int index, POINT at) {
  const int chosen = MainMenu::TrackPaneMenu(Handle(), at, form_.Pane(index).FollowsZone());
  if (chosen == IDM_PANE_TIME_ZONE) return ChooseZone(index);
  if (chosen == IDM_PANE_FIXED_OFFSET) return form_.FixOffset(index);
  if (const auto command = MainMenu::CommandOf(chosen)) form_.Command(*command);
}

void MainWindow::ChooseZone(int index) {
  // The system's list is slow to build: once for each opening of the dialog.
  SetBusyPointer(true);
  const std::vector<TimeZoneRule> zones = services_.zones.Catalogue().Zones();
  SetBusyPointer(false);
  if (const auto chosen = ShowTimeZoneDialog(Handle(), zones, form_.Pane(index).TimeZoneProp())) {
    form_.FollowZone(index, chosen->zone, chosen->place);
  }
}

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
