// What the reference programs of the benchmark share: one top-level window styled and sized as
// Worldial's main window with twelve panes, shown once its content is in place, and a message loop.
#pragma once

#include <windows.h>

#include <functional>

namespace worldial::bench {

struct ReferenceWindow {
  const wchar_t* className;
  HMENU menu = nullptr;
  // The clock's 10 ms timer, whose ticks do nothing unless `tick` is given.
  bool clockTimer = false;
  // Creates the window's content while it is still hidden.
  std::function<void(HWND window, int dpi)> fill;
  // What each tick of the timer does.
  std::function<void()> tick;
};

// Runs the program's message loop until the window is closed; returns the exit code.
int RunReferenceWindow(const ReferenceWindow& reference);

}  // namespace worldial::bench
