#include "settings/settings_file.h"

#include "settings/wds_file.h"

namespace worldial {
namespace {

// The one section the program reads and writes; other sections of the file are left alone.
const std::wstring kSection = L"Worldial";

}  // namespace

std::optional<std::wstring> SettingsFile::ReadKey(const std::wstring& key) const {
  const auto bytes = files_.ReadAll(path_);
  if (!bytes) return std::nullopt;
  return WdsDocument(DecodeSettingsFileText(*bytes, codec_)).ReadKey(kSection, key);
}

bool SettingsFile::WriteKey(const std::wstring& key, const std::wstring& value) {
  // A file that does not exist yet starts empty.
  const auto bytes = files_.ReadAll(path_);
  WdsDocument document(bytes ? DecodeSettingsFileText(*bytes, codec_) : std::wstring());
  document.WriteKey(kSection, key, value);
  return files_.ReplaceAll(path_, EncodeSettingsFileText(document.Text(), codec_));
}

bool SettingsFile::DeleteKey(const std::wstring& key) {
  const auto bytes = files_.ReadAll(path_);
  if (!bytes) return true;
  WdsDocument document(DecodeSettingsFileText(*bytes, codec_));
  if (!document.DeleteKey(kSection, key)) return true;
  return files_.ReplaceAll(path_, EncodeSettingsFileText(document.Text(), codec_));
}

}  // namespace worldial
