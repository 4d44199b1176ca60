// The interface through which an object receives the window messages it has intercepted.
#pragma once

#include <windows.h>

#include <cstdint>

namespace worldial {

// How the dispatcher combines a client with the window's own procedure; other values consume.
inline constexpr int32_t ResponseConsume = 0;  // the window's own procedure does not see the message
inline constexpr int32_t ResponseAfter = 1;    // it runs after the last client and gives the result
inline constexpr int32_t ResponseBefore = 2;   // it runs before the first client; its result is dropped

class ISubclass {
 public:
  virtual ~ISubclass() = default;
  // Asked while dispatching, when the current message is already set, so it may answer per message.
  virtual int32_t MsgResponse() const = 0;
  virtual void MsgResponse(int32_t response) = 0;
  virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

}  // namespace worldial
