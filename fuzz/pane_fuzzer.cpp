// The pane model under random sequences of typed characters, pasted and written texts, spinner
// steps and clock updates. After every step: the values lie in their ranges, the texts within their
// limits, each rule chain ends within its two nested passes, and the values agree with the texts.
#include <string>

#include "support/core_doubles.h"
#include "common/number_conversion.h"
#include "common/text_limit.h"
#include "fuzz_input.h"
#include "pane/display_control.h"

namespace worldial::fuzz {
namespace {

class CountingHost : public PaneHost {
 public:
  void AutoSaveMsgOn() override { ++calls; }
  int calls = 0;
};

// What a box does with one typed character: its key filter, then backspace or insertion at the end,
// within the box's length limit.
std::wstring Typed(const std::wstring& text, wchar_t key, bool (*filter)(uint16_t), std::size_t limit) {
  if (!filter(static_cast<uint16_t>(key))) return text;
  if (key == L'\x08') return text.empty() ? text : text.substr(0, text.size() - 1);
  return text.size() < limit ? text + key : text;
}

// minuteReported: a failure was reported, or the minute text is one that was there before.
void CheckInvariants(const DisplayControl& pane, bool minuteReported) {
  Check(pane.HourValue() >= DisplayControl::kHourMin && pane.HourValue() <= DisplayControl::kHourMax, "hour range");
  Check(pane.MinuteValue() >= DisplayControl::kMinuteMin && pane.MinuteValue() <= DisplayControl::kMinuteMax,
        "minute range");
  Check(pane.ZoneTitleProp().size() <= DisplayControl::kTitleLimit, "title limit");
  Check(pane.HrTextProp().size() <= DisplayControl::kHourTextLimit, "hour text limit");
  Check(pane.MinTextProp().size() <= DisplayControl::kMinuteTextLimit, "minute text limit");

  // The hour box holds "-" (the value kept), nothing (0) or a number in range equal to the value.
  const std::wstring& hour = pane.HrTextProp();
  if (hour.empty()) {
    Check(pane.HourValue() == 0, "empty hour box with a value");
  } else if (hour != L"-") {
    const OffsetNumber number = ParseOffsetNumber(hour);
    Check(number.status == OffsetNumberStatus::Ok && number.value == pane.HourValue(), "hour box and value differ");
  }
  // The minute box is the same, except that a text that is no number or overflows was reported.
  const std::wstring& minute = pane.MinTextProp();
  const OffsetNumber number = ParseOffsetNumber(minute);
  if (minute.empty()) {
    Check(pane.MinuteValue() == 0, "empty minute box with a value");
  } else if (number.status == OffsetNumberStatus::Ok) {
    Check(number.value == pane.MinuteValue(), "minute box and value differ");
  } else {
    Check(minuteReported, "an unreadable minute text was not reported");
  }
}

}  // namespace

void FuzzOne(FuzzedDataProvider& data) {
  CountingHost host;
  test_doubles::ScriptedReporter reporter(data.ConsumeBool() ? kChoiceIgnore : kChoiceNone);
  test_doubles::FakeClock clock;
  test_doubles::FakeFormats formats;
  DisplayControl pane(host, reporter, clock, formats);
  // Its owner writes the three texts right after creating a pane, as stored (an empty one too).
  pane.SetHrTextProp(ConsumeText(data, 4));
  pane.SetMinTextProp(ConsumeText(data, 6));
  pane.SetZoneTitleProp(ConsumeText(data, 50));

  for (int step = 0; step < 64 && data.remaining_bytes() > 0; ++step) {
    host.calls = 0;
    const std::size_t reportsBefore = reporter.reports.size();
    const std::wstring minuteBefore = pane.MinTextProp();
    switch (data.ConsumeIntegralInRange<int>(0, 9)) {
      case 0:
        pane.HrTextTyped(Typed(pane.HrTextProp(), PickCharacter(data), DisplayControl::IsHour, 3));
        break;
      case 1:
        pane.MinTextTyped(Typed(pane.MinTextProp(), PickCharacter(data), DisplayControl::IsMinute, 64));
        break;
      case 2:
        pane.ZoneTitleTyped(std::wstring(CutToLimit(pane.ZoneTitleProp() + PickCharacter(data), 45)));
        break;
      case 3: {
        const std::wstring pasted = ConsumeText(data, 8);
        if (DisplayControl::AcceptsHourPaste(pasted)) pane.HrTextTyped(std::wstring(CutToLimit(pasted, 3)));
        break;
      }
      case 4: {
        const std::wstring pasted = ConsumeText(data, 12);
        if (DisplayControl::AcceptsMinutePaste(pasted)) pane.MinTextTyped(pane.MinTextProp() + pasted);
        break;
      }
      case 5:
        pane.SetHrTextProp(ConsumeText(data, 8));
        break;
      case 6:
        pane.SetMinTextProp(ConsumeText(data, data.ConsumeBool() ? 12 : 300));
        break;
      case 7:
        pane.SetZoneTitleProp(ConsumeText(data, 60));
        break;
      case 8:
        if (data.ConsumeBool()) {
          pane.HourSpinnerMoved(static_cast<int16_t>(pane.HourValue() + data.ConsumeIntegralInRange<int>(-2, 2)));
        } else {
          pane.MinuteSpinnerMoved(static_cast<int16_t>(pane.MinuteValue() + data.ConsumeIntegralInRange<int>(-2, 2)));
        }
        break;
      default:
        pane.CallUpdate();
        break;
    }
    // One pass per rule, and a reset runs the rule once more: never more than two nested passes.
    Check(host.calls <= 2, "a rule chain ran more than two passes");
    CheckInvariants(pane, reporter.reports.size() > reportsBefore || pane.MinTextProp() == minuteBefore);
  }
}

}  // namespace worldial::fuzz
