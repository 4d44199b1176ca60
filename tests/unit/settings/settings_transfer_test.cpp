/*
 * Drives the main window's export and import commands end to end over in-memory files, an
 * in-memory settings store and scripted prompts, then checks the panes, the file bytes, the store
 * and the order of the calls. A test usually puts a file or fills panes, runs the command through
 * the form, and reads the results back from the doubles. Window owns one such set of doubles; the
 * fixture holds the current Window and can replace it while carrying the files over, which is how
 * a text exported by one window reaches another. The second fixture adds a pane that follows a
 * time zone.
 */
#include "settings/settings_transfer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "settings/wds_file.h"
#include "support/form1_doubles.h"

namespace worldial {
namespace {

// What the window and the prompts were asked, in order: "opaque" (the pane count changes), "busy"
// and "normal pointer", and the prompts as "Ask <text>|<caption>|<icon>", "Message ...", "Open
// ...", "Save ..."; the panes made and removed are left out.
using Journal = test_doubles::CallLog;
using test_doubles::Form1Fixture;
using test_doubles::MemorySettingsFileSystem;

// Hour, minute and title of every pane, "|"-separated.
std::vector<std::wstring> PaneTexts(Form1& form) {
  std::vector<std::wstring> texts;
  for (int i = 0; i < form.PaneCount(); ++i) {
    const DisplayControl& pane = form.Pane(i);
    texts.push_back(pane.HrTextProp() + L"|" + pane.MinTextProp() + L"|" + pane.ZoneTitleProp());
  }
  return texts;
}

// The real main window, started with a number of panes of default texts on an empty store.
struct Window {
  // The pane count goes through the store because Load reads it from there. The store is emptied
  // afterwards, so whatever a test finds in it was written by the command under test. Prompts
  // share the view's log, which puts prompts and window calls in one sequence, and the log is
  // cleared last to drop the calls made while starting.
  explicit Window(int panes, const MemorySettingsFileSystem& files = {}) {
    f.files = files;
    f.store.SaveSetting(keys::kNumPanes, std::to_wstring(panes));
    f.form.Load(L"");
    f.store = {};
    f.prompts.LogInto(&f.view.calls);
    f.view.calls.clear();
  }

  void Fill(int index, const std::wstring& hour, const std::wstring& minute, const std::wstring& title) {
    f.form.Pane(index).SetHrTextProp(hour);
    f.form.Pane(index).SetMinTextProp(minute);
    f.form.Pane(index).SetZoneTitleProp(title);
  }
  std::vector<std::wstring> Texts() { return PaneTexts(f.form); }
  // Drops the pane creations and removals, whose number depends on the old and new pane counts, so
  // that one expected journal fits imports of different sizes.
  Journal Calls() const {
    Journal calls;
    for (const std::wstring& call : f.view.calls) {
      if (!call.starts_with(L"create ") && !call.starts_with(L"destroy ")) calls.push_back(call);
    }
    return calls;
  }
  // The title is exactly the program name when there is nothing to save, so a title that differs
  // in any way counts as carrying the unsaved mark.
  bool Unsaved() const { return f.view.title != L"Worldial"; }
  // Whether the busy pointer is still shown.
  bool Busy() const {
    // Searches from the end because only the latest pointer call tells the present state. With
    // neither call in the log the answer is false.
    const auto last = std::find_if(f.view.calls.rbegin(), f.view.calls.rend(), [](const std::wstring& call) {
      return call == L"busy" || call == L"normal pointer";
    });
    return last != f.view.calls.rend() && *last == L"busy";
  }

  Form1Fixture f;
};

const std::wstring kPath = L"C:\\zones.wds";
// The icon number is part of the logged text, so a prompt with the right words but another icon
// fails the comparison.
const std::wstring kQuestion =
    L"Ask Importing settings will overwrite any current settings!  Proceed?|Worldial Settings|" +
    std::to_wstring(static_cast<int>(PromptIcon::Question));
const std::wstring kReadError =
    L"Message Error reading from file.|Worldial|" + std::to_wstring(static_cast<int>(PromptIcon::Warning));
const std::wstring kWriteError =
    L"Message Error writing to file.|Worldial|" + std::to_wstring(static_cast<int>(PromptIcon::Warning));
const std::wstring kOpenDialog = L"Open Worldial Settings (*.wds)|*.wds";
const std::wstring kSaveDialog = L"Save Worldial Settings (*.wds)|*.wds";
// The journal of an import that succeeds and changes the pane count; without a change of count
// there is no "opaque". It copies kQuestion while globals are being initialized, so it has to stay
// below that definition.
const Journal kWholeImport{kQuestion, L"opaque", L"busy", L"normal pointer"};

class SettingsTransferTest : public testing::Test {
 protected:
  SettingsTransferTest() { Reset(2); }

