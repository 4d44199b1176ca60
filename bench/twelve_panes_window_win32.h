// Worldial's main window with twelve panes, for the reference programs of the benchmark.
#pragma once

#include <windows.h>

namespace worldial::bench {

// Runs the window until it is closed; returns the exit code. With `changeTexts`, each tick of the
// clock's timer changes the texts Worldial changes (the clock label and each pane's time) when
// their second has passed; without, the ticks do nothing.
int RunTwelvePanesWindow(const wchar_t* className, bool changeTexts);

}  // namespace worldial::bench
