// The clipboard as the test sees it: its text; OpenClipboardScope holds it open as another program
// may.
#pragma once

#include <windows.h>

#include <string>

#include "wingui/clipboard_win32.h"

namespace worldial::e2e {

// The clipboard's Unicode text; "(clipboard busy)" while another program holds it open.
std::wstring ClipboardText();
void ClearClipboard();
// Puts `text` on the clipboard, owned by no window.
void PutClipboardText(const std::wstring& text);

}  // namespace worldial::e2e
