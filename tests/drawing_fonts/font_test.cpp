#include "drawing/second/font.h"

#include <gtest/gtest.h>

#include <memory>

#include "fonts_support.h"

using second::Gp2Font;
using second::Gp2FontFamily;

namespace {

Gp2FontFamily shippedFamily(int index) {
  std::vector<Gp2FontFamily> families;
  EXPECT_EQ(fonts_test::shippedFonts().GetFamilies(4, families), 4);
  return families[index];
}

// A memory device context with a TrueType face selected, and a graphics object of the family on it.
struct FontDc {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font;
  HGDIOBJ old;
  second::Gp2Object graphics;
  explicit FontDc(const base::Text& face, int height = -20) {
    font = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face.c_str());
    old = SelectObject(dc, font);
    gp::GpGraphics* g = nullptr;
    gpf::GdipCreateFromHDC(dc, &g);
    graphics.SetNativeHandle(g);
  }
  ~FontDc() {
    gpf::GdipDeleteGraphics(static_cast<gp::GpGraphics*>(graphics.GetNativeHandle()));
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
  }
};

base::Text familyNameOf(Gp2Font& font) {
  Gp2FontFamily family;
  if (!font.GetFamily(family)) return "?";
  base::Text name = family.GetFamilyName();
  family.Delete();
  return name;
}

}  // namespace

TEST(Font, CreateFromAFamilyAtThePageSizes) {
  struct Case {
    int family;
    float size;
    int style;
    const char* name;
  };
  const Case cases[] = {{3, 36.0f, 0, "XiHei"}, {1, 44.0f, 1, "XiDigit Bold"}, {0, 36.0f, 1, "XiDigit"}};
  Gp2Font font;  // one object, re-created for each style
  for (const auto& c : cases) {
    ASSERT_TRUE(font.Create(shippedFamily(c.family), c.size, c.style)) << c.name;
    EXPECT_TRUE(font.IsValid());
    EXPECT_EQ(font.GetSize(), c.size);
    EXPECT_EQ(font.GetStyle(), c.style);
    EXPECT_EQ(font.GetUnit(), gp::UnitWorld);
    EXPECT_GT(font.GetHeightGivenDPI(96.0f), c.size);
    EXPECT_EQ(familyNameOf(font), c.name);
  }
  EXPECT_TRUE(font.Delete());
  EXPECT_FALSE(font.IsValid());
}

TEST(Font, EmptyObject) {
  Gp2Font font;
  drawing::Family<2>::lastStatus = 7;
  EXPECT_FALSE(font.Delete());
  EXPECT_EQ(Gp2Font::LastStatus(), 7);
  EXPECT_EQ(font.GetSize(), 0.0f);
  EXPECT_EQ(Gp2Font::LastStatus(), 2);
  EXPECT_FALSE(font.Create(Gp2FontFamily(), 36.0f));  // a family without a handle
  EXPECT_EQ(Gp2Font::LastStatus(), 2);
  EXPECT_FALSE(font.IsValid());
}

TEST(Font, CopiesShareTheFontUntilTheLastLetsGo) {
  auto original = std::make_unique<Gp2Font>();
  ASSERT_TRUE(original->Create(shippedFamily(3), 36.0f));
  Gp2Font copy = *original;
  EXPECT_EQ(copy.GetNativeHandle(), original->GetNativeHandle());
  original.reset();
  EXPECT_EQ(copy.GetSize(), 36.0f);
  EXPECT_EQ(Gp2Font::LastStatus(), 0);

  Gp2Font other = copy;
  EXPECT_TRUE(other.Delete());  // lets go; copy still holds it
  EXPECT_FALSE(other.IsValid());
  EXPECT_EQ(copy.GetSize(), 36.0f);

  Gp2Font clone;
  ASSERT_TRUE(copy.Clone(clone));
  EXPECT_NE(clone.GetNativeHandle(), copy.GetNativeHandle());
  EXPECT_TRUE(copy.Delete());
  EXPECT_EQ(clone.GetSize(), 36.0f);
}

TEST(Font, CreateFromNameUsesTheInstalledFonts) {
  const base::Text face = fonts_test::installedTrueTypeFace();
  ASSERT_FALSE(face.empty());
  Gp2Font font;
  EXPECT_TRUE(font.CreateFromName(face, 12.0f));
  EXPECT_EQ(Gp2Font::LastStatus(), 0);
  EXPECT_EQ(font.GetSize(), 12.0f);
  EXPECT_EQ(familyNameOf(font), face);
  EXPECT_TRUE(font.CreateFromNameW(base::ToWide(face), 14.0f));
  EXPECT_EQ(font.GetSize(), 14.0f);

  EXPECT_FALSE(font.CreateFromName("NoSuchFace", 12.0f));
  EXPECT_NE(Gp2Font::LastStatus(), 0);
  EXPECT_FALSE(font.IsValid());
  // The family is found and deleted fine, but the font cannot be made: that stays a failure.
  EXPECT_FALSE(font.CreateFromName(face, -5.0f));
  EXPECT_EQ(Gp2Font::LastStatus(), 2);
}

