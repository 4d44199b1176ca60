// Small operations on the platform registry: write, read and delete one value. Every key is opened
// with the least rights the operation needs and closed on every path.
#pragma once

#include <windows.h>

#include "wingui/unique_handle_win32.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace worldial::Registry {

// A value as stored: its type and bytes, and the platform status (ERROR_SUCCESS when read). A value
// that cannot be read has type REG_NONE and no bytes.
struct RawValue {
  LONG status = ERROR_SUCCESS;
  DWORD type = REG_NONE;
  std::vector<BYTE> bytes;
};

// A value as read: text (REG_SZ), a 32-bit number (REG_DWORD), or nothing.
using RegistryValue = std::variant<std::monostate, std::wstring, int32_t>;

// Creates the key path when missing and stores the text as a REG_SZ value under the value name
// (empty: the key's default value). Returns the platform status, 0 on success.
LONG RegWriteString(HKEY root, const std::wstring& keyPath, const std::wstring& valueName, const std::wstring& text);

// The whole value, read through a key opened with KEY_QUERY_VALUE only; nothing is created.
RawValue ReadRaw(HKEY root, const std::wstring& keyPath, const std::wstring& valueName);

// A key opened once with KEY_QUERY_VALUE for many reads, each a single query of the registry; a key
// that could not be opened reads as missing, with the status of the failed open.
class KeyForReading {
 public:
  KeyForReading(HKEY root, const std::wstring& keyPath);
  bool IsOpen() const { return opened_ == ERROR_SUCCESS; }
  RawValue ReadRaw(const std::wstring& valueName) const;
  // As the free ReadString below.
  std::optional<std::wstring> ReadString(const std::wstring& valueName) const;

 private:
  UniqueHKey key_;
  LONG opened_;
};

// The text of a value up to its first NUL: a REG_SZ, a REG_EXPAND_SZ as stored (not expanded), the
// first string of a REG_MULTI_SZ, a REG_DWORD as its unsigned decimal text (as the registry editor
// shows it). nullopt for a missing key or value, one that cannot be read, or any other type: bytes
// with no text in them.
std::optional<std::wstring> ReadString(HKEY root, const std::wstring& keyPath, const std::wstring& valueName);
// The same text of a value already read.
std::optional<std::wstring> StringFrom(const RawValue& value);

// A service offered to other windows: the stored text or number; the default, unchanged, for a
// missing key or value, a value of any other type or one that cannot be read. Text loses trailing
// spaces unless its data holds its terminating NUL, and ends at its first NUL.
RegistryValue RegReadValue(HKEY root, const std::wstring& keyPath, const std::wstring& valueName,
                           const RegistryValue& defaultValue);

// Removes one value; opens the key with KEY_SET_VALUE only. Returns the status; a missing key or
// value is no harm (nothing is created).
LONG RegDeleteValueAt(HKEY root, const std::wstring& keyPath, const std::wstring& valueName);

// The names of a key's subkeys in the registry's order; none for a key that cannot be opened.
std::vector<std::wstring> RegSubkeyNames(HKEY root, const std::wstring& keyPath);

// The bytes of a REG_BINARY value; nothing for a missing key or value or one of another type.
std::vector<BYTE> RegReadBinary(HKEY root, const std::wstring& keyPath, const std::wstring& valueName);

// A text value in the user's display language, through its indirect form ("@file.dll,-id"); empty
// when the value is missing or the text cannot be loaded.
std::wstring RegReadMuiText(HKEY root, const std::wstring& keyPath, const std::wstring& valueName);

}  // namespace worldial::Registry
