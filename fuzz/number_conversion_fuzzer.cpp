// Number conversion of offset and stored texts: never crashes, and an offset text that reads as a
// number agrees with a plain reading of its digits and sign; a value written in decimal reads back.
#include <string>

#include "common/number_conversion.h"
#include "errors/app_error.h"
#include "fuzz_input.h"

namespace worldial::fuzz {
namespace {

// Digits with one sign before or after, spaces around: the whole of the offset form.
std::optional<long long> PlainReading(std::wstring_view text) {
  while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == L' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) {
    negative = text.front() == L'-';
    text.remove_prefix(1);
  } else if (!text.empty() && (text.back() == L'-' || text.back() == L'+')) {
    negative = text.back() == L'-';
    text.remove_suffix(1);
  }
  if (text.empty()) return std::nullopt;
  long long magnitude = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return std::nullopt;
    magnitude = std::min(magnitude * 10 + (c - L'0'), 1'000'000LL);
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace
}  // namespace worldial::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace worldial;
  using namespace worldial::fuzz;
  FuzzedDataProvider data(bytes, size);
  const std::wstring text = ConsumeText(data, 64);

  const OffsetNumber number = ParseOffsetNumber(text);
  const auto plain = PlainReading(text);
  if (!plain) {
    Check(number.status == OffsetNumberStatus::NotANumber, "a text outside the offset form read as a number");
  } else if (*plain < INT16_MIN || *plain > INT16_MAX) {
    Check(number.status == OffsetNumberStatus::Overflow, "a number beyond 16 bits did not overflow");
  } else {
    Check(number.status == OffsetNumberStatus::Ok && number.value == *plain, "an offset number read wrong");
    Check(ParseOffsetNumber(std::to_wstring(number.value)).value == number.value, "decimal form does not read back");
  }

  // Stored settings: a number, a type mismatch (13) or an overflow (6), nothing else.
  const auto checked = [](auto convert) {
    try {
      convert();
    } catch (const AppError& error) {
      Check(error.Number() == 13 || error.Number() == 6, "a stored text failed with another error");
    }
  };
  checked([&] { StoredTextToInt16(text); });
  checked([&] { StoredTextToByte(text); });
  checked([&] { StoredTextToNumber(text); });
  if (const auto stored = ParseStoredNumber(text)) {
    Check(*stored == *stored, "a stored number read as NaN");
  }
  return 0;
}
