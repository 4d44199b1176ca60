// The start-up entry that starts Worldial, hidden in the tray, when the user logs on.
#pragma once

#include <string>

namespace worldial {

// Where the entry lives: a REG_SZ value under HKEY_CURRENT_USER.
inline constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr wchar_t kRunValueName[] = L"Worldial";

// The entry's command: the quoted path of worldial.exe in `programFolder`, then " /registrystart".
std::wstring StartupCommandLine(const std::wstring& programFolder);

// Writes and removes the entry; the Win32 layer backs it with the registry, tests with a fake.
class StartupEntry {
 public:
  virtual ~StartupEntry() = default;
  // Creates or rewrites the entry for the program's current folder.
  virtual void Write() = 0;
  // Removes the entry; an entry that is not there is no error.
  virtual void Remove() = 0;
};

}  // namespace worldial
