// Dialogs opened and closed, the pane grid grown and shrunk, failures reported and continued,
// many times over: the program's windows, GDI objects and kernel handles come back to where
// they were. WORLDIAL_LEAK_CYCLES sets the number of rounds (10 unless given).
#include <gtest/gtest.h>
#include <winternl.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include "file_dialog_helpers.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "settings/frm_options_win32.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr wchar_t kErrorCaption[] = L"Worldial Program Error";

// What the process holds, counted from outside (GetGuiResources is no help under Wine).
struct Resources {
  int windows = 0;
  int gdiObjects = 0;
  int kernelHandles = 0;
  bool operator==(const Resources&) const = default;
};

// Top-level windows of the process and every window inside them.
int WindowCount(DWORD processId) {
  int count = 0;
  for (HWND window : ProcessWindows(processId)) {
    ++count;
    EnumChildWindows(
        window,
        [](HWND, LPARAM counter) -> BOOL {
          ++*reinterpret_cast<int*>(counter);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
  }
  return count;
}

// The process's GDI handle table, which the system maps into it and names in its PEB: entries
// with a type are objects in use.
struct GdiHandleEntry {
  UINT64 object;
  ULONG owner;
  USHORT unique;
  UCHAR type;
  UCHAR flags;
  UINT64 userPointer;
};
constexpr std::size_t kGdiHandleCount = 0x10000;
constexpr std::size_t kPebGdiSharedHandleTable = 0xF8;

int GdiObjectCount(HANDLE process) {
  PROCESS_BASIC_INFORMATION basic{};
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof(basic), nullptr) != 0) return -1;
  UINT64 table = 0;
  if (!ReadProcessMemory(process, reinterpret_cast<const BYTE*>(basic.PebBaseAddress) + kPebGdiSharedHandleTable,
                         &table, sizeof(table), nullptr) ||
      table == 0) {
    return -1;
  }
  std::vector<GdiHandleEntry> entries(kGdiHandleCount);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                         entries.size() * sizeof(GdiHandleEntry), nullptr)) {
    return -1;
  }
  int count = 0;
  for (const auto& entry : entries) count += entry.type != 0;
  return count;
}

// The system's handle list names each handle's process (the per-process count is not kept here).
struct SystemHandleEntry {
  ULONG ownerPid;
  BYTE objectType;
  BYTE handleFlags;
  USHORT handleValue;
  PVOID objectPointer;
  ULONG accessMask;
};
struct SystemHandleList {
  ULONG count;
  SystemHandleEntry handles[1];
};

int KernelHandleCount(DWORD processId) {
  constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
  constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);
  std::vector<BYTE> buffer(1 << 16);
  NTSTATUS status;
  ULONG needed = 0;
  while ((status = NtQuerySystemInformation(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()),
                                            &needed)) == kInfoLengthMismatch) {
    buffer.resize(std::max<std::size_t>(buffer.size() * 2, needed));
  }
  if (status != 0) return -1;
  const auto* list = reinterpret_cast<const SystemHandleList*>(buffer.data());
  int count = 0;
  for (ULONG i = 0; i < list->count; ++i) count += list->handles[i].ownerPid == processId;
  return count;
}

Resources Measure(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  Resources resources{WindowCount(processId), GdiObjectCount(process), KernelHandleCount(processId)};
  CloseHandle(process);
  return resources;
}

// The counts once they hold still: a repaint or a dialog's teardown still under way when a count
// is taken holds objects of its own for a moment.
Resources SettledMeasure(HWND main, DWORD processId) {
  Resources last = Measure(processId);
  for (int look = 0; look < 50; ++look) {
    RoundTrip(main);
    const Resources now = Measure(processId);
    if (now == last) return now;
    last = now;
  }
  return last;
}

int CycleCount() {
  const char* given = std::getenv("WORLDIAL_LEAK_CYCLES");
  return given ? std::atoi(given) : 10;
}

