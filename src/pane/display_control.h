// DisplayControl: one time pane's rules (title, hour and minute offsets, the shown time),
// independent of any window. The Win32 pane window mirrors this model in its controls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/local_date_time.h"
#include "common/failure_boundary.h"
#include "places/stored_place.h"
#include "zones/zone_clock.h"

namespace worldial {

// What a pane asks of its owner.
class PaneHost {
 public:
  virtual ~PaneHost() = default;
  virtual void AutoSaveMsgOn() = 0;
};

// Told whenever any of the pane's texts, values or its shown time changed.
class PaneObserver {
 public:
  virtual ~PaneObserver() = default;
  virtual void PaneChanged() = 0;
};

class DisplayControl {
 public:
  static constexpr std::size_t kTitleLimit = 45;
  static constexpr std::size_t kHourTextLimit = 3;
  // The minute box takes any number of digits, but a text far longer than any number it accepts
  // keeps the box (and start-up) busy: a longer written text is shortened to one that means the same.
  static constexpr std::size_t kMinuteTextLimit = 255;
  static constexpr int16_t kHourMin = -24, kHourMax = 24;
  static constexpr int16_t kMinuteMin = 0, kMinuteMax = 59;

  // Without `zones` the pane can only hold a fixed offset.
  DisplayControl(PaneHost& host, ErrorReporter& errors, const Clock& clock, const LocaleFormats& formats,
                 ZoneClock* zones = nullptr);
  DisplayControl(const DisplayControl&) = delete;
  DisplayControl& operator=(const DisplayControl&) = delete;

  void SetObserver(PaneObserver* observer) { observer_ = observer; }

  // Owner's properties. Writes cut to the limits (a minute text keeps its meaning) and run the
  // change rules.
  const std::wstring& ZoneTitleProp() const { return title_; }
  void SetZoneTitleProp(const std::wstring& value);
  const std::wstring& HrTextProp() const { return hourText_; }
  void SetHrTextProp(const std::wstring& value);
  const std::wstring& MinTextProp() const { return minuteText_; }
  void SetMinTextProp(const std::wstring& value);

  // The key name of the time zone the pane follows ("" = a fixed offset). While the system knows
  // that zone, the pane follows it: the time label shows the zone's local time and the offsets show
  // the zone's offset from local time, which the user cannot edit. A zone the system does not know
  // leaves the pane at its fixed offset and the key as it is.
  const std::wstring& TimeZoneProp() const { return timeZone_; }
  void SetTimeZoneProp(const std::wstring& keyName);
  bool FollowsZone() const { return following_; }

  // The place the user chose for the pane, as its stored text ("" = none); the pane's sun follows
  // it. A text the program cannot read is kept as it is but names no place.
  const std::wstring& PlaceProp() const { return placeText_; }
  void SetPlaceProp(const std::wstring& value);
  const std::optional<StoredPlace>& PanePlace() const { return place_; }
  // The pane's own working hours in their stored text ("" = the default hours, as every pane has
  // until the user gives it its own). The planner reads them; the pane shows nothing of them.
  const std::wstring& WorkingHoursProp() const { return workingHours_; }
  void SetWorkingHoursProp(const std::wstring& value);

  // Whether the program or the user has written the text since the pane was made. A new pane's
  // empty texts are no values yet: the first write runs the change rule even when it writes "",
  // and a text never written holds nothing worth saving.
  bool ZoneTitleWritten() const { return titleWritten_; }
  bool HrTextWritten() const { return hourWritten_; }
  bool MinTextWritten() const { return minuteWritten_; }
  bool TimeZoneWritten() const { return timeZoneWritten_; }
  bool PlaceWritten() const { return placeWritten_; }
  bool WorkingHoursWritten() const { return workingHoursWritten_; }

  // Spinner values and the shown time.
  int16_t HourValue() const { return hourValue_; }
  int16_t MinuteValue() const { return minuteValue_; }
  const std::wstring& TimeLabel() const { return timeLabel_; }

