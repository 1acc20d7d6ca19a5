// Date, time, the tick counter and the program's random numbers.
#pragma once

#include <cstdint>

namespace base {

struct DateTime {
  int year, month, day, hour, minute, second, weekday;  // weekday 1 = Sunday
};
DateTime now();

// Milliseconds since the system started.
uint32_t tickCount();

void seedRandom(uint32_t seed);
// A random integer in [low, high]; the bounds may come in either order.
int32_t randomInt(int32_t low, int32_t high);

}  // namespace base
