/*
 * Runs Worldial against settings files, given on the command line or picked in its file dialogs,
 * and compares three places afterwards: the texts in the panes, the stored settings and the bytes
 * of the file. Stored settings and input files are written before the program needs them, and
 * WdsText builds both the files to import and the bytes an export should have. The program works
 * in its own process, so a test first waits for a sign that a step is done, such as a stored title
 * or a message box, and only then compares the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_dialog_helpers.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr wchar_t kImportQuestion[] = L"Importing settings will overwrite any current settings!  Proceed?";
constexpr wchar_t kReadError[] = L"Error reading from file.";
constexpr wchar_t kWriteError[] = L"Error writing to file.";

// A settings file as the program writes one: the section, all hours, all minutes, all titles,
// then the count.
std::string WdsText(const std::vector<StoredPane>& panes) {
  std::wstring text = L"[Worldial]\r\n";
  // Appends one key for all panes, with indexes from 0; the member pointer picks the field. Two
  // panes with the hours -5 and 9 give HourStore0=-5 and HourStore1=9 before the first MinuteStore
  // line.
  const auto pass = [&](const wchar_t* key, std::wstring StoredPane::*field) {
    for (std::size_t i = 0; i < panes.size(); ++i) text += key + std::to_wstring(i) + L"=" + panes[i].*field + L"\r\n";
  };
  pass(L"HourStore", &StoredPane::hour);
  pass(L"MinuteStore", &StoredPane::minute);
  pass(L"ZoneTitle", &StoredPane::title);
  text += L"TotalPanels=" + std::to_wstring(panes.size()) + L"\r\n";
  return AsciiBytes(text);
}

// The quotes keep a path with a space in it, such as one ending in "two zones.wds", together as
// one argument.
std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

class SettingsFile : public WithoutSettings {
 protected:
  static void ExpectPanes(WorldialProcess& worldial, const std::vector<StoredPane>& panes) {
    // A wrong count ends this helper here, before it asks for panes that are not there.
    ASSERT_EQ(worldial.PaneCount(), static_cast<int>(panes.size()));
    for (int i = 0; i < static_cast<int>(panes.size()); ++i) {
      EXPECT_EQ(worldial.PaneText(i, pane_ids::kHrText), panes[i].hour) << "pane " << i;
      EXPECT_EQ(worldial.PaneText(i, pane_ids::kMinText), panes[i].minute) << "pane " << i;
      EXPECT_EQ(worldial.PaneText(i, pane_ids::kZoneTitle), panes[i].title) << "pane " << i;
    }
  }
  // Checks the texts of the panes only. The count is stored as NumPanes, while the file calls it
  // TotalPanels, so the tests check it themselves.
  static void ExpectStored(const std::vector<StoredPane>& panes) {
    for (int i = 0; i < static_cast<int>(panes.size()); ++i) {
      const std::wstring index = std::to_wstring(i);
      EXPECT_EQ(ReadSetting(L"HourStore" + index), panes[i].hour) << "pane " << i;
      EXPECT_EQ(ReadSetting(L"MinuteStore" + index), panes[i].minute) << "pane " << i;
      EXPECT_EQ(ReadSetting(L"ZoneTitle" + index), panes[i].title) << "pane " << i;
    }
  }

  // Waits for the import question and answers it.
  static void AnswerImportQuestion(WorldialProcess& worldial, int answer) {
    HWND question = WaitForMessageBox(worldial, L"Worldial Settings", kImportQuestion);
    ASSERT_TRUE(question);
    ASSERT_TRUE(Dismiss(question, answer));
  }

  TempFolder folder_;
  // None of these texts is a new pane's default ("0" or "Zone n"), so finding them shows that they
  // came from the file.
  const std::vector<StoredPane> filePanes_{{L"-5", L"30", L"New York"}, {L"9", L"45", L"Tokyo"}};
};

TEST_F(SettingsFile, CommandLineImportAnsweredYesReplacesAndStoresThePanes) {
  // A title to be replaced. With no NumPanes stored the program starts with six panes, so the
  // import has to reduce the count to two as well.
  WriteSetting(L"ZoneTitle0", L"Oslo");
  const std::wstring path = folder_.File(L"two zones.wds");
  WriteFileBytes(path, WdsText(filePanes_));

  WorldialProcess worldial(Quoted(path));
  ASSERT_TRUE(worldial.Main());
  AnswerImportQuestion(worldial, IDYES);
  // ZoneTitle1 was not stored before, so its appearance shows that the import has got as far as
  // storing the second pane.
  ASSERT_TRUE(WaitUntil([&] { return ReadSetting(L"ZoneTitle1") == L"Tokyo"; }));
  ExpectPanes(worldial, filePanes_);
  ExpectStored(filePanes_);
  EXPECT_EQ(ReadSetting(L"NumPanes"), L"2");
  // The import ends by saving, which clears the unsaved mark its edits set.
  EXPECT_TRUE(WaitUntil([&] { return WindowText(worldial.Main()) == L"Worldial"; }));
}

TEST_F(SettingsFile, CommandLineImportAnsweredNoKeepsTheStoredPanes) {
  WriteSetting(L"ZoneTitle0", L"Oslo");
  WriteSetting(L"HourStore0", L"1");
  const std::wstring path = folder_.File(L"two zones.wds");
  WriteFileBytes(path, WdsText(filePanes_));

  WorldialProcess worldial(Quoted(path));
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  AnswerImportQuestion(worldial, IDNO);
  // A No leaves no change to wait for, so a round trip to the main window comes between the answer
  // and the checks.
  ASSERT_TRUE(RoundTrip(main));
  // Still the six panes of a store without NumPanes: the first with its stored texts, the second
  // with its default title.
  EXPECT_EQ(worldial.PaneCount(), 6);
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kZoneTitle), L"Oslo");
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kHrText), L"1");
  EXPECT_EQ(worldial.PaneText(1, pane_ids::kZoneTitle), L"Zone 2");
  // Neither key was written before the start, so their absence shows that declining the import
  // stored nothing.
  EXPECT_FALSE(ReadSetting(L"NumPanes").has_value());
  EXPECT_FALSE(ReadSetting(L"ZoneTitle1").has_value());
  EXPECT_EQ(WindowText(main), L"Worldial");
}

TEST_F(SettingsFile, CommandLineImportOfAMissingFileReportsAndChangesNothing) {
  WriteSetting(L"ZoneTitle0", L"Oslo");
  WorldialProcess worldial(Quoted(folder_.File(L"missing.wds")));
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  // The question comes before the file is read: a missing file is reported only after the Yes.
  AnswerImportQuestion(worldial, IDYES);
  HWND error = WaitForMessageBox(worldial, L"Worldial", kReadError);
  ASSERT_TRUE(error);
  ASSERT_TRUE(Dismiss(error, IDOK));
  ASSERT_TRUE(RoundTrip(main));
  EXPECT_EQ(worldial.PaneCount(), 6);
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kZoneTitle), L"Oslo");
  // The last pane is still there with its default title, so the failed import has not cut the grid
  // down.
  EXPECT_EQ(worldial.PaneText(5, pane_ids::kZoneTitle), L"Zone 6");
  EXPECT_FALSE(ReadSetting(L"NumPanes").has_value());
  EXPECT_FALSE(ReadSetting(L"ZoneTitle1").has_value());
  EXPECT_EQ(WindowText(main), L"Worldial");
}

TEST_F(SettingsFile, ExportAndImportThroughTheFileDialogs) {
  StorePanes({{L"3", L"15", L"Lima"}, {L"-7", L"0", L"Denver"}});
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  // The file gets the texts as shown, an unsaved edit too; the export stores them first.
  worldial.Type(worldial.PaneControl(1, pane_ids::kZoneTitle), L"Quito");
  // The changed window title shows that the program has noticed the edit, so the export starts
  // with an unsaved change.
  ASSERT_TRUE(WaitUntil([&] { return WindowText(main) != L"Worldial"; }));
  const std::vector<StoredPane> shown{{L"3", L"15", L"Lima"}, {L"-7", L"0", L"Quito"}};

  const std::wstring exported = folder_.File(L"export.wds");
  worldial.Command(IDM_EXPORT);
  HWND save = WaitForFileDialog(worldial.Id());
  ASSERT_TRUE(save);
  ASSERT_TRUE(ChooseFile(save, exported));
  // The file is replaced whole: once it has the final size, it is the export.
  const std::string expected = WdsText(shown);
  ASSERT_TRUE(WaitUntil([&] { return FileSize(exported) == static_cast<long long>(expected.size()); }))
      << ReadFileBytes(exported);
  EXPECT_EQ(ReadFileBytes(exported), expected);
  // The edit reached the store without the program being closed, and the plain window title below
  // shows that it no longer counts as unsaved.
  EXPECT_EQ(ReadSetting(L"ZoneTitle1"), L"Quito");
  EXPECT_EQ(WindowText(main), L"Worldial");

  // Three panes where there were two, so this import has to add a pane besides replacing texts.
  const std::vector<StoredPane> other{{L"1", L"0", L"Paris"}, {L"-3", L"0", L"Rio"}, {L"5", L"30", L"Delhi"}};
  const std::wstring imported = folder_.File(L"other.wds");
  WriteFileBytes(imported, WdsText(other));
  worldial.Command(IDM_IMPORT);
  // From the menu, too, the question comes first; the file dialog opens only after the Yes.
  AnswerImportQuestion(worldial, IDYES);
  HWND open = WaitForFileDialog(worldial.Id());
  ASSERT_TRUE(open);
  ASSERT_TRUE(ChooseFile(open, imported));
  // With two panes there was no ZoneTitle2, so this key marks the import of the third pane.
  ASSERT_TRUE(WaitUntil([&] { return ReadSetting(L"ZoneTitle2") == L"Delhi"; }));
  ExpectPanes(worldial, other);
  ExpectStored(other);
  EXPECT_EQ(ReadSetting(L"NumPanes"), L"3");
  // The import from another file must leave the earlier export as it was.
  EXPECT_EQ(ReadFileBytes(exported), expected);
}

TEST_F(SettingsFile, ExportToAReadOnlyFileReportsEveryKeyAndLeavesTheFile) {
  StorePanes({{L"2", L"0", L"Athens"}});
  const std::wstring path = folder_.File(L"locked.wds");
  // Two panes in the file against one in the program: even a partly successful write would change
  // these bytes.
  const std::string before = WdsText(filePanes_);
  WriteFileBytes(path, before);
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));

  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  worldial.Command(IDM_EXPORT);
  HWND save = WaitForFileDialog(worldial.Id());
  ASSERT_TRUE(save);
  ASSERT_TRUE(ChooseFile(save, path));
  // Three keys for the one pane and TotalPanels: one message each.
  HWND previous = nullptr;
  // All four boxes have the same caption and text, so the one just dismissed is passed along to
  // tell the next from it.
  for (int message = 1; message <= 4; ++message) {
    HWND box = WaitForMessageBox(worldial, L"Worldial", kWriteError, previous);
    ASSERT_TRUE(box) << "message " << message;
    ASSERT_TRUE(Dismiss(box, IDOK));
    previous = box;
  }
  ASSERT_TRUE(RoundTrip(main));
  // A single look without waiting: a fifth message would mean that a key was reported twice or
  // that another write was tried.
  EXPECT_FALSE(WaitForMessageBox(worldial, L"Worldial", kWriteError, nullptr, 0ms));
  EXPECT_EQ(ReadFileBytes(path), before);
  // The export must not clear the attribute to get its way either.
  EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY);
}

}  // namespace
}  // namespace worldial::e2e
