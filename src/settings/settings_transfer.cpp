#include "settings/settings_transfer.h"

#include "common/app_error.h"
#include "common/app_identity.h"
#include "common/failure_boundary.h"
#include "common/number_conversion.h"
#include "settings/settings_file.h"

namespace worldial {
namespace {

const std::wstring kFilterDescription = L"Worldial Settings (*.wds)";
const std::wstring kFilterPattern = L"*.wds";
const std::wstring kTotalPanels = L"TotalPanels";

// The three pane texts in the order of the file's passes: all hours, all minutes, all titles.
struct PaneField {
  std::wstring (*key)(int index);
  const std::wstring& (DisplayControl::*read)() const;
  void (DisplayControl::*write)(const std::wstring& value);
};
const PaneField kPaneFields[] = {
    {keys::HourStore, &DisplayControl::HrTextProp, &DisplayControl::SetHrTextProp},
    {keys::MinuteStore, &DisplayControl::MinTextProp, &DisplayControl::SetMinTextProp},
    {keys::ZoneTitle, &DisplayControl::ZoneTitleProp, &DisplayControl::SetZoneTitleProp},
};

// The hourglass over the main window while a command works; the normal pointer comes back before
// any message and on every way out.
class BusyPointer {
 public:
  explicit BusyPointer(PaneSettingsOwner& owner) : owner_(owner) { owner_.SetBusyPointer(true); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  ~BusyPointer() { Release(); }
  void Release() {
    if (busy_) owner_.SetBusyPointer(false);
    busy_ = false;
  }

 private:
  PaneSettingsOwner& owner_;
  bool busy_ = true;
};

}  // namespace

void SettingsTransfer::ImportSettings(PaneSettingsOwner& owner) {
  // A failure the command does not handle itself (from the window, say) ends it without a message.
  FailureBoundary::EndingSilently().Run([&] {
    if (!ConfirmImport()) return;
    if (const auto path = prompts_.AskOpenFile(kFilterDescription, kFilterPattern)) Import(owner, *path);
  });
}

void SettingsTransfer::ImportSettingsFrom(PaneSettingsOwner& owner, const std::wstring& path) {
  FailureBoundary::EndingSilently().Run([&] {
    if (ConfirmImport()) Import(owner, path);
  });
}

void SettingsTransfer::ExportSettings(PaneSettingsOwner& owner) {
  FailureBoundary::EndingSilently().Run([&] {
    // Stays done when the user then cancels the dialog.
    SavePaneKeys(owner, store_);
    owner.AutoSaveMsgOff();
    if (const auto path = prompts_.AskSaveFile(kFilterDescription, kFilterPattern)) Export(owner, *path);
  });
}

bool SettingsTransfer::ConfirmImport() {
  return prompts_.AskYesNo(L"Importing settings will overwrite any current settings!  Proceed?", L"Worldial Settings",
                           PromptIcon::Question);
}

void SettingsTransfer::Import(PaneSettingsOwner& owner, const std::wstring& path) {
  SettingsFile file(path, codec_, files_);
  file.Load();
  const auto readError = [&] { prompts_.ShowMessage(L"Error reading from file.", kAppTitle, PromptIcon::Warning); };

  // A count that is no number, too large, or one the window cannot show is as unusable as a
  // missing one; it must not reach the window, so nothing changes.
  const auto total = file.ReadKey(kTotalPanels);
  const OffsetNumber count = total ? ParseOffsetNumber(*total) : OffsetNumber{};
  if (count.status != OffsetNumberStatus::Ok || count.value < 1 || count.value > kMaxPanes) {
    readError();
    return;
  }
  try {
    owner.SetPaneCount(count.value);
  } catch (const AppError&) {
    // Once the panes are laid out, what can still fail is re-applying the stored translucency
    // (a stored value that is no number): the window stays opaque, and the panes must still get
    // the file's keys, or the new count would be stored with none of them.
    if (owner.PaneCount() != count.value) throw;
  }

  BusyPointer busy(owner);
  for (const PaneField& field : kPaneFields) {
    for (int i = 0; i < owner.PaneCount(); ++i) {
      const auto value = file.ReadKey(field.key(i));
      if (!value) {
        // What was applied before stays; the window's title shows it is not saved yet.
        busy.Release();
        readError();
        return;
      }
      (owner.Pane(i).*field.write)(*value);
    }
  }
  // The zones come last and may be missing: a file without them holds fixed offsets.
  for (int i = 0; i < owner.PaneCount(); ++i) {
    owner.Pane(i).SetTimeZoneProp(file.ReadKey(keys::TimeZone(i)).value_or(defaults::kTimeZone));
  }
  busy.Release();
  owner.SaveNow();
}

void SettingsTransfer::Export(PaneSettingsOwner& owner, const std::wstring& path) {
  BusyPointer busy(owner);
  SettingsKeyValues values;
  for (const PaneField& field : kPaneFields) {
    for (int i = 0; i < owner.PaneCount(); ++i) values.emplace_back(field.key(i), (owner.Pane(i).*field.read)());
  }
  // Only a pane that follows a zone has the key, so that a file of fixed offsets stays as it was;
  // a key left from an earlier export must not bring back a zone the pane no longer follows.
  std::vector<std::wstring> fixed;
  for (int i = 0; i < owner.PaneCount(); ++i) {
    const std::wstring& zone = owner.Pane(i).TimeZoneProp();
    if (zone.empty()) {
      fixed.push_back(keys::TimeZone(i));
    } else {
      values.emplace_back(keys::TimeZone(i), zone);
    }
  }
  values.emplace_back(kTotalPanels, std::to_wstring(owner.PaneCount()));
  // The file is replaced once, whole; when that fails, every key is one that could not be written.
  if (SettingsFile(path, codec_, files_).WriteKeys(values, fixed)) return;
  busy.Release();
  for (std::size_t key = 0; key < values.size(); ++key) {
    prompts_.ShowMessage(L"Error writing to file.", kAppTitle, PromptIcon::Warning);
  }
}

}  // namespace worldial
