#include "drawing/first/stream.h"

#include <gtest/gtest.h>

#include "drawing/second/stream.h"

namespace {

using base::Bytes;

ULONG writeAt(IStream* s, const Bytes& bytes) {
  ULONG written = 0;
  s->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
  return written;
}

Bytes readFrom(IStream* s, int64_t at, ULONG count) {
  LARGE_INTEGER to;
  to.QuadPart = at;
  s->Seek(to, STREAM_SEEK_SET, nullptr);
  Bytes out(count);
  ULONG got = 0;
  s->Read(out.data(), count, &got);
  out.resize(got);
  return out;
}

TEST(MemoryStream, CreateSizes) {
  struct Case {
    Bytes bytes;
    std::optional<int32_t> size;
    Bytes expected;
  } cases[] = {
      {{}, std::nullopt, {}},
      {{1, 2, 3, 4, 5}, std::nullopt, {1, 2, 3, 4, 5}},
      {{1, 2, 3, 4, 5}, 2, {1, 2}},
      {{1, 2}, 4, {1, 2, 0, 0}},  // beyond the set: zeros, never bytes from past its end
      {{1, 2}, -1, {}},
  };
  for (const auto& c : cases) {
    first::GpMemoryStream s;
    EXPECT_NE(s.Create(c.bytes, c.size), nullptr);
    EXPECT_EQ(s.GetSize(), c.expected.size());
    EXPECT_EQ(s.ToBytes(), c.expected);
  }
}

TEST(MemoryStream, WriteSeekReadGrowsTheSameBlock) {
  second::Gp2MemoryStream s;
  IStream* stream = s.Create();
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(s.GetStream(), stream);
  const Bytes data = base::bytesOf("picture bytes");
  EXPECT_EQ(writeAt(stream, data), data.size());
  EXPECT_EQ(s.GetSize(), data.size());
  EXPECT_EQ(s.ToBytes(), data);
  EXPECT_EQ(readFrom(stream, 8, 5), base::bytesOf("bytes"));
  EXPECT_EQ(readFrom(stream, 0, 100), data);
  // Writing past the end after a seek grows the block.
  LARGE_INTEGER to;
  to.QuadPart = 20;
  stream->Seek(to, STREAM_SEEK_SET, nullptr);
  writeAt(stream, {9});
  EXPECT_EQ(s.GetSize(), 21u);
  EXPECT_EQ(s.ToBytes().back(), 9);
  STATSTG stat{};
  stream->Stat(&stat, STATFLAG_NONAME);
  EXPECT_EQ(stat.cbSize.QuadPart, 21u);
}

TEST(MemoryStream, CloseIsIdempotentAndRecreateReplaces) {
  first::GpMemoryStream s;
  s.Close();
  EXPECT_EQ(s.GetStream(), nullptr);
  EXPECT_EQ(s.GetSize(), 0u);
  EXPECT_TRUE(s.ToBytes().empty());
  s.Create({1, 2, 3});
  s.Create({7});
  EXPECT_EQ(s.ToBytes(), Bytes{7});
  s.Close();
  s.Close();
  EXPECT_EQ(s.GetMemoryHandle(), nullptr);
}

TEST(MemoryStream, CopiesShareUntilTheLastCloses) {
  auto* s = new first::GpMemoryStream;
  s->Create({4, 5, 6});
  first::GpMemoryStream copy = *s;
  EXPECT_EQ(copy.GetStream(), s->GetStream());
  delete s;  // the copy still holds the block
  EXPECT_EQ(copy.ToBytes(), (Bytes{4, 5, 6}));
  EXPECT_EQ(readFrom(copy.GetStream(), 1, 2), (Bytes{5, 6}));
}

TEST(MemoryStream, AttachTakesOverAStreamOnMovableMemory) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 3);
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(memory, FALSE, &stream), S_OK);
  second::Gp2MemoryStream s;
  s.Create({1});
  EXPECT_TRUE(s.Attach(stream));
  EXPECT_EQ(s.GetStream(), stream);
  EXPECT_EQ(s.GetMemoryHandle(), memory);
  EXPECT_EQ(s.GetSize(), 3u);
  EXPECT_FALSE(s.Attach(nullptr));
  EXPECT_EQ(s.GetStream(), nullptr);
}

TEST(MemoryStream, HugeSizeGivesNoStream) {
  first::GpMemoryStream s;
  EXPECT_EQ(s.Create({}, 0x7FFFFFFF), nullptr);
  EXPECT_EQ(s.GetStream(), nullptr);
  EXPECT_EQ(s.GetSize(), 0u);
}

}  // namespace
