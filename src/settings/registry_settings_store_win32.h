// The settings store in the registry: HKEY_CURRENT_USER\Software\Worldial\Settings, one REG_SZ per key.
#pragma once

#include "settings/settings_store.h"

namespace worldial {

class RegistrySettingsStore : public SettingsStore {
 public:
  static constexpr wchar_t kKeyPath[] = L"Software\\Worldial\\Settings";

  std::optional<std::wstring> Read(const std::wstring& key) const override;
  void SaveSetting(const std::wstring& key, const std::wstring& value) override;
  bool DeleteSetting(const std::wstring& key) override;
};

}  // namespace worldial
