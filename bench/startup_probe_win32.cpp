// Times a program's start-up: launches it and waits for the first paint of its filled window: a
// visible top-level window of the given class whose child control (when an id is given) holds
// text, and in which neither the window nor any window inside it has anything left to paint. Every
// program compared thus stops at the same point, whether it fills its window before showing it or
// after. Prints the milliseconds from launch and the program's process id, and leaves it running.
// Usage: startup_probe <program> <window class> <control id or 0>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

BOOL CALLBACK NoteUnpainted(HWND child, LPARAM unpainted) {
  if (GetUpdateRect(child, nullptr, FALSE)) {
    *reinterpret_cast<bool*>(unpainted) = true;
    return FALSE;
  }
  return TRUE;
}

bool Painted(HWND window) {
  if (GetUpdateRect(window, nullptr, FALSE)) return false;
  bool unpainted = false;
  EnumChildWindows(window, NoteUnpainted, reinterpret_cast<LPARAM>(&unpainted));
  return !unpainted;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fputs("usage: startup_probe <program> <window class> <control id or 0>\n", stderr);
    return 2;
  }
  const wchar_t* className = argv[2];
  const int controlId = static_cast<int>(std::wcstol(argv[3], nullptr, 10));
  std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency{}, launched{}, now{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&launched);
  if (!CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "cannot start the program: error %lu\n", GetLastError());
    return 1;
  }
  CloseHandle(process.hThread);
  constexpr DWORD kTimeoutMs = 60000;
  const ULONGLONG deadline = GetTickCount64() + kTimeoutMs;
  while (GetTickCount64() < deadline) {
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
      std::fputs("the program ended before its window was ready\n", stderr);
      return 1;
    }
    HWND window = FindWindowW(className, nullptr);
    if (!window || !IsWindowVisible(window)) continue;
    if (controlId != 0) {
      HWND control = GetDlgItem(window, controlId);
      if (!control || GetWindowTextLengthW(control) == 0) continue;
    }
    if (!Painted(window)) continue;
    QueryPerformanceCounter(&now);
    std::printf(
        "%.1f %lu\n",
        static_cast<double>(now.QuadPart - launched.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart),
        process.dwProcessId);
    CloseHandle(process.hProcess);
    return 0;
  }
  std::fputs("timed out waiting for the window\n", stderr);
  CloseHandle(process.hProcess);
  return 1;
}
