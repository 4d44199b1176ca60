// Imports of settings files that are broken, huge, oddly encoded, locked or not files at all: each
// ends with "Error reading from file." (or, for a file too large, a message naming it) and nothing
// changed, or with a clean import.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "file_dialog_helpers.h"
#include "pane/pane_control_ids.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr wchar_t kImportQuestion[] = L"Importing settings will overwrite any current settings!  Proceed?";
constexpr wchar_t kReadError[] = L"Error reading from file.";

const std::string kSection = "[Worldial]\r\n";
// One pane, as the program writes it.
std::string OnePane(const std::string& title) {
  return kSection + "HourStore0=5\r\nMinuteStore0=30\r\nZoneTitle0=" + title + "\r\nTotalPanels=1\r\n";
}

std::string RandomBytes(std::size_t size) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(20261218);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The code page's reading of the bytes, as the program reads a file without a byte-order mark.
std::wstring CodePageText(const std::string& bytes) {
  // One wide character per byte is room enough; the call returns how many it wrote, and the text
  // shrinks to that. The six bytes of the Cyrillic title become six characters in a single-byte
  // code page, but three where the code page is UTF-8.
  std::wstring text(bytes.size(), L'\0');
  text.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                           text.data(), static_cast<int>(text.size()))));
  return text;
}

// What a case prepares: the command line's argument, and whatever must live while Worldial runs.
struct Prepared {
  std::wstring argument;
  // Type-erased, so a case can tie any cleanup to it through the deleter; null when nothing has to
  // be held.
  std::shared_ptr<void> keepAlive;
};

struct HostileCase {
  const char* name;
  std::function<Prepared(const TempFolder&)> prepare;
  // The title the one imported pane gets; nullopt: an error message, and nothing changes.
  std::function<std::optional<std::wstring>()> importedTitle;
  // That message: the read error unless told.
  std::function<std::wstring(const TempFolder&)> errorMessage = [](const TempFolder&) { return kReadError; };
};

// Writes the bytes and returns the path in quotes, so that a name with spaces stays one argument.
Prepared FileWith(const TempFolder& folder, const std::wstring& name, const std::string& bytes) {
  const std::wstring path = folder.File(name);
  WriteFileBytes(path, bytes);
  return {L"\"" + path + L"\"", nullptr};
}

// One pane behind comment lines, the whole file `size` bytes long.
std::string OnePaneFileOfSize(std::size_t size) {
  const std::string pane = OnePane("Big");
  std::string filler;
  filler.reserve(size);
  const std::string line = "; " + std::string(98, 'x') + "\r\n";
  while (filler.size() + line.size() + pane.size() <= size) filler += line;
  filler += "; " + std::string(size - filler.size() - pane.size() - 4, 'x') + "\r\n";
  return filler + pane;
}

const auto kReadErrorOnly = [] { return std::optional<std::wstring>(); };
const auto kTooLarge = [](const std::wstring& name) {
  return [name](const TempFolder& f) {
    return L"\"" + f.File(name) +
           L"\" is too large to be a Worldial settings file (more than 1 MB). Nothing was imported.";
  };
};
const auto kTitle = [](std::wstring title) { return [title] { return std::optional<std::wstring>(title); }; };

