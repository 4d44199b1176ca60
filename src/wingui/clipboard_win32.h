// Putting text on the clipboard, for other programs to paste.
#pragma once

#include <windows.h>

#include <string>

namespace worldial {

// Replaces the clipboard's contents with `text` as Unicode text, `owner` owning the clipboard. False
// when the clipboard is not to be had (another program holds it open) or the memory is not.
bool PutTextOnClipboard(HWND owner, const std::wstring& text);

}  // namespace worldial
