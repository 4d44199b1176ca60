// Kicklet: starts the Worldial.exe that lies beside this launcher, without arguments, and ends.
#include <windows.h>

#include <memory>
#include <string>

namespace {

constexpr wchar_t kCaption[] = L"Worldial Launcher";
constexpr wchar_t kProgramFile[] = L"Worldial.exe";

// Closes a kernel handle on every path out of its scope.
class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  ~OwnedHandle() {
    if (handle_ != nullptr) CloseHandle(handle_);
  }

 private:
  HANDLE handle_;
};

struct LocalFreer {
  void operator()(wchar_t* text) const { LocalFree(text); }
};

// The full path of this launcher's own file; empty on failure, with the last error set. A shortcut
// may name any working folder, so that folder says nothing about where Worldial lies.
std::wstring OwnPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // truncated: long paths exceed MAX_PATH
  }
}

// Worldial.exe in the launcher's own folder. On failure `path` stays empty and the error is returned.
DWORD ProgramBesideLauncher(std::wstring& path) {
  const std::wstring own = OwnPath();
  if (own.empty()) {
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_BAD_PATHNAME;
  }
  const std::size_t slash = own.find_last_of(L'\\');
  // Never a relative path: that would name a file in the working folder.
  if (slash == std::wstring::npos) return ERROR_BAD_PATHNAME;
  path = own.substr(0, slash + 1) + kProgramFile;
  return ERROR_SUCCESS;
}

// Starts `path` with no arguments and does not wait for it. The path is given as the program to
// run and, quoted, as the whole command line, so a space in a folder name can never make Windows
// run a shorter path such as "C:\My.exe" for "C:\My Apps\Worldial.exe".
DWORD StartProgram(const std::wstring& path) {
  std::wstring commandLine = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return GetLastError();
  }
  const OwnedHandle processHandle(process.hProcess);
  const OwnedHandle threadHandle(process.hThread);
  return ERROR_SUCCESS;
}

// The system's own wording for an error code, without its closing line break.
std::wstring SystemMessage(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  const std::unique_ptr<wchar_t, LocalFreer> owned(buffer);
  if (length == 0) return L"Error " + std::to_wstring(error) + L".";
  std::wstring text(buffer, length);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  return text;
}

void ReportFailure(DWORD error, const std::wstring& path) {
  std::wstring text = L"Worldial could not be started.\n\n" + SystemMessage(error);
  if (!path.empty()) text += L"\n\n" + path;
  MessageBoxW(nullptr, text.c_str(), kCaption, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::wstring path;
  DWORD error = ProgramBesideLauncher(path);
  if (error == ERROR_SUCCESS) error = StartProgram(path);
  if (error == ERROR_SUCCESS) return 0;
  ReportFailure(error, path);
  return static_cast<int>(error);
}
