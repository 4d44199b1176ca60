// An in-memory settings store, for tests and as a stand-in where no registry exists.
#pragma once

#include <map>

#include "settings/settings_store.h"

namespace worldial {

class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::wstring> Read(const std::wstring& key) const override {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  void SaveSetting(const std::wstring& key, const std::wstring& value) override { values_[key] = value; }
  bool DeleteSetting(const std::wstring& key) override { return values_.erase(key) > 0; }
  const std::map<std::wstring, std::wstring>& Values() const { return values_; }

 private:
  std::map<std::wstring, std::wstring> values_;
};

}  // namespace worldial
