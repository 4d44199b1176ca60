/*
 * Resets, deletes and saves a pane's fields by walking the key table and calling the pane through
 * each row's member pointers.
 */
#include "settings/pane_keys.h"

namespace worldial {

void ResetPane(DisplayControl& pane, int index, PaneKeyTable table) {
  for (const PaneKey& field : table) (pane.*field.write)(field.Default(index));
}

void DeletePaneKeys(SettingsStore& store, int index, PaneKeyTable table) {
  for (const PaneKey& field : table) store.DeleteSetting(field.Key(index));
}

void SavePane(const DisplayControl& pane, int index, SettingsStore& store, PaneKeyTable table) {
  for (const PaneKey& field : table) {
    // A text never written (start-up stopped before it) would only wipe the stored one.
    if (!(pane.*field.written)()) continue;
    const std::wstring& value = (pane.*field.read)();
    const std::wstring key = field.Key(index);
    if (field.KeepsValue(value, index)) {
      store.SaveSetting(key, value);
    } else if (store.Read(key)) {
      // Pane 2 back at its default zone loses TimeZone2 here; the read first avoids deleting a key
      // that is not stored.
      store.DeleteSetting(key);
    }
  }
}

}  // namespace worldial