const HostileCase kCases[] = {
    {"BinaryGarbage", [](const TempFolder& f) { return FileWith(f, L"garbage.wds", RandomBytes(64 * 1024)); },
     kReadErrorOnly},
    // A settings file is a few dozen lines: one of 1 MB is still read, anything larger refused unread.
    {"OneMegabyte", [](const TempFolder& f) { return FileWith(f, L"big.wds", OnePaneFileOfSize(1 << 20)); },
     kTitle(L"Big")},
    {"OneByteOverAMegabyte",
     [](const TempFolder& f) { return FileWith(f, L"big.wds", OnePaneFileOfSize((1 << 20) + 1)); }, kReadErrorOnly,
     kTooLarge(L"big.wds")},
    {"FiftyMegabytes", [](const TempFolder& f) { return FileWith(f, L"huge.wds", OnePaneFileOfSize(50'000'000)); },
     kReadErrorOnly, kTooLarge(L"huge.wds")},
    {"NulBytes",
     [](const TempFolder& f) {
       using namespace std::string_literals;
       return FileWith(f, L"zero bytes.wds",
                       "\0\0\0\r\n"s + kSection + "HourStore0=5\r\nMinuteStore0=30\r\nZoneTitle0=To\0kyo\r\n"s +
                           "TotalPanels=1\r\n");
     },
     kTitle(L"To")},
    {"HundredThousandCharacterLine",
     [](const TempFolder& f) { return FileWith(f, L"long.wds", OnePane(std::string(100'000, 'y'))); },
     kTitle(std::wstring(45, L'y'))},
    {"DuplicateSectionsAndKeys",
     [](const TempFolder& f) {
       return FileWith(f, L"dup.wds", OnePane("First") + "ZoneTitle0=Second\r\n" + OnePane("Third"));
     },
     kTitle(L"First")},
    {"NoSection",
     [](const TempFolder& f) { return FileWith(f, L"nosection.wds", OnePane("Lost").substr(kSection.size())); },
     kReadErrorOnly},
    {"Utf8WithMark",
     [](const TempFolder& f) { return FileWith(f, L"bom.wds", "\xEF\xBB\xBF" + OnePane("\xD0\x9C\xD0\xB8\xD1\x80")); },
     kTitle(L"\u041C\u0438\u0440")},
    {"Utf8WithoutMarkReadInTheCodePage",
     [](const TempFolder& f) { return FileWith(f, L"nobom.wds", OnePane("\xD0\x9C\xD0\xB8\xD1\x80")); },
     [] { return std::optional<std::wstring>(CodePageText("\xD0\x9C\xD0\xB8\xD1\x80")); }},
    // As an editor saves "Unicode": UTF-16 behind its byte-order mark reads as the same text.
    {"Utf16WithMark",
     [](const TempFolder& f) {
       const std::u16string text =
           u"[Worldial]\r\nHourStore0=5\r\nMinuteStore0=30\r\nZoneTitle0=Oslo \u0401\r\nTotalPanels=1\r\n";
       std::string bytes = "\xFF\xFE";
       for (const char16_t unit : text)
         bytes += std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
       return FileWith(f, L"utf16.wds", bytes);
     },
     kTitle(L"Oslo \u0401")},
    {"LockedByAnotherProcess",
     [](const TempFolder& f) {
       Prepared prepared = FileWith(f, L"locked.wds", OnePane("Locked"));
       const HANDLE lock = CreateFileW(f.File(L"locked.wds").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
       prepared.keepAlive = std::shared_ptr<void>(lock, [](HANDLE h) { CloseHandle(h); });
       return prepared;
     },
     kReadErrorOnly},
    {"AFolder",
     [](const TempFolder& f) {
       CreateDirectoryW(f.File(L"folder.wds").c_str(), nullptr);
       return Prepared{f.File(L"folder.wds"), nullptr};
     },
     kReadErrorOnly},
    // No file can have quotes in its name: the path names nothing.
    {"QuotesInsideTheName",
     [](const TempFolder& f) {
       return Prepared{f.File(L"a \"zone\" file.wds"), nullptr};
     },
     kReadErrorOnly},
    {"NameWithSpacesAndApostropheQuoted",
     [](const TempFolder& f) { return FileWith(f, L"it's my zones.wds", OnePane("Apostrophe")); },
     kTitle(L"Apostrophe")},
    {"NameWithSpacesUnquoted",
     [](const TempFolder& f) {
       FileWith(f, L"my zones.wds", OnePane("Unquoted"));
       return Prepared{f.File(L"my zones.wds"), nullptr};
     },
     kTitle(L"Unquoted")},
    {"MissingFile",
     [](const TempFolder& f) {
       return Prepared{L"\"" + f.File(L"missing.wds") + L"\"", nullptr};
     },
     kReadErrorOnly},
};

// Settings are cleared on both sides of a case, so none sees what another stored.
class HostileSettingsFile : public testing::TestWithParam<HostileCase> {
 protected:
  void SetUp() override { ClearSettings(); }
  void TearDown() override { ClearSettings(); }
  TempFolder folder_;
};

TEST_P(HostileSettingsFile, EndsWithTheReadErrorOrACleanImport) {
  const HostileCase& hostile = GetParam();
  WriteSetting(L"NumPanes", L"2");
  for (const wchar_t* index : {L"0", L"1"}) {
    WriteSetting(std::wstring(L"HourStore") + index, L"-3");
    WriteSetting(std::wstring(L"MinuteStore") + index, L"15");
    WriteSetting(std::wstring(L"ZoneTitle") + index, std::wstring(L"Stored ") + index);
  }
  const Prepared prepared = hostile.prepare(folder_);
  const std::optional<std::wstring> title = hostile.importedTitle();

  WorldialProcess worldial(prepared.argument);
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  HWND question = WaitForMessageBox(worldial, L"Worldial Settings", kImportQuestion);
  ASSERT_TRUE(question);
  ASSERT_TRUE(Dismiss(question, IDYES));

  if (!title) {
    HWND error = WaitForMessageBox(worldial, L"Worldial", hostile.errorMessage(folder_));
    ASSERT_TRUE(error);
    ASSERT_TRUE(Dismiss(error, IDOK));
    ASSERT_TRUE(RoundTrip(main));
    EXPECT_EQ(worldial.PaneCount(), 2);
    EXPECT_EQ(worldial.PaneText(1, pane_ids::kZoneTitle), L"Stored 1");
    EXPECT_EQ(ReadSetting(L"NumPanes"), L"2");
    EXPECT_EQ(ReadSetting(L"ZoneTitle0"), L"Stored 0");
    EXPECT_EQ(ReadSetting(L"HourStore0"), L"-3");
    EXPECT_EQ(WindowText(main), L"Worldial");
    return;
  }
  // A clean import ends by saving: the stored title shows it is done.
  ASSERT_TRUE(WaitUntil([&] { return ReadSetting(L"ZoneTitle0") == *title; }, 30s))
      << ReadSetting(L"ZoneTitle0").value_or(L"-");
  EXPECT_EQ(worldial.PaneCount(), 1);
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kZoneTitle), *title);
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kHrText), L"5");
  EXPECT_EQ(worldial.PaneText(0, pane_ids::kMinText), L"30");
  EXPECT_EQ(ReadSetting(L"NumPanes"), L"1");
  EXPECT_EQ(ReadSetting(L"ZoneTitle1"), L"Stored 1");  // beyond the shown panes: untouched
  EXPECT_FALSE(WaitForMessageBox(worldial, L"Worldial", kReadError, nullptr, 0ms));
}

// Each case runs as a test of its own, for example
// Files/HostileSettingsFile.EndsWithTheReadErrorOrACleanImport/NulBytes.
INSTANTIATE_TEST_SUITE_P(Files, HostileSettingsFile, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace worldial::e2e
