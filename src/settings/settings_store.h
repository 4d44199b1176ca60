// The per-user settings store of application "Worldial", section "Settings", and its keys beside
// those of the panes (settings/pane_keys.h).
#pragma once

#include <optional>
#include <string>

namespace worldial {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or nullopt when the key does not exist.
  virtual std::optional<std::wstring> Read(const std::wstring& key) const = 0;
  virtual void SaveSetting(const std::wstring& key, const std::wstring& value) = 0;
  // False when the key did not exist (or could not be removed).
  virtual bool DeleteSetting(const std::wstring& key) = 0;

  std::wstring GetSetting(const std::wstring& key, const std::wstring& defaultValue) const {
    return Read(key).value_or(defaultValue);
  }
};

// No more panes than the Options dialog offers: a larger stored count would exhaust window handles.
inline constexpr int kMaxPanes = 12;

// Every key the program stores, besides the panes' own (one row each in settings/pane_keys.h).
namespace keys {
inline const std::wstring kNumPanes = L"NumPanes";
inline const std::wstring kTranslucent = L"Translucent";
inline const std::wstring kTranslucency = L"Translucency";
inline const std::wstring kSysStart = L"SysStart";
// The working hours, written only once the user has changed them.
inline const std::wstring kWorkingHours = L"WorkingHours";
// A settings file's count of panes, which the store keeps as NumPanes.
inline const std::wstring kTotalPanels = L"TotalPanels";
}  // namespace keys

namespace defaults {
inline const std::wstring kNumPanes = L"6";
inline const std::wstring kTranslucent = L"0";
inline const std::wstring kTranslucency = L"255";
inline const std::wstring kSysStart = L"0";
}  // namespace defaults

}  // namespace worldial
