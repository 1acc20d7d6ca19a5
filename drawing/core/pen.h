// A GDI+ pen: colour, width, unit, caps, joins, dash pattern, compound array and the pen transform.
// Matrices, brushes and custom caps are other family objects, passed by their native handles.
#pragma once

#include <vector>

#include "drawing/core/brush.h"
#include "drawing/core/leaf.h"

namespace drawing {

struct PenTraits {
  using type = gp::GpPen;
  static gp::Status release(type* h) { return gpf::GdipDeletePen(h); }
  static gp::Status clone(type* h, type** out) { return gpf::GdipClonePen(h, out); }
};

template <class F>
class Pen : public Leaf<F, PenTraits> {
 public:
  // The pen level's copy of the handle.
  void SetPenHandle(void* handle) { this->SetLevelHandle(handle); }
  bool Delete() { return this->release(); }
  bool Create(uint32_t argb, float width, int32_t unit) {
    return this->recreate(
        [&](gp::GpPen** out) { return gpf::GdipCreatePen1(argb, width, static_cast<gp::Unit>(unit), out); });
  }
  bool CreateFromBrush(const Object<F>* brush, float width, int32_t unit) {
    return this->recreate([&](gp::GpPen** out) {
      return gpf::GdipCreatePen2(handleOf<gp::GpBrush>(brush), width, static_cast<gp::Unit>(unit), out);
    });
  }

  DRAWING_GET(GetWidth, GdipGetPenWidth, float, gp::REAL)
  DRAWING_SET(SetWidth, GdipSetPenWidth, float, gp::REAL)
  DRAWING_GET(GetUnit, GdipGetPenUnit, int32_t, gp::Unit)
  DRAWING_SET(SetUnit, GdipSetPenUnit, int32_t, gp::Unit)  // aborts under Wine
  bool SetLineCap(int32_t startCap, int32_t endCap, int32_t dashCap) {
    return this->run([&] {
      return gpf::GdipSetPenLineCap197819(this->handle(), static_cast<gp::LineCap>(startCap),
                                          static_cast<gp::LineCap>(endCap),
                                          static_cast<gp::DashCap>(dashCap));
    });
  }
  bool SetLineCaps(int32_t startCap, int32_t endCap, int32_t dashCap) {
    return SetLineCap(startCap, endCap, dashCap);
  }
  DRAWING_SET(SetStartCap, GdipSetPenStartCap, int32_t, gp::LineCap)
  DRAWING_SET(SetEndCap, GdipSetPenEndCap, int32_t, gp::LineCap)
  DRAWING_SET(SetDashCap, GdipSetPenDashCap197819, int32_t, gp::DashCap)
  DRAWING_GET(GetStartCap, GdipGetPenStartCap, int32_t, gp::LineCap)
  DRAWING_GET(GetEndCap, GdipGetPenEndCap, int32_t, gp::LineCap)
  DRAWING_GET(GetDashCap, GdipGetPenDashCap197819, int32_t, gp::DashCap)
  DRAWING_GET(GetDashCapAgain, GdipGetPenDashCap197819, int32_t, gp::DashCap)
  DRAWING_SET(SetLineJoin, GdipSetPenLineJoin, int32_t, gp::LineJoin)
  DRAWING_GET(GetLineJoin, GdipGetPenLineJoin, int32_t, gp::LineJoin)
  DRAWING_SET_OBJECT(SetCustomStartCap, GdipSetPenCustomStartCap, GpCustomLineCap)
  // The cap GDI+ hands out (a copy of the pen's) goes to target's SetNativeHandle.
  bool GetCustomStartCap(Object<F>* target) const {
    return this->template handOut<gp::GpCustomLineCap>(target, [this](gp::GpCustomLineCap** out) {
      return gpf::GdipGetPenCustomStartCap(this->handle(), out);
    });
  }
  DRAWING_SET_OBJECT(SetCustomEndCap, GdipSetPenCustomEndCap, GpCustomLineCap)
  bool GetCustomEndCap(Object<F>* target) const {
    return this->template handOut<gp::GpCustomLineCap>(target, [this](gp::GpCustomLineCap** out) {
      return gpf::GdipGetPenCustomEndCap(this->handle(), out);
    });
  }
  DRAWING_SET(SetMiterLimit, GdipSetPenMiterLimit, float, gp::REAL)
  DRAWING_GET(GetMiterLimit, GdipGetPenMiterLimit, float, gp::REAL)
  DRAWING_SET(SetAlignment, GdipSetPenMode, int32_t, gp::PenAlignment)
  DRAWING_GET(GetAlignment, GdipGetPenMode, int32_t, gp::PenAlignment)

