// Keys as the keyboard gives them, for the Win32 tests: a press and a release, with the bits of
// lParam a keyboard sets (a repeat count of 1; on release also the previous-state and transition
// bits) and, for a key pressed with Alt, the WM_SYSKEY messages and the context bit.
#pragma once

#include <windows.h>

namespace worldial {

enum class KeyWith { Nothing, Alt };

// Posts the key's press and release to `target`: the thread that owns it handles them in its own
// message loop (a modal dialog's loop on another thread, say).
inline void PostKey(HWND target, WPARAM key, KeyWith with = KeyWith::Nothing) {
  const bool alt = with == KeyWith::Alt;
  const LPARAM context = alt ? LPARAM{1} << 29 : 0;
  PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | context);
  PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, static_cast<LPARAM>(0xC0000001) | context);
}

// Runs this thread's queued messages as the program's message loop does: through the dialog
// manager of `topLevel` (while it is a window), else to the window each is for.
inline void DispatchQueued(HWND topLevel) {
  MSG msg{};
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (topLevel && IsWindow(topLevel) && IsDialogMessageW(topLevel, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// The key pressed on this thread: it goes to the control with the focus, through the message loop.
inline void PressKey(HWND topLevel, WPARAM key, KeyWith with = KeyWith::Nothing) {
  PostKey(GetFocus(), key, with);
  DispatchQueued(topLevel);
}

}  // namespace worldial
