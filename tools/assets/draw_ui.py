#!/usr/bin/python3
"""Draws the pictures the page composer, the status-bar painter and the crop
window carry inside the program (assets/*.png). Everything is drawn at 4x
and scaled down with LANCZOS on premultiplied alpha, so edges stay clean.

Status-bar pictures are white on transparent: they sit on the dark head
background drawn here as well."""
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets"
SS = 4

NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-{}.ttc"
NOTO_SC = 2  # face index of the Simplified Chinese face in the collection
ROBOTO = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-{}.ttf"

HEAD = (0x3E, 0x52, 0x72)       # our own slate blue for status and title bar
BAR_BG = (0xF2, 0xF3, 0xF6)     # light grey of the two strips under the title
ACCENT = HEAD
WHITE = (255, 255, 255, 255)


def cjk(weight, px):
    return ImageFont.truetype(NOTO.format(weight), px * SS, index=NOTO_SC)


def latin(weight, px):
    return ImageFont.truetype(ROBOTO.format(weight), px * SS)


def new(w, h, bg=(0, 0, 0, 0)):
    im = Image.new("RGBA" if len(bg) == 4 else "RGB", (w * SS, h * SS), bg)
    return im, ImageDraw.Draw(im)


def finish(im, w, h, name):
    if im.mode == "RGBA":
        im = im.convert("RGBa").resize((w, h), Image.LANCZOS).convert("RGBA")
    else:
        im = im.resize((w, h), Image.LANCZOS)
    im.save(OUT / name, optimize=True)


def s(*v):
    """Page pixels to supersampled pixels."""
    return [x * SS for x in v] if len(v) > 1 else v[0] * SS


def sw(v):
    """A line width in supersampled pixels."""
    return int(round(v * SS))


def text_at(d, xy, text, font, fill, anchor_x="l", cy=None):
    """Draws text with its ink box's left (or centre) at x and its ink centre at cy."""
    x, _ = xy
    l, t, r, b = d.textbbox((0, 0), text, font=font)
    if anchor_x == "c":
        x -= (r - l) / 2
    y = cy - (t + b) / 2
    d.text((x - l, y), text, font=font, fill=fill)
    return r - l


def line(d, pts, width, fill):
    d.line([tuple(s(*p)) for p in pts], fill=fill, width=int(round(width * SS)), joint="curve")
    r = width * SS / 2
    for p in (pts[0], pts[-1]):
        x, y = s(*p)
        d.ellipse([x - r, y - r, x + r, y + r], fill=fill)


def arc(d, cx, cy, r, a0, a1, width, fill):
    d.arc(s(cx - r, cy - r, cx + r, cy + r), a0, a1, fill=fill, width=int(round(width * SS)))


# ---- head picture and the two strips -------------------------------------

def head_background():
    w, h = 1242, 192
    im, d = new(w, h, HEAD)
    # thin highlight where the status bar meets the title bar is left out on
    # purpose: both are one flat surface, as on phones of this style.
    line(d, [(64, 100), (40, 126), (64, 152)], 7, (255, 255, 255))
    text_at(d, (s(621), 0), "我的账单", cjk("Medium", 54), (255, 255, 255), "c", s(126))
    finish(im, w, h, "head_background.png")


def magnifier(d, cx, cy, colour):
    arc(d, cx - 3, cy - 3, 13, 0, 360, 4, colour)
    line(d, [(cx + 7, cy + 7), (cx + 16, cy + 16)], 4.5, colour)


def funnel(d, x, cy, colour):
    pts = [(x, cy - 14), (x + 30, cy - 14), (x + 19, cy + 1), (x + 19, cy + 14),
           (x + 11, cy + 18), (x + 11, cy + 1)]
    d.polygon([tuple(s(*p)) for p in pts], fill=colour)


def strip_search():
    w, h = 1242, 129
    im, d = new(w, h, BAR_BG)
    d.rounded_rectangle(s(30, 24, 1056, 105), radius=s(16), fill=(255, 255, 255))
    grey = (0xA3, 0xA8, 0xB0)
    magnifier(d, 76, 64, grey)
    text_at(d, (s(112), 0), "搜索交易记录", cjk("Regular", 40), grey, cy=s(64.5))
    funnel(d, 1086, 64, ACCENT)
    text_at(d, (s(1126), 0), "筛选", cjk("Regular", 40), ACCENT, cy=s(64.5))
    finish(im, w, h, "strip_search.png")


