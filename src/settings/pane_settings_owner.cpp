/*
 * Saves the shown panes in index order, using the owner's key table.
 */
#include "settings/pane_settings_owner.h"

namespace worldial {

void SavePaneKeys(PaneSettingsOwner& owner, SettingsStore& store) {
  for (int i = 0; i < owner.PaneCount(); ++i) SavePane(owner.Pane(i), i, store, owner.PaneKeys());
}

}  // namespace worldial
