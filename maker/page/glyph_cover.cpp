#include "maker/page/glyph_cover.h"

#include <windows.h>

#include <map>
#include <memory>

#include "base/wide.h"
#include "drawing/second/font_family.h"

namespace page {

namespace {

int CALLBACK listed(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM known) {
  *reinterpret_cast<bool*>(known) = true;
  return 0;
}

// One face as GDI sees it, with the answers already given. Lives as long as the program.
class FaceGlyphs {
 public:
  explicit FaceGlyphs(const base::Text& face) {
    const base::Bytes wide = base::ToWide(face);
    LOGFONTW record{};
    record.lfHeight = -32;
    record.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(record.lfFaceName, base::widePtr(wide), LF_FACESIZE);
    dc_ = CreateCompatibleDC(nullptr);
    font_ = CreateFontIndirectW(&record);
    if (!dc_ || !font_) return;
    SelectObject(dc_, font_);
    // Asked for a face it does not have, GDI hands out another one, whose glyphs say nothing about this
    // face; the face is known when the system lists it under this name (a localised name too).
    EnumFontFamiliesExW(dc_, &record, listed, reinterpret_cast<LPARAM>(&known_), 0);
  }
  ~FaceGlyphs() {
    if (dc_) DeleteDC(dc_);
    if (font_) DeleteObject(font_);
  }
  FaceGlyphs(const FaceGlyphs&) = delete;
  FaceGlyphs& operator=(const FaceGlyphs&) = delete;

  bool has(const base::Text& character) {
    if (!known_) return character.size() < 2;
    const auto found = answers_.find(character);
    if (found != answers_.end()) return found->second;
    const base::Bytes wide = base::ToWide(character);
    // A GBK character is one UTF-16 unit.
    WORD glyph = 0xFFFF;
    const bool present =
        wide.size() == 4 &&
        GetGlyphIndicesW(dc_, base::widePtr(wide), 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 &&
        glyph != 0xFFFF;
    return answers_.emplace(character, present).first->second;
  }

 private:
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  bool known_ = false;
  std::map<base::Text, bool> answers_;
};

base::Text face_of(const second::Gp2Font& font) {
  second::Gp2Font copy = font;  // shares the native font; GetFamily is not const
  second::Gp2FontFamily family;
  if (!copy.GetFamily(family)) return {};
  const base::Text name = family.GetFamilyName();
  family.Delete();
  return name;
}

}  // namespace

bool font_has_glyph(const second::Gp2Font& font, const base::Text& character) {
  static auto* faces = new std::map<base::Text, std::unique_ptr<FaceGlyphs>>();
  const base::Text face = face_of(font);
  auto& glyphs = (*faces)[face];
  if (!glyphs) glyphs = std::make_unique<FaceGlyphs>(face);
  return glyphs->has(character);
}

}  // namespace page
