// How the text of a settings file becomes bytes and back: the system code page when every
// character fits, otherwise UTF-8 with a byte-order mark, so that no title is ever mangled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace worldial {

// The system's 8-bit code page.
class TextCodec {
 public:
  virtual ~TextCodec() = default;
  // nullopt when some character has no exact form in the code page (no best-fit substitutes).
  virtual std::optional<std::string> EncodeSystem(const std::wstring& text) const = 0;
  virtual std::wstring DecodeSystem(const std::string& bytes) const = 0;
};

// The code page when the whole text fits it, else UTF-8 behind a byte-order mark.
std::string EncodeSettingsFileText(const std::wstring& text, const TextCodec& codec);
// UTF-8 or UTF-16 when the bytes start with its byte-order mark, else the code page (files of
// every version, and files saved as "Unicode" by an editor).
std::wstring DecodeSettingsFileText(const std::string& bytes, const TextCodec& codec);
// The text of UTF-16 bytes behind their byte-order mark, little- or big-endian, as UTF-8 without a
// mark; nullopt when the bytes do not start with that mark. What is no character (a lone surrogate,
// an odd last byte) becomes U+FFFD.
std::optional<std::string> Utf16AsUtf8(std::string_view bytes);
// Whether the bytes start with UTF-8's byte-order mark, and its length.
bool HasUtf8ByteOrderMark(std::string_view bytes);
inline constexpr std::size_t kUtf8ByteOrderMarkLength = 3;

namespace utf8 {
// UTF-8 coding of the program's wide text (UTF-16 or UTF-32, as wchar_t is); anything that is
// not a valid character becomes U+FFFD.
std::string Encode(const std::wstring& text);
std::wstring Decode(const std::string& bytes);
}  // namespace utf8

}  // namespace worldial