TEST(Font, FromDeviceContextsAndRecords) {
  const base::Text face = fonts_test::installedTrueTypeFace();
  ASSERT_FALSE(face.empty());
  FontDc dc(face);
  LOGFONTA recordA{};
  GetObjectA(dc.font, sizeof recordA, &recordA);
  LOGFONTW recordW{};
  GetObjectW(dc.font, sizeof recordW, &recordW);
  HFONT larger = CreateFontA(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face.c_str());
  struct Case {
    const char* what;
    bool (*make)(Gp2Font&, FontDc&, const LOGFONTA&, const LOGFONTW&, HFONT);
  };
  const Case cases[] = {
      {"dc",
       [](Gp2Font& f, FontDc& d, const LOGFONTA&, const LOGFONTW&, HFONT) { return f.CreateFromDC(d.dc); }},
      {"hfont 0", [](Gp2Font& f, FontDc& d, const LOGFONTA&, const LOGFONTW&,
                     HFONT) { return f.CreateFromHFONT(d.dc, 0); }},
      {"hfont", [](Gp2Font& f, FontDc& d, const LOGFONTA&, const LOGFONTW&,
                   HFONT h) { return f.CreateFromHFONT(d.dc, h); }},
      {"logfontA 0", [](Gp2Font& f, FontDc& d, const LOGFONTA&, const LOGFONTW&,
                        HFONT) { return f.CreateFromLogfontA(d.dc, nullptr); }},
      {"logfontA", [](Gp2Font& f, FontDc& d, const LOGFONTA& a, const LOGFONTW&,
                      HFONT) { return f.CreateFromLogfontA(d.dc, &a); }},
      {"logfontW 0", [](Gp2Font& f, FontDc& d, const LOGFONTA&, const LOGFONTW&,
                        HFONT) { return f.CreateFromLogfontW(d.dc, nullptr); }},
      {"logfontW", [](Gp2Font& f, FontDc& d, const LOGFONTA&, const LOGFONTW& w,
                      HFONT) { return f.CreateFromLogfontW(d.dc, &w); }},
  };
  for (const auto& c : cases) {
    Gp2Font font;
    ASSERT_TRUE(c.make(font, dc, recordA, recordW, larger)) << c.what << " status " << Gp2Font::LastStatus();
    EXPECT_EQ(familyNameOf(font), face) << c.what;
    EXPECT_GT(font.GetHeight(dc.graphics), 0.0f) << c.what;
  }
  DeleteObject(larger);
}

TEST(Font, LogFontRecords) {
  const base::Text face = fonts_test::installedTrueTypeFace();
  FontDc dc(face);
  Gp2Font font;
  ASSERT_TRUE(font.Create(shippedFamily(3), 36.0f));
  base::Bytes record(sizeof(LOGFONTA), 0);
  ASSERT_TRUE(font.GetLogFontA(dc.graphics, record));
  EXPECT_STREQ(reinterpret_cast<const LOGFONTA*>(record.data())->lfFaceName, "XiHei");
  LOGFONTW wide{};
  ASSERT_TRUE(font.GetLogFontW(dc.graphics, &wide));
  EXPECT_EQ(std::wstring(wide.lfFaceName), L"XiHei");
  // Too small a byte set is never written to.
  for (size_t size : {0, 10, 59}) {
    base::Bytes small(size, 0xAB);
    EXPECT_FALSE(font.GetLogFontA(dc.graphics, small)) << size;
    EXPECT_EQ(Gp2Font::LastStatus(), 2);
    EXPECT_EQ(small, base::Bytes(size, 0xAB));
  }
  EXPECT_FALSE(font.GetLogFontW(dc.graphics, nullptr));
  EXPECT_EQ(Gp2Font::LastStatus(), 2);
}

TEST(Font, DefaultGuiFont) {
  Gp2Font font;
  ASSERT_TRUE(font.CreateDefaultGuiFont()) << Gp2Font::LastStatus();
  EXPECT_GT(font.GetSize(), 0.0f);
  EXPECT_NE(familyNameOf(font), "?");
}
