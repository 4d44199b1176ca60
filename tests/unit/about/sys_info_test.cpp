/*
 * Tests how the path of the system information program is read from the registry and how the
 * program is started from it. Both functions under test reach the system through the platform they
 * are given, so FakePlatform stands in with maps for the registry and the files and with a record
 * of the calls made. A test fills the maps, calls GetKeyValue or StartSysInfo, then compares the
 * result and the recorded calls, which also show what was not tried.
 */
#include "about/sys_info.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace worldial {
namespace {

// Low byte first, as the registry stores text: L"A" becomes 41 00. No terminator is added, so a
// case that wants one puts it in the text.
std::vector<uint8_t> Utf16Bytes(const std::wstring& text) {
  std::vector<uint8_t> bytes;
  for (wchar_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>((c >> 8) & 0xFF));
  }
  return bytes;
}

// The leading 0 is the status of a successful read; a missing value carries 2 there instead.
RegistryData Text(const std::wstring& text) { return {0, kRegSz, Utf16Bytes(text)}; }
RegistryData Bytes(uint32_t type, std::vector<uint8_t> bytes) { return {0, type, std::move(bytes)}; }

// A registry of (key, value) pairs, a set of files and a record of what was started.
class FakePlatform : public SysInfoPlatform {
 public:
  // The read is recorded before the lookup, so reads that find nothing show up in `reads` too. Any
  // root other than LocalMachine fails the test.
  RegistryData RegistryRead(RegistryRoot root, const std::wstring& keyName, const std::wstring& valueName) override {
    EXPECT_EQ(root, RegistryRoot::LocalMachine);
    reads.push_back(keyName + L"|" + valueName);
    const auto found = values.find({keyName, valueName});
    if (found == values.end()) return {2, 0, {}};  // not found
    return found->second;
  }
  // A path exists when it is a key of `files`, whatever the value beside it.
  bool FileExists(const std::wstring& path) override {
    checked.push_back(path);
    return files.count(path) > 0;
  }
  // The attempt is recorded even when it is set to fail, which lets a test tell a failed start
  // from none.
  bool StartProgram(const std::wstring& path) override {
    started.push_back(path);
    return startSucceeds;
  }

  std::map<std::pair<std::wstring, std::wstring>, RegistryData> values;
  std::map<std::wstring, bool> files;
  bool startSucceeds = true;
  // Kept in call order and never cleared, so a second call on the same platform adds to the first
  // one's entries.
  std::vector<std::wstring> reads, checked, started;
};

const std::wstring kMsinfoKey = L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::wstring kLocationKey = L"SOFTWARE\\Microsoft\\Shared Tools Location";

// At most one trailing NUL is dropped from text. Numbers are read low byte first: 05 01 00 00 is
// 0x105 and gives &h000105, while a top byte that is not zero adds two more digits, as in
// &h12345678.
TEST(GetKeyValue, DecodesTextAndNumbers) {
  struct Case {
    const char* name;
    RegistryData data;
    std::wstring expected;
  };
  const std::vector<Case> cases = {
      {"text with its terminator", Text(std::wstring(L"C:\\Tools\\msinfo32.exe") + L'\0'), L"C:\\Tools\\msinfo32.exe"},
      {"text without a terminator keeps every character", Text(L"abc"), L"abc"},
      {"only one trailing NUL goes", Text(std::wstring(L"ab\0\0", 4)), std::wstring(L"ab\0", 3)},
      {"characters beyond ASCII", Text(std::wstring(L"C:\\Pr\u00F6gr\u00E4mme\\\u65E5") + L'\0'),
       L"C:\\Pr\u00F6gr\u00E4mme\\\u65E5"},
      {"last character with a zero high byte is kept", Text(L"xA"), L"xA"},
      {"number with a zero top byte: six digits", Bytes(kRegDword, {0x05, 0x01, 0x00, 0x00}), L"&h000105"},
      {"number with every byte set", Bytes(kRegDword, {0x78, 0x56, 0x34, 0x12}), L"&h12345678"},
      {"zero", Bytes(kRegDword, {0, 0, 0, 0}), L"&h000000"},
      {"other types leave the text as it was", Bytes(3, {1, 2, 3}), L"unchanged"},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.values[{L"K", L"V"}] = c.data;
    // A preset that no decoding yields, so that the last case can show the value was not written
    // even though the call returns true.
    std::wstring value = L"unchanged";
    EXPECT_TRUE(GetKeyValue(platform, RegistryRoot::LocalMachine, L"K", L"V", value)) << c.name;
    EXPECT_EQ(value, c.expected) << c.name;
  }
}

