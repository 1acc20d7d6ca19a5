#!/usr/bin/python3
"""Picks the emoji and face picture sets from the npm package
emoji-datasource-google (64 x 64 Noto Emoji PNGs):
  data/Src/表情/qq/Expression_N@2x.png  104 faces (N = 1..104), plus
  data/Src/表情/qq/Expression_N.png     the same faces at 32 x 32,
  data/Src/表情/emoji/emoji_N.png       470 emoji from many categories.
No picture is in both sets. data/Src/表情/index.tsv records what each N is.

Usage: make_emoji.py NPM_DIR"""
import json
import shutil
import sys
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "data/Src/表情"
FACES = 104
EMOJI = 470

# How many emoji each category gives, in this order (sums to EMOJI).
QUOTAS = [
    ("Smileys & Emotion", 65),
    ("People & Body", 70),
    ("Animals & Nature", 80),
    ("Food & Drink", 70),
    ("Activities", 40),
    ("Travel & Places", 55),
    ("Objects", 55),
    ("Symbols", 35),
]
# Left out: flags, skin-tone swatches, and religious or keycap symbols.
SKIP_SUBCATEGORIES = {"religion", "place-religious", "keycap", "skin-tone"}


def spread(items, k):
    """k items spread evenly over the list, keeping its order."""
    if k >= len(items):
        return list(items)
    return [items[(i * len(items)) // k] for i in range(k)]


def rgba(path):
    """A few source files are grey or palette PNGs; all become plain RGBA so
    every decoder hands the program the same 32-bit pixels."""
    return Image.open(path).convert("RGBA")


def main():
    pkg = Path(sys.argv[1]) / "node_modules/emoji-datasource-google"
    img_dir = pkg / "img/google/64"
    entries = [e for e in json.loads((pkg / "emoji.json").read_text(encoding="utf-8"))
               if e.get("has_img_google") and (img_dir / e["image"]).is_file()
               and e["subcategory"] not in SKIP_SUBCATEGORIES]
    entries.sort(key=lambda e: e["sort_order"])

    faces = [e for e in entries
             if e["category"] == "Smileys & Emotion" and e["subcategory"].startswith("face-")][:FACES]
    assert len(faces) == FACES, len(faces)
    used = {e["unified"] for e in faces}

    emoji = []
    for cat, k in QUOTAS:
        pool = [e for e in entries if e["category"] == cat and e["unified"] not in used]
        emoji += spread(pool, k)
    assert len(emoji) == EMOJI, len(emoji)
    assert not used & {e["unified"] for e in emoji}

    for sub in ("qq", "emoji"):
        d = OUT / sub
        if d.exists():
            shutil.rmtree(d)
        d.mkdir(parents=True)
    lines = ["set\tN\tcodepoints\tshort_name"]
    for n, e in enumerate(faces, 1):
        im = rgba(img_dir / e["image"])
        im.save(OUT / "qq" / f"Expression_{n}@2x.png", optimize=True)
        im.convert("RGBa").resize((32, 32), Image.LANCZOS).convert("RGBA").save(
            OUT / "qq" / f"Expression_{n}.png", optimize=True)
        lines.append(f"qq\t{n}\t{e['unified']}\t{e['short_name']}")
    for n, e in enumerate(emoji, 1):
        rgba(img_dir / e["image"]).save(OUT / "emoji" / f"emoji_{n}.png", optimize=True)
        lines.append(f"emoji\t{n}\t{e['unified']}\t{e['short_name']}")
    (OUT / "index.tsv").write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
