// Fonts. Copies share the native font; the last copy to let go of it deletes it.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/text.h"
#include "drawing/core/font_family.h"
#include "drawing/core/font_handle.h"

namespace drawing {

// The stock GUI font made on the screen's device context; false (and no GDI+ call) when it cannot be read.
bool readStockGuiFont(LOGFONTA& record);
gp::Status fontFromLogfontOnScreen(const LOGFONTA& record, gp::GpFont** made);
// The GDI font's record on the device context, or the context's own font when the GDI font is 0 or
// cannot be read.
gp::Status fontFromHfont(HDC dc, HFONT font, gp::GpFont** made);

template <class F>
class Font : public HandleLevel<F, gp::GpFont, &gpf::GdipDeleteFont, true> {
 public:
  // Unit 0 is world units, pixels on the page canvases.
  bool Create(const FontFamily<F>& family, float emSize, int32_t style = 0, int32_t unit = 0) {
    return this->create([&](gp::GpFont** made) {
      return gpf::GdipCreateFont(handleOf<gp::GpFontFamily>(&family), emSize, style,
                                 static_cast<gp::Unit>(unit), made);
    });
  }
  bool CreateDefaultGuiFont() {
    LOGFONTA record{};
    if (!readStockGuiFont(record)) return false;
    return this->create([&](gp::GpFont** made) { return fontFromLogfontOnScreen(record, made); });
  }
  // From the installed fonts, through a scratch family that is deleted after.
  bool CreateFromName(const base::Text& name, float emSize, int32_t style = 0, int32_t unit = 0) {
    FontFamily<F> family;
    family.CreateFromName(name);
    return createThenDelete(family, emSize, style, unit);
  }
  bool CreateFromNameW(const base::Bytes& wideName, float emSize, int32_t style = 0, int32_t unit = 0) {
    FontFamily<F> family;
    family.CreateFromNameW(wideName);
    return createThenDelete(family, emSize, style, unit);
  }
  bool CreateFromDC(HDC dc) {
    return this->create([&](gp::GpFont** made) { return gpf::GdipCreateFontFromDC(dc, made); });
  }
  bool CreateFromHFONT(HDC dc, HFONT font) {
    return this->create([&](gp::GpFont** made) { return fontFromHfont(dc, font, made); });
  }
  // A null record means the device context's font.
  bool CreateFromLogfontA(HDC dc, const LOGFONTA* record) {
    return this->create([&](gp::GpFont** made) {
      return record ? gpf::GdipCreateFontFromLogfontA(dc, record, made) : gpf::GdipCreateFontFromDC(dc, made);
    });
  }
  bool CreateFromLogfontW(HDC dc, const LOGFONTW* record) {
    return this->create([&](gp::GpFont** made) {
      return record ? gpf::GdipCreateFontFromLogfontW(dc, record, made) : gpf::GdipCreateFontFromDC(dc, made);
    });
  }
  bool Clone(Font& target) {
    return this->attachTo(target, [&](gp::GpFont** made) { return gpf::GdipCloneFont(font(), made); });
  }

  // The record goes into the byte set, which must hold at least 60 bytes, or the given record; GDI+ is
  // not asked to write through a null address.
  bool GetLogFontA(const Object<F>& graphics, base::Bytes& record) {
    if (record.size() < sizeof(LOGFONTA)) return this->keep(gp::InvalidParameter);
    return this->keep(gpf::GdipGetLogFontA(font(), handleOf<gp::GpGraphics>(&graphics),
                                           reinterpret_cast<LOGFONTA*>(record.data())));
  }
  bool GetLogFontW(const Object<F>& graphics, LOGFONTW* record) {
    if (!record) return this->keep(gp::InvalidParameter);
    return this->keep(gpf::GdipGetLogFontW(font(), handleOf<gp::GpGraphics>(&graphics), record));
  }
  // The family object takes the native family GDI+ hands out; releasing it is its Delete.
  bool GetFamily(FontFamily<F>& family) {
    return this->template attachTo<gp::GpFontFamily>(
        family, [&](gp::GpFontFamily** made) { return gpf::GdipGetFamily(font(), made); });
  }

  int32_t GetStyle() {
    return this->template get<INT>([&](INT* v) { return gpf::GdipGetFontStyle(font(), v); });
  }
  float GetSize() {
    return this->template get<gp::REAL>([&](gp::REAL* v) { return gpf::GdipGetFontSize(font(), v); });
  }
  int32_t GetUnit() {
    return this->template get<gp::Unit>([&](gp::Unit* v) { return gpf::GdipGetFontUnit(font(), v); });
  }
  float GetHeight(const Object<F>& graphics) {
    return this->template get<gp::REAL>(
        [&](gp::REAL* v) { return gpf::GdipGetFontHeight(font(), handleOf<gp::GpGraphics>(&graphics), v); });
  }
  float GetHeightGivenDPI(float dpi) {
    return this->template get<gp::REAL>(
        [&](gp::REAL* v) { return gpf::GdipGetFontHeightGivenDPI(font(), dpi, v); });
  }

 private:
  gp::GpFont* font() const { return this->handle(); }
  // The result and the status are the font's: deleting the scratch family must not turn a failed font
  // into a success.
  bool createThenDelete(FontFamily<F>& family, float emSize, int32_t style, int32_t unit) {
    const bool ok = Create(family, emSize, style, unit);
    const int32_t status = F::lastStatus;
    family.Delete();
    F::lastStatus = status;
    return ok;
  }
};

}  // namespace drawing
