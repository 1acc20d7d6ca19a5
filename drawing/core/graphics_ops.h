// The graphics operations that GpImage and GpGraphics (and their second-family twins) share: one body each.
//
// Use: derive from the mixin next to the family object and give it the graphics handle to draw with:
//
//   template <class F>
//   class Image : public Object<F>, public ImageGraphicsOps<F, Image<F>> {
//    public:
//     gp::GpGraphics* graphics() const { return graphics_; }   // public, or befriend the mixin
//   };
//
// GraphicsOps holds every call under GDI+'s own names (without Gdip) and argument order, plus the composed
// ones (ScaleAt, RotateAt, DrawPoint, DrawImageAt...). ImageGraphicsOps adds the image's extra names;
// the graphics class adds its own names in graphics.h. Statuses go to F::lastStatus; setters and drawers
// return true exactly on Ok; getters return the out-value, 0 when the call failed.
// Other objects of the same family come as `Obj` and go to GDI+ by their native handle. Arrays of points and
// rectangles are vectors: contiguous already, passed with their element count, written back in place.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "base/wide.h"
#include "drawing/core/object.h"

namespace drawing {

// Derived must itself derive from GraphicsOps<F, Derived> and offer graphics(), because g() casts
// to it at every call. Most operations are table rows that expand to one flat call through ok() or
// value(); the written-out ones prepare arguments or combine several calls. The mixin holds no
// data of its own: the handle lives in Derived and the status in F. Obj is one pointer type for
// pens, brushes, images and the rest, so the compiler cannot tell them apart and their order in a
// call matters.
template <class F, class Derived>
class GraphicsOps {
 public:
  using REAL = gp::REAL;
  using Obj = const Object<F>*;
  using Points = std::vector<gp::PointF>;
  using PointsI = std::vector<gp::Point>;
  using Rects = std::vector<gp::RectF>;
  using RectsI = std::vector<gp::Rect>;

  // A row: the graphics handle first, then the arguments as GDI+ takes them; true on Ok.
#define GRAPHICS_OP(name, call, params, ...)              \
  bool name params {                                      \
    return ok(gpf::call(g() __VA_OPT__(, ) __VA_ARGS__)); \
  }
  // A getter row: the out-value, 0 on failure.
#define GRAPHICS_GET(type, name, call)                              \
  type name() {                                                     \
    return value<type>([&](type* v) { return gpf::call(g(), v); }); \
  }
  // A yes/no row with arguments before the out-value.
#define GRAPHICS_IS(name, call, params, ...)                                                        \
  bool name params {                                                                                \
    return value<BOOL>([&](BOOL* v) { return gpf::call(g(), __VA_ARGS__ __VA_OPT__(, ) v); }) != 0; \
  }

  // GDI+ holds the graphics busy between GetDC and ReleaseDC, so drawing calls made in between
  // fail; each context taken must be given back through ReleaseDC before GDI+ draws again. In the
  // rows that follow, a getter's 0 can also be a real mode value, so only F::lastStatus tells a
  // failure from it. GetRenderingOrigin zeroes x and y while it takes their addresses, which
  // leaves them 0 if the call writes nothing.
  GRAPHICS_GET(HDC, GetDC, GdipGetDC)
  GRAPHICS_OP(ReleaseDC, GdipReleaseDC, (HDC dc), dc)
  GRAPHICS_OP(Clear, GdipGraphicsClear, (gp::ARGB colour), colour)
  GRAPHICS_OP(Flush, GdipFlush, (gp::FlushIntention intention = gp::FlushIntentionFlush), intention)
  GRAPHICS_GET(gp::CompositingMode, GetCompositingMode, GdipGetCompositingMode)
  GRAPHICS_OP(SetCompositingMode, GdipSetCompositingMode, (gp::CompositingMode mode), mode)
  GRAPHICS_OP(GetRenderingOrigin, GdipGetRenderingOrigin, (INT & x, INT& y), &(x = 0), &(y = 0))
  GRAPHICS_OP(SetRenderingOrigin, GdipSetRenderingOrigin, (INT x, INT y), x, y)
  GRAPHICS_GET(gp::CompositingQuality, GetCompositingQuality, GdipGetCompositingQuality)
  GRAPHICS_OP(SetCompositingQuality, GdipSetCompositingQuality, (gp::CompositingQuality quality), quality)
  GRAPHICS_OP(SetSmoothingMode, GdipSetSmoothingMode, (gp::SmoothingMode mode), mode)
  GRAPHICS_GET(gp::SmoothingMode, GetSmoothingMode, GdipGetSmoothingMode)
  GRAPHICS_OP(SetTextRenderingHint, GdipSetTextRenderingHint, (gp::TextRenderingHint hint), hint)
  GRAPHICS_GET(gp::TextRenderingHint, GetTextRenderingHint, GdipGetTextRenderingHint)
  GRAPHICS_OP(SetInterpolationMode, GdipSetInterpolationMode, (gp::InterpolationMode mode), mode)
  GRAPHICS_GET(gp::InterpolationMode, GetInterpolationMode, GdipGetInterpolationMode)
  GRAPHICS_OP(SetPixelOffsetMode, GdipSetPixelOffsetMode, (gp::PixelOffsetMode mode), mode)
  GRAPHICS_GET(gp::PixelOffsetMode, GetPixelOffsetMode, GdipGetPixelOffsetMode)

