// Reading a window's text, and writing it only when it changes (a write repaints the control).
#pragma once

#include <windows.h>

#include <string>

namespace worldial {

std::wstring WindowText(HWND window);

// True when the window showed something else and now shows `text`.
bool WriteIfDifferent(HWND window, const std::wstring& text);

}  // namespace worldial
