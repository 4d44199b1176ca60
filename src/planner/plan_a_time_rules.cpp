/*
 * Keeps the planner's pickers, slider and notice in step with the moment the host shows. The
 * moment is anchor_ plus steps_ slider steps, and picked_ holds a wall time the user set, until
 * another action replaces it. User actions change this state, then Plan passes a new instant to
 * the host and the Show methods pass on to the view what differs from what it last got. Open must
 * come first, as it fills the list of places, and Close ends planning once.
 */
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
  // Forgets the hours of an earlier opening; otherwise ShowHoursOfPlace would skip equal ones and
  // a new view would not get them.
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
  // Goes to the host directly, as Plan only takes an instant and here the plan is taken back.
  host_.ShowMoment(planned_);
  view_.SetSliderSteps(steps_);
  ForgetPicked();
  ShowMomentInPlace();
}

void PlanATimeRules::WallTimeSet(const LocalDateTime& wallTime) {
  LocalDateTime minute = wallTime;
  minute.second = 0;
  const UtcInstant first = host_.InstantAt(place_, minute);
  reading_ = ReadWallTime(minute, first, host_.ChangeNear(place_, first));
  second_ = false;
  picked_ = minute;
  anchor_ = reading_.first;
  steps_ = 0;
  view_.SetSliderSteps(steps_);
  Plan(anchor_);
  // The pickers show what the user set: a time the clocks skip too, from which they step on.
  shownWallTime_ = minute;
  ShowNotice();
}

// The pickers stay as they are, since both showings have the same wall time; only the instant
// behind it changes. The slider is at 0 whenever picked_ is set.
void PlanATimeRules::OtherShowingChosen() {
  if (!picked_ || reading_.kind != WallTimeKind::Twice) return;
  second_ = !second_;
  anchor_ = second_ ? reading_.second : reading_.first;
  Plan(anchor_);
  ShowNotice();
}

void PlanATimeRules::SliderMoved(int quarterHours) {
  ForgetPicked();
  steps_ = std::clamp(quarterHours, -kSliderSteps, kSliderSteps);
  // Counts from the anchor, not from the last position: moving from step 3 to step 5 plans five
  // steps on, not eight.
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
  // Must come before ShowMomentInPlace, which would otherwise show the picked time instead of the
  // new instant.
  ForgetPicked();
  ShowMomentInPlace();
}

// Keeps the planned moment and only reads it on another place's clock.
void PlanATimeRules::PlaceChosen(int place) {
  place_ = place;
  ShowHoursOfPlace();
  ForgetPicked();
  ShowMomentInPlace();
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
    if (place_ >= static_cast<int>(names.size())) {
      place_ = 0;
      ForgetPicked();
    }
    shownPlaces_ = std::move(names);
    view_.ShowPlaces(shownPlaces_, place_);
    // The notice names the place by its title.
    ShowNotice();
  }
  // Runs even when the titles are the same, as the chosen place's clock may read differently now.
  ShowMomentInPlace();
  host_.ShowMarksAgain();
}

void PlanATimeRules::ShowHoursOfPlace() {
  const auto own = place_ > 0 ? host_.OwnWorkingHours(place_) : std::nullopt;
  const bool named = place_ > 0 && place_ < static_cast<int>(shownPlaces_.size());
  std::wstring whose = L"Default hours";
  if (named) whose = shownPlaces_[static_cast<std::size_t>(place_)] + (own ? L"'s own hours" : L": default hours");
  ShownHours shown{own.value_or(host_.CurrentWorkingHours()), std::move(whose), own.has_value()};
  // The caption and the own flag count too, so equal hours that turn from default to own are still
  // shown.
  if (shownHours_ == shown) return;
  shownHours_ = shown;
  view_.ShowWorkingHours(shown.hours, shown.whose, shown.own);
}

void PlanATimeRules::ShowMomentInPlace() {
  // A time the clocks skip, such as 02:30 when they go from 02:00 to 03:00, belongs to no instant,
  // so reading it back from the anchor would change what the user set.
  if (picked_) return ShowWallTime(*picked_);
  ShowWallTime(host_.WallTimeAt(place_, AddMinutes(anchor_, int64_t{steps_} * kMinutesPerStep)));
}

void PlanATimeRules::ForgetPicked() {
  picked_.reset();
  reading_ = {};
  second_ = false;
  ShowNotice();
}

void PlanATimeRules::ShowNotice() {
  // Both stay empty without a picked time, which clears an earlier notice from the view.
  std::wstring notice, otherShowing;
  if (picked_) {
    const std::wstring place =
        place_ > 0 && place_ < static_cast<int>(shownPlaces_.size()) ? shownPlaces_[place_] : L"";
    notice = WallTimeNotice(reading_, *picked_, second_, place, host_.Formats());
    otherShowing = OtherShowingText(reading_, second_);
  }
  if (notice != shownNotice_) {
    shownNotice_ = notice;
    view_.ShowNotice(shownNotice_);
  }
  if (otherShowing != shownOtherShowing_) {
    shownOtherShowing_ = otherShowing;
    view_.ShowOtherShowing(shownOtherShowing_);
  }
}

void PlanATimeRules::ShowWallTime(const LocalDateTime& wallTime) {
  if (shownWallTime_ == wallTime) return;
  shownWallTime_ = wallTime;
  view_.ShowWallTime(wallTime);
}

void PlanATimeRules::Plan(const UtcInstant& instant) {
  // With nothing planned yet, planned_ differs from every instant, so the first plan goes through.
  if (planned_ == instant) return;
  planned_ = instant;
  host_.ShowMoment(planned_);
}

}  // namespace worldial