def calendar(d, x, cy, colour):
    d.rounded_rectangle(s(x, cy - 16, x + 34, cy + 17), radius=s(5), outline=colour, width=sw(3))
    d.rectangle(s(x, cy - 16, x + 34, cy - 7), fill=colour)
    for dx in (9, 25):
        line(d, [(x + dx, cy - 21), (x + dx, cy - 12)], 3.5, colour)
    for gx in (7, 15, 23):
        for gy in (0, 8):
            d.rectangle(s(x + gx, cy - 2 + gy, x + gx + 4, cy + 2 + gy), fill=colour)


def strip_month():
    w, h = 1242, 63
    im, d = new(w, h, BAR_BG)
    grey = (0x66, 0x66, 0x66)
    tw = text_at(d, (s(38), 0), "本月", cjk("Regular", 38), grey, cy=s(31.5))
    x = 38 + tw / SS + 14
    line(d, [(x, 27), (x + 8, 35), (x + 16, 27)], 3, grey)
    calendar(d, 1170, 31, ACCENT)
    d.rectangle(s(0, 62, 1242, 63), fill=(0xE1, 0xE3, 0xE8))
    finish(im, w, h, "strip_month.png")


def avatar_mask():
    side = 119
    im, d = new(side, side, (255, 255, 255, 255))
    d.rounded_rectangle(s(0, 0, side, side), radius=s(18), fill=(255, 255, 255, 0))
    finish(im, side, side, "avatar_mask.png")


# ---- status bar -----------------------------------------------------------

def signal():
    for k in range(1, 6):
        im, d = new(100, 16)
        for i in range(5):
            x = i * 21
            box = s(x + 0.9, 0.9, x + 15.1, 15.1)
            if i < k:
                d.ellipse(s(x, 0, x + 16, 16), fill=WHITE)
            else:
                d.ellipse(box, outline=WHITE, width=sw(1.8))
        finish(im, 100, 16, f"signal_{k}.png")


OPERATORS = ["中国联通", "中国移动", "中国电信"]


def operators():
    # 29 px glyphs, near the height of the "3G" caps beside them
    font = cjk("Regular", 29)
    for n, name in enumerate(OPERATORS):
        im, d = new(142, 40)
        for i, ch in enumerate(name):
            l, t, r, b = d.textbbox((0, 0), ch, font=font)
            # the picture hangs low in the bar, so the glyphs start at its top
            d.text((s(4 + i * 33.5) - l + (s(29) - (r - l)) / 2, s(0.5) - t), ch,
                   font=font, fill=WHITE)
        finish(im, 142, 40, f"operator_{n}.png")


def network():
    font = latin("Regular", 31)
    for label in ("3G", "4G"):
        im, d = new(57, 27)
        text_at(d, (s(7), 0), label, font, WHITE, cy=s(13.5))
        finish(im, 57, 27, f"net_{label.lower()}.png")
    # Wi-Fi fan: a wedge and two bands, apex at the bottom centre
    im, d = new(37, 27)
    cx, cy = 18.5, 26.5
    for r, fill in ((26, 255), (21, 0), (17.5, 255), (12.5, 0), (9, 255)):
        d.pieslice(s(cx - r, cy - r, cx + r, cy + r), 225, 315, fill=(255, 255, 255, fill))
    finish(im, 37, 27, "net_wifi.png")


def charging_mark():
    im, d = new(18, 29)
    pts = [(12.8, 0.5), (1, 16.6), (8.3, 16.6), (5.4, 28.5), (17, 11.6), (9.7, 11.6), (13.6, 0.5)]
    d.polygon([tuple(s(*p)) for p in pts], fill=WHITE)
    finish(im, 18, 29, "charging_mark.png")


def battery_strip(charging):
    cw, ch, cells = 75, 31, 12
    im, d = new(cw * cells, ch)
    red = (0xF2, 0x4B, 0x43, 255)
    green = (0x5A, 0xD2, 0x6A, 255)
    for k in range(1, cells + 1):
        x = (k - 1) * cw
        # cell k stands for levels from (k - 1) * 10 %; cell 1 shows a sliver
        frac = max(0.04, min(1.0, (k - 1) / 10))
        d.rounded_rectangle(s(x + 2, 2, x + 66, 29), radius=s(6), outline=WHITE, width=sw(2.5))
        d.rounded_rectangle(s(x + 67.5, 11, x + 72, 20), radius=s(2), fill=WHITE)
        colour = green if charging else (red if k <= 2 else WHITE)
        fx0, fx1 = x + 6, x + 6 + (62 - 6) * frac
        d.rounded_rectangle(s(fx0, 6, max(fx1, fx0 + 2.5), 25), radius=s(2.5), fill=colour)
    finish(im, cw * cells, ch, "battery_charging.png" if charging else "battery_normal.png")


