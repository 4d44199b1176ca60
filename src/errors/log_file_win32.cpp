#include "errors/log_file_win32.h"

#include <cstdint>
#include <string>

#include "wingui/app_identity_win32.h"
#include "wingui/file_dialog_win32.h"
#include "wingui/unique_handle_win32.h"
#include "errors/error_log.h"

namespace worldial {
namespace {

constexpr wchar_t kDefaultLogName[] = L"Worldial Error Log";
// The longest path the system takes, not the 260 characters it once did: the log may be saved
// deep in a folder tree where the system allows long paths.
constexpr int16_t kMaxPathLen = 32767;

std::string ToAnsi(const std::wstring& text) {
  if (text.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
  return bytes;
}

}  // namespace

std::optional<std::wstring> AskLogFileName(HWND owner) {
  std::wstring fileName = kDefaultLogName;
  fileName.resize(kMaxPathLen + 1, L'\0');
  std::wstring fileTitle(kMaxPathLen + 1, L'\0');
  const std::wstring folder = ProgramFolder();
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = L"Text Files (*.txt)\0*.txt\0";  // the literal's own NUL ends the list
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = fileName.data();
  dialog.nMaxFile = kMaxPathLen;
  dialog.lpstrFileTitle = fileTitle.data();
  dialog.nMaxFileTitle = kMaxPathLen;
  dialog.lpstrInitialDir = folder.c_str();
  dialog.lpstrTitle = L"Save Error Log...";
  if (!ShowFileDialog(FileDialog::Save, dialog)) return std::nullopt;
  return std::wstring(fileName.c_str());
}

DWORD AppendLogEntry(const std::wstring& path, const std::wstring& logText) {
  const std::string entry = ToAnsi(LogFileEntry(logText));
  // Append-only access: every write lands at the end, whatever else writes to the file.
  UniqueKernelHandle file(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return GetLastError();
  DWORD written = 0;
  if (!WriteFile(file.get(), entry.data(), static_cast<DWORD>(entry.size()), &written, nullptr)) return GetLastError();
  return written == entry.size() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

}  // namespace worldial
