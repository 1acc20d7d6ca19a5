#include "drawing/core/stream.h"

#include <algorithm>

namespace drawing {

StreamCore::Open::~Open() {
  if (stream) stream->Release();
  if (memory) GlobalFree(memory);
}

IStream* StreamCore::Create(const base::Bytes& bytes, std::optional<int32_t> size) {
  Close();
  const size_t wanted = size ? static_cast<size_t>(std::max<int32_t>(*size, 0)) : bytes.size();
  auto open = std::make_shared<Open>();
  open->memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, wanted);
  // A null block would make the stream allocate one of its own, which nobody frees.
  if (!open->memory) return nullptr;
  if (FAILED(CreateStreamOnHGlobal(open->memory, FALSE, &open->stream))) open->stream = nullptr;
  // Only the bytes the set has: a size beyond it leaves the rest zero.
  const size_t count = std::min(wanted, bytes.size());
  if (count > 0) {
    locked_ = GlobalLock(open->memory);
    if (locked_) {
      WriteProcessMemory(GetCurrentProcess(), locked_, bytes.data(), count, nullptr);
      GlobalUnlock(open->memory);
    }
  }
  open_ = std::move(open);
  return open_->stream;
}

uint32_t StreamCore::GetSize() const {
  HGLOBAL memory = GetMemoryHandle();
  return memory ? static_cast<uint32_t>(GlobalSize(memory)) : 0;
}

bool StreamCore::Attach(IStream* stream) {
  Close();
  if (!stream) return false;
  auto open = std::make_shared<Open>();
  open->stream = stream;
  if (FAILED(GetHGlobalFromStream(stream, &open->memory))) open->memory = nullptr;
  open_ = std::move(open);
  return open_->memory != nullptr;
}

base::Bytes StreamCore::ToBytes() {
  HGLOBAL memory = GetMemoryHandle();
  if (!memory) return {};
  base::Bytes bytes;
  locked_ = GlobalLock(memory);
  if (locked_) {
    const auto* begin = static_cast<const uint8_t*>(locked_);
    bytes.assign(begin, begin + GlobalSize(memory));
    GlobalUnlock(memory);
  }
  return bytes;
}

}  // namespace drawing
