// GpGraphics of both families: a drawing surface over a GDI+ graphics, which either attaches a graphics it is
// given (and never deletes it) or makes an off-screen canvas of its own to draw on and read back.
//
//   first::GpGraphics g;
//   g.CreateCanvas(1242, 384);                  // transparent black
//   g.FillRectangle(&brush, 0, 0, 10, 10);      // any shared graphics operation
//   base::Bytes png = g.EncodeCanvas();         // PNG unless a format GUID text is given
//
// Copies share the graphics handle and the canvas; the last holder of a canvas releases it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "base/bytes.h"
#include "base/text.h"
#include "drawing/core/bitmap.h"
#include "drawing/core/canvas.h"
#include "drawing/core/encoders.h"
#include "drawing/core/graphics_ops.h"
#include "drawing/core/object.h"

namespace drawing {

template <class F>
class Graphics : public Object<F>, public GraphicsOps<F, Graphics<F>> {
  using Ops = GraphicsOps<F, Graphics<F>>;

 public:
  using typename Ops::Obj;
  using typename Ops::REAL;

  Graphics() = default;
  Graphics(const Graphics&) = default;
  Graphics& operator=(const Graphics&) = default;
  ~Graphics() override { DeleteCanvas(); }

  void SetLevelHandle(void* handle) override { SetGraphicsHandle(handle); }
  // The graphics level's copy of the handle, then the canvas level.
  void SetGraphicsHandle(void* handle) {
    graphics_ = static_cast<gp::GpGraphics*>(handle);
    this->LevelHook(handle);
  }
  void LevelHook(void* handle) override { SetCanvasGraphics(handle); }
  // The canvas level keeps nothing of a handle set from outside: the canvas owns the graphics it made and
  // deletes only that one, so a graphics attached from elsewhere is drawn on and never deleted here.
  void SetCanvasGraphics(void*) {}
  gp::GpGraphics* graphics() const { return graphics_; }

  // The graphics class's names for the shared operations.
  GRAPHICS_NAME(SetTransform, SetWorldTransform)
  GRAPHICS_NAME(GetTransform, GetWorldTransform)
  GRAPHICS_NAME(ResetTransform, ResetWorldTransform)
  GRAPHICS_NAME(MultiplyTransform, MultiplyWorldTransform)
  GRAPHICS_NAME(TranslateTransform, TranslateWorldTransform)
  GRAPHICS_NAME(ScaleTransform, ScaleWorldTransform)
  GRAPHICS_NAME(ScaleTransformAt, ScaleAt)
  GRAPHICS_NAME(RotateTransform, RotateWorldTransform)
  GRAPHICS_NAME(RotateTransformAt, RotateAt)
  GRAPHICS_NAME(Restore, RestoreGraphics)
  gp::GraphicsState Save() { return this->SaveGraphics(); }
  gp::GraphicsContainer BeginContainerPlain() { return this->BeginContainer2(); }
  bool DrawEllipseRect(Obj pen, const gp::RectF& r) {
    return this->DrawEllipse(pen, r.X, r.Y, r.Width, r.Height);
  }
  bool DrawEllipseRectI(Obj pen, const gp::Rect& r) {
    return this->DrawEllipseI(pen, r.X, r.Y, r.Width, r.Height);
  }
  bool FillEllipseRect(Obj brush, const gp::RectF& r) {
    return this->FillEllipse(brush, r.X, r.Y, r.Width, r.Height);
  }
  bool FillEllipseRectI(Obj brush, const gp::Rect& r) {
    return this->FillEllipseI(brush, r.X, r.Y, r.Width, r.Height);
  }

  bool HasGraphics() const { return graphics_ != nullptr; }

  // False at once, and nothing changes, when there is no canvas.
  bool DeleteCanvas() {
    if (!canvas_) return false;
    const gp::Status status = canvas_.use_count() == 1 ? canvas_->Release() : gp::Ok;
    canvas_.reset();
    this->SetNativeHandle(nullptr);
    return this->keep(status);
  }
  // Replaces any canvas with a fresh transparent one; a size that is not positive, or too large, gives false.
  bool CreateCanvas(int32_t width, int32_t height) {
    DeleteCanvas();
    canvas_ = Canvas::Make(width, height, F::lastStatus);
    if (!canvas_) return false;
    this->SetNativeHandle(canvas_->graphics());
    return true;
  }
  // Black inside a one-pixel border of the GDI colour (0x00BBGGRR).
  bool FrameCanvas(COLORREF colour) { return canvas_ && canvas_->Frame(colour); }
  bool EraseRect(int32_t x, int32_t y, int32_t width, int32_t height) {
    return canvas_ && canvas_->Erase(x, y, width, height, F::lastStatus);
  }
  // An empty picture of the new size; a bad size keeps the canvas as it was. A canvas that copies still
  // share is left to them and this object gets a new one.
  bool ResizeCanvas(int32_t width, int32_t height) {
    if (!canvas_) return false;
    bool resized;
    if (canvas_.use_count() == 1) {
      resized = canvas_->Resize(width, height, F::lastStatus);
      if (!resized && !canvas_->graphics()) canvas_.reset();
    } else {
      std::shared_ptr<Canvas> fresh = Canvas::Make(width, height, F::lastStatus);
      resized = fresh != nullptr;
      if (resized) canvas_ = std::move(fresh);
    }
    this->SetNativeHandle(canvas_ ? canvas_->graphics() : nullptr);
    return resized;
  }
  HBITMAP GetCanvasBitmap() const { return canvas_ ? canvas_->bitmap() : nullptr; }
  int32_t GetCanvasWidth() const { return canvas_ ? canvas_->width() : 0; }
  int32_t GetCanvasHeight() const { return canvas_ ? canvas_->height() : 0; }
  HDC GetCanvasDC() const { return canvas_ ? canvas_->dc() : nullptr; }
  // The canvas as an encoded picture (PNG for an empty format); empty without a canvas or on failure.
  // The picture goes through a GDI bitmap, so it carries no alpha.
  base::Bytes EncodeCanvas(const base::Text& format = {}) {
    if (!canvas_) return {};
    GdiFlush();
    Bitmap<F> picture;
    if (!picture.CreateFromHBITMAP(canvas_->bitmap())) return {};
    base::Bytes bytes = picture.SaveToBytes(format.empty() ? base::Text(kPngFormat) : format);
    picture.Dispose();
    return bytes;
  }
  bool IsPixelOpaque(int32_t x, int32_t y) { return canvas_ && canvas_->IsPixelOpaque(x, y, F::lastStatus); }

 private:
  gp::GpGraphics* graphics_ = nullptr;
  std::shared_ptr<Canvas> canvas_;
};

}  // namespace drawing