  // Throws when nothing was written at kPath, which fails the test instead of comparing with an
  // empty text.
  std::string FileText() const { return window_->f.files.Files().at(kPath); }
  // A settings file as the system code page holds it.
  void PutFile(const std::string& text) { window_->f.files.Put(kPath, text); }
  // A new window of `panes` default panes over the same files.
  void Reset(int panes) {
    // The new window is built, with a copy of the old one's files, before the assignment destroys
    // the old window. On the first call, from the constructor, window_ is still null and the files
    // start empty. Panes, store and log do not carry over.
    window_ = std::make_unique<Window>(panes, window_ ? window_->f.files : MemorySettingsFileSystem());
    // The chosen file belongs to the window's prompts, so it must be set again for each new
    // window.
    window_->f.prompts.chosenFile = kPath;
  }
  void Import() { window_->f.form.ImportSettingsFrom(kPath); }
  const std::map<std::wstring, std::wstring>& Stored() const { return window_->f.store.Values(); }
  // Imports each file in turn (no file at all for an empty text): each must end in the read error
  // alone, and none may change the panes or the store.
  void ExpectReadErrorsThatChangeNothing(const std::vector<std::string>& fileTexts) {
    // Taken once before the loop and compared once after it: neither the panes nor the store are
    // reset between the files, so a change made by one of the imports would still show at the end.
    const auto before = window_->Texts();
    for (const std::string& text : fileTexts) {
      window_->f.files = MemorySettingsFileSystem();
      if (!text.empty()) PutFile(text);
      window_->f.view.calls.clear();
      Import();
      // With neither "opaque" nor "busy" in the journal, the file was refused before the window
      // began to change. The file's text is printed to show which case failed.
      EXPECT_EQ(window_->Calls(), (Journal{kQuestion, kReadError})) << text;
    }
    EXPECT_EQ(window_->Texts(), before);
    EXPECT_TRUE(Stored().empty());
  }

