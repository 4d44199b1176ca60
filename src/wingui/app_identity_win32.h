// Where the running program lives: its full path, folder and executable name.
#pragma once

#include <string>

namespace worldial {

std::wstring ProgramPath();     // full path of the running .exe; empty on failure, with the last error set
std::wstring ProgramFolder();   // its folder, without a trailing backslash
std::wstring ExecutableName();  // its file name without extension, e.g. "Worldial"

// The last part of a path: what follows its last backslash or slash.
std::wstring FileNameOf(const std::wstring& path);

}  // namespace worldial
