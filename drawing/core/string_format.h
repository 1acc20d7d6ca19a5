// String formats. An object without a format is a valid argument to the text drawers: GDI+'s defaults.
// Copies share the native format; the last copy to let go of it deletes it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "drawing/core/font_handle.h"

namespace drawing {

template <class F>
class StringFormat : public HandleLevel<F, gp::GpStringFormat, &gpf::GdipDeleteStringFormat, true> {
 public:
  bool Create(int32_t flags = 0, int32_t language = 0) {
    return this->create([&](gp::GpStringFormat** made) {
      return gpf::GdipCreateStringFormat(flags, LANGID(language), made);
    });
  }
  // GDI+'s own generic formats; GDI+ ignores their deletion.
  bool GenericDefault() { return this->create(&gpf::GdipStringFormatGetGenericDefault); }
  bool GenericTypographic() { return this->create(&gpf::GdipStringFormatGetGenericTypographic); }
  bool Clone(StringFormat& target) {
    return this->attachTo(
        target, [&](gp::GpStringFormat** made) { return gpf::GdipCloneStringFormat(format(), made); });
  }

#define DRAWING_FORMAT_PROPERTY(Name, SetCall, GetCall, Type)                          \
  bool Set##Name(int32_t value) {                                                      \
    return this->keep(gpf::SetCall(format(), static_cast<Type>(value)));               \
  }                                                                                    \
  int32_t Get##Name() {                                                                \
    return static_cast<int32_t>(                                                       \
        this->template get<Type>([&](Type* v) { return gpf::GetCall(format(), v); })); \
  }
  DRAWING_FORMAT_PROPERTY(FormatFlags, GdipSetStringFormatFlags, GdipGetStringFormatFlags, INT)
  DRAWING_FORMAT_PROPERTY(Alignment, GdipSetStringFormatAlign, GdipGetStringFormatAlign, gp::StringAlignment)
  DRAWING_FORMAT_PROPERTY(LineAlignment, GdipSetStringFormatLineAlign, GdipGetStringFormatLineAlign,
                          gp::StringAlignment)
  DRAWING_FORMAT_PROPERTY(Trimming, GdipSetStringFormatTrimming, GdipGetStringFormatTrimming,
                          gp::StringTrimming)
  DRAWING_FORMAT_PROPERTY(HotkeyPrefix, GdipSetStringFormatHotkeyPrefix, GdipGetStringFormatHotkeyPrefix, INT)
#undef DRAWING_FORMAT_PROPERTY

  bool SetTabStops(float firstTabOffset, const std::vector<float>& tabStops) {
    return this->keep(gpf::GdipSetStringFormatTabStops(format(), firstTabOffset,
                                                       static_cast<INT>(tabStops.size()), tabStops.data()));
  }
  // The count; when it cannot be read, 0 with both outputs left alone.
  int32_t GetTabStops(float& firstTabOffset, std::vector<float>& tabStops) {
    INT count = 0;
    if (!this->keep(gpf::GdipGetStringFormatTabStopCount(format(), &count))) return 0;
    count = std::max(count, 0);
    std::vector<float> stops(std::max(count, 1), 0.0f);  // never a null address, even for no stops
    gp::REAL first = 0;
    this->keep(gpf::GdipGetStringFormatTabStops(format(), count, &first, stops.data()));
    stops.resize(count);
    firstTabOffset = first;
    tabStops = std::move(stops);
    return count;
  }

  // GDI+ takes the language first.
  bool SetDigitSubstitution(int32_t method, int32_t language = 0) {
    return this->keep(gpf::GdipSetStringFormatDigitSubstitution(
        format(), LANGID(language), static_cast<gp::StringDigitSubstitute>(method)));
  }
  bool GetDigitSubstitution(int32_t& method, int32_t& language) {
    LANGID lang = 0;
    gp::StringDigitSubstitute substitute{};
    const bool ok = this->keep(gpf::GdipGetStringFormatDigitSubstitution(format(), &lang, &substitute));
    method = substitute;
    language = lang;
    return ok;
  }

  // The records lie contiguous already; an empty list passes a count of 0 and no block.
  bool SetMeasurableCharacterRanges(const std::vector<gp::CharacterRange>& ranges) {
    return this->keep(gpf::GdipSetStringFormatMeasurableCharacterRanges(
        format(), static_cast<INT>(ranges.size()), ranges.empty() ? nullptr : ranges.data()));
  }
  int32_t GetMeasurableCharacterRangeCount() {
    return this->template get<INT>(
        [&](INT* v) { return gpf::GdipGetStringFormatMeasurableCharacterRangeCount(format(), v); });
  }

 private:
  gp::GpStringFormat* format() const {
    return this->handle();
  }
};

}  // namespace drawing