  std::unique_ptr<Window> window_;
};

// Lines are grouped by key and then by pane, with the count last: two panes times three keys, plus
// TotalPanels, make the eight lines including the section header.
TEST_F(SettingsTransferTest, ExportOfTwoPanesWritesExactlyTheEightLines) {
  window_->Fill(0, L"-5", L"30", L"New York");
  window_->Fill(1, L"9", L"0", L"Tokyo");
  // Without this check the last expectation could pass simply because the title had never been
  // marked.
  ASSERT_TRUE(window_->Unsaved());

  window_->f.form.ExportSettings();

  EXPECT_EQ(FileText(),
            "[Worldial]\r\n"
            "HourStore0=-5\r\n"
            "HourStore1=9\r\n"
            "MinuteStore0=30\r\n"
            "MinuteStore1=0\r\n"
            "ZoneTitle0=New York\r\n"
            "ZoneTitle1=Tokyo\r\n"
            "TotalPanels=2\r\n");
  EXPECT_EQ(window_->Calls(), (Journal{kSaveDialog, L"busy", L"normal pointer"}));
  // One read and one replacement for seven keys: the export changes the document in memory and
  // writes it once, not key by key.
  EXPECT_EQ(window_->f.files.reads, 1);
  EXPECT_EQ(window_->f.files.replacements, 1);
  // The store got the pane keys first and the title lost its unsaved mark.
  EXPECT_EQ(Stored(), (std::map<std::wstring, std::wstring>{{L"HourStore0", L"-5"},
                                                            {L"HourStore1", L"9"},
                                                            {L"MinuteStore0", L"30"},
                                                            {L"MinuteStore1", L"0"},
                                                            {L"ZoneTitle0", L"New York"},
                                                            {L"ZoneTitle1", L"Tokyo"}}));
  EXPECT_FALSE(window_->Unsaved());
}

// The panes are saved to the store before the dialog opens, so cancelling the dialog leaves no
// file but does not undo the save. The lone "-" and the empty minute show that unfinished texts
// are stored as they stand.
TEST_F(SettingsTransferTest, ExportCancelledStillSavedThePaneKeys) {
  window_->Fill(1, L"-", L"", L"Lima");
  window_->f.prompts.chosenFile.reset();
  window_->f.form.ExportSettings();
  EXPECT_TRUE(window_->f.files.Files().empty());
  EXPECT_EQ(window_->f.store.Read(L"HourStore1"), L"-");
  EXPECT_EQ(window_->f.store.Read(L"MinuteStore1"), L"");
  EXPECT_FALSE(window_->Unsaved());
}

TEST_F(SettingsTransferTest, RoundTripOfSixPanes) {
  Reset(6);
  const std::vector<std::wstring> titles = {L"Anchorage", L"S\u00E3o Paulo", L"London",
                                            L"Delhi",     L"Tokyo",          L"Auckland"};
  const std::vector<std::wstring> hours = {L"-9", L"-3", L"0", L"5", L"9", L"12"};
  const std::vector<std::wstring> minutes = {L"0", L"0", L"0", L"30", L"0", L"45"};
  for (int i = 0; i < 6; ++i) window_->Fill(i, hours[i], minutes[i], titles[i]);
  // Kept from before the export, so the comparison below is with what the user saw and not with
  // what the export may have left in the panes.
  const auto exported = window_->Texts();
  window_->f.form.ExportSettings();

  // A second window with its own empty store and a different pane, over a copy of the files: six
  // matching panes can then come only from the file.
  Window other(1, window_->f.files);
  other.Fill(0, L"3", L"15", L"Somewhere");
  other.f.form.ImportSettingsFrom(kPath);

  EXPECT_EQ(other.Texts(), exported);
  // The numbers behind the texts must follow as well, as a pane could show "12" and still
  // calculate with its former hour.
  EXPECT_EQ(other.f.form.Pane(5).HourValue(), 12);
  EXPECT_EQ(other.f.form.Pane(5).MinuteValue(), 45);
  EXPECT_EQ(other.Calls(), kWholeImport);
  EXPECT_EQ(other.f.store.Read(keys::kNumPanes), L"6");
  EXPECT_EQ(other.f.store.Read(L"ZoneTitle5"), L"Auckland");
  EXPECT_FALSE(other.Unsaved());
  EXPECT_TRUE(other.f.errors.reports.empty());
}

// Shrinks from eight panes to three, the opposite direction to the round trip above. The hour "-"
// has no digits but is applied and stored unchanged.
TEST_F(SettingsTransferTest, ImportStoresEveryPaneKeyAndTheNewCount) {
  Reset(8);
  PutFile(
      "[Worldial]\r\nHourStore0=1\r\nHourStore1=2\r\nHourStore2=-\r\nMinuteStore0=10\r\nMinuteStore1=20\r\n"
      "MinuteStore2=30\r\nZoneTitle0=A\r\nZoneTitle1=B\r\nZoneTitle2=C\r\nTotalPanels=3\r\n");
  Import();
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"1|10|A", L"2|20|B", L"-|30|C"}));
  EXPECT_EQ(window_->f.store.Read(keys::kNumPanes), L"3");
  EXPECT_EQ(window_->f.store.Read(L"HourStore2"), L"-");
  EXPECT_EQ(window_->f.store.Read(L"ZoneTitle2"), L"C");
  EXPECT_EQ(window_->f.files.reads, 1);  // once for the whole import, not once per key
  EXPECT_EQ(window_->f.files.replacements, 0);
}

