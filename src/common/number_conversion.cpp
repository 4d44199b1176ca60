#include "common/number_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/app_error.h"
#include "common/text_limit.h"

namespace worldial {
namespace {

std::wstring_view TrimSpaces(std::wstring_view text) {
  while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == L' ') text.remove_suffix(1);
  return text;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsSign(wchar_t c) { return c == L'-' || c == L'+'; }

// An offset text without its spaces and its one sign (the one before the digits, or else the one
// after them): what must be digits.
std::wstring_view OffsetDigits(std::wstring_view text, bool& negative) {
  text = TrimSpaces(text);
  negative = false;
  if (!text.empty() && IsSign(text.front())) {
    negative = text.front() == L'-';
    text.remove_prefix(1);
  } else if (!text.empty() && IsSign(text.back())) {
    negative = text.back() == L'-';
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

OffsetNumber ParseOffsetNumber(std::wstring_view text) {
  bool negative = false;
  text = OffsetDigits(text, negative);
  if (text.empty()) return {};
  long long magnitude = 0;
  bool overflow = false;
  for (wchar_t c : text) {
    if (!IsDigit(c)) return {};
    if (!overflow) {
      magnitude = magnitude * 10 + (c - L'0');
      overflow = magnitude > 32768;
    }
  }
  const long long value = negative ? -magnitude : magnitude;
  if (overflow || value > INT16_MAX || value < INT16_MIN) return {OffsetNumberStatus::Overflow, 0};
  return {OffsetNumberStatus::Ok, static_cast<int16_t>(value)};
}

std::wstring BoundOffsetText(std::wstring_view text, std::size_t limit) {
  if (text.size() <= limit) return std::wstring(text);
  // Spaces around the number and zeros before its first significant digit change nothing.
  const std::wstring_view trimmed = TrimSpaces(text);
  // Spaces alone are no number, and unlike an empty text they are reported as such.
  if (trimmed.empty()) return L" ";
  const std::size_t first = IsSign(trimmed.front()) ? 1 : 0;
  std::size_t significant = first;
  while (significant + 1 < trimmed.size() && trimmed[significant] == L'0' && IsDigit(trimmed[significant + 1])) {
    ++significant;
  }
  std::wstring shorter(trimmed.substr(0, first));
  shorter.append(trimmed.substr(significant));
  if (shorter.size() <= limit) return shorter;

  // Still too long, so no number in range: digits alone overflow, and any part of them that starts
  // with the first significant digit still does.
  bool negative = false;
  const std::wstring_view digits = OffsetDigits(shorter, negative);
  const auto notDigit = std::find_if_not(digits.begin(), digits.end(), IsDigit);
  if (notDigit == digits.end()) return shorter.substr(0, limit);
  // No number: keep what comes before the first character that makes it so (as much as fits), that
  // character, and the next one that is no space, so that neither can become a sign after the last
  // digit or a space around the number.
  const auto offending = static_cast<std::size_t>(digits.data() - shorter.data() + (notDigit - digits.begin()));
  std::wstring bounded = shorter.substr(0, std::min(offending, limit - 3));
  bounded += shorter[offending];
  const std::size_t next = shorter.find_first_not_of(L' ', offending + 1);
  if (next != std::wstring::npos) {
    bounded += shorter[next];
    // A character is never cut in half.
    if (IsHighSurrogate(CodeUnit(shorter[next])) && next + 1 < shorter.size() &&
        IsLowSurrogate(CodeUnit(shorter[next + 1]))) {
      bounded += shorter[next + 1];
    }
  }
  return bounded;
}

std::optional<double> ParseStoredNumber(std::wstring_view text) {
  text = TrimSpaces(text);
  std::string ascii;
  for (wchar_t c : text) {
    if (!(IsDigit(c) || c == L'+' || c == L'-' || c == L'.' || c == L'e' || c == L'E')) return std::nullopt;
    ascii.push_back(static_cast<char>(c));
  }
  // Only the plain decimal forms: no hexadecimal, infinity or NaN spellings.
  if (ascii.empty()) return std::nullopt;
  char* end = nullptr;
  // Too large for a double reads as an infinity; too small to tell from 0 reads as (about) 0.
  const double value = std::strtod(ascii.c_str(), &end);
  if (end != ascii.c_str() + ascii.size()) return std::nullopt;
  return value;
}

double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double StoredTextToNumber(std::wstring_view text) {
  const auto number = ParseStoredNumber(text);
  if (!number) throw TypeMismatchError();
  if (std::isinf(*number)) throw OverflowError();
  return *number;
}

uint8_t StoredTextToByte(std::wstring_view text) {
  const double rounded = RoundHalfEven(StoredTextToNumber(text));
  if (rounded < 0 || rounded > 255) throw OverflowError();
  return static_cast<uint8_t>(rounded);
}

}  // namespace worldial
