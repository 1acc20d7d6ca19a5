// A picture object made from picture bytes, with its "Handle": a bitmap handle of the picture.
#pragma once

#include <windows.h>

#include "base/bytes.h"

namespace rt {

class Picture {
 public:
  // Bytes that are no picture give a picture with a 0 handle and no size.
  explicit Picture(const base::Bytes& bytes);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  HBITMAP Handle() const { return handle_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Gives the handle away (to the clipboard, which then owns it); the picture keeps 0.
  HBITMAP Detach();

 private:
  HBITMAP handle_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace rt
