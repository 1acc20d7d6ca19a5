/*
 * Registers a global environment that starts both drawing families before the first test runs.
 */
#include <gtest/gtest.h>

#include "drawing/first/family.h"
#include "drawing/second/family.h"

namespace {

struct DrawingEnvironment : testing::Environment {
  void SetUp() override {
    first::Startup();
    second::Startup();
  }
};
const auto* env = testing::AddGlobalTestEnvironment(new DrawingEnvironment);

}  // namespace
