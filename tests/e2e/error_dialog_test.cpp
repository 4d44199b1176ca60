#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "errors/exit_codes.h"
#include "file_dialog_helpers.h"
#include "pane/pane_control_ids.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr wchar_t kErrorDialogCaption[] = L"Worldial Program Error";
constexpr int kLocalTimeFrameId = 90;
const std::string kDashLine(78, '-');

std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::wstring Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return ShortDate(now);
}

// A stored pane count the program cannot use makes start-up fail in Form1_Load.
class ErrorDialog : public WithoutSettings {
 protected:
  // The error dialog start-up shows for the stored NumPanes text.
  HWND StartWithStoredCount(const std::wstring& numPanes) {
    WriteSetting(L"NumPanes", numPanes);
    dayBefore_ = Today();
    worldial_.emplace();
    HWND dialog = worldial_->WaitForDialog(kErrorDialogCaption, 30s);  // the first start in a prefix is slow
    dayAfter_ = Today();
    return dialog;
  }

  static std::wstring LogText(HWND dialog) { return WindowText(FindDescendant(dialog, L"Edit", L"")); }

  // The eight lines with the date and time, which is checked against the day of the report.
  void ExpectLog(HWND dialog, const std::wstring& number, const std::wstring& description) {
    const std::wstring log = LogText(dialog);
    ASSERT_TRUE(log.ends_with(L"\r\n")) << testing::PrintToString(log);
    const auto lines = SplitLines(log);
    ASSERT_EQ(lines.size(), 8u) << testing::PrintToString(log);
    EXPECT_EQ(lines[0], L"Program Name: Worldial");
    EXPECT_EQ(lines[1], L"Version Number: 3.1.0");
    EXPECT_EQ(lines[2], L"Error Number: " + number);
    EXPECT_EQ(lines[3], L"Error Description: " + description);
    EXPECT_EQ(lines[4], L"Module Name: Form1");
    EXPECT_EQ(lines[5], L"Procedure Name: Form1_Load");
    EXPECT_EQ(lines[6], L"Line Number: 0");
    EXPECT_TRUE(lines[7].starts_with(L"Date and Time: " + dayBefore_ + L" ") ||
                lines[7].starts_with(L"Date and Time: " + dayAfter_ + L" "))
        << testing::PrintToString(lines[7]);
  }

  static HWND FocusOf(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    return info.hwndFocus;
  }

  TempFolder folder_;  // outlives the process
  std::optional<WorldialProcess> worldial_;
  std::wstring dayBefore_;
  std::wstring dayAfter_;
};

TEST_F(ErrorDialog, TypeMismatchAtStartUpOffersContinueAndStartUpGoesOn) {
  HWND dialog = StartWithStoredCount(L"abc");
  ASSERT_TRUE(dialog);
  HWND saveLog = FindDescendant(dialog, L"Button", L"Save Log...");
  EXPECT_TRUE(saveLog);
  EXPECT_TRUE(FindDescendant(dialog, L"Button", L"Exit"));
  EXPECT_TRUE(FindDescendant(dialog, L"Button", L"Continue"));
  EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog) == saveLog; }));
  ExpectLog(dialog, L"13", L"Type mismatch");

  // Continue skips the failed step: the count stays at one pane and start-up carries on.
  ASSERT_TRUE(PressButtonByText(dialog, L"Continue"));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
  HWND main = worldial_->Main();
  ASSERT_TRUE(main);
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_EQ(WindowText(main), L"Worldial");
  EXPECT_EQ(worldial_->PaneCount(), 1);
  EXPECT_EQ(worldial_->PaneText(0, pane_ids::kZoneTitle), L"Zone 1");
  EXPECT_TRUE(worldial_->Running());
  // The local time frame, drawn where it was created, shows the window's face inside.
  RECT frame{};
  GetWindowRect(GetDlgItem(main, kLocalTimeFrameId), &frame);
  for (POINT inside : {POINT{frame.left + 8, frame.top + 30}, POINT{frame.right - 8, frame.bottom - 8}}) {
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(inside) == GetSysColor(COLOR_BTNFACE); }))
        << std::hex << ScreenPixel(inside);
  }
}

TEST_F(ErrorDialog, OverflowAtStartUpOffersOnlyExitWhichEndsTheProgramAtOnce) {
  // Too large for 16 bits, and too large even for a double.
  for (const wchar_t* numPanes : {L"99999", L"1e400"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(numPanes)));
    ClearSettings();
    HWND dialog = StartWithStoredCount(numPanes);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(FindDescendant(dialog, L"Button", L"Exit"));
    EXPECT_TRUE(FindDescendant(dialog, L"Button", L"Save Log..."));
    EXPECT_FALSE(FindDescendant(dialog, L"Button", L"Continue"));
    ExpectLog(dialog, L"6", L"Overflow");

    ASSERT_TRUE(PressButtonByText(dialog, L"Exit"));
    ASSERT_TRUE(worldial_->WaitForExit());
    // A failure's end is no success for whoever started the program.
    EXPECT_EQ(worldial_->ExitCode(), static_cast<DWORD>(exit_codes::kFailed));
    // No shutdown work ran: the panes were never saved.
    EXPECT_FALSE(ReadSetting(L"ZoneTitle0").has_value());
    EXPECT_FALSE(ReadSetting(L"HourStore0").has_value());
    EXPECT_EQ(ReadSetting(L"NumPanes"), numPanes);
    worldial_.reset();
  }
}

