// GpBitmap of both families: the image and bitmap methods of GpImage without a graphics context on the image.
#pragma once

#include "drawing/core/image.h"

namespace drawing {

template <class F>
class Bitmap : public ImageBase<F> {
 public:
  Bitmap() = default;
  Bitmap(const Bitmap& source) : ImageBase<F>() { this->copyFrom(source); }
  Bitmap& operator=(const Bitmap& source) {
    this->copyFrom(source);
    return *this;
  }
  ~Bitmap() override { this->Dispose(); }

  void LevelHook(void* handle) override { SetBitmapHandle(handle); }
  void SetBitmapHandle(void* handle) { bitmap_ = handle; }

  // The image's own resolution, where GpImage asks its graphics context.
  float GetHorizontalResolution() const {
    return this->template value<float>(gpf::GdipGetImageHorizontalResolution);
  }
  float GetVerticalResolution() const {
    return this->template value<float>(gpf::GdipGetImageVerticalResolution);
  }

 protected:
  gp::GpBitmap* bitmap() const override { return static_cast<gp::GpBitmap*>(bitmap_); }

 private:
  void* bitmap_ = nullptr;
};

}  // namespace drawing
