// The application's identity: its title and version, as shown in the log, About box and tray.
#pragma once

#include <string>

#include "common/app_version.h"

namespace worldial {

inline constexpr wchar_t kAppTitle[] = L"Worldial";
inline constexpr int kVersionMajor = WORLDIAL_VERSION_MAJOR;
inline constexpr int kVersionMinor = WORLDIAL_VERSION_MINOR;
inline constexpr int kVersionRevision = WORLDIAL_VERSION_PATCH;

// "3.1.0"
inline std::wstring VersionText() {
  return std::to_wstring(kVersionMajor) + L"." + std::to_wstring(kVersionMinor) + L"." +
         std::to_wstring(kVersionRevision);
}

}  // namespace worldial
