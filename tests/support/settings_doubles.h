// Stand-ins for the settings layer: a store and settings files kept in memory, a Latin-1 stand-in
// for the system code page, and a main window that records the pane count it is given.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/pane_settings_owner.h"
#include "settings/settings_file_system.h"
#include "settings/settings_store.h"
#include "settings/text_codec.h"

namespace worldial::test_doubles {

// An in-memory settings store.
class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::wstring> Read(const std::wstring& key) const override {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  void SaveSetting(const std::wstring& key, const std::wstring& value) override {
    if (Reaches()) values_[key] = value;
  }
  bool DeleteSetting(const std::wstring& key) override { return Reaches() && values_.erase(key) > 0; }
  const std::map<std::wstring, std::wstring>& Values() const { return values_; }

  // Stands for a program ended after this many more writes and deletions: later ones never reach
  // the store. Unset: every change does.
  std::optional<int> changesLeft;

 private:
  bool Reaches() {
    if (!changesLeft) return true;
    if (*changesLeft == 0) return false;
    --*changesLeft;
    return true;
  }

  std::map<std::wstring, std::wstring> values_;
};

// Settings files kept in memory: files can be made read-only to refuse writes.
class MemorySettingsFileSystem : public SettingsFileSystem {
 public:
  FileBytes ReadAll(const std::wstring& path, std::size_t limit) override {
    ++reads;
    const auto found = files_.find(path);
    if (found == files_.end()) return {};
    if (found->second.size() > limit) return {FileBytes::Status::TooLarge, {}};
    return {FileBytes::Status::Read, found->second};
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

// A Latin-1 stand-in for the system code page, for tests away from Windows.
class Latin1TextCodec : public TextCodec {
 public:
  std::optional<std::string> EncodeSystem(const std::wstring& text) const override {
    std::string bytes;
    bytes.reserve(text.size());
    for (wchar_t c : text) {
      if (static_cast<uint32_t>(c) > 0xFF) return std::nullopt;
      bytes.push_back(static_cast<char>(c));
    }
    return bytes;
  }
  std::wstring DecodeSystem(const std::string& bytes) const override {
    std::wstring text;
    text.reserve(bytes.size());
    for (char c : bytes) text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return text;
  }
};

// A main window that records SetPaneCount, for the Options dialog's unit and Win32 tests.
class FakePanes : public PaneSettingsOwner {
 public:
  explicit FakePanes(int count, std::vector<std::wstring>& journal) : count_(count), journal_(journal) {}

  int PaneCount() const override { return count_; }
  DisplayControl& Pane(int) override { throw std::logic_error("the Options dialog reads no pane"); }
  PaneKeyTable PaneKeys() const override { return kPaneKeys; }
  void SetPaneCount(int16_t newCount) override {
    journal_.push_back(L"SetPaneCount " + std::to_wstring(newCount));
    count_ = newCount;
  }
  void ShowPaneCount(int16_t) override { throw std::logic_error("the Options dialog stores the count it sets"); }
  void StorePaneCount() override { throw std::logic_error("the Options dialog stores the count with SetPaneCount"); }
  void SaveNow() override { throw std::logic_error("the Options dialog saves no pane"); }
  void AutoSaveMsgOff() override { throw std::logic_error("the Options dialog leaves the title alone"); }
  void SetBusyPointer(bool) override {}

 private:
  int count_;
  std::vector<std::wstring>& journal_;
};

}  // namespace worldial::test_doubles
