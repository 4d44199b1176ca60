// Message boxes and file dialogs as the core asks for them; the Win32 layer shows the real ones.
#pragma once

#include <optional>
#include <string>

namespace worldial {

enum class PromptIcon { None, Information, Warning, Question, Critical };

// The answer Enter gives to a question: No for a question whose Yes destroys what cannot come back.
enum class DefaultAnswer { Yes, No };

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;
  // A Yes/No question; true when the user answered Yes.
  virtual bool AskYesNo(const std::wstring& text, const std::wstring& caption, PromptIcon icon,
                        DefaultAnswer defaultAnswer) = 0;
  // A message with an OK button.
  virtual void ShowMessage(const std::wstring& text, const std::wstring& caption, PromptIcon icon) = 0;
  // File dialogs with one filter entry (description, pattern); nullopt when cancelled.
  virtual std::optional<std::wstring> AskOpenFile(const std::wstring& filterDescription,
                                                  const std::wstring& pattern) = 0;
  virtual std::optional<std::wstring> AskSaveFile(const std::wstring& filterDescription,
                                                  const std::wstring& pattern) = 0;
};

}  // namespace worldial
