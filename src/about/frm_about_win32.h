// frmAbout: the About box with the title, version, the maker's links and System Information.
#pragma once

#include <windows.h>

#include <functional>

namespace worldial {

// Shows the About box modally over `owner`; returns when it closes. Its "Check For Updates" link
// runs `updateCheck`, the main window's own Check for Updates command.
void ShowAboutBox(HWND owner, std::function<void()> updateCheck);

}  // namespace worldial
