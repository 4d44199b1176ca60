/*
 * Checks the texts of the property names built from a window number and further numbers, and that
 * BelongsToWindow recognizes the window in such a name. The builders and the matcher must agree on
 * one format.
 */
#include "winservices/subclass_property_names.h"

#include <gtest/gtest.h>

#include <limits>

namespace worldial::SubclassProperty {
namespace {

TEST(SubclassPropertyNames, AreSignedDecimalsJoinedByCAndNumberSign) {
  EXPECT_EQ(OldWindowProc(1234), L"1234");
  EXPECT_EQ(AttachmentCount(1234), L"C1234");
  EXPECT_EQ(ClientCount(1234, 274), L"1234#274C");
  EXPECT_EQ(Client(1234, 274, 1), L"1234#274#1");
  EXPECT_EQ(Client(1234, 274, 12), L"1234#274#12");

  // A minus sign stays next to its number, after any C. The smallest int32_t has no positive
  // counterpart in its type, so it shows that the sign is handled without overflow.
  EXPECT_EQ(OldWindowProc(-5), L"-5");
  EXPECT_EQ(AttachmentCount(-5), L"C-5");
  EXPECT_EQ(ClientCount(std::numeric_limits<int32_t>::min(), -1), L"-2147483648#-1C");
  EXPECT_EQ(Client(7, 0, 3), L"7#0#3");
}

// The whole number must match, not just its start or end: 12345 and 234 are both refused for 1234.
// The last case is the smallest int32_t without its final digit.
TEST(SubclassPropertyNames, BelongToTheirOwnWindowOnly) {
  const struct {
    const wchar_t* name;
    int32_t window;
    bool belongs;
  } cases[] = {
      {L"1234", 1234, true},
      {L"C1234", 1234, true},
      {L"1234#274C", 1234, true},
      {L"1234#274#3", 1234, true},
      {L"12345", 1234, false},
      {L"C12345", 1234, false},
      {L"12345#274C", 1234, false},
      {L"123", 1234, false},
      {L"234#274C", 1234, false},
      {L"C-5", -5, true},
      {L"-5#1#1", -5, true},
      {L"5#1#1", -5, false},
      {L"SomeoneElse", 1234, false},
      {L"", 1234, false},
      {L"C-2147483648", std::numeric_limits<int32_t>::min(), true},
      {L"-2147483648#1C", std::numeric_limits<int32_t>::min(), true},
      {L"2147483647", std::numeric_limits<int32_t>::max(), true},
      {L"-214748364#1C", std::numeric_limits<int32_t>::min(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BelongsToWindow(c.name, c.window), c.belongs) << testing::PrintToString(std::wstring(c.name));
  }
}

}  // namespace
}  // namespace worldial::SubclassProperty
