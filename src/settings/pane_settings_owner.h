// What the settings commands (save, reset, import, export, Options) need of the main window.
#pragma once

#include <cstdint>

#include "pane/display_control.h"
#include "settings/pane_keys.h"
#include "settings/settings_store.h"

namespace worldial {

class PaneSettingsOwner {
 public:
  virtual ~PaneSettingsOwner() = default;
  virtual int PaneCount() const = 0;
  virtual DisplayControl& Pane(int index) = 0;
  // The keys each pane is stored under.
  virtual PaneKeyTable PaneKeys() const = 0;
  // Lays out the new number of panes, stores NumPanes and re-applies translucency.
  virtual void SetPaneCount(int16_t newCount) = 0;
  // The same without storing NumPanes, for a caller that stores the panes' keys first and then the
  // count (StorePaneCount), so that the stored count never stands over panes it does not describe.
  virtual void ShowPaneCount(int16_t newCount) = 0;
  virtual void StorePaneCount() = 0;
  // Save Settings Now: every shown pane's keys, then the plain title.
  virtual void SaveNow() = 0;
  virtual void AutoSaveMsgOff() = 0;
  virtual void SetBusyPointer(bool busy) = 0;
};

// Writes the keys of every shown pane, pane by pane (SavePane); a text that was never written to
// its pane is left as stored.
void SavePaneKeys(PaneSettingsOwner& owner, SettingsStore& store);

}  // namespace worldial
