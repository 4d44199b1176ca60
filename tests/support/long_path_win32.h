// A folder nested so deep that paths inside it are longer than the 260 characters that were once
// the system's limit.
#pragma once

#include <windows.h>

#include <string>

namespace worldial::test_support {

inline constexpr std::size_t kShortPathLimit = 260;

// Creates the nested folders inside `base` and returns the innermost one's path; empty when a
// folder could not be created.
inline std::wstring CreateDeepFolder(std::wstring path) {
  while (path.size() <= kShortPathLimit) {
    path += L"\\a folder with a long name to make the path longer than the old limit";
    if (!CreateDirectoryW(path.c_str(), nullptr)) return {};
  }
  return path;
}

// Removes the file in the innermost folder, then the nested folders, innermost first, up to
// `base`. The shell's recursive delete must not see them: Wine's cuts such paths short.
inline bool RemoveDeepFolder(const std::wstring& deep, const std::wstring& file, const std::wstring& base) {
  bool removed = file.empty() || DeleteFileW((deep + L"\\" + file).c_str());
  for (std::wstring folder = deep; folder.size() > base.size(); folder.erase(folder.rfind(L'\\'))) {
    removed = RemoveDirectoryW(folder.c_str()) && removed;
  }
  return removed;
}

}  // namespace worldial::test_support
