// GDI+ image attributes: the colour adjustment applied when an image is drawn. Each setting with a clearing
// partner calls the same GDI+ function, the setter with enable 1 and its values, the clearer with enable 0
// and zeros. Colour-adjust types, channel flags, wrap modes and matrix flags are GDI+'s numbers.
#pragma once

#include <cstring>
#include <vector>

#include "base/bytes.h"
#include "base/wide.h"
#include "drawing/core/leaf.h"

namespace drawing {

struct AttributesTraits {
  using type = gp::GpImageAttributes;
  static gp::Status release(type* h) { return gpf::GdipDisposeImageAttributes(h); }
  static gp::Status clone(type* h, type** out) { return gpf::GdipCloneImageAttributes(h, out); }
};

// One entry of a remap table (ARGB colours).
struct ColorMapEntry {
  uint32_t oldColor = 0;
  uint32_t newColor = 0;
};

template <class F>
class ImageAttributes : public Leaf<F, AttributesTraits> {
 public:
  // The attributes level's copy of the handle.
  void SetAttributesHandle(void* handle) { this->SetLevelHandle(handle); }
  // Without a native object the null handle goes to GDI+, which reports the status.
  bool Dispose() {
    if (!this->IsCreated()) return this->run([&] { return gpf::GdipDisposeImageAttributes(nullptr); });
    return this->release();
  }
  bool Create() {
    return this->recreate([](gp::GpImageAttributes** out) { return gpf::GdipCreateImageAttributes(out); });
  }

  bool SetToIdentity(int32_t type) {
    return this->run([&] { return gpf::GdipSetImageAttributesToIdentity(this->handle(), adjust(type)); });
  }
  bool Reset(int32_t type) {
    return this->run([&] { return gpf::GdipResetImageAttributes(this->handle(), adjust(type)); });
  }
  bool SetThreshold(float threshold, int32_t type) { return applyThreshold(type, TRUE, threshold); }
  bool ClearThreshold(int32_t type) { return applyThreshold(type, FALSE, 0.0f); }
  bool SetNoOp(int32_t type) { return noOp(type, TRUE); }
  bool ClearNoOp(int32_t type) { return noOp(type, FALSE); }
  bool SetGamma(float gamma, int32_t type) { return applyGamma(type, TRUE, gamma); }
  bool ClearGamma(int32_t type) { return applyGamma(type, FALSE, 0.0f); }
  bool SetColorKey(uint32_t low, uint32_t high, int32_t type) { return colorKeys(type, TRUE, low, high); }
  bool ClearColorKey(int32_t type) { return colorKeys(type, FALSE, 0, 0); }
  bool SetOutputChannel(int32_t flags, int32_t type) { return outputChannel(type, TRUE, flags); }
  bool ClearOutputChannel(int32_t type) { return outputChannel(type, FALSE, 0); }
  bool SetOutputChannelColorProfile(const base::Text& fileName, int32_t type) {
    const base::Bytes wide = base::ToWide(fileName);
    return profile(type, TRUE, base::widePtr(wide));
  }
  bool ClearOutputChannelColorProfile(int32_t type) { return profile(type, FALSE, nullptr); }
  // Copied into GDI+'s own records by the buffer rule.
  bool SetRemapTable(const std::vector<ColorMapEntry>& map, int32_t type) {
    std::vector<gp::ColorMap> buffer(map.size());
    for (size_t i = 0; i < map.size(); ++i) {
      buffer[i].oldColor.SetValue(map[i].oldColor);
      buffer[i].newColor.SetValue(map[i].newColor);
    }
    return remap(type, TRUE, static_cast<UINT>(buffer.size()), buffer.data());
  }
  bool ClearRemapTable(int32_t type) { return remap(type, FALSE, 0, nullptr); }
  bool SetWrapMode(int32_t mode, uint32_t argb) {
    return this->run([&] {
      return gpf::GdipSetImageAttributesWrapMode(this->handle(), static_cast<gp::WrapMode>(mode), argb,
                                                 FALSE);
    });
  }
  // The palette is a GDI+ ColorPalette block (flags, count, count colours); it is replaced by the adjusted
  // one. A block shorter than its count says gives status 2 and is left alone.
  bool GetAdjustedPalette(base::Bytes& palette, int32_t type) const {
    const auto count = base::readAt<uint32_t>(palette, 4);
    if (palette.size() < 8 || count > (palette.size() - 8) / 4) return this->keep(gp::InvalidParameter);
    std::vector<uint32_t> block((palette.size() + 3) / 4);  // aligned copy
    std::memcpy(block.data(), palette.data(), palette.size());
    auto* native = reinterpret_cast<gp::ColorPalette*>(block.data());
    if (!this->run(
            [&] { return gpf::GdipGetImageAttributesAdjustedPalette(this->handle(), native, adjust(type)); }))
      return false;
    base::Bytes adjusted(palette.size());
    std::memcpy(adjusted.data(), block.data(), adjusted.size());
    palette = std::move(adjusted);
    return true;
  }
  // Matrices are 25 singles, 5 x 5 row by row; a shorter array gives status 2.
  bool SetColorMatrix(const std::vector<float>& color, int32_t flags, int32_t type) {
    if (color.size() < 25) return this->keep(gp::InvalidParameter);
    return matrices(type, TRUE, as5x5(color), nullptr, flags);
  }
  bool SetColorMatrices(const std::vector<float>& color, const std::vector<float>& gray, int32_t flags,
                        int32_t type) {
    if (color.size() < 25 || gray.size() < 25) return this->keep(gp::InvalidParameter);
    return matrices(type, TRUE, as5x5(color), as5x5(gray), flags);
  }
  bool ClearColorMatrix(int32_t type) { return matrices(type, FALSE, nullptr, nullptr, 0); }

