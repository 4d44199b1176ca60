// Procedures put in front of a control's own, for the program's own controls. The common controls'
// SetWindowSubclass keeps its chain in a window property that it reads on every message and on
// every DefSubclassProc, each a call into the window manager (on Wine a round trip to its server);
// this chain is found in the program's own table instead.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace worldial {

// Hands a message on to the procedure that follows in the window's chain, or, after the last, to
// the window's own procedure.
class NextInChain {
 public:
  explicit NextInChain(std::size_t position) : position_(position) {}
  LRESULT operator()(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;

 private:
  std::size_t position_;
};

// Gets each message of the window before the procedures put in front of it earlier and before the
// window's own; it decides whether and how to hand the message on through `next`.
using ChainedProcedure = LRESULT (*)(const NextInChain& next, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     uintptr_t data);

// Puts the procedure with its data in front of the window's procedures, for the life of the window:
// the chain goes with the window's last message. Only for windows of this thread; false when the
// window's procedure cannot be replaced (nothing then changes).
bool ChainInFront(HWND window, ChainedProcedure procedure, uintptr_t data);

}  // namespace worldial
