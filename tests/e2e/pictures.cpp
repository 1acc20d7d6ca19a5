#include "pictures.h"

#include <cstring>

#include "runtime/image_codec.h"
#include "session.h"

namespace e2e {

namespace {

uint32_t big_endian(const std::string& b, size_t at) {
  return static_cast<uint32_t>(
      static_cast<unsigned char>(b[at]) << 24 | static_cast<unsigned char>(b[at + 1]) << 16 |
      static_cast<unsigned char>(b[at + 2]) << 8 | static_cast<unsigned char>(b[at + 3]));
}

Pixels of_canvas(const rt::codec::Canvas& canvas) {
  Pixels p;
  p.w = canvas.w;
  p.h = canvas.h;
  GdiFlush();
  p.rgb.assign(canvas.bits, canvas.bits + static_cast<size_t>(canvas.w) * canvas.h);
  for (uint32_t& v : p.rgb) v &= 0xFFFFFF;
  return p;
}

}  // namespace

void start_gdiplus() {
  static ULONG_PTR token = 0;
  if (token) return;
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&token, &input, nullptr);
}

bool png_size(const std::string& bytes, int& w, int& h) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return false;
  w = static_cast<int>(big_endian(bytes, 16));
  h = static_cast<int>(big_endian(bytes, 20));
  return true;
}

Pixels decode_png(const std::string& bytes) {
  rt::codec::GpBitmap* bitmap = rt::codec::decode(base::Bytes(bytes.begin(), bytes.end()));
  int w = 0, h = 0;
  Pixels p;
  if (bitmap && rt::codec::size(bitmap, w, h)) {
    rt::codec::Canvas canvas;
    if (canvas.make(w, h)) {
      rt::codec::draw(canvas.dc, bitmap, 0, 0, w, h);
      p = of_canvas(canvas);
    }
  }
  rt::codec::release(bitmap);
  return p;
}

bool rows_differ(const Pixels& a, const Pixels& b, int top, int bottom) {
  if (a.w != b.w || a.h != b.h) return true;
  const size_t from = static_cast<size_t>(top) * a.w, to = static_cast<size_t>(bottom) * a.w;
  return std::memcmp(a.rgb.data() + from, b.rgb.data() + from, (to - from) * sizeof(uint32_t)) != 0;
}

Pixels grab(HWND hwnd) {
  RECT r{};
  if (!GetWindowRect(hwnd, &r)) return {};
  rt::codec::Canvas canvas;
  if (!canvas.make(r.right - r.left, r.bottom - r.top)) return {};
  HDC screen = GetDC(nullptr);
  const bool copied = BitBlt(canvas.dc, 0, 0, canvas.w, canvas.h, screen, r.left, r.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  return copied ? of_canvas(canvas) : Pixels{};
}

bool save_shot(HWND hwnd, const std::string& name) {
  const Pixels p = grab(hwnd);
  if (p.rgb.empty()) return false;
  const base::Bytes png = rt::codec::pngOfPixels(p.rgb.data(), p.w, p.h, p.w * 4);
  const std::string folder = own_folder() + "\\..\\shots";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string path = folder + "\\" + name + ".png";
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, png.data(), static_cast<DWORD>(png.size()), &written, nullptr) && written == png.size();
  CloseHandle(file);
  return ok && !png.empty();
}

}  // namespace e2e
