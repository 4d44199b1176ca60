// What a pane notes beside its time: the next change of its zone's clocks, its place's sunrise and
// sunset, and, while a moment is planned, whether it is in working hours there.
#include "pane/display_control.h"

#include <utility>

#include "common/local_date_time.h"
#include "places/sun_notice.h"
#include "zones/change_notice.h"

namespace worldial {

void DisplayControl::NoteChange(const std::optional<ZoneChange>& change, const UtcInstant& now) {
  if (!changeWorded_ || change != wordedChange_) {
    changeWorded_ = true;
    wordedChange_ = change;
    std::wstring notice = change ? ChangeNoticeText(*change, formats_) : std::wstring();
    markText_ = change ? ChangeMarkText(*change, formats_) : std::wstring();
    if (change) markFrom_ = NoticeWeekBegins(*change);
    if (notice != changeNotice_) {
      changeNotice_ = std::move(notice);
      changed_ = true;
    }
    markShown_ = false;
    if (!changeMark_.empty()) {
      changeMark_.clear();
      changed_ = true;
    }
  }
  const bool near = change && now >= markFrom_ && now < change->at;
  if (near == markShown_) return;
  markShown_ = near;
  changeMark_ = near ? markText_ : std::wstring();
  changed_ = true;
}

void DisplayControl::NoteSun(const std::optional<ZoneReading>& reading) {
  std::optional<LocalDateTime> date;
  if (reading && place_)
    date = LocalDateTime{reading->localTime.year, reading->localTime.month, reading->localTime.day};
  // Worded once a day: the clock ticks far more often.
  if (date && date == sunDate_) return;
  sunDate_ = date;
  std::wstring notice;
  if (date) {
    notice = SunNoticeText(place_->Latitude(), place_->Longitude(), reading->localTime,
                           MinutesBetween(reading->at.time, reading->localTime), formats_);
  }
  if (notice == sunNotice_) return;
  sunNotice_ = std::move(notice);
  changed_ = true;
}

void DisplayControl::SetWorkingMark(const std::wstring& shown, const std::wstring& spoken) {
  if (shown == workingMark_ && spoken == workingMarkSpoken_) return;
  workingMark_ = shown;
  workingMarkSpoken_ = spoken;
  changed_ = true;
  NotifyChanged();
}

}  // namespace worldial
