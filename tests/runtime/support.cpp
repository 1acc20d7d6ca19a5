#include "support.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/image_codec.h"

namespace test {

namespace {

struct GdiplusEnvironment : testing::Environment {
  ULONG_PTR token = 0;
  void SetUp() override {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
  }
};
const auto* env = testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

bool (*pending)() = nullptr;
void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD) {
  if (pending && pending()) {
    pending = nullptr;
    KillTimer(nullptr, id);
  }
}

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

}  // namespace

base::Bytes solidPng(int w, int h, COLORREF colour) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0xFF000000u | (GetRValue(colour) << 16) |
                                                               (GetGValue(colour) << 8) | GetBValue(colour));
  return rt::codec::pngOfPixels(pixels.data(), w, h, w * 4);
}

bool isPng(const base::Bytes& b) {
  static const uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return b.size() > 8 && std::equal(signature, signature + 8, b.begin());
}

ScratchFolder::ScratchFolder() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  static int serial = 0;
  path = std::string(temp) + "ostrel_rt_" + std::to_string(GetCurrentProcessId()) + "_" +
         std::to_string(++serial);
  CreateDirectoryA(path.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() {
  removeTree(path);
}

void whenIdle(bool (*act)()) {
  pending = act;
  SetTimer(nullptr, 0, 20, tick);
}

}  // namespace test
