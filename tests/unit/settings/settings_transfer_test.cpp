#include "settings/settings_transfer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/app_error.h"
#include "settings/wds_file.h"
#include "support/core_doubles.h"
#include "support/settings_doubles.h"
#include "support/zone_doubles.h"

namespace worldial {
namespace {

// Everything the window does, in order, as text: "SetPaneCount 3", "Busy", "Normal", "SaveNow",
// "Message <text>|<caption>|<icon>" (the prompts write into the same journal).
using Journal = test_doubles::CallLog;
using test_doubles::Latin1TextCodec;
using test_doubles::MemorySettingsFileSystem;
using test_doubles::MemorySettingsStore;

// The main window as the settings commands see it, with real panes.
class FakeWindow : public PaneSettingsOwner, public PaneHost {
 public:
  FakeWindow(SettingsStore& store, Journal& journal, int count) : store_(store), journal_(journal) {
    Resize(count);
    unsaved = false;
  }

  int PaneCount() const override { return static_cast<int>(panes_.size()); }
  DisplayControl& Pane(int index) override { return *panes_.at(static_cast<std::size_t>(index)); }
  void SetPaneCount(int16_t newCount) override {
    journal_.push_back(L"SetPaneCount " + std::to_wstring(newCount));
    if (failSetPaneCount) throw AppError(7, L"Worldial", L"Out of memory");
    Resize(newCount);
    store_.SaveSetting(keys::kNumPanes, std::to_wstring(newCount));
  }
  void SaveNow() override {
    journal_.push_back(L"SaveNow");
    SavePaneKeys(*this, store_);
    AutoSaveMsgOff();
  }
  void AutoSaveMsgOn() override { unsaved = true; }
  void AutoSaveMsgOff() override { unsaved = false; }
  void SetBusyPointer(bool busy) override {
    journal_.push_back(busy ? L"Busy" : L"Normal");
    this->busy = busy;
  }

  void Fill(int index, const std::wstring& hour, const std::wstring& minute, const std::wstring& title) {
    Pane(index).SetHrTextProp(hour);
    Pane(index).SetMinTextProp(minute);
    Pane(index).SetZoneTitleProp(title);
  }
  // Hour, minute and title of every pane, "|"-separated.
  std::vector<std::wstring> Texts() {
    std::vector<std::wstring> texts;
    for (int i = 0; i < PaneCount(); ++i) {
      texts.push_back(Pane(i).HrTextProp() + L"|" + Pane(i).MinTextProp() + L"|" + Pane(i).ZoneTitleProp());
    }
    return texts;
  }

  bool unsaved = false;
  bool busy = false;
  bool failSetPaneCount = false;
  test_doubles::ScriptedReporter reporter;

 private:
  void Resize(int count) {
    while (PaneCount() > count) panes_.pop_back();
    while (PaneCount() < count) {
      const int index = PaneCount();
      panes_.push_back(std::make_unique<DisplayControl>(*this, reporter, clock_, formats_, &zones_));
      Fill(index, L"0", L"0", defaults::ZoneTitle(index));
    }
  }

  SettingsStore& store_;
  Journal& journal_;
  test_doubles::FakeClock clock_;
  test_doubles::FakeFormats formats_;
  test_doubles::FakeZoneCatalogue zoneCatalogue_ = test_doubles::KnownZones();
  test_doubles::FakeUtcClock utc_;
  ZoneClock zones_{zoneCatalogue_, utc_};
  std::vector<std::unique_ptr<DisplayControl>> panes_;
};

const std::wstring kPath = L"C:\\zones.wds";
const std::wstring kQuestion =
    L"Ask Importing settings will overwrite any current settings!  Proceed?|Worldial Settings|" +
    std::to_wstring(static_cast<int>(PromptIcon::Question));
const std::wstring kReadError =
    L"Message Error reading from file.|Worldial|" + std::to_wstring(static_cast<int>(PromptIcon::Warning));
const std::wstring kWriteError =
    L"Message Error writing to file.|Worldial|" + std::to_wstring(static_cast<int>(PromptIcon::Warning));
const std::wstring kOpenDialog = L"Open Worldial Settings (*.wds)|*.wds";
const std::wstring kSaveDialog = L"Save Worldial Settings (*.wds)|*.wds";

class SettingsTransferTest : public testing::Test {
 protected:
  SettingsTransferTest() { prompts_.chosenFile = kPath; }

