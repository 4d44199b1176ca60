#include "pane/offset_edit_filter_win32.h"

#include <imm.h>

#include <optional>
#include <string>

#include "wingui/window_boundary_win32.h"
#include "pane/display_control.h"
#include "winservices/message_chain_win32.h"

namespace worldial {
namespace {

bool AcceptsKey(OffsetBox box, WPARAM key) {
  const auto code = static_cast<uint16_t>(key);
  return box == OffsetBox::Hour ? DisplayControl::IsHour(code) : DisplayControl::IsMinute(code);
}

bool AcceptsPaste(OffsetBox box, const std::wstring& text) {
  return box == OffsetBox::Hour ? DisplayControl::AcceptsHourPaste(text) : DisplayControl::AcceptsMinutePaste(text);
}

// GetKeyState sets the high bit of its signed result while the key is held, so a held key reads as
// negative.
bool KeyDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// The edit control pastes Shift+Insert without a WM_PASTE, so both shortcuts are sent through it.
bool IsPasteShortcut(WPARAM key) {
  return (key == 'V' && KeyDown(VK_CONTROL) && !KeyDown(VK_SHIFT)) ||
         (key == VK_INSERT && KeyDown(VK_SHIFT) && !KeyDown(VK_CONTROL));
}

class ClipboardSession {
 public:
  explicit ClipboardSession(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  ClipboardSession(const ClipboardSession&) = delete;
  ClipboardSession& operator=(const ClipboardSession&) = delete;
  ~ClipboardSession() {
    if (open_) CloseClipboard();
  }
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

class GlobalLockGuard {
 public:
  explicit GlobalLockGuard(HGLOBAL memory) : memory_(memory), data_(GlobalLock(memory)) {}
  GlobalLockGuard(const GlobalLockGuard&) = delete;
  GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
  ~GlobalLockGuard() {
    if (data_) GlobalUnlock(memory_);
  }
  const void* Data() const { return data_; }

 private:
  HGLOBAL memory_;
  void* data_;
};

// The clipboard's text as the edit control would paste it; nothing when there is none to read.
std::optional<std::wstring> ClipboardText(HWND owner) {
  const ClipboardSession session(owner);
  if (!session.IsOpen()) return std::nullopt;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return std::nullopt;
  // Declared after the session, so it is destroyed first: the memory is unlocked before the
  // clipboard closes. The clipboard keeps ownership of the handle, hence the copy returned.
  const GlobalLockGuard lock(data);
  if (!lock.Data()) return std::nullopt;
  // Bounded by the block's size: the text need not end inside it.
  const auto* text = static_cast<const wchar_t*>(lock.Data());
  // Rounds down to whole characters: a block of 7 bytes holds 3.
  const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
  std::size_t length = 0;
  while (length < capacity && text[length] != L'\0') ++length;
  return std::wstring(text, length);
}

LRESULT FilterMessage(const NextInChain& next, HWND edit, UINT message, WPARAM wParam, LPARAM lParam, OffsetBox box);

LRESULT OffsetEditProc(const NextInChain& next, HWND edit, UINT message, WPARAM wParam, LPARAM lParam, uintptr_t data) {
  const auto box = static_cast<OffsetBox>(data);
  return AtBoundary(
      L"DisplayControl", box == OffsetBox::Hour ? L"HrText_KeyPress" : L"MinText_KeyPress",
      [&] { return FilterMessage(next, edit, message, wParam, lParam, box); },
      [&] { return next(edit, message, wParam, lParam); });
}

LRESULT FilterMessage(const NextInChain& next, HWND edit, UINT message, WPARAM wParam, LPARAM lParam, OffsetBox box) {
  switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
      if (!AcceptsKey(box, wParam)) return 0;
      break;
    case WM_KEYDOWN:
      if (IsPasteShortcut(wParam)) {
        SendMessageW(edit, WM_PASTE, 0, 0);
        return 0;
      }
      break;
    case WM_PASTE: {
      const auto text = ClipboardText(edit);
      if (!text || !AcceptsPaste(box, *text)) return 0;
      break;
    }
  }
  return next(edit, message, wParam, lParam);
}

}  // namespace

void FilterOffsetEdit(HWND edit, OffsetBox box) {
  // Chained rather than subclassed through the common controls: every message the box gets passes
  // here, and the chain is found without a call into the window manager.
  ChainInFront(edit, OffsetEditProc, static_cast<uintptr_t>(box));
  // An input method inserts its composed text without WM_CHAR, past the key filter; digits and
  // the minus sign need none.
  ImmAssociateContextEx(edit, nullptr, 0);
}

}  // namespace worldial
