// Stands in for Worldial.exe in the launcher tests: reports how it was started, then ends.
//
// It writes four lines into the file named by WORLDIAL_PROBE_MARKER: its own path, its working
// folder, the show command it was given (-1 when none) and the number of command-line arguments.
// The report is written under a temporary name and then renamed, so it appears complete or not at all.
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <string>

#include "wingui/unique_handle_win32.h"

namespace {

std::wstring OwnPath() {
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

std::wstring WorkingFolder() {
  std::wstring folder(32768, L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  return folder;
}

int ShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : -1;
}

int ArgumentCount() {
  int count = 0;
  if (HLOCAL arguments = CommandLineToArgvW(GetCommandLineW(), &count)) LocalFree(arguments);
  return count - 1;  // the first is the program itself
}

bool WriteAll(const std::wstring& file, const std::wstring& text) {
  const worldial::UniqueKernelHandle handle(
      CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) return false;
  DWORD written = 0;
  const DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  return WriteFile(handle.get(), text.data(), size, &written, nullptr) && written == size;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  std::wstring marker(32768, L'\0');
  const DWORD length =
      GetEnvironmentVariableW(L"WORLDIAL_PROBE_MARKER", marker.data(), static_cast<DWORD>(marker.size()));
  if (length == 0 || length >= marker.size()) return 2;
  marker.resize(length);
  const std::wstring report = OwnPath() + L"\n" + WorkingFolder() + L"\n" + std::to_wstring(ShowCommand()) + L"\n" +
                              std::to_wstring(ArgumentCount()) + L"\n";
  const std::wstring partial = marker + L".partial";
  if (!WriteAll(partial, report)) return 3;
  return MoveFileExW(partial.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
