/*
 * Decodes text one code point at a time and writes it again, as UTF-16 for display or as folded
 * UTF-8 for searching. Both forms of FoldedForSearch end in AppendFolded, so typed text and table
 * text can be compared byte by byte. StartsAWord expects both its arguments folded already.
 * Malformed input turns into U+FFFD and decoding goes on after it.
 */
#include "places/place_text.h"

#include "places/place_table.h"

namespace worldial {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
char32_t NextOfUtf8(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at++);
  if (first < 0x80) return first;
  const int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
  // `at` is already past the first byte, so this keeps the loop below from reading beyond the end.
  if (more < 0 || first > 0xF4 || at + more > text.size()) return kReplacement;
  // The mask keeps the payload bits of the first byte: five, four or three for one, two or three
  // more bytes. "ã" is C3 A3: 0x03 shifted by six, with 0x23 added, is U+00E3.
  char32_t code = first & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    // The offending byte is not consumed, so the next call reads it as a possible start of its
    // own.
    if ((byte(at) & 0xC0) != 0x80) return kReplacement;
    code = (code << 6) | (byte(at++) & 0x3F);
  }
  return code;
}

char32_t NextOfUtf16(std::wstring_view text, size_t& at) {
  const char32_t unit = static_cast<char16_t>(text[at++]);
  if (unit >= 0xD800 && unit < 0xDC00 && at < text.size() && text[at] >= 0xDC00 && text[at] < 0xE000) {
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A half without its partner falls
    // through to U+FFFD.
    return 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char16_t>(text[at++]) - 0xDC00);
  }
  return unit >= 0xD800 && unit < 0xE000 ? kReplacement : unit;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

void AppendFolded(std::string& out, char32_t code) {
  if (code >= U'A' && code <= U'Z') {
    out += static_cast<char>(code - U'A' + U'a');
  } else if (code < 0x80) {
    // ASCII is settled before the table is asked; a character for which FoldedLetter returns 0
    // keeps its code point, case included.
    out += static_cast<char>(code);
  } else if (const char letter = FoldedLetter(code)) {
    out += letter;
  } else {
    AppendUtf8(out, code);
  }
}

bool IsWordCharacter(char c) {
  // Every byte of a multi-byte UTF-8 character is 0x80 or more, so letters outside ASCII count as
  // part of a word. Capitals are not tested because folded text has none in ASCII.
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (static_cast<unsigned char>(c) >= 0x80);
}

}  // namespace

std::wstring WideFromUtf8(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const char32_t code = NextOfUtf8(text, at);
    if (code >= 0x10000) {
      wide += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      wide += static_cast<wchar_t>(code);
    }
  }
  return wide;
}

std::string FoldedForSearch(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) AppendFolded(folded, NextOfUtf8(utf8, at));
  return folded;
}

std::string FoldedForSearch(std::wstring_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (size_t at = 0; at < text.size();) AppendFolded(folded, NextOfUtf16(text, at));
  return folded;
}

bool StartsAWord(std::string_view folded, std::string_view word) {
  if (word.empty()) return true;
  // The search resumes one byte on, not after the match, so overlapping finds are tried too. In
  // "sao paulo", "paulo" is found after a space and counts; "ao" is found only after an "s" and
  // does not.
  for (size_t at = folded.find(word); at != std::string_view::npos; at = folded.find(word, at + 1)) {
    if (at == 0 || !IsWordCharacter(folded[at - 1])) return true;
  }
  return false;
}

}  // namespace worldial
