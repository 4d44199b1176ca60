// A system DLL mapped on first use rather than at start-up. Under Wine, a DLL linked at load time
// costs its whole import chain in memory and start-up even when the program never calls it. And a
// DLL that is not one of the system's known DLLs, linked at load time, is looked for first in the
// program's own folder, where anyone who can put a file beside the program could plant one.
#pragma once

#include <windows.h>

#include "wingui/unique_handle_win32.h"

namespace worldial {

class LazyLibrary {
 public:
  // `name` is a DLL of the system folder (comdlg32, shell32, uxtheme); the program's own folder is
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
  HMODULE Load() const;

  const wchar_t* name_;
  UniqueModule module_;
};

// shell32, which maps several more DLLs under Wine, for the tray icon and for opening pages.
LazyLibrary& ShellLibrary();

// From here on, DLLs the program loads come from the system folder only, whatever loads them (the
// system's own DLLs included). Called first thing, before anything can load a DLL.
void LoadDllsFromSystemFolderOnly();

}  // namespace worldial
