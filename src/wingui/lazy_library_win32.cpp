#include "wingui/lazy_library_win32.h"

#include <string>

namespace worldial {
namespace {

// Windows 7 without its 2011 loader update knows neither the search flags nor the function that sets
// them as the default.
bool LoaderKnowsSearchFlags() {
  return GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "AddDllDirectory") != nullptr;
}

}  // namespace

HMODULE LazyLibrary::Load() const {
  if (LoaderKnowsSearchFlags()) return LoadLibraryExW(name_, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  // The full path leaves nothing to search; the DLL's own imports are looked for beside it first.
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
  if (length == 0 || length >= path.size()) return nullptr;
  path.resize(length);
  return LoadLibraryExW((path + L"\\" + name_).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

LazyLibrary& ShellLibrary() {
  static LazyLibrary shell(L"shell32.dll");
  return shell;
}

void LoadDllsFromSystemFolderOnly() {
  using SetDefaultDllDirectoriesFunction = BOOL WINAPI(DWORD);
  const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFunction*>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
  if (setDefault) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace worldial
