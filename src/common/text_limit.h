// Cutting a text to a length limit in UTF-16 code units without splitting a character.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace worldial {

// UTF-16 surrogates, by code unit value (whatever the width of wchar_t).
constexpr char32_t CodeUnit(wchar_t c) { return static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(c)); }
constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The first `limit` code units of the text; when the cut would fall between the two halves of a
// surrogate pair it falls before the pair, so the result is one code unit shorter.
std::wstring_view CutToLimit(std::wstring_view text, std::size_t limit);

}  // namespace worldial
