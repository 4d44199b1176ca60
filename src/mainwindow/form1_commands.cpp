// Form1's commands: the menus' and accelerators' commands, Reset, import and export, the tray,
// Always On Top, a pane's zone, the system commands and the texts later starts hand over.
#include "mainwindow/form1.h"

#include <algorithm>

#include "common/app_identity.h"
#include "common/text_limit.h"
#include "mainwindow/command_line.h"
#include "places/stored_place.h"
#include "settings/settings_transfer.h"
#include "zones/zone_names.h"

namespace worldial {
namespace {

// The title a zone gives a pane: its city part, cut as the pane cuts any title.
std::wstring TitleFromZone(const TimeZoneRule& zone) {
  return std::wstring(CutToLimit(CityPart(zone.displayName), DisplayControl::kTitleLimit));
}

}  // namespace

void Form1::Command(MenuCommand command) {
  // What is stored or written takes the panes as they show now, never a planned moment.
  if (command == MenuCommand::Options || command == MenuCommand::SaveNow || command == MenuCommand::Import ||
      command == MenuCommand::Export || command == MenuCommand::ResetSettings) {
    view_.ClosePlanner();
  }
  switch (command) {
    case MenuCommand::Options:
      return view_.ShowOptions();
    case MenuCommand::SaveNow:
      return SaveNow();
    case MenuCommand::Topmost:
      if (topmostEnabled_) TopmostClick();
      return;
    case MenuCommand::ShowCheck:
      return ShowCheckClick();
    case MenuCommand::Import:
      return ImportSettings();
    case MenuCommand::Export:
      return ExportSettings();
    case MenuCommand::Exit:
      return view_.Close();
    case MenuCommand::Help:
      return view_.OpenHelp();
    case MenuCommand::UpdateCheck:
      return view_.OpenUpdatePage();
    case MenuCommand::ResetSettings:
      return ResetSettings();
    case MenuCommand::About:
      return view_.ShowAbout();
    case MenuCommand::PlanATime:
      return view_.ShowPlanner();
    case MenuCommand::CopyAllTimes:
      return view_.CopyAllTimes();
  }
}

void Form1::ResetSettings() {
  if (!services_.prompts.AskYesNo(L"Warning!  This will delete ALL Worldial settings.  Do you want to continue?",
                                  kAppTitle, PromptIcon::Warning, DefaultAnswer::No)) {
    return;
  }
  SettingsStore& store = services_.store;
  for (int i = 0; i < PaneCount(); ++i) {
    ResetPane(Pane(i), i, PaneKeys());
    DeletePaneKeys(store, i, PaneKeys());
  }
  AutoSaveMsgOff();
  services_.prompts.ShowMessage(L"All Settings Deleted.", kAppTitle, PromptIcon::Information);
}

void Form1::ImportSettings() { services_.transfer.ImportSettings(*this); }

void Form1::ImportSettingsFrom(const std::wstring& path) { services_.transfer.ImportSettingsFrom(*this, path); }

void Form1::ExportSettings() { services_.transfer.ExportSettings(*this); }

void Form1::HideToTray() {
  // Without an icon there would be no way back to a hidden window: stay on screen instead.
  if (!view_.TrayAdd()) return;
  trayIconShown_ = true;
  SetMenuChecked(MenuItem::ShowCheck, false);
  view_.SetVisible(false);
  SetTopmostEnabled(false);
}

void Form1::RestoreFromTray() {
  SetMenuChecked(MenuItem::ShowCheck, true);
  view_.TrayRemove();
  trayIconShown_ = false;
  view_.SetVisible(true);
  SetTopmostEnabled(true);
}

void Form1::SetMenuChecked(MenuItem item, bool checked) {
  (item == MenuItem::ShowCheck ? showChecked_ : topmostChecked_) = checked;
  view_.SetMenuChecked(item, checked);
}

void Form1::SetTopmostEnabled(bool enabled) {
  topmostEnabled_ = enabled;
  view_.SetMenuEnabled(MenuItem::Topmost, enabled);
}

void Form1::ShowCheckClick() {
  if (showChecked_) {
    HideToTray();
  } else {
    RestoreFromTray();
  }
}

void Form1::TopmostClick() {
  const bool topmost = !topmostChecked_;
  SetMenuChecked(MenuItem::Topmost, topmost);
  view_.SetTopmost(topmost);
}

void Form1::FollowZone(int index, const TimeZoneRule& zone, const std::optional<StoredPlace>& place) {
  DisplayControl& pane = Pane(index);
  if (TitleIsTheProgramsOwn(index)) pane.SetZoneTitleProp(place ? place->name : TitleFromZone(zone));
  pane.SetTimeZoneProp(zone.keyName);
  pane.SetPlaceProp(place ? StoredPlaceText(*place) : defaults::kPlace);
}

bool Form1::TitleIsTheProgramsOwn(int index) const {
  // Nothing records who wrote a title, so it is told by its text, which also holds after a restart
  // or an import: a pane's default title, the title a zone of the system gives a pane, or the name
  // of a place. A zone's or a place's title outlives "Fixed Offset", which keeps the offset that the
  // title names, and the place key that "Fixed Offset" forgets.
  const DisplayControl& pane = *panes_.at(static_cast<std::size_t>(index));
  const std::wstring& title = pane.ZoneTitleProp();
  if (title == defaults::ZoneTitle(index)) return true;
  if (pane.PanePlace() && pane.PanePlace()->name == title) return true;
  const std::vector<TimeZoneRule> zones = services_.zones.Catalogue().Zones();
  return std::any_of(zones.begin(), zones.end(),
                     [&](const TimeZoneRule& zone) { return TitleFromZone(zone) == title; }) ||
         IsAPlacesTitle(title);
}

void Form1::FixOffset(int index) {
  Pane(index).SetTimeZoneProp(defaults::kTimeZone);
  Pane(index).SetPlaceProp(defaults::kPlace);
}

void Form1::ZonesChanged() {
  services_.zones.Refresh();
  shownLocalTime_.reset();
  for (const auto& pane : panes_) pane->FormatsChanged();
}

void Form1::TrayNotification(TrayMouseEvent event) {
  if (trayBusy_) return;
  trayBusy_ = true;
  auto handler = FailureBoundary::ReportingTo(services_.errors, L"Form1", L"Form_MouseMove");
  handler.Run([&] {
    if (event == TrayMouseEvent::DoubleClick) {
      RestoreFromTray();
      view_.FocusWindow();
    } else if (event == TrayMouseEvent::RightButtonUp) {
      // The chosen command runs here, while the tray still counts as busy: a dialog it opens must
      // not let the icon open a second menu or restore the window behind that dialog.
      if (const auto chosen = view_.ShowFileMenuAsPopup()) Command(*chosen);
    }
  });
  trayBusy_ = false;
}

void Form1::ShellRestarted() {
  // The new shell knows nothing of our icon; if it will not take it, the window must come back.
  if (trayIconShown_ && !view_.TrayAdd()) RestoreFromTray();
}

std::optional<intptr_t> Form1::SystemCommand(SystemCommandKind command) {
  if (command == SystemCommandKind::About) {
    view_.ShowAbout();
    return 0;
  }
  if (command == SystemCommandKind::Minimize) {
    HideToTray();
    return 0;
  }
  return std::nullopt;
}

void Form1::LaterStart(const std::wstring& argumentText) {
  // The log-on entry runs while we already run: the user asked for nothing to be shown.
  if (IsRegistryStart(argumentText)) return;
  // Anything else means the user wants the clock: back from the tray and to the front.
  if (trayIconShown_) RestoreFromTray();
  view_.FocusWindow();
  if (NamesSettingsFile(argumentText)) ImportSettingsFrom(SettingsFilePath(argumentText));
}

}  // namespace worldial