  GRAPHICS_OP(SetWorldTransform, GdipSetWorldTransform, (Obj matrix), asMatrix(matrix))
  // Fills the matrix object, giving it a native matrix first when it has none.
  bool GetWorldTransform(Object<F>* matrix) {
    // GdipGetWorldTransform writes into a matrix that already exists and creates none, so the
    // object needs its native matrix before the call. When that cannot be had, the transform is
    // not asked for.
    if (!giveNative<gp::GpMatrix>(matrix, gpf::GdipCreateMatrix)) return false;
    // This overwrites the elements of the matrix the object holds; the object keeps the same
    // native matrix.
    return ok(gpf::GdipGetWorldTransform(g(), asMatrix(matrix)));
  }
  // With no further arguments, __VA_OPT__ drops the comma and the row calls GDI+ with the handle
  // alone. The four rows after it combine with the current transform instead of replacing it:
  // prepend applies the new step to coordinates before the existing transform, append after it.
  // Prepend is the default, so successive calls act on a point in the reverse of the order in
  // which they were made.
  GRAPHICS_OP(ResetWorldTransform, GdipResetWorldTransform, ())
  GRAPHICS_OP(MultiplyWorldTransform, GdipMultiplyWorldTransform,
              (Obj matrix, gp::MatrixOrder order = gp::MatrixOrderPrepend), asMatrix(matrix), order)
  GRAPHICS_OP(TranslateWorldTransform, GdipTranslateWorldTransform,
              (REAL dx, REAL dy, gp::MatrixOrder order = gp::MatrixOrderPrepend), dx, dy, order)
  GRAPHICS_OP(ScaleWorldTransform, GdipScaleWorldTransform,
              (REAL sx, REAL sy, gp::MatrixOrder order = gp::MatrixOrderPrepend), sx, sy, order)
  GRAPHICS_OP(RotateWorldTransform, GdipRotateWorldTransform,
              (REAL angle, gp::MatrixOrder order = gp::MatrixOrderPrepend), angle, order)
  // Scale about a centre: prepend translates to the centre first, append last, so the centre stays put
  // either way.
  bool ScaleAt(REAL sx, REAL sy, const gp::PointF& centre, gp::MatrixOrder order = gp::MatrixOrderPrepend) {
    // The lambda passes the same order to the scaling as aboutCentre uses for its two
    // translations; mixing orders would put the existing transform between the steps and move the
    // centre.
    return aboutCentre(centre, order, [&] { return ScaleWorldTransform(sx, sy, order); });
  }
  // The angle is in degrees, clockwise for positive values while the y axis points down. The
  // centre is in the coordinates the order implies: before the existing transform for prepend,
  // after it for append.
  bool RotateAt(REAL angle, const gp::PointF& centre, gp::MatrixOrder order = gp::MatrixOrderPrepend) {
    // Only the middle step differs from ScaleAt; the translations on either side come from
    // aboutCentre.
    return aboutCentre(centre, order, [&] { return RotateWorldTransform(angle, order); });
  }
  // Page unit and page scale act after the world transform, on the way from page to device
  // coordinates, so changing them leaves the matrix that GetWorldTransform reads as it was.
  // TransformPoints takes the destination space first and the source space second, and overwrites
  // the points passed in; a caller that still needs the old coordinates must copy them beforehand.
  GRAPHICS_OP(SetPageUnit, GdipSetPageUnit, (gp::Unit unit), unit)
  GRAPHICS_GET(gp::Unit, GetPageUnit, GdipGetPageUnit)
  GRAPHICS_OP(SetPageScale, GdipSetPageScale, (REAL scale), scale)
  GRAPHICS_GET(REAL, GetPageScale, GdipGetPageScale)
  GRAPHICS_GET(REAL, GetDpiX, GdipGetDpiX)
  GRAPHICS_GET(REAL, GetDpiY, GdipGetDpiY)
  GRAPHICS_OP(TransformPoints, GdipTransformPoints,
              (gp::CoordinateSpace to, gp::CoordinateSpace from, Points& points), to, from, points.data(),
              count(points))
  GRAPHICS_OP(TransformPointsI, GdipTransformPointsI,
              (gp::CoordinateSpace to, gp::CoordinateSpace from, PointsI& points), to, from, points.data(),
              count(points))
  gp::ARGB GetNearestColor(gp::ARGB colour) {
    // The argument is used both ways: GDI+ reads the wanted colour from it and writes the nearest
    // one back, so it must start as colour and not as 0. That is why this is no GRAPHICS_GET row,
    // whose out-value starts zeroed.
    gp::ARGB nearest = colour;
    // A failure gives 0 and not the colour passed in. Since 0 is also fully transparent black, the
    // status is what tells the two apart.
    return ok(gpf::GdipGetNearestColor(g(), &nearest)) ? nearest : 0;
  }

  // A point is a small disc in the pen's colour, the pen width rounded plus 0.4 across (the image's
  // points truncate the width instead, see ImageGraphicsOps).
  bool DrawPoint(Obj pen, REAL x, REAL y) {
    // The true picks rounding: a pen of width 2.5 gives a disc 3.4 across here, and 2.4 through
    // the image's DrawPoint.
    return point(pen, x, y, true);
  }
  // Only the position is whole here; the disc's size still comes from the pen's width and keeps
  // its 0.4.
  bool DrawPointI(Obj pen, INT x, INT y) {
    // There is no separate integer path: the coordinates are widened to REAL and share point()
    // with the other form.
    return point(pen, static_cast<REAL>(x), static_cast<REAL>(y), true);
  }
  GRAPHICS_OP(DrawLine, GdipDrawLine, (Obj pen, REAL x1, REAL y1, REAL x2, REAL y2), asPen(pen), x1, y1, x2,
              y2)
  GRAPHICS_OP(DrawLineI, GdipDrawLineI, (Obj pen, INT x1, INT y1, INT x2, INT y2), asPen(pen), x1, y1, x2, y2)
  GRAPHICS_OP(DrawLines, GdipDrawLines, (Obj pen, const Points& p), asPen(pen), p.data(), count(p))
  GRAPHICS_OP(DrawLinesI, GdipDrawLinesI, (Obj pen, const PointsI& p), asPen(pen), p.data(), count(p))
  GRAPHICS_OP(DrawArc, GdipDrawArc, (Obj pen, REAL x, REAL y, REAL w, REAL h, REAL start, REAL sweep),
              asPen(pen), x, y, w, h, start, sweep)
  GRAPHICS_OP(DrawArcI, GdipDrawArcI, (Obj pen, INT x, INT y, INT w, INT h, REAL start, REAL sweep),
              asPen(pen), x, y, w, h, start, sweep)
  GRAPHICS_OP(DrawBezier, GdipDrawBezier,
              (Obj pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4), asPen(pen),
              x1, y1, x2, y2, x3, y3, x4, y4)
  GRAPHICS_OP(DrawBezierI, GdipDrawBezierI,
              (Obj pen, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4), asPen(pen), x1, y1,
              x2, y2, x3, y3, x4, y4)
  GRAPHICS_OP(DrawBeziers, GdipDrawBeziers, (Obj pen, const Points& p), asPen(pen), p.data(), count(p))
  GRAPHICS_OP(DrawBeziersI, GdipDrawBeziersI, (Obj pen, const PointsI& p), asPen(pen), p.data(), count(p))
  GRAPHICS_OP(DrawRectangle, GdipDrawRectangle, (Obj pen, REAL x, REAL y, REAL w, REAL h), asPen(pen), x, y,
              w, h)
  GRAPHICS_OP(DrawRectangleI, GdipDrawRectangleI, (Obj pen, INT x, INT y, INT w, INT h), asPen(pen), x, y, w,
              h)
  GRAPHICS_OP(DrawRectangles, GdipDrawRectangles, (Obj pen, const Rects& r), asPen(pen), r.data(), count(r))
  GRAPHICS_OP(DrawRectanglesI, GdipDrawRectanglesI, (Obj pen, const RectsI& r), asPen(pen), r.data(),
              count(r))
  GRAPHICS_OP(DrawEllipse, GdipDrawEllipse, (Obj pen, REAL x, REAL y, REAL w, REAL h), asPen(pen), x, y, w, h)
  GRAPHICS_OP(DrawEllipseI, GdipDrawEllipseI, (Obj pen, INT x, INT y, INT w, INT h), asPen(pen), x, y, w, h)
  GRAPHICS_OP(DrawPie, GdipDrawPie, (Obj pen, REAL x, REAL y, REAL w, REAL h, REAL start, REAL sweep),
              asPen(pen), x, y, w, h, start, sweep)
  GRAPHICS_OP(DrawPieI, GdipDrawPieI, (Obj pen, INT x, INT y, INT w, INT h, REAL start, REAL sweep),
              asPen(pen), x, y, w, h, start, sweep)
  GRAPHICS_OP(DrawPolygon, GdipDrawPolygon, (Obj pen, const Points& p), asPen(pen), p.data(), count(p))
  GRAPHICS_OP(DrawPolygonI, GdipDrawPolygonI, (Obj pen, const PointsI& p), asPen(pen), p.data(), count(p))
  GRAPHICS_OP(DrawPath, GdipDrawPath, (Obj pen, Obj path), asPen(pen), asPath(path))
  GRAPHICS_OP(DrawCurve, GdipDrawCurve, (Obj pen, const Points& p), asPen(pen), p.data(), count(p))
  GRAPHICS_OP(DrawCurveI, GdipDrawCurveI, (Obj pen, const PointsI& p), asPen(pen), p.data(), count(p))
  GRAPHICS_OP(DrawCurve2, GdipDrawCurve2, (Obj pen, const Points& p, REAL tension), asPen(pen), p.data(),
              count(p), tension)
  GRAPHICS_OP(DrawCurve2I, GdipDrawCurve2I, (Obj pen, const PointsI& p, REAL tension), asPen(pen), p.data(),
              count(p), tension)
  GRAPHICS_OP(DrawCurve3, GdipDrawCurve3, (Obj pen, const Points& p, INT offset, INT segments, REAL tension),
              asPen(pen), p.data(), count(p), offset, segments, tension)
  GRAPHICS_OP(DrawCurve3I, GdipDrawCurve3I,
              (Obj pen, const PointsI& p, INT offset, INT segments, REAL tension), asPen(pen), p.data(),
              count(p), offset, segments, tension)
  GRAPHICS_OP(DrawClosedCurve, GdipDrawClosedCurve, (Obj pen, const Points& p), asPen(pen), p.data(),
              count(p))
  GRAPHICS_OP(DrawClosedCurveI, GdipDrawClosedCurveI, (Obj pen, const PointsI& p), asPen(pen), p.data(),
              count(p))
  GRAPHICS_OP(DrawClosedCurve2, GdipDrawClosedCurve2, (Obj pen, const Points& p, REAL tension), asPen(pen),
              p.data(), count(p), tension)
  GRAPHICS_OP(DrawClosedCurve2I, GdipDrawClosedCurve2I, (Obj pen, const PointsI& p, REAL tension), asPen(pen),
              p.data(), count(p), tension)

