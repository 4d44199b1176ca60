// The About box's own texts: the version line, the description and the copyright notice.
#pragma once

#include <string>

#include "common/app_identity.h"
#include "common/maker_addresses.h"

namespace worldial {

inline constexpr wchar_t kAboutDescription[] = L"This program displays the current time in up to twelve time zones.";

// "Version 3.1.0"
inline std::wstring AboutVersionLine() { return L"Version " + VersionText(); }

inline std::wstring CopyrightNotice() {
  return std::wstring(L"Copyright (C) ") + kMakerName + L". All rights reserved.";
}

}  // namespace worldial
