// Drives the real Worldial.exe from outside, as a user would: starts it, finds its windows,
// sends it commands, keys and tray notifications, and reads texts and the registry.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../support/wait_until_win32.h"

namespace worldial::e2e {

using namespace std::chrono_literals;
using worldial::kWaitLimit;
using worldial::WaitUntil;

std::wstring WindowText(HWND window);
// Sends a message and waits for the answer: everything the window's thread was doing is done.
bool RoundTrip(HWND window);
std::wstring ClassName(HWND window);

// The settings key of the program under test.
inline constexpr wchar_t kSettingsKey[] = L"Software\\Worldial\\Settings";
void ClearSettings();
void WriteSetting(const std::wstring& name, const std::wstring& value);
std::optional<std::wstring> ReadSetting(const std::wstring& name);
// A pane's keys in the settings: its offsets, its title and the zone it follows. An empty text is a
// key left unwritten.
struct StoredPane {
  std::wstring hour = {};
  std::wstring minute = {};
  std::wstring title = {};
  std::wstring zone = {};
};
// Writes the pane count and each pane's keys.
void StorePanes(const std::vector<StoredPane>& panes);
std::optional<std::wstring> ReadRegistryString(HKEY root, const std::wstring& key, const std::wstring& name);

// Whether the UTC date is that day: a test that runs with the clock moved (scripts/moved-clock.sh)
// tells by it whether the clock is where it needs it.
inline bool TodayIs(int year, int month, int day) {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return now.wYear == year && now.wMonth == month && now.wDay == day;
}

// A moment of local time, to the minute.
SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute);
// The user's locale texts, as the program shows them.
std::wstring ShortDate(const SYSTEMTIME& time);
std::wstring LongTime(const SYSTEMTIME& time);
std::wstring ShortTime(const SYSTEMTIME& time);
// The general date-and-time text of local time now plus the offsets, allowing for a tick in between.
std::vector<std::wstring> ShiftedNowTexts(int hours, int minutes);

// The moment scripts/moved-clock.sh moved the clock to, when this run has it moved: tests that need
// the clock elsewhere skip themselves in any other run (the plain run leaves them out), and fail
// in a moved-clock run that finds the clock where it does not need it.
std::optional<std::string> MovedClock();
inline constexpr const char* kNeedsMovedClock = "runs with the clock moved (scripts/moved-clock.sh)";

// The top-level windows of the given process, in Z order.
std::vector<HWND> ProcessWindows(DWORD processId);
// A top-level window of the given process with that class and caption (either may be empty).
HWND FindProcessWindow(DWORD processId, const std::wstring& className, const std::wstring& caption);

// The text of the tool tip that a tool tip window of the process shows for `control`, a child of
// `parent`; nothing when none of them has that tool. Read through memory of the program's own, since
// tool tip messages carry pointers that only the program's process can follow.
std::optional<std::wstring> ToolTipText(DWORD processId, HWND parent, HWND control);

std::wstring WorldialExePath();

// Whether starting a copy waits until it waits for input (or a while), or returns at once: copies
// started without waiting race each other as a user's many double-clicks do.
enum class StartWait { ForInputIdle, None };

class WorldialProcess {
 public:
  // Starts Worldial (dist/Worldial.exe unless another copy is named) with the argument text, in
  // `folder` (or the current folder).
  explicit WorldialProcess(const std::wstring& arguments = L"", const std::wstring& folder = L"",
                           const std::wstring& exePath = WorldialExePath(), StartWait wait = StartWait::ForInputIdle);
  ~WorldialProcess();
  WorldialProcess(const WorldialProcess&) = delete;
  WorldialProcess& operator=(const WorldialProcess&) = delete;

  DWORD Id() const { return info_.dwProcessId; }
  // The main window once it exists (visible or not) and start-up has filled its panes and ended
  // (or waits in a question of its own); nullptr when that does not happen.
  HWND Main();
  bool WaitForExit(std::chrono::milliseconds timeout = kWaitLimit);
  bool Running() const;
  // The exit code once the process has ended.
  DWORD ExitCode() const;

  // The pane windows and their controls.
  HWND Pane(int index);
  HWND PaneControl(int index, int controlId);
  int PaneCount();
  std::wstring PaneText(int index, int controlId) { return WindowText(PaneControl(index, controlId)); }
  // The pane's working-hours mark; "" while it shows none.
  std::wstring WorkingMark(int index);
  // Replaces an offset box's or title's text as typing would: select all, then one WM_CHAR per character.
  void Type(HWND edit, const std::wstring& text, bool replace = true);

  void Command(int id);                // a menu command or its shortcut
  void SystemCommand(WPARAM command);  // WM_SYSCOMMAND
  void TrayNotify(UINT mouseMessage);  // the tray icon's callback
  // A message box or dialog of this process with the caption; nullptr after the timeout.
  HWND WaitForDialog(const std::wstring& caption, std::chrono::milliseconds timeout = kWaitLimit);
  // The texts of a dialog's static controls, joined by newlines.
  static std::wstring DialogStaticText(HWND dialog);
  static void PressButton(HWND dialog, int buttonId);

 private:
  void SayWhyNotStarted() const;

  PROCESS_INFORMATION info_{};
  HWND main_ = nullptr;
};

}  // namespace worldial::e2e
