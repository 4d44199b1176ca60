/*
 * Lays a day out as columns of 60 minutes counted in UTC from one first instant, and reads each
 * place's clock and state against them. A clock change therefore shifts what a row shows, never
 * the columns. StripColumnStart defines the columns, and both filling the strip and finding a
 * moment's column rely on it.
 */
#include "planner/day_strip.h"

#include "planner/place_timeline.h"

namespace worldial {

UtcInstant StripFirstHour(const PlanPlace& organiser, const UtcInstant& planned) {
  LocalDateTime midnight = PlaceTimeAt(organiser, planned);
  midnight.hour = midnight.minute = midnight.second = 0;
  // The offset at midnight may differ from the planned moment's when the clocks change that day.
  UtcInstant first{AddMinutes(midnight, -organiser.utcOffsetAt(planned))};
  return {AddMinutes(midnight, -organiser.utcOffsetAt(first))};
}

DayStrip StripOfDay(const std::vector<PlanPlace>& places, const UtcInstant& first) {
  DayStrip strip{first, std::vector<StripRow>(places.size()), {}};
  // Starts true and is only ever cleared, by any place not at work for the whole hour; without
  // places every column stays true.
  strip.everyoneWorking.fill(true);
  for (std::size_t p = 0; p < places.size(); ++p) {
    PlaceTimeline timeline(places[p], first, kStripHours * 60);
    StripRow& row = strip.rows[p];
    for (int hour = 0; hour < kStripHours; ++hour) {
      row.cells[hour] = timeline.MarkDuring(hour * 60, hour * 60 + 60);
      row.cellStarts[hour] = PlaceTimeAt(places[p], StripColumnStart(strip, hour));
      if (row.cells[hour] != PlanMark::WorkingHours) strip.everyoneWorking[hour] = false;
    }
  }
  return strip;
}

int StripColumnOf(const DayStrip& strip, const UtcInstant& at, int* minutesIn) {
  for (int column = 0; column < kStripHours; ++column) {
    const UtcInstant start = StripColumnStart(strip, column);
    const UtcInstant end = StripColumnStart(strip, column + 1);
    // The end is excluded, so a moment on a boundary belongs to the later column.
    if (at >= start && at < end) {
      // A column need not start on a full UTC hour: 19:10 in one starting at 18:30 gives 10 - 30 +
      // 60 = 40. Outside the strip the value is left untouched.
      if (minutesIn) *minutesIn = (at.time.minute - start.time.minute + 60) % 60;
      return column;
    }
  }
  return -1;
}

UtcInstant StripColumnStart(const DayStrip& strip, int column) { return {AddMinutes(strip.first.time, column * 60)}; }

std::wstring StripAccessibleValue(const std::vector<PlanPlace>& places, const UtcInstant& planned,
                                  const LocaleFormats& formats) {
  if (places.empty()) return {};
  // The date is the first place's, so the order of the places matters; the others are read with
  // their time only.
  std::wstring text = formats.LongDate(PlaceTimeAt(places.front(), planned)) + L":";
  const wchar_t* separator = L" ";
  for (const PlanPlace& place : places) {
    text += separator + place.name + L" " + formats.ShortTime(PlaceTimeAt(place, planned)) + L", " +
            PlanMarkWords(PlanMarkAt(place, planned));
    separator = L"; ";
  }
  return text;
}

}  // namespace worldial
