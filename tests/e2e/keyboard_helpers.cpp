#include "keyboard_helpers.h"

#include <vector>

#include "wingui/unique_handle_win32.h"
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

// Keeps the thread that owns a window from running while it lives. When a window gains the X focus,
// Wine sets the keys' state to the X server's as soon as the window's thread reads that event, which
// under load can be much later. These keys do not pass through the X server, which knows them all
// as up: read between two of them, the event releases a Ctrl already pressed, and Ctrl+P arrives as
// P. With the thread held still, it reads the event before the chord or after it, never inside.
class ThreadHeldStill {
 public:
  explicit ThreadHeldStill(HWND window) {
    const DWORD id = GetWindowThreadProcessId(window, nullptr);
    // Held still, this thread would never go on: a window of its own is refused instead.
    if (id == 0 || id == GetCurrentThreadId()) return;
    thread_.reset(OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, id));
    if (!thread_ || SuspendThread(thread_.get()) == static_cast<DWORD>(-1)) {
      thread_.reset();
      return;
    }
    // A suspension takes effect later; reading the context waits until it has.
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    GetThreadContext(thread_.get(), &context);
  }
  ThreadHeldStill(const ThreadHeldStill&) = delete;
  ThreadHeldStill& operator=(const ThreadHeldStill&) = delete;
  ~ThreadHeldStill() {
    if (thread_) ResumeThread(thread_.get());
  }
  bool Held() const { return static_cast<bool>(thread_); }

 private:
  UniqueKernelHandle thread_;
};

// Presses the keys in order and releases them in reverse order, for the thread of `receiver`.
bool SendChord(HWND receiver, std::initializer_list<WORD> virtualKeys) {
  const ThreadHeldStill held(receiver);
  if (!held.Held()) return false;
  std::vector<INPUT> inputs;
  for (WORD key : virtualKeys) inputs.push_back(Key(key, false));
  for (auto key = std::rbegin(virtualKeys); key != std::rend(virtualKeys); ++key) inputs.push_back(Key(*key, true));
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
  return SendChord(window, virtualKeys);
}

bool PressKey(WORD virtualKey) { return SendChord(GetForegroundWindow(), {virtualKey}); }

}  // namespace worldial::e2e
