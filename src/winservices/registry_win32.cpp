#include "winservices/registry_win32.h"

#include "common/unique_handle_win32.h"
#include "winservices/cut_at_null.h"

namespace worldial::Registry {
namespace {

// Reads a REG_SZ value of the given size in bytes. The buffer is one character longer than the
// data and starts as spaces; trailing spaces are trimmed from the whole buffer before the text
// is cut at its first NUL, so stored trailing spaces survive only behind a terminating NUL.
RegistryValue ReadText(HKEY key, const std::wstring& valueName, DWORD size, const RegistryValue& defaultValue) {
  std::wstring buffer((size + sizeof(wchar_t) - 1) / sizeof(wchar_t) + 1, L' ');
  DWORD bufferSize = size;
  if (RegQueryValueExW(key, valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()),
                       &bufferSize) != ERROR_SUCCESS) {
    return defaultValue;
  }
  buffer.erase(buffer.find_last_not_of(L' ') + 1);
  return CutAtNull(buffer);
}

RegistryValue ReadNumber(HKEY key, const std::wstring& valueName, const RegistryValue& defaultValue) {
  DWORD number = 0;
  DWORD size = sizeof(number);
  if (RegQueryValueExW(key, valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size) !=
      ERROR_SUCCESS) {
    return defaultValue;
  }
  return static_cast<int32_t>(number);
}

}  // namespace

LONG RegWriteString(HKEY root, const std::wstring& keyPath, const std::wstring& valueName, const std::wstring& text) {
  UniqueHKey key;
  // Writing one value needs no more than the right to set values.
  const LONG created = RegCreateKeyExW(root, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                                       nullptr, key.put(), nullptr);
  if (created != ERROR_SUCCESS) return created;
  // The text and its terminating NUL; an empty text stores the NUL alone.
  const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key.get(), valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size);
}

RegistryValue RegReadValue(HKEY root, const std::wstring& keyPath, const std::wstring& valueName,
                           const RegistryValue& defaultValue) {
  UniqueHKey key;
  if (RegOpenKeyExW(root, keyPath.c_str(), 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) return defaultValue;
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
    return defaultValue;
  }
  switch (type) {
    case REG_SZ:
      return ReadText(key.get(), valueName, size, defaultValue);
    case REG_DWORD:
      return ReadNumber(key.get(), valueName, defaultValue);
    default:
      return defaultValue;
  }
}

LONG RegDeleteValueAt(HKEY root, const std::wstring& keyPath, const std::wstring& valueName) {
  UniqueHKey key;
  const LONG opened = RegOpenKeyExW(root, keyPath.c_str(), 0, KEY_SET_VALUE, key.put());
  if (opened != ERROR_SUCCESS) return opened;
  return RegDeleteValueW(key.get(), valueName.c_str());
}

std::vector<std::wstring> RegSubkeyNames(HKEY root, const std::wstring& keyPath) {
  std::vector<std::wstring> names;
  UniqueHKey key;
  if (RegOpenKeyExW(root, keyPath.c_str(), 0, KEY_ENUMERATE_SUB_KEYS, key.put()) != ERROR_SUCCESS) return names;
  // Key names are at most 255 characters.
  wchar_t name[256];
  for (DWORD index = 0;; ++index) {
    DWORD length = 256;
    if (RegEnumKeyExW(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  return names;
}

std::vector<BYTE> RegReadBinary(HKEY root, const std::wstring& keyPath, const std::wstring& valueName) {
  UniqueHKey key;
  if (RegOpenKeyExW(root, keyPath.c_str(), 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) return {};
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_BINARY) {
    return {};
  }
  std::vector<BYTE> data(size);
  if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, data.data(), &size) != ERROR_SUCCESS ||
      type != REG_BINARY) {
    return {};
  }
  data.resize(size);
  return data;
}

std::wstring RegReadMuiText(HKEY root, const std::wstring& keyPath, const std::wstring& valueName) {
  UniqueHKey key;
  if (RegOpenKeyExW(root, keyPath.c_str(), 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) return {};
  wchar_t text[256] = {};
  DWORD size = 0;
  if (RegLoadMUIStringW(key.get(), valueName.c_str(), text, sizeof(text), &size, 0, nullptr) != ERROR_SUCCESS) {
    return {};
  }
  return CutAtNull(std::wstring_view(text, 256));
}

}  // namespace worldial::Registry
