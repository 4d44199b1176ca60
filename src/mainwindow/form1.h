// Form1: the main window's rules — start-up and shutdown, the pane grid, the clock tick, the
// unsaved-settings title, Save and Reset, the tray and the menu commands — independent of Win32.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/local_date_time.h"
#include "common/user_prompts.h"
#include "common/failure_boundary.h"
#include "mainwindow/form1_view.h"
#include "pane/display_control.h"
#include "settings/pane_settings_owner.h"
#include "settings/settings_store.h"
#include "zones/zone_clock.h"

namespace worldial {

class SettingsTransfer;

// The main window's system commands as the rules tell them apart; the window translates the
// platform's command numbers into them.
enum class SystemCommandKind { About, Minimize, Other };

// The tray icon's mouse events as the rules tell them apart.
enum class TrayMouseEvent { DoubleClick, RightButtonUp, Other };

// What the main window's rules use besides the window itself.
struct Form1Services {
  SettingsStore& store;
  ErrorReporter& errors;
  UserPrompts& prompts;
  const Clock& clock;
  const LocaleFormats& formats;
  SettingsTransfer& transfer;
  ZoneClock& zones;
  PaneKeyTable paneKeys = kPaneKeys;
};

class Form1 : public PaneHost, public PaneSettingsOwner {
 public:
  Form1(Form1View& view, const Form1Services& services);
  ~Form1() override;

  // Life cycle.
  void Load(const std::wstring& argumentText);
  void QueryUnload();
  void Unload();
  // The session ends (log-off, shutdown): the window is not closed, so save as unload would, once.
  void EndSession();

  void Tick();
  // The clock the panes read moved to a planned moment or back: every time is shown again at once.
  // What that rewrites in a following pane's offset boxes is not the user's edit: the title stays.
  void ShowTimesAgain();

  // PaneSettingsOwner and PaneHost.
  int PaneCount() const override { return static_cast<int>(panes_.size()); }
  DisplayControl& Pane(int index) override { return *panes_.at(static_cast<std::size_t>(index)); }
  PaneKeyTable PaneKeys() const override { return services_.paneKeys; }
  void SetPaneCount(int16_t newCount) override;
  void ShowPaneCount(int16_t newCount) override;
  void StorePaneCount() override;
  void SaveNow() override;
  void AutoSaveMsgOn() override;
  void AutoSaveMsgOff() override;
  void SetBusyPointer(bool busy) override;

  // Every command of the main menu, the tray's menu and the accelerators comes here. A command of an
  // item the menu shows disabled does nothing.
  void Command(MenuCommand command);
  void ResetSettings();
  void ImportSettings();
  void ImportSettingsFrom(const std::wstring& path);
  void ExportSettings();
  void ShowCheckClick();
  void TopmostClick();

  // A pane's menu: follow the zone (with the place chosen for it, if any), or go back to a fixed
  // offset, keeping the offset last shown and the title. A title the program gave the pane (its
  // default, the city part of a zone, its place's name) becomes the new place's name or the new
  // zone's city part; a title the user typed stays. A zone chosen without a place, or a fixed
  // offset, forgets the pane's place.
  void FollowZone(int index, const TimeZoneRule& zone, const std::optional<StoredPlace>& place = std::nullopt);
  void FixOffset(int index);
  // The system's zone, clock or settings changed: following panes look their rules up again, and
  // every shown time is formatted afresh at the next tick in case the user's formats changed.
  void ZonesChanged();

  // Tray notifications and the shell's restart.
  void TrayNotification(TrayMouseEvent event);
  void ShellRestarted();
  // System commands of the main window; nullopt when the window's own handling should run.
  std::optional<intptr_t> SystemCommand(SystemCommandKind command);

  // A later start of the program handed over its argument text and ended: one copy runs the clock.
  void LaterStart(const std::wstring& argumentText);

 private:
  void InitialLayout();
  // Runs a change of the grid's panes, then has the window lay the grid out once, also when the
  // change failed part-way.
  template <typename Change>
  void ChangeGrid(Change&& change);
  void PlaceGrid();
  void SetMenuChecked(MenuItem item, bool checked);
  void SetTopmostEnabled(bool enabled);
  void FillPanesFromStore(FailureBoundary& load);
  void ApplyStoredTranslucency();
  void CreatePane(int index);
  void LayOutPaneCount(int16_t newCount);
  void RemoveLastPane();
  void FitWindowToGrid(int paneCount);
  bool TitleIsTheProgramsOwn(int index) const;
  void HideToTray();
  void RestoreFromTray();

  Form1View& view_;
  Form1Services services_;
  std::vector<std::unique_ptr<DisplayControl>> panes_;
  int16_t lastPaneIndex_ = 0;
  // The local time Label7 was last written from; none before the first tick.
  std::optional<LocalDateTime> shownLocalTime_;
  // The menu's states: Show starts checked, Always On Top unchecked and enabled.
  bool showChecked_ = true;
  bool topmostChecked_ = false;
  bool topmostEnabled_ = true;
  bool trayBusy_ = false;
  bool keepTitle_ = false;
  bool trayIconShown_ = false;
  bool unloaded_ = false;
};

}  // namespace worldial
