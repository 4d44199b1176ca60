#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "file_dialog_helpers.h"
#include "keyboard_helpers.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "tray_and_menus_helpers.h"
#include "settings_fixture.h"
#include "worldial_driver.h"
#include "zones/frm_time_zone_win32.h"

namespace worldial::e2e {
namespace {

constexpr wchar_t kTokyo[] = L"Tokyo Standard Time";

// The local zone's offset from UTC now, in minutes: the program runs in the zone of this test, as
// Wine takes it from the TZ variable that both are started with.
int LocalUtcOffsetMinutes() {
  SYSTEMTIME local{};
  SYSTEMTIME utc{};
  GetLocalTime(&local);
  GetSystemTime(&utc);
  FILETIME localFile{};
  FILETIME utcFile{};
  SystemTimeToFileTime(&local, &localFile);
  SystemTimeToFileTime(&utc, &utcFile);
  const auto ticks = [](const FILETIME& f) {
    return static_cast<LONGLONG>(ULARGE_INTEGER{{f.dwLowDateTime, f.dwHighDateTime}}.QuadPart);
  };
  const LONGLONG seconds = (ticks(localFile) - ticks(utcFile)) / 10'000'000;
  return static_cast<int>((seconds + (seconds >= 0 ? 30 : -30)) / 60);
}

// "hour|minute" of a zone UTC+`zoneMinutes` as a pane shows its offset from the local zone.
std::wstring PaneOffsetsOf(int zoneMinutes) {
  const int minutes = zoneMinutes - LocalUtcOffsetMinutes();
  const int hour = minutes >= 0 ? minutes / 60 : -((-minutes + 59) / 60);
  return std::to_wstring(hour) + L"|" + std::to_wstring(minutes - hour * 60);
}

// The general date-and-time text of UTC now moved by the minutes, allowing for a tick in between.
std::vector<std::wstring> UtcShiftedTexts(int minutes) {
  std::vector<std::wstring> texts;
  SYSTEMTIME now{};
  GetSystemTime(&now);
  FILETIME file{};
  SystemTimeToFileTime(&now, &file);
  ULARGE_INTEGER ticks{{file.dwLowDateTime, file.dwHighDateTime}};
  ticks.QuadPart += static_cast<ULONGLONG>(static_cast<LONGLONG>(minutes) * 60 * 10'000'000);
  for (int second = 0; second < 2; ++second) {
    const ULARGE_INTEGER at{.QuadPart = ticks.QuadPart + static_cast<ULONGLONG>(second) * 10'000'000};
    const FILETIME atFile{at.LowPart, at.HighPart};
    SYSTEMTIME shifted{};
    FileTimeToSystemTime(&atFile, &shifted);
    shifted.wMilliseconds = 0;
    const bool midnight = shifted.wHour == 0 && shifted.wMinute == 0 && shifted.wSecond == 0;
    texts.push_back(midnight ? ShortDate(shifted) : ShortDate(shifted) + L" " + LongTime(shifted));
  }
  return texts;
}

// "(UTC-12:00) International Date Line West" titles a pane "International Date Line West".
std::wstring CityPartOf(const std::wstring& displayName) { return displayName.substr(displayName.find(L") ") + 2); }

bool ShowsOneOf(WorldialProcess& worldial, int pane, const std::vector<std::wstring>& texts) {
  const std::wstring shown = worldial.PaneText(pane, pane_ids::kTimeLabel);
  return std::find(texts.begin(), texts.end(), shown) != texts.end();
}

bool OffsetsGreyed(WorldialProcess& worldial, int pane) {
  const auto readOnly = [&](int box) {
    return (GetWindowLongW(worldial.PaneControl(pane, box), GWL_STYLE) & ES_READONLY) != 0;
  };
  return readOnly(pane_ids::kHrText) && readOnly(pane_ids::kMinText) &&
         !IsWindowEnabled(worldial.PaneControl(pane, pane_ids::kHrUpDown)) &&
         !IsWindowEnabled(worldial.PaneControl(pane, pane_ids::kMinUpDown));
}

class TimeZones : public WithoutSettings {
 protected:
  // Opens the pane menu with Shift+F10 from the pane's hour box and picks an item by its access key.
  static bool PickFromPaneMenu(WorldialProcess& worldial, int pane, WORD accessKey) {
    return PickFromContextMenu(worldial, worldial.PaneControl(pane, pane_ids::kHrText), accessKey);
  }

