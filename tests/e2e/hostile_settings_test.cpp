// Stored settings that no version of the program writes, from a damaged store or a hand edit:
// every start ends with a default, a cap, or the error dialog with the failure's number and
// procedure, and leaves every other setting as it was.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "file_dialog_helpers.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "settings/frm_options_win32.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

using namespace std::string_literals;

constexpr wchar_t kErrorCaption[] = L"Worldial Program Error";
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kRunName[] = L"Worldial";

// A registry value as stored: its type and bytes.
struct RawValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> bytes;
  bool operator==(const RawValue&) const = default;
};

RawValue Text(const std::wstring& text, DWORD type = REG_SZ) {
  const auto* begin = reinterpret_cast<const BYTE*>(text.c_str());
  return {type, std::vector<BYTE>(begin, begin + (text.size() + 1) * sizeof(wchar_t))};
}

RawValue Dword(DWORD number) {
  const auto* begin = reinterpret_cast<const BYTE*>(&number);
  return {REG_DWORD, std::vector<BYTE>(begin, begin + sizeof(number))};
}

void WriteRaw(HKEY root, const std::wstring& key, const std::wstring& name, const RawValue& value) {
  RegSetKeyValueW(root, key.c_str(), name.c_str(), value.type, value.bytes.data(),
                  static_cast<DWORD>(value.bytes.size()));
}

std::optional<RawValue> ReadRaw(HKEY root, const std::wstring& key, const std::wstring& name) {
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegGetValueW(root, key.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  RawValue value{type, std::vector<BYTE>(size)};
  RegGetValueW(root, key.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, value.bytes.data(), &size);
  value.bytes.resize(size);
  return value;
}

// Every value of the settings key, and the start-up entry under the name "Run".
std::map<std::wstring, RawValue> Snapshot() {
  std::map<std::wstring, RawValue> values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
      DWORD length = 256;
      if (RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      values[name] = *ReadRaw(HKEY_CURRENT_USER, kSettingsKey, name);
    }
    RegCloseKey(key);
  }
  if (const auto run = ReadRaw(HKEY_CURRENT_USER, kRunKey, kRunName)) values[L"Run"] = *run;
  return values;
}

void Write(const std::wstring& name, const RawValue& value) {
  if (name == L"Run") {
    WriteRaw(HKEY_CURRENT_USER, kRunKey, kRunName, value);
  } else {
    WriteRaw(HKEY_CURRENT_USER, kSettingsKey, name, value);
  }
}

// An error report expected at start-up, and whether the user can go on from it (type mismatch)
// or only end the program.
struct Report {
  int number;
  std::wstring module;
  std::wstring procedure;
};
const Report kLoadMismatch{13, L"Form1", L"Form1_Load"};
const Report kLoadOverflow{6, L"Form1", L"Form1_Load"};
const Report kMinuteMismatch{13, L"DisplayControl", L"MinText_Change"};
const Report kMinuteOverflow{6, L"DisplayControl", L"MinText_Change"};

// What a start with one hostile value shows, key by key. An error report comes instead of the
// outcome; a report other than a type mismatch can only be left by ending the program.
struct HostileValue {
  const char* label;
  RawValue stored;
  std::variant<int, Report> numPanes;         // panes shown
  std::wstring hourBox;                       // HourStore0
  std::variant<std::wstring, Report> minute;  // MinuteStore0: the box, or a report (the box keeps the text)
  std::wstring title;                         // ZoneTitle1: the driver tells start-up's end by pane 0's title
  std::optional<Report> translucent;          // the window stays opaque
  std::variant<int, Report> translucency;     // alpha with Translucent "1"
};

const std::wstring kLong(10000, L'x');

