// Settings files and the error log in folders whose paths run beyond 260 characters, which the
// system allows to programs that declare themselves aware of long paths.
#include <gtest/gtest.h>

#include <string>

#include "file_dialog_helpers.h"
#include "support/long_path_win32.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

class LongPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSettings();
    base_ = folder_.File(L"");
    base_.pop_back();
    deep_ = test_support::CreateDeepFolder(base_);
    ASSERT_FALSE(deep_.empty());
  }
  void TearDown() override {
    ClearSettings();
    EXPECT_TRUE(test_support::RemoveDeepFolder(deep_, file_, base_));
  }

  TempFolder folder_;
  std::wstring base_;
  std::wstring deep_;
  std::wstring file_;  // the file a test made in the deep folder
};

TEST_F(LongPaths, TheProgramDeclaresItselfAwareOfThem) {
  HMODULE program =
      LoadLibraryExW(WorldialExePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_TRUE(program);
  HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  ASSERT_TRUE(found);
  const auto* text = static_cast<const char*>(LockResource(LoadResource(program, found)));
  const std::string manifest(text, SizeofResource(program, found));
  FreeLibrary(program);
  EXPECT_NE(manifest.find("WindowsSettings\">true</longPathAware>"), std::string::npos) << manifest;
}

// Export's writing and the error log's saving are tested at such paths in the Win32 tests: Wine's
// own file dialog cannot take a path that long.
TEST_F(LongPaths, ASettingsFileNamedOnTheCommandLineIsImported) {
  file_ = L"from the command line.wds";
  const std::wstring file = deep_ + L"\\" + file_;
  WriteFileBytes(file, AsciiBytes(L"[Worldial]\r\nHourStore0=-3\r\nMinuteStore0=30\r\nZoneTitle0=St. John's\r\n"
                                  L"TotalPanels=1\r\n"));
  WorldialProcess worldial(L"\"" + file + L"\"");
  HWND question = WaitForMessageBox(worldial, L"Worldial Settings",
                                    L"Importing settings will overwrite any current settings!  Proceed?", nullptr, 30s);
  ASSERT_TRUE(question);
  ASSERT_TRUE(Dismiss(question, IDYES));
  ASSERT_TRUE(WaitUntil([] { return ReadSetting(L"ZoneTitle0") == L"St. John's"; }));
  EXPECT_EQ(ReadSetting(L"HourStore0"), L"-3");
  EXPECT_EQ(ReadSetting(L"MinuteStore0"), L"30");
}

}  // namespace
}  // namespace worldial::e2e
