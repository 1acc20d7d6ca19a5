// A GDI+ solid-fill brush of one ARGB colour. The brush level holds the brush handle, the solid-fill level
// the same handle as a fill.
#pragma once

#include "drawing/core/leaf.h"

namespace drawing {

struct BrushTraits {
  using type = gp::GpBrush;
  static gp::Status release(type* h) { return gpf::GdipDeleteBrush(h); }
  static gp::Status clone(type* h, type** out) { return gpf::GdipCloneBrush(h, out); }
};

template <class F>
class SolidBrush : public Leaf<F, BrushTraits> {
 public:
  SolidBrush() = default;
  SolidBrush(const SolidBrush& other) : Leaf<F, BrushTraits>(other) { LevelHook(this->handle()); }
  SolidBrush(SolidBrush&& other) noexcept : Leaf<F, BrushTraits>(std::move(other)) {
    LevelHook(this->handle());
  }
  // The fill level follows through the set-native chain; it is never copied from the source.
  SolidBrush& operator=(const SolidBrush& other) {
    Leaf<F, BrushTraits>::operator=(other);
    return *this;
  }
  SolidBrush& operator=(SolidBrush&& other) noexcept {
    Leaf<F, BrushTraits>::operator=(std::move(other));
    return *this;
  }

  void LevelHook(void* handle) override { SetFillHandle(handle); }
  // The solid-fill level's copy.
  void SetFillHandle(void* handle) { fill_ = static_cast<gp::GpSolidFill*>(handle); }
  bool Delete() { return this->release(); }
  DRAWING_GET(GetType, GdipGetBrushType, int32_t, gp::BrushType)
  bool Create(uint32_t argb) {
    return this->recreate([&](gp::GpBrush** out) {
      gp::GpSolidFill* fill = nullptr;
      const gp::Status status = gpf::GdipCreateSolidFill(argb, &fill);
      *out = fill;
      return status;
    });
  }
  bool SetColor(uint32_t argb) {
    return this->run([&] { return gpf::GdipSetSolidFillColor(fill_, argb); });
  }
  uint32_t GetColor() const {
    return this->template read<gp::ARGB>(
        [this](gp::ARGB* v) { return gpf::GdipGetSolidFillColor(fill_, v); });
  }

 private:
  gp::GpSolidFill* fill_ = nullptr;
};

}  // namespace drawing