  // The pane's Time Zone dialog, opened from its menu; none when it did not open.
  static HWND OpenTimeZoneDialog(WorldialProcess& worldial, int pane) {
    return PickFromPaneMenu(worldial, pane, 'Z') ? worldial.WaitForDialog(L"Time Zone") : nullptr;
  }

  // Types `search` in the pane's Time Zone dialog and, once the list shows what `found` says, presses
  // Enter, which chooses the selected item.
  template <typename Found>
  static bool SearchAndChoose(WorldialProcess& worldial, int pane, const std::wstring& search, Found found) {
    HWND dialog = OpenTimeZoneDialog(worldial, pane);
    if (!dialog) return false;
    HWND list = GetDlgItem(dialog, time_zone_ids::kList);
    worldial.Type(GetDlgItem(dialog, time_zone_ids::kSearch), search);
    if (!WaitUntil([&] { return found(list); })) return false;
    if (!PressChord(dialog, {VK_RETURN})) return false;
    return WaitUntil([&] { return !IsWindow(dialog); });
  }

  // Chooses the one zone whose name holds `search` in the pane's Time Zone dialog, by keyboard.
  static bool ChooseZone(WorldialProcess& worldial, int pane, const std::wstring& search) {
    return SearchAndChoose(worldial, pane, search,
                           [](HWND list) { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 1; });
  }

  // File, Export Settings... into that file; the file may still be being written.
  static bool Export(WorldialProcess& worldial, const std::wstring& file) {
    worldial.Command(IDM_EXPORT);
    HWND save = WaitForFileDialog(worldial.Id());
    return save && ChooseFile(save, file);
  }

  // File, Import Settings..., Yes to the question, and that file.
  static bool Import(WorldialProcess& worldial, const std::wstring& file) {
    worldial.Command(IDM_IMPORT);
    HWND question = WaitForMessageBox(worldial, L"Worldial Settings",
                                      L"Importing settings will overwrite any current settings!  Proceed?");
    if (!question) return false;
    WorldialProcess::PressButton(question, IDYES);
    HWND open = WaitForFileDialog(worldial.Id());
    return open && ChooseFile(open, file);
  }

  static std::wstring Offsets(WorldialProcess& worldial, int pane) {
    return worldial.PaneText(pane, pane_ids::kHrText) + L"|" + worldial.PaneText(pane, pane_ids::kMinText);
  }

  TempFolder folder_;
};

TEST_F(TimeZones, ChosenInTheDialogFollowedKeptCarriedAndLeft) {
  {
    WorldialProcess worldial;
    HWND main = worldial.Main();
    ASSERT_TRUE(main);
    HWND dialog = OpenTimeZoneDialog(worldial, 1);
    ASSERT_TRUE(dialog);
    HWND list = GetDlgItem(dialog, time_zone_ids::kList);
    const auto rows = [&] { return SendMessageW(list, LB_GETCOUNT, 0, 0); };
    ASSERT_GT(rows(), 100);
    // The zone's own words, which no place holds: the zone alone is listed.
    worldial.Type(GetDlgItem(dialog, time_zone_ids::kSearch), L"Osaka, Sapporo");
    ASSERT_TRUE(WaitUntil([&] { return rows() == 1; }));
    ASSERT_TRUE(PressChord(dialog, {VK_RETURN}));  // the focus is in the search box
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));

    // A default title becomes the zone's cities. Tokyo keeps UTC+9 all year.
    ASSERT_TRUE(WaitUntil([&] { return worldial.PaneText(1, pane_ids::kZoneTitle) == L"Osaka, Sapporo, Tokyo"; }));
    EXPECT_TRUE(WaitUntil([&] { return ShowsOneOf(worldial, 1, UtcShiftedTexts(9 * 60)); }))
        << worldial.PaneText(1, pane_ids::kTimeLabel);
    EXPECT_EQ(Offsets(worldial, 1), PaneOffsetsOf(9 * 60));
    EXPECT_TRUE(OffsetsGreyed(worldial, 1));
    EXPECT_FALSE(OffsetsGreyed(worldial, 0));

