// The fixture of the layer's tests: a fresh layer, a recording main window and the driver.
#pragma once
#include "platform/testing/uiTest.h"
#include "recorder.h"

class LayerTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    rec::clear();
    main = rec::makeWindow();
  }
  void TearDown() override {
    rec::clear();
    UiTest::TearDown();
  }

  HWND main = nullptr;
};
