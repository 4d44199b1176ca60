// Owning wrappers for Win32 handles: each closes its handle exactly once, on every path.
#pragma once

#include <windows.h>

#include <utility>

namespace worldial {

// Holds one handle and passes it to a stateless Deleter when it is replaced or its owner goes. The
// value Handle{} (null) means empty and never reaches the deleter; moves and release() leave it
// behind, so ownership stays with one holder. The deleters below pair each kind of handle with its
// Win32 closing call, and the aliases join the two.
template <typename Handle, typename Deleter>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }
  ~UniqueHandle() { reset(); }

  Handle get() const { return handle_; }
  // INVALID_HANDLE_VALUE counts as true here, since only null means empty.
  explicit operator bool() const { return handle_ != Handle{}; }
  Handle release() { return std::exchange(handle_, Handle{}); }
  // The new handle must not be the one already held, which is closed first.
  void reset(Handle handle = Handle{}) {
    if (handle_ != Handle{}) Deleter{}(handle_);
    handle_ = handle;
  }
  // For out-parameters of API calls: frees any current handle first.
  Handle* put() {
    reset();
    // What the API call stores through this pointer is owned at once.
    return &handle_;
  }

 private:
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
struct KernelHandleDeleter {
  void operator()(HANDLE handle) const {
    // CreateFileW reports failure with this value instead of null, so it passes the wrapper's
    // empty test and must be stopped here.
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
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
using UniqueMenu = UniqueHandle<HMENU, MenuDeleter>;
using UniqueKernelHandle = UniqueHandle<HANDLE, KernelHandleDeleter>;
using UniqueFindHandle = UniqueHandle<HANDLE, FindHandleDeleter>;

}  // namespace worldial
