// Image encoders: the installed list, the look-up by format GUID text, and GDI+'s encoder parameter block.
#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "drawing/core/gdip.h"

namespace drawing {

inline constexpr const char* kPngFormat = "{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}";
inline constexpr const char* kJpegFormat = "{B96B3CAE-0728-11D3-9D7B-0000F81EF32E}";

// One installed encoder, the fields of GDI+'s ImageCodecInfo in its order.
struct EncoderInfo {
  base::Text Clsid;
  base::Text FormatID;
  base::Text CodecName;
  base::Text DllName;
  base::Text FormatDescription;
  base::Text FilenameExtension;
  base::Text MimeType;
  int32_t Flags = 0;
  int32_t Version = 0;
  int32_t SigCount = 0;
  int32_t SigSize = 0;
  base::Bytes SigPattern;  // SigCount x SigSize bytes
  base::Bytes SigMask;
};

struct EncoderParameter {
  base::Text Guid;  // braced form
  int32_t NumberOfValues = 0;
  int32_t Type = 0;  // EncoderParameterValueType
  base::Bytes Value;
};

struct EncoderParameters {
  int32_t Count = 0;
  std::vector<EncoderParameter> Parameter;
};

// The installed encoders in GDI+'s order; status is that of the last GDI+ call.
std::vector<EncoderInfo> ImageEncoders(gp::Status& status);

// Clsid of the first encoder whose FormatID text equals format exactly; an empty format means PNG. No match
// gives the zero GUID, which every save call refuses.
CLSID EncoderClsid(const base::Text& format, gp::Status& status);

// GDI+'s EncoderParameters layout: the count, then 28 bytes per parameter. The value addresses point into
// parameters, which must outlive the block. Count is bounded by the parameters there are.
base::Bytes EncoderParameterBlock(const EncoderParameters& parameters);
inline const gp::EncoderParameters* parameterBlockOf(const base::Bytes& block) {
  return block.empty() ? nullptr : reinterpret_cast<const gp::EncoderParameters*>(block.data());
}

// Bytes of one value of an EncoderParameterValueType; 0 for a type it does not know.
int32_t EncoderValueSize(int32_t type);
// Reads a block GDI+ filled, copying each parameter's values out of it.
EncoderParameters ReadEncoderParameters(const base::Bytes& block);

}  // namespace drawing
