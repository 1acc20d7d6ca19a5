#include "drawing/core/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace drawing {

void RotatedSize(float width, float height, int32_t angle, float& newWidth, float& newHeight) {
  const float r = static_cast<float>(angle * 3.1415926535 / 180);
  const float s = std::sin(r), c = std::cos(r);
  const float x = (width - 1) / 2, y = (height - 1) / 2;
  struct P {
    float x, y;
  };
  auto turn = [&](P p) { return P{c * p.x + s * p.y, -s * p.x + c * p.y}; };
  const P q0 = turn({-x, y}), q1 = turn({x, y}), q2 = turn({-x, -y}), q3 = turn({x, -y});
  auto larger = [](float a, float b) { return a > b ? a : b; };  // a tie takes the second
  newWidth = larger(std::fabs(q3.x - q0.x), std::fabs(q2.x - q1.x));
  newHeight = larger(std::fabs(q3.y - q0.y), std::fabs(q2.y - q1.y));
}

GraphicsOpener& imageGraphicsOpener() {
  static GraphicsOpener opener = &gpf::GdipGetImageGraphicsContext;
  return opener;
}

gp::Status BitmapApplyEffect(gp::GpBitmap* bitmap, void* effect, RECT* rectangle, BOOL wantAuxData,
                             void** auxData, INT* auxDataSize) {
  using Apply = gp::Status(WINGDIPAPI*)(gp::GpBitmap*, void*, RECT*, BOOL, void**, INT*);
  static const auto apply = reinterpret_cast<Apply>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("gdiplus.dll"), "GdipBitmapApplyEffect")));
  return apply ? apply(bitmap, effect, rectangle, wantAuxData, auxData, auxDataSize) : gp::NotImplemented;
}

bool PixelsFit(int32_t width, int32_t height, int32_t format) {
  if (width <= 0 || height <= 0) return true;  // GDI+ refuses these itself
  int64_t bits = (format >> 8) & 0xFF;
  if (bits == 0) bits = 32;
  const int64_t stride = (width * bits + 31) / 32 * 4;
  return stride * height <= INT32_MAX;
}

base::Bytes TerminatedWide(const base::Bytes& wide) {
  base::Bytes out = wide;
  if (out.size() % 2) out.push_back(0);
  if (out.size() < 2 || out[out.size() - 1] != 0 || out[out.size() - 2] != 0) out.insert(out.end(), {0, 0});
  return out;
}

PropertyItem ReadPropertyItem(const uint8_t* block, size_t size) {
  PropertyItem item;
  if (size < sizeof(gp::PropertyItem)) return item;
  gp::PropertyItem record;
  std::memcpy(&record, block, sizeof record);
  item.Id = static_cast<int32_t>(record.id);
  item.Length = static_cast<int32_t>(record.length);
  item.Type = record.type;
  const auto* value = static_cast<const uint8_t*>(record.value);
  if (!value) return item;
  size_t length = record.length;
  // GDI+ puts the value after the record; never read past the block.
  if (value >= block && value <= block + size) length = std::min<size_t>(length, block + size - value);
  item.Value.assign(value, value + length);
  return item;
}

base::Bytes PaletteBlock(const Palette& palette) {
  const size_t count = std::min<size_t>(std::max(palette.Count, 0), palette.Entries.size());
  base::Bytes block(2 * sizeof(UINT) + std::max<size_t>(count, 1) * sizeof(gp::ARGB), 0);
  const UINT head[2] = {static_cast<UINT>(palette.Flags), static_cast<UINT>(count)};
  std::memcpy(block.data(), head, sizeof head);
  if (count) std::memcpy(block.data() + sizeof head, palette.Entries.data(), count * sizeof(gp::ARGB));
  return block;
}

Palette ReadPalette(const base::Bytes& block) {
  Palette palette;
  if (block.size() < 2 * sizeof(UINT)) return palette;
  const size_t room = (block.size() - 2 * sizeof(UINT)) / sizeof(gp::ARGB);
  const size_t count = std::min<size_t>(base::readAt<UINT>(block, 4), room);
  palette.Flags = static_cast<int32_t>(base::readAt<UINT>(block, 0));
  palette.Count = static_cast<int32_t>(count);
  for (size_t i = 0; i < count; ++i) palette.Entries.push_back(base::readAt<uint32_t>(block, 8 + 4 * i));
  return palette;
}

}  // namespace drawing