  GRAPHICS_OP(FillRectangle, GdipFillRectangle, (Obj brush, REAL x, REAL y, REAL w, REAL h), asBrush(brush),
              x, y, w, h)
  GRAPHICS_OP(FillRectangleI, GdipFillRectangleI, (Obj brush, INT x, INT y, INT w, INT h), asBrush(brush), x,
              y, w, h)
  GRAPHICS_OP(FillRectangles, GdipFillRectangles, (Obj brush, const Rects& r), asBrush(brush), r.data(),
              count(r))
  GRAPHICS_OP(FillRectanglesI, GdipFillRectanglesI, (Obj brush, const RectsI& r), asBrush(brush), r.data(),
              count(r))
  GRAPHICS_OP(FillPolygon, GdipFillPolygon,
              (Obj brush, const Points& p, gp::FillMode mode = gp::FillModeAlternate), asBrush(brush),
              p.data(), count(p), mode)
  GRAPHICS_OP(FillPolygonI, GdipFillPolygonI,
              (Obj brush, const PointsI& p, gp::FillMode mode = gp::FillModeAlternate), asBrush(brush),
              p.data(), count(p), mode)
  GRAPHICS_OP(FillEllipse, GdipFillEllipse, (Obj brush, REAL x, REAL y, REAL w, REAL h), asBrush(brush), x, y,
              w, h)
  GRAPHICS_OP(FillEllipseI, GdipFillEllipseI, (Obj brush, INT x, INT y, INT w, INT h), asBrush(brush), x, y,
              w, h)
  GRAPHICS_OP(FillPie, GdipFillPie, (Obj brush, REAL x, REAL y, REAL w, REAL h, REAL start, REAL sweep),
              asBrush(brush), x, y, w, h, start, sweep)
  GRAPHICS_OP(FillPieI, GdipFillPieI, (Obj brush, INT x, INT y, INT w, INT h, REAL start, REAL sweep),
              asBrush(brush), x, y, w, h, start, sweep)
  GRAPHICS_OP(FillPath, GdipFillPath, (Obj brush, Obj path), asBrush(brush), asPath(path))
  GRAPHICS_OP(FillClosedCurve, GdipFillClosedCurve, (Obj brush, const Points& p), asBrush(brush), p.data(),
              count(p))
  GRAPHICS_OP(FillClosedCurve2, GdipFillClosedCurve2,
              (Obj brush, const Points& p, REAL tension, gp::FillMode mode = gp::FillModeAlternate),
              asBrush(brush), p.data(), count(p), tension, mode)
  GRAPHICS_OP(FillClosedCurveI, GdipFillClosedCurveI, (Obj brush, const PointsI& p), asBrush(brush), p.data(),
              count(p))
  GRAPHICS_OP(FillClosedCurve2I, GdipFillClosedCurve2I,
              (Obj brush, const PointsI& p, REAL tension, gp::FillMode mode = gp::FillModeAlternate),
              asBrush(brush), p.data(), count(p), tension, mode)
  GRAPHICS_OP(FillRegion, GdipFillRegion, (Obj brush, Obj region), asBrush(brush), asRegion(region))

