// File > Import Settings and Export Settings: the pane settings to and from a .wds settings file.
#pragma once

#include <string>

#include "common/user_prompts.h"
#include "settings/pane_settings_owner.h"
#include "settings/settings_file_system.h"
#include "settings/settings_store.h"
#include "settings/text_codec.h"

namespace worldial {

class SettingsTransfer {
 public:
  SettingsTransfer(SettingsStore& store, UserPrompts& prompts, SettingsFileSystem& files, const TextCodec& codec)
      : store_(store), prompts_(prompts), files_(files), codec_(codec) {}

  // File > Import Settings (Ctrl+I): asks, lets the user pick a file, imports it.
  void ImportSettings(PaneSettingsOwner& owner);
  // The same without the file dialog, for a path from the command line.
  void ImportSettingsFrom(PaneSettingsOwner& owner, const std::wstring& path);
  // File > Export Settings (Ctrl+E): saves the pane keys, lets the user pick a file, writes it.
  void ExportSettings(PaneSettingsOwner& owner);

 private:
  bool ConfirmImport();
  void Import(PaneSettingsOwner& owner, const std::wstring& path);
  void Export(PaneSettingsOwner& owner, const std::wstring& path);

  SettingsStore& store_;
  UserPrompts& prompts_;
  SettingsFileSystem& files_;
  const TextCodec& codec_;
};

}  // namespace worldial
