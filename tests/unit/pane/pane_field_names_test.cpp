/*
 * Checks the name made for a pane's field: title, comma and field in lower case, or the
 * capitalised field alone when the title is blank.
 */
#include "pane/pane_field_names.h"

#include <gtest/gtest.h>

namespace worldial {
namespace {

// Outer spaces are dropped before the test for blank, so three spaces count as no title; a comma
// inside the title stays.
TEST(PaneFieldNames, TitleThenFieldAndTheFieldAloneWithoutATitle) {
  const struct {
    const wchar_t* title;
    PaneField field;
    const wchar_t* name;
  } cases[] = {
      {L"Tokyo", PaneField::HourOffset, L"Tokyo, hour offset"},
      {L"Tokyo", PaneField::MinuteOffset, L"Tokyo, minute offset"},
      {L"Tokyo", PaneField::Title, L"Tokyo, title"},
      {L"  New York ", PaneField::HourOffset, L"New York, hour offset"},
      {L"S\u00e3o Paulo, Brazil", PaneField::Title, L"S\u00e3o Paulo, Brazil, title"},
      {L"", PaneField::HourOffset, L"Hour offset"},
      {L"   ", PaneField::MinuteOffset, L"Minute offset"},
      {L"", PaneField::Title, L"Title"},
  };
  for (const auto& c : cases) EXPECT_EQ(PaneFieldName(c.title, c.field), c.name) << testing::PrintToString(c.title);
}

}  // namespace
}  // namespace worldial