 private:
  static gp::ColorAdjustType adjust(int32_t type) { return static_cast<gp::ColorAdjustType>(type); }
  static const gp::ColorMatrix* as5x5(const std::vector<float>& m) {
    static_assert(sizeof(gp::ColorMatrix) == 25 * sizeof(float));
    return reinterpret_cast<const gp::ColorMatrix*>(m.data());
  }
  bool applyThreshold(int32_t type, BOOL on, float value) {
    return this->run(
        [&] { return gpf::GdipSetImageAttributesThreshold(this->handle(), adjust(type), on, value); });
  }
  bool noOp(int32_t type, BOOL on) {
    return this->run([&] { return gpf::GdipSetImageAttributesNoOp(this->handle(), adjust(type), on); });
  }
  bool applyGamma(int32_t type, BOOL on, float value) {
    return this->run(
        [&] { return gpf::GdipSetImageAttributesGamma(this->handle(), adjust(type), on, value); });
  }
  bool colorKeys(int32_t type, BOOL on, uint32_t low, uint32_t high) {
    return this->run(
        [&] { return gpf::GdipSetImageAttributesColorKeys(this->handle(), adjust(type), on, low, high); });
  }
  bool outputChannel(int32_t type, BOOL on, int32_t flags) {
    return this->run([&] {
      return gpf::GdipSetImageAttributesOutputChannel(this->handle(), adjust(type), on,
                                                      static_cast<gp::ColorChannelFlags>(flags));
    });
  }
  bool profile(int32_t type, BOOL on, const WCHAR* name) {
    return this->run([&] {
      return gpf::GdipSetImageAttributesOutputChannelColorProfile(this->handle(), adjust(type), on, name);
    });
  }
  bool remap(int32_t type, BOOL on, UINT count, const gp::ColorMap* map) {
    return this->run(
        [&] { return gpf::GdipSetImageAttributesRemapTable(this->handle(), adjust(type), on, count, map); });
  }
  bool matrices(int32_t type, BOOL on, const gp::ColorMatrix* color, const gp::ColorMatrix* gray,
                int32_t flags) {
    return this->run([&] {
      return gpf::GdipSetImageAttributesColorMatrix(this->handle(), adjust(type), on, color, gray,
                                                    static_cast<gp::ColorMatrixFlags>(flags));
    });
  }
};

}  // namespace drawing
