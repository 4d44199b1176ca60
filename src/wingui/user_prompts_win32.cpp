/*
 * Puts the program's questions to the user through system message boxes and the common file
 * dialogs, all owned by one window. Open and save requests meet in a single routine that fills the
 * dialog record, shows it and remembers the chosen name, so a name picked for either is offered
 * next time by both.
 */
#include "wingui/user_prompts_win32.h"

#include <vector>

#include "wingui/file_dialog_win32.h"

namespace worldial {
namespace {

UINT IconFlag(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return MB_ICONINFORMATION;
    case PromptIcon::Warning:
      return MB_ICONWARNING;
    case PromptIcon::Question:
      return MB_ICONQUESTION;
    case PromptIcon::Critical:
      return MB_ICONERROR;
    case PromptIcon::None:
      break;
  }
  // Zero adds no bit to the flags, so the box shows no icon.
  return 0;
}

}  // namespace

bool WindowPrompts::AskYesNo(const std::wstring& text, const std::wstring& caption, PromptIcon icon,
                             DefaultAnswer defaultAnswer) {
  // In a Yes/No box the second button is No.
  const UINT defaultButton = defaultAnswer == DefaultAnswer::No ? MB_DEFBUTTON2 : MB_DEFBUTTON1;
  // A box that fails to show returns 0, which counts as No.
  return MessageBoxW(owner_, text.c_str(), caption.c_str(), MB_YESNO | IconFlag(icon) | defaultButton) == IDYES;
}

void WindowPrompts::ShowMessage(const std::wstring& text, const std::wstring& caption, PromptIcon icon) {
  MessageBoxW(owner_, text.c_str(), caption.c_str(), MB_OK | IconFlag(icon));
}

std::optional<std::wstring> WindowPrompts::AskOpenFile(const std::wstring& filterDescription,
                                                       const std::wstring& pattern) {
  return AskFile(false, filterDescription, pattern);
}

std::optional<std::wstring> WindowPrompts::AskSaveFile(const std::wstring& filterDescription,
                                                       const std::wstring& pattern) {
  return AskFile(true, filterDescription, pattern);
}

std::optional<std::wstring> WindowPrompts::AskFile(bool save, const std::wstring& filterDescription,
                                                   const std::wstring& pattern) {
  // The filter is a description and pattern pair, each ended by a NUL, with one more NUL closing
  // the list.
  std::wstring filter = filterDescription + L'\0' + pattern + L'\0' + L'\0';
  std::vector<wchar_t> name(32768, L'\0');
  // Copying at most 32767 characters keeps the buffer's last NUL.
  lastFileName_.copy(name.data(), std::min(lastFileName_.size(), name.size() - 1));
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  // Cancelling and failing both end here, leaving the remembered name as it was.
  if (!ShowFileDialog(save ? FileDialog::Save : FileDialog::Open, dialog)) return std::nullopt;
  lastFileName_ = name.data();
  return lastFileName_;
}

}  // namespace worldial