  // Texts come as GBK and go to GDI+ as UTF-16; the W forms take UTF-16 with its terminating zero.
  bool DrawString(const base::Text& text, Obj font, const gp::RectF& layout, Obj format, Obj brush) {
    // The byte set made by ToWide is a temporary that lives until the end of this full expression,
    // so it outlasts the nested call. Keeping only the pointer in a variable and drawing in a
    // second statement would leave it pointing at freed memory.
    return DrawStringW(base::widePtr(base::ToWide(text)), font, layout, format, brush);
  }
  // The length is counted by length() and passed explicitly, so a null text goes on as length 0
  // instead of being read. The layout is passed by address: its X and Y place the text, and a
  // width or height of 0 means no limit in that direction.
  GRAPHICS_OP(DrawStringW, GdipDrawString,
              (const WCHAR* text, Obj font, const gp::RectF& layout, Obj format, Obj brush), text,
              length(text), asFont(font), &layout, asFormat(format), asBrush(brush))
  // Characters fitted and lines filled are written only when asked for.
  bool MeasureString(const base::Text& text, Obj font, const gp::RectF& layout, Obj format, gp::RectF& bounds,
                     INT* fitted = nullptr, INT* lines = nullptr) {
    // As in DrawString, the conversion and the call stay in one expression so that the converted
    // text is alive while GDI+ reads it. The fitted count comes back in UTF-16 units, not in the
    // bytes of the text passed in.
    return MeasureStringW(base::widePtr(base::ToWide(text)), font, layout, format, bounds, fitted, lines);
  }
  // The two counts are optional pointers, while bounds is a required reference, as it carries the
  // main result. The return value says only whether the call succeeded; an empty text is no
  // failure in itself.
  bool MeasureStringW(const WCHAR* text, Obj font, const gp::RectF& layout, Obj format, gp::RectF& bounds,
                      INT* fitted = nullptr, INT* lines = nullptr) {
    // Clearing the result first keeps an earlier rectangle from passing for a new one after a
    // failure. It also means bounds must not be the same object as layout, which would then be
    // emptied before GDI+ reads it.
    bounds = gp::RectF();
    // zeroed() hands a null pointer on as null, which GDI+ takes as not wanted, and sets a given
    // count to 0 before the call.
    return ok(gpf::GdipMeasureString(g(), text, length(text), asFont(font), &layout, asFormat(format),
                                     &bounds, zeroed(fitted), zeroed(lines)));
  }
  // One new region per character range; without a count, as many as the format holds. Region is the
  // family's region class; the vector is refilled. Returns the number of regions made.
  template <class Region>
  int32_t MeasureCharacterRanges(const base::Text& text, Obj font, const gp::RectF& layout, Obj format,
                                 INT count, std::vector<Region>& regions) {
    // Conversion and measurement share one expression for the sake of the temporary. The ranges
    // set in the format count UTF-16 units of the converted text, so positions taken from the GBK
    // bytes do not fit: a two-byte Chinese character is 2 bytes there but 1 unit here.
    return MeasureCharacterRangesW(base::widePtr(base::ToWide(text)), font, layout, format, count, regions);
  }
  // This overload is told from the one above by the missing count, as the vector follows the
  // format directly.
  template <class Region>
  int32_t MeasureCharacterRanges(const base::Text& text, Obj font, const gp::RectF& layout, Obj format,
                                 std::vector<Region>& regions) {
    // The format is asked for its count first. If that query fails the count is 0, and the vector
    // comes back empty with a result of 0.
    return MeasureCharacterRanges(text, font, layout, format, rangeCount(format), regions);
  }
  // Works in three stages: it makes count native regions, lets GDI+ shape them to the ranges, then
  // hands each to an object in the vector. Region must be default-constructible and have
  // SetNativeHandle.
  template <class Region>
  int32_t MeasureCharacterRangesW(const WCHAR* text, Obj font, const gp::RectF& layout, Obj format, INT count,
                                  std::vector<Region>& regions) {
    // Emptied before the range check, so a refused count also leaves no regions of an earlier
    // measurement behind.
    regions.clear();
    // The check comes before the allocation, because a negative count would turn into a huge size
    // in the vector below. Both 0 and 32 pass; 33 is refused.
    if (count < 0 || count > kMaxRanges) {
      // No GDI+ call is made on this path, so ok() is used just to record the status for the
      // caller.
      ok(gp::InvalidParameter);
      return 0;
    }
    // The slots start as null, so one whose region cannot be created has a defined value and not a
    // stray address.
    std::vector<gp::GpRegion*> handles(count, nullptr);
    // GDI+ fills regions that exist and creates none itself, so each slot needs one beforehand.
    // The loop variable must be a reference: with a copy the new handles would be lost and the
    // vector would stay null.
    for (auto& h : handles) ok(gpf::GdipCreateRegion(&h));
    // This status replaces those of the creations above. Unlike in the string calls, the layout
    // goes by reference here, as the flat function declares it.
    ok(gpf::GdipMeasureCharacterRanges(g(), text, length(text), asFont(font), layout, asFormat(format), count,
                                       handles.data()));
    regions.resize(count);  // made in place: no copies of objects that own a handle
    // From here on the objects hold the native regions; the local vector of handles goes away
    // without releasing them. Order is kept, so regions[i] belongs to the format's range i.
    for (INT i = 0; i < count; ++i) regions[i].SetNativeHandle(handles[i]);
    // The number does not depend on how the measuring call ended; that is told by its status.
    return count;
  }
  // The UTF-16 form of the overload without a count, for callers that already have wide text.
  template <class Region>
  int32_t MeasureCharacterRangesW(const WCHAR* text, Obj font, const gp::RectF& layout, Obj format,
                                  std::vector<Region>& regions) {
    // rangeCount() runs before the measurement, so its status is replaced by a later one.
    return MeasureCharacterRangesW(text, font, layout, format, rangeCount(format), regions);
  }
  // One position per character (one in all when the advance is realised by GDI+); fewer are refused.
  bool DrawDriverString(const base::Text& text, Obj font, Obj brush, const Points& positions, INT flags,
                        Obj matrix) {
    // The converted text must live through the call, hence the single expression. The positions
    // have to match the UTF-16 units after conversion, not the bytes of the GBK text.
    return DrawDriverStringW(base::widePtr(base::ToWide(text)), font, brush, positions, flags, matrix);
  }
  // GDI+ receives a bare pointer to the positions and no count for them, so this method has to
  // compare the two lengths itself before the call.
  bool DrawDriverStringW(const WCHAR* text, Obj font, Obj brush, const Points& positions, INT flags,
                         Obj matrix) {
    // Counted in UTF-16 units up to the first zero unit, so a surrogate pair counts as 2 and needs
    // two positions.
    const INT n = length(text);
    // With the realised-advance flag GDI+ works out each later position from the first. So 5 units
    // need 5 positions without the flag and 1 with it; an empty or null text needs none either
    // way.
    const INT needed = (flags & gp::DriverStringOptionsRealizedAdvance) ? (n > 0 ? 1 : 0) : n;
    // Without this test GDI+ would read past the end of the vector. More positions than needed are
    // accepted and the surplus is ignored. Returning through ok() records the status and gives
    // false in one step.
    if (count(positions) < needed) return ok(gp::InvalidParameter);
    // The cast only changes the pointer's type: WCHAR and UINT16 are both 16 bits wide on Windows.
    // The flags decide whether the units are read as characters or as glyph indices; without the
    // character look-up flag they are indices into the font.
    return ok(gpf::GdipDrawDriverString(g(), reinterpret_cast<const UINT16*>(text), n, asFont(font),
                                        asBrush(brush), positions.data(), flags, asMatrix(matrix)));
  }
  // The contrast row takes effect for antialiased text only. The DrawImage rows further down take
  // no size: GDI+ works one out from the image's resolution, so an image whose dpi differs from
  // the surface's is scaled. DrawImageAt avoids that by naming the size itself. DrawCachedBitmap
  // cuts fractions toward zero: 3.9 becomes 3 and -0.5 becomes 0.
  GRAPHICS_OP(SetTextContrast, GdipSetTextContrast, (UINT contrast), contrast)
  GRAPHICS_GET(UINT, GetTextContrast, GdipGetTextContrast)