// An import ended after any number of its writes (a kill, a power cut) leaves a store that starts
// with the old count or with the new one over the file's panes, never the new count over panes the
// file did not fill.
TEST_F(SettingsTransferTest, ImportStoresThePaneCountAfterThePanes) {
  PutFile(
      "[Worldial]\r\nHourStore0=1\r\nHourStore1=2\r\nHourStore2=3\r\nMinuteStore0=10\r\nMinuteStore1=20\r\n"
      "MinuteStore2=30\r\nZoneTitle0=A\r\nZoneTitle1=B\r\nZoneTitle2=C\r\nTotalPanels=3\r\n");
  const std::vector<std::wstring> imported{L"1|10|A", L"2|20|B", L"3|30|C"};
  bool whole = false;
  // Each round lets the store take one more change than the round before, starting from none. An
  // import that needs n changes uses up a budget of n exactly and leaves one over at n + 1; that
  // first leftover marks a whole import and ends the loop.
  for (int writes = 0; !whole; ++writes) {
    Window window(1, window_->f.files);
    // The old state is one pane titled "Old". It is written before the budget is set, so these two
    // writes do not use it up.
    window.f.store.SaveSetting(keys::kNumPanes, L"1");
    window.f.store.SaveSetting(L"ZoneTitle0", L"Old");
    window.f.store.changesLeft = writes;
    window.f.form.ImportSettingsFrom(kPath);
    whole = window.f.store.changesLeft > 0;

    // Starts a fresh window on what the cut-off import left behind, with the limit lifted, as the
    // next start of the program would find it.
    Form1Fixture restarted;
    restarted.store = window.f.store;
    restarted.store.changesLeft.reset();
    restarted.form.Load(L"");
    const std::vector<std::wstring> texts = PaneTexts(restarted.form);
    // Three panes are allowed only if all their texts are the file's. In every other round the old
    // count of one must still hold, whatever pane keys were already written.
    if (restarted.form.PaneCount() == 3) {
      EXPECT_EQ(texts, imported) << writes << " writes";
    } else {
      EXPECT_EQ(restarted.form.PaneCount(), 1) << writes << " writes";
    }
    // Makes sure the uninterrupted import did store the new count; otherwise a store that kept one
    // pane in every round would pass.
    if (whole) {
      EXPECT_EQ(texts, imported);
    }
  }
}

// An export sets the keys of its own panes and the count, and leaves the other lines in place.
// Four panes over a file of twelve therefore replace panes 0 to 3 and keep the titles of 4 to 11.
TEST_F(SettingsTransferTest, ExportOverALargerFileKeepsItsHigherKeys) {
  std::string twelve = "[Worldial]\r\n";
  for (int i = 0; i < 12; ++i) {
    const std::string n = std::to_string(i);
    twelve += "HourStore" + n + "=1\r\nMinuteStore" + n + "=1\r\nZoneTitle" + n + "=Old " + n + "\r\n";
  }
  PutFile(twelve + "TotalPanels=12\r\n");
  Reset(4);
  window_->f.form.ExportSettings();

  const WdsDocument file(window_->f.codec.DecodeSystem(FileText()));
  EXPECT_EQ(file.ReadKey(L"Worldial", L"TotalPanels"), L"4");
  // Default titles count from one, so the pane with index 3 is "Zone 4".
  EXPECT_EQ(file.ReadKey(L"Worldial", L"ZoneTitle3"), L"Zone 4");
  for (int i = 4; i < 12; ++i) {
    EXPECT_EQ(file.ReadKey(L"Worldial", L"ZoneTitle" + std::to_wstring(i)), L"Old " + std::to_wstring(i));
  }

  // The leftover keys do no harm on import, because the count in the file decides how many panes
  // are read: twelve panes shrink to four.
  Reset(12);
  Import();
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"0|0|Zone 1", L"0|0|Zone 2", L"0|0|Zone 3", L"0|0|Zone 4"}));
}

// A value is read as its first 49 characters, but a minute text loses only what never changes its
// number: sixty zeros and "30" are 30 minutes, not 0.
TEST_F(SettingsTransferTest, LongValuesAreCutButAMinuteTextKeepsItsNumber) {
  const std::string zeros(60, '0');
  PutFile("[Worldial]\r\nTotalPanels=1\r\nHourStore0=" + zeros + "5\r\nMinuteStore0=" + zeros +
          "30\r\nZoneTitle0=" + std::string(60, 'x') + "\r\n");
  Import();
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"000|30|" + std::wstring(45, L'x')}));
  EXPECT_EQ(window_->f.form.Pane(0).MinuteValue(), 30);
  EXPECT_TRUE(window_->f.errors.reports.empty());
}

TEST_F(SettingsTransferTest, TitlesBeyondTheCodePageSurviveTheRoundTrip) {
  const std::wstring tokyo = L"\u6771\u4EAC";
  window_->Fill(1, L"9", L"0", tokyo);
  window_->f.form.ExportSettings();
  // The three bytes are the UTF-8 byte order mark. The import recognizes the encoding by itself,
  // as the round trip below gives the same title back.
  EXPECT_TRUE(FileText().starts_with("\xEF\xBB\xBF[Worldial]\r\n"));

  Reset(1);
  Import();
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"0|0|Zone 1", L"9|0|" + tokyo}));
}

