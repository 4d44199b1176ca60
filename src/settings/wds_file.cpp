/*
 * Splits the settings text into lines and works on those lines directly. Nothing is parsed ahead
 * or remembered, so each read, write or delete searches again for the section and then for the key
 * inside it. Lines that a change does not concern keep their characters, while Text ends them with
 * CR LF whatever ended them before. Of duplicate sections or keys, reads and changes alike meet
 * the first.
 */
#include "settings/wds_file.h"

#include <algorithm>

#include "common/number_conversion.h"
#include "common/text_limit.h"

namespace worldial {
namespace {

std::wstring_view Trim(std::wstring_view text, std::wstring_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::wstring_view::npos) return {};
  // A character outside the blanks was found above, so the search from the end finds one too and
  // the length is at least 1.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Names (of sections and keys) may carry tabs around them too; values only lose spaces.
std::wstring_view TrimName(std::wstring_view text) { return Trim(text, L" \t"); }

// Folds A to Z only: accented letters must match exactly, whatever the locale.
wchar_t FoldAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool SameName(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return FoldAscii(x) == FoldAscii(y); });
}

// "[name]" (the closing bracket may be missing) -> name.
std::optional<std::wstring_view> SectionName(std::wstring_view line) {
  line = TrimName(line);
  if (!line.starts_with(L'[')) return std::nullopt;
  line.remove_prefix(1);
  // Without a bracket, find gives npos and the rest of the line is the name. Text after the
  // bracket is ignored: "[ Settings ] x" gives "Settings".
  return TrimName(line.substr(0, line.find(L']')));
}

// Both are views into the line that was parsed, good only while that line stays unchanged.
struct KeyLine {
  std::wstring_view key;
  std::wstring_view value;
};

// "key=value"; comments (";") and lines without "=" or without a key name are no key lines.
std::optional<KeyLine> ParseKeyLine(std::wstring_view line) {
  if (TrimName(line).starts_with(L';')) return std::nullopt;
  const std::size_t equals = line.find(L'=');
  if (equals == std::wstring_view::npos) return std::nullopt;
  const std::wstring_view key = TrimName(line.substr(0, equals));
  if (key.empty()) return std::nullopt;
  // The first "=" divides, so "a=b=c" gives the value "b=c". Its spaces stay, because ReadKey
  // shortens before it strips.
  return KeyLine{key, line.substr(equals + 1)};
}

}  // namespace

WdsDocument::WdsDocument(std::wstring_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    // On the last line find_first_of gives npos, the largest size, which min turns into the end of
    // the text.
    const std::size_t end = std::min(text.find_first_of(L"\r\n", start), text.size());
    lines_.emplace_back(text.substr(start, end - start));
    start = end;
    // CR LF counts as one ending: "a", CR LF, CR LF, "b" gives three lines, the middle one empty.
    // An ending at the very end adds no empty line.
    if (start < text.size() && text[start] == L'\r') ++start;
    if (start < text.size() && text[start] == L'\n') ++start;
  }
}

std::wstring WdsDocument::Text() const {
  std::wstring text;
  for (const auto& line : lines_) text.append(line).append(L"\r\n");
  return text;
}

bool WdsDocument::IsHeaderOf(std::wstring_view line, std::wstring_view section) {
  const auto name = SectionName(line);
  return name && SameName(*name, section);
}

std::optional<WdsDocument::SectionRange> WdsDocument::FindSection(std::wstring_view section) const {
  for (std::size_t header = 0; header < lines_.size(); ++header) {
    if (!IsHeaderOf(lines_[header], section)) continue;
    std::size_t end = header + 1;
    while (end < lines_.size() && !SectionName(lines_[end])) ++end;
    return SectionRange{header, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> WdsDocument::FindKey(const SectionRange& range, std::wstring_view key) const {
  for (std::size_t line = range.header + 1; line < range.end; ++line) {
    const auto parsed = ParseKeyLine(lines_[line]);
    if (parsed && SameName(parsed->key, key)) return line;
  }
  return std::nullopt;
}

std::optional<std::wstring> WdsDocument::ReadKey(std::wstring_view section, std::wstring_view key,
                                                 WdsValueBound bound) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto line = FindKey(*range, key);
  if (!line) return std::nullopt;
  // The value ends at a NUL, as a C string read from the file would.
  std::wstring_view value = ParseKeyLine(lines_[*line])->value;
  value = value.substr(0, value.find(L'\0'));
  const std::wstring bounded = bound == WdsValueBound::SameNumber ? BoundOffsetText(value, kValueLimit)
                                                                  : std::wstring(CutToLimit(value, kValueLimit));
  // From here value looks into bounded, a local string, so the return below must make a copy.
  value = Trim(bounded, L" ");
  if (value.empty()) return std::nullopt;
  return std::wstring(value);
}

void WdsDocument::WriteKey(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  std::wstring line = std::wstring(key) + L'=' + std::wstring(value);
  std::replace_if(
      line.begin(), line.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L' ');

  const auto range = FindSection(section);
  if (!range) {
    lines_.push_back(L'[' + std::wstring(section) + L']');
    lines_.push_back(std::move(line));
    return;
  }
  if (const auto existing = FindKey(*range, key)) {
    // The whole line is replaced, so the key takes the caller's spelling and blanks around the old
    // name go.
    lines_[*existing] = std::move(line);
    return;
  }
  // After the section's last non-blank line, so that a blank line before the next section stays there.
  std::size_t insertAt = range->end;
  while (insertAt > range->header + 1 && TrimName(lines_[insertAt - 1]).empty()) --insertAt;
  // With the header at 0, "a=1" at 1, a blank at 2 and the next header at 3, insertAt steps from 3
  // to 2. It stops right after the header when the section holds only blanks.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

bool WdsDocument::DeleteKey(std::wstring_view section, std::wstring_view key) {
  const auto range = FindSection(section);
  const auto line = range ? FindKey(*range, key) : std::nullopt;
  if (!line) return false;
  // Only this line goes: a later duplicate of the key stays and is what the next read finds.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
  return true;
}

}  // namespace worldial