  std::string FileText() const { return files_.Files().at(kPath); }
  // A settings file as the system code page holds it.
  void PutFile(const std::string& text) { files_.Put(kPath, text); }
  void Reset(int panes) {
    window_ = std::make_unique<FakeWindow>(store_, journal_, panes);
    journal_.clear();
  }
  // Imports each file in turn (no file at all for an empty text): each must end in the read error
  // alone, and none may change the panes or the store.
  void ExpectReadErrorsThatChangeNothing(const std::vector<std::string>& fileTexts) {
    const auto before = window_->Texts();
    for (const std::string& text : fileTexts) {
      files_ = MemorySettingsFileSystem();
      if (!text.empty()) PutFile(text);
      journal_.clear();
      transfer_.ImportSettingsFrom(*window_, kPath);
      EXPECT_EQ(journal_, (Journal{kQuestion, kReadError})) << text;
    }
    EXPECT_EQ(window_->Texts(), before);
    EXPECT_TRUE(store_.Values().empty());
  }

  Journal journal_;
  MemorySettingsStore store_;
  test_doubles::ScriptedPrompts prompts_{&journal_};
  MemorySettingsFileSystem files_;
  Latin1TextCodec codec_;
  SettingsTransfer transfer_{store_, prompts_, files_, codec_};
  std::unique_ptr<FakeWindow> window_ = std::make_unique<FakeWindow>(store_, journal_, 2);
};

TEST_F(SettingsTransferTest, ExportOfTwoPanesWritesExactlyTheEightLines) {
  window_->Fill(0, L"-5", L"30", L"New York");
  window_->Fill(1, L"9", L"0", L"Tokyo");
  ASSERT_TRUE(window_->unsaved);
  journal_.clear();

  transfer_.ExportSettings(*window_);

  EXPECT_EQ(FileText(),
            "[Worldial]\r\n"
            "HourStore0=-5\r\n"
            "HourStore1=9\r\n"
            "MinuteStore0=30\r\n"
            "MinuteStore1=0\r\n"
            "ZoneTitle0=New York\r\n"
            "ZoneTitle1=Tokyo\r\n"
            "TotalPanels=2\r\n");
  EXPECT_EQ(journal_, (Journal{kSaveDialog, L"Busy", L"Normal"}));
  EXPECT_EQ(files_.reads, 1);
  EXPECT_EQ(files_.replacements, 1);
  // The store got the pane keys first and the title lost its unsaved mark.
  EXPECT_EQ(store_.Values(), (std::map<std::wstring, std::wstring>{{L"HourStore0", L"-5"},
                                                                   {L"HourStore1", L"9"},
                                                                   {L"MinuteStore0", L"30"},
                                                                   {L"MinuteStore1", L"0"},
                                                                   {L"ZoneTitle0", L"New York"},
                                                                   {L"ZoneTitle1", L"Tokyo"}}));
  EXPECT_FALSE(window_->unsaved);
}

TEST_F(SettingsTransferTest, ExportCancelledStillSavedThePaneKeys) {
  window_->Fill(1, L"-", L"", L"Lima");
  prompts_.chosenFile.reset();
  transfer_.ExportSettings(*window_);
  EXPECT_TRUE(files_.Files().empty());
  EXPECT_EQ(store_.Read(L"HourStore1"), L"-");
  EXPECT_EQ(store_.Read(L"MinuteStore1"), L"");
  EXPECT_FALSE(window_->unsaved);
}

TEST_F(SettingsTransferTest, RoundTripOfSixPanes) {
  Reset(6);
  const std::vector<std::wstring> titles = {L"Anchorage", L"S\u00E3o Paulo", L"London",
                                            L"Delhi",     L"Tokyo",          L"Auckland"};
  const std::vector<std::wstring> hours = {L"-9", L"-3", L"0", L"5", L"9", L"12"};
  const std::vector<std::wstring> minutes = {L"0", L"0", L"0", L"30", L"0", L"45"};
  for (int i = 0; i < 6; ++i) window_->Fill(i, hours[i], minutes[i], titles[i]);
  const auto exported = window_->Texts();
  transfer_.ExportSettings(*window_);

  MemorySettingsStore otherStore;
  FakeWindow other(otherStore, journal_, 1);
  other.Fill(0, L"3", L"15", L"Somewhere");
  journal_.clear();
  transfer_.ImportSettingsFrom(other, kPath);

  EXPECT_EQ(other.Texts(), exported);
  EXPECT_EQ(other.Pane(5).HourValue(), 12);
  EXPECT_EQ(other.Pane(5).MinuteValue(), 45);
  EXPECT_EQ(journal_, (Journal{kQuestion, L"SetPaneCount 6", L"Busy", L"Normal", L"SaveNow"}));
  EXPECT_FALSE(other.unsaved);
  EXPECT_TRUE(other.reporter.reports.empty());
}

TEST_F(SettingsTransferTest, ImportStoresEveryPaneKeyAndTheNewCount) {
  Reset(8);
  PutFile(
      "[Worldial]\r\nHourStore0=1\r\nHourStore1=2\r\nHourStore2=-\r\nMinuteStore0=10\r\nMinuteStore1=20\r\n"
      "MinuteStore2=30\r\nZoneTitle0=A\r\nZoneTitle1=B\r\nZoneTitle2=C\r\nTotalPanels=3\r\n");
  transfer_.ImportSettingsFrom(*window_, kPath);
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"1|10|A", L"2|20|B", L"-|30|C"}));
  EXPECT_EQ(store_.Read(keys::kNumPanes), L"3");
  EXPECT_EQ(store_.Read(L"HourStore2"), L"-");
  EXPECT_EQ(store_.Read(L"ZoneTitle2"), L"C");
  EXPECT_EQ(files_.reads, 1);  // once for the whole import, not once per key
  EXPECT_EQ(files_.replacements, 0);
}

