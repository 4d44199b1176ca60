#include "settings/registry_settings_store_win32.h"

#include <windows.h>

#include "common/unique_handle_win32.h"
#include "errors/app_error.h"

namespace worldial {

std::optional<std::wstring> RegistrySettingsStore::Read(const std::wstring& key) const {
  DWORD bytes = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, kKeyPath, key.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, kKeyPath, key.c_str(), RRF_RT_REG_SZ, nullptr, value.data(), &bytes) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  value.resize(wcsnlen(value.c_str(), value.size()));
  return value;
}

void RegistrySettingsStore::SaveSetting(const std::wstring& key, const std::wstring& value) {
  UniqueHKey settings;
  LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                   settings.put(), nullptr);
  if (status == ERROR_SUCCESS) {
    status = RegSetValueExW(settings.get(), key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }
  // A store that refuses a write is a failure like any other: the caller's guard decides.
  if (status != ERROR_SUCCESS) throw AppError(static_cast<int32_t>(status), L"Worldial", L"Cannot save the setting " + key);
}

bool RegistrySettingsStore::DeleteSetting(const std::wstring& key) {
  UniqueHKey settings;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, KEY_SET_VALUE, settings.put()) != ERROR_SUCCESS) return false;
  return RegDeleteValueW(settings.get(), key.c_str()) == ERROR_SUCCESS;
}

}  // namespace worldial
