/*
 * Checks the registry reads, writes and deletes against the real registry under HKEY_CURRENT_USER,
 * not a double. The fixture plants data through raw platform calls, so a test can store types,
 * sizes and missing terminators that the module's own string write does not produce, and then
 * looks at what the module's reads make of them. Other tests write through the module and inspect
 * the stored type and size directly. Most tests also use a path that was never created, to pin
 * down that reading or deleting there leaves no key behind.
 */
#include "winservices/registry_win32.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace worldial::Registry {
namespace {

using namespace std::string_literals;

// Every test works below its own scratch key, which goes again afterwards.
class RegistryTest : public testing::Test {
 protected:
  void TearDown() override {
    // Takes the scratch key itself along with everything below it. It has to go first, because the
    // next call cannot delete a parent that still has subkeys, such as the scratch key of another
    // test process running at the same time.
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\WorldialTests");  // only when nothing else is left in it
  }

  // Stores raw data of any type, bypassing the module.
  void StoreRaw(const std::wstring& name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    // Creates the scratch path on first use, so a test need not prepare it. A failed ASSERT here
    // leaves just this helper; the calling test continues without its value.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
  }
  // Stores exactly these characters: the platform adds a terminator that the caller seems to have
  // forgotten when a NUL follows the data, so something else follows it here.
  void StoreText(const std::wstring& name, const std::wstring& data) {
    // The size passed on leaves out the X: for "abc" the buffer holds "abcX" but 6 bytes are
    // stored. Counting the X, or passing the data unguarded, would spoil the cases about missing
    // terminators.
    const std::wstring guarded = data + L'X';
    StoreRaw(name, REG_SZ, guarded.data(), static_cast<DWORD>(data.size() * sizeof(wchar_t)));
  }

  // The type and size as stored; type REG_NONE when the value is missing.
  std::pair<DWORD, DWORD> Stored(const std::wstring& keyPath, const std::wstring& name) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    // A null data pointer asks for type and size alone. RRF_NOEXPAND is needed for REG_EXPAND_SZ
    // to be accepted when any type is allowed.
    if (RegGetValueW(HKEY_CURRENT_USER, keyPath.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr,
                     &size) != ERROR_SUCCESS) {
      return {REG_NONE, 0};
    }
    return {type, size};
  }

  bool KeyExists(const std::wstring& keyPath) {
    HKEY key = nullptr;
    // Opens rather than creates, so the check cannot bring about the key it looks for.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }

  // Without a default, an unreadable value comes back as monostate, which equals neither a text
  // nor a number.
  RegistryValue Read(const std::wstring& name, const RegistryValue& defaultValue = std::monostate{}) {
    return RegReadValue(HKEY_CURRENT_USER, path_, name, defaultValue);
  }

  // The process id keeps test processes running side by side apart. Tests within one process share
  // the path, so each relies on TearDown having emptied it.
  const std::wstring path_ = L"Software\\WorldialTests\\Services" + std::to_wstring(GetCurrentProcessId());
};

TEST_F(RegistryTest, WriteCreatesTheWholePathAndStoresTerminatedText) {
  const std::wstring deep = path_ + L"\\One\\Two";
  EXPECT_EQ(RegWriteString(HKEY_CURRENT_USER, deep, L"Name", L"abc"), ERROR_SUCCESS);
  // Three characters and the NUL: 4 * 2 = 8 bytes.
  EXPECT_EQ(Stored(deep, L"Name"), std::make_pair(DWORD{REG_SZ}, DWORD{4 * sizeof(wchar_t)}));
  // The default is a number, so a text result can only have come from the registry.
  EXPECT_EQ(RegReadValue(HKEY_CURRENT_USER, deep, L"Name", int32_t{5}), RegistryValue(L"abc"s));

  EXPECT_EQ(RegWriteString(HKEY_CURRENT_USER, deep, L"Name", L"zone \u00e9t\u00e9"), ERROR_SUCCESS);  // overwrites
  EXPECT_EQ(RegReadValue(HKEY_CURRENT_USER, deep, L"Name", int32_t{5}), RegistryValue(L"zone \u00e9t\u00e9"s));

  EXPECT_EQ(RegWriteString(HKEY_CURRENT_USER, path_, L"", L"default"), ERROR_SUCCESS);  // the key's own value
  EXPECT_EQ(Read(L""), RegistryValue(L"default"s));
}

TEST_F(RegistryTest, EmptyTextIsStoredAsOneNul) {
  EXPECT_EQ(RegWriteString(HKEY_CURRENT_USER, path_, L"Empty", L""), ERROR_SUCCESS);
  EXPECT_EQ(Stored(path_, L"Empty"), std::make_pair(DWORD{REG_SZ}, DWORD{sizeof(wchar_t)}));
  // A stored empty text counts as a value and must not be replaced by the default.
  EXPECT_EQ(Read(L"Empty", L"default"s), RegistryValue(L""s));
}

TEST_F(RegistryTest, WriteReportsTheStatusOfAFailedCreate) {
  const HKEY noRoot = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x1234));
  // The exact status is left open; it must merely not be success.
  EXPECT_NE(RegWriteString(noRoot, L"Software\\WorldialTests", L"Name", L"abc"), ERROR_SUCCESS);
}