// Leaving the dialog with Esc or its close box ends start-up before the panes are filled; neither
// a later close nor a log-off (even with the dialog still open) may write their empty texts.
TEST_F(ErrorDialog, StartUpStoppedBeforeThePanesAreFilledLeavesTheirStoredKeys) {
  enum class Leave { Escape, CloseBox, LogOffWithTheDialogOpen };
  struct Case {
    const wchar_t* numPanes;
    Leave leave;
  };
  for (const Case& c :
       {Case{L"abc", Leave::Escape}, Case{L"99999", Leave::CloseBox}, Case{L"abc", Leave::LogOffWithTheDialogOpen}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.numPanes)) + " " + std::to_string(static_cast<int>(c.leave)));
    ClearSettings();
    WriteSetting(L"ZoneTitle0", L"Tokyo");
    WriteSetting(L"HourStore0", L"5");
    WriteSetting(L"MinuteStore0", L"30");
    HWND dialog = StartWithStoredCount(c.numPanes);
    ASSERT_TRUE(dialog);
    HWND main = FindProcessWindow(worldial_->Id(), L"WorldialMainWindow", L"");
    ASSERT_TRUE(main);
    if (c.leave == Leave::LogOffWithTheDialogOpen) {
      DWORD_PTR answer = 0;
      ASSERT_TRUE(SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer));
      ASSERT_TRUE(SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer));
    } else {
      if (c.leave == Leave::Escape) {
        PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
      } else {
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
      EXPECT_TRUE(worldial_->Running());
      PostMessageW(main, WM_CLOSE, 0, 0);
      ASSERT_TRUE(worldial_->WaitForExit());
    }
    EXPECT_EQ(ReadSetting(L"ZoneTitle0"), L"Tokyo");
    EXPECT_EQ(ReadSetting(L"HourStore0"), L"5");
    EXPECT_EQ(ReadSetting(L"MinuteStore0"), L"30");
    worldial_.reset();
  }
}

TEST_F(ErrorDialog, SaveLogTwiceAppendsTwoEntriesToTheChosenNamePlusTxt) {
  HWND dialog = StartWithStoredCount(L"abc");
  ASSERT_TRUE(dialog);
  const std::wstring log = LogText(dialog);
  const std::string entry = AsciiBytes(log) + "\r\n\r\n" + kDashLine + "\r\n";
  // ".txt" is added even to a name that has it already.
  const std::wstring chosen = folder_.File(L"errors.txt");
  const std::wstring written = chosen + L".txt";

  for (const std::string& expected : {entry, entry + entry}) {
    ASSERT_TRUE(PressButtonByText(dialog, L"Save Log..."));
    HWND save = WaitForFileDialog(worldial_->Id(), L"Save Error Log...");
    ASSERT_TRUE(save);
    EXPECT_EQ(WindowText(FileNameBox(save)), L"Worldial Error Log");
    ASSERT_TRUE(ChooseFile(save, chosen));
    ASSERT_TRUE(WaitUntil([&] { return FileSize(written) == static_cast<long long>(expected.size()); }))
        << ReadFileBytes(written);
    EXPECT_EQ(ReadFileBytes(written), expected);
  }
  EXPECT_FALSE(FileExists(chosen));

  // Each entry: the eight lines, two blank lines and the dash line.
  const std::string bytes = ReadFileBytes(written);
  const auto lines = SplitLines(std::wstring(bytes.begin(), bytes.end()));
  ASSERT_EQ(lines.size(), 22u);
  for (std::size_t first : {0u, 11u}) {
    EXPECT_TRUE(lines[first].starts_with(L"Program Name: "));
    EXPECT_TRUE(lines[first + 7].starts_with(L"Date and Time: "));
    EXPECT_EQ(lines[first + 8], L"");
    EXPECT_EQ(lines[first + 9], L"");
    EXPECT_EQ(lines[first + 10], std::wstring(78, L'-'));
  }

  // The error dialog stayed open with its buttons.
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_TRUE(FindDescendant(dialog, L"Button", L"Continue"));
  ASSERT_TRUE(PressButtonByText(dialog, L"Continue"));
  EXPECT_TRUE(worldial_->Main());
}

}  // namespace
}  // namespace worldial::e2e
