#include "settings/pane_settings_owner.h"

namespace worldial {

void SavePaneKeys(PaneSettingsOwner& owner, SettingsStore& store) {
  for (int i = 0; i < owner.PaneCount(); ++i) {
    DisplayControl& pane = owner.Pane(i);
    // A text never written (start-up stopped before it) would only wipe the stored one.
    if (pane.HrTextWritten()) store.SaveSetting(keys::HourStore(i), pane.HrTextProp());
    if (pane.MinTextWritten()) store.SaveSetting(keys::MinuteStore(i), pane.MinTextProp());
    if (pane.ZoneTitleWritten()) store.SaveSetting(keys::ZoneTitle(i), pane.ZoneTitleProp());
    if (!pane.TimeZoneWritten()) continue;
    if (!pane.TimeZoneProp().empty()) {
      store.SaveSetting(keys::TimeZone(i), pane.TimeZoneProp());
    } else if (store.Read(keys::TimeZone(i))) {
      store.DeleteSetting(keys::TimeZone(i));
    }
  }
}

}  // namespace worldial
