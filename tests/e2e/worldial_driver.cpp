/*
 * Drives the program under test from outside its process: starts it, finds its windows, sends it
 * input and reads back texts and registry values. Each helper that needs the main window goes
 * through Main, which waits for start-up once and then reuses the handle. Commands and tray
 * notifications are posted and return at once, so a test must wait for their effect; typed text is
 * sent and has been handled on return. The free functions work on plain window handles, process
 * ids and settings, and the class builds on them.
 */
#include "worldial_driver.h"

#include <commctrl.h>

#include "pane/pane_control_ids.h"

#include <cstdlib>
#include <cwchar>
#include <iostream>
#include <stdexcept>
#include <string>

namespace worldial::e2e {
namespace {

constexpr UINT kTrayCallbackMessage = WM_APP + 1;
constexpr DWORD kMessageTimeout = 5000;

}  // namespace

// A null window gives a visible placeholder rather than an empty text, so a failed comparison
// shows that the window was missing. A window that doesn't answer in time gives an empty text.
std::wstring WindowText(HWND window) {
  if (!window) return L"<no window>";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeout, &length)) return {};
  // Room for the terminator, which WM_GETTEXT writes but doesn't count: "Oslo" has length 4, needs
  // 5 characters and reports 4 copied, so the resize below drops the terminator.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      kMessageTimeout, &copied);
  text.resize(copied);
  return text;
}

// WM_NULL changes nothing; the answer only proves that the window's thread got round to handling
// messages.
bool RoundTrip(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kMessageTimeout, &result) != 0;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

void ClearSettings() { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Worldial"); }

void WriteSetting(const std::wstring& name, const std::wstring& value) {
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
  // The stored size is in bytes and includes the terminator: "Oslo" takes (4 + 1) * 2 = 10.
  RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

void StorePanes(const std::vector<StoredPane>& panes) {
  WriteSetting(L"NumPanes", std::to_wstring(panes.size()));
  for (std::size_t i = 0; i < panes.size(); ++i) {
    const std::wstring index = std::to_wstring(i);
    for (const auto& [key, text] :
         {std::pair{L"HourStore", &panes[i].hour}, std::pair{L"MinuteStore", &panes[i].minute},
          std::pair{L"ZoneTitle", &panes[i].title}, std::pair{L"TimeZone", &panes[i].zone}}) {
      // An empty field leaves no value behind, so the program meets a missing setting, not an
      // empty one. A title in panes[2] becomes "ZoneTitle2".
      if (!text->empty()) WriteSetting(key + index, *text);
    }
  }
}

std::optional<std::wstring> ReadRegistryString(HKEY root, const std::wstring& key, const std::wstring& name) {
  wchar_t value[4096] = {};
  DWORD bytes = sizeof(value);
  // A missing value, one of another type and one too long for the buffer all end as nullopt.
  if (RegGetValueW(root, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value, &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(value);
}

std::optional<std::wstring> ReadSetting(const std::wstring& name) {
  return ReadRegistryString(HKEY_CURRENT_USER, kSettingsKey, name);
}

std::optional<std::string> MovedClock() {
  const char* moment = std::getenv("WORLDIAL_MOVED_CLOCK");
  if (!moment || !*moment) return std::nullopt;
  return moment;
}

std::wstring ShortDate(const SYSTEMTIME& time) {
  wchar_t text[128] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, 128, nullptr);
  return text;
}

std::wstring LongTime(const SYSTEMTIME& time) {
  wchar_t text[128] = {};
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &time, nullptr, text, 128);
  return text;
}

std::wstring ShortTime(const SYSTEMTIME& time) {
  wchar_t text[64] = {};
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &time, nullptr, text, 64);
  return text;
}

SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute) {
  // The third field is the day of the week, left at 0 because the formatting functions don't use
  // it.
  return {year, month, 0, day, hour, minute, 0, 0};
}

// Returns three acceptable texts, one second apart, because the program and the test read the
// clock at slightly different moments. Local time is shifted by plain arithmetic, so no daylight
// saving change is applied.
std::vector<std::wstring> ShiftedNowTexts(int hours, int minutes) {
  std::vector<std::wstring> texts;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  FILETIME file{};
  SystemTimeToFileTime(&now, &file);
  ULARGE_INTEGER ticks{};
  ticks.LowPart = file.dwLowDateTime;
  ticks.HighPart = file.dwHighDateTime;
  constexpr long long kSecond = 10000000LL;
  for (int slack : {-1, 0, 1}) {
    ULARGE_INTEGER shifted = ticks;
    // For hours = -3 and minutes = 30 the shift is -10800 + 1800 = -9000 seconds, give or take
    // one. The negative product wraps when made unsigned, and the wrapping addition then subtracts
    // as intended.
    shifted.QuadPart += static_cast<ULONGLONG>((hours * 3600LL + minutes * 60LL + slack) * kSecond);
    FILETIME shiftedFile{shifted.LowPart, shifted.HighPart};
    SYSTEMTIME time{};
    FileTimeToSystemTime(&shiftedFile, &time);
    // Exactly at 00:00:00 the expected text is the date alone; one second later it has both parts.
    const bool midnight = time.wHour == 0 && time.wMinute == 0 && time.wSecond == 0;
    texts.push_back(midnight ? ShortDate(time) : ShortDate(time) + L" " + LongTime(time));
  }
  return texts;
}

