/*
 * Works out what the day strip, the drift line and the found line say for a moment, and searches
 * for the next or previous start. Find remembers its result in found_; MomentShown keeps the found
 * text while that moment is shown and clears it once another one is.
 */
#include "planner/find_a_time_rules.h"

#include <utility>

namespace worldial {

void FindATimeRules::MomentShown(const UtcInstant& moment) {
  const std::vector<PlanPlace> places = host_.Places();
  // The first place sets the strip's first hour and the drift's base, so at least one is needed.
  // Otherwise the view stays as it was.
  if (places.empty()) return;
  std::vector<std::wstring> names;
  for (const PlanPlace& place : places) names.push_back(place.name);
  // The strip shows minutes: a moment that moves on by seconds leaves it as it is.
  UtcInstant minute = moment;
  // 10:20:45 goes to the strip as 10:20:00, while the drift and the found time use the full
  // moment.
  minute.time.second = 0;
  const DayStrip strip = StripOfDay(places, StripFirstHour(places.front(), minute));
  view_.ShowStrip(names, strip, minute, StripAccessibleValue(places, minute, formats_));
  std::wstring drift = WeeklyDriftText(places.front(), places, moment, formats_, days_);
  // An empty optional equals no text, so the first drift is shown even when it is "".
  if (drift != shownDrift_) view_.ShowDrift(*(shownDrift_ = std::move(drift)));
  if (found_ && *found_ != moment) {
    found_.reset();
    ShowFound(L"");
  }
}

UtcInstant FindATimeRules::Find(const UtcInstant& moment, SearchDirection direction) {
  // With 9:00 found and still shown, Find Next searches from 9:01, or it could find 9:00 again.
  // Previous starts from the moment itself.
  const bool onFound = direction == SearchDirection::kNext && found_ == moment;
  const UtcInstant from = onFound ? UtcInstant{AddMinutes(moment.time, 1)} : moment;
  const std::vector<PlanPlace> places = host_.Places();
  const FoundTime found = FindTime(places, from, length_, direction);
  found_ = found.start;
  ShowFound(FoundTimeText(found, places, direction, formats_));
  return found.start;
}

void FindATimeRules::LengthChosen(std::size_t index) {
  // An index out of range keeps the length as it was.
  if (index < kCallLengths.size()) length_ = kCallLengths[index];
}

CalendarEvent FindATimeRules::EventAt(const UtcInstant& moment, std::wstring uid, const UtcInstant& stamp,
                                      std::wstring copiedTimes) const {
  return {std::move(uid), stamp, moment, length_, std::move(copiedTimes)};
}

void FindATimeRules::ShowFound(const std::wstring& text) {
  if (shownFound_ == text) return;
  shownFound_ = text;
  view_.ShowFound(text);
}

}  // namespace worldial
