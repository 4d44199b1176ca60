// Reference program: an empty window and nothing else.
#include "reference_window_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return worldial::bench::RunReferenceWindow({L"WorldialBenchEmptyWindow", nullptr, false, nullptr, nullptr});
}