// Both ways into an import ask the question first. A "no" ends them there, so the journal holds
// two questions and no dialog; a "yes" followed by a cancelled dialog ends one step later.
TEST_F(SettingsTransferTest, AnsweringNoOrCancellingChangesNothing) {
  PutFile("[Worldial]\r\nTotalPanels=1\r\nHourStore0=1\r\nMinuteStore0=1\r\nZoneTitle0=X\r\n");
  const auto before = window_->Texts();

  window_->f.prompts.answerYes = false;
  window_->f.form.ImportSettings();
  Import();
  EXPECT_EQ(window_->Calls(), (Journal{kQuestion, kQuestion}));

  window_->f.view.calls.clear();
  window_->f.prompts.answerYes = true;
  window_->f.prompts.chosenFile.reset();
  window_->f.form.ImportSettings();
  EXPECT_EQ(window_->Calls(), (Journal{kQuestion, kOpenDialog}));
  EXPECT_EQ(window_->Texts(), before);
  EXPECT_TRUE(Stored().empty());
}

TEST_F(SettingsTransferTest, ImportThroughTheDialogReadsTheChosenFile) {
  PutFile("[Worldial]\r\nTotalPanels=1\r\nHourStore0=4\r\nMinuteStore0=5\r\nZoneTitle0=Baku\r\n");
  window_->f.form.ImportSettings();
  EXPECT_EQ(window_->Calls(), (Journal{kQuestion, kOpenDialog, L"opaque", L"busy", L"normal pointer"}));
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"4|5|Baku"}));
  EXPECT_EQ(window_->f.store.Read(L"ZoneTitle0"), L"Baku");
  EXPECT_FALSE(window_->Unsaved());
}

// Three ways to have no count: no file at all (the empty text), no TotalPanels line, and a value
// of blanks only, which counts as missing.
TEST_F(SettingsTransferTest, MissingFileOrPaneCountIsAReadErrorThatChangesNothing) {
  ExpectReadErrorsThatChangeNothing({"", "[Worldial]\r\nHourStore0=1\r\n", "[Worldial]\r\nTotalPanels=  \r\n"});
}

// A settings file is a few dozen lines: one above 1 MB is refused by name before anything changes,
// and one of exactly 1 MB is read.
TEST_F(SettingsTransferTest, AFileAboveOneMegabyteIsRefusedByNameAndOneOfThatSizeIsImported) {
  const std::string section = "[Worldial]\r\nHourStore0=1\r\nMinuteStore0=10\r\nZoneTitle0=A\r\nTotalPanels=1\r\n";
  // Pads with one long comment line. The 4 taken off is the "; " in front and the line end behind,
  // two bytes each, so the text comes to exactly 1,048,576 bytes.
  const std::string atLimit = section + "; " + std::string(SettingsFile::kSizeLimit - section.size() - 4, 'x') + "\r\n";
  ASSERT_EQ(atLimit.size(), std::size_t{1} << 20);
  const auto before = window_->Texts();
  // One byte more than the limit, and still well-formed, so size alone can be the reason for the
  // refusal.
  PutFile(atLimit + ";");
  Import();
  EXPECT_EQ(window_->Calls(),
            (Journal{kQuestion,
                     L"Message \"C:\\zones.wds\" is too large to be a Worldial settings file (more than 1 "
                     L"MB). Nothing was imported.|Worldial|" +
                         std::to_wstring(static_cast<int>(PromptIcon::Warning))}));
  EXPECT_EQ(window_->Texts(), before);
  EXPECT_TRUE(Stored().empty());

  PutFile(atLimit);
  Import();
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"1|10|A"}));
  EXPECT_EQ(window_->f.store.Read(keys::kNumPanes), L"1");
}

// A count the window cannot show must never reach it.
TEST_F(SettingsTransferTest, UnusablePaneCountIsAReadErrorThatChangesNothing) {
  std::vector<std::string> fileTexts;
  // Usable counts run from 1 to 12: "0" and "13" lie just outside. The pane keys in these files
  // are complete for one pane, so only the count can cause the error.
  for (const char* count : {"abc", "99999", "0", "13", "-1", "1-2"}) {
    fileTexts.push_back(std::string("[Worldial]\r\nTotalPanels=") + count +
                        "\r\nHourStore0=1\r\nMinuteStore0=1\r\nZoneTitle0=X\r\n");
  }
  ExpectReadErrorsThatChangeNothing(fileTexts);
}

