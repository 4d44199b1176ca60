/*
 * Puts together the texts of an error report purely from its arguments and the program's title and
 * version; reading the clock and writing the file are left to callers. BuildErrorLog makes the
 * report, LogFileEntry closes it off for the file, and the other two give the file's name and the
 * message for a failed save.
 */
#include "errors/error_log.h"

#include "common/app_identity.h"

namespace worldial {
namespace {

std::wstring Line(const wchar_t* label, const std::wstring& value) { return label + value + L"\r\n"; }

}  // namespace

std::wstring BuildErrorLog(int32_t errorNumber, const std::wstring& errorDescription, int16_t errorLine,
                           const std::wstring& moduleName, const std::wstring& procName, const std::wstring& shortDate,
                           const std::wstring& time) {
  return Line(L"Program Name: ", kAppTitle) + Line(L"Version Number: ", VersionText()) +
         Line(L"Error Number: ", std::to_wstring(errorNumber)) + Line(L"Error Description: ", errorDescription) +
         Line(L"Module Name: ", moduleName) + Line(L"Procedure Name: ", procName) +
         Line(L"Line Number: ", std::to_wstring(errorLine)) + Line(L"Date and Time: ", shortDate + L" " + time);
}

std::wstring LogFileEntry(const std::wstring& logText) {
  // A log that already ends in CR LF gets two empty lines before the dashes.
  return logText + L"\r\n\r\n" + std::wstring(78, L'-') + L"\r\n";
}

std::wstring LogPathFromChosen(std::wstring_view chosen) {
  const auto first = chosen.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return L".txt";
  const auto last = chosen.find_last_not_of(L' ');
  // " my log " gives "my log.txt", and "a.txt" gives "a.txt.txt".
  return std::wstring(chosen.substr(first, last - first + 1)) + L".txt";
}

std::wstring LogSaveFailureMessage(const std::wstring& path, const std::wstring& reason) {
  return L"The error log could not be saved to\r\n" + path + L"\r\n\r\n" + reason;
}

}  // namespace worldial
