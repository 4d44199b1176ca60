/*
 * Cuts the program's own path off a command line with ArgumentText, whose result the two tests
 * then classify and SettingsFilePath strips down to a bare path.
 */
#include "mainwindow/command_line.h"

namespace worldial {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring TrimBlanks(const std::wstring& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

std::wstring ArgumentText(const std::wstring& commandLine) {
  std::size_t position = 0;
  while (position < commandLine.size() && IsBlank(commandLine[position])) ++position;
  if (position < commandLine.size() && commandLine[position] == L'"') {
    const std::size_t closing = commandLine.find(L'"', position + 1);
    // With no closing quote the whole rest counts as the program's path, so the result is empty.
    position = closing == std::wstring::npos ? commandLine.size() : closing + 1;
  } else {
    while (position < commandLine.size() && !IsBlank(commandLine[position])) ++position;
  }
  while (position < commandLine.size() && IsBlank(commandLine[position])) ++position;
  return commandLine.substr(position);
}

bool IsRegistryStart(const std::wstring& argumentText) { return argumentText == L"/registrystart"; }

bool NamesSettingsFile(const std::wstring& argumentText) { return argumentText.find(L".wds") != std::wstring::npos; }

std::wstring SettingsFilePath(const std::wstring& argumentText) {
  const std::wstring path = TrimBlanks(argumentText);
  // The size check keeps a lone quote, at once front and back, from being stripped; a.wds in
  // quotes, 7 characters, yields the 5 from index 1.
  if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') return path.substr(1, path.size() - 2);
  return path;
}

}  // namespace worldial
