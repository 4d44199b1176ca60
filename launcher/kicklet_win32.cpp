// Kicklet: starts the Worldial.exe that lies beside this launcher, without arguments, and ends.
//
// The Start-menu shortcut starts it every time, so it stays tiny: it links no C or C++ runtime, only
// the system's own kernel32 and user32, and starts at its own entry point. Hence no library
// containers, no exceptions, no static objects, no large stack frames: the text functions of
// kernel32 and blocks of the process heap serve instead.
#include <windows.h>

namespace {

constexpr wchar_t kCaption[] = L"Worldial Launcher";
constexpr wchar_t kProgramFile[] = L"Worldial.exe";
constexpr wchar_t kFailure[] = L"Worldial could not be started.\n\n";
// The longest path the system accepts, in characters with its terminating zero.
constexpr int kLongestPath = 32768;

// A zero-terminated text in a block of the process heap, freed on every path out of its scope.
// Appending cuts at the capacity, so a text never runs past its block.
class Text {
 public:
  explicit Text(int capacity)
      : characters_(static_cast<wchar_t*>(
            HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, static_cast<SIZE_T>(capacity) * sizeof(wchar_t)))),
        capacity_(characters_ != nullptr ? capacity : 0) {}
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  ~Text() {
    if (characters_ != nullptr) HeapFree(GetProcessHeap(), 0, characters_);
  }

  bool Allocated() const { return characters_ != nullptr; }
  wchar_t* Data() { return characters_; }
  const wchar_t* Data() const { return characters_; }
  int Capacity() const { return capacity_; }
  int Length() const { return characters_ != nullptr ? lstrlenW(characters_) : 0; }

  // Keeps the first `length` characters.
  void Cut(int length) {
    if (length < capacity_) characters_[length] = L'\0';
  }

  void Append(const wchar_t* more) {
    const int length = Length();
    if (length + 1 < capacity_) lstrcpynW(characters_ + length, more, capacity_ - length);
  }

 private:
  wchar_t* characters_;
  int capacity_;
};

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

// Frees what FormatMessageW allocated.
class OwnedLocal {
 public:
  OwnedLocal() = default;
  OwnedLocal(const OwnedLocal&) = delete;
  OwnedLocal& operator=(const OwnedLocal&) = delete;
  ~OwnedLocal() {
    if (text != nullptr) LocalFree(text);
  }

  wchar_t* text = nullptr;
};

// Worldial.exe in the launcher's own folder, from the launcher's full path: a shortcut may name any
// working folder, so that folder says nothing about where Worldial lies. On failure `path` holds
// nothing and the error is returned.
DWORD ProgramBesideLauncher(Text& path) {
  if (!path.Allocated()) return ERROR_NOT_ENOUGH_MEMORY;
  const DWORD length = GetModuleFileNameW(nullptr, path.Data(), static_cast<DWORD>(path.Capacity()));
  if (length == 0 || length >= static_cast<DWORD>(path.Capacity())) {
    const DWORD error = length == 0 ? GetLastError() : ERROR_INSUFFICIENT_BUFFER;
    path.Cut(0);
    return error != ERROR_SUCCESS ? error : ERROR_BAD_PATHNAME;
  }
  int slash = static_cast<int>(length);
  while (slash > 0 && path.Data()[slash - 1] != L'\\') --slash;
  // Never a relative path: that would name a file in the working folder.
  if (slash == 0) {
    path.Cut(0);
    return ERROR_BAD_PATHNAME;
  }
  if (slash + lstrlenW(kProgramFile) >= path.Capacity()) {
    path.Cut(0);
    return ERROR_FILENAME_EXCED_RANGE;
  }
  path.Cut(slash);
  path.Append(kProgramFile);
  return ERROR_SUCCESS;
}

// Starts `path` with no arguments and does not wait for it. The path is given as the program to
// run and, quoted, as the whole command line, so a space in a folder name can never make Windows
// run a shorter path such as "C:\My.exe" for "C:\My Apps\Worldial.exe".
DWORD StartProgram(const Text& path) {
  Text commandLine(path.Length() + 3);
  if (!commandLine.Allocated()) return ERROR_NOT_ENOUGH_MEMORY;
  commandLine.Append(L"\"");
  commandLine.Append(path.Data());
  commandLine.Append(L"\"");
  STARTUPINFOW startup;
  SecureZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process;
  SecureZeroMemory(&process, sizeof process);
  if (!CreateProcessW(path.Data(), commandLine.Data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return GetLastError();
  }
  const OwnedHandle processHandle(process.hProcess);
  const OwnedHandle threadHandle(process.hThread);
  return ERROR_SUCCESS;
}

// "Worldial could not be started.", the system's own wording for the error without its closing
// line break, and the path it concerns.
void ReportFailure(DWORD error, const Text& path) {
  OwnedLocal wording;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&wording.text), 0, nullptr);
  Text message(lstrlenW(kFailure) + static_cast<int>(length) + 32 + 4 + path.Length() + 1);
  if (!message.Allocated()) {
    MessageBoxW(nullptr, kFailure, kCaption, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    return;
  }
  message.Append(kFailure);
  if (length == 0 || wording.text == nullptr) {
    wchar_t number[32];
    wsprintfW(number, L"Error %lu.", error);
    message.Append(number);
  } else {
    message.Append(wording.text);
    int end = message.Length();
    while (end > 0 &&
           (message.Data()[end - 1] == L'\n' || message.Data()[end - 1] == L'\r' || message.Data()[end - 1] == L' ')) {
      --end;
    }
    message.Cut(end);
  }
  if (path.Length() > 0) {
    message.Append(L"\n\n");
    message.Append(path.Data());
  }
  MessageBoxW(nullptr, message.Data(), kCaption, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

// From here on, DLLs come from the system folder only, whatever loads them: none planted beside the
// launcher (a Downloads folder) runs in it. Windows 7 without its 2011 loader update lacks the
// function, so it is looked up rather than imported.
void LoadDllsFromSystemFolderOnly() {
  using SetDefaultDllDirectoriesFunction = BOOL WINAPI(DWORD);
  const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFunction*>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
  if (setDefault != nullptr) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

UINT Run() {
  LoadDllsFromSystemFolderOnly();
  Text path(kLongestPath);
  DWORD error = ProgramBesideLauncher(path);
  if (error == ERROR_SUCCESS) error = StartProgram(path);
  if (error == ERROR_SUCCESS) return 0;
  ReportFailure(error, path);
  return static_cast<UINT>(error);
}

}  // namespace

// The program's entry point, named to the linker in launcher/CMakeLists.txt. No runtime sets up
// anything before it, and none tears down after it.
extern "C" void WINAPI KickletEntry() { ExitProcess(Run()); }
