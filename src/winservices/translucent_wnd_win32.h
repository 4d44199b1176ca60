// Translucent windows through the platform's layered-window facility, where the platform has it.
#pragma once

#include <windows.h>

#include <cstdint>

namespace worldial::MTranslucentWnd {

// True on NT-family platforms from version 5 on; the other operations change nothing elsewhere.
bool TranslucencySupported();
// The window the operations act on: climbs from the window to its parent (or, for a top-level
// window, its owner) as long as that one is visible.
HWND TopVisibleAncestor(HWND window);
// Makes the top visible ancestor layered with the opacity (0 transparent .. 255 opaque).
bool MakeTranslucent(HWND window, uint8_t alpha);
// Shows the top visible ancestor fully opaque, then removes its layered style.
bool MakeOpaque(HWND window);

}  // namespace worldial::MTranslucentWnd
