// Message boxes and the one open/save file dialog of the main window.
#pragma once

#include <windows.h>

#include "common/user_prompts.h"

namespace worldial {

class WindowPrompts : public UserPrompts {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }
  bool AskYesNo(const std::wstring& text, const std::wstring& caption, PromptIcon icon,
                DefaultAnswer defaultAnswer) override;
  void ShowMessage(const std::wstring& text, const std::wstring& caption, PromptIcon icon) override;
  std::optional<std::wstring> AskOpenFile(const std::wstring& filterDescription, const std::wstring& pattern) override;
  std::optional<std::wstring> AskSaveFile(const std::wstring& filterDescription, const std::wstring& pattern) override;

 private:
  std::optional<std::wstring> AskFile(bool save, const std::wstring& filterDescription, const std::wstring& pattern);

  HWND owner_ = nullptr;
  // One dialog serves import and export, so it offers the name chosen last.
  std::wstring lastFileName_;
};

}  // namespace worldial