std::vector<HostileValue> HostileValues() {
  return {
      {"empty", Text(L""), kLoadMismatch, L"", L"", L"", kLoadMismatch, kLoadMismatch},
      {"letters", Text(L"abc"), kLoadMismatch, L"0", kMinuteMismatch, L"abc", kLoadMismatch, kLoadMismatch},
      {"1e9", Text(L"1e9"), kLoadOverflow, L"0", kMinuteMismatch, L"1e9", std::nullopt, kLoadOverflow},
      {"1e400", Text(L"1e400"), kLoadOverflow, L"0", kMinuteMismatch, L"1e400", kLoadOverflow, kLoadOverflow},
      {"-5", Text(L"-5"), 1, L"-5", L"0", L"-5", std::nullopt, kLoadOverflow},
      {"6.5", Text(L"6.5"), 7, L"0", kMinuteMismatch, L"6.5", std::nullopt, 6},
      {"&H10", Text(L"&H10"), kLoadMismatch, L"0", kMinuteMismatch, L"&H10", kLoadMismatch, kLoadMismatch},
      {"99999", Text(L"99999"), kLoadOverflow, L"0", kMinuteOverflow, L"99999", std::nullopt, kLoadOverflow},
      {"10000 characters", Text(kLong), kLoadMismatch, L"0", kMinuteMismatch, kLong.substr(0, 45), kLoadMismatch,
       kLoadMismatch},
      // Zeros before a number, more than a box holds, change nothing: 30 minutes, 30 panes (so 12),
      // an opacity of 30; the hour box and the title take their first 3 and 45 characters.
      {"260 zeros then 30", Text(std::wstring(260, L'0') + L"30"), 12, L"0", L"30", std::wstring(45, L'0'),
       std::nullopt, 30},
      // Text ends at its first NUL.
      {"embedded NUL", Text(L"3\0abc"s), 3, L"3", L"3", L"3", std::nullopt, 3},
      // Types a hand edit may leave: text where the value holds text, a number as its decimal text,
      // bytes as a missing value.
      {"REG_DWORD", Dword(4), 4, L"4", L"4", L"4", std::nullopt, 4},
      {"REG_BINARY", RawValue{REG_BINARY, {'4', 0, 0, 0}}, 6, L"0", L"0", L"Zone 2", std::nullopt, 255},
      {"REG_MULTI_SZ", Text(L"4\0abc\0"s, REG_MULTI_SZ), 4, L"4", L"4", L"4", std::nullopt, 4},
      {"REG_EXPAND_SZ", Text(L"4", REG_EXPAND_SZ), 4, L"4", L"4", L"4", std::nullopt, 4},
  };
}

class HostileSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    runBefore_ = ReadRaw(HKEY_CURRENT_USER, kRunKey, kRunName);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kRunName);
  }
  void TearDown() override {
    ClearSettings();
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kRunName);
    if (runBefore_) WriteRaw(HKEY_CURRENT_USER, kRunKey, kRunName, *runBefore_);
  }

  // A store with every key in use, each pane's texts valid, so that rewriting them changes nothing.
  static void StoreBaseline() {
    ClearSettings();
    Write(L"NumPanes", Text(L"3"));
    for (int i = 0; i < 12; ++i) {
      const std::wstring index = std::to_wstring(i);
      Write(L"HourStore" + index, Text(std::to_wstring(i - 6)));
      Write(L"MinuteStore" + index, Text(std::to_wstring(i * 5)));
      Write(L"ZoneTitle" + index, Text(L"City " + index));
    }
    Write(L"Translucent", Text(L"0"));
    Write(L"Translucency", Text(L"200"));
    Write(L"SysStart", Text(L"0"));
    Write(L"Run", Text(L"\"C:\\Elsewhere\\worldial.exe\" /registrystart"));
  }

  static std::wstring ReportLine(const std::wstring& log, const std::wstring& label) {
    const std::size_t start = log.find(label);
    if (start == std::wstring::npos) return {};
    return log.substr(start + label.size(), log.find(L"\r\n", start) - start - label.size());
  }

  // Answers the reports start-up makes, in order. False when the last one ended the program.
  static bool AnswerReports(WorldialProcess& worldial, const std::vector<Report>& reports) {
    for (const Report& report : reports) {
      HWND dialog = worldial.WaitForDialog(kErrorCaption, 30s);
      EXPECT_TRUE(dialog) << "no report " << report.number << " from " << testing::PrintToString(report.procedure);
      if (!dialog) return true;
      const std::wstring log = WindowText(FindDescendant(dialog, L"Edit", L""));
      EXPECT_EQ(ReportLine(log, L"Error Number: "), std::to_wstring(report.number));
      EXPECT_EQ(ReportLine(log, L"Module Name: "), report.module);
      EXPECT_EQ(ReportLine(log, L"Procedure Name: "), report.procedure);
      const bool goOn = report.number == 13;
      EXPECT_TRUE(PressButtonByText(dialog, goOn ? L"Continue" : L"Exit"));
      if (!goOn) {
        EXPECT_TRUE(worldial.WaitForExit());
        return false;
      }
      EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    }
    return true;
  }

  // Starts with the hostile keys over the baseline, answers the expected reports, lets `check` look
  // at the running program, closes it, and compares the store: keys the start-up rewrites at
  // closing get `rewritten` (the boxes' texts), every other value is as it was.
  void Run(const std::map<std::wstring, RawValue>& hostile, const std::vector<Report>& reports,
           const std::function<void(WorldialProcess&, HWND)>& check) {
    StoreBaseline();
    for (const auto& [name, value] : hostile) Write(name, value);
    const auto before = Snapshot();
    std::map<std::wstring, std::wstring> rewritten;
    {
      WorldialProcess worldial;
      if (AnswerReports(worldial, reports)) {
        HWND main = worldial.Main();
        ASSERT_TRUE(main);
        ASSERT_FALSE(FindProcessWindow(worldial.Id(), L"#32770", kErrorCaption)) << "an unexpected report";
        check(worldial, main);
        for (int i = 0; i < worldial.PaneCount(); ++i) {
          const std::wstring index = std::to_wstring(i);
          rewritten[L"HourStore" + index] = worldial.PaneText(i, pane_ids::kHrText);
          rewritten[L"MinuteStore" + index] = worldial.PaneText(i, pane_ids::kMinText);
          rewritten[L"ZoneTitle" + index] = worldial.PaneText(i, pane_ids::kZoneTitle);
        }
        PostMessageW(main, WM_CLOSE, 0, 0);
        ASSERT_TRUE(worldial.WaitForExit());
      }
      EXPECT_FALSE(worldial.Running());
    }
    const auto after = Snapshot();
    for (const auto& [name, value] : after) {
      if (const auto text = rewritten.find(name); text != rewritten.end()) {
        EXPECT_EQ(value, Text(text->second)) << testing::PrintToString(name);
      } else {
        EXPECT_TRUE(before.contains(name) && before.at(name) == value) << testing::PrintToString(name) << " changed";
      }
    }
    for (const auto& [name, value] : before) EXPECT_TRUE(after.contains(name)) << testing::PrintToString(name);
  }

  std::optional<RawValue> runBefore_;
};

