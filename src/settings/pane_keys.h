// The keys of a pane, one row per field: the key's name, what a pane holds without it, how it goes
// into a pane and comes out of it, and when it is kept in the store and in a settings file. Start-up,
// Reset Settings, Save Settings Now, import and export all go through this one table, so a field
// added to a pane is one row here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "pane/display_control.h"
#include "settings/settings_store.h"
#include "settings/wds_file.h"

namespace worldial {

namespace defaults {
inline std::wstring Offset(int) { return L"0"; }
inline std::wstring ZoneTitle(int index) { return L"Zone " + std::to_wstring(index + 1); }
inline const std::wstring kTimeZone;  // a fixed offset
inline std::wstring TimeZone(int) { return kTimeZone; }
inline const std::wstring kPlace;  // no place chosen
inline std::wstring Place(int) { return kPlace; }
inline std::wstring OwnWorkingHours(int) { return {}; }  // the default hours
}  // namespace defaults

// When a field's key is kept, in the store and in a settings file.
enum class KeptWhen {
  // Whatever the pane holds; a settings file without the key cannot be imported.
  Always,
  // Only while the pane holds other than the default: otherwise the key is removed, so that settings
  // written without the field stay as they were, and a missing key reads as the default.
  UnlessDefault,
};

struct PaneKey {
  std::wstring_view name;  // the key is the name followed by the pane index in decimal
  std::wstring (*defaultText)(int index);
  const std::wstring& (DisplayControl::*read)() const;
  void (DisplayControl::*write)(const std::wstring& value);  // runs the pane's change rules
  // Whether the text was written to the pane yet: one never written is not saved.
  bool (DisplayControl::*written)() const;
  KeptWhen kept;
  bool inFile;
  // How a settings file's value longer than a read takes is shortened.
  WdsValueBound fileValue;

  std::wstring Key(int index) const { return std::wstring(name) + std::to_wstring(index); }
  std::wstring Default(int index) const { return defaultText(index); }
  // Whether the pane's value is one that is kept (not a default that KeptWhen::UnlessDefault drops).
  bool KeepsValue(const std::wstring& value, int index) const {
    return kept == KeptWhen::Always || value != Default(index);
  }
};

using PaneKeyTable = std::span<const PaneKey>;

// In the order every operation takes them: start-up and reset write them into a pane in this order,
// and a settings file holds them pass by pass in this order (all hours, all minutes, ...).
inline constexpr PaneKey kPaneKeys[] = {
    {L"HourStore", defaults::Offset, &DisplayControl::HrTextProp, &DisplayControl::SetHrTextProp,
     &DisplayControl::HrTextWritten, KeptWhen::Always, true, WdsValueBound::Cut},
    {L"MinuteStore", defaults::Offset, &DisplayControl::MinTextProp, &DisplayControl::SetMinTextProp,
     &DisplayControl::MinTextWritten, KeptWhen::Always, true, WdsValueBound::SameNumber},
    {L"ZoneTitle", defaults::ZoneTitle, &DisplayControl::ZoneTitleProp, &DisplayControl::SetZoneTitleProp,
     &DisplayControl::ZoneTitleWritten, KeptWhen::Always, true, WdsValueBound::Cut},
    // The zone the pane follows: only a pane that follows one has the key.
    {L"TimeZone", defaults::TimeZone, &DisplayControl::TimeZoneProp, &DisplayControl::SetTimeZoneProp,
     &DisplayControl::TimeZoneWritten, KeptWhen::UnlessDefault, true, WdsValueBound::Cut},
    // The place chosen for the pane: only a pane whose place was chosen has the key.
    {L"Place", defaults::Place, &DisplayControl::PlaceProp, &DisplayControl::SetPlaceProp,
     &DisplayControl::PlaceWritten, KeptWhen::UnlessDefault, true, WdsValueBound::Cut},
    // The pane's own working hours: only a pane that has its own has the key.
    {L"WorkingHours", defaults::OwnWorkingHours, &DisplayControl::WorkingHoursProp,
     &DisplayControl::SetWorkingHoursProp, &DisplayControl::WorkingHoursWritten, KeptWhen::UnlessDefault, true,
     WdsValueBound::Cut},
};

// Writes every field's default into the pane.
void ResetPane(DisplayControl& pane, int index, PaneKeyTable table);
// Removes every field's key of pane `index` from the store; a key that was never stored is no failure.
void DeletePaneKeys(SettingsStore& store, int index, PaneKeyTable table);
// Stores every field of the pane that was written to it; a field whose value is not kept removes its key.
void SavePane(const DisplayControl& pane, int index, SettingsStore& store, PaneKeyTable table);

}  // namespace worldial
