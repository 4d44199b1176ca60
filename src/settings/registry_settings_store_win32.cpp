#include "settings/registry_settings_store_win32.h"

#include <windows.h>

#include "common/app_error.h"
#include "common/app_identity.h"
#include "winservices/registry_win32.h"

namespace worldial {

std::optional<std::wstring> RegistrySettingsStore::Read(const std::wstring& key) const {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!reading_) {
      reading_.emplace(HKEY_CURRENT_USER, kKeyPath);
      if (!reading_->IsOpen()) {
        reading_.reset();
        return std::nullopt;
      }
    }
    const Registry::RawValue value = reading_->ReadRaw(key);
    if (value.status != ERROR_KEY_DELETED) return Registry::StringFrom(value);
    reading_.reset();
  }
  return std::nullopt;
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
