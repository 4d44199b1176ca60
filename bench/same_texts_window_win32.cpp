// Reference program: the same-controls window whose 10 ms timer changes the thirteen texts that
// Worldial changes each second (the clock label and each pane's time), through Worldial's own pane
// code: the floor of a clock that shows seconds. What Worldial costs beyond this is its own rules.
#include "twelve_panes_window_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return worldial::bench::RunTwelvePanesWindow(L"WorldialBenchSameTexts", true);
}
