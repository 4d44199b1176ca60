/*
 * Builds the startup command, quoting the path because folders may contain spaces.
 */
#include "settings/options_startup_entry.h"

namespace worldial {

std::wstring StartupCommandLine(const std::wstring& programFolder) {
  return L"\"" + programFolder + L"\\worldial.exe\" /registrystart";
}

}  // namespace worldial