  // While the pane follows a zone whose clocks change: the notice of the next change ("Clocks go back
  // 1 hour on ..."), for the time label's tool tip; "" otherwise.
  const std::wstring& ChangeNotice() const { return changeNotice_; }
  // While the pane follows a zone with a place: the day's sunrise and sunset there ("Sunrise 7:12 AM,
  // sunset 4:31 PM"), or that the sun does not rise or set today; "" otherwise.
  const std::wstring& SunNotice() const { return sunNotice_; }
  // In the seven days before that change, the pane's short mark of it ("Clocks go back Sun"); ""
  // otherwise.
  const std::wstring& ChangeMark() const { return changeMark_; }
  // While a moment is planned: the pane's mark of whether its time lies in working hours, and the
  // same in words for its accessible name; "" otherwise.
  const std::wstring& WorkingMark() const { return workingMark_; }
  const std::wstring& WorkingMarkSpoken() const { return workingMarkSpoken_; }
  void SetWorkingMark(const std::wstring& shown, const std::wstring& spoken);

  // Recomputes the shifted local time from the two spinner values, or, while the pane follows a
  // zone, the zone's local time and offset. The time is formatted again only when it differs from
  // the one the label shows.
  void CallUpdate();
  // The user's formats may have changed: the next update formats the time afresh.
  void FormatsChanged() {
    labelTime_.reset();
    changeWorded_ = false;
    sunDate_.reset();
  }

  // Events from the pane's controls: the user changed a box's text or moved a spinner.
  void ZoneTitleTyped(const std::wstring& text);
  void HrTextTyped(const std::wstring& text);
  void MinTextTyped(const std::wstring& text);
  void HourSpinnerMoved(int16_t value);    // clamped to -24..24
  void MinuteSpinnerMoved(int16_t value);  // clamped to 0..59

  // Key filters of the two offset boxes.
  static bool IsHour(uint16_t key);
  static bool IsMinute(uint16_t key);
  // Whether a pasted text may enter an offset box: every character passes the box's key filter
  // and none is a control character.
  static bool AcceptsHourPaste(std::wstring_view text);
  static bool AcceptsMinutePaste(std::wstring_view text);

 private:
  // Reads the followed zone now and shows its offset; the zone's local time when known.
  std::optional<LocalDateTime> FollowZone();
  // Words the zone's next change when it is another than the one worded, and shows the mark while
  // `now` lies in the week before it: each tick costs two comparisons.
  void NoteChange(const std::optional<ZoneChange>& change, const UtcInstant& now);
  // Words the sun notice afresh when the place's date or the formats changed.
  void NoteSun(const std::optional<ZoneReading>& reading);
  // The change rules. Writing a text equal to the current one, once the text has been written
  // before, is not a change and runs nothing.
  void WriteTitle(const std::wstring& text);
  void WriteHourText(const std::wstring& text);
  void WriteMinuteText(const std::wstring& text);
  void HrTextChange(bool firstWrite);
  // What an offset's change rule tells the owner: the settings changed, unless the zone wrote it.
  void MarkEdited();
  void MinTextChange();
  // The spinner change: setting the value it already has is not a change.
  void SetHourValue(int16_t value);
  void SetMinuteValue(int16_t value);
  // Tells the observer once per outer operation, and only when something changed.
  void NotifyChanged();

  PaneHost& host_;
  ErrorReporter& errors_;
  const Clock& clock_;
  const LocaleFormats& formats_;
  ZoneClock* zones_;
  PaneObserver* observer_ = nullptr;

  std::wstring title_;
  std::wstring hourText_;
  std::wstring minuteText_;
  bool titleWritten_ = false;
  bool hourWritten_ = false;
  bool minuteWritten_ = false;
  std::wstring timeZone_;
  bool timeZoneWritten_ = false;
  std::wstring placeText_;
  std::optional<StoredPlace> place_;
  bool placeWritten_ = false;
  bool following_ = false;
  std::wstring workingHours_;
  bool workingHoursWritten_ = false;
  bool zoneWriting_ = false;  // the followed zone is writing the offsets
  int16_t hourValue_ = -12;
  int16_t minuteValue_ = 0;
  std::wstring timeLabel_;
  // The time the label was formatted from; none before the first update.
  std::optional<LocalDateTime> labelTime_;
  bool changed_ = false;
  // The zone change the notice was worded from, and the mark shown from its notice week on.
  std::optional<ZoneChange> wordedChange_;
  bool changeWorded_ = false;
  UtcInstant markFrom_;
  std::wstring markText_;
  bool markShown_ = false;
  std::wstring changeNotice_;
  std::wstring sunNotice_;
  std::optional<LocalDateTime> sunDate_;  // the place's date the sun notice was worded for
  std::wstring changeMark_;
  std::wstring workingMark_;
  std::wstring workingMarkSpoken_;
};

}  // namespace worldial
