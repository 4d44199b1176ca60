// Message interception as an object: each method forwards to the MSubclass operation of its name.
// A service offered to other windows: Worldial's own windows call MSubclass directly.
#pragma once

#include <windows.h>

#include "winservices/isubclass_win32.h"
#include "winservices/msubclass_win32.h"

namespace worldial {

class GSubclass {
 public:
  void AttachMessage(ISubclass* client, HWND window, UINT message) {
    MSubclass::AttachMessage(client, window, message);
  }
  void DetachMessage(ISubclass* client, HWND window, UINT message) {
    MSubclass::DetachMessage(client, window, message);
  }
  UINT CurrentMessage() const { return MSubclass::CurrentMessage(); }
  LRESULT CallOldWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return MSubclass::CallOldWindowProc(window, message, wParam, lParam);
  }
};

}  // namespace worldial
