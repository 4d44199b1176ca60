// The clock the panes and the "Local System Time" label read: the system's clocks, or, while a moment
// is planned, that moment standing still.
#pragma once

#include <optional>

#include "common/local_date_time.h"
#include "zones/zone_clock.h"

namespace worldial {

class PlannedClock : public Clock, public UtcClock {
 public:
  PlannedClock(const Clock& local, const UtcClock& utc) : local_(local), utc_(utc) {}
  PlannedClock(const PlannedClock&) = delete;
  PlannedClock& operator=(const PlannedClock&) = delete;

  LocalDateTime Now() const override { return planned_ ? planned_->local : local_.Now(); }
  UtcInstant NowUtc() const override { return planned_ ? planned_->utc : utc_.NowUtc(); }

  // The planned instant and the local date and time it shows as; Unplan goes back to the system's.
  void Plan(const UtcInstant& utc, const LocalDateTime& local) { planned_ = Moment{utc, local}; }
  void Unplan() { planned_.reset(); }
  bool Planning() const { return planned_.has_value(); }
  // The system's own UTC clock, planned moment or not.
  const UtcClock& SystemUtc() const { return utc_; }

 private:
  struct Moment {
    UtcInstant utc;
    LocalDateTime local;
  };
  const Clock& local_;
  const UtcClock& utc_;
  std::optional<Moment> planned_;
};

}  // namespace worldial
