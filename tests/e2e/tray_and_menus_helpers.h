// Outside views of the tray icon, pop-up menus, the window's frame buttons and the Z-order of the
// program under test, and a way to start a copy of the program from another folder.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "worldial_driver.h"

namespace worldial::e2e {

// Posts Save Settings Now behind whatever was posted to the main window before and waits until
// the store shows its work: then every earlier posted message has been handled. The pane keys are
// written and the title loses its unsaved mark. False after the timeout.
bool WaitUntilPostedMessagesHandled(WorldialProcess& worldial);

// The pop-up menu windows ("#32768") of the process that are on screen.
std::vector<HWND> OpenMenuWindows(DWORD processId);

// Opens the context menu of `control` with Shift+F10 and picks an item by its access key, typed as
// a user types it. A posted character would overtake the F10 release still in the input queue; the
// release would then reach the window after the menu and put its menu bar in menu mode, which
// takes the next key. True once the menu has closed.
bool PickFromContextMenu(WorldialProcess& worldial, HWND control, WORD accessKey);

// Whether the notification area holds the icon of `window` with identifier 1. Asks the shell to
// change nothing about that icon, which succeeds only for an icon it knows.
bool TrayIconPresent(HWND window);

bool IsTopmost(HWND window);

// Presses and releases the left mouse button over one of the window's frame buttons (HTMINBUTTON,
// HTCLOSE, ...), as a user's click would. False when the window shows no such button.
bool ClickFrameButton(HWND window, LRESULT hitTestCode);

// A folder of its own in the temporary folder, deleted with the files in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
};

}  // namespace worldial::e2e
