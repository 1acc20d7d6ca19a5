/*
 * Checks the encoder look-up and the byte block that carries encoder parameters. Blocks are
 * written from a list and read back, with counts that disagree with the list or with the block, to
 * show that neither direction goes past what is there.
 */
#include "drawing/core/encoders.h"

#include <gtest/gtest.h>

namespace {

using drawing::EncoderParameter;
using drawing::EncoderParameters;

TEST(Encoders, ListHoldsPngAndJpeg) {
  gp::Status status = gp::GenericError;
  const auto list = drawing::ImageEncoders(status);
  EXPECT_EQ(status, gp::Ok);
  int found = 0;
  for (const auto& e : list) {
    if (e.FormatID == drawing::kPngFormat || e.FormatID == drawing::kJpegFormat) ++found;
    EXPECT_EQ(e.SigPattern.size(), static_cast<size_t>(e.SigCount * e.SigSize));
    EXPECT_FALSE(e.MimeType.empty());
  }
  EXPECT_EQ(found, 2);
  // An empty format means PNG, while a GUID that matches no encoder gives the zero CLSID.
  const CLSID png = drawing::EncoderClsid("", status);
  EXPECT_NE(png, CLSID{});
  EXPECT_EQ(png, drawing::EncoderClsid(drawing::kPngFormat, status));
  EXPECT_NE(png, drawing::EncoderClsid(drawing::kJpegFormat, status));
  EXPECT_EQ(drawing::EncoderClsid("{00000000-0000-0000-0000-000000000001}", status), CLSID{});
}

TEST(Encoders, ParameterBlockLayoutReadsBack) {
  EncoderParameters p;
  p.Parameter.push_back({"{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}", 1, gp::EncoderParameterValueTypeLong,
                         base::bytesOf(int32_t{85})});
  // Two shorts of two bytes each, low byte first: 1 and 2.
  p.Parameter.push_back(
      {"{292266FC-AC40-47BF-8CFC-A85B89A655DE}", 2, gp::EncoderParameterValueTypeShort, {1, 0, 2, 0}});
  struct Case {
    int32_t count;
    size_t kept;
  };
  for (const Case& c :
       {Case{2, 2}, Case{1, 1}, Case{0, 0}, Case{-3, 0}, Case{9, 2}}) {  // never past the list
    SCOPED_TRACE(c.count);
    p.Count = c.count;
    const base::Bytes block = drawing::EncoderParameterBlock(p);
    // Four bytes of count and 28 for each kept parameter: 60 bytes for two, 4 for none. A count of
    // -3 is kept as 0 and one of 9 as 2.
    ASSERT_EQ(block.size(), 4 + 28 * c.kept);
    EXPECT_EQ(base::readAt<uint32_t>(block, 0), c.kept);
    const EncoderParameters back = drawing::ReadEncoderParameters(block);
    ASSERT_EQ(back.Count, static_cast<int32_t>(c.kept));
    for (size_t i = 0; i < c.kept; ++i) {
      EXPECT_EQ(back.Parameter[i].Guid, p.Parameter[i].Guid);
      EXPECT_EQ(back.Parameter[i].NumberOfValues, p.Parameter[i].NumberOfValues);
      EXPECT_EQ(back.Parameter[i].Type, p.Parameter[i].Type);
      EXPECT_EQ(back.Parameter[i].Value, p.Parameter[i].Value);
    }
  }
  // A block that claims more parameters than it holds reads only those there are.
  base::Bytes shortBlock = drawing::EncoderParameterBlock(p);
  // The low byte of the count, which was 2 after the last case, now claims 200 parameters.
  shortBlock[0] = 200;
  EXPECT_EQ(drawing::ReadEncoderParameters(shortBlock).Count, 2);
  // Two bytes are too short even for the count.
  EXPECT_EQ(drawing::ReadEncoderParameters({1, 0}).Count, 0);
}

TEST(Encoders, ValueSizes) {
  // Pairs of value type and bytes per value: a rational (5) is two 32-bit numbers, so 8, and a
  // rational range (8) is 16. Types outside 1 to 8 give 0.
  const std::pair<int32_t, int32_t> sizes[] = {{1, 1}, {2, 1}, {3, 2},  {4, 4}, {5, 8},
                                               {6, 8}, {7, 1}, {8, 16}, {0, 0}, {9, 0}};
  for (const auto& [type, size] : sizes) EXPECT_EQ(drawing::EncoderValueSize(type), size) << type;
}

}  // namespace
