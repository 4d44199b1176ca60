// Reference program: Worldial's main window with its menu, the local time frame and twelve panes,
// created once by Worldial's own pane window and filled once, with a 10 ms timer that does nothing.
// What Worldial costs beyond this is the work of its clock and its rules.
#include "twelve_panes_window_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return worldial::bench::RunTwelvePanesWindow(L"WorldialBenchSameControls", false);
}