class ResourceLeaks : public WithoutSettings {
 protected:
  static LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result);
    return static_cast<LRESULT>(result);
  }

  static void SetPaneCountThroughOptions(WorldialProcess& worldial, int count) {
    worldial.Command(IDM_OPTIONS);
    HWND options = worldial.WaitForDialog(L"Options");
    ASSERT_TRUE(options);
    HWND list = GetDlgItem(options, options_ids::kCombo1);
    Send(list, CB_SETCURSEL, count - 1);
    Send(options, WM_COMMAND, MAKEWPARAM(options_ids::kCombo1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    WorldialProcess::PressButton(options, options_ids::kCmdOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(options); }));
    ASSERT_TRUE(WaitUntil([&] { return worldial.PaneCount() == count; }));
  }

  static void ShowAndCloseAbout(WorldialProcess& worldial) {
    worldial.Command(IDM_ABOUT);
    HWND about = worldial.WaitForDialog(L"About Worldial");
    ASSERT_TRUE(about);
    WorldialProcess::PressButton(about, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
  }

  // A text that is no number reaches the minute box as a paste would: the failure is reported and
  // the user continues. The text is set from a thread of its own, which waits while the report is open.
  static void ReportAndContinue(WorldialProcess& worldial, const std::wstring& text) {
    HWND minute = worldial.PaneControl(0, pane_ids::kMinText);
    std::thread paste([&] { SendMessageW(minute, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())); });
    HWND report = worldial.WaitForDialog(kErrorCaption);
    EXPECT_TRUE(report);
    if (report) {
      EXPECT_TRUE(PressButtonByText(report, L"Continue"));
    }
    paste.join();
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(report); }));
  }

  static void Cycle(WorldialProcess& worldial, int round) {
    ASSERT_NO_FATAL_FAILURE(SetPaneCountThroughOptions(worldial, 12));
    ASSERT_NO_FATAL_FAILURE(ShowAndCloseAbout(worldial));
    ASSERT_NO_FATAL_FAILURE(ReportAndContinue(worldial, round % 2 ? L"abc" : L"xyz"));
    ASSERT_NO_FATAL_FAILURE(SetPaneCountThroughOptions(worldial, 1));
  }
};

TEST_F(ResourceLeaks, DialogsPaneCountsAndReportsGiveBackWhatTheyTake) {
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  // The first round loads what stays for the whole run: classes, fonts and their caches, the common
  // controls.
  ASSERT_NO_FATAL_FAILURE(Cycle(worldial, 0));
  ASSERT_TRUE(RoundTrip(main));
  const Resources before = SettledMeasure(main, worldial.Id());
  ASSERT_GT(before.windows, 0);
  ASSERT_GT(before.gdiObjects, 0) << "the GDI handle table cannot be read";
  ASSERT_GT(before.kernelHandles, 0) << "the handle count cannot be read";

  const int cycles = CycleCount();
  for (int round = 1; round <= cycles; ++round) ASSERT_NO_FATAL_FAILURE(Cycle(worldial, round));
  ASSERT_TRUE(RoundTrip(main));
  const Resources after = SettledMeasure(main, worldial.Id());
  std::cout << cycles << " rounds: windows " << before.windows << " -> " << after.windows << ", GDI objects "
            << before.gdiObjects << " -> " << after.gdiObjects << ", kernel handles " << before.kernelHandles << " -> "
            << after.kernelHandles << "\n";
  // A leak grows with the rounds; the system loads a few bitmaps of its own once, in one round or
  // another (four under Wine).
  constexpr int kFew = 5;
  EXPECT_LE(after.windows, before.windows + kFew);
  EXPECT_LE(after.gdiObjects, before.gdiObjects + kFew);
  EXPECT_LE(after.kernelHandles, before.kernelHandles + kFew);
  EXPECT_TRUE(worldial.Running());
}

}  // namespace
}  // namespace worldial::e2e
