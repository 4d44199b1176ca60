/*
 * Checks that CutAtNull drops the first NUL and what follows, and keeps the spaces before it.
 */
#include "winservices/cut_at_null.h"

#include <gtest/gtest.h>

#include <string>

namespace worldial {
namespace {

TEST(CutAtNull, KeepsWhatComesBeforeTheFirstNul) {
  using namespace std::string_literals;
  // The s suffix carries each literal's full length, so characters after a NUL reach the call.
  const struct {
    std::wstring text;
    std::wstring expected;
  } cases[] = {
      {L"abc"s, L"abc"s},   {L""s, L""s},         {L"\0abc"s, L""s},       {L"ab\0cd"s, L"ab"s},
      {L"abc\0"s, L"abc"s}, {L"a\0b\0c"s, L"a"s}, {L"ab  \0 "s, L"ab  "s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutAtNull(c.text), c.expected) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace worldial
