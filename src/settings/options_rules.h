// frmOptions' rules: the opening sequence, the control handlers, Apply, OK and Cancel, kept apart
// from the window so that they run and are tested without one.
#pragma once

#include "common/failure_boundary.h"
#include "settings/options_startup_entry.h"
#include "settings/pane_settings_owner.h"
#include "settings/settings_store.h"

namespace worldial {

// The Options dialog's controls as the rules see them. Setters only change the control: they
// raise no change events, so the rules run the matching handler themselves where one is due.
class OptionsView {
 public:
  virtual ~OptionsView() = default;
  virtual void SetCheck1(bool checked) = 0;          // start on system startup
  virtual void SelectPaneCountIndex(int index) = 0;  // Combo1, entry "index + 1"
  virtual int SelectedPaneCountIndex() const = 0;    // -1 when no entry is selected
  virtual void EnableCheckTrans() = 0;
  virtual void SetCheckTrans(bool checked) = 0;
  virtual bool CheckTransChecked() const = 0;
  virtual void EnableSlider(bool enabled) = 0;  // SliderTrans
  virtual void SetSliderPosition(int position) = 0;
  virtual int SliderPosition() const = 0;
  virtual void EnableOkAndApply() = 0;
  virtual void CloseDialog() = 0;
};

class OptionsRules {
 public:
  static constexpr int kPaneCountEntries = kMaxPanes;  // Combo1 offers "1" to "12"
  static constexpr int kSliderMin = 55;                // never fully transparent from here
  static constexpr int kSliderMax = 255;

  OptionsRules(OptionsView& view, SettingsStore& store, PaneSettingsOwner& panes, StartupEntry& startupEntry,
               ErrorReporter& errors);

  // Fills the controls from the stored settings without enabling OK and Apply.
  void Open(bool translucencySupported);

  // Control events: the user changed a control (the state passed is the control's new one).
  void Combo1Click();
  void Check1Click(bool checked);
  void CheckTransClick(bool checked);
  void SliderTransScroll();

  void Apply();
  void Ok();
  void Cancel();

 private:
  void EnableOkAndApplyUnlessLoading();

  OptionsView& view_;
  SettingsStore& store_;
  PaneSettingsOwner& panes_;
  StartupEntry& startupEntry_;
  ErrorReporter& errors_;
  bool loading_ = false;
};

// The slider position that shows a stored Translucency: whole numbers within 55..255 as they are,
// others rounded and clamped into that range, and text that is no number as 255 (opaque).
int TranslucencySliderPosition(const std::wstring& stored);

}  // namespace worldial
