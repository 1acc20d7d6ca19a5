// Font families. Dying releases nothing: the page hands family objects around by copy and drops the old
// ones while the native family stays in use; only Delete releases it.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/text.h"
#include "base/wide.h"
#include "drawing/core/font_collection.h"
#include "drawing/core/font_handle.h"

namespace drawing {

// A UTF-16 name from a byte set, cut to whole units and sure to end in a zero unit.
base::Bytes terminatedWide(const base::Bytes& wide);

template <class F>
class FontFamily : public HandleLevel<F, gp::GpFontFamily, &gpf::GdipDeleteFontFamily, false> {
 public:
  // A collection object without a handle (a fresh FontCollection) means the installed fonts.
  bool CreateFromName(const base::Text& name, const FontCollection<F>& collection = FontCollection<F>()) {
    return fromName(base::ToWide(name), collection);
  }
  bool CreateFromNameW(const base::Bytes& wideName,
                       const FontCollection<F>& collection = FontCollection<F>()) {
    return fromName(terminatedWide(wideName), collection);
  }
  bool CreateGenericSansSerif() { return this->create(&gpf::GdipGetGenericFontFamilySansSerif); }
  bool CreateGenericSerif() { return this->create(&gpf::GdipGetGenericFontFamilySerif); }
  bool CreateGenericMonospace() { return this->create(&gpf::GdipGetGenericFontFamilyMonospace); }
  bool Clone(FontFamily& target) {
    return this->attachTo(target,
                          [&](gp::GpFontFamily** made) { return gpf::GdipCloneFontFamily(family(), made); });
  }

  // The neutral-language name; the empty text when there is no family.
  base::Text GetFamilyName() {
    base::Bytes name = GetFamilyNameW();
    name[name.size() - 1] = name[name.size() - 2] = 0;
    return base::FromWide(base::widePtr(name));
  }
  // The whole face-name buffer, 32 UTF-16 units.
  base::Bytes GetFamilyNameW() {
    base::Bytes name(2 * LF_FACESIZE, 0);
    this->keep(gpf::GdipGetFamilyName(family(), reinterpret_cast<WCHAR*>(name.data()), LANG_NEUTRAL));
    return name;
  }

  // GDI+'s answer, not the status.
  bool IsStyleAvailable(int32_t style) {
    return this->template get<BOOL>([&](BOOL* v) { return gpf::GdipIsStyleAvailable(family(), style, v); });
  }

#define DRAWING_FAMILY_METRIC(Name, Call)                                                        \
  int32_t Name(int32_t style) {                                                                  \
    return this->template get<UINT16>([&](UINT16* v) { return gpf::Call(family(), style, v); }); \
  }
  DRAWING_FAMILY_METRIC(GetEmHeight, GdipGetEmHeight)
  DRAWING_FAMILY_METRIC(GetCellAscent, GdipGetCellAscent)
  DRAWING_FAMILY_METRIC(GetCellDescent, GdipGetCellDescent)
  DRAWING_FAMILY_METRIC(GetLineSpacing, GdipGetLineSpacing)
#undef DRAWING_FAMILY_METRIC

 private:
  gp::GpFontFamily* family() const {
    return this->handle();
  }
  bool fromName(const base::Bytes& wideName, const FontCollection<F>& collection) {
    return this->create([&](gp::GpFontFamily** made) {
      return gpf::GdipCreateFontFamilyFromName(base::widePtr(wideName),
                                               handleOf<gp::GpFontCollection>(&collection), made);
    });
  }
};

}  // namespace drawing
