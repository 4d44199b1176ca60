/*
 * Puts keystrokes into the system's input queue, where they go to whichever window has the
 * keyboard. PressChord therefore repeats a check of foreground and focus, asking for both after
 * each failed check, before it sends; PressKey sends at once.
 */
#include "keyboard_helpers.h"

#include <vector>

#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

INPUT Key(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Another process's window takes the focus only from a thread that shares its input state.
void FocusFromOutside(HWND window) {
  const DWORD target = GetWindowThreadProcessId(window, nullptr);
  const DWORD self = GetCurrentThreadId();
  const bool attached = AttachThreadInput(self, target, TRUE) != FALSE;
  SetForegroundWindow(GetAncestor(window, GA_ROOT));
  SetFocus(window);
  // Detaches only what was attached, so the two threads do not go on sharing input state.
  if (attached) AttachThreadInput(self, target, FALSE);
}

bool HasFocus(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return false;
  // Focus on a child counts, so a dialog qualifies through any of its controls.
  return info.hwndFocus == window || IsChild(window, info.hwndFocus);
}

// Presses the keys in order and releases them in reverse order.
bool SendChord(std::initializer_list<WORD> virtualKeys) {
  std::vector<INPUT> inputs;
  for (WORD key : virtualKeys) inputs.push_back(Key(key, false));
  for (auto key = std::rbegin(virtualKeys); key != std::rend(virtualKeys); ++key) inputs.push_back(Key(*key, true));
  // Fewer events accepted than sent means failure. An empty chord compares 0 with 0 and succeeds,
  // so PressChord(box, {}) only moves the focus.
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

}  // namespace

bool PressChord(HWND window, std::initializer_list<WORD> virtualKeys) {
  if (!WaitUntil([&] {
        if (GetForegroundWindow() == GetAncestor(window, GA_ROOT) && HasFocus(window)) return true;
        FocusFromOutside(window);
        return false;
      })) {
    return false;
  }
  return SendChord(virtualKeys);
}

bool PressKey(WORD virtualKey) { return SendChord({virtualKey}); }

}  // namespace worldial::e2e
