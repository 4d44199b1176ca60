// Where the running program lives: its full path, folder and executable name.
#pragma once

#include <string>

namespace worldial {

std::wstring ProgramPath();     // full path of the running .exe
std::wstring ProgramFolder();   // its folder, without a trailing backslash
std::wstring ExecutableName();  // its file name without extension, e.g. "Worldial"

}  // namespace worldial
