// A GDI+ region. Graphics, matrices and paths are other family objects, passed by their native handles.
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/bytes.h"
#include "drawing/core/leaf.h"

namespace drawing {

struct RegionTraits {
  using type = gp::GpRegion;
  static gp::Status release(type* h) { return gpf::GdipDeleteRegion(h); }
  static gp::Status clone(type* h, type** out) { return gpf::GdipCloneRegion(h, out); }
};

template <class F>
class Region : public Leaf<F, RegionTraits> {
 public:
  // The region level's copy of the handle.
  void SetRegionHandle(void* handle) { this->SetLevelHandle(handle); }
  bool Delete() { return this->release(); }
  bool Create() {
    return this->recreate([](gp::GpRegion** out) { return gpf::GdipCreateRegion(out); });
  }
  bool CreateRect(const gp::RectF& rect) {
    return this->recreate([&](gp::GpRegion** out) { return gpf::GdipCreateRegionRect(&rect, out); });
  }
  bool CreateRectI(const gp::Rect& rect) {
    return this->recreate([&](gp::GpRegion** out) { return gpf::GdipCreateRegionRectI(&rect, out); });
  }
  bool CreatePath(const Object<F>* path) {
    return this->recreate(
        [&](gp::GpRegion** out) { return gpf::GdipCreateRegionPath(handleOf<gp::GpPath>(path), out); });
  }
  bool CreateHrgn(HRGN region) {
    return this->recreate([&](gp::GpRegion** out) { return gpf::GdipCreateRegionHrgn(region, out); });
  }
  // Region data as GetData gives it; a size beyond the byte set is cut to the set.
  bool CreateRgnData(const base::Bytes& data, std::optional<int32_t> size = std::nullopt) {
    const auto have = static_cast<int32_t>(data.size());
    const INT count = size ? std::min(*size, have) : have;
    return this->recreate(
        [&](gp::GpRegion** out) { return gpf::GdipCreateRegionRgnData(data.data(), count, out); });
  }

  DRAWING_CALL(MakeInfinite, GdipSetInfinite)
  DRAWING_CALL(MakeEmpty, GdipSetEmpty)
  bool CombineRect(const gp::RectF& rect, int32_t mode) {
    return this->run([&] { return gpf::GdipCombineRegionRect(this->handle(), &rect, combine(mode)); });
  }
  bool CombineRectI(const gp::Rect& rect, int32_t mode) {
    return this->run([&] { return gpf::GdipCombineRegionRectI(this->handle(), &rect, combine(mode)); });
  }
  bool CombineRegion(const Object<F>* region, int32_t mode) {
    return this->run([&] {
      return gpf::GdipCombineRegionRegion(this->handle(), handleOf<gp::GpRegion>(region), combine(mode));
    });
  }
  bool CombinePath(const Object<F>* path, int32_t mode) {
    return this->run([&] {
      return gpf::GdipCombineRegionPath(this->handle(), handleOf<gp::GpPath>(path), combine(mode));
    });
  }
  bool Translate(float dx, float dy) {
    return this->run([&] { return gpf::GdipTranslateRegion(this->handle(), dx, dy); });
  }
  bool TranslateI(int32_t dx, int32_t dy) {
    return this->run([&] { return gpf::GdipTranslateRegionI(this->handle(), dx, dy); });
  }
  DRAWING_SET_OBJECT(Transform, GdipTransformRegion, GpMatrix)

