// What the leaf tests share: Wine detection for the calls Wine aborts on, and family objects that hold a raw
// matrix or a graphics for the methods that take one.
#pragma once

#include <windows.h>

#include "drawing/core/object.h"
#include "support/drawing_families.h"
#include "support/wine.h"

using test::TestMatrix;
using test::underWine;

// A graphics on a small ARGB bitmap.
template <class F>
struct TestGraphics : drawing::Object<F> {
  gp::GpBitmap* bitmap = nullptr;
  TestGraphics(int width = 8, int height = 8) {
    gpf::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap);
    gp::GpGraphics* g = nullptr;
    gpf::GdipGetImageGraphicsContext(bitmap, &g);
    this->SetNativeHandle(g);
  }
  ~TestGraphics() override {
    gpf::GdipDeleteGraphics(static_cast<gp::GpGraphics*>(this->GetNativeHandle()));
    gpf::GdipDisposeImage(bitmap);
  }
};

// Bytes in use on the process heap, where GDI+ keeps its objects under Wine.
inline size_t busyHeapBytes() {
  HANDLE heap = GetProcessHeap();
  size_t busy = 0;
  PROCESS_HEAP_ENTRY entry{};
  HeapLock(heap);
  while (HeapWalk(heap, &entry))
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
  HeapUnlock(heap);
  return busy;
}
