// A timer object that needs no window (CTimer) and the module that runs it on system timers (MTimer).
// A service offered to other windows: Worldial's own clock runs on its main window's timer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace worldial {

class CTimer;

// Holds every running CTimer in its table of 100 slots and receives the platform's timer callbacks.
namespace MTimer {
// Creates the system timer for the timer's Interval and puts the timer into the table; false when
// the platform gives no system timer. Throws AppError 13651 when every slot is taken (the new
// system timer is killed first, and the timer is left stopped).
bool StartSystemTimer(CTimer& timer);
// Kills the timer's system timer and empties its slot; false when the table does not hold it.
bool StopSystemTimer(CTimer& timer);
// The procedure handed to the platform: raises ThatTime of the timer that owns the identifier.
// A failure that escapes a ThatTime handler is reported at the boundary like any window's.
void CALLBACK TimerCallback(HWND window, UINT message, UINT_PTR id, DWORD time);
// The highest slot ever filled; it never decreases.
int16_t TimerTableTop();
}  // namespace MTimer

// Raises ThatTime once per Interval milliseconds while Interval is above 0. Create it with
// std::make_shared: while it runs, the table holds a reference, so it keeps running after its
// owner lets go of it, until Interval is set to 0.
class CTimer : public std::enable_shared_from_this<CTimer> {
 public:
  CTimer() = default;
  CTimer(const CTimer&) = delete;
  CTimer& operator=(const CTimer&) = delete;
  ~CTimer();

  int32_t Interval() const { return interval_; }
  // Above 0 starts the timer, or restarts it with a new period (the same period keeps its phase);
  // 0 or less stops it. Throws AppError 13652 when no system timer can be created (the timer is
  // left with Interval 0) and 13651 when the table is full.
  void SetInterval(int32_t value);
  // Raises ThatTime now; the table calls it once per period.
  void PulseTimer();

  std::function<void()> ThatTime;

  // The identifier of its running system timer; 0 when it is stopped.
  int32_t SystemTimerId() const { return static_cast<int32_t>(systemTimerId_); }

 private:
  friend bool MTimer::StartSystemTimer(CTimer& timer);
  friend bool MTimer::StopSystemTimer(CTimer& timer);

  int32_t interval_ = 0;
  UINT_PTR systemTimerId_ = 0;
};

}  // namespace worldial
