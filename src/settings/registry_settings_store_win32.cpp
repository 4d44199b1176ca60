#include "settings/registry_settings_store_win32.h"

#include <windows.h>

#include "common/app_error.h"
#include "common/app_identity.h"
#include "winservices/registry_win32.h"

namespace worldial {

std::optional<std::wstring> RegistrySettingsStore::Read(const std::wstring& key) const {
  return Registry::ReadString(HKEY_CURRENT_USER, kKeyPath, key);
}

void RegistrySettingsStore::SaveSetting(const std::wstring& key, const std::wstring& value) {
  const LONG status = Registry::RegWriteString(HKEY_CURRENT_USER, kKeyPath, key, value);
  // A store that refuses a write is a failure like any other: the caller's guard decides.
  if (status != ERROR_SUCCESS)
    throw AppError(static_cast<int32_t>(status), kAppTitle, L"Cannot save the setting " + key);
}

bool RegistrySettingsStore::DeleteSetting(const std::wstring& key) {
  return Registry::RegDeleteValueAt(HKEY_CURRENT_USER, kKeyPath, key) == ERROR_SUCCESS;
}

}  // namespace worldial
