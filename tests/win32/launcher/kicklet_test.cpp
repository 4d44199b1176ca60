// Kicklet run as a program, with a probe standing in for Worldial.exe: which file it starts, how,
// and what the user sees when Worldial.exe is missing.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/wait_until_win32.h"
#include "wingui/system_error_text_win32.h"
#include "wingui/unique_handle_win32.h"

namespace worldial {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = kWaitLimit;  // bounds a hang

// The build names its files in the build machine's form. Under Wine a Linux path "/x/y" becomes the
// Windows path of that file (Z:\x\y) by Wine's own drive mapping; on Windows only the slashes turn.
fs::path BuiltFile(const wchar_t* built) {
  std::wstring full(32768, L'\0');
  full.resize(GetFullPathNameW(built, static_cast<DWORD>(full.size()), full.data(), nullptr));
  return full;
}

// What the probe wrote about its own start.
struct ProbeReport {
  fs::path program;
  fs::path workingFolder;
  int showCommand = 0;
  int argumentCount = 0;
};

std::optional<ProbeReport> ReadReport(const fs::path& marker) {
  std::ifstream in(marker, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(text.size() * sizeof(wchar_t)),
            reinterpret_cast<char*>(text.data()));
  std::vector<std::wstring> lines;
  for (std::size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (lines.size() != 4) return std::nullopt;
  return ProbeReport{lines[0], lines[1], std::stoi(lines[2]), std::stoi(lines[3])};
}

// The texts of a message box's static controls: its message (and its icon, which has none).
std::wstring StaticTexts(HWND box) {
  std::wstring texts;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM param) -> BOOL {
        wchar_t className[32] = {};
        GetClassNameW(child, className, 32);
        if (lstrcmpiW(className, L"Static") == 0) {
          wchar_t text[2048] = {};
          GetWindowTextW(child, text, 2048);
          *reinterpret_cast<std::wstring*>(param) += text;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

class KickletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            (L"kicklet-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()));
    fs::create_directories(root_);
    marker_ = root_ / L"probe-report";
    SetEnvironmentVariableW(L"WORLDIAL_PROBE_MARKER", marker_.c_str());
  }

  void TearDown() override {
    SetEnvironmentVariableW(L"WORLDIAL_PROBE_MARKER", nullptr);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // A copy of the built launcher in `folder`, which is created.
  fs::path InstallKicklet(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path copy = folder / L"Kicklet.exe";
    fs::copy_file(BuiltFile(L"" WORLDIAL_KICKLET_EXE), copy);
    return copy;
  }

  // The probe, under the name of a program that Kicklet might start.
  static void InstallProbeAs(const fs::path& file) {
    fs::create_directories(file.parent_path());
    fs::copy_file(BuiltFile(L"" WORLDIAL_KICKLET_PROBE_EXE), file);
  }

  // Starts the launcher as a shortcut would: with `workingFolder` as its working folder.
  static UniqueKernelHandle Start(const fs::path& kicklet, const fs::path& workingFolder) {
    std::wstring commandLine = L"\"" + kicklet.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(kicklet.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                        workingFolder.c_str(), &startup, &process);
    EXPECT_TRUE(started) << "error " << GetLastError();
    const UniqueKernelHandle thread(process.hThread);
    return UniqueKernelHandle(process.hProcess);
  }

  // The launcher's exit code once it has ended, or nothing when it does not end in time.
  static std::optional<DWORD> ExitCodeOf(const UniqueKernelHandle& process) {
    if (WaitForSingleObject(process.get(), static_cast<DWORD>(kPatience / 1ms)) != WAIT_OBJECT_0) {
      // What holds it up, most likely its own message: the failure then says what it showed.
      HWND box = FindWindowW(L"#32770", L"Worldial Launcher");
      DWORD owner = 0;
      if (box) GetWindowThreadProcessId(box, &owner);
      ADD_FAILURE() << "the launcher did not end; it shows "
                    << (owner == GetProcessId(process.get()) ? testing::PrintToString(StaticTexts(box)) : "no message");
      TerminateProcess(process.get(), 99);
      return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process.get(), &code);
    return code;
  }

  // Starts the launcher from `workingFolder`, expects it to end with success and returns what the
  // program it started reported, or nothing when no program reported in time.
  std::optional<ProbeReport> LaunchAndAwaitReport(const fs::path& kicklet, const fs::path& workingFolder) const {
    const UniqueKernelHandle launcher = Start(kicklet, workingFolder);
    if (!launcher) return std::nullopt;
    EXPECT_EQ(ExitCodeOf(launcher), std::optional<DWORD>(0));
    std::optional<ProbeReport> report;
    WaitUntil([&] { return (report = ReadReport(marker_)).has_value(); }, kPatience);
    return report;
  }

  fs::path root_;
  fs::path marker_;
};

TEST_F(KickletTest, StartsTheWorldialBesideItselfWhateverTheWorkingFolder) {
  const fs::path app = root_ / L"app";
  const fs::path elsewhere = root_ / L"elsewhere";
  const fs::path kicklet = InstallKicklet(app);
  InstallProbeAs(app / L"Worldial.exe");
  InstallProbeAs(elsewhere / L"Worldial.exe");  // the working folder's must never be the one started

  const std::optional<ProbeReport> report = LaunchAndAwaitReport(kicklet, elsewhere);
  ASSERT_TRUE(report) << "no program was started";
  EXPECT_TRUE(fs::equivalent(report->program, app / L"Worldial.exe")) << report->program;
  EXPECT_EQ(report->showCommand, SW_SHOWNORMAL);
  EXPECT_EQ(report->argumentCount, 0);
  // Worldial finds its files through its own path, so it may run in the shortcut's folder.
  EXPECT_TRUE(fs::equivalent(report->workingFolder, elsewhere)) << report->workingFolder;
}

TEST_F(KickletTest, AFolderWithASpaceNeverStartsAProgramNamedAfterItsFirstWord) {
  const fs::path app = root_ / L"My Apps";
  const fs::path kicklet = InstallKicklet(app);
  InstallProbeAs(app / L"Worldial.exe");
  // What an unquoted command line "...\My Apps\Worldial.exe" would run instead.
  InstallProbeAs(root_ / L"My.exe");
  InstallProbeAs(root_ / L"My");

  const std::optional<ProbeReport> report = LaunchAndAwaitReport(kicklet, root_);
  ASSERT_TRUE(report) << "no program was started";
  EXPECT_TRUE(fs::equivalent(report->program, app / L"Worldial.exe")) << report->program;
}

TEST_F(KickletTest, WithoutWorldialItNamesTheMissingFileAndStartsNothing) {
  const fs::path app = root_ / L"lonely";
  const fs::path elsewhere = root_ / L"elsewhere";
  const fs::path kicklet = InstallKicklet(app);
  InstallProbeAs(elsewhere / L"Worldial.exe");  // nothing is searched for elsewhere

  const UniqueKernelHandle launcher = Start(kicklet, elsewhere);
  ASSERT_TRUE(launcher);
  const DWORD launcherId = GetProcessId(launcher.get());

  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] {
        box = FindWindowW(L"#32770", L"Worldial Launcher");
        DWORD owner = 0;
        if (box != nullptr) GetWindowThreadProcessId(box, &owner);
        return box != nullptr && owner == launcherId && IsWindowVisible(box);
      },
      kPatience))
      << "no error message appeared";

  const std::wstring text = StaticTexts(box);
  const std::wstring missing = (app / L"Worldial.exe").wstring();
  EXPECT_NE(text.find(SystemErrorText(ERROR_FILE_NOT_FOUND)), std::wstring::npos) << text;
  EXPECT_NE(text.find(missing), std::wstring::npos) << text;

  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  const std::optional<DWORD> exitCode = ExitCodeOf(launcher);
  ASSERT_TRUE(exitCode) << "the launcher did not end when its message was closed";
  EXPECT_NE(*exitCode, 0u);
  EXPECT_FALSE(fs::exists(marker_)) << "a program was started";
}

}  // namespace
}  // namespace worldial