  gp::RectF GetBounds(const Object<F>* graphics) const {
    return this->template read<gp::RectF>(
        [&](gp::RectF* v) { return gpf::GdipGetRegionBounds(this->handle(), graphicsOf(graphics), v); });
  }
  gp::Rect GetBoundsI(const Object<F>* graphics) const {
    return this->template read<gp::Rect>(
        [&](gp::Rect* v) { return gpf::GdipGetRegionBoundsI(this->handle(), graphicsOf(graphics), v); });
  }
  DRAWING_GET(GetDataSize, GdipGetRegionDataSize, uint32_t, UINT)
  // A buffer of the size given, filled; the bytes GDI+ filled come back (empty on failure).
  base::Bytes GetData(uint32_t bufferSize, uint32_t* filled = nullptr) const {
    if (filled) *filled = 0;
    base::Bytes buffer;
    try {
      buffer.resize(bufferSize);
    } catch (const std::exception&) {  // beyond what the process can hold
      this->keep(gp::OutOfMemory);
      return {};
    }
    UINT got = 0;
    if (!this->run([&] { return gpf::GdipGetRegionData(this->handle(), buffer.data(), bufferSize, &got); }))
      return {};
    buffer.resize(std::min<size_t>(got, buffer.size()));
    if (filled) *filled = static_cast<uint32_t>(buffer.size());
    return buffer;
  }
  // The GDI region; the caller deletes it.
  HRGN GetHRGN(const Object<F>* graphics) const {
    return this->template read<HRGN>(
        [&](HRGN* v) { return gpf::GdipGetRegionHRgn(this->handle(), graphicsOf(graphics), v); });
  }
  bool IsEmpty(const Object<F>* graphics) const {
    return ask([&](BOOL* v) { return gpf::GdipIsEmptyRegion(this->handle(), graphicsOf(graphics), v); });
  }
  bool IsInfinite(const Object<F>* graphics) const {
    return ask([&](BOOL* v) { return gpf::GdipIsInfiniteRegion(this->handle(), graphicsOf(graphics), v); });
  }
  bool Equals(const Object<F>* region, const Object<F>* graphics) const {
    return ask([&](BOOL* v) {
      return gpf::GdipIsEqualRegion(this->handle(), handleOf<gp::GpRegion>(region), graphicsOf(graphics), v);
    });
  }
  bool IsVisiblePoint(const gp::PointF& p, const Object<F>* graphics) const {
    return ask([&](BOOL* v) {
      return gpf::GdipIsVisibleRegionPoint(this->handle(), p.X, p.Y, graphicsOf(graphics), v);
    });
  }
  bool IsVisiblePointI(const gp::Point& p, const Object<F>* graphics) const {
    return ask([&](BOOL* v) {
      return gpf::GdipIsVisibleRegionPointI(this->handle(), p.X, p.Y, graphicsOf(graphics), v);
    });
  }
  bool IsVisibleRect(const gp::RectF& r, const Object<F>* graphics) const {
    return ask([&](BOOL* v) {
      return gpf::GdipIsVisibleRegionRect(this->handle(), r.X, r.Y, r.Width, r.Height, graphicsOf(graphics),
                                          v);
    });
  }
  bool IsVisibleRectI(const gp::Rect& r, const Object<F>* graphics) const {
    return ask([&](BOOL* v) {
      return gpf::GdipIsVisibleRegionRectI(this->handle(), r.X, r.Y, r.Width, r.Height, graphicsOf(graphics),
                                           v);
    });
  }

  int32_t GetRegionScansCount(const Object<F>* matrix) const {
    return static_cast<int32_t>(this->template read<UINT>([&](UINT* v) {
      return gpf::GdipGetRegionScansCount(this->handle(), v, handleOf<gp::GpMatrix>(matrix));
    }));
  }
  // The rectangles of the region under the matrix; the count (0 and an empty array for an empty region).
  int32_t GetRegionScans(const Object<F>* matrix, std::vector<gp::RectF>& scans) const {
    return scan(matrix, scans, gpf::GdipGetRegionScans);
  }
  int32_t GetRegionScansI(const Object<F>* matrix, std::vector<gp::Rect>& scans) const {
    return scan(matrix, scans, gpf::GdipGetRegionScansI);
  }

 private:
  static gp::CombineMode combine(int32_t mode) { return static_cast<gp::CombineMode>(mode); }
  static gp::GpGraphics* graphicsOf(const Object<F>* graphics) { return handleOf<gp::GpGraphics>(graphics); }
  // A Boolean answer from GDI+; false when the call failed.
  template <class Call>
  bool ask(Call call) const {
    return this->template read<BOOL>(call) != FALSE;
  }
  template <class Rect>
  int32_t scan(const Object<F>* matrix, std::vector<Rect>& scans,
               gp::Status(WINAPI* fill)(gp::GpRegion*, Rect*, INT*, gp::GpMatrix*)) const {
    scans.clear();
    const int32_t count = GetRegionScansCount(matrix);
    if (count <= 0) return 0;
    scans.resize(count);
    INT got = count;
    if (!this->run([&] { return fill(this->handle(), scans.data(), &got, handleOf<gp::GpMatrix>(matrix)); }))
      got = 0;
    scans.resize(std::clamp<INT>(got, 0, count));
    return static_cast<int32_t>(scans.size());
  }
};

}  // namespace drawing
