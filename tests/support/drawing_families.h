// Both drawing families started once for the whole test program, as the program starts them.
#pragma once

#include <gtest/gtest.h>

#include "drawing/first/family.h"
#include "drawing/second/family.h"

namespace test {

struct DrawingEnvironment : testing::Environment {
  void SetUp() override {
    first::Startup();
    second::Startup();
  }
};

inline void startDrawingFamiliesForAllTests() {
  static const auto* env = testing::AddGlobalTestEnvironment(new DrawingEnvironment);
  (void)env;
}

}  // namespace test
