#include "planner/plan_a_time_rules.h"

#include <algorithm>
#include <utility>

namespace worldial {

UtcInstant AddMinutes(const UtcInstant& at, int64_t minutes) { return {AddMinutes(at.time, minutes)}; }

void PlanATimeRules::Open() {
  open_ = true;
  place_ = 0;
  shownPlaces_ = host_.PlaceNames();
  view_.ShowPlaces(shownPlaces_, place_);
  shownHours_.reset();
  ShowHoursOfPlace();
  Now();
}

void PlanATimeRules::Now() {
  // The pickers show minutes: the slider moves from the minute they show.
  anchor_ = host_.NowUtc();
  anchor_.time.second = 0;
  steps_ = 0;
  planned_.reset();
  host_.ShowMoment(planned_);
  view_.SetSliderSteps(steps_);
  ShowAnchor();
}

void PlanATimeRules::WallTimeSet(const LocalDateTime& wallTime) {
  LocalDateTime minute = wallTime;
  minute.second = 0;
  anchor_ = host_.InstantAt(place_, minute);
  steps_ = 0;
  view_.SetSliderSteps(steps_);
  Plan(anchor_);
  // A time the place's clocks skip (the hour a daylight-saving change leaves out) shows as the time
  // they show at that instant.
  shownWallTime_ = minute;
  ShowWallTime(host_.WallTimeAt(place_, anchor_));
}

void PlanATimeRules::SliderMoved(int quarterHours) {
  steps_ = std::clamp(quarterHours, -kSliderSteps, kSliderSteps);
  const UtcInstant moved = AddMinutes(anchor_, int64_t{steps_} * kMinutesPerStep);
  Plan(moved);
  ShowWallTime(host_.WallTimeAt(place_, moved));
}

void PlanATimeRules::PlanInstant(const UtcInstant& instant) {
  anchor_ = instant;
  anchor_.time.second = 0;
  steps_ = 0;
  view_.SetSliderSteps(steps_);
  Plan(anchor_);
  ShowAnchor();
}

void PlanATimeRules::PlaceChosen(int place) {
  place_ = place;
  ShowHoursOfPlace();
  ShowWallTime(host_.WallTimeAt(place_, AddMinutes(anchor_, int64_t{steps_} * kMinutesPerStep)));
}

void PlanATimeRules::WorkingHoursSet(const WorkingHours& hours) {
  if (place_ == 0) {
    host_.SetWorkingHours(hours);
  } else {
    host_.SetOwnWorkingHours(place_, hours);
  }
  ShowHoursOfPlace();
}

void PlanATimeRules::DefaultHoursChosen() {
  if (place_ > 0) host_.SetOwnWorkingHours(place_, std::nullopt);
  ShowHoursOfPlace();
}

void PlanATimeRules::Close() {
  if (!open_) return;
  open_ = false;
  planned_.reset();
  host_.EndPlanning();
}

void PlanATimeRules::PanesChanged() {
  std::vector<std::wstring> names = host_.PlaceNames();
  if (names != shownPlaces_) {
    // A pane that went takes its place in the list with it: the pickers show the local time then.
    if (place_ >= static_cast<int>(names.size())) place_ = 0;
    shownPlaces_ = std::move(names);
    view_.ShowPlaces(shownPlaces_, place_);
  }
  PlaceChosen(place_);
  host_.ShowMarksAgain();
}

void PlanATimeRules::ShowHoursOfPlace() {
  const auto own = place_ > 0 ? host_.OwnWorkingHours(place_) : std::nullopt;
  const bool named = place_ > 0 && place_ < static_cast<int>(shownPlaces_.size());
  std::wstring whose = L"Default hours";
  if (named) whose = shownPlaces_[static_cast<std::size_t>(place_)] + (own ? L"'s own hours" : L": default hours");
  ShownHours shown{own.value_or(host_.CurrentWorkingHours()), std::move(whose), own.has_value()};
  if (shownHours_ == shown) return;
  shownHours_ = shown;
  view_.ShowWorkingHours(shown.hours, shown.whose, shown.own);
}

void PlanATimeRules::ShowAnchor() { ShowWallTime(host_.WallTimeAt(place_, anchor_)); }

void PlanATimeRules::ShowWallTime(const LocalDateTime& wallTime) {
  if (shownWallTime_ == wallTime) return;
  shownWallTime_ = wallTime;
  view_.ShowWallTime(wallTime);
}

void PlanATimeRules::Plan(const UtcInstant& instant) {
  if (planned_ == instant) return;
  planned_ = instant;
  host_.ShowMoment(planned_);
}

}  // namespace worldial
