#include "settings/pane_keys.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "support/form1_doubles.h"

namespace worldial {
namespace {

using test_doubles::Form1Fixture;
using Values = std::map<std::wstring, std::wstring>;

// A field added to a pane is one more row of the table; start-up, reset, save, import and export
// then carry it with no other change. The row here keeps a pane's hour text under a second key.
std::vector<PaneKey> TableWithOneMoreRow(bool inFile) {
  std::vector<PaneKey> table(std::begin(kPaneKeys), std::end(kPaneKeys));
  table.push_back({L"HourCopy", defaults::Offset, &DisplayControl::HrTextProp, &DisplayControl::SetHrTextProp,
                   &DisplayControl::HrTextWritten, KeptWhen::Always, inFile, WdsValueBound::Cut});
  return table;
}

TEST(PaneKeys, OneMoreRowIsReadAtStartUpSavedAndDeletedByReset) {
  const auto table = TableWithOneMoreRow(true);
  Form1Fixture f(table);
  f.store.SaveSetting(keys::kNumPanes, L"2");
  f.store.SaveSetting(L"HourStore0", L"3");
  f.store.SaveSetting(L"HourCopy0", L"5");
  f.form.Load(L"");
  EXPECT_EQ(f.form.Pane(0).HrTextProp(), L"5");  // written after HourStore0, in the table's order

  f.form.SaveNow();
  EXPECT_EQ(f.store.Values(), (Values{{L"NumPanes", L"2"},
                                      {L"HourStore0", L"5"},
                                      {L"HourStore1", L"0"},
                                      {L"HourCopy0", L"5"},
                                      {L"HourCopy1", L"0"},
                                      {L"MinuteStore0", L"0"},
                                      {L"MinuteStore1", L"0"},
                                      {L"ZoneTitle0", L"Zone 1"},
                                      {L"ZoneTitle1", L"Zone 2"}}));

  f.form.ResetSettings();
  EXPECT_EQ(f.store.Values(), (Values{{L"NumPanes", L"2"}}));
  EXPECT_EQ(f.form.Pane(0).HrTextProp(), L"0");
}

TEST(PaneKeys, OneMoreRowGoesToSettingsFilesOnlyWhenItSaysSo) {
  for (const bool inFile : {true, false}) {
    SCOPED_TRACE(inFile ? "in files" : "not in files");
    const auto table = TableWithOneMoreRow(inFile);
    Form1Fixture f(table);
    f.store.SaveSetting(keys::kNumPanes, L"1");
    f.form.Load(L"");
    f.form.Pane(0).SetHrTextProp(L"7");
    f.prompts.chosenFile = L"a.wds";
    f.form.ExportSettings();
    EXPECT_EQ(f.files.Files().at(L"a.wds"), std::string("[Worldial]\r\nHourStore0=7\r\nMinuteStore0=0\r\n"
                                                        "ZoneTitle0=Zone 1\r\n") +
                                                (inFile ? "HourCopy0=7\r\n" : "") + "TotalPanels=1\r\n");

    // A file without the key: a field every file holds makes it unreadable, another is not read.
    f.files.Put(L"b.wds", "[Worldial]\r\nHourStore0=2\r\nMinuteStore0=0\r\nZoneTitle0=B\r\nTotalPanels=1\r\n");
    f.form.ImportSettingsFrom(L"b.wds");
    EXPECT_EQ(f.prompts.shown.size(), inFile ? 1u : 0u);
    EXPECT_EQ(f.store.Read(L"ZoneTitle0"), inFile ? L"Zone 1" : L"B");  // a whole import saves
    f.files.Put(L"c.wds",
                "[Worldial]\r\nHourStore0=2\r\nMinuteStore0=0\r\nZoneTitle0=C\r\nHourCopy0=3\r\n"
                "TotalPanels=1\r\n");
    f.form.ImportSettingsFrom(L"c.wds");
    EXPECT_EQ(f.form.Pane(0).HrTextProp(), inFile ? L"3" : L"2");
  }
}

}  // namespace
}  // namespace worldial
