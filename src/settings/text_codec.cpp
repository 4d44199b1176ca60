#include "settings/text_codec.h"

#include <string_view>

#include "common/text_limit.h"

namespace worldial {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
static_assert(kByteOrderMark.size() == kUtf8ByteOrderMarkLength);
constexpr char32_t kReplacement = 0xFFFD;
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Expects a valid character: Encode replaces surrogates and values above 0x10FFFF first. U+20AC
// takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void AppendWide(std::wstring& out, char32_t c) {
  if (kWideIsUtf16 && c >= 0x10000) {
    // U+1F600 leaves 0xF600 here; its upper bits 0x3D and lower ten bits 0x200 give the pair D83D
    // DE00.
    c -= 0x10000;
    out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
  } else {
    out.push_back(static_cast<wchar_t>(c));
  }
}

// One character from bytes[position...]; advances position past it, or by one byte when invalid.
char32_t NextUtf8(const std::string& bytes, std::size_t& position) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const unsigned char lead = byte(position);
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  // The lead byte gives the length and the smallest character that length may carry.
  std::size_t length = 0;
  char32_t c = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
    smallest = 0x10000;
  } else {
    ++position;
    return kReplacement;
  }
  if (bytes.size() - position < length) {
    ++position;
    return kReplacement;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(position + i);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
      // possible start: C3 41 gives U+FFFD and then "A".
      ++position;
      return kReplacement;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // Refuses overlong forms too: C0 80 would come to 0, below the smallest 0x80 for two bytes.
  if (c < smallest || c > 0x10FFFF || IsSurrogate(c)) {
    ++position;
    return kReplacement;
  }
  position += length;
  return c;
}

}  // namespace

std::string utf8::Encode(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = CodeUnit(text[i]);
    // Both halves must be there to be joined; a lone one falls to the next branch and becomes
    // U+FFFD.
    if (kWideIsUtf16 && IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(CodeUnit(text[i + 1]))) {
      c = 0x10000 + ((c - 0xD800) << 10) + (CodeUnit(text[i + 1]) - 0xDC00);
      ++i;
    } else if (IsSurrogate(c) || c > 0x10FFFF) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::wstring utf8::Decode(const std::string& bytes) {
  std::wstring out;
  // Enough for any input: a character never takes more wide units than it had bytes.
  out.reserve(bytes.size());
  std::size_t position = 0;
  while (position < bytes.size()) AppendWide(out, NextUtf8(bytes, position));
  return out;
}

std::optional<std::string> Utf16AsUtf8(std::string_view bytes) {
  const bool little = bytes.starts_with(kUtf16LittleEndianMark);
  if (!little && !bytes.starts_with(kUtf16BigEndianMark)) return std::nullopt;
  bytes.remove_prefix(kUtf16LittleEndianMark.size());
  const auto unitAt = [&](std::size_t at) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<char32_t>(little ? first | (second << 8) : (first << 8) | second);
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  const std::size_t units = bytes.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = unitAt(2 * i);
    if (IsHighSurrogate(c) && i + 1 < units && IsLowSurrogate(unitAt(2 * i + 2))) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unitAt(2 * i + 2) - 0xDC00);
      ++i;
    } else if (IsSurrogate(c)) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  if (bytes.size() % 2 != 0) AppendUtf8(out, kReplacement);
  return out;
}

std::string EncodeSettingsFileText(const std::wstring& text, const TextCodec& codec) {
  // Code-page bytes that happen to begin like a byte-order mark ("ÿþ" in Western code pages) would
  // be read back as UTF-8 or UTF-16.
  const auto beginsLikeAMark = [](std::string_view bytes) {
    return HasUtf8ByteOrderMark(bytes) || Utf16AsUtf8(bytes.substr(0, kUtf16LittleEndianMark.size()));
  };
  if (auto system = codec.EncodeSystem(text); system && !beginsLikeAMark(*system)) return std::move(*system);
  return std::string(kByteOrderMark) + utf8::Encode(text);
}

bool HasUtf8ByteOrderMark(std::string_view bytes) { return bytes.starts_with(kByteOrderMark); }

std::wstring DecodeSettingsFileText(const std::string& bytes, const TextCodec& codec) {
  if (const auto utf16 = Utf16AsUtf8(bytes)) return utf8::Decode(*utf16);
  if (HasUtf8ByteOrderMark(bytes)) return utf8::Decode(bytes.substr(kByteOrderMark.size()));
  return codec.DecodeSystem(bytes);
}

}  // namespace worldial
