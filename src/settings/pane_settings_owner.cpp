#include "settings/pane_settings_owner.h"

namespace worldial {

void SavePaneKeys(PaneSettingsOwner& owner, SettingsStore& store) {
  for (int i = 0; i < owner.PaneCount(); ++i) {
    DisplayControl& pane = owner.Pane(i);
    store.SaveSetting(keys::HourStore(i), pane.HrTextProp());
    store.SaveSetting(keys::MinuteStore(i), pane.MinTextProp());
    store.SaveSetting(keys::ZoneTitle(i), pane.ZoneTitleProp());
  }
}

}  // namespace worldial
