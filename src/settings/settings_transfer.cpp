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
                           PromptIcon::Question, DefaultAnswer::Yes);
}

void SettingsTransfer::Import(PaneSettingsOwner& owner, const std::wstring& path) {
  SettingsFile file(path, codec_, files_);
  if (file.Load() == FileBytes::Status::TooLarge) {
    prompts_.ShowMessage(
        L"\"" + path + L"\" is too large to be a Worldial settings file (more than 1 MB). " + L"Nothing was imported.",
        kAppTitle, PromptIcon::Warning);
    return;
  }
  const auto readError = [&] { prompts_.ShowMessage(L"Error reading from file.", kAppTitle, PromptIcon::Warning); };

  // A count that is no number, too large, or one the window cannot show is as unusable as a
  // missing one; it must not reach the window, so nothing changes.
  const auto total = file.ReadKey(keys::kTotalPanels);
  const OffsetNumber count = total ? ParseOffsetNumber(*total) : OffsetNumber{};
  if (count.status != OffsetNumberStatus::Ok || count.value < 1 || count.value > kMaxPanes) {
    readError();
    return;
  }
  try {
    owner.ShowPaneCount(count.value);
  } catch (const AppError&) {
    // Once the panes are laid out, what can still fail is re-applying the stored translucency
    // (a stored value that is no number): the window stays opaque, and the panes must still get
    // the file's keys, or the new count would be stored with none of them.
    if (owner.PaneCount() != count.value) throw;
  }

  BusyPointer busy(owner);
  for (const PaneKey& field : owner.PaneKeys()) {
    if (!field.inFile) continue;
    for (int i = 0; i < owner.PaneCount(); ++i) {
      const auto value = file.ReadKey(field.Key(i), field.fileValue);
      // A field kept only while it differs from its default may be missing: it then reads as that.
      if (!value && field.kept == KeptWhen::Always) {
        // What was applied before stays, on the new count; the window's title shows it is not saved yet.
        owner.StorePaneCount();
        busy.Release();
        readError();
        return;
      }
      (owner.Pane(i).*field.write)(value.value_or(field.Default(i)));
    }
  }
  busy.Release();
  owner.SaveNow();
  // The count last: stopped at any moment before, the store holds the old count over panes of the
  // old or the new settings, never a new count over panes the file did not fill.
  owner.StorePaneCount();
}

void SettingsTransfer::Export(PaneSettingsOwner& owner, const std::wstring& path) {
  BusyPointer busy(owner);
  SettingsKeyValues values;
  // A field kept only while it differs from its default leaves a file of defaults as it was, and its
  // key left from an earlier export must not bring back a value the pane no longer holds.
  std::vector<std::wstring> removed;
  for (const PaneKey& field : owner.PaneKeys()) {
    if (!field.inFile) continue;
    for (int i = 0; i < owner.PaneCount(); ++i) {
      const std::wstring& value = (owner.Pane(i).*field.read)();
      if (field.KeepsValue(value, i)) {
        values.emplace_back(field.Key(i), value);
      } else {
        removed.push_back(field.Key(i));
      }
    }
  }
  values.emplace_back(keys::kTotalPanels, std::to_wstring(owner.PaneCount()));
  // The file is replaced once, whole; when that fails, every key is one that could not be written.
  if (SettingsFile(path, codec_, files_).WriteKeys(values, removed)) return;
  busy.Release();
  for (std::size_t key = 0; key < values.size(); ++key) {
    prompts_.ShowMessage(L"Error writing to file.", kAppTitle, PromptIcon::Warning);
  }
}

}  // namespace worldial
