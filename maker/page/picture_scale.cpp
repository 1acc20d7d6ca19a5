#include "maker/page/picture_scale.h"

#include "base/pixels.h"

namespace page {

bool shrink_picture(drawing::ImageBase<second::Family>& image, int32_t width, int32_t height,
                    second::Gp2Bitmap& target) {
  const int32_t sw = image.GetWidth(), sh = image.GetHeight();
  if (width <= 0 || height <= 0 || sw < width || sh < height) return false;
  // Premultiplied in, so averaging is right for transparent pixels too; straight ARGB out: Wine's GDI+ draws
  // it three times as fast as premultiplied pixels.
  gp::BitmapData in{};
  if (!image.LockBits(nullptr, gp::ImageLockModeRead, PixelFormat32bppPARGB, in)) return false;
  if (!target.Create(width, height, PixelFormat32bppARGB)) return image.UnlockBits(in), false;
  gp::BitmapData out{};
  const gp::Rect all(0, 0, width, height);
  if (!target.LockBits(&all, gp::ImageLockModeWrite, PixelFormat32bppARGB, out))
    return image.UnlockBits(in), false;
  const bool shrunk = base::shrink_pixels({static_cast<const uint8_t*>(in.Scan0), in.Stride, sw, sh}, width,
                                          height, static_cast<uint8_t*>(out.Scan0), out.Stride);
  image.UnlockBits(in);
  return target.UnlockBits(out) && shrunk;
}

}  // namespace page
