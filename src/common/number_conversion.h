// Conversions of stored and typed texts to numbers, with the program's failure codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace worldial {

enum class OffsetNumberStatus { Ok, NotANumber, Overflow };

struct OffsetNumber {
  OffsetNumberStatus status = OffsetNumberStatus::NotANumber;
  int16_t value = 0;
};

// Reads an offset text (or a settings file's pane count) as a 16-bit signed number: spaces around
// it are ignored; digits with at most one sign, "-" or "+", directly before the first digit or
// directly after the last ("5-" is -5). Anything else is not a number.
OffsetNumber ParseOffsetNumber(std::wstring_view text);

// The text itself when it has at most `limit` characters (at least 7); a longer one shortened to at
// most `limit` characters that read as the same number, or overflow, or are no number, as it does,
// and that are never empty: first without its spaces around and the zeros before its first
// significant digit, and only then cut. Bounds a text of any length in one pass over it.
std::wstring BoundOffsetText(std::wstring_view text, std::size_t limit);

// Reads a stored setting as a decimal number ("6", " -5 ", "2.5", "+1e2"); nullopt when it is not one.
// A number too large for a double gives an infinity of its sign; one too small gives 0.
std::optional<double> ParseStoredNumber(std::wstring_view text);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

// Stored setting -> rounded 0..255; raises type mismatch (13) or overflow (6).
uint8_t StoredTextToByte(std::wstring_view text);
// Stored setting -> number; raises type mismatch (13), or overflow (6) when too large for a double.
double StoredTextToNumber(std::wstring_view text);

}  // namespace worldial
