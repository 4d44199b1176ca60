// Helpers for end-to-end tests that work with real files: a scratch folder, whole-file reads and
// writes, the platform's open and save dialogs, and the program's message boxes and buttons.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

#include "worldial_driver.h"

namespace worldial::e2e {

// A new empty folder under the user's temporary folder, deleted with everything in it (read-only
// files too) when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The full path of a file inside the folder.
  std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }

 private:
  std::wstring path_;
};

bool FileExists(const std::wstring& path);
// The file's size, or -1 when it does not exist. Opens no handle that could stand in the way of
// the program replacing the file meanwhile: wait for the final size before reading the bytes.
long long FileSize(const std::wstring& path);
// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
// The bytes of a text made of ASCII characters only.
std::string AsciiBytes(const std::wstring& text);

// A visible child window of `parent` (at any depth) with that class and text (either may be empty).
HWND FindDescendant(HWND parent, const std::wstring& className, const std::wstring& text);

// The platform's open or save dialog of the process: a dialog with a file-name box. An empty
// caption accepts any title.
HWND WaitForFileDialog(DWORD processId, const std::wstring& caption = L"",
                       std::chrono::milliseconds timeout = kWaitLimit);
// The dialog's file-name box; nullptr when it has none.
HWND FileNameBox(HWND fileDialog);
// Types the path into the dialog's file-name box and presses its OK button; false when the dialog
// has no file-name box.
bool ChooseFile(HWND fileDialog, const std::wstring& path);

// A message box or dialog of the process with that caption and (static) text that is not
// `other`; nullptr after the timeout.
HWND WaitForMessageBox(WorldialProcess& process, const std::wstring& caption, const std::wstring& text,
                       HWND other = nullptr, std::chrono::milliseconds timeout = kWaitLimit);
// Presses a button of the dialog by its caption; false when there is no such visible button.
bool PressButtonByText(HWND dialog, const std::wstring& caption);
// Presses the button and waits until the dialog has gone.
bool Dismiss(HWND dialog, int buttonId);

// The colour on screen at a point in screen coordinates.
COLORREF ScreenPixel(POINT point);

}  // namespace worldial::e2e
