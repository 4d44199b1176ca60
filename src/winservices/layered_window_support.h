// Which platforms have layered windows, from the version record the platform reports.
#pragma once

#include <cstdint>

namespace worldial {

inline constexpr uint32_t kPlatformWin32Nt = 2;

// Layered windows exist on NT-family platforms from version 5 (Windows 2000) on; a zeroed
// record, as left by a failed version query, reads as no support.
constexpr bool LayeredWindowsAvailable(uint32_t platformId, uint32_t majorVersion) {
  return platformId == kPlatformWin32Nt && majorVersion >= 5;
}

}  // namespace worldial
