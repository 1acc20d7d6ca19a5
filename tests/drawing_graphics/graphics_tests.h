// What the graphics tests share: both families as test types, raw pens, brushes and matrices held by family
// objects, and pixel reads straight from the canvas bitmap.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "drawing/first/family.h"
#include "drawing/first/graphics.h"
#include "drawing/second/family.h"
#include "support/drawing_families.h"
#include "drawing/second/graphics.h"

using Families = testing::Types<first::Family, second::Family>;

template <class F>
struct TestPen : drawing::Object<F> {
  TestPen(gp::ARGB colour, float width) {
    gp::GpPen* pen = nullptr;
    gpf::GdipCreatePen1(colour, width, gp::UnitPixel, &pen);
    this->SetNativeHandle(pen);
  }
  ~TestPen() override { gpf::GdipDeletePen(static_cast<gp::GpPen*>(this->GetNativeHandle())); }
};

template <class F>
struct TestBrush : drawing::Object<F> {
  explicit TestBrush(gp::ARGB colour) {
    gp::GpSolidFill* fill = nullptr;
    gpf::GdipCreateSolidFill(colour, &fill);
    this->SetNativeHandle(fill);
  }
  ~TestBrush() override { gpf::GdipDeleteBrush(static_cast<gp::GpBrush*>(this->GetNativeHandle())); }
};

using test::TestMatrix;

// The canvas pixel as stored: 0xAARRGGBB, rows bottom-up in memory.
template <class F>
uint32_t pixelAt(const drawing::Graphics<F>& g, int x, int y) {
  GdiFlush();
  DIBSECTION dib{};
  if (GetObject(g.GetCanvasBitmap(), sizeof dib, &dib) != sizeof dib) return 0xDEADBEEF;
  const auto* bits = static_cast<const uint32_t*>(dib.dsBm.bmBits);
  return bits[(dib.dsBm.bmHeight - 1 - y) * dib.dsBm.bmWidth + x];
}
template <class F>
void setPixel(drawing::Graphics<F>& g, int x, int y, uint32_t value) {
  GdiFlush();
  DIBSECTION dib{};
  GetObject(g.GetCanvasBitmap(), sizeof dib, &dib);
  static_cast<uint32_t*>(dib.dsBm.bmBits)[(dib.dsBm.bmHeight - 1 - y) * dib.dsBm.bmWidth + x] = value;
}
// Every pixel of the canvas is value.
template <class F>
bool allPixels(const drawing::Graphics<F>& g, uint32_t value) {
  for (int y = 0; y < g.GetCanvasHeight(); ++y)
    for (int x = 0; x < g.GetCanvasWidth(); ++x)
      if (pixelAt(g, x, y) != value) return false;
  return true;
}
