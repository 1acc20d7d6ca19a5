#!/usr/bin/python3
"""Builds the page font (data/Src/fonts/XiHei.ttf) and the three digit faces
(assets/fonts/XiDigit-*.ttf) from Debian's Noto Sans CJK and Roboto packages.

Every face gets its own family name and is marked as a plain Regular member:
the program takes the families of its private font collection by position,
so four files must give four families, and a family whose only face is flagged
Bold or Thin refuses the Regular style on Windows."""
import sys
from pathlib import Path

from fontTools.ttLib import TTCollection, TTFont, newTable
from fontTools.ttLib.tables._g_l_y_f import Glyph
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools import subset

ROOT = Path(__file__).resolve().parents[2]
NOTO_TTC = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc")
ROBOTO_DIR = Path("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF")

# Latin, punctuation and symbols a bill row or status bar may show.
LATIN_RANGES = [
    (0x0020, 0x007E), (0x00A0, 0x017F), (0x0192, 0x0192), (0x02C6, 0x02DD),
    (0x2000, 0x206F), (0x20A0, 0x20BF), (0x2100, 0x2122), (0x2190, 0x2199),
    (0x2212, 0x2212), (0x2215, 0x2215), (0xFEFF, 0xFEFF), (0xFFFD, 0xFFFD),
]
# Full-width forms and CJK marks beyond GB2312, plus one given-name character
# the random names use that GB2312 lacks.
CJK_EXTRA_RANGES = [(0x3000, 0x303F), (0xFF01, 0xFF5E), (0xFFE0, 0xFFE6)]
CJK_EXTRA_CHARS = "祎乥乢乣乤乼乻乿乺"


def gb2312_chars():
    out = set()
    for hi in range(0xA1, 0xF8):
        for lo in range(0xA1, 0xFF):
            try:
                out.add(ord(bytes([hi, lo]).decode("gb2312")))
            except UnicodeDecodeError:
                pass
    return out


def ranges(rs):
    return {c for a, b in rs for c in range(a, b + 1)}


def set_names(font, family, version, copyright_text, licence, licence_url):
    """Drops every name record and writes neutral English ones; full name ==
    family name, because Wine looks a memory font up by its full name."""
    name = font["name"]
    name.names = []
    ps = family.replace(" ", "") + "-Regular"
    recs = {
        0: copyright_text, 1: family, 2: "Regular",
        3: f"{version};{ps}", 4: family, 5: f"Version {version}", 6: ps,
        13: licence, 14: licence_url,
    }
    for nid, text in recs.items():
        name.setName(text, nid, 3, 1, 0x409)
        name.setName(text, nid, 1, 0, 0)


def fix_dates(font):
    """Fixed dates, so that a rerun gives the same bytes."""
    font.recalcTimestamp = False
    font["head"].created = font["head"].modified = 3786825600  # 2024-01-01


def mark_regular(font):
    os2 = font["OS/2"]
    os2.usWeightClass = 400
    os2.fsSelection = (os2.fsSelection & ~0b1100001) | 0x40  # no italic/bold, REGULAR
    font["head"].macStyle = 0
    if "post" in font:
        font["post"].italicAngle = 0


def cff_to_glyf(font, max_err=1.0):
    """Windows GDI+ draws only TrueType outlines, so the CFF outlines become
    quadratic glyf outlines."""
    order = font.getGlyphOrder()
    gs = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for g in order:
        pen = TTGlyphPen(gs)
        try:
            gs[g].draw(Cu2QuPen(pen, max_err, reverse_direction=True))
            glyf.glyphs[g] = pen.glyph()
        except Exception:
            glyf.glyphs[g] = Glyph()
    for t in ("CFF ", "VORG"):
        if t in font:
            del font[t]
    font["loca"] = newTable("loca")
    font["glyf"] = glyf
    maxp = font["maxp"]
    maxp.tableVersion = 0x00010000
    for attr in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs",
                 "maxInstructionDefs", "maxStackElements", "maxSizeOfInstructions",
                 "maxComponentElements"):
        setattr(maxp, attr, 0)
    maxp.maxZones = 1
    maxp.maxComponentDepth = 0
    font["head"].glyphDataFormat = 0
    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = order
    font.sfntVersion = "\x00\x01\x00\x00"


def subset_font(font, unicodes):
    opts = subset.Options()
    opts.layout_features = []
    opts.name_IDs = ["*"]
    opts.name_languages = ["*"]
    opts.hinting = False
    opts.notdef_outline = True
    opts.glyph_names = False
    opts.drop_tables += ["GSUB", "GPOS", "GDEF", "BASE", "vhea", "vmtx", "VORG",
                         "DSIG", "meta", "hdmx", "LTSH", "VDMX", "kern"]
    s = subset.Subsetter(opts)
    s.populate(unicodes=sorted(unicodes))
    s.subset(font)


def make_xihei(out):
    coll = TTCollection(str(NOTO_TTC))
    font = next(f for f in coll.fonts if f["name"].getDebugName(1) == "Noto Sans CJK SC Light")
    copyright_text = font["name"].getDebugName(0)
    chars = gb2312_chars() | ranges(LATIN_RANGES) | ranges(CJK_EXTRA_RANGES) | {ord(c) for c in CJK_EXTRA_CHARS}
    subset_font(font, chars)
    cff_to_glyf(font)
    set_names(font, "XiHei", "1.000",
              copyright_text + " Modified (subset, renamed, TrueType outlines) from Noto Sans CJK SC Light.",
              "This Font Software is licensed under the SIL Open Font License, Version 1.1.",
              "https://openfontlicense.org")
    mark_regular(font)
    fix_dates(font)
    font["OS/2"].achVendID = "NONE"
    out.parent.mkdir(parents=True, exist_ok=True)
    font.save(str(out))
    coll.close()


def make_digits(src, family, out):
    font = TTFont(str(src))
    copyright_text = font["name"].getDebugName(0)
    subset_font(font, ranges(LATIN_RANGES))
    set_names(font, family, "1.000",
              copyright_text + " Modified (subset, renamed) from " + font["name"].getDebugName(4) + ".",
              "Licensed under the Apache License, Version 2.0.",
              "https://www.apache.org/licenses/LICENSE-2.0")
    mark_regular(font)
    fix_dates(font)
    font["OS/2"].achVendID = "NONE"
    out.parent.mkdir(parents=True, exist_ok=True)
    font.save(str(out))


def main():
    make_digits(ROBOTO_DIR / "Roboto-Regular.ttf", "XiDigit", ROOT / "assets/fonts/XiDigit-Regular.ttf")
    make_digits(ROBOTO_DIR / "Roboto-Bold.ttf", "XiDigit Bold", ROOT / "assets/fonts/XiDigit-Bold.ttf")
    make_digits(ROBOTO_DIR / "Roboto-Thin.ttf", "XiDigit Thin", ROOT / "assets/fonts/XiDigit-Thin.ttf")
    make_xihei(ROOT / "data/Src/fonts/XiHei.ttf")


if __name__ == "__main__":
    sys.exit(main())
