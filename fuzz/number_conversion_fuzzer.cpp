// Number conversion of offset and stored texts: never crashes, and an offset text that reads as a
// number agrees with a plain reading of its digits and sign; a value written in decimal reads back;
// a text bounded in length reads as the whole text does.
#include <algorithm>
#include <optional>
#include <regex>
#include <string>

#include "common/number_conversion.h"
#include "common/app_error.h"
#include "common/text_limit.h"
#include "fuzz_input.h"

namespace worldial::fuzz {
namespace {

// The offset form as a pattern: spaces, then digits with one sign before or after them, spaces.
std::optional<long long> PlainReading(const std::wstring& text) {
  static const std::wregex kOffset(L" *(?:([+-])([0-9]+)|([0-9]+)([+-])?) *");
  std::wsmatch match;
  if (!std::regex_match(text, match, kOffset)) return std::nullopt;
  const std::wstring digits = match[2].matched ? match[2].str() : match[3].str();
  const std::wstring sign = match[1].matched ? match[1].str() : match[4].str();
  const std::size_t significant = std::min(digits.find_first_not_of(L'0'), digits.size());
  // Beyond six significant digits the exact size no longer matters: it overflows either way.
  const long long magnitude =
      digits.size() - significant > 6 ? 1'000'000 : std::stoll(L"0" + digits.substr(significant));
  return sign == L"-" ? -magnitude : magnitude;
}

std::size_t LoneSurrogates(const std::wstring& text) {
  std::size_t lone = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool pair =
        i + 1 < text.size() && IsHighSurrogate(CodeUnit(text[i])) && IsLowSurrogate(CodeUnit(text[i + 1]));
    if (pair) {
      ++i;
    } else if (IsHighSurrogate(CodeUnit(text[i])) || IsLowSurrogate(CodeUnit(text[i]))) {
      ++lone;
    }
  }
  return lone;
}

}  // namespace

void FuzzOne(FuzzedDataProvider& data) {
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

  // A bounded text reads as the text does, is never empty unless the text is, and fits its bound.
  const std::size_t limit = data.ConsumeIntegralInRange<std::size_t>(7, 40);
  const std::wstring bounded = BoundOffsetText(text, limit);
  const OffsetNumber boundedNumber = ParseOffsetNumber(bounded);
  Check(boundedNumber.status == number.status && boundedNumber.value == number.value, "bounding changed the number");
  Check(bounded.empty() == text.empty(), "bounding emptied a text");
  Check(text.size() <= limit ? bounded == text : bounded.size() <= limit, "a text bounded wrong");
  Check(LoneSurrogates(bounded) <= LoneSurrogates(text), "bounding cut a character in half");

  // Stored settings: a number, a type mismatch (13) or an overflow (6), nothing else.
  const auto checked = [](auto convert) {
    try {
      convert();
    } catch (const AppError& error) {
      Check(error.Number() == 13 || error.Number() == 6, "a stored text failed with another error");
    }
  };
  checked([&] { StoredTextToByte(text); });
  checked([&] { StoredTextToNumber(text); });
  if (const auto stored = ParseStoredNumber(text)) {
    Check(*stored == *stored, "a stored number read as NaN");
  }
}

}  // namespace worldial::fuzz
