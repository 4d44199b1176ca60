// Owning wrappers for Win32 handles: each closes its handle exactly once, on every path. A wrapper
// has one empty state: null and INVALID_HANDLE_VALUE, which some functions return on failure, both
// mean it holds nothing.
#pragma once

#include <windows.h>

#include <memory>
#include <utility>

namespace worldial {

template <typename Handle, typename Deleter>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(Held(handle)) {}
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }
  ~UniqueHandle() { reset(); }

  // Null when empty.
  Handle get() const { return Held(handle_); }
  explicit operator bool() const { return get() != Handle{}; }
  Handle release() { return Held(std::exchange(handle_, Handle{})); }
  void reset(Handle handle = Handle{}) {
    if (*this) Deleter{}(handle_);
    handle_ = Held(handle);
  }
  // For out-parameters of API calls: frees any current handle first.
  Handle* put() {
    reset();
    return &handle_;
  }

 private:
  static Handle Held(Handle handle) {
    return reinterpret_cast<HANDLE>(handle) == INVALID_HANDLE_VALUE ? Handle{} : handle;
  }

  Handle handle_{};
};

struct HKeyDeleter {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct IconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct MenuDeleter {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};
struct AcceleratorsDeleter {
  void operator()(HACCEL accelerators) const { DestroyAcceleratorTable(accelerators); }
};
struct ModuleDeleter {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
struct KernelHandleDeleter {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
struct WindowDeleter {
  void operator()(HWND window) const { DestroyWindow(window); }
};
struct FindHandleDeleter {
  void operator()(HANDLE search) const {
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
  }
};

using UniqueHKey = UniqueHandle<HKEY, HKeyDeleter>;
using UniqueFont = UniqueHandle<HFONT, GdiObjectDeleter>;
using UniqueBrush = UniqueHandle<HBRUSH, GdiObjectDeleter>;
using UniqueIcon = UniqueHandle<HICON, IconDeleter>;
using UniqueModule = UniqueHandle<HMODULE, ModuleDeleter>;
using UniqueKernelHandle = UniqueHandle<HANDLE, KernelHandleDeleter>;
using UniqueFindHandle = UniqueHandle<HANDLE, FindHandleDeleter>;
using UniqueMenu = UniqueHandle<HMENU, MenuDeleter>;
// A table made by CreateAcceleratorTable (a loaded one is the module's).
using UniqueAccelerators = UniqueHandle<HACCEL, AcceleratorsDeleter>;
// A window that nothing else destroys: a pop-up (a tool tip) owned by the top-level window, made for
// a child that may go first.
using UniqueWindow = UniqueHandle<HWND, WindowDeleter>;

// Memory the system allocates for the caller with LocalAlloc (FormatMessage, ConvertSidToStringSid).
struct LocalMemoryDeleter {
  void operator()(void* memory) const { LocalFree(memory); }
};
template <typename T>
using UniqueLocalMemory = std::unique_ptr<T, LocalMemoryDeleter>;

}  // namespace worldial
