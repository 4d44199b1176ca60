/*
 * Decides whether a wall time occurs once, is skipped or occurs twice around a zone change, and
 * words that for the user. ReadWallTime's result feeds both text functions, and `second` tells
 * them which showing of a doubled time is on display.
 */
#include "planner/wall_time_reading.h"

#include "zones/utc_offset_text.h"

namespace worldial {

WallTimeReading ReadWallTime(const LocalDateTime& wallTime, const UtcInstant& first,
                             const std::optional<ZoneChange>& change) {
  WallTimeReading reading{WallTimeKind::Once, first, first, {}};
  if (!change) return reading;
  const int64_t amount = change->offsetAfter - change->offsetBefore;
  const LocalDateTime& at = change->wallClockBefore;
  // Forward, the clocks leave out [at, at + amount); back, they show [at - |amount|, at) twice.
  if (amount > 0 && wallTime >= at && wallTime < AddMinutes(at, amount)) {
    reading.kind = WallTimeKind::Skipped;
  } else if (amount < 0 && wallTime >= AddMinutes(at, amount) && wallTime < at) {
    reading.kind = WallTimeKind::Twice;
    // Offsets are minutes east of UTC, so subtracting one gives UTC. Going back at 2:00 from -240
    // to -300, 1:30 is first 5:30 UTC, then 6:30 UTC.
    reading.first = {AddMinutes(wallTime, -change->offsetBefore)};
    reading.second = {AddMinutes(wallTime, -change->offsetAfter)};
  }
  // Stored for Once too, so `kind` has to be checked before the change is used.
  reading.change = *change;
  return reading;
}

std::wstring WallTimeNotice(const WallTimeReading& reading, const LocalDateTime& wallTime, bool second,
                            const std::wstring& place, const LocaleFormats& formats) {
  if (reading.kind == WallTimeKind::Once) return L"";
  const ZoneChange& change = reading.change;
  const std::wstring where = place.empty() ? L"here" : L"in " + place;
  // The date picker above says which day.
  const std::wstring when = L" " + where + L": clocks go ";
  const std::wstring changeTime = formats.ShortTime(change.wallClockBefore);
  if (reading.kind == WallTimeKind::Skipped) {
    // A skipped time moves on by the gap: 2:30 in a one-hour gap reads 3:30.
    const LocalDateTime shown = AddMinutes(wallTime, change.offsetAfter - change.offsetBefore);
    return formats.ShortTime(wallTime) + L" does not happen" + when + L"forward at " + changeTime + L". Showing " +
           formats.ShortTime(shown) + L".";
  }
  return formats.ShortTime(wallTime) + L" happens twice" + when + L"back at " + changeTime + L". Showing the " +
         (second ? L"later one, at " + UtcOffsetText(change.offsetAfter)
                 : L"earlier one, at " + UtcOffsetText(change.offsetBefore)) +
         L".";
}

std::wstring OtherShowingText(const WallTimeReading& reading, bool second) {
  if (reading.kind != WallTimeKind::Twice) return L"";
  // The button offers the showing not on display, with that one's offset; the ampersand makes g
  // its access key.
  return second ? L"Earlier showin&g (" + UtcOffsetText(reading.change.offsetBefore) + L")"
                : L"Later showin&g (" + UtcOffsetText(reading.change.offsetAfter) + L")";
}

}  // namespace worldial
