// Whole-file access for settings files; the real one works on disk, tests keep files in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace worldial {

// A whole file's bytes, or why there are none.
struct FileBytes {
  enum class Status { Read, Unreadable, TooLarge };
  Status status = Status::Unreadable;
  std::string bytes;
};

class SettingsFileSystem {
 public:
  virtual ~SettingsFileSystem() = default;
  // The file's bytes when it holds at most `limit` of them; a larger file is not read at all. The
  // status is Unreadable when it does not exist or cannot be read.
  virtual FileBytes ReadAll(const std::wstring& path, std::size_t limit) = 0;
  // Replaces the whole file (creating it when missing) so that it holds either the old or the new
  // bytes, never a mix; false when it cannot be written (read-only, bad path, ...).
  virtual bool ReplaceAll(const std::wstring& path, const std::string& bytes) = 0;
};

}  // namespace worldial