  GRAPHICS_OP(DrawImage, GdipDrawImage, (Obj image, REAL x, REAL y), asImage(image), x, y)
  GRAPHICS_OP(DrawImageI, GdipDrawImageI, (Obj image, INT x, INT y), asImage(image), x, y)
  // Whole numbers: the cached bitmap sits on pixels.
  GRAPHICS_OP(DrawCachedBitmap, GdipDrawCachedBitmap, (Obj cached, REAL x, REAL y), asCached(cached),
              static_cast<INT>(x), static_cast<INT>(y))
  // The whole image at its own size.
  bool DrawImageAt(Obj image, REAL x, REAL y, Obj attributes = nullptr) {
    // The size is read in pixels on each call, so a changed image is never drawn with an old size.
    // A failed query gives 0, and the draw call still runs and sets the final status.
    const auto [w, h] = imageSize(image);
    // The same width and height serve as destination and source, which keeps the scale at 1. A 640
    // by 480 image at (10, 20) gives destination 10, 20, 640, 480 and source 0, 0, 640, 480.
    return DrawImageRectRect(image, x, y, w, h, 0, 0, w, h, gp::UnitPixel, attributes);
  }
  // As DrawImageAt, but the destination and the source rectangle are whole numbers.
  bool DrawImageAtI(Obj image, INT x, INT y, Obj attributes = nullptr) {
    // The sizes come as unsigned values and are converted to INT when passed on.
    const auto [w, h] = imageSize(image);
    // The unit is fixed to pixels because imageSize() gives pixels; another unit would make the
    // source rectangle cover a different part of the image.
    return DrawImageRectRectI(image, x, y, w, h, 0, 0, w, h, gp::UnitPixel, attributes);
  }
  // The whole image into a rectangle.
  bool DrawImageRect(Obj image, REAL x, REAL y, REAL w, REAL h, gp::Unit unit = gp::UnitPixel,
                     Obj attributes = nullptr) {
    // These are the source's sizes, kept apart from w and h, which are the destination's.
    const auto [iw, ih] = imageSize(image);
    // The scale follows from the two sizes: a 200 by 100 image into a rectangle of 50 by 50
    // shrinks to a quarter across and a half down, so proportions are not kept unless the caller
    // picks them. The unit applies to the source rectangle, whose numbers are pixels, so anything
    // but the default selects another area.
    return DrawImageRectRect(image, x, y, w, h, 0, 0, iw, ih, unit, attributes);
  }
  // The whole-number form; the stretching works as in DrawImageRect.
  bool DrawImageRectI(Obj image, INT x, INT y, INT w, INT h, gp::Unit unit = gp::UnitPixel,
                      Obj attributes = nullptr) {
    // Reading the size writes F::lastStatus twice, but the draw call that follows replaces it.
    const auto [iw, ih] = imageSize(image);
    // The 0, 0 pair is the source origin, so with the default unit the full picture is taken.
    return DrawImageRectRectI(image, x, y, w, h, 0, 0, iw, ih, unit, attributes);
  }
  // The whole image onto a parallelogram: upper-left, upper-right, lower-left.
  bool DrawImagePoints(Obj image, const gp::PointF& ul, const gp::PointF& ur, const gp::PointF& ll,
                       gp::Unit unit = gp::UnitPixel, Obj attributes = nullptr) {
    // The parallelogram takes the place of the destination rectangle; the image's size is needed
    // only for the source part.
    const auto [w, h] = imageSize(image);
    return DrawImagePointsRect(image, ul, ur, ll, 0, 0, w, h, unit, attributes);
  }
  // Corner order is the same as in the REAL form; swapping the second and third corner mirrors the
  // picture.
  bool DrawImagePointsI(Obj image, const gp::Point& ul, const gp::Point& ur, const gp::Point& ll,
                        gp::Unit unit = gp::UnitPixel, Obj attributes = nullptr) {
    // Pixels again, to go with the default unit of the source rectangle.
    const auto [w, h] = imageSize(image);
    // Passes the whole picture as the source, from 0, 0 to its full size.
    return DrawImagePointsRectI(image, ul, ur, ll, 0, 0, w, h, unit, attributes);
  }
  // These two rows take a destination point and a source rectangle but no destination size, and
  // have no attributes argument. For a drawn size that is fixed by the caller, or for attributes,
  // the DrawImageRectSrc forms below serve.
  GRAPHICS_OP(DrawImagePointRect, GdipDrawImagePointRect,
              (Obj image, REAL x, REAL y, REAL sx, REAL sy, REAL sw, REAL sh, gp::Unit unit = gp::UnitPixel),
              asImage(image), x, y, sx, sy, sw, sh, unit)
  GRAPHICS_OP(DrawImagePointRectI, GdipDrawImagePointRectI,
              (Obj image, INT x, INT y, INT sx, INT sy, INT sw, INT sh, gp::Unit unit = gp::UnitPixel),
              asImage(image), x, y, sx, sy, sw, sh, unit)
  // Part of the image at its own size.
  bool DrawImageRectSrc(Obj image, REAL x, REAL y, REAL sx, REAL sy, REAL sw, REAL sh,
                        gp::Unit unit = gp::UnitPixel, Obj attributes = nullptr) {
    // The source size is used again as the destination size. A 32 by 16 piece at (64, 0) of the
    // image, drawn at (5, 5), gives destination 5, 5, 32, 16 and source 64, 0, 32, 16. With a unit
    // other than pixels the numbers stay equal, but the source side is measured in that unit.
    return DrawImageRectRect(image, x, y, sw, sh, sx, sy, sw, sh, unit, attributes);
  }
  // The whole-number form of DrawImageRectSrc, with the same order: destination point, then source
  // rectangle.
  bool DrawImageRectSrcI(Obj image, INT x, INT y, INT sx, INT sy, INT sw, INT sh,
                         gp::Unit unit = gp::UnitPixel, Obj attributes = nullptr) {
    // The flat function wants destination before source, so sw and sh appear first as the drawn
    // size and then as the source size.
    return DrawImageRectRectI(image, x, y, sw, sh, sx, sy, sw, sh, unit, attributes);
  }
  // The image methods that name a destination rectangle end in these two rows. The two null
  // pointers at the end are GDI+'s abort callback and its data, so a draw started here runs to its
  // end and cannot be cancelled part way.
  GRAPHICS_OP(DrawImageRectRect, GdipDrawImageRectRect,
              (Obj image, REAL x, REAL y, REAL w, REAL h, REAL sx, REAL sy, REAL sw, REAL sh,
               gp::Unit unit = gp::UnitPixel, Obj attributes = nullptr),
              asImage(image), x, y, w, h, sx, sy, sw, sh, unit, asAttributes(attributes), nullptr, nullptr)
  GRAPHICS_OP(DrawImageRectRectI, GdipDrawImageRectRectI,
              (Obj image, INT x, INT y, INT w, INT h, INT sx, INT sy, INT sw, INT sh,
               gp::Unit unit = gp::UnitPixel, Obj attributes = nullptr),
              asImage(image), x, y, w, h, sx, sy, sw, sh, unit, asAttributes(attributes), nullptr, nullptr)
  bool DrawImagePointsRect(Obj image, const gp::PointF& ul, const gp::PointF& ur, const gp::PointF& ll,
                           REAL sx, REAL sy, REAL sw, REAL sh, gp::Unit unit = gp::UnitPixel,
                           Obj attributes = nullptr) {
    // GDI+ expects exactly these three corners in this order and works out the fourth as ur + ll -
    // ul: with (0, 0), (100, 0) and (20, 50) the lower-right corner lands at (120, 50). Building
    // the array here spares callers from getting the count wrong.
    const gp::PointF corners[3] = {ul, ur, ll};
    // The count 3 belongs to the corners array. The two nulls are again the unused abort callback
    // and its data.
    return ok(gpf::GdipDrawImagePointsRect(g(), asImage(image), corners, 3, sx, sy, sw, sh, unit,
                                           asAttributes(attributes), nullptr, nullptr));
  }
  // The whole-number form; the source rectangle is whole as well.
  bool DrawImagePointsRectI(Obj image, const gp::Point& ul, const gp::Point& ur, const gp::Point& ll, INT sx,
                            INT sy, INT sw, INT sh, gp::Unit unit = gp::UnitPixel, Obj attributes = nullptr) {
    // A local array is enough, as GDI+ reads the corners during the call.
    const gp::Point corners[3] = {ul, ur, ll};
    return ok(gpf::GdipDrawImagePointsRectI(g(), asImage(image), corners, 3, sx, sy, sw, sh, unit,
                                            asAttributes(attributes), nullptr, nullptr));
  }

