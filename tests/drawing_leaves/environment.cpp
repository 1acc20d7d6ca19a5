/*
 * Starts the drawing families for all tests during static initialisation.
 */
#include "support/drawing_families.h"

namespace {
[[maybe_unused]] const bool started = (test::startDrawingFamiliesForAllTests(), true);
}  // namespace
