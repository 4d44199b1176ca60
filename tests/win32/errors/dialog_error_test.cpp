/*
 * Runs the error dialog and its log file against real windows: the test's thread blocks in
 * HandleError while the helper thread of ShowAndDrive finds the window by its caption, checks it
 * and presses its buttons. What the helper saw comes back through captured locals, compared once
 * ShowAndDrive has joined it. A fixed clock and fixed formats make the log's text predictable, and
 * tests that write files do so in a temporary folder of their own. The two death tests run in a
 * child process, because the end of the process is the result they check.
 */
#include "errors/dialog_error_win32.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <thread>

#include "support/core_doubles.h"
#include "../wingui/layout_checks.h"
#include "wingui/dpi_win32.h"
#include "common/maker_addresses.h"
#include "wingui/system_error_text_win32.h"
#include "dialog_driver.h"
#include "errors/error_log.h"
#include "errors/exit_codes.h"
#include "errors/log_file_win32.h"
#include "support/long_path_win32.h"
#include "wingui/window_boundary_win32.h"

namespace worldial {
namespace {

using namespace worldial::dialog_test;

// The plain fallback box carries this caption too, so waiting for it finds either window. A test
// that must tell them apart looks for a control that only the dialog has.
constexpr wchar_t kCaption[] = L"Worldial Program Error";

// The log's date and time come from these, in the unpadded day-first style no code makes up.
const test_doubles::FakeClock kClock({2024, 3, 1, 7, 5, 9});
// With kClock these give 1/3/2024 for 1 March and 7:5:9 for the time, the strings the first test
// expects in the log.
const test_doubles::FakeFormats kFormats(test_doubles::FakeFormats::Style::DayFirst);

// Binary mode keeps each CR LF as two bytes, so comparisons see exactly what is on disk. A file
// that cannot be opened reads as an empty string.
std::string ReadBytes(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string Ansi(const std::wstring& text) {
  std::string bytes(text.size() * 4, '\0');
  bytes.resize(
      static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                                   static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

// A fresh folder under the temporary folder, removed with what it holds.
class TempFolder {
 public:
  TempFolder() {
    wchar_t base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, base);
    // GetTempPathW ends its result with a backslash, so none is added. The process id keeps test
    // programs that run side by side apart, and the tick count separates folders made at different
    // times in one process.
    path_ = std::wstring(base) + L"worldial-errors-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(GetTickCount64());
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~TempFolder() {
    // The shell reads names until it meets two nulls in a row: the one added here and the one that
    // c_str() supplies.
    std::wstring from = path_ + L'\0';  // a list of one name
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // No confirmation, progress or error box may appear, since nobody would answer it and the run
    // would hang.
    operation.fFlags = FOF_NO_UI;
    SHFileOperationW(&operation);
  }
  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
};

// Handles of one open dialog, null where no control matched. They are good only until the dialog
// closes.
struct DialogControls {
  HWND dialog, exitButton, continueButton, logButton, text1, email;
};

// Finds hidden controls as well, so a non-null continueButton does not mean that Continue is
// offered; ask IsWindowVisible for that. With a null dialog FindWindowExW searches the desktop's
// children instead, so check `dialog` before using the rest.
DialogControls FindControls(HWND dialog) {
  return {dialog,
          Control(dialog, L"Button", L"Exit"),
          Control(dialog, L"Button", L"Continue"),
          Control(dialog, L"Button", L"Save Log..."),
          Control(dialog, L"Edit", nullptr),
          Control(dialog, L"Static", kErrorReportEmail)};
}

TEST(DialogError, TypeMismatchOffersContinueWhichReturnsIgnore) {
  DialogError reporter(kClock, kFormats);
  // No choice has the value -1, so a result that was never assigned fails the checks below.
  int32_t choice = -1;
  ShowAndDrive([&] { choice = reporter.HandleError(13, L"Type mismatch", 12, L"DisplayControl", L"MinText_Change"); },
               [&] {
                 const auto c = FindControls(WaitForWindow(kCaption));
                 // A failed ASSERT leaves only this lambda, not the test. The dialog is then still
                 // open, and ShowAndDrive closes it after its three-second wait so that
                 // HandleError can return.
                 ASSERT_TRUE(c.dialog && c.exitButton && c.continueButton && c.logButton && c.text1 && c.email);
                 EXPECT_TRUE(IsWindowVisible(c.continueButton));
                 EXPECT_TRUE(IsWindowVisible(c.exitButton));
                 EXPECT_EQ(FocusedControl(c.dialog), c.logButton);
                 // DM_GETDEFID answers with the id in the low word and a flag in the high word,
                 // hence LOWORD.
                 EXPECT_EQ(LOWORD(SendMessageW(c.dialog, DM_GETDEFID, 0, 0)), GetDlgCtrlID(c.logButton));
                 // Follows the Tab key from the control that opens with the focus: Save Log,
                 // Continue, Exit, the e-mail address, then the log text.
                 EXPECT_EQ(GetNextDlgTabItem(c.dialog, c.logButton, FALSE), c.continueButton);
                 EXPECT_EQ(GetNextDlgTabItem(c.dialog, c.continueButton, FALSE), c.exitButton);
                 EXPECT_EQ(GetNextDlgTabItem(c.dialog, c.exitButton, FALSE), c.email);
                 EXPECT_EQ(GetNextDlgTabItem(c.dialog, c.email, FALSE), c.text1);

                 // The eight lines, the last with the clock's date and time in the user's formats.
                 EXPECT_EQ(WindowText(c.text1), BuildErrorLog(13, L"Type mismatch", 12, L"DisplayControl",
                                                              L"MinText_Change", L"1/3/2024", L"7:5:9"));

                 // Fixed border, a caption and no window menu, so no close box.
                 const LONG style = GetWindowLongW(c.dialog, GWL_STYLE);
                 // One mask checks all four styles at once: any of them being set makes the result
                 // non-zero.
                 EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
                 EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
                 // The client area opens at 2445 x 1995 twips from the screen's top-left corner.
                 POINT origin{0, 0};
                 // Turns the client area's own (0, 0) into screen coordinates, which leaves the
                 // caption and border out of the measurement.
                 ClientToScreen(c.dialog, &origin);
                 const int dpi = WindowDpi(c.dialog);
                 // A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips and the expected origin
                 // is (163, 133). The tolerance of one pixel allows for rounding at other scales.
                 EXPECT_NEAR(origin.x, TwipsToPixels(2445, dpi), 1);
                 EXPECT_NEAR(origin.y, TwipsToPixels(1995, dpi), 1);

                 // Comparing the whole list also proves that there is no second tip.
                 EXPECT_EQ(ToolTipTexts(c.dialog), std::vector<std::wstring>{kErrorReportEmail});
                 const auto faults = layout_test::LayoutFaults(c.dialog, dpi);
                 EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
                 // Has to come last, since the dialog closes on it and the handles in `c` go
                 // stale.
                 Click(c.continueButton);
               });
  EXPECT_EQ(choice, kChoiceIgnore);
  // The reporter still holds the choice after its window has gone.
  EXPECT_EQ(reporter.ErrorChoice(), kChoiceIgnore);
  EXPECT_TRUE(WindowsCaptioned(kCaption).empty());
}

// Also covers the short call: module, procedure and line are left out and must show in the log as
// empty, empty and 0.
TEST(DialogError, OtherErrorsOfferOnlyExitWhichReturnsAbort) {
  DialogError reporter(kClock, kFormats);
  int32_t choice = -1;
  ShowAndDrive([&] { choice = reporter.HandleError(6, L"Overflow"); },
               [&] {
                 const auto c = FindControls(WaitForWindow(kCaption));
                 ASSERT_TRUE(c.dialog && c.continueButton);
                 // The button exists but is hidden, which is why the line above can assert its
                 // handle.
                 EXPECT_FALSE(IsWindowVisible(c.continueButton));
                 const std::wstring log = WindowText(c.text1);
                 EXPECT_NE(log.find(L"\r\nModule Name: \r\nProcedure Name: \r\nLine Number: 0\r\n"),
                           std::wstring::npos);
                 Click(c.exitButton);
               });
  EXPECT_EQ(choice, kChoiceAbort);
}

TEST(DialogError, ClosingWithoutAButtonKeepsThePreviousChoice) {
  DialogError reporter(kClock, kFormats);
  // Builds a drive function for ShowAndDrive. It captures by value because it runs after closeBy
  // has returned, when the parameters no longer exist.
  const auto closeBy = [](UINT message, WPARAM key) {
    return [=] {
      HWND dialog = WaitForWindow(kCaption);
      ASSERT_TRUE(dialog);
      if (message == WM_KEYDOWN) {
        // A key goes to the control with the focus, as a typed one would, while other messages go
        // to the dialog itself.
        PostKey(FocusedControl(dialog), key);
      } else {
        PostMessageW(dialog, message, 0, 0);
      }
    };
  };
  int32_t choice = -1;
  ShowAndDrive([&] { choice = reporter.HandleError(6, L"Overflow"); }, closeBy(WM_CLOSE, 0));
  // Nothing had been chosen before, so the previous choice is still kChoiceNone.
  EXPECT_EQ(choice, kChoiceNone);

  ShowAndDrive([&] { choice = reporter.HandleError(13, L"Type mismatch"); },
               [] { Click(Control(WaitForWindow(kCaption), L"Button", L"Continue")); });
  // Fatal, because the rest of the test checks that this very value survives.
  ASSERT_EQ(choice, kChoiceIgnore);

  // Not reset by the next report: the new window starts without Continue, the choice stays 5.
  ShowAndDrive([&] { choice = reporter.HandleError(6, L"Overflow"); },
               [&] {
                 HWND dialog = WaitForWindow(kCaption);
                 EXPECT_FALSE(IsWindowVisible(Control(dialog, L"Button", L"Continue")));
                 // The first call builds the drive function and the second pair of parentheses
                 // runs it at once, on this helper thread.
                 closeBy(WM_CLOSE, 0)();
               });
  EXPECT_EQ(choice, kChoiceIgnore);
  ShowAndDrive([&] { choice = reporter.HandleError(6, L"Overflow"); }, closeBy(WM_KEYDOWN, VK_ESCAPE));
  EXPECT_EQ(choice, kChoiceIgnore);
}

TEST(DialogError, NoWindowOfTheProgramTakesInputWhileTheDialogIsOpen) {
  // The owner (the main window) and another open window, such as the Options dialog over it.
  const auto popup = [](const wchar_t* title) {
    return CreateWindowExW(0, L"STATIC", title, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  };
  HWND owner = popup(L"owner");
  HWND other = popup(L"other");
  EnableWindow(other, TRUE);
  DialogError reporter(kClock, kFormats);
  reporter.SetOwner(owner);
  // Both start as true, so the checks below fail if the helper gives up before it has sampled the
  // windows.
  bool ownerEnabled = true;
  bool otherEnabled = true;
  ShowAndDrive([&] { reporter.HandleError(6, L"Overflow", 0, L"frmOptions", L"Check1_Click"); },
               [&] {
                 HWND dialog = WaitForWindow(kCaption);
                 ASSERT_TRUE(dialog);
                 // Sampled while the dialog is open, because both windows must be enabled again by
                 // the time ShowAndDrive returns.
                 ownerEnabled = IsWindowEnabled(owner) != FALSE;
                 otherEnabled = IsWindowEnabled(other) != FALSE;
                 PostMessageW(dialog, WM_CLOSE, 0, 0);
               });
  EXPECT_FALSE(ownerEnabled);
  EXPECT_FALSE(otherEnabled);
  // Both take input again once it has closed.
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_TRUE(IsWindowEnabled(other));
  DestroyWindow(other);
  DestroyWindow(owner);
}

// Locale formats that fail while `failing` is set: the report's own log cannot be built.
class FailingFormats final : public LocaleFormats {
 public:
  // The only member that throws. It stands for running out of memory halfway through a report; the
  // others pass straight to kFormats.
  std::wstring ShortDate(const LocalDateTime& time) const override {
    if (failing) throw std::bad_alloc();
    return kFormats.ShortDate(time);
  }
  std::wstring LongTime(const LocalDateTime& time) const override { return kFormats.LongTime(time); }
  std::wstring LongDate(const LocalDateTime& time) const override { return kFormats.LongDate(time); }
  std::wstring ShortTime(const LocalDateTime& time) const override { return kFormats.ShortTime(time); }
  std::wstring DayAbbreviation(const LocalDateTime& time) const override { return kFormats.DayAbbreviation(time); }

  // A plain bool is enough: the test changes it only between two ShowAndDrive calls, when no
  // helper thread is running.
  bool failing = true;
};

// The text of a message box: its one static control that says something.
std::wstring MessageBoxText(HWND box) {
  // Walks the direct children in sibling order. A message box's icon is a Static control too, but
  // without text, so the length check passes over it. Returns an empty string when nothing
  // matches.
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    if (std::wstring(className) == L"Static" && GetWindowTextLengthW(child) > 0) return WindowText(child);
  }
  return {};
}

// A report that cannot be shown falls back to a plain box with the failure's number and text and
// answers as Exit would; afterwards the windows take input again and the next report has its dialog.
TEST(DialogError, AReportThatFailsFallsBackToAPlainBoxAndAnswersAsExit) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
  FailingFormats formats;
  DialogError reporter(kClock, formats);
  reporter.SetOwner(owner);
  int32_t choice = -1;
  std::wstring boxText;
  ShowAndDrive([&] { choice = reporter.HandleError(13, L"Type mismatch", 0, L"Form1", L"Form1_Load"); },
               [&] {
                 HWND box = WaitForWindow(kCaption);
                 ASSERT_TRUE(box);
                 EXPECT_FALSE(Control(box, L"Button", L"Save Log..."));  // not the dialog
                 // Read before OK is posted, since the text goes with the box.
                 boxText = MessageBoxText(box);
                 PostMessageW(box, WM_COMMAND, IDOK, 0);
               });
  EXPECT_EQ(choice, kChoiceAbort);
  EXPECT_NE(boxText.find(L"Error Number: 13\r\nError Description: Type mismatch"), std::wstring::npos) << boxText;
  EXPECT_TRUE(IsWindowEnabled(owner));

  // Relies on the reporter using this same object rather than a copy, so that clearing the flag
  // lets the next report build its log.
  formats.failing = false;
  ShowAndDrive([&] { choice = reporter.HandleError(6, L"Overflow"); },
               [] {
                 HWND dialog = WaitForWindow(kCaption);
                 ASSERT_TRUE(dialog);
                 Click(Control(dialog, L"Button", L"Exit"));
               });
  EXPECT_EQ(choice, kChoiceAbort);
  DestroyWindow(owner);
}

// A report that arrives from a timer while the dialog is open.
std::atomic<int32_t> nestedChoice{-1};
// A timer callback receives no pointer of the caller's, so it reaches the reporter through this
// global. It must be set before the timer starts and is valid only while that test's reporter
// lives.
DialogError* nestedReporter = nullptr;

void CALLBACK ReportFromTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  // Stops the timer before reporting. It would otherwise fire every 10 ms for as long as a message
  // loop runs, and report again each time.
  KillTimer(nullptr, timer);
  nestedChoice = nestedReporter->HandleError(13, L"Type mismatch", 0, L"Form1", L"Form_MouseMove");
}

TEST(DialogError, ReportWhileOpenIsLeftWithoutASecondDialog) {
  DialogError reporter(kClock, kFormats);
  nestedReporter = &reporter;
  // Reset here because the global outlives the test and would carry an earlier result into a
  // repeated run.
  nestedChoice = -1;
  int32_t choice = -1;
  ShowAndDrive(
      [&] {
        // Must be set first, because HandleError blocks. A timer without a window fires only when
        // this thread dispatches messages, so the callback runs inside the open dialog's modal
        // loop.
        SetTimer(nullptr, 0, 10, ReportFromTimer);
        choice = reporter.HandleError(13, L"Type mismatch");
      },
      [&] {
        HWND dialog = WaitForWindow(kCaption);
        // Continue may be pressed only after the nested report has returned; closing the dialog
        // earlier would leave nothing to test.
        ASSERT_TRUE(WaitUntil([] { return nestedChoice != -1; }));
        EXPECT_EQ(nestedChoice.load(), kChoiceNone);
        // Still one window with the caption: the nested report was turned away with kChoiceNone
        // and opened nothing.
        EXPECT_EQ(WindowsCaptioned(kCaption).size(), 1u);
        Click(Control(dialog, L"Button", L"Continue"));
      });
  // The nested report must not disturb the answer of the one that was already open.
  EXPECT_EQ(choice, kChoiceIgnore);
}

// The save dialog's file name box: the edit inside the file name combo box, or a plain edit.
HWND FileNameBox(HWND saveDialog) {
  // Tries the combo box's id first and falls back to the plain edit's id where the dialog has no
  // such combo box.
  HWND box = GetDlgItem(saveDialog, 0x47C);
  if (!box) return GetDlgItem(saveDialog, 0x480);
  HWND edit = nullptr;
  // EnumChildWindows descends through all levels, so it also finds an edit nested deeper than a
  // direct child of the combo box.
  EnumChildWindows(
      box,
      [](HWND child, LPARAM found) -> BOOL {
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        if (std::wstring(className) != L"Edit") return TRUE;
        *reinterpret_cast<HWND*>(found) = child;
        // Ends the search at the first edit.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&edit));
  return edit ? edit : box;
}

// Answers the save dialog with `name` and waits until it has gone.
void ChooseInSaveDialog(const std::wstring& name) {
  // The save dialog must already be on its way, opened by an earlier press of Save Log. A failed
  // ASSERT in here returns to the caller, which carries on.
  HWND save = WaitForWindow(L"Save Error Log...");
  ASSERT_TRUE(save);
  HWND box = FileNameBox(save);
  ASSERT_TRUE(box);
  // Sent, not posted: the call returns only once the name is in the box, so the OK posted next
  // cannot overtake it.
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
  PostMessageW(save, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(save, IDOK)));
  // Without this wait, the next WaitForWindow for the same caption could find the dialog that is
  // still closing.
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(save); }));
}

TEST(DialogError, SaveLogTwiceAppendsTwoEntriesInTheAnsiCodePage) {
  TempFolder folder;
  // Chosen without an extension. The file is expected at `path`, with ".txt" added.
  const std::wstring chosen = folder.Path() + L"\\Worldial Error Log";
  const std::wstring path = chosen + L".txt";
  {
    // The inner block closes the stream, which flushes it, before the dialog appends to the same
    // file.
    std::ofstream earlier(std::filesystem::path(path), std::ios::binary);
    earlier << "earlier content\r\n";
  }
  DialogError reporter(kClock, kFormats);
  std::wstring log;
  ShowAndDrive([&] { reporter.HandleError(13, L"Caf\u00E9 not a number"); },
               [&] {
                 HWND dialog = WaitForWindow(kCaption);
                 ASSERT_TRUE(dialog);
                 // Taken from the open dialog, so the expected entry is built from the very text
                 // the user saw.
                 log = WindowText(Control(dialog, L"Edit", nullptr));
                 // Enter presses Save Log, the default button with the focus.
                 PostKey(FocusedControl(dialog), VK_RETURN);
                 ChooseInSaveDialog(chosen);
                 Click(Control(dialog, L"Button", L"Save Log..."));
                 ChooseInSaveDialog(chosen);
                 // Cancelling the save dialog writes nothing and leaves the error dialog as it was.
                 Click(Control(dialog, L"Button", L"Save Log..."));
                 HWND save = WaitForWindow(L"Save Error Log...");
                 PostMessageW(save, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                 // The save dialog has to be gone before the error dialog can take the next click.
                 ASSERT_TRUE(WaitUntil([&] { return !IsWindow(save); }));
                 EXPECT_TRUE(IsWindowVisible(Control(dialog, L"Button", L"Continue")));
                 Click(Control(dialog, L"Button", L"Exit"));
               });
  EXPECT_EQ(reporter.LogFilePath(), path);
  const std::string entry = Ansi(LogFileEntry(log));
  // A zero byte would mean that wide characters or a terminator had got into the converted entry.
  // The next comparison then holds the file to these bytes.
  EXPECT_EQ(entry.find('\0'), std::string::npos);
  // Earlier content, then one entry for each of the two saves; the cancelled third adds nothing.
  EXPECT_EQ(ReadBytes(path), "earlier content\r\n" + entry + entry);
}

// The extension is added whatever the name ends in, so log.txt becomes log.txt.txt and no file
// appears under the name as typed.
TEST(DialogError, ChosenNameEndingInTxtGetsAnotherTxt) {
  TempFolder folder;
  DialogError reporter(kClock, kFormats);
  ShowAndDrive([&] { reporter.HandleError(6, L"Overflow"); },
               [&] {
                 HWND dialog = WaitForWindow(kCaption);
                 Click(Control(dialog, L"Button", L"Save Log..."));
                 ChooseInSaveDialog(folder.Path() + L"\\log.txt");
                 Click(Control(dialog, L"Button", L"Exit"));
               });
  EXPECT_EQ(reporter.LogFilePath(), folder.Path() + L"\\log.txt.txt");
  EXPECT_EQ(GetFileAttributesW((folder.Path() + L"\\log.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(GetFileAttributesW(reporter.LogFilePath().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(DialogError, UnwritableLogFileIsNamedInAMessageAndTheDialogStaysOpen) {
  TempFolder folder;
  // The chosen name is free, but with ".txt" added it names a folder.
  CreateDirectoryW((folder.Path() + L"\\busy.txt").c_str(), nullptr);
  DialogError reporter(kClock, kFormats);
  int32_t choice = -1;
  ShowAndDrive([&] { choice = reporter.HandleError(13, L"Type mismatch"); },
               [&] {
                 HWND dialog = WaitForWindow(kCaption);
                 Click(Control(dialog, L"Button", L"Save Log..."));
                 ChooseInSaveDialog(folder.Path() + L"\\busy");
                 HWND message = WaitForWindow(L"Worldial");
                 ASSERT_TRUE(message);
                 // The message belongs to the error dialog, so it stays above it.
                 EXPECT_EQ(GetWindow(message, GW_OWNER), dialog);
                 // Starts at the first Static control; the loop below steps past any without text,
                 // such as the icon, and ends with null if none has text.
                 HWND text = FindWindowExW(message, nullptr, L"Static", nullptr);
                 while (text && WindowText(text).empty()) text = FindWindowExW(message, text, L"Static", nullptr);
                 ASSERT_TRUE(text);
                 EXPECT_NE(WindowText(text).find(folder.Path() + L"\\busy.txt"), std::wstring::npos);
                 PostMessageW(message, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                 // The error dialog can be used again only after its message has closed.
                 ASSERT_TRUE(WaitUntil([&] { return !IsWindow(message); }));
                 EXPECT_TRUE(IsWindowVisible(dialog));
                 Click(Control(dialog, L"Button", L"Continue"));
               });
  EXPECT_EQ(choice, kChoiceIgnore);
}

TEST(LogFile, AppendKeepsEarlierContentAndFailuresAreReported) {
  TempFolder folder;
  const std::wstring path = folder.Path() + L"\\log.txt";
  const std::wstring log = BuildErrorLog(6, L"Overflow", 0, L"Form1", L"Form1_Load", L"1/2/2026", L"3:04:05");
  // The result is a Windows error code. The cast gives both sides of the comparison the same
  // unsigned type.
  ASSERT_EQ(AppendLogEntry(path, log), static_cast<DWORD>(ERROR_SUCCESS));
  ASSERT_EQ(AppendLogEntry(path, log), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(ReadBytes(path), Ansi(LogFileEntry(log) + LogFileEntry(log)));

  // A missing folder is reported, not created.
  EXPECT_EQ(AppendLogEntry(folder.Path() + L"\\missing\\log.txt", log), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  CreateDirectoryW((folder.Path() + L"\\folder.txt").c_str(), nullptr);
  // Windows refuses to open a folder as a file for writing with "access denied", not "not found".
  EXPECT_EQ(AppendLogEntry(folder.Path() + L"\\folder.txt", log), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(SystemErrorText(ERROR_PATH_NOT_FOUND).empty());
  // System messages usually end in a line break, which must be gone before the text is placed
  // inside another message.
  EXPECT_NE(SystemErrorText(ERROR_PATH_NOT_FOUND).back(), L'\n');
  // A code the system has no words for still names itself.
  EXPECT_EQ(SystemErrorText(0x2000FFFF), L"Error 536936447.");
}

TEST(LogFile, AppendsToAFileWhosePathIsLongerThan260Characters) {
  TempFolder folder;
  const std::wstring deep = test_support::CreateDeepFolder(folder.Path());
  // An empty result means that the deep folder could not be made, so there is no path to test.
  ASSERT_FALSE(deep.empty());
  const std::wstring path = deep + L"\\Worldial Error Log.txt";
  const std::wstring log = BuildErrorLog(6, L"Overflow", 0, L"Form1", L"Form1_Load", L"1/2/2026", L"3:04:05");
  ASSERT_EQ(AppendLogEntry(path, log), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(ReadBytes(path), Ansi(LogFileEntry(log)));
  // Removed here, because the shell call in TempFolder's destructor is limited to paths of
  // MAX_PATH characters. It must run while `folder` still exists.
  EXPECT_TRUE(test_support::RemoveDeepFolder(deep, L"Worldial Error Log.txt", folder.Path()));
}

TEST(DialogErrorDeathTest, EndProgramNowEndsTheProcessAtOnce) {
  // This style starts the child by running the test program afresh, so it does not inherit the
  // state of threads already running here.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Two things would give away a call that returned: exit code 7 and the line on stderr, where
  // "^$" accepts no output at all.
  EXPECT_EXIT(
      {
        DialogError reporter(kClock, kFormats);
        reporter.EndProgramNow();
        std::fputs("still running\n", stderr);
        std::exit(7);
      },
      ::testing::ExitedWithCode(exit_codes::kFailed), "^$");
}

// The whole way of a failure whose report fails: the boundary hands it to the error dialog, the
// dialog falls back to the plain box, and after OK the program ends as Exit ends it, not by an
// unhandled exception.
TEST(DialogErrorDeathTest, AFailureWhoseReportFailsEndsTheProgramAfterThePlainBox) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The order inside matters: the reporter is registered with the boundary first, then the helper
  // starts, and only then is the error thrown, because AtBoundary blocks this thread while the box
  // is open.
  EXPECT_EXIT(
      {
        FailingFormats formats;
        DialogError reporter(kClock, formats);
        const ScopedBoundaryReporter boundary(reporter);
        // Bounded: EXPECT_EXIT has no time limit of its own, and a box left open would hang it.
        std::thread([] {
          // Runs detached, since the process is meant to end while the box is being answered and
          // nobody would be left to join it.
          HWND box = WaitForWindow(kCaption);
          if (!box) {
            std::fputs("the plain box never showed\n", stderr);
            std::fflush(stderr);
            // Ends the process from this thread without waiting for the main one, which may be
            // stuck. _Exit need not flush streams, hence the fflush before it. Code 3 differs from
            // the expected code, so the test fails with the line above as its reason.
            std::_Exit(3);
          }
          std::string text;  // plain ASCII
          for (const wchar_t c : MessageBoxText(box)) text += static_cast<char>(c);
          // The parent process matches its pattern against stderr, so this is how the box's text
          // gets out of the child.
          std::fputs((text + "\n").c_str(), stderr);
          std::fflush(stderr);
          // Posted only after the text has been written and flushed, because OK ends the process.
          PostMessageW(box, WM_COMMAND, IDOK, 0);
        }).detach();
        AtBoundary(
            L"Form1", L"WindowProc", []() -> int { throw OverflowError(); }, [] { return 0; });
        std::fputs("still running\n", stderr);
        std::exit(7);
      },
      ::testing::ExitedWithCode(exit_codes::kFailed), "Error Number: 6\r?\nError Description: Overflow");
}

}  // namespace
}  // namespace worldial
