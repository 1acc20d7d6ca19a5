/*
 * Does the font work that needs no class template: it hands font bytes and UTF-16 names to GDI+ in
 * the form it takes, and turns the stock font's record or a given GDI font into a native font,
 * returning statuses for the callers to record.
 */
#include "drawing/core/font.h"

#include <cstring>

namespace drawing {

gp::Status addMemoryFont(gp::GpFontCollection* collection, const base::Bytes& bytes) {
  if (bytes.empty()) return gpf::GdipPrivateAddMemoryFont(collection, nullptr, 0);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  void* data = block ? GlobalLock(block) : nullptr;
  // A block that was allocated but cannot be locked is still freed here.
  if (!data) {
    if (block) GlobalFree(block);
    return gp::OutOfMemory;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  const gp::Status status =
      gpf::GdipPrivateAddMemoryFont(collection, data, static_cast<INT>(GlobalSize(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return status;
}

base::Bytes terminatedWide(const base::Bytes& wide) {
  // Clearing the low bit drops an odd last byte: 7 bytes become 6, then 8 with the zero unit.
  base::Bytes out(wide.begin(), wide.begin() + (wide.size() & ~size_t{1}));
  out.push_back(0);
  out.push_back(0);
  return out;
}

bool readStockGuiFont(LOGFONTA& record) {
  return GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof record, &record) != 0;
}

gp::Status fontFromLogfontOnScreen(const LOGFONTA& record, gp::GpFont** made) {
  HDC screen = GetDC(nullptr);
  const gp::Status status = gpf::GdipCreateFontFromLogfontA(screen, &record, made);
  ReleaseDC(nullptr, screen);
  return status;
}

gp::Status fontFromHfont(HDC dc, HFONT font, gp::GpFont** made) {
  LOGFONTA record{};
  if (font && GetObjectA(font, sizeof record, &record) != 0)
    return gpf::GdipCreateFontFromLogfontA(dc, &record, made);
  return gpf::GdipCreateFontFromDC(dc, made);
}

}  // namespace drawing