    worldial.Command(IDM_EXIT);
    ASSERT_TRUE(worldial.WaitForExit());
  }
  EXPECT_EQ(ReadSetting(L"TimeZone1"), kTokyo);
  EXPECT_FALSE(ReadSetting(L"TimeZone0"));

  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntil([&] { return OffsetsGreyed(worldial, 1); }));
  EXPECT_EQ(Offsets(worldial, 1), PaneOffsetsOf(9 * 60));

  // Exported, the file carries the zone of that pane alone, just before the count.
  const std::wstring offsets = PaneOffsetsOf(9 * 60);
  const std::size_t bar = offsets.find(L'|');
  std::wstring text = L"[Worldial]\r\n";
  for (int i = 0; i < 6; ++i)
    text += L"HourStore" + std::to_wstring(i) + L"=" + (i == 1 ? offsets.substr(0, bar) : L"0") + L"\r\n";
  for (int i = 0; i < 6; ++i)
    text += L"MinuteStore" + std::to_wstring(i) + L"=" + (i == 1 ? offsets.substr(bar + 1) : L"0") + L"\r\n";
  for (int i = 0; i < 6; ++i) {
    text += L"ZoneTitle" + std::to_wstring(i) + L"=" +
            (i == 1 ? L"Osaka, Sapporo, Tokyo" : L"Zone " + std::to_wstring(i + 1)) + L"\r\n";
  }
  text += L"TimeZone1=Tokyo Standard Time\r\nTotalPanels=6\r\n";
  const std::string expected = AsciiBytes(text);
  const std::wstring exported = folder_.File(L"zones.wds");
  ASSERT_TRUE(Export(worldial, exported));
  // Written key by key: the whole file has the final size.
  ASSERT_TRUE(WaitUntil([&] { return FileSize(exported) == static_cast<long long>(expected.size()); }))
      << ReadFileBytes(exported);
  EXPECT_EQ(ReadFileBytes(exported), expected);

  // Back to a fixed offset: the boxes keep the offset and can be edited again.
  ASSERT_TRUE(PickFromPaneMenu(worldial, 1, 'F'));
  ASSERT_TRUE(WaitUntil([&] { return !OffsetsGreyed(worldial, 1); }));
  EXPECT_EQ(Offsets(worldial, 1), PaneOffsetsOf(9 * 60));
  worldial.Command(IDM_SAVE_NOW);
  ASSERT_TRUE(WaitUntil([&] { return !ReadSetting(L"TimeZone1"); }));

  // Importing the file brings the zone back.
  ASSERT_TRUE(Import(worldial, exported));
  ASSERT_TRUE(WaitUntil([&] { return ReadSetting(L"TimeZone1") == kTokyo; }));
  EXPECT_TRUE(WaitUntil([&] { return OffsetsGreyed(worldial, 1); }));
}

std::wstring ListRow(HWND list, int row) {
  const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
  if (length == LB_ERR) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

// "Toronto" and Enter: the pane is Toronto, following Eastern Time, after a restart and through an
// export and an import; a zone chosen after it forgets the place.
TEST_F(TimeZones, APlaceFoundByNameNamesThePaneAndIsKeptAndCarried) {
  constexpr wchar_t kToronto[] = L"Toronto;CA;43.70;-79.42";
  {
    WorldialProcess worldial;
    ASSERT_TRUE(worldial.Main());
    HWND dialog = OpenTimeZoneDialog(worldial, 1);
    ASSERT_TRUE(dialog);
    HWND list = GetDlgItem(dialog, time_zone_ids::kList);
    worldial.Type(GetDlgItem(dialog, time_zone_ids::kSearch), L"Toronto");
    ASSERT_TRUE(WaitUntil([&] { return ListRow(list, 0).starts_with(L"Toronto, Ontario, Canada - (UTC-05:00) "); }))
        << ListRow(list, 0);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
    ASSERT_TRUE(PressChord(dialog, {VK_RETURN}));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    ASSERT_TRUE(WaitUntil([&] { return worldial.PaneText(1, pane_ids::kZoneTitle) == L"Toronto"; }));
    EXPECT_TRUE(WaitUntil([&] { return OffsetsGreyed(worldial, 1); }));
    worldial.Command(IDM_EXIT);
    ASSERT_TRUE(worldial.WaitForExit());
  }
  EXPECT_EQ(ReadSetting(L"TimeZone1"), L"Eastern Standard Time");
  EXPECT_EQ(ReadSetting(L"Place1"), kToronto);
  EXPECT_FALSE(ReadSetting(L"Place0"));

  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  ASSERT_TRUE(WaitUntil([&] { return worldial.PaneText(1, pane_ids::kZoneTitle) == L"Toronto"; }));
  ASSERT_TRUE(WaitUntil([&] { return OffsetsGreyed(worldial, 1); }));
  const std::wstring exported = folder_.File(L"places.wds");
  ASSERT_TRUE(Export(worldial, exported));
  const std::string line = "\r\nPlace1=Toronto;CA;43.70;-79.42\r\nTotalPanels=6\r\n";
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(exported).ends_with(line); })) << ReadFileBytes(exported);

  // A zone chosen by its name forgets the place; the import brings it back.
  ASSERT_TRUE(ChooseZone(worldial, 1, L"Osaka, Sapporo"));
  ASSERT_TRUE(WaitUntil([&] { return worldial.PaneText(1, pane_ids::kZoneTitle) == L"Osaka, Sapporo, Tokyo"; }));
  worldial.Command(IDM_SAVE_NOW);
  ASSERT_TRUE(WaitUntil([&] { return !ReadSetting(L"Place1"); }));
  ASSERT_TRUE(Import(worldial, exported));
  ASSERT_TRUE(WaitUntil([&] { return ReadSetting(L"Place1") == std::wstring(kToronto); }));
  EXPECT_TRUE(WaitUntil([&] { return worldial.PaneText(1, pane_ids::kZoneTitle) == L"Toronto"; }));
  EXPECT_EQ(ReadSetting(L"TimeZone1"), L"Eastern Standard Time");
}

