#include "planner/weekly_drift.h"

#include <cstdint>

namespace worldial {
namespace {

constexpr int64_t kMinutesPerDay = 24 * 60;
constexpr int64_t kMinutesPerWeek = 7 * kMinutesPerDay;

// The organiser's clock shows `wall` at `wall` less `offset`.
struct Occurrence {
  UtcInstant at;
  int64_t offset;
};

// When the organiser's clock shows `wall`: its first showing where the clocks go back, and where they
// skip it, the instant read with the offset before the change.
Occurrence OccurrenceAt(const PlanPlace& organiser, const LocalDateTime& wall) {
  // A day either side of the wall time lies on either side of any change near it.
  const int64_t before = organiser.utcOffsetAt({AddMinutes(wall, -kMinutesPerDay)});
  const int64_t after = organiser.utcOffsetAt({AddMinutes(wall, kMinutesPerDay)});
  const Occurrence first{{AddMinutes(wall, -before)}, before}, second{{AddMinutes(wall, -after)}, after};
  const bool firstShows = PlaceTimeAt(organiser, first.at) == wall;
  const bool secondShows = PlaceTimeAt(organiser, second.at) == wall;
  if (firstShows && secondShows) return first.at <= second.at ? first : second;
  return secondShows ? second : first;
}

int MinuteOfDay(const LocalDateTime& time) { return time.hour * 60 + time.minute; }

// The change of a time of day, from minus half a day to half a day.
int64_t Drift(int from, int to) {
  int64_t minutes = (to - from) % kMinutesPerDay;
  if (minutes > kMinutesPerDay / 2) minutes -= kMinutesPerDay;
  if (minutes <= -kMinutesPerDay / 2) minutes += kMinutesPerDay;
  return minutes;
}

std::wstring AmountText(int64_t minutes) {
  if (minutes < 0) minutes = -minutes;
  const int64_t hours = minutes / 60, rest = minutes % 60;
  std::wstring text;
  if (hours > 0) text = std::to_wstring(hours) + (hours == 1 ? L" hour" : L" hours");
  if (rest > 0) text += (text.empty() ? L"" : L" ") + std::to_wstring(rest) + L" minutes";
  return text;
}

// The date of the first change of the place's time against the organiser's after `from`, within
// `minutes`, as the clock that changes shows it just before.
LocalDateTime ChangeDay(const PlanPlace& organiser, const PlanPlace& place, const UtcInstant& from, int64_t minutes) {
  const auto apart = [&](int64_t minute) {
    const UtcInstant at{AddMinutes(from.time, minute)};
    return place.utcOffsetAt(at) - organiser.utcOffsetAt(at);
  };
  const int64_t before = apart(0);
  int64_t same = 0, changed = minutes;
  while (changed - same > 1) {
    const int64_t middle = same + (changed - same) / 2;
    (apart(middle) == before ? same : changed) = middle;
  }
  const UtcInstant justBefore{AddMinutes(from.time, changed - 1)}, at{AddMinutes(from.time, changed)};
  const bool organiserChanges = organiser.utcOffsetAt(justBefore) != organiser.utcOffsetAt(at);
  const PlanPlace& changing = organiserChanges ? organiser : place;
  return AddMinutes(at.time, changing.utcOffsetAt(justBefore));
}

}  // namespace

std::wstring WeeklyDriftText(const PlanPlace& organiser, const std::vector<PlanPlace>& places,
                             const UtcInstant& planned, const LocaleFormats& formats, const DayFormats& days) {
  const LocalDateTime wall = PlaceTimeAt(organiser, planned);
  std::vector<Occurrence> weeks{{planned, organiser.utcOffsetAt(planned)}};
  for (int week = 1; week <= kDriftWeeks; ++week) {
    weeks.push_back(OccurrenceAt(organiser, AddMinutes(wall, week * kMinutesPerWeek)));
  }
  std::wstring clauses;
  for (const PlanPlace& place : places) {
    const int plannedMinute = MinuteOfDay(PlaceTimeAt(place, weeks.front().at));
    int64_t drift = 0;
    std::wstring clause;
    for (int week = 1; week <= kDriftWeeks; ++week) {
      const LocalDateTime time = PlaceTimeAt(place, weeks[week].at);
      const int64_t now = Drift(plannedMinute, MinuteOfDay(time));
      if (now == drift) continue;
      drift = now;
      const int64_t apart = kMinutesPerWeek - (weeks[week].offset - weeks[week - 1].offset);
      const LocalDateTime day = ChangeDay(organiser, place, weeks[week - 1].at, apart);
      const std::wstring amount = AmountText(now) + (now < 0 ? L" earlier" : L" later");
      if (clause.empty()) {
        clause = L"from " + days.DayName(day) + L", " + days.MonthDay(day) + L" it is " + amount + L" in " +
                 place.name + L" (" + formats.ShortTime(time) + L")";
      } else if (now == 0) {
        clause += L", from " + days.MonthDay(day) + L" back at " + formats.ShortTime(time);
      } else {
        clause += L", from " + days.MonthDay(day) + L" it is " + amount + L" (" + formats.ShortTime(time) + L")";
      }
    }
    if (!clause.empty()) clauses += (clauses.empty() ? L"" : L"; ") + clause;
  }
  return clauses.empty() ? std::wstring{} : L"Weekly at this time: " + clauses + L".";
}

}  // namespace worldial
