// The main window's rules: start-up with arbitrary stored values and command lines, then pane-count
// changes, imports, resets, saves, exports, edits and ticks, then the close. After each step every
// pane key in the store (every row of the pane-key table) is what was stored before or what the panes
// showed at a save (no key for a value kept only when not the default), reset keys are
// gone, keys beyond the shown panes are untouched, and an import is whole or says why it is not.
#include <map>
#include <optional>
#include <string>

#include "support/form1_doubles.h"
#include "common/text_limit.h"
#include "fuzz_input.h"
#include "settings/pane_keys.h"
#include "settings/settings_store.h"

namespace worldial::fuzz {
namespace {

using test_doubles::Form1Fixture;
using Values = std::map<std::wstring, std::wstring>;

constexpr int kMaxIndex = 13;  // one beyond the largest grid

std::wstring StoredText(FuzzedDataProvider& data) {
  static const wchar_t* const kInteresting[] = {L"",   L"0",       L"1",   L"3",   L"12",    L"13",
                                                L"-5", L"abc",     L"1e9", L"6.5", L"99999", L"-",
                                                L"05", L"1.5e400", L" 7 ", L"255", L"300"};
  if (data.ConsumeBool()) return kInteresting[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kInteresting) - 1)];
  return ConsumeText(data, 12);
}

// A settings file: its section with some of the keys of `total` panes, now and then broken.
std::string SettingsFileBytes(FuzzedDataProvider& data) {
  if (data.ConsumeIntegralInRange<int>(0, 7) == 0) return data.ConsumeBytesAsString(64);
  const int total = data.ConsumeIntegralInRange<int>(-1, 14);
  std::string text = "[Worldial]\r\n";
  const auto line = [&](const std::string& key) {
    if (data.ConsumeIntegralInRange<int>(0, 15) == 0) return;  // a missing key
    text += key + "=";
    for (wchar_t c : StoredText(data)) text.push_back(static_cast<char>(c & 0xFF));
    text += "\r\n";
  };
  for (const PaneKey& field : kPaneKeys) {
    const std::string name(field.name.begin(), field.name.end());
    for (int i = 0; i < total; ++i) line(name + std::to_string(i));
  }
  text += "TotalPanels=" + std::to_string(total) + "\r\n";
  return text;
}

std::optional<std::wstring> Stored(const Values& values, const std::wstring& key) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

enum class Expect { Unchanged, Saved, Deleted, SavedOrUnchanged };

void CheckPaneKeys(Form1Fixture& f, const Values& before, Expect expect) {
  const Values& now = f.store.Values();
  bool allSaved = true;
  bool allUnchanged = true;
  for (int i = 0; i < kMaxIndex; ++i) {
    for (const PaneKey& field : kPaneKeys) {
      const std::wstring key = field.Key(i);
      const auto was = Stored(before, key);
      const auto is = Stored(now, key);
      if (i >= f.form.PaneCount()) {
        Check(is == was, "a key beyond the shown panes changed");
        continue;
      }
      const DisplayControl& pane = f.form.Pane(i);
      const std::wstring& shown = (pane.*field.read)();
      // A text that start-up never reached was never shown: a save leaves its stored value alone. A
      // value kept only while it is not the default is saved as no key at all.
      const auto saved = field.KeepsValue(shown, i) ? std::optional<std::wstring>(shown) : std::nullopt;
      allSaved = allSaved && ((pane.*field.written)() ? is == saved : is == was);
      allUnchanged = allUnchanged && is == was;
      if (expect == Expect::Deleted) Check(!is.has_value(), "a reset left a key");
    }
  }
  if (expect == Expect::Saved) Check(allSaved, "a save stored other than the panes show");
  if (expect == Expect::Unchanged) Check(allUnchanged, "a pane key changed without a save");
  if (expect == Expect::SavedOrUnchanged) Check(allSaved || allUnchanged, "pane keys partly saved");
}

