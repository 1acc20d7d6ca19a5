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
