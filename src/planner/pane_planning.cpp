/*
 * Answers the planner's questions about places and puts its chosen moment on the panes. Place 0 is
 * the local time and place n is pane n - 1, so the methods that take a place subtract one before
 * reaching a pane. Times go through SourceOf, which settles whether a pane follows a zone or a
 * fixed offset, then through LocalAt or PaneAt. ShowMoment moves the shared clock before the marks
 * are worked out from it, and planning_ keeps marks off the panes once EndPlanning has run.
 */
#include "planner/pane_planning.h"

#include <utility>

#include "places/sun.h"
#include "planner/copied_times.h"
#include "planner/place_hours.h"
#include "zones/zone_changes.h"

namespace worldial {

std::vector<std::wstring> PanePlanning::PlaceNames() const {
  std::vector<std::wstring> names{kLocalTimeTitle};
  for (int i = 0; i < services_.panes.PaneCount(); ++i) names.push_back(services_.panes.Pane(i).ZoneTitleProp());
  return names;
}

LocalDateTime PanePlanning::WallTimeAt(int place, const UtcInstant& at) const {
  return (place == 0 ? LocalAt(at) : PaneAt(place - 1, at)).time;
}

// Takes the rules of the wall time's own year, as no instant is known yet. A pane needs the local
// rule too, because a fixed offset counts from the local time.
UtcInstant PanePlanning::InstantAt(int place, const LocalDateTime& wallTime) const {
  const TimeZoneRule& local = services_.rules.Local(wallTime.year);
  if (place == 0) return InstantOfLocalTime(local, wallTime);
  return InstantOfPaneTime(SourceOf(place - 1, wallTime.year), local, wallTime);
}

// Searches from a day before the instant and drops a change more than a day after it, so that one
// just passed is found as well as one to come: for noon on the 10th, from noon on the 9th to noon
// on the 11th.
std::optional<ZoneChange> PanePlanning::ChangeNear(int place, const UtcInstant& at) const {
  constexpr int64_t kDay = 24 * 60;
  const int year = at.time.year;
  const PaneTimeSource source = place == 0 ? PaneTimeSource{} : SourceOf(place - 1, year);
  // A fixed pane's clocks change with the local ones, moved by its offset.
  auto change = NextChange(source.zone ? *source.zone : services_.rules.Local(year), {AddMinutes(at.time, -kDay)});
  if (!change || change->at.time > AddMinutes(at.time, kDay)) return std::nullopt;
  if (!source.zone) {
    // An offset of 5 hours 30 minutes gives 330: a local change at 02:00 comes at 07:30 on the
    // pane's clock, and the size of the jump stays the same.
    const int64_t offset = int64_t{source.offset.hour} * 60 + source.offset.minute;
    change->wallClockBefore = AddMinutes(change->wallClockBefore, offset);
    change->offsetBefore += offset;
    change->offsetAfter += offset;
  }
  return change;
}

void PanePlanning::ShowMoment(const std::optional<UtcInstant>& planned) {
  // Set even when nothing is planned: a planner open at the present moment has marks too.
  planning_ = true;
  if (planned) {
    services_.clock.Plan(*planned, LocalAt(*planned).time);
  } else {
    services_.clock.Unplan();
  }
  display_.ShowTimesAgain();
  ShowMarks();
}

void PanePlanning::EndPlanning() {
  // With this off, a later change of the hours does not bring back the marks cleared below.
  planning_ = false;
  services_.clock.Unplan();
  display_.ShowTimesAgain();
  for (int i = 0; i < services_.panes.PaneCount(); ++i) services_.panes.Pane(i).SetWorkingMark(L"", L"");
}

WorkingHours PanePlanning::CurrentWorkingHours() const {
  const auto stored = services_.store.Read(keys::kWorkingHours);
  if (!stored) return {};
  return ParseWorkingHours(*stored).value_or(WorkingHours{});
}

void PanePlanning::SetWorkingHours(const WorkingHours& hours) {
  // The key is written once the user has changed the hours, and only then.
  if (hours == CurrentWorkingHours()) return;
  services_.store.SaveSetting(keys::kWorkingHours, WorkingHoursText(hours));
  if (planning_) ShowMarks();
}

std::optional<WorkingHours> PanePlanning::OwnWorkingHours(int place) const {
  if (place < 1 || place > services_.panes.PaneCount()) return std::nullopt;
  return ReadOwnHours(services_.panes.Pane(place - 1).WorkingHoursProp());
}

void PanePlanning::SetOwnWorkingHours(int place, const std::optional<WorkingHours>& hours) {
  if (place < 1 || place > services_.panes.PaneCount()) return;
  // Empty text stands for no own hours: ReadOwnHours gives nothing for it, and the pane follows
  // the default again.
  services_.panes.Pane(place - 1).SetWorkingHoursProp(hours ? WorkingHoursText(*hours) : std::wstring());
  if (planning_) ShowMarks();
}

std::vector<PlanPlace> PanePlanning::Places() const {
  const WorkingHours defaults = CurrentWorkingHours();
  std::vector<PlanPlace> places{
      {kLocalTimeTitle, [this](const UtcInstant& at) { return LocalAt(at).utcOffsetMinutes; }, defaults, {}}};
  for (int i = 0; i < services_.panes.PaneCount(); ++i) {
    const DisplayControl& pane = services_.panes.Pane(i);
    // The offset function keeps this object and the pane's index, not the pane, so the list holds
    // good only while this object lives and the panes keep their order.
    PlanPlace place{pane.ZoneTitleProp(),
                    [this, i](const UtcInstant& at) { return PaneAt(i, at).utcOffsetMinutes; },
                    PaneHours(i, defaults),
                    {}};
    // A pane with a place has its night when its sun is down there.
    if (const auto& chosen = pane.PanePlace()) {
      place.sunDown = [latitude = chosen->Latitude(), longitude = chosen->Longitude()](const UtcInstant& at) {
        return SunIsDown(at.time, latitude, longitude);
      };
    }
    places.push_back(std::move(place));
  }
  return places;
}

WorkingHours PanePlanning::PaneHours(int index, const WorkingHours& defaults) const {
  return HoursOfPane(services_.panes.Pane(index).WorkingHoursProp(), defaults);
}

std::wstring PanePlanning::CopiedText() const {
  // Read once, so that the copied lines all belong to the same moment.
  const UtcInstant at = services_.clock.NowUtc();
  std::vector<CopiedLine> lines{{kLocalTimeTitle, LocalAt(at)}};
  for (int i = 0; i < services_.panes.PaneCount(); ++i) {
    lines.push_back({services_.panes.Pane(i).ZoneTitleProp(), PaneAt(i, at)});
  }
  return CopiedTimesText(lines, services_.formats);
}

PaneTimeSource PanePlanning::SourceOf(int index, int year) const {
  const DisplayControl& pane = services_.panes.Pane(index);
  // A pane whose zone the system does not know keeps its fixed offset, as it shows it.
  if (pane.FollowsZone()) {
    if (const auto& zone = services_.rules.Zone(pane.TimeZoneProp(), year)) return {zone, {}};
  }
  return {std::nullopt, {pane.HourValue(), pane.MinuteValue()}};
}

ShownTime PanePlanning::LocalAt(const UtcInstant& at) const {
  return LocalTimeAt(services_.rules.Local(at.time.year), at);
}

ShownTime PanePlanning::PaneAt(int index, const UtcInstant& at) const {
  const int year = at.time.year;
  return PaneTimeAt(SourceOf(index, year), services_.rules.Local(year), at);
}

void PanePlanning::ShowMarks() {
  const WorkingHours defaults = CurrentWorkingHours();
  const UtcInstant at = services_.clock.NowUtc();
  for (int i = 0; i < services_.panes.PaneCount(); ++i) {
    DisplayControl& pane = services_.panes.Pane(i);
    const auto& place = pane.PanePlace();
    PlanMark mark = PlanMark::OffHours;
    // Working hours come before night: a pane working at 23:00 is marked as working though its sun
    // is down. Only the sun makes a night here, so a pane without a place is off hours then.
    if (IsWorkingTime(PaneHours(i, defaults), PaneAt(i, at).time)) {
      mark = PlanMark::WorkingHours;
    } else if (place && SunIsDown(at.time, place->Latitude(), place->Longitude())) {
      mark = PlanMark::Night;
    }
    pane.SetWorkingMark(WorkingMarkText(mark), WorkingMarkSpoken(mark));
  }
}

}  // namespace worldial
