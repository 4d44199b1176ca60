#include "common/number_conversion.h"

#include <gtest/gtest.h>

#include "common/app_error.h"

namespace worldial {
namespace {

struct OffsetCase {
  const wchar_t* text;
  OffsetNumberStatus status;
  int16_t value;
};

TEST(ParseOffsetNumber, ReadsSignedDigitsAndRejectsEverythingElse) {
  const OffsetCase cases[] = {
      {L"0", OffsetNumberStatus::Ok, 0},
      {L"12", OffsetNumberStatus::Ok, 12},
      {L"-5", OffsetNumberStatus::Ok, -5},
      {L"5-", OffsetNumberStatus::Ok, -5},
      {L"+3", OffsetNumberStatus::Ok, 3},
      {L"3+", OffsetNumberStatus::Ok, 3},
      {L" 7 ", OffsetNumberStatus::Ok, 7},
      {L"05", OffsetNumberStatus::Ok, 5},
      {L"-32768", OffsetNumberStatus::Ok, -32768},
      {L"32767", OffsetNumberStatus::Ok, 32767},
      {L"32768", OffsetNumberStatus::Overflow, 0},
      {L"-32769", OffsetNumberStatus::Overflow, 0},
      {L"99999999999999999999", OffsetNumberStatus::Overflow, 0},
      {L"", OffsetNumberStatus::NotANumber, 0},
      {L"-", OffsetNumberStatus::NotANumber, 0},
      {L"--", OffsetNumberStatus::NotANumber, 0},
      {L"1-2", OffsetNumberStatus::NotANumber, 0},
      {L"-5-", OffsetNumberStatus::NotANumber, 0},
      {L"+-5", OffsetNumberStatus::NotANumber, 0},
      {L"- 5", OffsetNumberStatus::NotANumber, 0},
      {L"1 2", OffsetNumberStatus::NotANumber, 0},
      {L"1.5", OffsetNumberStatus::NotANumber, 0},
      {L"abc", OffsetNumberStatus::NotANumber, 0},
      {L"0x10", OffsetNumberStatus::NotANumber, 0},
      {L"   ", OffsetNumberStatus::NotANumber, 0},
  };
  for (const auto& c : cases) {
    const OffsetNumber parsed = ParseOffsetNumber(c.text);
    EXPECT_EQ(parsed.status, c.status) << "text: \"" << testing::PrintToString(std::wstring(c.text)) << "\"";
    if (c.status == OffsetNumberStatus::Ok) {
      EXPECT_EQ(parsed.value, c.value);
    }
  }
}

// A text longer than its bound is shortened to one that reads the same: the same number, the same
// overflow, or no number, and never empty (which would read as 0 in a pane).
TEST(BoundOffsetText, ShortensWithoutChangingWhatTheTextReadsAs) {
  const std::wstring zeros(260, L'0');
  const std::wstring spaces(260, L' ');
  const std::wstring nines(300, L'9');
  const std::wstring emoji = L"\xD83C\xDF0D";  // one character, two code units
  const struct {
    std::wstring text;
    std::wstring bounded;
  } cases[] = {
      {L"  0005 ", L"  0005 "},  // within the bound: taken whole
      {zeros + L"30", L"30"},
      {spaces + L"30" + spaces, L"30"},
      {spaces + zeros + L"30-", L"30-"},
      {L"-" + zeros + L"7", L"-7"},
      {L"+" + zeros + L"7", L"+7"},
      {zeros, L"0"},
      {zeros + L"-", L"0-"},
      {spaces, L" "},
      {zeros + L"32768", L"32768"},     // an overflow stays one
      {nines, std::wstring(10, L'9')},  // cut, it still overflows
      {L"-" + nines, L"-" + std::wstring(9, L'9')},
      {nines + L"-", std::wstring(10, L'9')},
      {zeros + L"x", L"0x"},  // no number stays none
      {L"x" + nines, L"x9"},
      {L"12-" + nines, L"12-9"},
      {nines + L"x", L"9999999x"},    // not the nines alone, which would overflow instead
      {nines + L"-9", L"9999999-9"},  // not a sign after the last digit, which would read as -9999999
      {L"-" + nines + L"-", L"-999999-"},
      {L"5 " + nines, L"5 9"},
      {L"4" + spaces + L"x", L"4 x"},     // not "4 ", which would read as 4
      {L"12-" + spaces + L"5", L"12-5"},  // not "12- ", which would read as -12
      {L"1" + emoji + nines, L"1" + emoji},
      {nines + L"-" + emoji, L"9999999-" + emoji},  // a character is never cut in half
  };
  for (const auto& c : cases) {
    const std::wstring bounded = BoundOffsetText(c.text, 10);
    EXPECT_EQ(bounded, c.bounded) << c.text.size() << " characters";
    const OffsetNumber before = ParseOffsetNumber(c.text);
    const OffsetNumber after = ParseOffsetNumber(bounded);
    EXPECT_EQ(after.status, before.status) << c.text.size() << " characters";
    EXPECT_EQ(after.value, before.value) << c.text.size() << " characters";
  }
}

TEST(StoredNumbers, RoundHalfToEvenAndRaiseTheProgramsErrors) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(StoredTextToNumber(L" -5 "), -5);
  EXPECT_EQ(StoredTextToByte(L"254.5"), 254);
  EXPECT_EQ(StoredTextToByte(L"0"), 0);

  const auto errorNumber = [](auto convert) {
    try {
      convert();
    } catch (const AppError& error) {
      return error.Number();
    }
    return 0;
  };
  EXPECT_EQ(errorNumber([] { StoredTextToNumber(L"six"); }), kErrorTypeMismatch);
  EXPECT_EQ(errorNumber([] { StoredTextToNumber(L""); }), kErrorTypeMismatch);
  EXPECT_EQ(errorNumber([] { StoredTextToByte(L"256"); }), kErrorOverflow);
  EXPECT_EQ(errorNumber([] { StoredTextToByte(L"-1"); }), kErrorOverflow);
  EXPECT_EQ(errorNumber([] { StoredTextToNumber(L"nan"); }), kErrorTypeMismatch);
}

// Beyond a double's range is an overflow, as it is for a 16-bit count or a byte; below its
// smallest step is simply 0.
TEST(StoredNumbers, AnExponentBeyondADoublesRangeIsAnOverflowAndOneBelowItIsZero) {
  struct Case {
    const wchar_t* text;
    int error;  // 0: converts
    double value;
  };
  const Case cases[] = {
      {L"1e400", kErrorOverflow, 0},
      {L"-1e400", kErrorOverflow, 0},
      {L" 1E999 ", kErrorOverflow, 0},
      {L"1e-400", 0, 0},
      {L"-1e-400", 0, 0},
      {L"1e308", 0, 1e308},
      {L"1e", kErrorTypeMismatch, 0},
      {L"e400", kErrorTypeMismatch, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
    try {
      EXPECT_EQ(StoredTextToNumber(c.text), c.value);
      EXPECT_EQ(c.error, 0);
    } catch (const AppError& error) {
      EXPECT_EQ(error.Number(), c.error);
    }
  }
  try {
    StoredTextToByte(L"1e400");
    ADD_FAILURE() << "no failure raised";
  } catch (const AppError& error) {
    EXPECT_EQ(error.Number(), kErrorOverflow);
  }
}

}  // namespace
}  // namespace worldial
