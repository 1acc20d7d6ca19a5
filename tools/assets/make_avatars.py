#!/usr/bin/python3
"""Avatars: data/Src/FaceImg/face (1).jpg .. face (100).jpg from DiceBear
"notionists" drawings (npm, rendered by rsvg-convert), plus our own drawn
logo.png (the avatar shown at start), default.png (the "default avatar" menu
item) and assets/avatar_default.png (the 80 x 80 picture built into the main
window, the same drawing as logo.png).

Usage: make_avatars.py NPM_DIR   (NPM_DIR holds node_modules with the DiceBear packages)"""
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
FACE_DIR = ROOT / "data/Src/FaceImg"
SIDE = 240       # rows draw avatars at 119 x 119, so 2x keeps them sharp
COUNT = 100
SS = 4           # supersampling factor


def faces(npm_dir):
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["node", str(Path(__file__).with_name("dicebear_svgs.mjs")),
                        str(npm_dir), tmp, str(COUNT)], check=True)
        for n in range(1, COUNT + 1):
            png = Path(tmp) / f"avatar_{n}.png"
            subprocess.run(["rsvg-convert", "-w", str(SIDE), "-h", str(SIDE),
                            "-b", "white", "-o", str(png), str(Path(tmp) / f"avatar_{n}.svg")],
                           check=True)
            Image.open(png).convert("RGB").save(FACE_DIR / f"face ({n}).jpg",
                                                quality=88, optimize=True)


def silhouette(bg, fg, side):
    """A plain head-and-shoulders figure on a flat background."""
    s = side * SS
    im = Image.new("RGB", (s, s), bg)
    d = ImageDraw.Draw(im)
    cx = s / 2
    r = s * 0.19
    cy = s * 0.39
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=fg)
    w = s * 0.36
    top = s * 0.64
    d.ellipse([cx - w, top, cx + w, top + 2 * (s - top) * 0.95], fill=fg)
    return im.resize((side, side), Image.LANCZOS)


def main():
    FACE_DIR.mkdir(parents=True, exist_ok=True)
    if len(sys.argv) > 1:
        faces(Path(sys.argv[1]))
    logo = silhouette((0x8F, 0xA3, 0xC2), (0xF4, 0xF6, 0xFA), SIDE)
    logo.save(FACE_DIR / "logo.png", optimize=True)
    silhouette((0xDD, 0xDF, 0xE3), (0xA9, 0xAE, 0xB6), SIDE).save(FACE_DIR / "default.png", optimize=True)
    (ROOT / "assets").mkdir(exist_ok=True)
    silhouette((0x8F, 0xA3, 0xC2), (0xF4, 0xF6, 0xFA), 80).save(ROOT / "assets/avatar_default.png", optimize=True)


if __name__ == "__main__":
    main()
