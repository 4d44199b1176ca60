// The INI-style text of a .wds settings file: reads and writes one key of one section at a time
// and keeps every other line (comments, other sections, keys it does not know) as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace worldial {

// How a value longer than a read takes is shortened.
enum class WdsValueBound {
  Cut,  // to its first 49 characters
  // An offset number's text: to 49 characters that read as the same number (or fail the same way),
  // dropping first what never changes the number (spaces around it, leading zeros).
  SameNumber,
};

class WdsDocument {
 public:
  // A value is read into a buffer of 50 characters: at most 49 of them are taken.
  static constexpr std::size_t kValueLimit = 49;

  WdsDocument() = default;
  // Lines may end with CR LF, LF or CR.
  explicit WdsDocument(std::wstring_view text);

  // Every line ended by CR LF.
  std::wstring Text() const;

  // Whether the line is the header of that section ("[name]", case and surrounding blanks aside).
  static bool IsHeaderOf(std::wstring_view line, std::wstring_view section);

  // Section and key compare regardless of case; the first of duplicate sections or keys wins.
  // The value is everything after the first "=" up to a NUL, shortened to 49 characters as `bound`
  // says (never inside a surrogate pair) and then stripped of surrounding spaces; nullopt when the
  // key is missing or its value empty.
  std::optional<std::wstring> ReadKey(std::wstring_view section, std::wstring_view key,
                                      WdsValueBound bound = WdsValueBound::Cut) const;

  // Replaces the key's line in place, or adds it after the last line of the section, or adds the
  // section at the end. CR and LF in the value become spaces: a value can never start a new line.
  void WriteKey(std::wstring_view section, std::wstring_view key, std::wstring_view value);

  // Removes the key's line; false when the section holds no such key (the text is then unchanged).
  bool DeleteKey(std::wstring_view section, std::wstring_view key);

 private:
  struct SectionRange {
    std::size_t header;  // the "[name]" line
    std::size_t end;     // the next section's header, or the number of lines
  };
  std::optional<SectionRange> FindSection(std::wstring_view section) const;
  std::optional<std::size_t> FindKey(const SectionRange& range, std::wstring_view key) const;

  std::vector<std::wstring> lines_;
};

}  // namespace worldial
