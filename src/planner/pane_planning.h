// The main window's side of planning: the places the planner offers (the local time, then the panes
// by their titles), the moment the panes and the local label show, the working hours and their
// marks, and the times as text to copy.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planner/find_a_time_rules.h"
#include "planner/plan_a_time_rules.h"
#include "planner/planned_clock.h"
#include "planner/planned_times.h"
#include "settings/pane_settings_owner.h"
#include "settings/settings_store.h"
#include "zones/zone_rule_book.h"

namespace worldial {

// What planning asks of the main window besides the panes' own marks.
class PlanningDisplay {
 public:
  virtual ~PlanningDisplay() = default;
  // The clock moved to the planned moment or back: show every time again at once.
  virtual void ShowTimesAgain() = 0;
};

struct PanePlanningServices {
  PaneSettingsOwner& panes;
  ZoneRuleBook& rules;
  PlannedClock& clock;
  SettingsStore& store;
  const LocaleFormats& formats;
};

class PanePlanning final : public PlanningHost, public FindATimeHost {
 public:
  PanePlanning(const PanePlanningServices& services, PlanningDisplay& display)
      : services_(services), display_(display) {}

  // PlanningHost
  UtcInstant NowUtc() const override { return services_.clock.SystemUtc().NowUtc(); }
  std::vector<std::wstring> PlaceNames() const override;
  LocalDateTime WallTimeAt(int place, const UtcInstant& at) const override;
  UtcInstant InstantAt(int place, const LocalDateTime& wallTime) const override;
  std::optional<ZoneChange> ChangeNear(int place, const UtcInstant& at) const override;
  const LocaleFormats& Formats() const override { return services_.formats; }
  void ShowMoment(const std::optional<UtcInstant>& planned) override;
  void EndPlanning() override;
  // A mark that stays the same is not touched; once planning has ended there are none.
  void ShowMarksAgain() override {
    if (planning_) ShowMarks();
  }
  WorkingHours CurrentWorkingHours() const override;
  void SetWorkingHours(const WorkingHours& hours) override;
  std::optional<WorkingHours> OwnWorkingHours(int place) const override;
  void SetOwnWorkingHours(int place, const std::optional<WorkingHours>& hours) override;

  // FindATimeHost: the local time and every pane, each by its clock and with the hours it works.
  std::vector<PlanPlace> Places() const override;

  // The lines "Copy All Times" puts on the clipboard: the times shown now, the planned ones while
  // a moment is planned.
  std::wstring CopiedText() const;

 private:
  // How pane `index` tells time, by the zones' rules for the year.
  PaneTimeSource SourceOf(int index, int year) const;
  ShownTime LocalAt(const UtcInstant& at) const;
  ShownTime PaneAt(int index, const UtcInstant& at) const;
  // Each pane's working-hours mark, on the pane's model; a mark that stays the same is not touched.
  void ShowMarks();
  // The hours pane `index` works: its own, else the default.
  WorkingHours PaneHours(int index, const WorkingHours& defaults) const;

  PanePlanningServices services_;
  PlanningDisplay& display_;
  bool planning_ = false;
};

}  // namespace worldial
