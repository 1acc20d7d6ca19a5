#include "drawing/second/private_font_collection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "drawing/first/family.h"
#include "drawing/second/font_collection.h"
#include "drawing/second/font_family.h"
#include "fonts_support.h"

using second::Gp2FontFamily;
using second::Gp2PrivateFontCollection;

namespace {

const char* const kShippedNames[] = {"XiDigit", "XiDigit Bold", "XiDigit Thin", "XiHei"};

std::vector<base::Text> namesOf(std::vector<Gp2FontFamily>& families) {
  std::vector<base::Text> names;
  for (auto& family : families) names.push_back(family.IsValid() ? family.GetFamilyName() : "-");
  return names;
}

}  // namespace

TEST(PrivateFontCollection, ShippedFontsGiveFourFamiliesInOrder) {
  auto& fonts = fonts_test::shippedFonts();
  ASSERT_TRUE(fonts.IsCreated());
  EXPECT_EQ(fonts.GetFamilyCount(), 4);
  std::vector<Gp2FontFamily> families;
  ASSERT_EQ(fonts.GetFamilies(4, families), 4);
  EXPECT_EQ(namesOf(families), std::vector<base::Text>(std::begin(kShippedNames), std::end(kShippedNames)));
}

TEST(PrivateFontCollection, GetFamiliesFewerOrMoreThanThereAre) {
  auto& fonts = fonts_test::shippedFonts();
  struct Case {
    int wanted;
    int found;
    std::vector<base::Text> names;
  };
  const Case cases[] = {
      {1, 1, {"XiDigit"}},
      {3, 3, {"XiDigit", "XiDigit Bold", "XiDigit Thin"}},
      {6, 4, {"XiDigit", "XiDigit Bold", "XiDigit Thin", "XiHei", "-", "-"}},
  };
  for (const auto& c : cases) {
    std::vector<Gp2FontFamily> families(9);  // replaced whatever its size
    EXPECT_EQ(fonts.GetFamilies(c.wanted, families), c.found) << c.wanted;
    EXPECT_EQ(Gp2PrivateFontCollection::LastStatus(), 0);
    EXPECT_EQ(namesOf(families), c.names) << c.wanted;
  }
}

TEST(PrivateFontCollection, GetFamiliesOfNoneOrTooManyLeavesTheArray) {
  auto& fonts = fonts_test::shippedFonts();
  for (int wanted : {0, -1, 1 << 30}) {
    std::vector<Gp2FontFamily> families;
    ASSERT_EQ(fonts.GetFamilies(1, families), 1);
    void* held = families[0].GetNativeHandle();
    EXPECT_EQ(fonts.GetFamilies(wanted, families), 0) << wanted;
    EXPECT_EQ(Gp2PrivateFontCollection::LastStatus(), 2) << wanted;
    ASSERT_EQ(families.size(), 1u);
    EXPECT_EQ(families[0].GetNativeHandle(), held);
  }
}

