// One .wds settings file on disk: its section "Worldial", read and written one key at a time.
#pragma once

#include <optional>
#include <string>

#include "settings/settings_file_system.h"
#include "settings/text_codec.h"

namespace worldial {

class SettingsFile {
 public:
  SettingsFile(std::wstring path, const TextCodec& codec, SettingsFileSystem& files)
      : path_(std::move(path)), codec_(codec), files_(files) {}

  // nullopt (a read error) when the file cannot be read, or the key is missing or empty.
  std::optional<std::wstring> ReadKey(const std::wstring& key) const;
  // Reads, changes and replaces the whole file for this one key, as the system's profile
  // functions do, so that every finished key is on disk; false when the file cannot be written.
  bool WriteKey(const std::wstring& key, const std::wstring& value);
  // Removes the key; a file without it is left untouched. False when the file cannot be written.
  bool DeleteKey(const std::wstring& key);

 private:
  std::wstring path_;
  const TextCodec& codec_;
  SettingsFileSystem& files_;
};

}  // namespace worldial
