/*
 * Converts between wide text and the system's ANSI code page, calling Win32 twice each way: once
 * to measure, once to fill. Encoding answers nullopt for text the code page cannot hold exactly,
 * which sends EncodeSettingsFileText to UTF-8; decoding answers with empty text when the size
 * cannot be measured.
 */
#include "settings/text_codec_win32.h"

#include <windows.h>

#include <limits>

namespace worldial {

std::optional<std::string> SystemTextCodec::EncodeSystem(const std::wstring& text) const {
  // Win32 fails on a length of zero, which would look like text that does not fit.
  if (text.empty()) return std::string();
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  const int length = static_cast<int>(text.size());
  // A UTF-8 system code page takes neither flag nor default character; it can say everything,
  // and WC_ERR_INVALID_CHARS refuses only broken UTF-16.
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* const usedDefaultOut = utf8 ? nullptr : &usedDefault;
  const int size = WideCharToMultiByte(CP_ACP, flags, text.data(), length, nullptr, 0, nullptr, usedDefaultOut);
  if (size <= 0 || usedDefault) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (WideCharToMultiByte(CP_ACP, flags, text.data(), length, bytes.data(), size, nullptr, usedDefaultOut) != size ||
      usedDefault) {
    return std::nullopt;
  }
  return bytes;
}

std::wstring SystemTextCodec::DecodeSystem(const std::string& bytes) const {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
  const int length = static_cast<int>(bytes.size());
  // With no flags set, invalid bytes do not fail the call, so a damaged file still gives text.
  const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
  if (size <= 0) return {};
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, text.data(), size);
  return text;
}

}  // namespace worldial
