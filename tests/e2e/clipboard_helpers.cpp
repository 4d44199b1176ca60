/*
 * Reads, empties and fills the clipboard for the tests, opening it for each call through an
 * OpenClipboardScope that names no window.
 */
#include "clipboard_helpers.h"

#include <cstring>

namespace worldial::e2e {

std::wstring ClipboardText() {
  const OpenClipboardScope clipboard(nullptr);
  if (!clipboard.Open()) return L"(clipboard busy)";
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  return text;
}

void ClearClipboard() {
  const OpenClipboardScope clipboard(nullptr);
  if (clipboard.Open()) EmptyClipboard();
}

void PutClipboardText(const std::wstring& text) {
  // The size counts the terminating null, which CF_UNICODETEXT data must end with.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return;
  if (void* locked = GlobalLock(memory)) {
    std::memcpy(locked, text.c_str(), bytes);
    GlobalUnlock(memory);
  }
  {
    const OpenClipboardScope clipboard(nullptr);
    if (clipboard.Open()) {
      EmptyClipboard();
      // Once SetClipboardData succeeds the system owns the memory, so the pointer is cleared and
      // the GlobalFree below is skipped.
      if (SetClipboardData(CF_UNICODETEXT, memory)) memory = nullptr;
    }
  }
  if (memory) GlobalFree(memory);
}

}  // namespace worldial::e2e