// Up, Down, Page Up and Page Down typed in the search box move the list's selection while the user
// keeps typing in the box; Home and End stay the box's. Enter chooses the item the keys moved to.
TEST_F(TimeZones, ArrowKeysInTheSearchBoxPickFromTheList) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  HWND dialog = OpenTimeZoneDialog(worldial, 1);
  ASSERT_TRUE(dialog);
  HWND search = GetDlgItem(dialog, time_zone_ids::kSearch);
  HWND list = GetDlgItem(dialog, time_zone_ids::kList);
  const auto selected = [&] { return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)); };
  const auto caret = [&] {
    DWORD start = 0;
    SendMessageW(search, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
  };
  worldial.Type(search, L"Springfield");
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 5 && selected() == 0; }));
  // Most populous first: Massachusetts, Missouri, then Illinois.
  ASSERT_TRUE(ListRow(list, 2).starts_with(L"Springfield, Illinois, United States - (UTC-06:00) ")) << ListRow(list, 2);

  ASSERT_TRUE(PressChord(dialog, {VK_NEXT}));
  ASSERT_TRUE(WaitUntil([&] { return selected() == 4; }));
  ASSERT_TRUE(PressChord(dialog, {VK_PRIOR}));
  ASSERT_TRUE(WaitUntil([&] { return selected() == 0; }));
  ASSERT_TRUE(PressChord(dialog, {VK_HOME}));
  ASSERT_TRUE(WaitUntil([&] { return caret() == 0; }));
  ASSERT_TRUE(PressChord(dialog, {VK_DOWN}));
  ASSERT_TRUE(PressChord(dialog, {VK_DOWN}));
  ASSERT_TRUE(WaitUntil([&] { return selected() == 2; }));
  ASSERT_TRUE(PressChord(dialog, {VK_UP}));
  ASSERT_TRUE(WaitUntil([&] { return selected() == 1; }));
  ASSERT_TRUE(PressChord(dialog, {VK_DOWN}));
  ASSERT_TRUE(WaitUntil([&] { return selected() == 2; }));
  EXPECT_EQ(caret(), 0);  // Home moved the caret, and the arrows left it there
  EXPECT_EQ(WindowText(search), L"Springfield");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, time_zone_ids::kOk)));
  GUITHREADINFO focus{};
  focus.cbSize = sizeof(focus);
  ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &focus));
  EXPECT_EQ(focus.hwndFocus, search);

  ASSERT_TRUE(PressChord(dialog, {VK_RETURN}));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
  ASSERT_TRUE(WaitUntil([&] { return worldial.PaneText(1, pane_ids::kZoneTitle) == L"Springfield"; }));
  worldial.Command(IDM_SAVE_NOW);
  ASSERT_TRUE(WaitUntil([&] { return ReadSetting(L"Place1") == std::wstring(L"Springfield;US;39.82;-89.65"); }))
      << testing::PrintToString(ReadSetting(L"Place1").value_or(L"(none)"));
  EXPECT_EQ(ReadSetting(L"TimeZone1"), L"Central Standard Time");
}

