// The error log file: asking where to save it, appending an entry, and naming a failure.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace worldial {

// The save dialog of Save Log, opened in the program's folder and offering "Worldial Error Log";
// the chosen path as the dialog returns it, or nullopt when cancelled.
std::optional<std::wstring> AskLogFileName(HWND owner);

// Appends one entry for `logText` to `path` in the system's ANSI code page, creating the file
// when it does not exist; earlier content is never touched. ERROR_SUCCESS or the failure's code.
DWORD AppendLogEntry(const std::wstring& path, const std::wstring& logText);

}  // namespace worldial
