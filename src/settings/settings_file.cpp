#include "settings/settings_file.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace worldial {
namespace {

// The one section the program reads and writes; other sections of the file are left alone.
const std::wstring kSection = L"Worldial";

// Only a line whose first non-blank byte is "[" can head a section; in every code page the
// program meets, blanks and "[" are single bytes, so this needs no decoding.
bool MayBeHeader(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '[';
}

}  // namespace

FileBytes::Status SettingsFile::Load() {
  section_ = WdsDocument();
  const FileBytes file = files_.ReadAll(path_, kSizeLimit);
  if (file.status != FileBytes::Status::Read) return file.status;
  // UTF-16 is read as the same text in UTF-8, whose line ends and blanks are single bytes.
  const std::optional<std::string> recoded = Utf16AsUtf8(file.bytes);
  std::string_view rest(recoded ? *recoded : file.bytes);
  const bool utf8 = recoded || HasUtf8ByteOrderMark(rest);
  if (!recoded && utf8) rest.remove_prefix(kUtf8ByteOrderMarkLength);
  const auto decode = [&](std::string_view line) {
    const std::string part(line.substr(0, kLineLimit));
    return utf8 ? utf8::Decode(part) : codec_.DecodeSystem(part);
  };

  // Line by line, decoding only what may matter, up to the end of the first "Worldial" section:
  // the first of duplicate sections is the one that counts.
  std::wstring sectionText;
  bool inSection = false;
  while (!rest.empty()) {
    const auto lineEnd = std::find_if(rest.begin(), rest.end(), [](char c) { return c == '\r' || c == '\n'; });
    const auto end = static_cast<std::size_t>(lineEnd - rest.begin());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end);
    if (rest.starts_with('\r')) rest.remove_prefix(1);
    if (rest.starts_with('\n')) rest.remove_prefix(1);

    if (MayBeHeader(line)) {
      const bool ours = WdsDocument::IsHeaderOf(decode(line), kSection);
      if (inSection) break;
      inSection = ours;
    }
    if (inSection) sectionText.append(decode(line)).append(L"\n");
  }
  section_ = WdsDocument(sectionText);
  return FileBytes::Status::Read;
}

std::optional<std::wstring> SettingsFile::ReadKey(const std::wstring& key, WdsValueBound bound) const {
  return section_.ReadKey(kSection, key, bound);
}

bool SettingsFile::WriteKeys(const SettingsKeyValues& keys, const std::vector<std::wstring>& removed) {
  // A file that does not exist yet starts empty; the file written over keeps its other lines,
  // whatever its size.
  const FileBytes file = files_.ReadAll(path_, std::numeric_limits<std::size_t>::max());
  WdsDocument document(file.status == FileBytes::Status::Read ? DecodeSettingsFileText(file.bytes, codec_)
                                                              : std::wstring());
  for (const auto& [key, value] : keys) document.WriteKey(kSection, key, value);
  for (const std::wstring& key : removed) document.DeleteKey(kSection, key);
  return files_.ReplaceAll(path_, EncodeSettingsFileText(document.Text(), codec_));
}

}  // namespace worldial