// A place's name stays the program's title when "Fixed Offset" has forgotten the place: the next
// zone chosen titles the pane.
TEST_F(TimeZones, APlacesTitleOutlivesFixedOffsetAndFollowsTheNextZone) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  ASSERT_TRUE(SearchAndChoose(worldial, 1, L"Toronto", [](HWND list) {
    return ListRow(list, 0).starts_with(L"Toronto, Ontario, Canada - ") && SendMessageW(list, LB_GETCURSEL, 0, 0) == 0;
  }));
  ASSERT_TRUE(WaitUntil([&] { return worldial.PaneText(1, pane_ids::kZoneTitle) == L"Toronto"; }));

  ASSERT_TRUE(PickFromPaneMenu(worldial, 1, 'F'));
  ASSERT_TRUE(WaitUntil([&] { return !OffsetsGreyed(worldial, 1); }));
  EXPECT_EQ(worldial.PaneText(1, pane_ids::kZoneTitle), L"Toronto");
  worldial.Command(IDM_SAVE_NOW);
  ASSERT_TRUE(WaitUntil([&] { return !ReadSetting(L"Place1") && !ReadSetting(L"TimeZone1"); }));

  ASSERT_TRUE(ChooseZone(worldial, 1, L"Osaka, Sapporo"));
  EXPECT_TRUE(WaitUntil([&] { return worldial.PaneText(1, pane_ids::kZoneTitle) == L"Osaka, Sapporo, Tokyo"; }))
      << testing::PrintToString(worldial.PaneText(1, pane_ids::kZoneTitle));
}

// A title the program took from a zone follows the next zone chosen, also after a restart and after
// "Fixed Offset" (which keeps the title with the offset it names); a typed title stays.
TEST_F(TimeZones, ATitleTakenFromAZoneFollowsTheNextZoneAndATypedOneStays) {
  const std::wstring kTokyo = L"Osaka, Sapporo, Tokyo";
  const std::wstring kLondon = L"Dublin, Edinburgh, Lisbon, London";
  constexpr wchar_t kFixedOffset[] = L"";
  struct Step {
    int pane;
    const wchar_t* zone;  // the search that finds it and no place; "" = "Fixed Offset"
    std::wstring title;   // the pane's title afterwards
  };
  const std::vector<std::vector<Step>> runs = {
      {{1, L"Osaka, Sapporo", kTokyo},
       {1, L"Dublin, Edinburgh", kLondon},
       {2, L"Osaka, Sapporo", L"Head office"},
       {3, L"+5:45", L"Kathmandu"},
       {3, kFixedOffset, L"Kathmandu"}},
      // After a restart the program tells its own titles from the typed one again.
      {{1, L"Osaka, Sapporo", kTokyo}, {3, L"Dublin, Edinburgh", kLondon}, {2, L"Dublin, Edinburgh", L"Head office"}},
  };
  bool typed = false;
  for (const auto& run : runs) {
    WorldialProcess worldial;
    ASSERT_TRUE(worldial.Main());
    if (!std::exchange(typed, true)) worldial.Type(worldial.PaneControl(2, pane_ids::kZoneTitle), L"Head office");
    for (const Step& step : run) {
      SCOPED_TRACE(testing::PrintToString(std::wstring(step.zone)) + " for pane " + std::to_string(step.pane));
      const bool fixed = std::wstring(step.zone).empty();
      ASSERT_TRUE(fixed ? PickFromPaneMenu(worldial, step.pane, 'F') : ChooseZone(worldial, step.pane, step.zone));
      ASSERT_TRUE(WaitUntil([&] { return OffsetsGreyed(worldial, step.pane) != fixed; }));
      EXPECT_EQ(worldial.PaneText(step.pane, pane_ids::kZoneTitle), step.title);
    }
    worldial.Command(IDM_EXIT);
    ASSERT_TRUE(worldial.WaitForExit());
  }
  EXPECT_EQ(ReadSetting(L"ZoneTitle1"), kTokyo);
  EXPECT_EQ(ReadSetting(L"ZoneTitle2"), L"Head office");
  EXPECT_EQ(ReadSetting(L"ZoneTitle3"), kLondon);
}