TEST_F(SettingsTransferTest, ExportOverALargerFileKeepsItsHigherKeys) {
  std::string twelve = "[Worldial]\r\n";
  for (int i = 0; i < 12; ++i) {
    const std::string n = std::to_string(i);
    twelve += "HourStore" + n + "=1\r\nMinuteStore" + n + "=1\r\nZoneTitle" + n + "=Old " + n + "\r\n";
  }
  PutFile(twelve + "TotalPanels=12\r\n");
  Reset(4);
  transfer_.ExportSettings(*window_);

  const WdsDocument file(codec_.DecodeSystem(FileText()));
  EXPECT_EQ(file.ReadKey(L"Worldial", L"TotalPanels"), L"4");
  EXPECT_EQ(file.ReadKey(L"Worldial", L"ZoneTitle3"), L"Zone 4");
  for (int i = 4; i < 12; ++i) EXPECT_EQ(file.ReadKey(L"Worldial", keys::ZoneTitle(i)), L"Old " + std::to_wstring(i));

  Reset(12);
  transfer_.ImportSettingsFrom(*window_, kPath);
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"0|0|Zone 1", L"0|0|Zone 2", L"0|0|Zone 3", L"0|0|Zone 4"}));
}

TEST_F(SettingsTransferTest, TitlesBeyondTheCodePageSurviveTheRoundTrip) {
  const std::wstring tokyo = L"\u6771\u4EAC";
  window_->Fill(1, L"9", L"0", tokyo);
  transfer_.ExportSettings(*window_);
  EXPECT_TRUE(FileText().starts_with("\xEF\xBB\xBF[Worldial]\r\n"));

  Reset(1);
  transfer_.ImportSettingsFrom(*window_, kPath);
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"0|0|Zone 1", L"9|0|" + tokyo}));
}