// Collects top-level windows only, hidden ones included, so callers that care must check
// visibility themselves.
std::vector<HWND> ProcessWindows(DWORD processId) {
  struct Search {
    DWORD processId;
    std::vector<HWND> found;
  } search{processId, {}};
  EnumWindows(
      [](HWND window, LPARAM parameter) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(parameter);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s.processId) s.found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// An empty class name or caption matches anything; the first match in enumeration order wins.
HWND FindProcessWindow(DWORD processId, const std::wstring& className, const std::wstring& caption) {
  for (HWND window : ProcessWindows(processId)) {
    if (!className.empty() && ClassName(window) != className) continue;
    if (!caption.empty() && WindowText(window) != caption) continue;
    return window;
  }
  return nullptr;
}

// Tooltip messages carry pointers that Windows doesn't translate between processes, so the
// structure must live in the program's own memory. Both processes need the same pointer size, or
// the layout would differ.
std::optional<std::wstring> ToolTipText(DWORD processId, HWND parent, HWND control) {
  const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return std::nullopt;
  // One block in the program: the tool's description, then room for its text.
  struct Exchange {
    TTTOOLINFOW tool;
    wchar_t text[512];
  };
  auto* remote = static_cast<Exchange*>(
      VirtualAllocEx(process, nullptr, sizeof(Exchange), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  std::optional<std::wstring> found;
  // If the allocation failed, the empty list skips the loop and control still reaches the
  // clean-up.
  for (HWND window : remote ? ProcessWindows(processId) : std::vector<HWND>{}) {
    if (ClassName(window) != TOOLTIPS_CLASSW) continue;
    Exchange local{};
    local.tool.cbSize = TTTOOLINFOW_V2_SIZE;
    local.tool.hwnd = parent;
    local.tool.uId = reinterpret_cast<UINT_PTR>(control);
    // Only an address is computed here; it is valid in the other process and must not be read
    // through directly.
    local.tool.lpszText = remote->text;
    const auto toolAddress = reinterpret_cast<LPARAM>(&remote->tool);
    if (!WriteProcessMemory(process, remote, &local, sizeof(local), nullptr) ||
        !SendMessageW(window, TTM_GETTOOLINFOW, 0, toolAddress)) {
      continue;
    }
    // Asking for the tool wrote its text pointer over ours: give the room for the text again.
    WriteProcessMemory(process, remote, &local, sizeof(local), nullptr);
    SendMessageW(window, TTM_GETTEXTW, std::size(local.text), toolAddress);
    if (ReadProcessMemory(process, remote->text, local.text, sizeof(local.text), nullptr)) {
      local.text[std::size(local.text) - 1] = L'\0';
      found = local.text;
    }
    break;
  }
  if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return found;
}

std::wstring WorldialExePath() { return WORLDIAL_EXE_PATH; }

WorldialProcess::WorldialProcess(const std::wstring& arguments, const std::wstring& folder, const std::wstring& exePath,
                                 StartWait wait) {
  std::wstring commandLine = L"\"" + exePath + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  // CreateProcessW may write into the command line, hence the modifiable buffer. An empty folder
  // lets the program inherit the test's current directory.
  if (!CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info_)) {
    throw std::runtime_error("Worldial.exe could not be started: error " + std::to_string(GetLastError()));
  }
  if (wait == StartWait::ForInputIdle) WaitForInputIdle(info_.hProcess, 10000);
}

WorldialProcess::~WorldialProcess() {
  if (Running()) {
    // Until it has ended, the next test's copy would hand its start over to this one and end.
    TerminateProcess(info_.hProcess, 1);
    WaitForSingleObject(info_.hProcess, static_cast<DWORD>(std::chrono::milliseconds(kWaitLimit).count()));
  }
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

// A zero wait that times out means the process handle isn't signalled yet, so the process still
// runs.
bool WorldialProcess::Running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

DWORD WorldialProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

bool WorldialProcess::WaitForExit(std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return !Running(); }, timeout);
}

HWND WorldialProcess::Main() {
  // A cached handle counts only while its window exists; otherwise the search starts again.
  if (main_ && IsWindow(main_)) return main_;
  HWND found = nullptr;
  const auto titled = [&](int pane) {
    HWND title = GetDlgItem(GetDlgItem(found, pane_ids::kFirstPane + pane), pane_ids::kZoneTitle);
    // The null check matters: WindowText would return its non-empty placeholder for a missing
    // control, which would pass as a filled title.
    return title && !WindowText(title).empty();
  };
  // Every pane exists before the first is filled, and start-up fills them in order. The first start
  // in a fresh prefix is slow.
  const bool filled = WaitUntil(
      [&] {
        found = FindProcessWindow(Id(), L"WorldialMainWindow", L"");
        int count = 0;
        while (found && GetDlgItem(found, pane_ids::kFirstPane + count)) ++count;
        // With six panes this checks panes 0 and 5; as filling runs in order, the ones between are
        // then filled too.
        return count > 0 && titled(0) && titled(count - 1);
      },
      kWaitLimit);
  // The thread answers only when it waits for input again: after the start-up steps, or inside a
  // question that start-up asks.
  if (!filled) {
    SayWhyNotStarted();
    return nullptr;
  }
  // The handle isn't cached on a timeout, so the next call tries afresh.
  if (!RoundTrip(found)) return nullptr;
  main_ = found;
  return main_;
}

// What the program shows or how it ended, so that a start that fails says why in the test's output.
void WorldialProcess::SayWhyNotStarted() const {
  std::wcerr << L"Worldial shows no filled main window";
  DWORD exitCode = 0;
  if (GetExitCodeProcess(info_.hProcess, &exitCode) && exitCode != STILL_ACTIVE) {
    std::wcerr << L"; it ended with exit code 0x" << std::hex << exitCode << std::dec << L"\n";
    return;
  }
  std::wcerr << L"; its windows:\n";
  const auto say = [](HWND window, const wchar_t* indent) {
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    std::wcerr << indent << className << L" \"" << WindowText(window) << L"\"\n";
  };
  for (HWND window : ProcessWindows(Id())) {
    say(window, L"  ");
    // The controls' texts: an error report's log, a question's words.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) say(child, L"    ");
  }
}

HWND WorldialProcess::Pane(int index) { return GetDlgItem(Main(), pane_ids::kFirstPane + index); }

HWND WorldialProcess::PaneControl(int index, int controlId) { return GetDlgItem(Pane(index), controlId); }

// Counts upwards until an index has no window, which relies on pane identifiers being consecutive.
int WorldialProcess::PaneCount() {
  int count = 0;
  while (Pane(count)) ++count;
  return count;
}

void WorldialProcess::Type(HWND edit, const std::wstring& text, bool replace) {
  // Selects everything so that the first character replaces the old text. With an empty text
  // nothing is typed, and the old content stays.
  if (replace) SendMessageW(edit, EM_SETSEL, 0, -1);
  for (wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 1);
}

// Posting keeps the test running even when the command opens a modal dialog, where a sent message
// would wait for it to close.
void WorldialProcess::Command(int id) { PostMessageW(Main(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }

void WorldialProcess::SystemCommand(WPARAM command) { PostMessageW(Main(), WM_SYSCOMMAND, command, 0); }

void WorldialProcess::TrayNotify(UINT mouseMessage) {
  // Imitates the shell's callback: the icon's identifier, 1, and then the mouse message.
  PostMessageW(Main(), kTrayCallbackMessage, 1, static_cast<LPARAM>(mouseMessage));
}

HWND WorldialProcess::WaitForDialog(const std::wstring& caption, std::chrono::milliseconds timeout) {
  HWND dialog = nullptr;
  WaitUntil(
      [&] {
        dialog = FindProcessWindow(Id(), L"#32770", caption);
        return dialog && IsWindowVisible(dialog);
      },
      timeout);
  // Checked again because the wait may have timed out with a matching dialog that is still hidden.
  return dialog && IsWindowVisible(dialog) ? dialog : nullptr;
}

std::wstring WorldialProcess::WorkingMark(int index) {
  HWND line = PaneControl(index, pane_ids::kWorkingMark);
  return line ? WindowText(line) : L"";
}

// Joins the non-empty texts with line breaks between them, none at the ends; a caller that wants
// to match whole lines adds those itself.
std::wstring WorldialProcess::DialogStaticText(HWND dialog) {
  std::wstring texts;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (_wcsicmp(ClassName(child).c_str(), L"Static") != 0) continue;
    const std::wstring text = WindowText(child);
    if (text.empty()) continue;
    if (!texts.empty()) texts += L"\n";
    texts += text;
  }
  return texts;
}

void WorldialProcess::PressButton(HWND dialog, int buttonId) {
  // Posts the notification a click would cause, with the button's handle, without touching the
  // mouse or focus.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonId)));
}

}  // namespace worldial::e2e
