// The "Plan a Time" window's rules: which moment the panes show while it is open, set by a date and a
// time in a chosen place or moved by quarter hours, and back to now; kept apart from the window so
// that they run and are tested without one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/local_date_time.h"
#include "planner/wall_time_reading.h"
#include "planner/working_hours.h"
#include "zones/time_zone_rule.h"

namespace worldial {

// What the planner asks of the main window's rules. Place 0 is the local time, place i + 1 is pane i.
class PlanningHost {
 public:
  virtual ~PlanningHost() = default;
  virtual UtcInstant NowUtc() const = 0;
  // "Local time" first, then every pane's title in pane order.
  virtual std::vector<std::wstring> PlaceNames() const = 0;
  // The place's wall-clock date and time at the instant, as its label would show it.
  virtual LocalDateTime WallTimeAt(int place, const UtcInstant& at) const = 0;
  // The instant at which the place's clocks show that wall-clock time (InstantAtWallClock decides
  // for a time they skip or show twice).
  virtual UtcInstant InstantAt(int place, const LocalDateTime& wallTime) const = 0;
  // The place's change of its clocks within a day of the instant, as its wall-clock time shows it;
  // nothing when there is none.
  virtual std::optional<ZoneChange> ChangeNear(int place, const UtcInstant& at) const = 0;
  virtual const LocaleFormats& Formats() const = 0;
  // While the planner is open: the panes and the local time show the instant instead of now, or
  // now again (nothing), with their working-hours marks.
  virtual void ShowMoment(const std::optional<UtcInstant>& planned) = 0;
  // The marks worked out again, for panes that changed and, at now, for the clock.
  virtual void ShowMarksAgain() = 0;
  // The planner closed: now again, without the marks.
  virtual void EndPlanning() = 0;
  // The default working hours, which every place without its own works, and the user's new ones.
  virtual WorkingHours CurrentWorkingHours() const = 0;
  virtual void SetWorkingHours(const WorkingHours& hours) = 0;
  // A pane's own working hours (place 1 and on); none while it works the default. Setting none gives
  // it the default again.
  virtual std::optional<WorkingHours> OwnWorkingHours(int place) const = 0;
  virtual void SetOwnWorkingHours(int place, const std::optional<WorkingHours>& hours) = 0;
};

// The planner's controls as the rules see them. Setters only change the controls: they raise no
// change events.
class PlanATimeView {
 public:
  virtual ~PlanATimeView() = default;
  virtual void ShowPlaces(const std::vector<std::wstring>& names, int selected) = 0;  // the "in" list
  virtual void ShowWallTime(const LocalDateTime& wallTime) = 0;  // the date and time pickers, to the minute
  virtual void SetSliderSteps(int quarterHours) = 0;
  // The hours of the place chosen, whose they are ("Default hours", "London's own hours"), and
  // whether they are the place's own (which "Default" gives back the default).
  virtual void ShowWorkingHours(const WorkingHours& hours, const std::wstring& whose, bool own) = 0;
  // What the planner says about the time picked, one the place's clocks skip or show twice; ""
  // for none.
  virtual void ShowNotice(const std::wstring& text) = 0;
  // The button that shows the other showing of a time shown twice, by its text; hidden for "".
  virtual void ShowOtherShowing(const std::wstring& buttonText) = 0;
};

class PlanATimeRules {
 public:
  // The slider moves the moment by quarter hours, a day either way of the date and time last set.
  static constexpr int kSliderSteps = 96;
  static constexpr int kMinutesPerStep = 15;

  PlanATimeRules(PlanATimeView& view, PlanningHost& host) : view_(view), host_(host) {}

  // The window opens at the local time now; the panes go on showing now until the user sets a moment.
  void Open();
  // The user set the date or the time pickers (the wall time in the chosen place). The pickers keep
  // what the user set, also a time the place's clocks skip (so that they step on across the gap
  // either way); the notice says what the panes show instead.
  void WallTimeSet(const LocalDateTime& wallTime);
  // A time the place's clocks show twice: the user chose its other showing.
  void OtherShowingChosen();
  // The user moved the slider to a position within -kSliderSteps..kSliderSteps.
  void SliderMoved(int quarterHours);
  // The user chose another place for the pickers: they show the same moment there.
  void PlaceChosen(int place);
  // The user changed the working hours' times or days: the chosen place's own, or with the local
  // time chosen, the default.
  void WorkingHoursSet(const WorkingHours& hours);
  // "Default": the chosen pane works the default hours again.
  void DefaultHoursChosen();
  // A moment chosen on the day strip or found for a call: the pickers and the panes show it.
  void PlanInstant(const UtcInstant& instant);
  // "Now": everything back to now, the window stays open.
  void Now();
  // The window closes (Close, Escape, the close box, the main window going): everything back to now.
  // Once, however many ways it closes.
  void Close();
  // The panes may have changed (a title, an offset, a zone, the count), or at now the clock moved
  // on: the place list, the pickers and the marks follow. What already shows the same is left
  // alone, so that the window may ask at a steady pace.
  void PanesChanged();

  // The moment the panes show; nothing while they show now.
  const std::optional<UtcInstant>& Planned() const { return planned_; }
  // The moment the panes show: the planned one, or now.
  UtcInstant Shown() const { return planned_ ? *planned_ : host_.NowUtc(); }
  int Place() const { return place_; }

 private:
  // The pickers show the planned moment in the chosen place: the time the user picked while it
  // stands.
  void ShowMomentInPlace();
  void ShowWallTime(const LocalDateTime& wallTime);
  void Plan(const UtcInstant& instant);
  void ShowHoursOfPlace();
  // The slider, the place or now took over from the time picked.
  void ForgetPicked();
  void ShowNotice();

  PlanATimeView& view_;
  PlanningHost& host_;
  // The moment the pickers were last set to, which the slider moves from.
  UtcInstant anchor_;
  int steps_ = 0;
  int place_ = 0;
  std::optional<UtcInstant> planned_;
  bool open_ = false;
  // The wall time the user picked, while the pickers show it, how it reads, and whether its second
  // showing is planned.
  std::optional<LocalDateTime> picked_;
  WallTimeReading reading_;
  bool second_ = false;
  std::wstring shownNotice_, shownOtherShowing_;
  // What the list and the pickers show.
  std::vector<std::wstring> shownPlaces_;
  std::optional<LocalDateTime> shownWallTime_;
  struct ShownHours {
    WorkingHours hours;
    std::wstring whose;
    bool own;
    bool operator==(const ShownHours&) const = default;
  };
  std::optional<ShownHours> shownHours_;
};

// The instant moved by a number of minutes.
UtcInstant AddMinutes(const UtcInstant& at, int64_t minutes);

}  // namespace worldial
