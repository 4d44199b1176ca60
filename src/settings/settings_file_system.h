// Whole-file access for settings files; the real one works on disk, tests keep files in memory.
#pragma once

#include <optional>
#include <string>

namespace worldial {

class SettingsFileSystem {
 public:
  virtual ~SettingsFileSystem() = default;
  // The file's bytes; nullopt when it does not exist or cannot be read.
  virtual std::optional<std::string> ReadAll(const std::wstring& path) = 0;
  // Replaces the whole file (creating it when missing) so that it holds either the old or the new
  // bytes, never a mix; false when it cannot be written (read-only, bad path, ...).
  virtual bool ReplaceAll(const std::wstring& path, const std::string& bytes) = 0;
};

}  // namespace worldial
