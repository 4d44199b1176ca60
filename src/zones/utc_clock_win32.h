// The system's UTC clock.
#pragma once

#include "zones/zone_clock.h"

namespace worldial {

class SystemUtcClock : public UtcClock {
 public:
  UtcInstant NowUtc() const override;
};

}  // namespace worldial
