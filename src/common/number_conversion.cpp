#include "common/number_conversion.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/app_error.h"

namespace worldial {
namespace {

std::wstring_view TrimSpaces(std::wstring_view text) {
  while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == L' ') text.remove_suffix(1);
  return text;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

OffsetNumber ParseOffsetNumber(std::wstring_view text) {
  text = TrimSpaces(text);
  bool negative = false;
  if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) {
    negative = text.front() == L'-';
    text.remove_prefix(1);
  } else if (!text.empty() && (text.back() == L'-' || text.back() == L'+')) {
    negative = text.back() == L'-';
    text.remove_suffix(1);
  }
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