// A family handed out is the caller's to delete; the collection keeps its own.
TEST(FontCollection, DeletingAHandedOutFamilyLeavesTheCollectionWhole) {
  gp::GpFontCollection* installedHandle = nullptr;
  ASSERT_EQ(gpf::GdipNewInstalledFontCollection(&installedHandle), gp::Ok);
  second::Gp2FontCollection installed;
  installed.SetNativeHandle(installedHandle);
  struct Case {
    const char* what;
    second::Gp2FontCollection* collection;
  };
  const Case cases[] = {{"private", &fonts_test::shippedFonts()}, {"installed", &installed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Gp2FontFamily> families;
    ASSERT_EQ(c.collection->GetFamilies(1, families), 1);
    const base::Text name = families[0].GetFamilyName();
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(families[0].Delete());
    ASSERT_EQ(c.collection->GetFamilies(1, families), 1);
    EXPECT_EQ(families[0].GetFamilyName(), name);
    // A create method deletes what the object held first: the collection's family stays too.
    EXPECT_TRUE(families[0].CreateFromName(name, *c.collection));
    ASSERT_EQ(c.collection->GetFamilies(1, families), 1);
    EXPECT_EQ(families[0].GetFamilyName(), name);
    EXPECT_TRUE(families[0].Delete());
  }
}

TEST(PrivateFontCollection, EachSourceAddsItsFamily) {
  struct Case {
    const char* what;
    bool (*add)(Gp2PrivateFontCollection&);
    const char* name;
  };
  const Case cases[] = {
      {"memory", [](Gp2PrivateFontCollection& c) { return c.AddMemoryFont(fonts_test::embeddedFont(1)); },
       "XiDigit Bold"},
      {"file", [](Gp2PrivateFontCollection& c) { return c.AddFontFile(fonts_test::kXiHeiFile); }, "XiHei"},
  };
  for (const auto& c : cases) {
    Gp2PrivateFontCollection fonts;
    ASSERT_TRUE(fonts.Create());
    EXPECT_EQ(fonts.GetFamilyCount(), 0) << c.what;
    ASSERT_TRUE(c.add(fonts)) << c.what << ": status " << Gp2PrivateFontCollection::LastStatus();
    std::vector<Gp2FontFamily> families;
    ASSERT_EQ(fonts.GetFamilies(2, families), 1) << c.what;
    EXPECT_EQ(families[0].GetFamilyName(), c.name) << c.what;
    EXPECT_FALSE(families[1].IsValid());
  }
}

TEST(PrivateFontCollection, BadFontsGiveFalseAndKeepWhatWasAdded) {
  const std::string junkFile = "drawing_fonts_junk.ttf";
  const base::Bytes junk = base::bytesOf("this is no font at all, only some words in a file");
  {
    FILE* out = std::fopen(junkFile.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(junk.data(), 1, junk.size(), out);
    std::fclose(out);
  }
  const base::Bytes regular = fonts_test::embeddedFont(0);
  ASSERT_GT(regular.size(), 1000u);
  Gp2PrivateFontCollection fonts;
  ASSERT_TRUE(fonts.Create());
  ASSERT_TRUE(fonts.AddMemoryFont(regular));

  EXPECT_FALSE(fonts.AddFontFile("Src\\fonts\\NoSuchFont.ttf"));
  EXPECT_NE(Gp2PrivateFontCollection::LastStatus(), 0);
  EXPECT_FALSE(fonts.AddFontFile(junkFile));
  EXPECT_NE(Gp2PrivateFontCollection::LastStatus(), 0);
  EXPECT_FALSE(fonts.AddFontFile(""));
  EXPECT_NE(Gp2PrivateFontCollection::LastStatus(), 0);
  const base::Bytes badMemory[] = {{}, junk, base::leftBytes(regular, 12), base::leftBytes(regular, 600)};
  for (const auto& bytes : badMemory) {
    EXPECT_FALSE(fonts.AddMemoryFont(bytes)) << bytes.size();
    EXPECT_NE(Gp2PrivateFontCollection::LastStatus(), 0) << bytes.size();
  }
  EXPECT_EQ(fonts.GetFamilyCount(), 1);
  std::remove(junkFile.c_str());
}

TEST(PrivateFontCollection, LifecycleAndCopies) {
  Gp2PrivateFontCollection fonts;
  EXPECT_FALSE(fonts.IsCreated());
  drawing::Family<2>::lastStatus = 7;
  EXPECT_FALSE(fonts.Delete());  // never created
  EXPECT_EQ(Gp2PrivateFontCollection::LastStatus(), 7);
  EXPECT_EQ(fonts.GetFamilyCount(), 0);
  EXPECT_EQ(Gp2PrivateFontCollection::LastStatus(), 2);
  EXPECT_FALSE(fonts.AddMemoryFont(fonts_test::embeddedFont(0)));  // nothing to add to

  ASSERT_TRUE(fonts.Create());
  ASSERT_TRUE(fonts.Create());  // the first one is deleted
  ASSERT_TRUE(fonts.AddMemoryFont(fonts_test::embeddedFont(2)));
  EXPECT_EQ(fonts.GetFamilyCount(), 1);
  {
    // A copy outlives its source and still holds the collection.
    auto* source = new Gp2PrivateFontCollection(fonts);
    Gp2PrivateFontCollection copy = *source;
    delete source;
    EXPECT_EQ(copy.GetFamilyCount(), 1);
  }
  EXPECT_EQ(fonts.GetFamilyCount(), 1);
  EXPECT_TRUE(fonts.Delete());
  EXPECT_FALSE(fonts.IsCreated());
  EXPECT_EQ(fonts.GetNativeHandle(), nullptr);
  EXPECT_FALSE(fonts.Delete());
}

TEST(PrivateFontCollection, SecondFamilyFailuresLeaveTheFirstFamilyAlone) {
  drawing::Family<1>::lastStatus = 5;  // whatever the first family's last call left
  Gp2PrivateFontCollection fonts;
  std::vector<Gp2FontFamily> families;
  EXPECT_EQ(fonts.GetFamilies(0, families), 0);
  EXPECT_FALSE(fonts.AddFontFile("Src\\fonts\\NoSuchFont.ttf"));
  Gp2FontFamily family;
  EXPECT_FALSE(family.CreateFromName("NoSuchFace"));
  EXPECT_NE(Gp2PrivateFontCollection::LastStatus(), 0);
  EXPECT_EQ(first::GpObject::LastStatus(), 5);
  drawing::Family<1>::lastStatus = 0;
}

TEST(FontCollection, FreshObjectMeansTheInstalledFonts) {
  second::Gp2FontCollection installed;
  EXPECT_FALSE(installed.IsCreated());
  EXPECT_EQ(installed.GetFamilyCount(), 0);
  EXPECT_EQ(Gp2PrivateFontCollection::LastStatus(), 2);
  const base::Text face = fonts_test::installedTrueTypeFace();
  ASSERT_FALSE(face.empty()) << "no TrueType face installed";
  Gp2FontFamily family;
  EXPECT_TRUE(family.CreateFromName(face, installed)) << face;
  EXPECT_EQ(family.GetFamilyName(), face);
  EXPECT_FALSE(family.CreateFromName("NoSuchFace", installed));
  EXPECT_EQ(Gp2PrivateFontCollection::LastStatus(), gp::FontFamilyNotFound);
  EXPECT_FALSE(family.IsValid());
  EXPECT_TRUE(family.CreateFromName("XiHei", fonts_test::shippedFonts()));
  EXPECT_EQ(family.GetFamilyName(), "XiHei");
}
