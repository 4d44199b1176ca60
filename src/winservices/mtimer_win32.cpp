#include "winservices/mtimer_win32.h"

#include "common/app_error.h"
#include "wingui/app_identity_win32.h"
#include "wingui/window_boundary_win32.h"
#include "winservices/service_errors.h"
#include "winservices/timer_table.h"

namespace worldial {
namespace {

// The one table of running timers for the whole program. It is never destroyed: timers still
// running when the program ends would otherwise reach for the table while it is being torn down.
TimerTable<CTimer>& Table() {
  static auto* table = new TimerTable<CTimer>();
  return *table;
}

// The lowest slot up to the top whose timer runs on the system timer with this identifier.
int16_t SlotOfSystemTimer(int32_t id) {
  return Table().Find([id](const CTimer& running) { return running.SystemTimerId() == id; });
}

}  // namespace

namespace MTimer {

bool StartSystemTimer(CTimer& timer) {
  // Taken before the system timer exists, so that a timer not owned by a shared_ptr fails cleanly.
  std::shared_ptr<CTimer> reference = timer.shared_from_this();
  timer.systemTimerId_ = SetTimer(nullptr, 0, static_cast<UINT>(timer.interval_), TimerCallback);
  if (timer.systemTimerId_ == 0) {
    timer.interval_ = 0;  // nothing runs yet, so there is nothing to stop
    return false;
  }
  if (Table().Insert(std::move(reference)) == 0) {
    // A system timer that no slot holds would tick unheard for the rest of the run.
    KillTimer(nullptr, timer.systemTimerId_);
    timer.systemTimerId_ = 0;
    timer.interval_ = 0;
    throw ServiceError(kErrTimerTableFull, ExecutableName(), kErrTimerTableFullText);
  }
  return true;
}

bool StopSystemTimer(CTimer& timer) {
  const int16_t slot = SlotOfSystemTimer(timer.SystemTimerId());
  if (slot == 0) return false;
  KillTimer(nullptr, timer.systemTimerId_);
  timer.systemTimerId_ = 0;
  // The slot's reference may be the timer's last one: it goes when this function returns.
  const std::shared_ptr<CTimer> released = Table().Take(slot);
  return true;
}

void CALLBACK TimerCallback(HWND, UINT, UINT_PTR id, DWORD) {
  AtBoundary(
      L"MTimer", L"TimerCallback",
      [id] {
        const int16_t slot = SlotOfSystemTimer(static_cast<int32_t>(id));
        if (slot == 0) return;
        // Held for the event, whose handler may stop the timer and so drop the table's reference.
        const std::shared_ptr<CTimer> timer = Table().At(slot);
        timer->PulseTimer();
      },
      [] {});
}

int16_t TimerTableTop() { return Table().Top(); }

}  // namespace MTimer

CTimer::~CTimer() { SetInterval(0); }

void CTimer::SetInterval(int32_t value) {
  // Stopping may drop the table's reference, which can be the last one; keep this object alive
  // until the change is complete. (Empty when called from the destructor.)
  const std::shared_ptr<CTimer> self = weak_from_this().lock();
  if (value >= 1) {
    if (value == interval_) return;
    if (interval_ != 0) MTimer::StopSystemTimer(*this);
    interval_ = value;
    if (!MTimer::StartSystemTimer(*this)) {
      throw ServiceError(kErrCantCreateTimer, ExecutableName(), kErrCantCreateTimerText);
    }
  } else if (interval_ > 0) {
    interval_ = 0;
    MTimer::StopSystemTimer(*this);
  }
}

void CTimer::PulseTimer() {
  if (ThatTime) ThatTime();
}

}  // namespace worldial