TEST_F(RegistryTest, DwordIsReadAsANumber) {
  const DWORD seven = 7;
  const DWORD allBits = 0xFFFFFFFFu;
  StoreRaw(L"Seven", REG_DWORD, &seven, sizeof(seven));
  StoreRaw(L"AllBits", REG_DWORD, &allBits, sizeof(allBits));
  // The stored type decides the type of the result, not the default: a DWORD 7 stays a number even
  // though the default is the text "7".
  EXPECT_EQ(Read(L"Seven", L"7"s), RegistryValue(int32_t{7}));
  // The 32 bits are taken over as signed, so 0xFFFFFFFF reads as -1.
  EXPECT_EQ(Read(L"AllBits"), RegistryValue(int32_t{-1}));
}

TEST_F(RegistryTest, AnythingUnreadableGivesTheDefaultUnchanged) {
  const BYTE bytes[] = {1, 2, 3, 4};
  StoreRaw(L"Binary", REG_BINARY, bytes, sizeof(bytes));
  const std::wstring expandable = L"%TEMP%";
  StoreRaw(L"Expandable", REG_EXPAND_SZ, expandable.c_str(), static_cast<DWORD>((expandable.size() + 1) * 2));
  // One default for each kind of value used here: nothing, text and number. Each must come back
  // with its kind intact.
  const RegistryValue defaults[] = {std::monostate{}, L"fallback"s, int32_t{-3}};
  for (const auto& fallback : defaults) {
    EXPECT_EQ(RegReadValue(HKEY_CURRENT_USER, path_ + L"\\Missing", L"Name", fallback), fallback);
    EXPECT_EQ(Read(L"Missing", fallback), fallback);
    EXPECT_EQ(Read(L"Binary", fallback), fallback);
    EXPECT_EQ(Read(L"Expandable", fallback), fallback);
  }
  // The string read gives nothing for bytes without text, nor for a number that is no DWORD's size.
  const BYTE threeBytes[] = {7, 0, 0};
  // Marked as a DWORD but one byte short of the four it needs.
  StoreRaw(L"Short", REG_DWORD, threeBytes, sizeof(threeBytes));
  for (const wchar_t* name : {L"Missing", L"Binary", L"Short"}) {
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path_, name), std::nullopt) << name;
  }
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path_ + L"\\Missing", L"Name"), std::nullopt);
  EXPECT_FALSE(KeyExists(path_ + L"\\Missing"));  // reading creates nothing
}

// A settings value edited by hand may have another type that still holds text or a number.
TEST_F(RegistryTest, StringReadTakesTextOfOtherTypesAsItIsStored) {
  const std::wstring expandable = L"%TEMP%";
  StoreRaw(L"Expandable", REG_EXPAND_SZ, expandable.c_str(), static_cast<DWORD>((expandable.size() + 1) * 2));
  // The s suffix keeps the embedded NULs: 7 characters, 14 bytes. Without it the string would end
  // after "4".
  const std::wstring multi = L"4\0abc\0\0"s;
  StoreRaw(L"Multi", REG_MULTI_SZ, multi.c_str(), static_cast<DWORD>(multi.size() * 2));
  const DWORD seven = 7;
  const DWORD allBits = 0xFFFFFFFF;
  StoreRaw(L"Seven", REG_DWORD, &seven, sizeof(seven));
  StoreRaw(L"AllBits", REG_DWORD, &allBits, sizeof(allBits));
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path_, L"Expandable"), L"%TEMP%");
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path_, L"Multi"), L"4");
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path_, L"Seven"), L"7");
  // Unsigned here, whereas RegReadValue gives -1 for the same bits.
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path_, L"AllBits"), L"4294967295");
}

// RegReadValue keeps trailing spaces only before a NUL; the string read keeps every character
// before the first NUL.
TEST_F(RegistryTest, TextEndsAtTheFirstNulAndKeepsTrailingSpacesAsEachReadPromises) {
  const struct {
    std::wstring data;  // stored as is, without an added terminator
    std::wstring expected;
    std::wstring asString;
  } cases[] = {
      {L"abc\0"s, L"abc"s, L"abc"s},
      {L"abc"s, L"abc"s, L"abc"s},
      {L"ab  \0"s, L"ab  "s, L"ab  "s},
      {L"ab  "s, L"ab"s, L"ab  "s},
      {L"ab\0cd\0"s, L"ab"s, L"ab"s},
      {L"\0junk"s, L""s, L""s},
      {L"   "s, L""s, L"   "s},
      {L""s, L""s, L""s},
      {L" lead\0"s, L" lead"s, L" lead"s},
  };
  for (const auto& c : cases) {
    StoreText(L"Text", c.data);
    // The fourth case shows the difference: "ab" and two spaces with no NUL reads as "ab" here,
    // while ReadString below keeps both spaces.
    EXPECT_EQ(Read(L"Text", int32_t{0}), RegistryValue(c.expected)) << testing::PrintToString(c.data);
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path_, L"Text"), c.asString) << testing::PrintToString(c.data);
  }
}

