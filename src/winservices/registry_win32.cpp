#include "winservices/registry_win32.h"

#include <cstring>

#include "winservices/cut_at_null.h"

namespace worldial::Registry {
namespace {

// The characters of REG_SZ data as stored; an odd last byte fills the low half of a last character.
std::wstring Characters(const std::vector<BYTE>& bytes, wchar_t filler) {
  std::wstring text((bytes.size() + sizeof(wchar_t) - 1) / sizeof(wchar_t), filler);
  if (!bytes.empty()) std::memcpy(text.data(), bytes.data(), bytes.size());
  return text;
}

// The text as RegReadValue has always given it: the data in a buffer of spaces one character longer,
// trimmed of trailing spaces before it is cut at its first NUL, so stored trailing spaces survive
// only behind a terminating NUL.
std::wstring ServiceText(const std::vector<BYTE>& bytes) {
  std::wstring buffer = Characters(bytes, L' ') + L' ';
  buffer.erase(buffer.find_last_not_of(L' ') + 1);
  return CutAtNull(buffer);
}

// A REG_DWORD of more than four bytes does not fit the number and is unreadable.
std::optional<int32_t> ServiceNumber(const std::vector<BYTE>& bytes) {
  DWORD number = 0;
  if (bytes.size() > sizeof(number)) return std::nullopt;
  if (!bytes.empty()) std::memcpy(&number, bytes.data(), bytes.size());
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

KeyForReading::KeyForReading(HKEY root, const std::wstring& keyPath)
    : opened_(RegOpenKeyExW(root, keyPath.c_str(), 0, KEY_QUERY_VALUE, key_.put())) {}

RawValue KeyForReading::ReadRaw(const std::wstring& valueName) const {
  if (!IsOpen()) return RawValue{opened_, REG_NONE, {}};
  // Settings are short: one query reads most values whole; a longer one, or one that grew between
  // two queries, is asked again with the size the registry gave.
  RawValue value;
  value.bytes.resize(256);
  for (;;) {
    auto size = static_cast<DWORD>(value.bytes.size());
    value.status = RegQueryValueExW(key_.get(), valueName.c_str(), nullptr, &value.type, value.bytes.data(), &size);
    if (value.status == ERROR_MORE_DATA) {
      value.bytes.resize(size);
      continue;
    }
    if (value.status != ERROR_SUCCESS) return RawValue{value.status, REG_NONE, {}};
    value.bytes.resize(size);
    return value;
  }
}

std::optional<std::wstring> KeyForReading::ReadString(const std::wstring& valueName) const {
  return StringFrom(ReadRaw(valueName));
}

std::optional<std::wstring> StringFrom(const RawValue& value) {
  if (value.status != ERROR_SUCCESS) return std::nullopt;
  switch (value.type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
    case REG_MULTI_SZ:
      return CutAtNull(Characters(value.bytes, L'\0'));
    case REG_DWORD:
      if (value.bytes.size() != sizeof(DWORD)) return std::nullopt;
      return std::to_wstring(static_cast<uint32_t>(*ServiceNumber(value.bytes)));
    default:
      return std::nullopt;
  }
}

RawValue ReadRaw(HKEY root, const std::wstring& keyPath, const std::wstring& valueName) {
  return KeyForReading(root, keyPath).ReadRaw(valueName);
}

std::optional<std::wstring> ReadString(HKEY root, const std::wstring& keyPath, const std::wstring& valueName) {
  return KeyForReading(root, keyPath).ReadString(valueName);
}

RegistryValue RegReadValue(HKEY root, const std::wstring& keyPath, const std::wstring& valueName,
                           const RegistryValue& defaultValue) {
  const RawValue value = ReadRaw(root, keyPath, valueName);
  if (value.status != ERROR_SUCCESS) return defaultValue;
  switch (value.type) {
    case REG_SZ:
      return ServiceText(value.bytes);
    case REG_DWORD:
      if (const auto number = ServiceNumber(value.bytes)) return *number;
      return defaultValue;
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
