// Drives this process's modal dialogs from a helper thread while the test's thread shows them.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/key_input_win32.h"
#include "support/wait_until_win32.h"

namespace worldial::dialog_test {

// The visible top-level windows of this process with the caption.
inline std::vector<HWND> WindowsCaptioned(const std::wstring& caption) {
  struct Search {
    std::wstring caption;
    std::vector<HWND> found;
  } search{caption, {}};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t text[256] = {};
        GetWindowTextW(window, text, 256);
        if (process == GetCurrentProcessId() && IsWindowVisible(window) && s.caption == text) s.found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

inline HWND WaitForWindow(const std::wstring& caption) {
  HWND window = nullptr;
  WaitUntil([&] {
    const auto found = WindowsCaptioned(caption);
    window = found.empty() ? nullptr : found.front();
    return window != nullptr;
  });
  return window;
}

inline std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A direct child of `dialog` with the class and text (any text when nullptr), or nullptr.
inline HWND Control(HWND dialog, const wchar_t* className, const wchar_t* text) {
  return FindWindowExW(dialog, nullptr, className, text);
}

// Presses a button as a click would: its command reaches the dialog through the message queue.
inline void Click(HWND button) {
  PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

// The control that has the keyboard focus on the thread that owns `window`.
inline HWND FocusedControl(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

// The colour the dialog gives a static control's text.
inline COLORREF TextColourOf(HWND dialog, HWND control) {
  HDC dc = CreateCompatibleDC(nullptr);
  SetTextColor(dc, RGB(1, 2, 3));
  SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
  const COLORREF colour = GetTextColor(dc);
  DeleteDC(dc);
  return colour;
}

// The texts of the tool tips that `dialog` shows for its controls.
inline std::vector<std::wstring> ToolTipTexts(HWND dialog) {
  struct Search {
    HWND dialog;
    std::vector<std::wstring> texts;
  } search{dialog, {}};
  EnumThreadWindows(
      GetWindowThreadProcessId(dialog, nullptr),
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        wchar_t className[64] = {};
        GetClassNameW(window, className, 64);
        if (GetWindow(window, GW_OWNER) != s.dialog || std::wstring(className) != TOOLTIPS_CLASSW) return TRUE;
        const auto count = SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
          wchar_t text[256] = {};
          TTTOOLINFOW tool{};
          tool.cbSize = TTTOOLINFOW_V2_SIZE;
          tool.lpszText = text;
          if (SendMessageW(window, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool))) {
            s.texts.emplace_back(text);
          }
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.texts;
}

// Runs `show`, which blocks in a modal loop, on this thread and `drive` on a helper thread. When
// `drive` has finished and `show` has not returned soon after (a failed check left a dialog
// open), the helper closes this thread's windows until it does, so a failure never hangs the run.
inline void ShowAndDrive(const std::function<void()>& show, const std::function<void()>& drive) {
  const DWORD uiThread = GetCurrentThreadId();
  std::atomic<bool> returned{false};
  std::thread helper([&] {
    drive();
    while (!WaitUntil([&] { return returned.load(); }, std::chrono::seconds(3))) {
      EnumThreadWindows(
          uiThread,
          [](HWND window, LPARAM) -> BOOL {
            if (IsWindowVisible(window)) PostMessageW(window, WM_CLOSE, 0, 0);
            return TRUE;
          },
          0);
    }
  });
  show();
  returned = true;
  helper.join();
}

}  // namespace worldial::dialog_test
