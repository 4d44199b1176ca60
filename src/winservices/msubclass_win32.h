// Interception of chosen messages of the program's own windows, routed to ISubclass clients.
#pragma once

#include <windows.h>

#include "winservices/isubclass_win32.h"

// The bookkeeping lives in properties of each intercepted window and does not own the clients:
// a client must be detached, or its window destroyed, before the client goes away.
namespace worldial::MSubclass {

// Routes the message of the window to the client, after any clients already attached to it.
// Throws AppError: 13081 can't subclass, 13082 already attached, 13083 no window, 13084 another
// process's window; a refused attachment changes nothing.
void AttachMessage(ISubclass* client, HWND window, UINT message);
// Stops routing the message to the client; nothing happens when it is not attached.
void DetachMessage(ISubclass* client, HWND window, UINT message);
// A service offered to other windows: the message most recently handed to a client; 0 before the
// first.
UINT CurrentMessage();
// Hands a message to the own procedure of the window most recently dispatched to a client; meant
// for a client's WindowProc, before it does anything that can dispatch further messages.
LRESULT CallOldWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace worldial::MSubclass
