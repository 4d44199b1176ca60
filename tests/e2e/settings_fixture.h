// The fixture of end-to-end tests that start from no stored settings and leave none behind.
#pragma once

#include <gtest/gtest.h>

#include "worldial_driver.h"

namespace worldial::e2e {

class WithoutSettings : public ::testing::Test {
 protected:
  void SetUp() override { ClearSettings(); }
  void TearDown() override { ClearSettings(); }
};

}  // namespace worldial::e2e
