/*
 * Gives the end-to-end tests their file access and their grip on windows of another process.
 * Window lookups run an enumeration whose callback fills a small struct on the caller's stack, and
 * the waiting versions repeat that inside WaitUntil until a match appears or time runs out.
 * FindDescendant is the base: it locates the file-name box and turns a button caption into the
 * control id that PressButton needs. Failures come back as null, false, -1 or empty bytes, except
 * that creating the scratch folder and writing a file throw.
 */
#include "file_dialog_helpers.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace worldial::e2e {
namespace {

// The common dialogs' file-name control: an edit box of its own (edt1) in older layouts, a combo
// box (cmb13) with the edit box somewhere inside it in the Explorer layout.
constexpr int kFileNameEditId = 0x480;
constexpr int kFileNameComboId = 0x47C;
constexpr DWORD kMessageTimeout = 5000;

// Deletes depth first, because RemoveDirectoryW takes only an empty folder. Errors are ignored, so
// a folder that does not exist is simply passed over.
void DeleteTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      // Following these two entries would recurse into the same folder or climb to its parent.
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        DeleteTree(path);
      } else {
        // DeleteFileW refuses a read-only file, so the attribute is cleared first.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    // Closed before the removal below, since an open search handle can keep the folder in place.
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

}  // namespace

HWND FileNameBox(HWND fileDialog) {
  HWND control = GetDlgItem(fileDialog, kFileNameComboId);
  if (!control) control = GetDlgItem(fileDialog, kFileNameEditId);
  if (!control) return nullptr;
  if (_wcsicmp(ClassName(control).c_str(), L"Edit") == 0) return control;
  return FindDescendant(control, L"Edit", L"");
}

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  // The process id separates parallel test runs and the counter separates folders within one run:
  // process 1234 gets names ending in 1234-0, then 1234-1.
  path_ = std::wstring(temp) + L"worldial-e2e-files-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(counter++);
  DeleteTree(path_);  // left over from a crashed run with the same process id
  // Also fails when the folder still exists, so a leftover that could not be deleted stops the
  // test instead of mixing old files in.
  if (!CreateDirectoryW(path_.c_str(), nullptr)) throw std::runtime_error("temporary folder not created");
}

TempFolder::~TempFolder() { DeleteTree(path_); }

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

long long FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  // The high half is widened before the shift: high 1 and low 5 give 4294967301.
  return static_cast<long long>((static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
}

std::string ReadFileBytes(const std::wstring& path) {
  // Shared every way: the program may still hold the handle it renamed the file through.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("file not written");
}

std::string AsciiBytes(const std::wstring& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (wchar_t c : text) bytes.push_back(static_cast<char>(c));
  return bytes;
}

// Returns the first match in enumeration order. The class is compared without regard to case, the
// text exactly.
HWND FindDescendant(HWND parent, const std::wstring& className, const std::wstring& text) {
  struct Search {
    const std::wstring& className;
    const std::wstring& text;
    HWND found = nullptr;
  } search{className, text};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM parameter) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(parameter);
        // A child whose parent is hidden counts as invisible too.
        if (!IsWindowVisible(child)) return TRUE;
        if (!s.className.empty() && _wcsicmp(ClassName(child).c_str(), s.className.c_str()) != 0) return TRUE;
        if (!s.text.empty() && WindowText(child) != s.text) return TRUE;
        s.found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForFileDialog(DWORD processId, const std::wstring& caption, std::chrono::milliseconds timeout) {
  struct Search {
    DWORD processId;
    const std::wstring& caption;
    HWND found = nullptr;
  } search{processId, caption};
  WaitUntil(
      [&] {
        search.found = nullptr;
        EnumWindows(
            [](HWND window, LPARAM parameter) -> BOOL {
              auto& s = *reinterpret_cast<Search*>(parameter);
              DWORD owner = 0;
              GetWindowThreadProcessId(window, &owner);
              // Message boxes share this dialog class; the file-name box check below tells them
              // apart.
              if (owner != s.processId || !IsWindowVisible(window) || ClassName(window) != L"#32770") return TRUE;
              if (!s.caption.empty() && WindowText(window) != s.caption) return TRUE;
              if (!FileNameBox(window)) return TRUE;
              s.found = window;
              return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      timeout);
  return search.found;
}

bool ChooseFile(HWND fileDialog, const std::wstring& path) {
  HWND edit = FileNameBox(fileDialog);
  if (!edit) return false;
  DWORD_PTR result = 0;
  // The timeout keeps a hung program from blocking the test. The system copies WM_SETTEXT's string
  // into the other process.
  if (!SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), SMTO_ABORTIFHUNG,
                           kMessageTimeout, &result)) {
    return false;
  }
  WorldialProcess::PressButton(fileDialog, IDOK);
  return true;
}

// Passing the previous box as `other` lets a test wait for a second question with identical
// caption and text.
HWND WaitForMessageBox(WorldialProcess& process, const std::wstring& caption, const std::wstring& text, HWND other,
                       std::chrono::milliseconds timeout) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        // No wait here: the outer WaitUntil does the polling and keeps the time limit.
        HWND box = process.WaitForDialog(caption, 0ms);
        if (!box || box == other || WorldialProcess::DialogStaticText(box) != text) return false;
        found = box;
        return true;
      },
      timeout);
  return found;
}

bool PressButtonByText(HWND dialog, const std::wstring& caption) {
  HWND button = FindDescendant(dialog, L"Button", caption);
  if (!button) return false;
  WorldialProcess::PressButton(dialog, GetDlgCtrlID(button));
  return true;
}

bool Dismiss(HWND dialog, int buttonId) {
  WorldialProcess::PressButton(dialog, buttonId);
  return WaitUntil([&] { return !IsWindow(dialog); });
}

COLORREF ScreenPixel(POINT point) {
  // A null window means the whole screen, so a window covering the point supplies the colour.
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

}  // namespace worldial::e2e
