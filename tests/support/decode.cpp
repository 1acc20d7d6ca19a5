#include "support/decode.h"

#include "drawing/first/bitmap.h"

namespace test {

bool decode(const base::Bytes& bytes, Decoded& out) {
  first::GpBitmap picture;
  if (!picture.CreateFromBytes(bytes)) return false;
  out.w = picture.GetWidth();
  out.h = picture.GetHeight();
  out.pixels.resize(static_cast<size_t>(out.w) * out.h);
  // Whole rows at once: GetPixel for millions of pixels would take minutes under Wine.
  Gdiplus::Rect all(0, 0, out.w, out.h);
  Gdiplus::BitmapData data{};
  data.Width = out.w;
  data.Height = out.h;
  data.Stride = out.w * 4;
  data.PixelFormat = PixelFormat32bppRGB;
  data.Scan0 = out.pixels.data();
  auto* bitmap = static_cast<Gdiplus::GpBitmap*>(picture.GetNativeHandle());
  if (Gdiplus::DllExports::GdipBitmapLockBits(bitmap, &all,
                                              Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                                              PixelFormat32bppRGB, &data) != Gdiplus::Ok)
    return false;
  Gdiplus::DllExports::GdipBitmapUnlockBits(bitmap, &data);
  for (uint32_t& p : out.pixels) p &= 0xFFFFFF;
  return true;
}

}  // namespace test
