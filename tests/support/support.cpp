#include "support/support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <gdiplus.h>

#include "base/files.h"

namespace test {

ScratchFolder::ScratchFolder() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  static int serial = 0;
  path = std::string(temp) + "ostrel_test_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++serial);
  CreateDirectoryA(path.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { removeTree(path); }

void removeTree(const std::string& dir) {
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &found);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      const std::string full = dir + "\\" + name;
      SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        removeTree(full);
      else
        DeleteFileA(full.c_str());
    } while (FindNextFileA(h, &found));
    FindClose(h);
  }
  RemoveDirectoryA(dir.c_str());
}

bool copyTree(const std::string& from, const std::string& to) {
  CreateDirectoryA(to.c_str(), nullptr);
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((from + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    const std::string a = from + "\\" + name, b = to + "\\" + name;
    ok = ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? copyTree(a, b)
                                                              : CopyFileA(a.c_str(), b.c_str(), FALSE)) &&
         ok;
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return ok;
}

const std::string& useScratchProgramFolder() {
  static ScratchFolder folder;
  static const bool filled = [] {
    // From the source tree: copying the build's own data would hold its files open while other tests load
    // fonts from them, which Wine then refuses.
    const bool copied = copyTree(OSTREL_SHIPPED_DATA "\\Src", folder.file("Src"));
    base::set_program_dir(folder.path);
    return copied;
  }();
  if (!filled) ADD_FAILURE() << "the shipped data could not be copied into " << folder.path;
  return folder.path;
}

void takeFocusAsABoxDoes() {
  SetFocus(GetActiveWindow());
}

void pump(int rounds, DWORD pause) {
  MSG m;
  for (int round = 0; round < rounds; ++round) {
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(pause);
  }
}

bool isPng(const base::Bytes& b) {
  static const uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return b.size() > 8 && std::equal(signature, signature + 8, b.begin());
}

namespace {

void putBigEndian(base::Bytes& to, uint32_t v) {
  to.insert(to.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

}  // namespace

base::Bytes pngChunk(const char* type, const base::Bytes& data) {
  base::Bytes chunk;
  putBigEndian(chunk, static_cast<uint32_t>(data.size()));
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = 4; i < chunk.size(); ++i) {
    crc ^= chunk[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  putBigEndian(chunk, ~crc);
  return chunk;
}

base::Bytes palettePng(int w, int h) {
  base::Bytes rows;  // each row: filter 0, then one index per pixel
  for (int y = 0; y < h; ++y) {
    rows.push_back(0);
    for (int x = 0; x < w; ++x) rows.push_back(static_cast<uint8_t>((x + y) % 2));
  }
  // zlib with one stored deflate block (small pictures only), then the Adler-32 of the rows.
  const auto n = static_cast<uint16_t>(rows.size());
  base::Bytes z = {0x78, 0x01, 0x01, uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)};
  z.insert(z.end(), rows.begin(), rows.end());
  uint32_t a = 1, b = 0;
  for (uint8_t v : rows) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  putBigEndian(z, (b << 16) | a);
  base::Bytes header;
  putBigEndian(header, static_cast<uint32_t>(w));
  putBigEndian(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, palette, no interlace
  base::Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  for (const base::Bytes& chunk : {pngChunk("IHDR", header), pngChunk("PLTE", {255, 0, 0, 0, 0, 255}),
                                   pngChunk("IDAT", z), pngChunk("IEND", {})})
    png.insert(png.end(), chunk.begin(), chunk.end());
  return png;
}

namespace {
struct GdiplusEnvironment : testing::Environment {
  ULONG_PTR token = 0;
  void SetUp() override {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
  }
};
}  // namespace

void startGdiplusForAllTests() {
  static bool added = false;
  if (!added) testing::AddGlobalTestEnvironment(new GdiplusEnvironment);
  added = true;
}

}  // namespace test
