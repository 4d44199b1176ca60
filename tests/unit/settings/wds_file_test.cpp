/*
 * Checks how a WdsDocument reads and writes sections and keys in a text held in memory, with no
 * file on disk. One parameterized test runs ReadKey over a table of texts and compares the value
 * or its absence. The write tests call WriteKey and compare the whole of Text(), so a change to
 * another line, to the order or to a line end fails too. Some then read values back, from the same
 * document or from a second one built from its text.
 */
#include "settings/wds_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace worldial {
namespace {

struct ReadCase {
  // Becomes the last part of the generated test's name, so it must be unique in the table and hold
  // only letters, digits and underscores.
  const char* name;
  std::wstring text;
  std::wstring section;
  std::wstring key;
  // Is nullopt when no value is found, and also when the key is there but its value is empty or
  // only spaces.
  std::optional<std::wstring> expected;
};

class WdsDocumentRead : public testing::TestWithParam<ReadCase> {};

TEST_P(WdsDocumentRead, FindsTheValueByTheReadingRules) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(WdsDocument(c.text).ReadKey(c.section, c.key), c.expected);
}

// One letter more than the 49 a value may give, so LongValueCut loses exactly one.
const std::wstring k50Letters(50, L'x');

// In CutThenTrimHead two spaces and 47 of the x's fill the 49 characters, so 47 remain; trimming
// first would give 49. SpacesOnlyInsideTheCut loses its x to the cut and ends up empty. In the
// surrogate case the 49th character is the first half of a pair, so it is dropped too and 48
// remain. EndsAtANul passes its length, 31, because the constructor would otherwise stop at the
// NUL.
INSTANTIATE_TEST_SUITE_P(
    Rules, WdsDocumentRead,
    testing::Values(
        ReadCase{"Plain", L"[Worldial]\r\nTotalPanels=6\r\n", L"Worldial", L"TotalPanels", L"6"},
        ReadCase{"CaseOfSectionAndKey", L"[WORLDIAL]\r\ntotalpanels=6\r\n", L"Worldial", L"TotalPanels", L"6"},
        ReadCase{"SpacesAroundNamesAndValue", L"  [ Worldial ]\r\n\t TotalPanels \t=  6  \r\n", L"Worldial",
                 L"TotalPanels", L"6"},
        ReadCase{"ValueAfterTheFirstEquals", L"[Worldial]\r\nZoneTitle0=a=b\r\n", L"Worldial", L"ZoneTitle0", L"a=b"},
        ReadCase{"QuotesAreKept", L"[Worldial]\r\nZoneTitle0=\"Tokyo\"\r\n", L"Worldial", L"ZoneTitle0", L"\"Tokyo\""},
        ReadCase{"LfLineEnds", L"[Worldial]\nA=1\nTotalPanels=6", L"Worldial", L"TotalPanels", L"6"},
        ReadCase{"CrLineEnds", L"[Worldial]\rA=1\rTotalPanels=6", L"Worldial", L"TotalPanels", L"6"},
        ReadCase{"Missing", L"[Worldial]\r\nA=1\r\n", L"Worldial", L"TotalPanels", std::nullopt},
        ReadCase{"MissingFile", L"", L"Worldial", L"TotalPanels", std::nullopt},
        ReadCase{"Empty", L"[Worldial]\r\nTotalPanels=\r\n", L"Worldial", L"TotalPanels", std::nullopt},
        ReadCase{"OnlySpaces", L"[Worldial]\r\nTotalPanels=    \r\n", L"Worldial", L"TotalPanels", std::nullopt},
        ReadCase{"InAnotherSection", L"[Other]\r\nTotalPanels=6\r\n[Worldial]\r\n", L"Worldial", L"TotalPanels",
                 std::nullopt},
        ReadCase{"BeforeAnySection", L"TotalPanels=9\r\n[Worldial]\r\nTotalPanels=6\r\n", L"Worldial", L"TotalPanels",
                 L"6"},
        ReadCase{"CommentedOut", L"[Worldial]\r\n;TotalPanels=6\r\n  ; TotalPanels=7\r\n", L"Worldial", L"TotalPanels",
                 std::nullopt},
        ReadCase{"FirstOfDuplicateKeys", L"[Worldial]\r\nTotalPanels=3\r\nTOTALPANELS=4\r\n", L"Worldial",
                 L"TotalPanels", L"3"},
        ReadCase{"FirstOfDuplicateSections", L"[Worldial]\r\nA=1\r\n[worldial]\r\nA=2\r\nB=3\r\n", L"Worldial", L"B",
                 std::nullopt},
        ReadCase{"NoEqualsSign", L"[Worldial]\r\nTotalPanels\r\n", L"Worldial", L"TotalPanels", std::nullopt},
        ReadCase{"UnclosedHeader", L"[Worldial\r\nTotalPanels=6\r\n", L"Worldial", L"TotalPanels", L"6"},
        ReadCase{"OddLinesAround", L"]\r\n[\r\n[]\r\n=\r\n==x\r\n=value\r\n[Worldial]\r\n=\r\nTotalPanels=6",
                 L"Worldial", L"TotalPanels", L"6"},
        // At most 49 characters are taken, and only then are the spaces around them removed.
        ReadCase{"LongValueCut", L"[Worldial]\r\nZoneTitle0=" + k50Letters + L"\r\n", L"Worldial", L"ZoneTitle0",
                 std::wstring(49, L'x')},
        ReadCase{"CutThenTrimTail", L"[Worldial]\r\nZoneTitle0=" + std::wstring(45, L'x') + L"    yz\r\n", L"Worldial",
                 L"ZoneTitle0", std::wstring(45, L'x')},
        ReadCase{"CutThenTrimHead", L"[Worldial]\r\nZoneTitle0=  " + std::wstring(48, L'x') + L"y\r\n", L"Worldial",
                 L"ZoneTitle0", std::wstring(47, L'x')},
        ReadCase{"EndsAtANul", std::wstring(L"[Worldial]\r\nZoneTitle0=To\0kyo\r\n", 31), L"Worldial", L"ZoneTitle0",
                 L"To"},
        ReadCase{"CutBeforeASurrogatePair",
                 L"[Worldial]\r\nZoneTitle0=" + std::wstring(48, L'x') + wchar_t(0xD83C) + wchar_t(0xDF0D) + L"\r\n",
                 L"Worldial", L"ZoneTitle0", std::wstring(48, L'x')},
        ReadCase{"SpacesOnlyInsideTheCut", L"[Worldial]\r\nZoneTitle0=" + std::wstring(49, L' ') + L"x\r\n",
                 L"Worldial", L"ZoneTitle0", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(WdsDocumentWrite, NewDocumentGetsTheSectionAndCrLfLines) {
  WdsDocument document;
  // The first write creates the section and the second must reuse it. An empty value still gets
  // its line.
  document.WriteKey(L"Worldial", L"HourStore0", L"-5");
  document.WriteKey(L"Worldial", L"ZoneTitle0", L"");
  EXPECT_EQ(document.Text(), L"[Worldial]\r\nHourStore0=-5\r\nZoneTitle0=\r\n");
}

TEST(WdsDocumentWrite, ReplacesInPlaceAndKeepsEveryOtherLine) {
  WdsDocument document(
      L"; exported by hand\n[Other]\nHourStore0=9\n\n[Worldial]\nhourstore0 = 1\n; "
      L"note\nMinuteStore0=30\n\n[Tail]\nX=1");
  // The same key in [Other] must stay as it is. The replaced line takes the caller's spelling and
  // loses the spaces around its equals sign.
  document.WriteKey(L"Worldial", L"HourStore0", L"-5");
  EXPECT_EQ(document.Text(),
            L"; exported by hand\r\n[Other]\r\nHourStore0=9\r\n\r\n[Worldial]\r\nHourStore0=-5\r\n; note\r\n"
            L"MinuteStore0=30\r\n\r\n[Tail]\r\nX=1\r\n");
}

TEST(WdsDocumentWrite, AddsAMissingKeyAtTheEndOfItsSection) {
  WdsDocument document(L"[worldial]\r\nA=1\r\n\r\n[Tail]\r\nX=1\r\n");
  // The new line goes before the blank line that parts the two sections, and the header keeps its
  // own case.
  document.WriteKey(L"Worldial", L"TotalPanels", L"4");
  EXPECT_EQ(document.Text(), L"[worldial]\r\nA=1\r\nTotalPanels=4\r\n\r\n[Tail]\r\nX=1\r\n");
}

TEST(WdsDocumentWrite, AddsAMissingSectionAtTheEndOfTheFile) {
  WdsDocument document(L"[Other]\r\nTotalPanels=9");
  // The last line has no line end, so it must get one or the new header would run on from the 9.
  document.WriteKey(L"Worldial", L"TotalPanels", L"4");
  EXPECT_EQ(document.Text(), L"[Other]\r\nTotalPanels=9\r\n[Worldial]\r\nTotalPanels=4\r\n");
  EXPECT_EQ(document.ReadKey(L"Other", L"TotalPanels"), L"9");
  EXPECT_EQ(document.ReadKey(L"Worldial", L"TotalPanels"), L"4");
}

// A title typed or pasted with line breaks must not smuggle keys or sections into the file.
TEST(WdsDocumentWrite, LineBreaksInAValueCannotInjectKeys) {
  WdsDocument document(L"[Worldial]\r\nTotalPanels=2\r\n");
  // Each CR and each LF becomes one space, so the CRLF after Tokyo leaves two.
  document.WriteKey(L"Worldial", L"ZoneTitle0", L"Tokyo\r\nTotalPanels=99\n[Evil]\rX=1");
  // Parsing the text afresh turns any line break left in the value into a separate line, which the
  // reads below would then find.
  const WdsDocument reread(document.Text());
  EXPECT_EQ(reread.ReadKey(L"Worldial", L"TotalPanels"), L"2");
  EXPECT_EQ(reread.ReadKey(L"Evil", L"X"), std::nullopt);
  EXPECT_EQ(reread.ReadKey(L"Worldial", L"ZoneTitle0"), L"Tokyo  TotalPanels=99 [Evil] X=1");
  EXPECT_EQ(document.Text(), L"[Worldial]\r\nTotalPanels=2\r\nZoneTitle0=Tokyo  TotalPanels=99 [Evil] X=1\r\n");
}

}  // namespace
}  // namespace worldial
