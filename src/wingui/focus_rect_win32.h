// A focus rectangle for controls that draw none of their own (link labels, spinners), so that a
// keyboard user sees where the focus is.
#pragma once

#include <windows.h>

namespace worldial {

// For a subclass procedure: the answer to the control's message, with the focus rectangle drawn
// around the control and repainted as the focus comes and goes. False when the message is none
// of these, and the subclass goes on with it.
bool HandleFocusRectMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace worldial
