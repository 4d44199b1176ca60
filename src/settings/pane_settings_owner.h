// What the settings commands (save, reset, import, export, Options) need of the main window.
#pragma once

#include <cstdint>

#include "pane/display_control.h"
#include "settings/settings_store.h"

namespace worldial {

class PaneSettingsOwner {
 public:
  virtual ~PaneSettingsOwner() = default;
  virtual int PaneCount() const = 0;
  virtual DisplayControl& Pane(int index) = 0;
  // Lays out the new number of panes, stores NumPanes and re-applies translucency.
  virtual void SetPaneCount(int16_t newCount) = 0;
  // Save Settings Now: every shown pane's three keys, then the plain title.
  virtual void SaveNow() = 0;
  virtual void AutoSaveMsgOff() = 0;
  virtual void SetBusyPointer(bool busy) = 0;
};

// Writes HourStore, MinuteStore and ZoneTitle of every shown pane, pane by pane; a text that was
// never written to its pane is left as stored. A pane that follows a zone also writes TimeZone; one
// that stopped following removes it, so that a store of fixed offsets holds no such key.
void SavePaneKeys(PaneSettingsOwner& owner, SettingsStore& store);

}  // namespace worldial
