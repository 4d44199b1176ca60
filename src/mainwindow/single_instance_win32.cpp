#include "mainwindow/single_instance_win32.h"

#include <sddl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "common/app_identity.h"
#include "wingui/app_identity_win32.h"
#include "mainwindow/command_line.h"
#include "mainwindow/main_window_win32.h"
#include "winservices/cut_at_null.h"

namespace worldial {
namespace {

// Marks our WM_COPYDATA among any other program's. Its data: the later start's process id, then
// its argument text.
constexpr ULONG_PTR kHandOverTag = 0x57444C32;
constexpr DWORD kIdBytes = sizeof(std::uint32_t);
// A command line holds at most 32767 characters.
constexpr DWORD kMaxTextBytes = 32767 * sizeof(wchar_t);
// Between looks for the running copy's window, and between tries while that window is not ready.
constexpr DWORD kRetryPause = 100;

// "Local\Worldial-<user SID>": one copy per user in this session; another account's copy (run as)
// is none of ours. Empty when the user cannot be told.
std::wstring MutexName() {
  UniqueKernelHandle token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put())) return {};
  DWORD size = 0;
  GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
  if (size == 0) return {};
  std::vector<BYTE> user(size);
  if (!GetTokenInformation(token.get(), TokenUser, user.data(), size, &size)) return {};
  wchar_t* sid = nullptr;
  if (!ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid, &sid)) return {};
  const UniqueLocalMemory<wchar_t> owned(sid);
  return std::wstring(L"Local\\Worldial-") + sid;
}

// The event on which a later start waits for its text's turn in the running copy, named after the
// later start's process in the user's own names.
std::wstring TurnEventName(const std::wstring& mutexName, std::uint32_t laterCopyId) {
  return mutexName + L"-turn-" + std::to_wstring(laterCopyId);
}

std::wstring ProgramPathOf(DWORD processId) {
  const UniqueKernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process) return {};
  std::wstring path(32768, L'\0');
  DWORD length = static_cast<DWORD>(path.size());
  if (!QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) return {};
  return path.substr(0, length);
}

// The running copy's main window: a window of our class whose process runs a program file of our
// name (from any folder: an installed copy and a copied one are the same program).
HWND RunningMainWindow() {
  const std::wstring ownName = FileNameOf(ProgramPath());
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, kMainWindowClass, nullptr)) != nullptr;) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == GetCurrentProcessId()) continue;
    const std::wstring name = FileNameOf(ProgramPathOf(processId));
    if (!name.empty() && CompareStringOrdinal(name.c_str(), -1, ownName.c_str(), -1, TRUE) == CSTR_EQUAL) {
      return window;
    }
  }
  return nullptr;
}

// A settings file's path as the running copy can open it: absolute, from this start's current folder.
std::wstring TextToHandOver(const std::wstring& argumentText) {
  if (!NamesSettingsFile(argumentText)) return argumentText;
  const std::wstring path = SettingsFilePath(argumentText);
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return argumentText;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return argumentText;
  full.resize(length);
  return full;
}

enum class HandOverResult { Taken, NotTaken, NoAnswer };

// A window that exists may not be ready: its copy may still be creating it (and not yet reading
// its messages, which the system takes for a hung program), or be closing. It answers when it
// took the text; a window that did not take it is tried again. A copy that does not answer at all
// within the time left is not: it may still act on the text later, and must not get it twice.
HandOverResult HandOver(HWND window, DWORD processId, const std::wstring& text, std::chrono::milliseconds timeLeft) {
  // The user started us, so the running copy may take the foreground in our place.
  AllowSetForegroundWindow(processId);
  const std::uint32_t ownId = GetCurrentProcessId();
  std::vector<BYTE> bytes(kIdBytes + text.size() * sizeof(wchar_t));
  std::memcpy(bytes.data(), &ownId, kIdBytes);
  std::memcpy(bytes.data() + kIdBytes, text.data(), text.size() * sizeof(wchar_t));
  COPYDATASTRUCT data{kHandOverTag, static_cast<DWORD>(bytes.size()), bytes.data()};
  DWORD_PTR taken = FALSE;
  SetLastError(ERROR_SUCCESS);
  const auto timeout = static_cast<UINT>(std::max<std::chrono::milliseconds::rep>(timeLeft.count(), 1));
  if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, timeout, &taken)) {
    return taken ? HandOverResult::Taken : HandOverResult::NotTaken;
  }
  return GetLastError() == ERROR_TIMEOUT ? HandOverResult::NoAnswer : HandOverResult::NotTaken;
}

}  // namespace

