// A planner's host for tests of the planner's rules and window: places with fixed offsets, one of
// which changes its clocks, a clock that stands still, and a record of what the planner showed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "planner/find_a_time_rules.h"
#include "planner/plan_a_time_rules.h"
#include "support/core_doubles.h"

namespace worldial::test_doubles {

// Place 0 is an hour ahead of UTC, place 1 nine hours (tokyoOffsetMinutes), place 2 skips an hour:
// its clocks go from UTC+1 to UTC+2 at 2026-03-29 01:00 UTC, when they show 02:00; and place 3 (when
// named) shows one twice: from UTC+2 back to UTC+1 at 2026-10-25 01:00 UTC, when they show 03:00.
class FakePlanningHost : public PlanningHost {
 public:
  UtcInstant NowUtc() const override { return now; }
  std::vector<std::wstring> PlaceNames() const override { return names; }
  LocalDateTime WallTimeAt(int place, const UtcInstant& at) const override {
    return AddMinutes(at.time, OffsetMinutes(place, at));
  }
  UtcInstant InstantAt(int place, const LocalDateTime& wallTime) const override {
    // The offset after the change where it gives that wall time, else the offset before it (which
    // is how a skipped wall time reads).
    const UtcInstant before{AddMinutes(wallTime, -OffsetMinutes(place, {}))};
    const UtcInstant after{AddMinutes(wallTime, -OffsetMinutes(place, {{2100, 1, 1}}))};
    return WallTimeAt(place, after) == wallTime ? after : before;
  }
  // `change`, when set, is every place's change instead.
  std::optional<ZoneChange> ChangeNear(int place, const UtcInstant& at) const override {
    if (change) return change;
    if (place == 3) return ZoneChange{{{2026, 10, 25, 1, 0, 0}}, {2026, 10, 25, 3, 0, 0}, 120, 60};
    if (place != 2 || at.time.month != 3) return std::nullopt;
    return ZoneChange{{{2026, 3, 29, 1, 0, 0}}, {2026, 3, 29, 2, 0, 0}, 60, 120};
  }
  const LocaleFormats& Formats() const override { return formats; }
  void ShowMoment(const std::optional<UtcInstant>& planned) override { shown.push_back(planned); }
  // Planning ends: the panes show now again.
  void EndPlanning() override {
    ++ends;
    shown.push_back(std::nullopt);
  }
  void ShowMarksAgain() override { ++marksShownAgain; }
  WorkingHours CurrentWorkingHours() const override { return hours; }
  void SetWorkingHours(const WorkingHours& set) override { hours = set; }
  std::optional<WorkingHours> OwnWorkingHours(int place) const override {
    const auto found = own.find(place);
    return found == own.end() ? std::nullopt : found->second;
  }
  void SetOwnWorkingHours(int place, const std::optional<WorkingHours>& set) override { own[place] = set; }

  int64_t OffsetMinutes(int place, const UtcInstant& at) const {
    if (place == 1) return tokyoOffsetMinutes;
    if (place == 2 && at >= UtcInstant{{2026, 3, 29, 1, 0, 0}}) return 120;
    if (place == 3) return at < UtcInstant{{2026, 10, 25, 1, 0, 0}} ? 120 : 60;
    return 60;
  }

  UtcInstant now{{2026, 3, 28, 22, 7, 42}};
  std::vector<std::wstring> names{L"Local time", L"Tokyo", L"Paris"};
  std::vector<std::optional<UtcInstant>> shown;  // each moment shown, nullopt for now
  int ends = 0;
  int marksShownAgain = 0;
  int64_t tokyoOffsetMinutes = 9 * 60;
  WorkingHours hours;
  std::optional<ZoneChange> change;
  FakeFormats formats;
  std::map<int, std::optional<WorkingHours>> own;  // each pane's own hours, by place
};

// The host's places for finding a time: each by its offset, with its own hours or the default.
class FakePlanningPlaces : public FindATimeHost {
 public:
  explicit FakePlanningPlaces(const FakePlanningHost& host) : host_(host) {}
  std::vector<PlanPlace> Places() const override {
    std::vector<PlanPlace> places;
    for (std::size_t i = 0; i < host_.names.size(); ++i) {
      const int place = static_cast<int>(i);
      places.push_back({host_.names[i],
                        [this, place](const UtcInstant& at) { return host_.OffsetMinutes(place, at); },
                        host_.OwnWorkingHours(place).value_or(host_.hours),
                        {}});
    }
    return places;
  }

 private:
  const FakePlanningHost& host_;
};

}  // namespace worldial::test_doubles
