/*
 * Asks Windows for the running module's full path and cuts the folder, file name and extensionless
 * name out of that string; nothing is cached.
 */
#include "wingui/app_identity_win32.h"

#include <windows.h>

namespace worldial {
namespace {

std::size_t LastSeparator(const std::wstring& path) { return path.find_last_of(L"\\/"); }

}  // namespace

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A full buffer returns its own size: 260 is not below 260, so it doubles to 520. Failure
    // returns 0, which leaves the path empty.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // truncated: long paths exceed MAX_PATH
  }
}

std::wstring ProgramFolder() {
  const std::wstring path = ProgramPath();
  const auto slash = LastSeparator(path);
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring FileNameOf(const std::wstring& path) {
  const auto slash = LastSeparator(path);
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring ExecutableName() {
  std::wstring name = FileNameOf(ProgramPath());
  const auto dot = name.find_last_of(L'.');
  // Only the last extension goes: "a.b.exe" gives "a.b".
  if (dot != std::wstring::npos) name.resize(dot);
  return name;
}

}  // namespace worldial