TEST_F(SettingsTransferTest, AnsweringNoOrCancellingChangesNothing) {
  PutFile("[Worldial]\r\nTotalPanels=1\r\nHourStore0=1\r\nMinuteStore0=1\r\nZoneTitle0=X\r\n");
  const auto before = window_->Texts();

  prompts_.answerYes = false;
  transfer_.ImportSettings(*window_);
  transfer_.ImportSettingsFrom(*window_, kPath);
  EXPECT_EQ(journal_, (Journal{kQuestion, kQuestion}));

  journal_.clear();
  prompts_.answerYes = true;
  prompts_.chosenFile.reset();
  transfer_.ImportSettings(*window_);
  EXPECT_EQ(journal_, (Journal{kQuestion, kOpenDialog}));
  EXPECT_EQ(window_->Texts(), before);
  EXPECT_TRUE(store_.Values().empty());
}

TEST_F(SettingsTransferTest, ImportThroughTheDialogReadsTheChosenFile) {
  PutFile("[Worldial]\r\nTotalPanels=1\r\nHourStore0=4\r\nMinuteStore0=5\r\nZoneTitle0=Baku\r\n");
  transfer_.ImportSettings(*window_);
  EXPECT_EQ(journal_, (Journal{kQuestion, kOpenDialog, L"SetPaneCount 1", L"Busy", L"Normal", L"SaveNow"}));
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"4|5|Baku"}));
}

TEST_F(SettingsTransferTest, MissingFileOrPaneCountIsAReadErrorThatChangesNothing) {
  ExpectReadErrorsThatChangeNothing({"", "[Worldial]\r\nHourStore0=1\r\n", "[Worldial]\r\nTotalPanels=  \r\n"});
}

// A count the window cannot show must never reach it.
TEST_F(SettingsTransferTest, UnusablePaneCountIsAReadErrorThatChangesNothing) {
  std::vector<std::string> fileTexts;
  for (const char* count : {"abc", "99999", "0", "13", "-1", "1-2"}) {
    fileTexts.push_back(std::string("[Worldial]\r\nTotalPanels=") + count +
                        "\r\nHourStore0=1\r\nMinuteStore0=1\r\nZoneTitle0=X\r\n");
  }
  ExpectReadErrorsThatChangeNothing(fileTexts);
}

TEST_F(SettingsTransferTest, PaneCountReadAsAnOffsetText) {
  PutFile("[Worldial]\r\nTotalPanels= 1- \r\nHourStore0=-1\r\nMinuteStore0=1\r\nZoneTitle0=X\r\n");
  transfer_.ImportSettingsFrom(*window_, kPath);
  EXPECT_EQ(journal_, (Journal{kQuestion, kReadError}));
  PutFile("[Worldial]\r\nTotalPanels= +1 \r\nHourStore0=-1\r\nMinuteStore0=1\r\nZoneTitle0=X\r\n");
  journal_.clear();
  transfer_.ImportSettingsFrom(*window_, kPath);
  EXPECT_EQ(journal_, (Journal{kQuestion, L"SetPaneCount 1", L"Busy", L"Normal", L"SaveNow"}));
}

// A missing pane key stops the import there: the count and the keys before it stay, unsaved.
TEST_F(SettingsTransferTest, MissingPaneKeyStopsWithWhatWasAppliedSoFar) {
  Reset(1);
  PutFile(
      "[Worldial]\r\nTotalPanels=2\r\nHourStore0=1\r\nHourStore1=2\r\nMinuteStore0=10\r\nMinuteStore1=\r\n"
      "ZoneTitle0=A\r\nZoneTitle1=B\r\n");
  transfer_.ImportSettingsFrom(*window_, kPath);
  EXPECT_EQ(journal_, (Journal{kQuestion, L"SetPaneCount 2", L"Busy", L"Normal", kReadError}));
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"1|10|Zone 1", L"2|0|Zone 2"}));
  EXPECT_TRUE(window_->unsaved);
  EXPECT_EQ(store_.Read(L"HourStore0"), std::nullopt);
  EXPECT_FALSE(window_->busy);
}