  DRAWING_SET_OBJECT(SetTransform, GdipSetPenTransform, GpMatrix)
  // GDI+ copies the pen transform into the matrix object given, which gets a native matrix first when it
  // has none.
  bool GetTransform(Object<F>* matrix) const {
    if (!this->handle()) return this->keep(gp::InvalidParameter);
    if (!giveNative<gp::GpMatrix>(matrix, gpf::GdipCreateMatrix)) return false;
    return this->run(
        [&] { return gpf::GdipGetPenTransform(this->handle(), handleOf<gp::GpMatrix>(matrix)); });
  }
  DRAWING_CALL(ResetTransform, GdipResetPenTransform)
  bool MultiplyTransform(const Object<F>* matrix, int32_t order) {
    return this->run([&] {
      return gpf::GdipMultiplyPenTransform(this->handle(), handleOf<gp::GpMatrix>(matrix),
                                           matrixOrder(order));
    });
  }
  bool RotateTransform(float angle, int32_t order) {
    return this->run([&] { return gpf::GdipRotatePenTransform(this->handle(), angle, matrixOrder(order)); });
  }
  bool RotateTransformAt(float angle, const gp::PointF& centre, int32_t order) {
    return this->run([&] {
      return aboutPoint(centre.X, centre.Y, order, translator(), [&](gp::MatrixOrder o) {
        return gpf::GdipRotatePenTransform(this->handle(), angle, o);
      });
    });
  }
  bool ScaleTransform(float sx, float sy, int32_t order) {
    return this->run([&] { return gpf::GdipScalePenTransform(this->handle(), sx, sy, matrixOrder(order)); });
  }
  bool ScaleTransformAt(float sx, float sy, const gp::PointF& centre, int32_t order) {
    return this->run([&] {
      return aboutPoint(centre.X, centre.Y, order, translator(), [&](gp::MatrixOrder o) {
        return gpf::GdipScalePenTransform(this->handle(), sx, sy, o);
      });
    });
  }
  bool TranslateTransform(float dx, float dy, int32_t order) {
    return this->run(
        [&] { return gpf::GdipTranslatePenTransform(this->handle(), dx, dy, matrixOrder(order)); });
  }

  DRAWING_GET(GetColor, GdipGetPenColor, uint32_t, gp::ARGB)
  DRAWING_SET(SetColor, GdipSetPenColor, uint32_t, gp::ARGB)
  DRAWING_SET_OBJECT(SetBrush, GdipSetPenBrushFill, GpBrush)
  // The pen's brush (a copy) goes to target, which lets go of its own brush first.
  bool GetBrush(SolidBrush<F>* target) const {
    if (!target) return this->keep(gp::InvalidParameter);
    gp::GpBrush* made = nullptr;
    if (!this->run([&] { return gpf::GdipGetPenBrushFill(this->handle(), &made); })) return false;
    target->Adopt(made);
    return true;
  }
  DRAWING_GET(GetPenType, GdipGetPenFillType, int32_t, gp::PenType)
  DRAWING_SET(SetDashStyle, GdipSetPenDashStyle, int32_t, gp::DashStyle)
  DRAWING_GET(GetDashStyle, GdipGetPenDashStyle, int32_t, gp::DashStyle)
  DRAWING_GET(GetDashOffset, GdipGetPenDashOffset, float, gp::REAL)
  DRAWING_SET(SetDashOffset, GdipSetPenDashOffset, float, gp::REAL)
  // The array is sized to the dash count and filled; the count (0 and an empty array for a solid pen).
  int32_t GetDashPattern(std::vector<float>& pattern) const {
    return this->readArray(
        pattern, [this](INT* n) { return gpf::GdipGetPenDashCount(this->handle(), n); },
        [this](float* data, INT n) { return gpf::GdipGetPenDashArray(this->handle(), data, n); });
  }
  bool SetDashPattern(const std::vector<float>& pattern) {
    return this->run([&] {
      return gpf::GdipSetPenDashArray(this->handle(), pattern.data(), static_cast<INT>(pattern.size()));
    });
  }
  bool SetCompoundArray(const std::vector<float>& compound) {
    return this->run([&] {
      return gpf::GdipSetPenCompoundArray(this->handle(), compound.data(), static_cast<INT>(compound.size()));
    });
  }
  int32_t GetCompoundArray(std::vector<float>& compound) const {
    return this->readArray(
        compound, [this](INT* n) { return gpf::GdipGetPenCompoundCount(this->handle(), n); },
        [this](float* data, INT n) { return gpf::GdipGetPenCompoundArray(this->handle(), data, n); });
  }

 private:
  static gp::MatrixOrder matrixOrder(int32_t order) { return static_cast<gp::MatrixOrder>(order); }
  auto translator() {
    return [this](float dx, float dy, gp::MatrixOrder o) {
      return gpf::GdipTranslatePenTransform(this->handle(), dx, dy, o);
    };
  }
};

}  // namespace drawing
