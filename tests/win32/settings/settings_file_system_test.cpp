#include "settings/settings_file_system_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>

#include "support/long_path_win32.h"
#include "wingui/unique_handle_win32.h"
#include "settings/settings_file.h"
#include "settings/text_codec_win32.h"

namespace worldial {
namespace {

// A fresh folder of its own under %TEMP%, emptied and removed afterwards.
class SettingsFileSystemWin32 : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH + 1] = {};
    ASSERT_GT(GetTempPathW(MAX_PATH + 1, temp), 0u);
    folder_ = std::wstring(temp) + L"worldial-wds-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
              std::to_wstring(GetTickCount64());
    ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
  }
  void TearDown() override {
    for (const auto& name : Names()) {
      const std::wstring path = In(name);
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (!DeleteFileW(path.c_str())) RemoveDirectoryW(path.c_str());
    }
    RemoveDirectoryW(folder_.c_str());
  }

  std::wstring In(const std::wstring& name) const { return folder_ + L"\\" + name; }

  // The whole file's bytes, of any size; nullopt when it cannot be read.
  std::optional<std::string> Read(const std::wstring& path) {
    FileBytes file = files_.ReadAll(path, std::numeric_limits<std::size_t>::max());
    if (file.status != FileBytes::Status::Read) return std::nullopt;
    return std::move(file.bytes);
  }

  // The names in the folder: a replacement must leave no temporary file behind.
  std::set<std::wstring> Names() const {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(In(L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

  std::wstring folder_;
  Win32SettingsFileSystem files_;
};

TEST_F(SettingsFileSystemWin32, ReplacesTheWholeFileAndLeavesNothingElse) {
  const std::wstring path = In(L"zones.wds");
  EXPECT_EQ(Read(path), std::nullopt);

  const std::string longer("[Worldial]\r\nTotalPanels=12\r\n\0\xFF", 30);
  ASSERT_TRUE(files_.ReplaceAll(path, longer));
  EXPECT_EQ(Read(path), longer);
  ASSERT_TRUE(files_.ReplaceAll(path, "[Worldial]\r\n"));
  EXPECT_EQ(Read(path), "[Worldial]\r\n");
  ASSERT_TRUE(files_.ReplaceAll(path, ""));
  EXPECT_EQ(Read(path), "");
  EXPECT_EQ(Names(), (std::set<std::wstring>{L"zones.wds"}));
}

// A file up to the limit is read whole; one byte more is not read at all.
TEST_F(SettingsFileSystemWin32, AFileAboveTheLimitIsRefusedUnread) {
  const std::wstring path = In(L"big.wds");
  ASSERT_TRUE(files_.ReplaceAll(path, "[Worldial]\r\n1234"));
  const FileBytes atLimit = files_.ReadAll(path, 16);
  EXPECT_EQ(atLimit.status, FileBytes::Status::Read);
  EXPECT_EQ(atLimit.bytes, "[Worldial]\r\n1234");
  const FileBytes above = files_.ReadAll(path, 15);
  EXPECT_EQ(above.status, FileBytes::Status::TooLarge);
  EXPECT_EQ(above.bytes, "");
  EXPECT_EQ(files_.ReadAll(In(L"missing.wds"), 16).status, FileBytes::Status::Unreadable);
}

// Export replaces the file through a temporary one beside it, and removes stale ones there.
TEST_F(SettingsFileSystemWin32, ReplacesAndReadsAFileWhosePathIsLongerThan260Characters) {
  const std::wstring deep = test_support::CreateDeepFolder(folder_);
  ASSERT_FALSE(deep.empty());
  const std::wstring path = deep + L"\\settings.wds";
  const std::wstring stale = path + L".4294967295-0.tmp";
  {
    const UniqueKernelHandle file(
        CreateFileW(stale.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file);
  }
  ASSERT_TRUE(files_.ReplaceAll(path, "[Worldial]\r\nTotalPanels=1\r\n"));
  ASSERT_TRUE(files_.ReplaceAll(path, "[Worldial]\r\nTotalPanels=2\r\n"));
  EXPECT_EQ(Read(path), "[Worldial]\r\nTotalPanels=2\r\n");
  EXPECT_EQ(GetFileAttributesW(stale.c_str()), INVALID_FILE_ATTRIBUTES);

  EXPECT_TRUE(test_support::RemoveDeepFolder(deep, L"settings.wds", folder_));
}

TEST_F(SettingsFileSystemWin32, ReadOnlyFileOrAFolderIsNotReplaced) {
  const std::wstring path = In(L"locked.wds");
  ASSERT_TRUE(files_.ReplaceAll(path, "old"));
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(files_.ReplaceAll(path, "new"));
  EXPECT_EQ(Read(path), "old");

  const std::wstring folder = In(L"folder.wds");
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  EXPECT_FALSE(files_.ReplaceAll(folder, "new"));
  EXPECT_EQ(Names(), (std::set<std::wstring>{L"locked.wds", L"folder.wds"}));
}

// When the final move fails (here: another program holds the file without sharing deletion),
// the old file is whole and no temporary file remains.
TEST_F(SettingsFileSystemWin32, FailedReplacementKeepsTheOldFile) {
  const std::wstring path = In(L"busy.wds");
  ASSERT_TRUE(files_.ReplaceAll(path, "[Worldial]\r\nTotalPanels=3\r\n"));
  {
    const UniqueKernelHandle holder(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(holder);
    EXPECT_FALSE(files_.ReplaceAll(path, "[Worldial]\r\nTotalPanels=4\r\n"));
  }
  EXPECT_EQ(Read(path), "[Worldial]\r\nTotalPanels=3\r\n");
  EXPECT_EQ(Names(), (std::set<std::wstring>{L"busy.wds"}));
}

// A copy killed while it replaced the file left its temporary file: the next replacement removes it,
// but not one of a copy that still runs, nor a file of another naming.
TEST_F(SettingsFileSystemWin32, ReplacingRemovesStaleTemporariesOfItsOwnNaming) {
  const std::wstring path = In(L"zones.wds");
  // Process ids are multiples of four: 4294967291 names no process.
  for (const wchar_t* name : {L"zones.wds.4294967291-0.tmp", L"zones.wds.4294967291-7.tmp", L"zones.wds.backup.tmp",
                              L"other.wds.4294967291-0.tmp"}) {
    ASSERT_TRUE(files_.ReplaceAll(In(name), "stale"));
  }
  const std::wstring running = L"zones.wds." + std::to_wstring(GetCurrentProcessId()) + L"-5.tmp";
  ASSERT_TRUE(files_.ReplaceAll(In(running), "ours"));
  ASSERT_TRUE(files_.ReplaceAll(path, "[Worldial]\r\n"));
  EXPECT_EQ(Names(),
            (std::set<std::wstring>{L"zones.wds", L"zones.wds.backup.tmp", L"other.wds.4294967291-0.tmp", running}));
}

// A bare file name means the current folder, never the Windows folder.
TEST_F(SettingsFileSystemWin32, RelativePathsResolveAgainstTheCurrentFolder) {
  wchar_t previous[MAX_PATH + 1] = {};
  ASSERT_GT(GetCurrentDirectoryW(MAX_PATH + 1, previous), 0u);
  ASSERT_TRUE(SetCurrentDirectoryW(folder_.c_str()));
  const bool written = files_.ReplaceAll(L"relative-wds-test.wds", "[Worldial]\r\n");
  const auto read = Read(L"relative-wds-test.wds");
  SetCurrentDirectoryW(previous);

  EXPECT_TRUE(written);
  EXPECT_EQ(read, "[Worldial]\r\n");
  EXPECT_EQ(Read(In(L"relative-wds-test.wds")), "[Worldial]\r\n");
  wchar_t windows[MAX_PATH + 1] = {};
  ASSERT_GT(GetWindowsDirectoryW(windows, MAX_PATH + 1), 0u);
  EXPECT_EQ(GetFileAttributesW((std::wstring(windows) + L"\\relative-wds-test.wds").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The code page is used only where it is exact: no best-fit letters ("A" for "\u0100").
TEST(SystemTextCodec, EncodesExactlyOrNotAtAll) {
  const SystemTextCodec codec;
  EXPECT_EQ(codec.EncodeSystem(L"TotalPanels=6"), "TotalPanels=6");
  EXPECT_EQ(codec.DecodeSystem("TotalPanels=6"), L"TotalPanels=6");
  for (const std::wstring text : {L"\u0100dana", L"\u6771\u4EAC", L"M\u00FCnchen", L"\u221E", L"\U0001F30D"}) {
    if (const auto bytes = codec.EncodeSystem(text)) {
      EXPECT_EQ(codec.DecodeSystem(*bytes), text);
    }
  }
}

TEST_F(SettingsFileSystemWin32, TitlesOfOtherScriptsSurviveOnDisk) {
  const SystemTextCodec codec;
  SettingsFile file(In(L"scripts.wds"), codec, files_);
  const std::wstring title = L"\u6771\u4EAC \u0100dana \u041C\u043E\u0441\u043A\u0432\u0430 \U0001F30D";
  ASSERT_TRUE(file.WriteKeys({{L"ZoneTitle0", title}, {L"TotalPanels", L"1"}}));
  file.Load();
  EXPECT_EQ(file.ReadKey(L"ZoneTitle0"), title);
  EXPECT_EQ(file.ReadKey(L"TotalPanels"), L"1");
}

}  // namespace
}  // namespace worldial