void Edit(Form1Fixture& f, FuzzedDataProvider& data) {
  DisplayControl& pane = f.form.Pane(data.ConsumeIntegralInRange<int>(0, f.form.PaneCount() - 1));
  switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      pane.HrTextTyped(std::wstring(CutToLimit(ConsumeText(data, 4), DisplayControl::kHourTextLimit)));
      break;
    case 1:
      pane.MinTextTyped(ConsumeText(data, 6));
      break;
    case 2:
      pane.ZoneTitleTyped(std::wstring(CutToLimit(ConsumeText(data, 50), DisplayControl::kTitleLimit)));
      break;
    default:
      pane.HourSpinnerMoved(static_cast<int16_t>(data.ConsumeIntegralInRange<int>(-30, 30)));
      break;
  }
}

}  // namespace

void FuzzOne(FuzzedDataProvider& data) {
  Form1Fixture f;
  f.errors.choice = data.ConsumeBool() ? kChoiceIgnore : kChoiceNone;
  for (const std::wstring& key : {keys::kNumPanes, keys::kTranslucent, keys::kTranslucency}) {
    if (data.ConsumeBool()) f.store.SaveSetting(key, StoredText(data));
  }
  for (int i = 0; i < kMaxIndex; ++i) {
    for (const PaneKey& field : kPaneKeys) {
      if (data.ConsumeBool()) f.store.SaveSetting(field.Key(i), StoredText(data));
    }
  }
  f.files.Put(L"a.wds", SettingsFileBytes(data));
  f.prompts.answerYes = data.ConsumeBool();
  const wchar_t* const kArguments[] = {L"", L"/registrystart", L"a.wds", L"\"a.wds\"", L"b.wds"};
  Values before = f.store.Values();
  f.form.Load(kArguments[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kArguments) - 1)]);
  CheckPaneKeys(f, before, Expect::SavedOrUnchanged);

  for (int step = 0; step < 24 && data.remaining_bytes() > 0 && !f.errors.Ended(); ++step) {
    before = f.store.Values();
    const std::size_t messagesBefore = f.prompts.shown.size();
    f.prompts.answerYes = data.ConsumeIntegralInRange<int>(0, 3) != 0;
    switch (data.ConsumeIntegralInRange<int>(0, 7)) {
      case 0: {
        const auto count = static_cast<int16_t>(data.ConsumeIntegralInRange<int>(1, 12));
        try {
          f.form.SetPaneCount(count);
          Check(f.store.GetSetting(keys::kNumPanes, L"") == std::to_wstring(count), "NumPanes is not the count");
        } catch (const AppError&) {
          // A stored translucency that is no number fails the step after the layout, as it should.
        }
        Check(f.form.PaneCount() == count, "the pane count was not set");
        CheckPaneKeys(f, before, Expect::Unchanged);
        break;
      }
      case 1: {
        f.files.Put(L"a.wds", SettingsFileBytes(data));
        const bool asked = f.prompts.answerYes;
        f.form.ImportSettingsFrom(L"a.wds");
        const bool reported = f.prompts.shown.size() > messagesBefore;
        if (asked && !reported) {
          CheckPaneKeys(f, before, Expect::Saved);
          Check(f.view.title == L"Worldial", "a whole import left the title marked");
          Check(f.store.GetSetting(keys::kNumPanes, L"") == std::to_wstring(f.form.PaneCount()),
                "NumPanes after import");
        } else {
          CheckPaneKeys(f, before, Expect::Unchanged);
        }
        break;
      }
      case 2: {
        const bool asked = f.prompts.answerYes;
        f.form.ResetSettings();
        CheckPaneKeys(f, before, asked ? Expect::Deleted : Expect::Unchanged);
        break;
      }
      case 3:
        f.form.SaveNow();
        CheckPaneKeys(f, before, Expect::Saved);
        break;
      case 4:
        f.prompts.chosenFile = data.ConsumeBool() ? std::optional<std::wstring>(L"out.wds") : std::nullopt;
        f.form.ExportSettings();
        CheckPaneKeys(f, before, Expect::Saved);
        break;
      case 5:
      case 6:
        Edit(f, data);
        CheckPaneKeys(f, before, Expect::Unchanged);
        break;
      default:
        f.form.Tick();
        CheckPaneKeys(f, before, Expect::Unchanged);
        break;
    }
  }
  if (f.errors.Ended()) return;
  before = f.store.Values();
  f.form.QueryUnload();
  f.form.Unload();
  CheckPaneKeys(f, before, Expect::Saved);
}

}  // namespace worldial::fuzz
