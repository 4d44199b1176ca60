// The settings store in the registry: HKEY_CURRENT_USER\Software\Worldial\Settings, one REG_SZ per key.
#pragma once

#include <optional>

#include "settings/settings_store.h"
#include "winservices/registry_win32.h"

namespace worldial {

class RegistrySettingsStore : public SettingsStore {
 public:
  static constexpr wchar_t kKeyPath[] = L"Software\\Worldial\\Settings";

  // Reads go through one key opened at the first read and kept: loading the settings is one open
  // and one query per value. A key deleted meanwhile (by the registry editor) is opened again.
  std::optional<std::wstring> Read(const std::wstring& key) const override;
  void SaveSetting(const std::wstring& key, const std::wstring& value) override;
  bool DeleteSetting(const std::wstring& key) override;

 private:
  // Open, or empty while the key could not be opened (it does not exist before the first save).
  mutable std::optional<Registry::KeyForReading> reading_;
};

}  // namespace worldial
