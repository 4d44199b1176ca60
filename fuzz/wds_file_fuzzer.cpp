// The .wds reader and writer. Reading a file once (only its own section) must agree with reading
// the whole document; every write must read back as what was written, within the file's rules: line
// breaks become spaces, a value ends at a NUL, a lone surrogate (no character) becomes U+FFFD, a
// value is read as its first 49 characters without the spaces around them, an empty one is missing.
// Keys that were not written read as before, and writing the same keys again changes no byte.
#include <algorithm>
#include <optional>
#include <string>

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

std::optional<std::wstring> AsRead(std::wstring value) {
  for (wchar_t& c : value) {
    if (c == L'\r' || c == L'\n') c = L' ';
    if (IsHighSurrogate(CodeUnit(c)) || IsLowSurrogate(CodeUnit(c))) c = L'\xFFFD';
  }
  value = std::wstring(CutToLimit(value.substr(0, value.find(L'\0')), WdsDocument::kValueLimit));
  const std::size_t first = value.find_first_not_of(L' ');
  if (first == std::wstring::npos) return std::nullopt;
  return value.substr(first, value.find_last_not_of(L' ') - first + 1);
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
  const int count = data.ConsumeIntegralInRange<int>(0, 6);
  for (int w = 0; w < count; ++w) {
    const std::size_t k = data.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1);
    std::wstring value = ConsumeText(data, 60);
    expected[k] = AsRead(value);
    writes.emplace_back(kKeys[k], std::move(value));
  }
  Check(file.WriteKeys(writes), "a writable file refused the keys");
  const std::string written = files.Files().at(kPath);
  file.Load();
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    Check(file.ReadKey(kKeys[k]) == expected[k], "a key reads back other than written or kept");
  }
  Check(file.WriteKeys(writes), "a writable file refused the keys");
  Check(files.Files().at(kPath) == written, "writing the same keys again changed the file");
}

}  // namespace worldial::fuzz
