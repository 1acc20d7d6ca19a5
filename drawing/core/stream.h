// A byte set as a COM IStream over movable global memory, so GDI+ can load a picture from bytes or save one
// into memory. Use:
//   drawing::MemoryStream<F> s;
//   IStream* in = s.Create(bytes);           // or s.Create() for an empty stream to save into
//   GdipLoadImageFromStream(in, &image);     // keep s open as long as the image lives
//   GdipSaveImageToStream(image, s.GetStream(), &clsid, params);  base::Bytes out = s.ToBytes();
// The stream never frees the memory itself; Close (or the destructor) releases the stream and frees the block
// once. Copies share the one stream and block, which the last holder releases.
#pragma once

#include <objidl.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "base/bytes.h"

namespace drawing {

class StreamCore {
 public:
  // Closes a previous stream, then makes a block of the given size (the byte set's length when none is given)
  // holding the first bytes of the set, with a stream over it at position 0. Null when memory runs out.
  IStream* Create(const base::Bytes& bytes = {}, std::optional<int32_t> size = std::nullopt);
  // Releases the stream and frees its memory when this is the last holder; nothing when closed.
  void Close() { open_.reset(); }
  // GlobalSize of the block: the bytes written through the stream so far, or the size given to Create.
  uint32_t GetSize() const;
  IStream* GetStream() const { return open_ ? open_->stream : nullptr; }
  HGLOBAL GetMemoryHandle() const { return open_ ? open_->memory : nullptr; }
  // Closes, then takes over the reference and the memory of a stream made on movable memory that the stream
  // itself does not free. True when it had a memory handle.
  bool Attach(IStream* stream);
  // The whole block as a byte set; empty when closed.
  base::Bytes ToBytes();

 private:
  struct Open {
    HGLOBAL memory = nullptr;
    IStream* stream = nullptr;
    Open() = default;
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
    ~Open();
  };
  std::shared_ptr<Open> open_;
  void* locked_ = nullptr;  // the last GlobalLock result
};

// Each family has its own stream class; a stream keeps no GDI+ status.
template <class F>
class MemoryStream : public StreamCore {};

}  // namespace drawing
