/*
 * Asks the system for an error's message, trims its end and falls back to the bare number.
 */
#include "wingui/system_error_text_win32.h"

#include "wingui/unique_handle_win32.h"

namespace worldial {

std::wstring SystemErrorText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // Frees the system's buffer on every way out; when the call fails, buffer is still null and
  // nothing is freed.
  const UniqueLocalMemory<wchar_t> owned(buffer);
  std::wstring text(buffer != nullptr ? buffer : L"", buffer != nullptr ? length : 0);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
  return text.empty() ? L"Error " + std::to_wstring(error) + L"." : text;
}

}  // namespace worldial
