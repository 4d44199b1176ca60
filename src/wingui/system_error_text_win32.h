// The system's own wording for an error code.
#pragma once

#include <windows.h>

#include <string>

namespace worldial {

// The system's description of `error` without its closing line break; "Error <code>." when the
// system has none.
std::wstring SystemErrorText(DWORD error);

}  // namespace worldial
