// One .wds settings file on disk: its section "Worldial", read once for an import and written
// once for an export.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings_file_system.h"
#include "settings/text_codec.h"
#include "settings/wds_file.h"

namespace worldial {

// Keys and values in the order they are written.
using SettingsKeyValues = std::vector<std::pair<std::wstring, std::wstring>>;

class SettingsFile {
 public:
  // Longest part of a line (in bytes) that reading looks at: far more than a key name and the
  // 49 characters of a value, and it keeps a line of any length cheap.
  static constexpr std::size_t kLineLimit = 4096;
  // A settings file holds a few dozen short lines: a file larger than this is none, and reading it
  // would hold the window up for as long as it takes.
  static constexpr std::size_t kSizeLimit = std::size_t{1} << 20;

  SettingsFile(std::wstring path, const TextCodec& codec, SettingsFileSystem& files)
      : path_(std::move(path)), codec_(codec), files_(files) {}

  // Reads the file once and keeps only the lines of its section "Worldial"; a file that cannot
  // be read, or is larger than kSizeLimit, keeps nothing, so every key is then a read error.
  FileBytes::Status Load();
  // nullopt (a read error) when the key is missing or empty, or the file could not be read.
  std::optional<std::wstring> ReadKey(const std::wstring& key, WdsValueBound bound = WdsValueBound::Cut) const;

  // Writes every key into the file as it is now (each replaced in place or added), removes the
  // `removed` keys it holds, and replaces the whole file once; false when the file cannot be
  // written, and then it stays as it was.
  bool WriteKeys(const SettingsKeyValues& keys, const std::vector<std::wstring>& removed = {});

 private:
  std::wstring path_;
  const TextCodec& codec_;
  SettingsFileSystem& files_;
  WdsDocument section_;
};

}  // namespace worldial
