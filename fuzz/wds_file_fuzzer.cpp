// The .wds reader and writer. Reading a file once (only its own section) must agree with reading
// the whole document; every write must read back as what was written, within the file's rules: line
// breaks become spaces, a value ends at a NUL, a lone surrogate (no character) becomes U+FFFD, a
// value is read as its first 49 characters without the spaces around them (a minute text as 49 that
// read as the same number), an empty one is missing.
// Keys that were not written read as before, and writing the same keys again changes no byte.
#include <algorithm>
#include <optional>
#include <string>

#include "common/number_conversion.h"
#include "common/text_limit.h"
#include "fuzz_input.h"
#include "support/settings_doubles.h"
#include "settings/settings_file.h"
#include "settings/wds_file.h"

namespace worldial::fuzz {
namespace {

const std::wstring kPath = L"fuzz.wds";
const std::wstring kSection = L"Worldial";
const std::wstring kKeys[] = {L"HourStore0", L"MinuteStore0", L"ZoneTitle0", L"ZoneTitle11", L"TotalPanels"};
const std::wstring kNumberKey = L"MinuteStore0";

// The value as written, ended at a NUL, before a read shortens it.
std::wstring AsWritten(std::wstring value) {
  for (wchar_t& c : value) {
    if (c == L'\r' || c == L'\n') c = L' ';
    if (IsHighSurrogate(CodeUnit(c)) || IsLowSurrogate(CodeUnit(c))) c = L'\xFFFD';
  }
  return value.substr(0, value.find(L'\0'));
}

std::optional<std::wstring> Trimmed(const std::wstring& value) {
  const std::size_t first = value.find_first_not_of(L' ');
  if (first == std::wstring::npos) return std::nullopt;
  return value.substr(first, value.find_last_not_of(L' ') - first + 1);
}

std::optional<std::wstring> AsRead(const std::wstring& value) {
  return Trimmed(std::wstring(CutToLimit(AsWritten(value), WdsDocument::kValueLimit)));
}

// A value read as an offset number reads as the same number (or fails the same way) as the whole
// value, in at most 49 characters.
void CheckReadAsNumber(const std::optional<std::wstring>& read, const std::wstring& written) {
  const auto whole = Trimmed(AsWritten(written));
  Check(read.has_value() == whole.has_value(), "a number value read as missing, or the reverse");
  if (!read) return;
  Check(read->size() <= WdsDocument::kValueLimit, "a number value read beyond 49 characters");
  const OffsetNumber expected = ParseOffsetNumber(*whole);
  const OffsetNumber number = ParseOffsetNumber(*read);
  Check(number.status == expected.status && number.value == expected.value, "a number value read as another");
}

bool LinesWithinLimit(const std::string& bytes) {
  std::size_t length = 0;
  for (char c : bytes) {
    length = (c == '\r' || c == '\n') ? 0 : length + 1;
    if (length > SettingsFile::kLineLimit) return false;
  }
  return true;
}

}  // namespace

void FuzzOne(FuzzedDataProvider& data) {
  const std::string existing = data.ConsumeBytesAsString(data.ConsumeIntegralInRange<std::size_t>(0, 2048));

  test_doubles::Latin1TextCodec codec;
  test_doubles::MemorySettingsFileSystem files;
  files.Put(kPath, existing);
  SettingsFile file(kPath, codec, files);
  file.Load();
  const WdsDocument whole(DecodeSettingsFileText(existing, codec));
  std::optional<std::wstring> expected[std::size(kKeys)];
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    expected[k] = whole.ReadKey(kSection, kKeys[k]);
    if (LinesWithinLimit(existing))
      Check(file.ReadKey(kKeys[k]) == expected[k], "reading once differs from the document");
  }

  SettingsKeyValues writes;
  std::optional<std::wstring> number;  // the last value written to the number key
  const int count = data.ConsumeIntegralInRange<int>(0, 6);
  for (int w = 0; w < count; ++w) {
    const std::size_t k = data.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1);
    std::wstring value = ConsumeText(data, data.ConsumeBool() ? 60 : 400);
    expected[k] = AsRead(value);
    if (kKeys[k] == kNumberKey) number = value;
    writes.emplace_back(kKeys[k], std::move(value));
  }
  Check(file.WriteKeys(writes), "a writable file refused the keys");
  const std::string written = files.Files().at(kPath);
  file.Load();
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    Check(file.ReadKey(kKeys[k]) == expected[k], "a key reads back other than written or kept");
  }
  if (number) CheckReadAsNumber(file.ReadKey(kNumberKey, WdsValueBound::SameNumber), *number);
  Check(file.WriteKeys(writes), "a writable file refused the keys");
  Check(files.Files().at(kPath) == written, "writing the same keys again changed the file");
}

}  // namespace worldial::fuzz
