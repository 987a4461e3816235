// A test fixture for code that touches the user interface: the layer is reset before and after
// each test, and `ui` is the driver.
#pragma once
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing/driver.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::reset(); }
  void TearDown() override { platform::reset(); }

  Driver ui;
};

}  // namespace uitest