  // The caller's callback and data go through as given.
  using Proc = gp::EnumerateMetafileProc;
  // GDI+ calls proc for each metafile record before the function returns, so data needs to stay
  // valid only for the length of the call. A callback that returns FALSE stops the enumeration.
  // The records are not drawn by themselves: the callback has to play those it wants to see. The
  // DestPoints forms take the three corners of a parallelogram, and the SrcRect forms limit the
  // playback to a part of the metafile measured in unit.
  GRAPHICS_OP(EnumerateMetafileDestPoint, GdipEnumerateMetafileDestPoint,
              (Obj metafile, const gp::PointF& dest, Proc proc, void* data, Obj attributes = nullptr),
              asMetafile(metafile), dest, proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileDestPointI, GdipEnumerateMetafileDestPointI,
              (Obj metafile, const gp::Point& dest, Proc proc, void* data, Obj attributes = nullptr),
              asMetafile(metafile), dest, proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileDestPoints, GdipEnumerateMetafileDestPoints,
              (Obj metafile, const Points& dest, Proc proc, void* data, Obj attributes = nullptr),
              asMetafile(metafile), dest.data(), count(dest), proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileDestPointsI, GdipEnumerateMetafileDestPointsI,
              (Obj metafile, const PointsI& dest, Proc proc, void* data, Obj attributes = nullptr),
              asMetafile(metafile), dest.data(), count(dest), proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileDestRect, GdipEnumerateMetafileDestRect,
              (Obj metafile, const gp::RectF& dest, Proc proc, void* data, Obj attributes = nullptr),
              asMetafile(metafile), dest, proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileDestRectI, GdipEnumerateMetafileDestRectI,
              (Obj metafile, const gp::Rect& dest, Proc proc, void* data, Obj attributes = nullptr),
              asMetafile(metafile), dest, proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileSrcRectDestPoint, GdipEnumerateMetafileSrcRectDestPoint,
              (Obj metafile, const gp::PointF& dest, const gp::RectF& src, gp::Unit unit, Proc proc,
               void* data, Obj attributes = nullptr),
              asMetafile(metafile), dest, src, unit, proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileSrcRectDestPointI, GdipEnumerateMetafileSrcRectDestPointI,
              (Obj metafile, const gp::Point& dest, const gp::Rect& src, gp::Unit unit, Proc proc, void* data,
               Obj attributes = nullptr),
              asMetafile(metafile), dest, src, unit, proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileSrcRectDestPoints, GdipEnumerateMetafileSrcRectDestPoints,
              (Obj metafile, const Points& dest, const gp::RectF& src, gp::Unit unit, Proc proc, void* data,
               Obj attributes = nullptr),
              asMetafile(metafile), dest.data(), count(dest), src, unit, proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileSrcRectDestPointsI, GdipEnumerateMetafileSrcRectDestPointsI,
              (Obj metafile, const PointsI& dest, const gp::Rect& src, gp::Unit unit, Proc proc, void* data,
               Obj attributes = nullptr),
              asMetafile(metafile), dest.data(), count(dest), src, unit, proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileSrcRectDestRect, GdipEnumerateMetafileSrcRectDestRect,
              (Obj metafile, const gp::RectF& dest, const gp::RectF& src, gp::Unit unit, Proc proc,
               void* data, Obj attributes = nullptr),
              asMetafile(metafile), dest, src, unit, proc, data, asAttributes(attributes))
  GRAPHICS_OP(EnumerateMetafileSrcRectDestRectI, GdipEnumerateMetafileSrcRectDestRectI,
              (Obj metafile, const gp::Rect& dest, const gp::Rect& src, gp::Unit unit, Proc proc, void* data,
               Obj attributes = nullptr),
              asMetafile(metafile), dest, src, unit, proc, data, asAttributes(attributes))

