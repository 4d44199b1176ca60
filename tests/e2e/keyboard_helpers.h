// Real keystrokes for the program under test: shortcuts only act on keys that come through the
// input queue, which posted key messages bypass.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace worldial::e2e {

// Gives `window` (or, for a control, its top-level window) the foreground and `window` the
// keyboard focus, unless the focus is already inside it, then presses the keys in order and
// releases them in reverse order (a chord such as Ctrl+O). False when the window did not come
// to the foreground, is one of this thread's own, or the keys could not be sent.
bool PressChord(HWND window, std::initializer_list<WORD> virtualKeys);

// Presses and releases one key for whichever window reads the keyboard now, such as an open menu,
// without moving the foreground or the focus first. False when the key could not be sent.
bool PressKey(WORD virtualKey);

}  // namespace worldial::e2e
