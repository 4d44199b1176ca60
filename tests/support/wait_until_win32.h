// The one way the Win32 and end-to-end tests wait for something to happen: the condition is polled
// until it holds or a limit passes, never a fixed sleep.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

namespace worldial {

// How long a wait for what should happen may take: a loaded two-core machine takes tens of seconds
// to start a Wine program and show its window. A condition that holds ends its wait at once, so only
// a failing check pays for the bound.
inline constexpr std::chrono::seconds kWaitLimit{60};

// Polls `condition` until it holds; false when `limit` passes first. Meanwhile this thread's
// messages are dispatched, so that its own windows and timers keep working; each WM_TIMER of a
// window-less timer is first shown to `onTimer`.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kWaitLimit,
                      const std::function<void(const MSG&)>& onTimer = {}) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_TIMER && message.hwnd == nullptr && onTimer) onTimer(message);
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // The polling interval while other threads or processes work; no outcome depends on it.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

}  // namespace worldial