// Blanks around the number and a leading plus are accepted, giving one pane, while a trailing
// minus makes the count unusable. The log is cleared between the two imports so that the second
// journal stands alone.
TEST_F(SettingsTransferTest, PaneCountReadAsAnOffsetText) {
  PutFile("[Worldial]\r\nTotalPanels= 1- \r\nHourStore0=-1\r\nMinuteStore0=1\r\nZoneTitle0=X\r\n");
  Import();
  EXPECT_EQ(window_->Calls(), (Journal{kQuestion, kReadError}));
  PutFile("[Worldial]\r\nTotalPanels= +1 \r\nHourStore0=-1\r\nMinuteStore0=1\r\nZoneTitle0=X\r\n");
  window_->f.view.calls.clear();
  Import();
  EXPECT_EQ(window_->Calls(), kWholeImport);
  EXPECT_EQ(window_->f.form.PaneCount(), 1);
}

// A missing pane key stops the import there: the count and the keys before it stay, unsaved.
TEST_F(SettingsTransferTest, MissingPaneKeyStopsWithWhatWasAppliedSoFar) {
  // The import applies all hours, then all minutes, then the titles. Here both hours and the first
  // minute arrive, and the empty MinuteStore1, which counts as missing, stops it. Pane 1 keeps
  // minute 0, and both panes keep their default titles although the file has others.
  Reset(1);
  PutFile(
      "[Worldial]\r\nTotalPanels=2\r\nHourStore0=1\r\nHourStore1=2\r\nMinuteStore0=10\r\nMinuteStore1=\r\n"
      "ZoneTitle0=A\r\nZoneTitle1=B\r\n");
  Import();
  // The normal pointer comes back before the message, so the user does not face a prompt under a
  // busy pointer.
  EXPECT_EQ(window_->Calls(), (Journal{kQuestion, L"opaque", L"busy", L"normal pointer", kReadError}));
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"1|10|Zone 1", L"2|0|Zone 2"}));
  EXPECT_TRUE(window_->Unsaved());
  // The pane keys are not stored after a stopped import, but the new count is.
  EXPECT_EQ(window_->f.store.Read(L"HourStore0"), std::nullopt);
  EXPECT_EQ(window_->f.store.Read(keys::kNumPanes), L"2");
  EXPECT_FALSE(window_->Busy());
}

// The file asks for three panes where the window has two, so the import reaches "opaque", which
// fails. The file has no pane keys either, yet no read error appears: the command ends at the
// failure, before the busy pointer and before anything is stored.
TEST_F(SettingsTransferTest, FailureOfTheWindowEndsTheCommandSilently) {
  window_->f.view.failingCall = L"opaque";
  PutFile("[Worldial]\r\nTotalPanels=3\r\n");
  Import();
  EXPECT_EQ(window_->Calls(), (Journal{kQuestion, L"opaque"}));
  EXPECT_EQ(window_->f.form.PaneCount(), 2);
  EXPECT_FALSE(window_->Busy());
  EXPECT_TRUE(Stored().empty());
}

TEST_F(SettingsTransferTest, ReadOnlyFileGivesOneMessagePerKeyAndTheExportGoesOn) {
  PutFile("[Worldial]\r\nTotalPanels=9\r\n");
  window_->f.files.SetReadOnly(kPath);
  window_->f.form.ExportSettings();
  Journal expected{kSaveDialog, L"busy", L"normal pointer"};
  // Seven messages: three keys for each of the two panes, plus the count. They come after the
  // pointer is back to normal.
  expected.insert(expected.end(), 7, kWriteError);
  EXPECT_EQ(window_->Calls(), expected);
  EXPECT_EQ(FileText(), "[Worldial]\r\nTotalPanels=9\r\n");
  EXPECT_FALSE(window_->Busy());
}

}  // namespace
}  // namespace worldial

