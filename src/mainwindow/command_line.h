// The argument text of Worldial's command line and the two forms it recognises.
#pragma once

#include <string>

namespace worldial {

// Everything after the program's own path (quoted or not), without the blanks before it.
std::wstring ArgumentText(const std::wstring& commandLine);

// "/registrystart" exactly, case-sensitive: start hidden in the tray.
bool IsRegistryStart(const std::wstring& argumentText);

// The argument text names a settings file to import when it contains ".wds" (case-sensitive).
bool NamesSettingsFile(const std::wstring& argumentText);
// That file's path: the argument text without the blanks around it and, since Explorer and
// shortcuts hand over paths in double quotes, without one pair of quotes around it.
std::wstring SettingsFilePath(const std::wstring& argumentText);

}  // namespace worldial
