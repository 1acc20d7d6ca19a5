/*
 * Translates between GDI+'s native codec and encoder-parameter records and the program's own value
 * types. EncoderClsid searches the list that ImageEncoders reads afresh on each call.
 * EncoderParameterBlock and ReadEncoderParameters are opposite directions of one layout, a count
 * followed directly by the records; reading also needs EncoderValueSize to know how many bytes
 * each value pointer covers.
 */
#include "drawing/core/encoders.h"

#include <algorithm>
#include <cstring>

#include "base/wide.h"

namespace drawing {

namespace {

base::Bytes copyOf(const BYTE* data, size_t size) {
  return data ? base::Bytes(data, data + size) : base::Bytes{};
}

}  // namespace

// GDI+ is asked twice, first for the count and total bytes, then for the data. An empty list comes
// with status Ok when no encoder is reported.
std::vector<EncoderInfo> ImageEncoders(gp::Status& status) {
  UINT count = 0, size = 0;
  status = gpf::GdipGetImageEncodersSize(&count, &size);
  if (status != gp::Ok || count == 0 || size < count * sizeof(gp::ImageCodecInfo)) return {};
  // The codec records come first; their texts and signatures follow in the same block.
  std::vector<uint64_t> buffer((size + 7) / 8, 0);
  // The 64-bit elements give the records the alignment their pointers need; rounding up makes 1001
  // bytes take 126 elements.
  auto* codecs = reinterpret_cast<gp::ImageCodecInfo*>(buffer.data());
  status = gpf::GdipGetImageEncoders(count, size, codecs);
  if (status != gp::Ok) return {};
  std::vector<EncoderInfo> list;
  list.reserve(count);
  for (UINT i = 0; i < count; ++i) {
    const gp::ImageCodecInfo& c = codecs[i];
    const size_t signature = static_cast<size_t>(c.SigCount) * c.SigSize;
    // Texts and signatures are copied, since the record's pointers lead into the buffer, which is
    // gone on return.
    list.push_back({base::GuidToText(c.Clsid), base::GuidToText(c.FormatID), base::FromWide(c.CodecName),
                    base::FromWide(c.DllName), base::FromWide(c.FormatDescription),
                    base::FromWide(c.FilenameExtension), base::FromWide(c.MimeType),
                    static_cast<int32_t>(c.Flags), static_cast<int32_t>(c.Version),
                    static_cast<int32_t>(c.SigCount), static_cast<int32_t>(c.SigSize),
                    copyOf(c.SigPattern, signature), copyOf(c.SigMask, signature)});
  }
  return list;
}

// `format` must match the GUID text of FormatID exactly. When nothing matches, the status can
// still be Ok, so the all-zero CLSID is the only sign.
CLSID EncoderClsid(const base::Text& format, gp::Status& status) {
  const base::Text wanted = format.empty() ? base::Text(kPngFormat) : format;
  for (const EncoderInfo& e : ImageEncoders(status))
    if (e.FormatID == wanted) return base::TextToGuid(e.Clsid);
  return CLSID{};
}

base::Bytes EncoderParameterBlock(const EncoderParameters& parameters) {
  // A negative Count becomes 0, and a Count of 3 with two parameters writes two records.
  const size_t count = std::min<size_t>(std::max(parameters.Count, 0), parameters.Parameter.size());
  base::Bytes block(sizeof(UINT) + count * sizeof(gp::EncoderParameter), 0);
  const UINT n = static_cast<UINT>(count);
  std::memcpy(block.data(), &n, sizeof n);
  for (size_t i = 0; i < count; ++i) {
    const EncoderParameter& p = parameters.Parameter[i];
    // The record points at the parameter's own bytes, so `parameters` must stay alive and
    // unchanged while the block is in use.
    const gp::EncoderParameter record{base::TextToGuid(p.Guid), static_cast<ULONG>(p.NumberOfValues),
                                      static_cast<ULONG>(p.Type), const_cast<uint8_t*>(p.Value.data())};
    std::memcpy(block.data() + sizeof(UINT) + i * sizeof record, &record, sizeof record);
  }
  return block;
}

int32_t EncoderValueSize(int32_t type) {
  switch (type) {
    case gp::EncoderParameterValueTypeByte:
    case gp::EncoderParameterValueTypeASCII:
    case gp::EncoderParameterValueTypeUndefined:
      return 1;
    case gp::EncoderParameterValueTypeShort:
      return 2;
    case gp::EncoderParameterValueTypeLong:
      return 4;
    case gp::EncoderParameterValueTypeRational:
    case gp::EncoderParameterValueTypeLongRange:
      return 8;
    case gp::EncoderParameterValueTypeRationalRange:
      return 16;
    default:
      // An unknown type has size 0, so ReadEncoderParameters gives it an empty value.
      return 0;
  }
}

EncoderParameters ReadEncoderParameters(const base::Bytes& block) {
  EncoderParameters out;
  if (block.size() < sizeof(UINT)) return out;
  const size_t room = (block.size() - sizeof(UINT)) / sizeof(gp::EncoderParameter);
  // The stored count is limited to the whole records that fit: a count of 5 with room for 2 reads
  // 2.
  const size_t count = std::min<size_t>(base::readAt<UINT>(block, 0), room);
  out.Count = static_cast<int32_t>(count);
  for (size_t i = 0; i < count; ++i) {
    gp::EncoderParameter record;
    std::memcpy(&record, block.data() + sizeof(UINT) + i * sizeof record, sizeof record);
    // Three values of the Long type give 12 bytes, read through the record's pointer, which must
    // still be valid.
    const size_t size = static_cast<size_t>(record.NumberOfValues) * EncoderValueSize(record.Type);
    out.Parameter.push_back({base::GuidToText(record.Guid), static_cast<int32_t>(record.NumberOfValues),
                             static_cast<int32_t>(record.Type),
                             copyOf(static_cast<const BYTE*>(record.Value), size)});
  }
  return out;
}

}  // namespace drawing
