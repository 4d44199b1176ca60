#include "common/text_limit.h"

#include <gtest/gtest.h>

#include <string>

namespace worldial {
namespace {

// U+1F30D as UTF-16 code units (whatever the width of wchar_t here).
const std::wstring kEarth{static_cast<wchar_t>(0xD83C), static_cast<wchar_t>(0xDF0D)};

TEST(CutToLimit, CutsBeforeASurrogatePairNeverInsideIt) {
  const std::wstring x44(44, L'x');
  struct Case {
    std::wstring text;
    std::size_t limit;
    std::wstring expected;
  } cases[] = {
      {x44 + kEarth, 45, x44},                // the pair would straddle the limit
      {x44 + L"y" + kEarth, 45, x44 + L"y"},  // the cut falls before the pair anyway
      {L"x" + kEarth, 3, L"x" + kEarth},      // the pair fits
      {kEarth + kEarth, 3, kEarth},
      {kEarth, 1, L""},
      {kEarth, 0, L""},
      {L"abc", 5, L"abc"},
      // A lone high surrogate is no pair: the limit takes it like any other unit.
      {std::wstring(L"ab") + static_cast<wchar_t>(0xD83C) + L"c", 3,
       std::wstring(L"ab") + static_cast<wchar_t>(0xD83C)},
  };
  for (const Case& c : cases) EXPECT_EQ(CutToLimit(c.text, c.limit), c.expected) << c.limit;
}

}  // namespace
}  // namespace worldial
