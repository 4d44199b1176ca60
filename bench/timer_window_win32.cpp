// Reference program: an empty window whose 10 ms timer ticks and does nothing, the floor of any
// program that keeps a clock up to date that often.
#include "reference_window_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return worldial::bench::RunReferenceWindow({L"WorldialBenchTimerWindow", nullptr, true, nullptr, nullptr});
}