def arrow_head(d, x, y, dx, dy, size, fill):
    """A filled triangle pointing along (dx, dy) with its tip at (x, y)."""
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux
    bx, by = x - ux * size, y - uy * size
    pts = [(x, y), (bx + px * size * 0.6, by + py * size * 0.6), (bx - px * size * 0.6, by - py * size * 0.6)]
    d.polygon([tuple(s(*p)) for p in pts], fill=fill)


def icon_gps():
    im, d = new(25, 26)
    pts = [(23.5, 1.5), (1.5, 11.2), (12.3, 13.6), (14.5, 24.5)]
    d.polygon([tuple(s(*p)) for p in pts], fill=WHITE)
    finish(im, 25, 26, "icon_gps.png")


def icon_alarm():
    im, d = new(28, 27)
    cx, cy = 14, 15
    for ex in (5.2, 22.8):
        d.ellipse(s(ex - 4.6, 1.2, ex + 4.6, 10.4), fill=WHITE)
    d.ellipse(s(cx - 12.6, cy - 12.6, cx + 12.6, cy + 12.6), fill=(0, 0, 0, 0))
    arc(d, cx, cy, 9.6, 0, 360, 2.6, WHITE)
    line(d, [(cx, cy - 5.5), (cx, cy), (cx + 4, cy + 2.5)], 2.2, WHITE)
    line(d, [(7.4, 22.6), (5, 25.5)], 2.4, WHITE)
    line(d, [(20.6, 22.6), (23, 25.5)], 2.4, WHITE)
    finish(im, 28, 27, "icon_alarm.png")


def arc_arrow(d, cx, cy, rx, ry, deg, sign, size):
    """Arrowhead at angle deg of an ellipse arc, pointing along the arc
    (sign 1: the way PIL's angles grow, -1: against it)."""
    a = math.radians(deg)
    x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
    dx, dy = -rx * math.sin(a) * sign, ry * math.cos(a) * sign
    n = math.hypot(dx, dy)
    arrow_head(d, x + dx / n * size * 0.7, y + dy / n * size * 0.7, dx, dy, size, WHITE)


def icon_lock():
    # orientation lock: a padlock inside an open circular arrow
    im, d = new(34, 30)
    cx, cy, r = 17, 15, 12.3
    arc(d, cx, cy, r, -25, 280, 2.4, WHITE)
    arc_arrow(d, cx, cy, r, r, 280, 1, 6.5)
    d.rounded_rectangle(s(cx - 6, cy - 1, cx + 6, cy + 7), radius=s(1.3), fill=WHITE)
    arc(d, cx, cy - 2.2, 3.7, 180, 360, 2, WHITE)
    line(d, [(cx - 3.7, cy - 2.2), (cx - 3.7, cy - 0.5)], 2, WHITE)
    line(d, [(cx + 3.7, cy - 2.2), (cx + 3.7, cy - 0.5)], 2, WHITE)
    finish(im, 34, 30, "icon_lock.png")


def icon_360():
    # all-round view: a globe with an orbit and an arrow on it
    im, d = new(39, 38)
    cx, cy = 19.5, 19
    arc(d, cx, cy, 11.5, 0, 360, 2.3, WHITE)
    d.arc(s(cx - 17, cy - 6.5, cx + 17, cy + 6.5), 35, 325, fill=WHITE, width=sw(2.3))
    arc_arrow(d, cx, cy, 17, 6.5, 35, -1, 6)
    line(d, [(cx, cy - 11.5), (cx, cy + 11.5)], 1.8, WHITE)
    finish(im, 39, 38, "icon_360.png")


# ---- crop window buttons --------------------------------------------------

def crop_buttons():
    im, d = new(20, 19)
    red = (0xD6, 0x45, 0x41, 255)
    line(d, [(5.5, 5), (14.5, 14)], 2.4, red)
    line(d, [(14.5, 5), (5.5, 14)], 2.4, red)
    finish(im, 20, 19, "crop_cancel.png")

    im, d = new(48, 19)
    green = (0x2E, 0x9E, 0x5B, 255)
    line(d, [(4.5, 9.8), (8.2, 13.5), (15, 5.5)], 2.4, green)
    text_at(d, (s(19), 0), "确定", cjk("Medium", 12), (0x33, 0x33, 0x33, 255), cy=s(9.5))
    finish(im, 48, 19, "crop_confirm.png")


def main():
    OUT.mkdir(exist_ok=True)
    head_background()
    strip_search()
    strip_month()
    avatar_mask()
    signal()
    operators()
    network()
    charging_mark()
    battery_strip(False)
    battery_strip(True)
    icon_gps()
    icon_alarm()
    icon_lock()
    icon_360()
    crop_buttons()


if __name__ == "__main__":
    main()