template <typename T>
std::optional<Report> ReportOf(const T& outcome) {
  if (const Report* report = std::get_if<Report>(&outcome)) return *report;
  return std::nullopt;
}

// The reports start-up makes, in its order: one that ends the program is the last.
std::vector<Report> ReportsInOrder(const std::vector<std::optional<Report>>& outcomes) {
  std::vector<Report> reports;
  for (const auto& report : outcomes) {
    if (!report) continue;
    reports.push_back(*report);
    if (report->number != 13) break;
  }
  return reports;
}

bool Layered(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

TEST_F(HostileSettings, EveryKeyEndsWithADefaultACapOrTheReport) {
  for (const HostileValue& value : HostileValues()) {
    SCOPED_TRACE(value.label);

    // The pane count (one pane after a type mismatch, twelve at most), then the opacity, which is
    // read only when translucency is on; a report that ends the program leaves the opacity unread.
    Run({{L"NumPanes", value.stored}, {L"Translucent", Text(L"1")}, {L"Translucency", value.stored}},
        ReportsInOrder({ReportOf(value.numPanes), ReportOf(value.translucency)}),
        [&](WorldialProcess& worldial, HWND main) {
          EXPECT_EQ(worldial.PaneCount(),
                    std::holds_alternative<int>(value.numPanes) ? std::get<int>(value.numPanes) : 1);
          BYTE alpha = 0;
          DWORD flags = 0;
          if (const int* expected = std::get_if<int>(&value.translucency)) {
            ASSERT_TRUE(Layered(main) && GetLayeredWindowAttributes(main, nullptr, &alpha, &flags));
            EXPECT_EQ(alpha, *expected);
          } else {
            EXPECT_FALSE(Layered(main));
          }
        });

    // Pane texts, the translucency switch, and the two settings only the Options dialog reads.
    Run({{L"HourStore0", value.stored},
         {L"MinuteStore0", value.stored},
         {L"ZoneTitle1", value.stored},
         {L"Translucent", value.stored},
         {L"SysStart", value.stored},
         {L"Run", value.stored}},
        ReportsInOrder({ReportOf(value.minute), value.translucent}), [&](WorldialProcess& worldial, HWND main) {
          EXPECT_EQ(worldial.PaneText(0, pane_ids::kHrText), value.hourBox);
          if (const auto* box = std::get_if<std::wstring>(&value.minute)) {
            EXPECT_EQ(worldial.PaneText(0, pane_ids::kMinText), *box);
          }
          EXPECT_EQ(worldial.PaneText(1, pane_ids::kZoneTitle), value.title);
          EXPECT_EQ(worldial.PaneText(0, pane_ids::kZoneTitle), L"City 0");
          EXPECT_FALSE(Layered(main));
          worldial.Command(IDM_OPTIONS);
          HWND options = worldial.WaitForDialog(L"Options");
          ASSERT_TRUE(options);
          EXPECT_EQ(SendMessageW(GetDlgItem(options, options_ids::kCheck1), BM_GETCHECK, 0, 0), BST_UNCHECKED);
          WorldialProcess::PressButton(options, IDCANCEL);
          EXPECT_TRUE(WaitUntil([&] { return !IsWindow(options); }));
        });
  }
}

}  // namespace
}  // namespace worldial::e2e
