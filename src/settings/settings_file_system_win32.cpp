#include "settings/settings_file_system_win32.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/unique_handle_win32.h"

namespace worldial {
namespace {

// Bytes per ReadFile/WriteFile call, well inside a DWORD.
constexpr DWORD kChunk = 1u << 20;

UniqueKernelHandle OpenFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition) {
  return UniqueKernelHandle(
      CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool WriteWhole(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, kChunk));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, part, &written, nullptr) || written != part) return false;
    done += written;
  }
  return FlushFileBuffers(file) != 0;
}

// A file of its own beside the target, deleted again unless it has been moved onto the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::wstring& target) {
    for (int attempt = 0; attempt < 100 && !handle_; ++attempt) {
      path_ = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt) + L".tmp";
      handle_ = OpenFile(path_, GENERIC_WRITE, 0, CREATE_NEW);
      if (!handle_ && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    created_ = static_cast<bool>(handle_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    handle_.reset();
    if (created_ && !moved_) DeleteFileW(path_.c_str());
  }

  bool Write(const std::string& bytes) {
    if (!handle_ || !WriteWhole(handle_.get(), bytes)) return false;
    handle_.reset();
    return true;
  }
  bool MoveOnto(const std::wstring& target) {
    moved_ = MoveFileExW(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    return moved_;
  }

 private:
  std::wstring path_;
  UniqueKernelHandle handle_;
  bool created_ = false;
  bool moved_ = false;
};

}  // namespace

std::optional<std::string> Win32SettingsFileSystem::ReadAll(const std::wstring& path) {
  const auto file = OpenFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || static_cast<unsigned long long>(size.QuadPart) > SIZE_MAX / 2) {
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, kChunk));
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data() + done, part, &read, nullptr)) return std::nullopt;
    if (read == 0) break;  // shorter than it was a moment ago
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

bool Win32SettingsFileSystem::ReplaceAll(const std::wstring& path, const std::string& bytes) {
  // MoveFileEx replaces even a read-only file on some systems; a read-only settings file (or a
  // folder of that name) must stay as it is.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
    return false;
  }
  TemporaryFile temporary(path);
  return temporary.Write(bytes) && temporary.MoveOnto(path);
}

}  // namespace worldial