  // Another graphics object of the family, by its graphics handle.
  GRAPHICS_OP(SetClipGraphics, GdipSetClipGraphics,
              (Obj graphics, gp::CombineMode mode = gp::CombineModeReplace), asGraphics(graphics), mode)
  GRAPHICS_OP(SetClipPath, GdipSetClipPath, (Obj path, gp::CombineMode mode = gp::CombineModeReplace),
              asPath(path), mode)
  GRAPHICS_OP(SetClipRect, GdipSetClipRect,
              (REAL x, REAL y, REAL w, REAL h, gp::CombineMode mode = gp::CombineModeReplace), x, y, w, h,
              mode)
  GRAPHICS_OP(SetClipRectI, GdipSetClipRectI,
              (INT x, INT y, INT w, INT h, gp::CombineMode mode = gp::CombineModeReplace), x, y, w, h, mode)
  GRAPHICS_OP(SetClipRegion, GdipSetClipRegion, (Obj region, gp::CombineMode mode = gp::CombineModeReplace),
              asRegion(region), mode)
  GRAPHICS_OP(SetClipHrgn, GdipSetClipHrgn, (HRGN region, gp::CombineMode mode = gp::CombineModeReplace),
              region, mode)
  GRAPHICS_OP(ResetClip, GdipResetClip, ())
  GRAPHICS_OP(TranslateClip, GdipTranslateClip, (REAL dx, REAL dy), dx, dy)
  GRAPHICS_OP(TranslateClipI, GdipTranslateClipI, (INT dx, INT dy), dx, dy)
  // Fills the region object, giving it a native region first when it has none.
  bool GetClip(Object<F>* region) {
    // GdipGetClip copies into an existing region, so an object without one is given it first; if
    // that fails, the clip is not read.
    if (!giveNative<gp::GpRegion>(region, gpf::GdipCreateRegion)) return false;
    // The region becomes a copy of the clip: changing it later does not alter the clipping until
    // it is passed back through SetClipRegion.
    return ok(gpf::GdipGetClip(g(), asRegion(region)));
  }
  // The Clip rows describe the clip set on the graphics, the VisibleClip rows its overlap with the
  // surface itself. A yes/no row also gives false when its call fails, so a false answer is
  // certain only with an Ok status. SaveGraphics returns a token for RestoreGraphics; restoring an
  // outer state also drops the states saved after it.
  GRAPHICS_GET(gp::RectF, GetClipBounds, GdipGetClipBounds)
  GRAPHICS_GET(gp::Rect, GetClipBoundsI, GdipGetClipBoundsI)
  GRAPHICS_GET(gp::RectF, GetVisibleClipBounds, GdipGetVisibleClipBounds)
  GRAPHICS_GET(gp::Rect, GetVisibleClipBoundsI, GdipGetVisibleClipBoundsI)
  GRAPHICS_IS(IsClipEmpty, GdipIsClipEmpty, ())
  GRAPHICS_IS(IsVisibleClipEmpty, GdipIsVisibleClipEmpty, ())
  GRAPHICS_IS(IsVisiblePoint, GdipIsVisiblePoint, (REAL x, REAL y), x, y)
  GRAPHICS_IS(IsVisiblePointI, GdipIsVisiblePointI, (INT x, INT y), x, y)
  GRAPHICS_IS(IsVisibleRect, GdipIsVisibleRect, (REAL x, REAL y, REAL w, REAL h), x, y, w, h)
  GRAPHICS_IS(IsVisibleRectI, GdipIsVisibleRectI, (INT x, INT y, INT w, INT h), x, y, w, h)
  GRAPHICS_GET(gp::GraphicsState, SaveGraphics, GdipSaveGraphics)
  GRAPHICS_OP(RestoreGraphics, GdipRestoreGraphics, (gp::GraphicsState state), state)
  gp::GraphicsContainer BeginContainer(const gp::RectF& dest, const gp::RectF& src, gp::Unit unit) {
    // The two rectangles define the container's transform: src, measured in unit, is mapped onto
    // dest, so dest twice the size of src doubles what is drawn inside. The value returned has to
    // be given to EndContainer, which brings back the state from before; 0 means the container was
    // not begun.
    return value<gp::GraphicsContainer>(
        [&](gp::GraphicsContainer* v) { return gpf::GdipBeginContainer(g(), &dest, &src, unit, v); });
  }
  // The whole-number form; its containers are closed by the same EndContainer.
  gp::GraphicsContainer BeginContainerI(const gp::Rect& dest, const gp::Rect& src, gp::Unit unit) {
    // The lambda captures by reference, which holds because value() calls it before returning.
    return value<gp::GraphicsContainer>(
        [&](gp::GraphicsContainer* v) { return gpf::GdipBeginContainerI(g(), &dest, &src, unit, v); });
  }
  // This container has no rectangles and so adds no mapping of its own. EndContainer takes the
  // value from any of the three begin methods. Comment passes bytes with their count, so they may
  // contain zeros; they matter only while a metafile is being recorded.
  GRAPHICS_GET(gp::GraphicsContainer, BeginContainer2, GdipBeginContainer2)
  GRAPHICS_OP(EndContainer, GdipEndContainer, (gp::GraphicsContainer container), container)
  GRAPHICS_OP(Comment, GdipComment, (const base::Bytes& data), static_cast<UINT>(data.size()), data.data())

#undef GRAPHICS_OP
#undef GRAPHICS_GET
#undef GRAPHICS_IS

 protected:
  // GDI+ keeps at most 32 measurable ranges in a string format.
  static constexpr INT kMaxRanges = 32;

  // The cast is settled at compile time and needs no virtual call. The handle is fetched anew each
  // time and not stored, so a handle that Derived replaces is used from the next operation on.
  gp::GpGraphics* g() const {
    return static_cast<const Derived*>(this)->graphics();
  }
  // The single place in this class where statuses are written. lastStatus belongs to the family
  // type F and not to one object, so any later call on another object of the family replaces it;
  // read it right after the call it concerns.
  static bool ok(gp::Status status) {
    F::lastStatus = static_cast<int32_t>(status);
    return status == gp::Ok;
  }
  // Runs a call that takes the address of its result. T has to be named by the caller, as it
  // cannot be deduced from the lambda.
  template <class T, class Call>
  static T value(Call call) {
    // The braces zero the value, numbers and rectangles alike, so a call that fails without
    // writing anything gives 0 and not leftover memory.
    T v{};
    // The result of ok() is dropped here on purpose: the getter returns the value, and the failure
    // stays readable in F::lastStatus.
    ok(call(&v));
    return v;
  }
  // Counts elements, not bytes: four PointF give 4, though they take 32 bytes.
  template <class T>
  static INT count(const std::vector<T>& v) {
    // GDI+ takes counts as a signed INT, hence the cast from size_t.
    return static_cast<INT>(v.size());
  }
  // Needs a text that ends in a zero unit, as lstrlenW looks for it. The result is in UTF-16 units
  // without that zero.
  static INT length(const WCHAR* text) {
    return text ? lstrlenW(text) : 0;
  }
  static INT* zeroed(INT* out) {
    // The assignment yields the variable itself, so its address is the caller's own; one
    // expression both clears it and passes it on.
    return out ? &(*out = 0) : nullptr;
  }

  // Each of these helpers names the native type that handleOf is to give for an object. They
  // convert and do not create: the handle still belongs to the object, which must live through the
  // call that uses it.
  static gp::GpPen* asPen(Obj o) {
    return handleOf<gp::GpPen>(o);
  }
  static gp::GpBrush* asBrush(Obj o) {
    return handleOf<gp::GpBrush>(o);
  }
  // Serves bitmaps and metafiles alike where GDI+ takes any image.
  static gp::GpImage* asImage(Obj o) {
    return handleOf<gp::GpImage>(o);
  }
  static gp::GpRegion* asRegion(Obj o) {
    return handleOf<gp::GpRegion>(o);
  }
  static gp::GpPath* asPath(Obj o) {
    return handleOf<gp::GpPath>(o);
  }
  static gp::GpMatrix* asMatrix(Obj o) {
    return handleOf<gp::GpMatrix>(o);
  }
  static gp::GpFont* asFont(Obj o) {
    return handleOf<gp::GpFont>(o);
  }
  static gp::GpStringFormat* asFormat(Obj o) {
    return handleOf<gp::GpStringFormat>(o);
  }
  static gp::GpImageAttributes* asAttributes(Obj o) {
    return handleOf<gp::GpImageAttributes>(o);
  }
  // For the enumerating calls, which take a metafile and no other image; DrawImage takes the same
  // object through asImage.
  static gp::GpMetafile* asMetafile(Obj o) {
    return handleOf<gp::GpMetafile>(o);
  }
  static gp::GpCachedBitmap* asCached(Obj o) {
    return handleOf<gp::GpCachedBitmap>(o);
  }
  // Gives the handle of another graphics, the source in SetClipGraphics; the one being drawn on
  // comes from g().
  static gp::GpGraphics* asGraphics(Obj o) {
    return handleOf<gp::GpGraphics>(o);
  }

