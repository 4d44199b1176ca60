// The table of running timers: a fixed number of slots, filled from the lowest free one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace worldial {

// Holds a counted reference to every running timer, so that a timer whose owner lets go of it
// keeps running until it is stopped. Slots are numbered from 1; Top is the highest slot ever
// filled and never decreases, and lookups search slots 1 to Top only.
template <typename Timer>
class TimerTable {
 public:
  static constexpr int16_t kSlots = 100;

  // Puts the timer into the lowest free slot and returns its number; 0 when every slot is taken.
  int16_t Insert(std::shared_ptr<Timer> timer) {
    for (int16_t slot = 1; slot <= kSlots; ++slot) {
      auto& entry = slots_[static_cast<size_t>(slot - 1)];
      if (!entry) {
        entry = std::move(timer);
        if (slot > top_) top_ = slot;
        return slot;
      }
    }
    return 0;
  }

  // The lowest filled slot up to Top whose timer satisfies match; 0 when there is none.
  template <typename Match>
  int16_t Find(Match match) const {
    for (int16_t slot = 1; slot <= top_; ++slot) {
      const auto& entry = slots_[static_cast<size_t>(slot - 1)];
      if (entry && match(*entry)) return slot;
    }
    return 0;
  }

  // The timer in a slot found by Find.
  const std::shared_ptr<Timer>& At(int16_t slot) const { return slots_[static_cast<size_t>(slot - 1)]; }

  // Empties a slot found by Find and hands its reference to the caller, who decides when it goes.
  std::shared_ptr<Timer> Take(int16_t slot) { return std::exchange(slots_[static_cast<size_t>(slot - 1)], nullptr); }

  int16_t Top() const { return top_; }

 private:
  std::array<std::shared_ptr<Timer>, kSlots> slots_;
  int16_t top_ = 0;
};

}  // namespace worldial
