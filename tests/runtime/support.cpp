#include "support.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/image_codec.h"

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
  return rt::codec::pngOfPixels(pixels.data(), w, h, w * 4);
}

void whenIdle(bool (*act)()) {
  pending = act;
  SetTimer(nullptr, 0, 20, tick);
}

}  // namespace test
