// Ten copies started at once, each with a settings file of its own, on a core that a busy loop
// keeps occupied: one of them runs the clock and asks about every file once, its own first; each
// other copy ends once its file is asked about.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "file_dialog_helpers.h"
#include "tray_and_menus_helpers.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr int kCopies = 10;
constexpr wchar_t kImportQuestion[] = L"Importing settings will overwrite any current settings!  Proceed?";

std::wstring TitleOf(int copy) { return L"Copy " + std::to_wstring(copy); }

// This process and everything it starts from now on run on one processor, which a thread of its
// own keeps busy (the system maps this onto the scheduler's affinity, as taskset does, and child
// processes inherit it).
class BusyCore {
 public:
  BusyCore() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    GetProcessAffinityMask(GetCurrentProcess(), &process, &system);
    // The processor this thread runs on now, so that parallel test runs spread over the cores.
    DWORD_PTR core = DWORD_PTR{1} << GetCurrentProcessorNumber();
    if ((process & core) == 0) core = process & (~process + 1);
    previous_ = process;
    SetProcessAffinityMask(GetCurrentProcess(), core);
    spinner_ = std::thread([this] {
      while (!stop_.load(std::memory_order_relaxed)) {
      }
    });
  }
  ~BusyCore() {
    stop_ = true;
    spinner_.join();
    SetProcessAffinityMask(GetCurrentProcess(), previous_);
  }
  BusyCore(const BusyCore&) = delete;
  BusyCore& operator=(const BusyCore&) = delete;

 private:
  DWORD_PTR previous_ = 0;
  std::atomic<bool> stop_{false};
  std::thread spinner_;
};

TEST(HandOverUnderLoad, TenCopiesStartedAtOnceOnABusyCoreAskAboutEveryFileOnceTheRunningCopysOwnFirst) {
  ClearSettings();
  TempFolder folder;
  for (int copy = 0; copy < kCopies; ++copy) {
    WriteFileBytes(folder.File(L"copy " + std::to_wstring(copy) + L".wds"),
                   AsciiBytes(L"[Worldial]\r\nHourStore0=" + std::to_wstring(copy) +
                              L"\r\nMinuteStore0=0\r\nZoneTitle0=" + TitleOf(copy) + L"\r\nTotalPanels=1\r\n"));
  }

  std::vector<std::unique_ptr<WorldialProcess>> copies;
  {
    const BusyCore busy;
    for (int copy = 0; copy < kCopies; ++copy) {
      copies.push_back(
          std::make_unique<WorldialProcess>(L"\"" + folder.File(L"copy " + std::to_wstring(copy) + L".wds") + L"\"",
                                            L"", WorldialExePath(), StartWait::None));
    }

    // The copy that runs the clock is the one with a main window; it asks about its own file first.
    WorldialProcess* running = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
          for (auto& copy : copies) {
            if (FindProcessWindow(copy->Id(), L"WorldialMainWindow", L"")) running = copy.get();
          }
          return running != nullptr;
        },
        60s));
    const int own = static_cast<int>(
        std::find_if(copies.begin(), copies.end(), [&](const auto& copy) { return copy.get() == running; }) -
        copies.begin());

    std::vector<std::wstring> asked;
    HWND previous = nullptr;
    for (int question = 0; question < kCopies; ++question) {
      HWND box = WaitForMessageBox(*running, L"Worldial Settings", kImportQuestion, previous, 60s);
      ASSERT_TRUE(box) << "asked " << question << " times";
      previous = box;
      const std::optional<std::wstring> before = ReadSetting(L"ZoneTitle0");
      ASSERT_TRUE(Dismiss(box, IDYES));
      // The import stores the file's title: that tells which file was asked about.
      ASSERT_TRUE(WaitUntil([&] { return ReadSetting(L"ZoneTitle0") != before; }, 60s));
      asked.push_back(ReadSetting(L"ZoneTitle0").value_or(L""));
    }
    EXPECT_EQ(asked.front(), TitleOf(own));
    EXPECT_EQ(std::set<std::wstring>(asked.begin(), asked.end()).size(), static_cast<std::size_t>(kCopies));

    // Every other copy ended by itself, and well: its file was asked about.
    for (auto& copy : copies) {
      if (copy.get() == running) continue;
      ASSERT_TRUE(copy->WaitForExit(60s));
      EXPECT_EQ(copy->ExitCode(), 0u);
    }
    // Nothing more to ask.
    ASSERT_TRUE(WaitUntilPostedMessagesHandled(*running));
    EXPECT_FALSE(FindProcessWindow(running->Id(), L"#32770", L"Worldial Settings"));
    EXPECT_TRUE(running->Running());
  }
  ClearSettings();
}

}  // namespace
}  // namespace worldial::e2e