  static INT rangeCount(Obj format) {
    // On failure this gives 0, which the measuring methods accept as no ranges.
    return value<INT>(
        [&](INT* v) { return gpf::GdipGetStringFormatMeasurableCharacterRangeCount(asFormat(format), v); });
  }
  // Width and height of an image, as whole numbers (0 when unknown).
  static std::pair<UINT, UINT> imageSize(Obj image) {
    // In pixels, whatever the image's resolution. Width and height are asked for separately, so
    // one can be 0 while the other is known.
    UINT w = value<UINT>([&](UINT* v) { return gpf::GdipGetImageWidth(asImage(image), v); });
    // This call's status replaces that of the width query, so only a failed height shows in
    // F::lastStatus until the draw call sets its own.
    UINT h = value<UINT>([&](UINT* v) { return gpf::GdipGetImageHeight(asImage(image), v); });
    return {w, h};
  }

  // All three steps run, whatever the first two give; the result and the status are the last step's.
  template <class Step>
  bool aboutCentre(const gp::PointF& c, gp::MatrixOrder order, Step step) {
    // The sign puts the translations the right way round for either order. Take centre (10, 0) and
    // scale 2 from an untouched transform: a point at x = 12 has to become 2, then 4, then 14,
    // while x = 10 becomes 0, 0 and 10 again. Appended steps act in call order, so the first
    // translation is by -10; prepended ones act in reverse, so it is by +10.
    const REAL sign = order == gp::MatrixOrderPrepend ? 1.0f : -1.0f;
    // Its result is not looked at, in keeping with the rule that all three steps run.
    TranslateWorldTransform(sign * c.X, sign * c.Y, order);
    step();
    // The exact opposite of the first translation, which is what returns the centre to its place.
    return TranslateWorldTransform(-sign * c.X, -sign * c.Y, order);
  }

  // Draws the disc for the DrawPoint methods of both mixins; rounded is the one difference between
  // them. x and y are the upper-left corner of the square around the disc, not its middle.
  bool point(Obj pen, REAL x, REAL y, bool rounded) {
    REAL width = 0;
    gp::ARGB colour = 0;
    // The pen is only read, never drawn with. The || stops at the first failure, so the status
    // left behind is that of the query that failed.
    if (!ok(gpf::GdipGetPenWidth(asPen(pen), &width)) || !ok(gpf::GdipGetPenColor(asPen(pen), &colour)))
      return false;
    gp::GpSolidFill* fill = nullptr;
    // Nothing has to be released on this early return, as no brush was made.
    if (!ok(gpf::GdipCreateSolidFill(colour, &fill))) return false;
    // The cast to INT cuts the fraction, so adding 0.5 first turns cutting into rounding: 1.6
    // becomes 2.1, then 2, and the size is 2.4; without rounding it is 1.4. The 0.4 keeps the disc
    // from vanishing: a pen of width 0.3 still gives 0.4.
    const REAL size = static_cast<REAL>(static_cast<INT>(rounded ? width + 0.5f : width)) + 0.4f;
    // Held in a local and not returned at once, because the brush must be deleted first, whether
    // or not the fill worked.
    const gp::Status status = gpf::GdipFillEllipse(g(), fill, x, y, size, size);
    gpf::GdipDeleteBrush(fill);
    // Recorded after the clean-up, so the caller sees how the fill went and not how the deletion
    // went.
    return ok(status);
  }
};

// Another name for a shared operation, taking what it takes.
#define GRAPHICS_NAME(name, target)             \
  template <class... A>                         \
  bool name(A&&... a) {                         \
    return this->target(std::forward<A>(a)...); \
  }

// The image's names for the shared operations, where they differ from GDI+'s.
template <class F, class Derived>
class ImageGraphicsOps : public GraphicsOps<F, Derived> {
  using Base = GraphicsOps<F, Derived>;

 public:
  using typename Base::Obj;
  using typename Base::REAL;

  // The image's points: the pen width truncated plus 0.4 across.
  bool DrawPoint(Obj pen, REAL x, REAL y) { return this->point(pen, x, y, false); }
  // Like DrawPoint above, this hides the shared method of the same name and does not override it,
  // as neither is virtual. A call made through a GraphicsOps reference would therefore round the
  // width.
  bool DrawPointI(Obj pen, INT x, INT y) {
    // The false selects cutting: a pen of width 1.9 gives a disc 1.4 across.
    return this->point(pen, static_cast<REAL>(x), static_cast<REAL>(y), false);
  }
  // Circles by their bounding square.
  bool DrawCircle(Obj pen, REAL x, REAL y, REAL diameter) {
    // x and y are the square's upper-left corner, and the last number is the full diameter: 10,
    // 10, 20 gives a circle centred on (20, 20) with radius 10.
    return this->DrawEllipse(pen, x, y, diameter, diameter);
  }
  bool DrawCircleI(Obj pen, INT x, INT y, INT diameter) {
    // An odd diameter puts the centre on a half: 0, 0, 5 is centred on (2.5, 2.5).
    return this->DrawEllipseI(pen, x, y, diameter, diameter);
  }
  bool FillCircle(Obj brush, REAL x, REAL y, REAL diameter) {
    // Filled up to the bounding square; DrawCircle with the same numbers centres its pen on that
    // edge, so half the pen width reaches outside.
    return this->FillEllipse(brush, x, y, diameter, diameter);
  }
  bool FillCircleI(Obj brush, INT x, INT y, INT diameter) {
    // The whole-number form of FillCircle, also given by corner and diameter.
    return this->FillEllipseI(brush, x, y, diameter, diameter);
  }

  // Each row is a forwarding template, so the target's default arguments still apply:
  // DrawImageRectRect4(image, x, y) calls DrawImageAt with null attributes. Because argument types
  // are deduced, braced lists cannot be passed, and a null object must be written nullptr, not 0.
  // The macro returns bool, so it suits targets that report success and not getters. It stays
  // defined after this header because the graphics class uses it too.
  GRAPHICS_NAME(DrawImageRectRect2, DrawImageRect)
  GRAPHICS_NAME(DrawImageRectRectI2, DrawImageRectI)
  GRAPHICS_NAME(DrawImageRectRect3, DrawImageRectSrc)
  GRAPHICS_NAME(DrawImageRectRectI3, DrawImageRectSrcI)
  GRAPHICS_NAME(DrawImageRectRect4, DrawImageAt)
  GRAPHICS_NAME(DrawImageRectRectI4, DrawImageAtI)
  GRAPHICS_NAME(DrawImagePointsRect2, DrawImagePoints)
  GRAPHICS_NAME(DrawImagePointsRectI2, DrawImagePointsI)
  GRAPHICS_NAME(AddComment, Comment)
};

}  // namespace drawing
