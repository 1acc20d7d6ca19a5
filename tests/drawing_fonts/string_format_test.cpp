#include "drawing/second/string_format.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using second::Gp2StringFormat;

TEST(StringFormat, EmptyObject) {
  drawing::Family<2>::lastStatus = 7;
  { Gp2StringFormat empty; }  // dying calls no GDI+ function
  EXPECT_EQ(Gp2StringFormat::LastStatus(), 7);
  Gp2StringFormat empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_FALSE(empty.Delete());
  EXPECT_EQ(Gp2StringFormat::LastStatus(), 7);
  float first = 5.0f;
  std::vector<float> stops = {1.0f, 2.0f};
  EXPECT_EQ(empty.GetTabStops(first, stops), 0);
  EXPECT_EQ(Gp2StringFormat::LastStatus(), 2);
  EXPECT_EQ(stops, (std::vector<float>{1.0f, 2.0f}));
  EXPECT_EQ(first, 5.0f);
  EXPECT_EQ(empty.GetAlignment(), 0);
  EXPECT_EQ(Gp2StringFormat::LastStatus(), 2);
}

TEST(StringFormat, TabStopsRoundTrip) {
  Gp2StringFormat format;
  ASSERT_TRUE(format.Create());
  float first = 5.0f;
  std::vector<float> stops = {1.0f, 2.0f, 3.0f};
  EXPECT_EQ(format.GetTabStops(first, stops), 0);  // none yet
  EXPECT_TRUE(stops.empty());

  const std::vector<float> set = {20.0f, 30.5f, 40.0f};
  ASSERT_TRUE(format.SetTabStops(10.0f, set));
  EXPECT_EQ(format.GetTabStops(first, stops), 3);
  EXPECT_EQ(Gp2StringFormat::LastStatus(), 0);
  EXPECT_EQ(first, 10.0f);
  EXPECT_EQ(stops, set);

  // A clone carries them and outlives its source.
  Gp2StringFormat clone;
  ASSERT_TRUE(format.Clone(clone));
  EXPECT_TRUE(format.Delete());
  std::vector<float> cloned;
  EXPECT_EQ(clone.GetTabStops(first, cloned), 3);
  EXPECT_EQ(cloned, set);
}

TEST(StringFormat, SettingsRoundTrip) {
  Gp2StringFormat format;
  ASSERT_TRUE(format.Create());
  struct Case {
    const char* what;
    bool (Gp2StringFormat::*set)(int32_t);
    int32_t (Gp2StringFormat::*get)();
    int32_t value;
  };
  const Case cases[] = {
      {"flags", &Gp2StringFormat::SetFormatFlags, &Gp2StringFormat::GetFormatFlags,
       gp::StringFormatFlagsNoWrap},
      {"alignment", &Gp2StringFormat::SetAlignment, &Gp2StringFormat::GetAlignment,
       gp::StringAlignmentCenter},
      {"line alignment", &Gp2StringFormat::SetLineAlignment, &Gp2StringFormat::GetLineAlignment,
       gp::StringAlignmentFar},
      {"trimming", &Gp2StringFormat::SetTrimming, &Gp2StringFormat::GetTrimming,
       gp::StringTrimmingEllipsisCharacter},
      {"hot-key prefix", &Gp2StringFormat::SetHotkeyPrefix, &Gp2StringFormat::GetHotkeyPrefix,
       gp::HotkeyPrefixShow},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE((format.*c.set)(c.value)) << c.what;
    EXPECT_EQ((format.*c.get)(), c.value) << c.what;
  }
  ASSERT_TRUE(format.SetDigitSubstitution(gp::StringDigitSubstituteNational, 0x0804));
  int32_t method = 0, language = 0;
  ASSERT_TRUE(format.GetDigitSubstitution(method, language));
  EXPECT_EQ(method, gp::StringDigitSubstituteNational);
  EXPECT_EQ(language, 0x0804);

  const std::vector<gp::CharacterRange> ranges = {gp::CharacterRange(0, 2), gp::CharacterRange(3, 4)};
  ASSERT_TRUE(format.SetMeasurableCharacterRanges(ranges));
  EXPECT_EQ(format.GetMeasurableCharacterRangeCount(), 2);
  ASSERT_TRUE(format.SetMeasurableCharacterRanges({gp::CharacterRange(1, 1)}));  // replaces the list
  EXPECT_EQ(format.GetMeasurableCharacterRangeCount(), 1);
  // GDI+ builds differ on an empty list; whichever they answer, the result tells what the format holds.
  const bool cleared = format.SetMeasurableCharacterRanges({});
  EXPECT_EQ(cleared, Gp2StringFormat::LastStatus() == 0);
  EXPECT_EQ(format.GetMeasurableCharacterRangeCount(), cleared ? 0 : 1);
  Gp2StringFormat none;
  EXPECT_FALSE(none.SetMeasurableCharacterRanges(ranges));
  EXPECT_EQ(Gp2StringFormat::LastStatus(), 2);
}

TEST(StringFormat, CopiesShareTheFormat) {
  auto original = std::make_unique<Gp2StringFormat>();
  ASSERT_TRUE(original->GenericTypographic());
  Gp2StringFormat typographic = *original;
  original.reset();
  EXPECT_NE(typographic.GetFormatFlags() & gp::StringFormatFlagsNoClip, 0);
  EXPECT_EQ(Gp2StringFormat::LastStatus(), 0);

  Gp2StringFormat made;
  ASSERT_TRUE(made.Create(gp::StringFormatFlagsNoWrap));
  Gp2StringFormat copy;
  copy = made;
  made = Gp2StringFormat();  // the old object dies, the copy keeps the format
  EXPECT_EQ(copy.GetFormatFlags(), gp::StringFormatFlagsNoWrap);
  EXPECT_TRUE(copy.Delete());
}
