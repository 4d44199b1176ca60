/*
 * Sizes a buffer, copies a window's text into it, and compares before writing.
 */
#include "wingui/window_text_win32.h"

namespace worldial {

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)), L'\0');
  if (text.empty()) return text;
  // The reported length may exceed the text, so the copied count trims it; + 1 counts the NUL.
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size() + 1))));
  return text;
}

bool WriteIfDifferent(HWND window, const std::wstring& text) {
  if (WindowText(window) == text) return false;
  SetWindowTextW(window, text.c_str());
  return true;
}

}  // namespace worldial
