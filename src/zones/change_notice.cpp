/*
 * Words a clock change as a full notice or a short mark, and tests whether an instant falls in the
 * week before it. Both texts take their direction from comparing the two offsets and their day
 * from the wall clock in the old offset. The week test compares UTC instants instead.
 */
#include "zones/change_notice.h"

#include "zones/utc_offset_text.h"

namespace worldial {
namespace {

constexpr int64_t kNoticeMinutes = 7 * 24 * 60;

bool GoesForward(const ZoneChange& change) { return change.offsetAfter > change.offsetBefore; }

std::wstring Counted(int64_t count, const wchar_t* unit) {
  return std::to_wstring(count) + L" " + unit + (count == 1 ? L"" : L"s");
}

// "1 hour", "30 minutes", "1 hour 30 minutes", "2 hours".
std::wstring AmountText(int64_t minutes) {
  const int64_t hours = minutes / 60, rest = minutes % 60;
  if (hours == 0) return Counted(rest, L"minute");
  if (rest == 0) return Counted(hours, L"hour");
  return Counted(hours, L"hour") + L" " + Counted(rest, L"minute");
}

std::wstring Direction(const ZoneChange& change) {
  return GoesForward(change) ? L"Clocks go forward" : L"Clocks go back";
}

}  // namespace

std::wstring ChangeNoticeText(const ZoneChange& change, const LocaleFormats& formats) {
  // Subtracts the smaller offset from the larger, so AmountText gets no negative count: 120 to 60
  // gives 60, "1 hour".
  const int64_t amount =
      GoesForward(change) ? change.offsetAfter - change.offsetBefore : change.offsetBefore - change.offsetAfter;
  return Direction(change) + L" " + AmountText(amount) + L" on " + formats.LongDate(change.wallClockBefore) + L" at " +
         formats.ShortTime(change.wallClockBefore) + L" (" + UtcOffsetText(change.offsetBefore) + L" to " +
         UtcOffsetText(change.offsetAfter) + L")";
}

std::wstring ChangeMarkText(const ZoneChange& change, const LocaleFormats& formats) {
  return Direction(change) + L" " + formats.DayAbbreviation(change.wallClockBefore);
}

// Counts back 10080 minutes in UTC, so the week is 168 elapsed hours: a change at 01:00 UTC starts
// it at 01:00 UTC.
UtcInstant NoticeWeekBegins(const ZoneChange& change) { return {AddMinutes(change.at.time, -kNoticeMinutes)}; }

bool IsChangeNear(const ZoneChange& change, const UtcInstant& now) {
  return now < change.at && now >= NoticeWeekBegins(change);
}

}  // namespace worldial