TEST_F(SettingsTransferTest, FailureOfTheWindowEndsTheCommandSilently) {
  window_->failSetPaneCount = true;
  PutFile("[Worldial]\r\nTotalPanels=3\r\n");
  transfer_.ImportSettingsFrom(*window_, kPath);
  EXPECT_EQ(journal_, (Journal{kQuestion, L"SetPaneCount 3"}));
  EXPECT_FALSE(window_->busy);
}

TEST_F(SettingsTransferTest, ReadOnlyFileGivesOneMessagePerKeyAndTheExportGoesOn) {
  PutFile("[Worldial]\r\nTotalPanels=9\r\n");
  files_.SetReadOnly(kPath);
  transfer_.ExportSettings(*window_);
  Journal expected{kSaveDialog, L"Busy", L"Normal"};
  expected.insert(expected.end(), 7, kWriteError);
  EXPECT_EQ(journal_, expected);
  EXPECT_EQ(FileText(), "[Worldial]\r\nTotalPanels=9\r\n");
  EXPECT_FALSE(window_->busy);
}

}  // namespace
}  // namespace worldial

namespace worldial {
namespace {

// Pane 1 follows Tokyo; pane 0 keeps a fixed offset.
class ZoneTransferTest : public SettingsTransferTest {
 protected:
  ZoneTransferTest() {
    window_->Fill(0, L"-5", L"30", L"New York");
    window_->Pane(1).SetTimeZoneProp(L"Tokyo Standard Time");
    journal_.clear();
  }
};

TEST_F(ZoneTransferTest, ExportAddsTheKeyOfEachFollowingPaneAndDropsAStaleOne) {
  // An earlier export had pane 0 following a zone.
  PutFile("[Worldial]\r\nTimeZone0=Nepal Standard Time\r\n");
  transfer_.ExportSettings(*window_);
  EXPECT_EQ(FileText(),
            "[Worldial]\r\n"
            "HourStore0=-5\r\n"
            "HourStore1=8\r\n"
            "MinuteStore0=30\r\n"
            "MinuteStore1=0\r\n"
            "ZoneTitle0=New York\r\n"
            "ZoneTitle1=Zone 2\r\n"
            "TimeZone1=Tokyo Standard Time\r\n"
            "TotalPanels=2\r\n");
  EXPECT_EQ(journal_, (Journal{kSaveDialog, L"Busy", L"Normal"}));
  EXPECT_EQ(store_.Read(L"TimeZone1"), L"Tokyo Standard Time");
  EXPECT_FALSE(store_.Read(L"TimeZone0"));
}

TEST_F(ZoneTransferTest, ImportFollowsTheFilesZonesAndKeepsOnesTheSystemLacks) {
  PutFile(
      "[Worldial]\r\nHourStore0=1\r\nHourStore1=2\r\nHourStore2=3\r\nMinuteStore0=0\r\nMinuteStore1=0\r\n"
      "MinuteStore2=0\r\nZoneTitle0=A\r\nZoneTitle1=B\r\nZoneTitle2=C\r\nTimeZone0=india standard time\r\n"
      "TimeZone2=Atlantis Standard Time\r\nTotalPanels=3\r\n");
  transfer_.ImportSettingsFrom(*window_, kPath);
  EXPECT_TRUE(window_->Pane(0).FollowsZone());
  // Pane 1 followed Tokyo, but the file holds a fixed offset for it.
  EXPECT_FALSE(window_->Pane(1).FollowsZone());
  EXPECT_FALSE(window_->Pane(2).FollowsZone());
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"4|30|A", L"2|0|B", L"3|0|C"}));
  EXPECT_EQ(store_.Read(L"TimeZone0"), L"india standard time");
  EXPECT_FALSE(store_.Read(L"TimeZone1"));
  EXPECT_EQ(store_.Read(L"TimeZone2"), L"Atlantis Standard Time");
}

}  // namespace
}  // namespace worldial
