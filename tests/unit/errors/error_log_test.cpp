/*
 * Tests the text of an error report, its form as an entry in a log file and the path that file
 * gets. The functions only build strings, so the tests compare text and touch no file.
 */
#include "errors/error_log.h"

#include <gtest/gtest.h>

namespace worldial {
namespace {

TEST(ErrorLog, EightLinesWithTheirLabels) {
  // The line number is the third argument but the seventh line of the text; date and time are
  // passed separately and share the last line.
  EXPECT_EQ(BuildErrorLog(13, L"Type mismatch", 42, L"DisplayControl", L"MinText_Change", L"17/12/2026", L"20:54:55"),
            L"Program Name: Worldial\r\n"
            L"Version Number: 3.1.0\r\n"
            L"Error Number: 13\r\n"
            L"Error Description: Type mismatch\r\n"
            L"Module Name: DisplayControl\r\n"
            L"Procedure Name: MinText_Change\r\n"
            L"Line Number: 42\r\n"
            L"Date and Time: 17/12/2026 20:54:55\r\n");
}

// Empty texts and a line number of 0 keep their labelled lines, so the report has the same shape
// whatever is known.
TEST(ErrorLog, ReportWithOnlyTheRequiredArgumentsAndNegativeNumbers) {
  const std::wstring log = BuildErrorLog(-2147221504, L"", 0, L"", L"", L"1/2/2026", L"3:04:05 AM");
  // The line breaks on both sides make the match cover a whole line, not part of one.
  EXPECT_NE(log.find(L"\r\nError Number: -2147221504\r\n"), std::wstring::npos);
  EXPECT_NE(log.find(L"\r\nError Description: \r\nModule Name: \r\nProcedure Name: \r\nLine Number: 0\r\n"),
            std::wstring::npos);
  EXPECT_NE(BuildErrorLog(1, L"x", -7, L"", L"", L"d", L"t").find(L"\r\nLine Number: -7\r\n"), std::wstring::npos);
}

// The log already ends its last line, so the two further line breaks show as two blank lines.
TEST(ErrorLog, FileEntryEndsWithTwoBlankLinesAndSeventyEightDashes) {
  const std::wstring log = BuildErrorLog(6, L"Overflow", 0, L"Form1", L"Form1_Load", L"d", L"t");
  const std::wstring entry = LogFileEntry(log);
  const std::wstring dashes(78, L'-');
  EXPECT_EQ(entry, log + L"\r\n\r\n" + dashes + L"\r\n");
  // After the eighth line: two empty lines, then the dash line.
  EXPECT_NE(entry.find(L"Date and Time: d t\r\n\r\n\r\n" + dashes + L"\r\n"), std::wstring::npos);
  // Guards the upper bound: the check above would also find 78 dashes at the end of... nothing
  // longer, while this one rules out a 79th.
  EXPECT_EQ(entry.find(dashes + L"-"), std::wstring::npos);
}

// The extension is added without looking at what is there, so log.txt becomes log.txt.txt, and a
// choice of spaces alone leaves just .txt.
TEST(ErrorLog, ChosenPathIsTrimmedAndAlwaysGetsTxt) {
  const struct {
    const wchar_t* chosen;
    const wchar_t* path;
  } cases[] = {
      {L"C:\\Logs\\Worldial Error Log", L"C:\\Logs\\Worldial Error Log.txt"},
      {L"C:\\Logs\\log.txt", L"C:\\Logs\\log.txt.txt"},
      {L"  C:\\Logs\\log  ", L"C:\\Logs\\log.txt"},
      {L"C:\\My Logs\\a b", L"C:\\My Logs\\a b.txt"},
      {L"\tC:\\x\t", L"\tC:\\x\t.txt"},  // only spaces are trimmed
      {L"   ", L".txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(LogPathFromChosen(c.chosen), c.path) << c.chosen;
}

}  // namespace
}  // namespace worldial
