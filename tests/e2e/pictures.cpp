/*
 * Turns PNG bytes and the display under a window into Pixels, compares pictures by rows and writes
 * shots to disk. The test support code decodes, reads the screen and encodes; of_decoded moves its
 * pixel buffer into a Pixels without a copy. decode_png and grab report failure as an empty
 * Pixels, which save_shot checks before it writes.
 */
#include "pictures.h"

#include <cstring>
#include <utility>

#include "drawing/first/family.h"
#include "session.h"
#include "support/pictures.h"

namespace e2e {

namespace {

uint32_t big_endian(const std::string& b, size_t at) {
  return static_cast<uint32_t>(
      static_cast<unsigned char>(b[at]) << 24 | static_cast<unsigned char>(b[at + 1]) << 16 |
      static_cast<unsigned char>(b[at + 2]) << 8 | static_cast<unsigned char>(b[at + 3]));
}

Pixels of_decoded(test::Decoded&& d) {
  Pixels p;
  p.w = d.w;
  p.h = d.h;
  p.rgb = std::move(d.pixels);
  return p;
}

}  // namespace

void start_gdiplus() {
  first::Startup();
}

bool png_size(const std::string& bytes, int& w, int& h) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes reach from the 8-byte signature to the end of the height: the width is at 16, the
  // height at 20, high byte first, so 00 00 01 2C reads as 300. On false, w and h keep their
  // values.
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return false;
  w = static_cast<int>(big_endian(bytes, 16));
  h = static_cast<int>(big_endian(bytes, 20));
  return true;
}

Pixels decode_png(const std::string& bytes) {
  test::Decoded d;
  return test::decode(base::Bytes(bytes.begin(), bytes.end()), d) ? of_decoded(std::move(d)) : Pixels{};
}

bool rows_differ(const Pixels& a, const Pixels& b, int top, int bottom) {
  if (a.w != b.w || a.h != b.h) return true;
  // Needs 0 <= top <= bottom <= h. Offsets count pixels: at width 100 the rows [2, 5) are elements
  // 200 to 499, which is 1200 bytes.
  const size_t from = static_cast<size_t>(top) * a.w, to = static_cast<size_t>(bottom) * a.w;
  return std::memcmp(a.rgb.data() + from, b.rgb.data() + from, (to - from) * sizeof(uint32_t)) != 0;
}

Pixels grab(HWND hwnd) {
  RECT r{};
  test::Decoded d;
  return GetWindowRect(hwnd, &r) && test::grabScreen(r, d) ? of_decoded(std::move(d)) : Pixels{};
}

bool save_shot(HWND hwnd, const std::string& name) {
  const Pixels p = grab(hwnd);
  if (p.rgb.empty()) return false;
  const base::Bytes png = test::pngOfPixels(p.rgb.data(), p.w, p.h);
  const std::string folder = own_folder() + "\\..\\shots";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string path = folder + "\\" + name + ".png";
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A short write counts as failure too; the handle is closed either way.
  const bool ok =
      WriteFile(file, png.data(), static_cast<DWORD>(png.size()), &written, nullptr) && written == png.size();
  CloseHandle(file);
  return ok && !png.empty();
}

}  // namespace e2e