// The list runs west to east by offset from UTC, then by name. A pane that follows no zone finds
// nothing chosen for it: OK waits until the user picks a zone, and Enter picks nothing before.
TEST_F(TimeZones, TheListRunsWestToEastAndWaitsForTheUsersChoice) {
  WriteSetting(L"TimeZone1", kTokyo);
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  for (const int pane : {0, 1}) {
    SCOPED_TRACE("pane " + std::to_string(pane));
    HWND dialog = OpenTimeZoneDialog(worldial, pane);
    ASSERT_TRUE(dialog);
    HWND list = GetDlgItem(dialog, time_zone_ids::kList);
    HWND ok = GetDlgItem(dialog, time_zone_ids::kOk);
    const auto rows = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    ASSERT_GT(rows, 100);
    std::vector<std::wstring> names;
    for (int row = 0; row < rows; ++row) {
      std::wstring name(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)), L'\0');
      SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(name.data()));
      names.push_back(name);
    }
    // "(UTC-09:00) Alaska" lies 540 minutes west; "(UTC) Coordinated Universal Time" on UTC.
    const auto minutesEast = [](const std::wstring& name) {
      if (name.starts_with(L"(UTC)")) return 0;
      const int sign = name[4] == L'-' ? -1 : 1;
      return sign * (std::stoi(name.substr(5, 2)) * 60 + std::stoi(name.substr(8, 2)));
    };
    for (std::size_t i = 1; i < names.size(); ++i) {
      const int before = minutesEast(names[i - 1]);
      const int after = minutesEast(names[i]);
      EXPECT_TRUE(before < after || (before == after && _wcsicmp(names[i - 1].c_str(), names[i].c_str()) < 0))
          << testing::PrintToString(names[i - 1]) << " before " << testing::PrintToString(names[i]);
    }

    if (pane == 1) {
      // The followed zone is selected, and OK takes it.
      const auto row = SendMessageW(list, LB_GETCURSEL, 0, 0);
      ASSERT_NE(row, LB_ERR);
      EXPECT_EQ(names[static_cast<std::size_t>(row)], L"(UTC+09:00) Osaka, Sapporo, Tokyo");
      EXPECT_TRUE(IsWindowEnabled(ok));
      ASSERT_TRUE(PressChord(dialog, {VK_ESCAPE}));
      ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
      continue;
    }
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_FALSE(IsWindowEnabled(ok));
    ASSERT_TRUE(PressChord(dialog, {VK_RETURN}));
    ASSERT_TRUE(RoundTrip(dialog));
    EXPECT_TRUE(IsWindowVisible(dialog));
    // Down in the list picks its first zone, the westernmost; then Enter chooses it.
    ASSERT_TRUE(PressChord(list, {VK_DOWN}));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ok); }));
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
    ASSERT_TRUE(PressChord(dialog, {VK_RETURN}));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    EXPECT_TRUE(WaitUntil([&] { return OffsetsGreyed(worldial, 0); }));
    EXPECT_EQ(worldial.PaneText(0, pane_ids::kZoneTitle), CityPartOf(names.front()));
  }
}

// The suite runs once more with the program in Tokyo and once in Berlin (TZ in tests/e2e/CMakeLists.txt).
TEST_F(TimeZones, PanesFollowTheLocalZoneTheProgramStartsIn) {
  // India keeps UTC+5:30 all year; the offset shown depends on where the program runs.
  WriteSetting(L"TimeZone0", L"India Standard Time");
  WriteSetting(L"ZoneTitle0", L"Delhi");
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  ASSERT_TRUE(WaitUntil([&] { return Offsets(worldial, 0) == PaneOffsetsOf(5 * 60 + 30); })) << Offsets(worldial, 0);
  EXPECT_TRUE(WaitUntil([&] { return ShowsOneOf(worldial, 0, UtcShiftedTexts(5 * 60 + 30)); }))
      << worldial.PaneText(0, pane_ids::kTimeLabel);
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kZoneTitle), L"Delhi");
  EXPECT_TRUE(OffsetsGreyed(worldial, 0));
}

}  // namespace
}  // namespace worldial::e2e
