// Settings files kept in memory, for tests: files can be made read-only to refuse writes.
#pragma once

#include <map>
#include <set>

#include "settings/settings_file_system.h"

namespace worldial {

class MemorySettingsFileSystem : public SettingsFileSystem {
 public:
  std::optional<std::string> ReadAll(const std::wstring& path) override {
    ++reads;
    const auto found = files_.find(path);
    if (found == files_.end()) return std::nullopt;
    return found->second;
  }
  bool ReplaceAll(const std::wstring& path, const std::string& bytes) override {
    ++replacements;
    if (readOnly_.contains(path)) return false;
    files_[path] = bytes;
    return true;
  }

  void Put(const std::wstring& path, std::string bytes) { files_[path] = std::move(bytes); }
  void SetReadOnly(const std::wstring& path) { readOnly_.insert(path); }
  const std::map<std::wstring, std::string>& Files() const { return files_; }

  // How often files were read and replaced: a command touches its file once.
  int reads = 0;
  int replacements = 0;

 private:
  std::map<std::wstring, std::string> files_;
  std::set<std::wstring> readOnly_;
};

}  // namespace worldial
