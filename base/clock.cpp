#include "base/clock.h"

#include <windows.h>

#include <random>
#include <utility>

namespace base {

namespace {
std::mt19937& generator() {
  static std::mt19937 engine(GetTickCount());
  return engine;
}
}  // namespace

DateTime now() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wDayOfWeek + 1};
}

uint32_t tickCount() { return GetTickCount(); }

void seedRandom(uint32_t seed) { generator().seed(seed); }

int32_t randomInt(int32_t low, int32_t high) {
  if (low > high) std::swap(low, high);
  return std::uniform_int_distribution<int32_t>(low, high)(generator());
}

}  // namespace base
