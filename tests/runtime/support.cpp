#include "support.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/pictures.h"

namespace test {

namespace {

[[maybe_unused]] const bool gdiplus = (startGdiplusForAllTests(), true);

bool (*pending)() = nullptr;
void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD) {
  if (pending && pending()) {
    pending = nullptr;
    KillTimer(nullptr, id);
  }
}

}  // namespace

base::Bytes solidPng(int w, int h, COLORREF colour) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0xFF000000u | (GetRValue(colour) << 16) |
                                                               (GetGValue(colour) << 8) | GetBValue(colour));
  return pngOfPixels(pixels.data(), w, h);
}

void whenIdle(bool (*act)()) {
  pending = act;
  SetTimer(nullptr, 0, 20, tick);
}

}  // namespace test
