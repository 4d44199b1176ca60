// A system DLL mapped on first use rather than at start-up. Under Wine, a DLL linked at load time
// costs its whole import chain in memory and start-up even when the program never calls it.
#pragma once

#include <windows.h>

#include "wingui/unique_handle_win32.h"

namespace worldial {

class LazyLibrary {
 public:
  // `name` is a known DLL of the system folder (comdlg32, shell32); the program's own folder is
  // never searched.
  explicit LazyLibrary(const wchar_t* name) : name_(name) {}

  // The named function, loading the DLL the first time; nullptr when either cannot be found.
  // Function is the function's type: decltype(TheFunction).
  template <typename Function>
  Function* Find(const char* function) {
    if (!module_) module_.reset(Load());
    if (!module_) return nullptr;
    // Through the generic function type, which converts to any other without a warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module_.get(), function)));
  }

 private:
  HMODULE Load() const {
    HMODULE module = LoadLibraryExW(name_, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Windows 7 without its 2011 loader update knows no search flags. The DLLs loaded this way
    // are known DLLs, which come from the system folder whatever the search order.
    if (!module && GetLastError() == ERROR_INVALID_PARAMETER) module = LoadLibraryW(name_);
    return module;
  }

  const wchar_t* name_;
  UniqueModule module_;
};

// shell32, which maps several more DLLs under Wine, for the tray icon and for opening pages.
LazyLibrary& ShellLibrary();

}  // namespace worldial
