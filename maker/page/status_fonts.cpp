#include "maker/page/status_fonts.h"

#include "maker/page/page_files.h"
#include "maker/page/page_resources.h"

namespace page {

second::Gp2PrivateFontCollection privateFonts;
std::vector<second::Gp2FontFamily> default_font_families;
second::PageFontFamily row_font_small;
second::PageFontFamily row_font_title;
second::PageFontFamily row_font_amount;
second::PageFontFamily status_font_extra;

void load_status_fonts() {
  privateFonts.Create();
  for (const char* face : {"FONT_DIGIT_REGULAR", "FONT_DIGIT_BOLD", "FONT_DIGIT_THIN"})
    privateFonts.AddMemoryFont(page_resource(face));
  privateFonts.AddFontFile(program_dir() + "\\src\\fonts\\XiHei.ttf");
  privateFonts.GetFamilies(4, default_font_families);
}

second::Gp2FontFamily default_family(size_t n) {
  return n >= 1 && n <= default_font_families.size() ? default_font_families[n - 1] : second::Gp2FontFamily();
}

PageFont page_font(const second::Gp2FontFamily& family, float size, int32_t style) {
  PageFont f;
  f.font.Create(family, size, style, 0);
  // Any face but the page's Chinese one may lack a character: the digits faces lack them all, a face the
  // user chose may too.
  const second::Gp2FontFamily chinese = default_family(4);
  if (family.IsValid() && chinese.IsValid() && family.GetNativeHandle() != chinese.GetNativeHandle())
    f.wide.Create(chinese, size, style, 0);
  return f;
}

}  // namespace page