std::optional<HandedOverStart> HandedOverStartOf(const COPYDATASTRUCT& data) {
  if (data.dwData != kHandOverTag || data.cbData < kIdBytes || data.lpData == nullptr) return std::nullopt;
  const DWORD textBytes = data.cbData - kIdBytes;
  if (textBytes % sizeof(wchar_t) != 0 || textBytes > kMaxTextBytes) return std::nullopt;
  HandedOverStart start;
  const auto* bytes = static_cast<const BYTE*>(data.lpData);
  std::memcpy(&start.laterCopyId, bytes, kIdBytes);
  // Copied out, since the system need not align the text for wchar_t after the id.
  std::wstring text(textBytes / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), bytes + kIdBytes, textBytes);
  start.argumentText = CutAtNull(text);
  return start;
}

SingleInstance::SingleInstance(const std::wstring& argumentText, std::chrono::milliseconds wait) {
  const std::wstring name = MutexName();
  if (name.empty()) return;
  // Owned from the start, so that a later start can wait for this copy to end.
  mutex_.reset(CreateMutexW(nullptr, TRUE, name.c_str()));
  if (!mutex_ || GetLastError() != ERROR_ALREADY_EXISTS) return;

  otherCopyRuns_ = true;
  turn_.reset(CreateEventW(nullptr, TRUE, FALSE, TurnEventName(name, GetCurrentProcessId()).c_str()));
  const std::wstring text = TextToHandOver(argumentText);
  auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const auto timeLeft =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (timeLeft.count() <= 0) break;
    if (HWND running = RunningMainWindow()) {
      DWORD processId = 0;
      GetWindowThreadProcessId(running, &processId);
      // Opened before the hand-over, so that its end is seen even when it comes at once.
      const UniqueKernelHandle runningCopy(OpenProcess(SYNCHRONIZE, FALSE, processId));
      const HandOverResult result = HandOver(running, processId, text, timeLeft);
      if (result == HandOverResult::NoAnswer) break;
      if (result == HandOverResult::Taken) {
        if (WaitForTurn(runningCopy.get())) {
          handedOver_ = true;
          break;
        }
        // That copy ended before it acted on the text (an error report's Exit, say): the copy that
        // runs now gets it, or none runs and this start is the one.
        deadline = std::chrono::steady_clock::now() + wait;
        continue;
      }
    }
    // No window ready yet: the running copy is starting, or it is ending, and then this start is the one.
    const DWORD waited = WaitForSingleObject(mutex_.get(), kRetryPause);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
      otherCopyRuns_ = false;
      return;
    }
  }
  mutex_.reset();
}

bool SingleInstance::WaitForTurn(HANDLE runningCopy) const {
  // Without the event nothing tells the turn: taken is then as good as it gets.
  if (!turn_) return true;
  // Without the copy's process, the single-instance claim tells its end: once this start holds
  // it, no copy runs.
  const HANDLE handles[] = {turn_.get(), runningCopy ? runningCopy : mutex_.get()};
  const DWORD waited = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
  // A wait that fails tells nothing: the text is taken, and must never be handed over twice.
  if (waited == WAIT_OBJECT_0 || waited == WAIT_FAILED) return true;
  // The copy ended: its last act may have been to tell the turn.
  return WaitForSingleObject(turn_.get(), 0) == WAIT_OBJECT_0;
}

void SingleInstance::TellTurnCame(std::uint32_t laterCopyId) {
  const std::wstring name = MutexName();
  if (name.empty()) return;
  // A later start that ended meanwhile has no event left: nothing waits.
  const UniqueKernelHandle turn(OpenEventW(EVENT_MODIFY_STATE, FALSE, TurnEventName(name, laterCopyId).c_str()));
  if (turn) SetEvent(turn.get());
}

void SingleInstance::SayNotHandedOver(const std::wstring& argumentText) {
  std::wstring text = std::wstring(kAppTitle) +
                      L" is already running but did not answer, so it was not given this start's command line.";
  if (!argumentText.empty()) text += L"\n\n" + argumentText;
  text += L"\n\nTry again once it answers.";
  MessageBoxW(nullptr, text.c_str(), kAppTitle, MB_OK | MB_ICONERROR);
}

}  // namespace worldial
