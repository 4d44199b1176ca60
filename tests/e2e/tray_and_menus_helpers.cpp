#include "tray_and_menus_helpers.h"

#include <shellapi.h>

#include <stdexcept>

#include "keyboard_helpers.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"

namespace worldial::e2e {
namespace {

constexpr UINT kTrayIconId = 1;

LRESULT HitTest(HWND window, int x, int y) {
  DWORD_PTR result = HTNOWHERE;
  SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 5000, &result);
  return static_cast<LRESULT>(result);
}

INPUT MouseButton(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

}  // namespace

bool WaitUntilPostedMessagesHandled(WorldialProcess& worldial) {
  // Posted messages are handled in order, also inside a pop-up menu's or a dialog's loop.
  static constexpr wchar_t kWitness[] = L"HourStore0";
  RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, kWitness);
  worldial.Command(IDM_SAVE_NOW);
  return WaitUntil([] { return ReadSetting(kWitness).has_value(); });
}

std::vector<HWND> OpenMenuWindows(DWORD processId) {
  std::vector<HWND> menus;
  for (HWND window : ProcessWindows(processId)) {
    if (ClassName(window) == L"#32768" && IsWindowVisible(window)) menus.push_back(window);
  }
  return menus;
}

bool PickFromContextMenu(WorldialProcess& worldial, HWND control, WORD accessKey) {
  if (!PressChord(control, {VK_SHIFT, VK_F10})) return false;
  if (!WaitUntil([&] { return !OpenMenuWindows(worldial.Id()).empty(); })) return false;
  return PressKey(accessKey) && WaitUntil([&] { return OpenMenuWindows(worldial.Id()).empty(); });
}

bool TrayIconPresent(HWND window) {
  NOTIFYICONDATAW probe{};
  probe.cbSize = sizeof(probe);
  probe.hWnd = window;
  probe.uID = kTrayIconId;
  probe.uFlags = 0;  // no field to change: only the icon's existence decides the answer
  return Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
}

bool IsTopmost(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

bool ClickFrameButton(HWND window, LRESULT hitTestCode) {
  RECT frame{};
  GetWindowRect(window, &frame);
  // The frame buttons sit in the caption row: scan it from the right, where they are.
  const int captionBottom = frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
  for (int y = frame.top + 2; y < captionBottom; y += 3) {
    for (int x = frame.right - 2; x > frame.left; --x) {
      if (HitTest(window, x, y) != hitTestCode) continue;
      // A real click lands on whatever is on top there: wait until that is this window.
      const POINT point{x, y};
      if (!WaitUntil([&] {
            SetForegroundWindow(window);
            return WindowFromPoint(point) == window;
          })) {
        return false;
      }
      if (!SetCursorPos(x, y)) return false;
      INPUT click[] = {MouseButton(MOUSEEVENTF_LEFTDOWN), MouseButton(MOUSEEVENTF_LEFTUP)};
      return SendInput(2, click, sizeof(INPUT)) == 2;
    }
  }
  return false;
}

ScratchFolder::ScratchFolder() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  wchar_t name[MAX_PATH] = {};
  // A unique name: GetTempFileName creates a file; the folder takes its name instead.
  GetTempFileNameW(temp, L"wdl", 0, name);
  DeleteFileW(name);
  path_ = name;
  if (!CreateDirectoryW(path_.c_str(), nullptr)) throw std::runtime_error("no scratch folder");
}

ScratchFolder::~ScratchFolder() {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((path_ + L"\\" + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(path_.c_str());
}

}  // namespace worldial::e2e
