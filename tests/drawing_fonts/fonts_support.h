// What the font tests share: the shipped font files and a collection holding all four families.
#pragma once

#include <string>

#include "base/bytes.h"
#include "base/text.h"
#include "drawing/second/private_font_collection.h"

namespace fonts_test {

// The file's bytes; empty when it cannot be read.
base::Bytes readFile(const std::string& path);
// The three embedded faces, in the order the program adds them.
inline const char* const kEmbedded[] = {"XiDigit-Regular.ttf", "XiDigit-Bold.ttf", "XiDigit-Thin.ttf"};
inline const char kXiHeiFile[] = "Src\\fonts\\XiHei.ttf";
base::Bytes embeddedFont(int index);
// The program's collection: the three embedded faces from memory, then XiHei from its file.
second::Gp2PrivateFontCollection& shippedFonts();
// The name of some TrueType face the system has installed; empty when there is none.
base::Text installedTrueTypeFace();

}  // namespace fonts_test
