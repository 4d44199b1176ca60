// The pane's change rules: texts drive the spinner values, spinner values drive the texts and the
// shown time. Rules nest (a value change rewrites its box, which runs the box's rule again) and
// every chain ends once a pass finds nothing left to change.
#include "pane/display_control.h"

#include <algorithm>
#include <utility>

#include "common/app_error.h"
#include "common/number_conversion.h"
#include "common/text_limit.h"

namespace worldial {
namespace {

constexpr wchar_t kModuleName[] = L"DisplayControl";
constexpr uint16_t kBackspace = 8;

// Marks a text written; true the first time.
bool FirstWrite(bool& written) { return !std::exchange(written, true); }

// Raises a flag for as long as it lives.
class FlagRaised {
 public:
  explicit FlagRaised(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
  FlagRaised(const FlagRaised&) = delete;
  FlagRaised& operator=(const FlagRaised&) = delete;
  ~FlagRaised() { flag_ = was_; }

 private:
  bool& flag_;
  bool was_;
};

bool IsDigitKey(uint16_t key) { return key >= L'0' && key <= L'9'; }

// The minute box has no way to reset a text that is not a number, so such a text is a failure.
int16_t MinuteNumberOrRaise(std::wstring_view text) {
  const OffsetNumber number = ParseOffsetNumber(text);
  if (number.status == OffsetNumberStatus::NotANumber) throw TypeMismatchError();
  if (number.status == OffsetNumberStatus::Overflow) throw OverflowError();
  return number.value;
}

template <typename KeyFilter>
bool AcceptsPaste(std::wstring_view text, KeyFilter accepts) {
  return std::all_of(text.begin(), text.end(),
                     [&](wchar_t c) { return c != kBackspace && accepts(static_cast<uint16_t>(c)); });
}

}  // namespace

DisplayControl::DisplayControl(PaneHost& host, ErrorReporter& errors, const Clock& clock, const LocaleFormats& formats,
                               ZoneClock* zones)
    : host_(host), errors_(errors), clock_(clock), formats_(formats), zones_(zones) {}

void DisplayControl::SetZoneTitleProp(const std::wstring& value) {
  WriteTitle(value);
  NotifyChanged();
}

void DisplayControl::SetHrTextProp(const std::wstring& value) {
  WriteHourText(value);
  NotifyChanged();
}

void DisplayControl::SetMinTextProp(const std::wstring& value) {
  WriteMinuteText(value);
  NotifyChanged();
}

void DisplayControl::SetWorkingHoursProp(const std::wstring& value) {
  workingHoursWritten_ = true;
  if (value == workingHours_) return;
  workingHours_ = value;
  changed_ = true;
  host_.AutoSaveMsgOn();
}

void DisplayControl::SetTimeZoneProp(const std::wstring& keyName) {
  timeZoneWritten_ = true;
  if (keyName != timeZone_) {
    timeZone_ = keyName;
    changed_ = true;
    host_.AutoSaveMsgOn();
  }
  // The offsets show the zone at once; leaving it keeps the offset last shown.
  FollowZone();
  NotifyChanged();
}

void DisplayControl::SetPlaceProp(const std::wstring& value) {
  placeWritten_ = true;
  if (value != placeText_) {
    placeText_ = value;
    place_ = ParseStoredPlace(value);
    sunDate_.reset();
    changed_ = true;
    host_.AutoSaveMsgOn();
  }
}

// A typed text runs exactly the rules of a written one; the boxes' own limits and key filters
// already kept it within what a write would cut it to.
// The offsets of a following pane are the zone's: the user's edits do not reach them.
void DisplayControl::ZoneTitleTyped(const std::wstring& text) { SetZoneTitleProp(text); }
void DisplayControl::HrTextTyped(const std::wstring& text) {
  if (!following_) SetHrTextProp(text);
}
void DisplayControl::MinTextTyped(const std::wstring& text) {
  if (!following_) SetMinTextProp(text);
}

void DisplayControl::HourSpinnerMoved(int16_t value) {
  if (following_) return;
  SetHourValue(std::clamp(value, kHourMin, kHourMax));
  NotifyChanged();
}

void DisplayControl::MinuteSpinnerMoved(int16_t value) {
  if (following_) return;
  SetMinuteValue(std::clamp(value, kMinuteMin, kMinuteMax));
  NotifyChanged();
}

void DisplayControl::CallUpdate() {
  const auto zoneTime = FollowZone();
  const LocalDateTime shifted =
      zoneTime ? *zoneTime : AddMinutes(clock_.Now(), int64_t{hourValue_} * 60 + minuteValue_);
  // The clock ticks far more often than the shown second changes.
  if (shifted != labelTime_) {
    labelTime_ = shifted;
    std::wstring label = GeneralDateText(shifted, formats_);
    if (label != timeLabel_) {
      timeLabel_ = std::move(label);
      changed_ = true;
    }
  }
  NotifyChanged();
}

std::optional<LocalDateTime> DisplayControl::FollowZone() {
  std::optional<ZoneReading> reading;
  if (zones_ && !timeZone_.empty()) reading = zones_->Read(timeZone_);
  if (following_ != reading.has_value()) {
    following_ = reading.has_value();
    changed_ = true;
  }
  NoteChange(reading ? reading->nextChange : std::nullopt, reading ? reading->at : UtcInstant{});
  NoteSun(reading);
  if (!reading) return std::nullopt;
  // Zones more than a day apart (UTC+14 seen from UTC-12) lie beyond what the hour box holds: it
  // shows the nearest hour it can, while the label shows the zone's true time.
  const auto hour = static_cast<int16_t>(std::clamp<int>(reading->offset.hour, kHourMin, kHourMax));
  // The zone's offset is no edit of the user's: it changes the settings to save no more than the
  // clock does (the next daylight-saving change would write it again anyway).
  const FlagRaised zoneWriting(zoneWriting_);
  WriteHourText(std::to_wstring(hour));
  WriteMinuteText(std::to_wstring(reading->offset.minute));
  return reading->localTime;
}

bool DisplayControl::IsHour(uint16_t key) { return IsDigitKey(key) || key == L'-' || key == kBackspace; }

bool DisplayControl::IsMinute(uint16_t key) { return IsDigitKey(key) || key == kBackspace; }

bool DisplayControl::AcceptsHourPaste(std::wstring_view text) { return AcceptsPaste(text, IsHour); }

bool DisplayControl::AcceptsMinutePaste(std::wstring_view text) { return AcceptsPaste(text, IsMinute); }

void DisplayControl::WriteTitle(const std::wstring& text) {
  std::wstring title(CutToLimit(text, kTitleLimit));
  if (!FirstWrite(titleWritten_) && title == title_) return;
  title_ = std::move(title);
  changed_ = true;
  host_.AutoSaveMsgOn();
}

void DisplayControl::WriteHourText(const std::wstring& text) {
  std::wstring hourText(CutToLimit(text, kHourTextLimit));
  const bool first = FirstWrite(hourWritten_);
  if (!first && hourText == hourText_) return;
  hourText_ = std::move(hourText);
  changed_ = true;
  HrTextChange(first);
}

void DisplayControl::WriteMinuteText(const std::wstring& text) {
  std::wstring minuteText = BoundOffsetText(text, kMinuteTextLimit);
  if (!FirstWrite(minuteWritten_) && minuteText == minuteText_) return;
  minuteText_ = std::move(minuteText);
  changed_ = true;
  MinTextChange();
}

void DisplayControl::HrTextChange(bool firstWrite) {
  auto procedure = FailureBoundary::ReportingTo(errors_, kModuleName, L"HrText_Change");
  procedure.Run([this] { MarkEdited(); });
  procedure.Run([this, firstWrite] {
    if (hourText_.empty()) {
      // A new pane's starting -12 was never shown, so its first empty text is 0 left as written.
      if (firstWrite) {
        hourValue_ = 0;
        return;
      }
      return SetHourValue(0);
    }
    // A lone minus keeps the value, so that a negative offset can be typed sign first.
    if (hourText_ == L"-") return;
    const OffsetNumber number = ParseOffsetNumber(hourText_);
    if (number.status == OffsetNumberStatus::Ok && number.value >= kHourMin && number.value <= kHourMax) {
      return SetHourValue(number.value);
    }
    SetHourValue(0);
    WriteHourText(L"0");
  });
}

void DisplayControl::MinTextChange() {
  auto procedure = FailureBoundary::ReportingTo(errors_, kModuleName, L"MinText_Change");
  procedure.Run([this] { MarkEdited(); });
  procedure.Run([this] {
    if (minuteText_.empty()) return SetMinuteValue(0);
    const int16_t minute = MinuteNumberOrRaise(minuteText_);
    if (minute >= kMinuteMin && minute <= kMinuteMax) return SetMinuteValue(minute);
    SetMinuteValue(0);
    WriteMinuteText(L"0");
  });
}

void DisplayControl::MarkEdited() {
  if (!zoneWriting_) host_.AutoSaveMsgOn();
}

void DisplayControl::SetHourValue(int16_t value) {
  if (value == hourValue_) return;
  hourValue_ = value;
  changed_ = true;
  WriteHourText(std::to_wstring(value));
}

void DisplayControl::SetMinuteValue(int16_t value) {
  if (value == minuteValue_) return;
  minuteValue_ = value;
  changed_ = true;
  WriteMinuteText(std::to_wstring(value));
}

void DisplayControl::NotifyChanged() {
  if (!changed_) return;
  changed_ = false;
  if (observer_) observer_->PaneChanged();
}

}  // namespace worldial
