// Settings files on disk: whole-file reads, and replacement through a temporary file beside the
// target so that a crash in the middle never leaves a half-written settings file.
#pragma once

#include "settings/settings_file_system.h"

namespace worldial {

// Paths are used as given: a relative one means the current folder.
class Win32SettingsFileSystem : public SettingsFileSystem {
 public:
  FileBytes ReadAll(const std::wstring& path, std::size_t limit) override;
  bool ReplaceAll(const std::wstring& path, const std::string& bytes) override;
};

}  // namespace worldial