namespace worldial {
namespace {

// Pane 1 follows Tokyo; pane 0 keeps a fixed offset.
class ZoneTransferTest : public SettingsTransferTest {
 protected:
  // The base constructor has already made the window with two panes. A Reset in a test of this
  // class would lose both settings made here.
  ZoneTransferTest() {
    window_->Fill(0, L"-5", L"30", L"New York");
    window_->f.form.Pane(1).SetTimeZoneProp(L"Tokyo Standard Time");
  }
};

// TimeZone0 disappears from the file because pane 0 has a fixed offset; left there, the next
// import would make the pane follow that zone. Pane 1 still exports an hour and a minute, the
// zone's present offset: 8 for Tokyo at UTC+09:00 seen from UTC+01:00.
TEST_F(ZoneTransferTest, ExportAddsTheKeyOfEachFollowingPaneAndDropsAStaleOne) {
  // An earlier export had pane 0 following a zone.
  PutFile("[Worldial]\r\nTimeZone0=Nepal Standard Time\r\n");
  window_->f.form.ExportSettings();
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
  EXPECT_EQ(window_->Calls(), (Journal{kSaveDialog, L"busy", L"normal pointer"}));
  EXPECT_EQ(window_->f.store.Read(L"TimeZone1"), L"Tokyo Standard Time");
  EXPECT_FALSE(window_->f.store.Read(L"TimeZone0"));
}

// Pane 0 shows 4|30 and not the file's 1|0, since a known zone overrides the stored offset; its
// name matches regardless of case and is stored as the file spells it. Pane 2 names an unknown
// zone, so it falls back to the file's 3|0, but the name is still stored and not lost.
TEST_F(ZoneTransferTest, ImportFollowsTheFilesZonesAndKeepsOnesTheSystemLacks) {
  PutFile(
      "[Worldial]\r\nHourStore0=1\r\nHourStore1=2\r\nHourStore2=3\r\nMinuteStore0=0\r\nMinuteStore1=0\r\n"
      "MinuteStore2=0\r\nZoneTitle0=A\r\nZoneTitle1=B\r\nZoneTitle2=C\r\nTimeZone0=india standard time\r\n"
      "TimeZone2=Atlantis Standard Time\r\nTotalPanels=3\r\n");
  Import();
  EXPECT_TRUE(window_->f.form.Pane(0).FollowsZone());
  // Pane 1 followed Tokyo, but the file holds a fixed offset for it.
  EXPECT_FALSE(window_->f.form.Pane(1).FollowsZone());
  EXPECT_FALSE(window_->f.form.Pane(2).FollowsZone());
  EXPECT_EQ(window_->Texts(), (std::vector<std::wstring>{L"4|30|A", L"2|0|B", L"3|0|C"}));
  EXPECT_EQ(window_->f.store.Read(L"TimeZone0"), L"india standard time");
  EXPECT_FALSE(window_->f.store.Read(L"TimeZone1"));
  EXPECT_EQ(window_->f.store.Read(L"TimeZone2"), L"Atlantis Standard Time");
}

TEST_F(ZoneTransferTest, APanesOwnWorkingHoursGoOutAndComeBackAndAFileWithoutThemClearsThem) {
  window_->f.form.Pane(1).SetWorkingHoursProp(L"10:00-18:00 1234");
  window_->f.form.ExportSettings();
  const std::string exported = FileText();
  EXPECT_NE(exported.find("TimeZone1=Tokyo Standard Time\r\nWorkingHours1=10:00-18:00 1234\r\nTotalPanels=2\r\n"),
            std::string::npos)
      << exported;
  EXPECT_EQ(exported.find("WorkingHours0"), std::string::npos);

  // Cleared before the import, so the hours found afterwards can come only from the file.
  window_->f.form.Pane(1).SetWorkingHoursProp(L"");
  PutFile(exported);
  Import();
  EXPECT_EQ(window_->f.form.Pane(1).WorkingHoursProp(), L"10:00-18:00 1234");
  EXPECT_EQ(window_->f.store.Read(L"WorkingHours1"), L"10:00-18:00 1234");
  // A file written without them gives the pane the default hours again.
  PutFile(
      "[Worldial]\r\nHourStore0=1\r\nHourStore1=2\r\nMinuteStore0=0\r\nMinuteStore1=0\r\n"
      "ZoneTitle0=A\r\nZoneTitle1=B\r\nTotalPanels=2\r\n");
  Import();
  EXPECT_EQ(window_->f.form.Pane(1).WorkingHoursProp(), L"");
  // The key has to leave the store as well, or the old hours would return at the next start.
  EXPECT_FALSE(window_->f.store.Read(L"WorkingHours1"));
}

}  // namespace
}  // namespace worldial