// A missing value is reported by the result, an empty one by an exception; in both cases the
// caller's old text is cleared first.
TEST(GetKeyValue, UnreadableAndEmptyValues) {
  FakePlatform platform;
  std::wstring value = L"old";
  EXPECT_FALSE(GetKeyValue(platform, RegistryRoot::LocalMachine, L"K", L"V", value));
  EXPECT_EQ(value, L"");

  platform.values[{L"K", L"V"}] = Bytes(kRegSz, {});
  // Set again because the first call has already emptied it; otherwise the last check would prove
  // nothing.
  value = L"old";
  EXPECT_THROW(GetKeyValue(platform, RegistryRoot::LocalMachine, L"K", L"V", value), EmptyRegistryValueError);
  EXPECT_EQ(value, L"");
}

// The stored terminator must be gone from the started path. A single read shows that the location
// key is not consulted once PATH is found.
TEST(StartSysInfo, RegisteredPathIsStartedUnchangedWithoutAnExistenceTest) {
  FakePlatform platform;
  platform.values[{kMsinfoKey, L"PATH"}] = Text(std::wstring(L"C:\\Program Files\\Info\\msinfo32.exe") + L'\0');
  EXPECT_EQ(StartSysInfo(platform), SysInfoOutcome::Started);
  EXPECT_EQ(platform.started, std::vector<std::wstring>{L"C:\\Program Files\\Info\\msinfo32.exe"});
  EXPECT_TRUE(platform.checked.empty());
  EXPECT_EQ(platform.reads.size(), 1u);
}

// The second key and its file are set up so that a fall-back would be possible; the single entry
// in `started` shows that none is tried.
TEST(StartSysInfo, FailedStartOfTheRegisteredPathEndsInTheMessage) {
  FakePlatform platform;
  platform.values[{kMsinfoKey, L"PATH"}] = Text(L"C:\\gone.exe");
  platform.values[{kLocationKey, L"MSINFO"}] = Text(L"C:\\Tools");
  platform.files[L"C:\\Tools\\MSINFO32.EXE"] = true;
  platform.startSucceeds = false;
  EXPECT_EQ(StartSysInfo(platform), SysInfoOutcome::Unavailable);
  EXPECT_EQ(platform.started, std::vector<std::wstring>{L"C:\\gone.exe"});
}

// Without a PATH value the location key supplies only a folder, to which \MSINFO32.EXE is added.
// Unlike a registered path, this one is started only if the file exists.
TEST(StartSysInfo, LocationKeyNeedsTheProgramFileInThatFolder) {
  FakePlatform platform;
  platform.values[{kLocationKey, L"MSINFO"}] = Text(std::wstring(L"C:\\Tools") + L'\0');
  EXPECT_EQ(StartSysInfo(platform), SysInfoOutcome::Unavailable);
  EXPECT_EQ(platform.checked, std::vector<std::wstring>{L"C:\\Tools\\MSINFO32.EXE"});
  EXPECT_TRUE(platform.started.empty());

  // The same platform is used again: `started` was still empty, so the one entry below comes from
  // this second call.
  platform.files[L"C:\\Tools\\MSINFO32.EXE"] = true;
  EXPECT_EQ(StartSysInfo(platform), SysInfoOutcome::Started);
  EXPECT_EQ(platform.started, std::vector<std::wstring>{L"C:\\Tools\\MSINFO32.EXE"});
}

TEST(StartSysInfo, NothingRegisteredOrAnEmptyValueEndsInTheMessage) {
  FakePlatform nothing;
  EXPECT_EQ(StartSysInfo(nothing), SysInfoOutcome::Unavailable);
  // The order matters: PATH is asked for first, the location key only after it is not found.
  EXPECT_EQ(nothing.reads, (std::vector<std::wstring>{kMsinfoKey + L"|PATH", kLocationKey + L"|MSINFO"}));

  // An empty PATH value is an error of the lookup itself: no fall-back to the second key.
  FakePlatform empty;
  empty.values[{kMsinfoKey, L"PATH"}] = Bytes(kRegSz, {});
  empty.values[{kLocationKey, L"MSINFO"}] = Text(L"C:\\Tools");
  empty.files[L"C:\\Tools\\MSINFO32.EXE"] = true;
  // The empty value surfaces as an outcome, not as an exception that the caller would have to
  // catch.
  EXPECT_EQ(StartSysInfo(empty), SysInfoOutcome::Unavailable);
  EXPECT_TRUE(empty.started.empty());
}

}  // namespace
}  // namespace worldial
