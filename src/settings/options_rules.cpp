/*
 * Decides what the Options dialog shows, when OK and Apply become available and what is stored.
 * Opening sets the controls and runs their handlers itself, with loading_ holding the buttons back
 * meanwhile. The startup box takes effect on the click, while translucency and pane count wait for
 * Apply.
 */
#include "settings/options_rules.h"

#include <algorithm>
#include <cstdint>

#include "common/number_conversion.h"

namespace worldial {
namespace {

// A stored switch is on only when its text reads as the number 1; text that is no number is off.
bool ReadsAsOne(const std::wstring& stored) {
  const auto number = ParseStoredNumber(stored);
  return number && *number == 1.0;
}

}  // namespace

int TranslucencySliderPosition(const std::wstring& stored) {
  const auto number = ParseStoredNumber(stored);
  if (!number) return OptionsRules::kSliderMax;
  // Clamping happens before the cast, so a huge stored number cannot overflow an int: 300 gives
  // 255 and 20 gives 55.
  const double clamped =
      std::clamp(RoundHalfEven(*number), double{OptionsRules::kSliderMin}, double{OptionsRules::kSliderMax});
  return static_cast<int>(clamped);
}

OptionsRules::OptionsRules(OptionsView& view, SettingsStore& store, PaneSettingsOwner& panes,
                           StartupEntry& startupEntry, ErrorReporter& errors)
    : view_(view), store_(store), panes_(panes), startupEntry_(startupEntry), errors_(errors) {}

void OptionsRules::Open(bool translucencySupported) {
  loading_ = true;
  if (ReadsAsOne(store_.GetSetting(keys::kSysStart, defaults::kSysStart))) {
    // Ticking the box rewrites the entry, so it names the folder the program runs from now.
    view_.SetCheck1(true);
    Check1Click(true);
  }
  // Selecting the current count enables nothing, so the selection handler has no work here.
  view_.SelectPaneCountIndex(panes_.PaneCount() - 1);
  if (translucencySupported) {
    view_.EnableCheckTrans();
    if (ReadsAsOne(store_.GetSetting(keys::kTranslucent, defaults::kTranslucent))) {
      view_.SetCheckTrans(true);
      CheckTransClick(true);
    }
    // Set even when the translucent box is off, so that a later Apply writes the stored level back
    // instead of the slider's starting value.
    view_.SetSliderPosition(
        TranslucencySliderPosition(store_.GetSetting(keys::kTranslucency, defaults::kTranslucency)));
  }
  loading_ = false;
}

void OptionsRules::Combo1Click() {
  if (view_.SelectedPaneCountIndex() != panes_.PaneCount() - 1) view_.EnableOkAndApply();
}

// Saving the setting, changing the entry and enabling the buttons are separate steps under one
// error-reporting boundary.
void OptionsRules::Check1Click(bool checked) {
  auto procedure = FailureBoundary::ReportingTo(errors_, L"frmOptions", L"Check1_Click");
  if (checked) {
    procedure.Run([&] { store_.SaveSetting(keys::kSysStart, L"1"); });
    procedure.Run([&] { startupEntry_.Write(); });
  } else {
    procedure.Run([&] { store_.SaveSetting(keys::kSysStart, L"0"); });
    procedure.Run([&] { startupEntry_.Remove(); });
  }
  procedure.Run([&] { EnableOkAndApplyUnlessLoading(); });
}

void OptionsRules::CheckTransClick(bool checked) {
  view_.EnableSlider(checked);
  EnableOkAndApplyUnlessLoading();
}

void OptionsRules::SliderTransScroll() { EnableOkAndApplyUnlessLoading(); }

void OptionsRules::Apply() {
  store_.SaveSetting(keys::kTranslucent, view_.CheckTransChecked() ? L"1" : L"0");
  store_.SaveSetting(keys::kTranslucency, std::to_wstring(view_.SliderPosition()));
  // Comes last because SetPaneCount re-applies translucency, which needs the two settings above
  // already stored. Index 3 becomes 4 panes.
  panes_.SetPaneCount(static_cast<int16_t>(view_.SelectedPaneCountIndex() + 1));
}

void OptionsRules::Ok() {
  // If this throws, the dialog is not closed.
  Apply();
  view_.CloseDialog();
}

// Undoes nothing: a startup change or an earlier Apply stays in force.
void OptionsRules::Cancel() { view_.CloseDialog(); }

void OptionsRules::EnableOkAndApplyUnlessLoading() {
  if (!loading_) view_.EnableOkAndApply();
}

}  // namespace worldial
