// The error log: the eight-line report the error dialog shows, and the entry Save Log appends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace worldial {

// The eight CR LF-ended lines: program name, version, error number, description, module,
// procedure, line number, and the date and time (the caller's texts in the user's formats).
std::wstring BuildErrorLog(int32_t errorNumber, const std::wstring& errorDescription, int16_t errorLine,
                           const std::wstring& moduleName, const std::wstring& procName, const std::wstring& shortDate,
                           const std::wstring& time);

// One entry of the log file: the log text, CR LF, a blank line and a line of 78 dashes.
std::wstring LogFileEntry(const std::wstring& logText);

// The file Save Log writes to: the chosen name without surrounding spaces, plus ".txt" always.
std::wstring LogPathFromChosen(std::wstring_view chosen);

// The message shown when the log file cannot be opened or written.
std::wstring LogSaveFailureMessage(const std::wstring& path, const std::wstring& reason);

}  // namespace worldial
