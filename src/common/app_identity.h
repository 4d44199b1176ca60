// The application's identity: its title and version, as shown in the log, About box and tray.
#pragma once

#include <string>

namespace worldial {

inline constexpr wchar_t kAppTitle[] = L"Worldial";
inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 0;

// "3.1.0"
inline std::wstring VersionText() {
  return std::to_wstring(kVersionMajor) + L"." + std::to_wstring(kVersionMinor) + L"." +
         std::to_wstring(kVersionRevision);
}

}  // namespace worldial
