/*
 * Checks which working hours a pane gets: its own stored text when that can be read, else the
 * default, with a missing or empty text treated like an unreadable one.
 */
#include "planner/place_hours.h"

#include <gtest/gtest.h>

namespace worldial {
namespace {

TEST(PlaceHours, APaneWorksItsOwnHoursWhenItHasReadableOnesElseTheDefault) {
  const WorkingHours defaults = ParseWorkingHours(L"08:00-16:00 123456").value();
  const WorkingHours own = ParseWorkingHours(L"10:00-18:00 1234").value();
  struct Case {
    std::optional<std::wstring> stored;
    WorkingHours expected;
  };
  const Case cases[] = {
      {std::nullopt, defaults},     {L"", defaults},
      {L"10:00-18:00 1234", own},   {L"10:00-18:00 12345x", defaults},
      {L"25:00-18:00 1", defaults}, {L" 10:00-18:00 1234", defaults},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HoursOfPane(c.stored, defaults), c.expected) << (c.stored ? *c.stored : L"(none)").c_str();
    // The two sets of hours differ, so expecting own picks out exactly the row whose text is
    // readable.
    EXPECT_EQ(ReadOwnHours(c.stored).has_value(), c.expected == own);
  }
}

}  // namespace
}  // namespace worldial