TEST_F(RegistryTest, RawReadGivesTypeAndBytesOrTheStatusOfTheFailure) {
  const DWORD seven = 7;
  const BYTE bytes[] = {1, 2, 3};
  StoreRaw(L"Seven", REG_DWORD, &seven, sizeof(seven));
  StoreRaw(L"Binary", REG_BINARY, bytes, sizeof(bytes));
  // A value that exists with no data. It must report success and its type, which sets it apart
  // from a missing one.
  StoreRaw(L"Nothing", REG_BINARY, nullptr, 0);

  const RawValue number = ReadRaw(HKEY_CURRENT_USER, path_, L"Seven");
  EXPECT_EQ(number.status, ERROR_SUCCESS);
  EXPECT_EQ(number.type, DWORD{REG_DWORD});
  // The DWORD's bytes in memory order, lowest first.
  EXPECT_EQ(number.bytes, (std::vector<BYTE>{7, 0, 0, 0}));
  EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, path_, L"Binary").bytes, (std::vector<BYTE>{1, 2, 3}));
  const RawValue empty = ReadRaw(HKEY_CURRENT_USER, path_, L"Nothing");
  EXPECT_EQ(empty.status, ERROR_SUCCESS);
  EXPECT_EQ(empty.type, DWORD{REG_BINARY});
  EXPECT_TRUE(empty.bytes.empty());

  // A missing value in an existing key and a missing key must look the same to the caller.
  for (const auto& [keyPath, name] : {std::pair{path_, L"Missing"s}, std::pair{path_ + L"\\Missing", L"Seven"s}}) {
    const RawValue missing = ReadRaw(HKEY_CURRENT_USER, keyPath, name);
    EXPECT_EQ(missing.status, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing.type, DWORD{REG_NONE});
    EXPECT_TRUE(missing.bytes.empty());
  }
  EXPECT_FALSE(KeyExists(path_ + L"\\Missing"));  // reading creates nothing
}

// One opened key reads value after value, each whole, however long, and sees values written after
// it was opened.
TEST_F(RegistryTest, KeyOpenedOnceReadsEveryValueWhole) {
  // Also creates the scratch key, which must exist before it can be opened for reading.
  StoreText(L"First", L"one");
  const KeyForReading key(HKEY_CURRENT_USER, path_);
  ASSERT_TRUE(key.IsOpen());
  // Covers no data, the lengths on either side of 256, and one far longer.
  for (const std::size_t size : {0u, 255u, 256u, 257u, 5000u}) {
    std::vector<BYTE> bytes(size);
    // Neighbouring bytes differ, so data that is cut off, zeroed or shifted by one would not
    // compare equal.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<BYTE>(i * 7 + 1);
    StoreRaw(L"Long", REG_BINARY, bytes.data(), static_cast<DWORD>(size));
    const RawValue value = key.ReadRaw(L"Long");
    EXPECT_EQ(value.status, ERROR_SUCCESS);
    EXPECT_EQ(value.bytes, bytes) << size;
  }
  EXPECT_EQ(key.ReadString(L"First"), L"one"s);
  EXPECT_EQ(key.ReadRaw(L"Missing").status, ERROR_FILE_NOT_FOUND);

  const KeyForReading missing(HKEY_CURRENT_USER, path_ + L"\\Missing");
  EXPECT_FALSE(missing.IsOpen());
  // Reading through a key that did not open is allowed and gives a status, so callers need not
  // test IsOpen first.
  EXPECT_EQ(missing.ReadRaw(L"First").status, ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(KeyExists(path_ + L"\\Missing"));
}

TEST_F(RegistryTest, DeleteRemovesOneValueAndCreatesNothing) {
  ASSERT_EQ(RegWriteString(HKEY_CURRENT_USER, path_, L"Gone", L"x"), ERROR_SUCCESS);
  ASSERT_EQ(RegWriteString(HKEY_CURRENT_USER, path_, L"Kept", L"y"), ERROR_SUCCESS);

  EXPECT_EQ(RegDeleteValueAt(HKEY_CURRENT_USER, path_, L"Gone"), ERROR_SUCCESS);
  // Getting the default 1 back shows the value is gone; the next line shows its neighbour was left
  // alone.
  EXPECT_EQ(Read(L"Gone", int32_t{1}), RegistryValue(int32_t{1}));
  EXPECT_EQ(Read(L"Kept"), RegistryValue(L"y"s));

  // A second delete is not silently accepted: it reports not found, just as a missing key does.
  EXPECT_EQ(RegDeleteValueAt(HKEY_CURRENT_USER, path_, L"Gone"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteValueAt(HKEY_CURRENT_USER, path_ + L"\\Missing", L"Gone"), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(KeyExists(path_ + L"\\Missing"));
}

}  // namespace
}  // namespace worldial::Registry
