// The argument text of Worldial's command line and the two forms it recognises.
#pragma once

#include <string>

namespace worldial {

// Everything after the program's own path (quoted or not), without the blanks before it.
std::wstring ArgumentText(const std::wstring& commandLine);

// "/registrystart" exactly, case-sensitive: start hidden in the tray.
bool IsRegistryStart(const std::wstring& argumentText);

// The settings file to import: the trimmed argument text when it contains ".wds" (case-sensitive).
bool NamesSettingsFile(const std::wstring& argumentText);
std::wstring TrimBlanks(const std::wstring& text);

}  // namespace worldial
