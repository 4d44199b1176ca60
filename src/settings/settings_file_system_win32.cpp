#include "settings/settings_file_system_win32.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "wingui/unique_handle_win32.h"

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

// Temporary files are named <target>.<process id>-<attempt>.tmp.
std::wstring TemporaryName(const std::wstring& target, DWORD processId, int attempt) {
  return target + L"." + std::to_wstring(processId) + L"-" + std::to_wstring(attempt) + L".tmp";
}

bool ProcessRuns(DWORD processId) {
  const UniqueKernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
  return process && WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
}

// The process id in the name of one of our temporary files for `prefix` (<target>.), or 0.
DWORD TemporaryOwner(const std::wstring& name, const std::wstring& prefix) {
  if (!name.starts_with(prefix) || !name.ends_with(L".tmp")) return 0;
  const std::wstring middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
  const std::size_t dash = middle.find(L'-');
  const auto digits = [](const std::wstring& text) {
    return !text.empty() && text.size() <= 10 && text.find_first_not_of(L"0123456789") == std::wstring::npos;
  };
  if (dash == std::wstring::npos || !digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1))) return 0;
  return static_cast<DWORD>(std::stoull(middle.substr(0, dash)));
}

// A process killed while it replaced the target left its temporary file behind: remove those whose
// process no longer runs (another running copy may be writing its own just now).
void RemoveStaleTemporaries(const std::wstring& target) {
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
  const std::wstring prefix = target.substr(folder.size()) + L".";
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle search(FindFirstFileW((target + L".*-*.tmp").c_str(), &found));
  if (!search || search.get() == INVALID_HANDLE_VALUE) return;
  do {
    const DWORD owner = TemporaryOwner(found.cFileName, prefix);
    if (owner != 0 && owner != GetCurrentProcessId() && !ProcessRuns(owner)) {
      DeleteFileW((folder + found.cFileName).c_str());
    }
  } while (FindNextFileW(search.get(), &found));
}

// A file of its own beside the target, deleted again unless it has been moved onto the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::wstring& target) {
    for (int attempt = 0; attempt < 100 && !handle_; ++attempt) {
      path_ = TemporaryName(target, GetCurrentProcessId(), attempt);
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

FileBytes Win32SettingsFileSystem::ReadAll(const std::wstring& path, std::size_t limit) {
  const auto file = OpenFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
  if (!file) return {};
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return {};
  if (static_cast<unsigned long long>(size.QuadPart) > std::min<unsigned long long>(limit, SIZE_MAX / 2)) {
    return {FileBytes::Status::TooLarge, {}};
  }
  // No more than the size it had: a file that grows meanwhile is read as it was.
  FileBytes read{FileBytes::Status::Read, std::string(static_cast<std::size_t>(size.QuadPart), '\0')};
  std::string& bytes = read.bytes;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, kChunk));
    DWORD count = 0;
    if (!ReadFile(file.get(), bytes.data() + done, part, &count, nullptr)) return {};
    if (count == 0) break;  // shorter than it was a moment ago
    done += count;
  }
  bytes.resize(done);
  return read;
}

bool Win32SettingsFileSystem::ReplaceAll(const std::wstring& path, const std::string& bytes) {
  // MoveFileEx replaces even a read-only file on some systems; a read-only settings file (or a
  // folder of that name) must stay as it is.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
    return false;
  }
  RemoveStaleTemporaries(path);
  TemporaryFile temporary(path);
  return temporary.Write(bytes) && temporary.MoveOnto(path);
}

}  // namespace worldial
