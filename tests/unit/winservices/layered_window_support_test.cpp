#include "winservices/layered_window_support.h"

#include <gtest/gtest.h>

namespace worldial {
namespace {

TEST(LayeredWindowsAvailable, OnlyOnNtFromVersionFive) {
  const struct {
    uint32_t platformId;
    uint32_t major;
    bool available;
  } cases[] = {
      {2, 5, true},  {2, 6, true},  {2, 10, true},
      {2, 4, false}, {2, 3, false}, {1, 5, false},  // the Windows 9x family, whatever it reports as its version
      {1, 4, false}, {0, 0, false},                 // a record left zeroed by a failed query
      {3, 5, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LayeredWindowsAvailable(c.platformId, c.major), c.available)
        << "platform " << c.platformId << " version " << c.major;
  }
}

}  // namespace
}  // namespace worldial
