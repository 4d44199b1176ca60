#include "wingui/clipboard_win32.h"

#include <cstring>
#include <memory>

namespace worldial {
namespace {

struct GlobalMemoryDeleter {
  void operator()(void* memory) const { GlobalFree(memory); }
};

// Holds the clipboard open for its life.
class OpenClipboardScope {
 public:
  explicit OpenClipboardScope(HWND owner) {
    // Another program (a clipboard viewer, the system's own clipboard sync) may hold the clipboard
    // for a moment: try again briefly rather than lose the user's copy.
    for (int attempt = 0; attempt < 50 && !open_; ++attempt) {
      open_ = OpenClipboard(owner) != FALSE;
      if (!open_) Sleep(10);
    }
  }
  ~OpenClipboardScope() {
    if (open_) CloseClipboard();
  }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
  bool Open() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace

bool PutTextOnClipboard(HWND owner, const std::wstring& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  std::unique_ptr<void, GlobalMemoryDeleter> memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) return false;
  void* locked = GlobalLock(memory.get());
  if (!locked) return false;
  std::memcpy(locked, text.c_str(), bytes);
  GlobalUnlock(memory.get());
  const OpenClipboardScope clipboard(owner);
  if (!clipboard.Open() || !EmptyClipboard()) return false;
  if (!SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
  memory.release();  // the clipboard's now
  return true;
}

}  // namespace worldial
