// Texts of the table of places: UTF-8 into the program's UTF-16, and the folded form searches
// compare ("Sao Paulo" for "São Paulo": lower-case ASCII, marks taken off the letters).
#pragma once

#include <string>
#include <string_view>

namespace worldial {

std::wstring WideFromUtf8(std::string_view text);

// The text folded for searching; a character without an ASCII letter of its own stays as it is.
std::string FoldedForSearch(std::string_view utf8);
std::string FoldedForSearch(std::wstring_view text);

// Whether `word` starts some word of `folded` (words are runs of letters and digits).
bool StartsAWord(std::string_view folded, std::string_view word);

}  // namespace worldial
