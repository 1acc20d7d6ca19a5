// What the drawing tests share: both families started once for the whole test program, as the program
// starts them, and a family object holding a raw matrix (the families have no matrix class).
#pragma once

#include <gtest/gtest.h>

#include "drawing/core/image.h"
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

// Holds a new matrix, or none with `made` false (for calls that give an empty object one).
template <class F>
struct TestMatrix : drawing::Object<F> {
  explicit TestMatrix(bool made = true) {
    gp::GpMatrix* m = nullptr;
    if (made) gpf::GdipCreateMatrix(&m);
    this->SetNativeHandle(m);
  }
  ~TestMatrix() override { gpf::GdipDeleteMatrix(matrix()); }
  gp::GpMatrix* matrix() const { return static_cast<gp::GpMatrix*>(this->GetNativeHandle()); }
  gp::PointF map(gp::PointF p) const {
    gpf::GdipTransformMatrixPoints(matrix(), &p, 1);
    return p;
  }
};

// While one lives, the image classes meet the refusal of GDI+ on Windows to open a graphics context on an
// indexed picture, which Wine's GDI+ opens.
struct IndexedGraphicsRefused {
  static inline int refusals = 0;
  drawing::GraphicsOpener saved = drawing::imageGraphicsOpener();
  IndexedGraphicsRefused() { drawing::imageGraphicsOpener() = &open; }
  ~IndexedGraphicsRefused() { drawing::imageGraphicsOpener() = saved; }
  IndexedGraphicsRefused(const IndexedGraphicsRefused&) = delete;
  IndexedGraphicsRefused& operator=(const IndexedGraphicsRefused&) = delete;

  static gp::Status WINGDIPAPI open(gp::GpImage* image, gp::GpGraphics** graphics) {
    gp::PixelFormat format = 0;
    if (gpf::GdipGetImagePixelFormat(image, &format) == gp::Ok && (format & PixelFormatIndexed)) {
      ++refusals;
      *graphics = nullptr;
      return gp::OutOfMemory;
    }
    return gpf::GdipGetImageGraphicsContext(image, graphics);
  }
};

}  // namespace test
