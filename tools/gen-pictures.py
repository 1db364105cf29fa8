#!/usr/bin/python3
"""Generates every picture the client, its libraries and the lobby folder ship with.

Run with Debian's interpreter (it sees python3-pil):  /usr/bin/python3 tools/gen-pictures.py
Outputs are committed; a build never runs this script. Output is deterministic.

  platform/cardfaces/bitmaps/   card faces 28600-28653, 28596 and the masks 28597-28599
  skins/skin1/                  skin.ini, skin.ico, the named pictures, bubble and waiting PNGs
  res/bitmaps/, res/icons/      the client's own resource pictures and icons
  share/Image/face/             numbered face pictures and face.ini
  share/Image/portrait/         portraits <n>_0.bmp
"""
import math
import os
import random
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

FONT_LATIN_BOLD = '/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf'
FONT_CJK = '/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc'
FONT_KAI = '/usr/share/fonts/truetype/arphic/ukai.ttc'

MAGENTA = (255, 0, 255)
GREEN_KEY = (0, 255, 0)
CARD_KEY = (0, 255, 255)        # COLORREF 0xFFFF00, outside the card's rounded corners
PORTRAIT_KEY = (0, 128, 128)    # COLORREF 0x808000, the portrait lists' mask colour
PANEL_KEY = (237, 17, 236)      # COLORREF 15471085, the information panel's key colour
RED = (200, 20, 30)
BLACK = (20, 20, 20)
SS = 4                          # supersampling factor of drawn shapes


def font(path, size):
    return ImageFont.truetype(path, size)


def out(*parts):
    path = os.path.join(TOP, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_bmp(img, path, colours=256):
    """8-bit BMP for pictures with few colours (small files), 24-bit otherwise."""
    img = img.convert('RGB')
    if colours:
        img = img.quantize(colors=colours, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    img.save(path, format='BMP')


def save_mono(img, path):
    img.convert('1', dither=Image.Dither.NONE).save(path, format='BMP')


def text_centre(draw, box, text, fnt, fill, stroke=0, stroke_fill=None):
    l, t, r, b = draw.textbbox((0, 0), text, font=fnt, stroke_width=stroke)
    x = box[0] + (box[2] - box[0] - (r - l)) / 2 - l
    y = box[1] + (box[3] - box[1] - (b - t)) / 2 - t
    draw.text((x, y), text, font=fnt, fill=fill, stroke_width=stroke, stroke_fill=stroke_fill)


# ---------------------------------------------------------------- suit symbols
# Each symbol is drawn into a box (x, y, size) on a supersampled canvas.

def draw_heart(d, x, y, s, fill):
    r = s * 0.27
    d.ellipse((x + s * 0.5 - 2 * r, y + s * 0.08, x + s * 0.5, y + s * 0.08 + 2 * r), fill=fill)
    d.ellipse((x + s * 0.5, y + s * 0.08, x + s * 0.5 + 2 * r, y + s * 0.08 + 2 * r), fill=fill)
    d.polygon([(x + s * 0.5 - 2 * r + s * 0.01, y + s * 0.08 + r * 1.25),
               (x + s * 0.5 + 2 * r - s * 0.01, y + s * 0.08 + r * 1.25),
               (x + s * 0.5, y + s * 0.95)], fill=fill)


def draw_diamond(d, x, y, s, fill):
    d.polygon([(x + s * 0.5, y + s * 0.02), (x + s * 0.88, y + s * 0.5),
               (x + s * 0.5, y + s * 0.98), (x + s * 0.12, y + s * 0.5)], fill=fill)


def draw_club(d, x, y, s, fill):
    r = s * 0.2
    for cx, cy in ((0.5, 0.25), (0.27, 0.55), (0.73, 0.55)):
        d.ellipse((x + s * cx - r, y + s * cy - r, x + s * cx + r, y + s * cy + r), fill=fill)
    d.rectangle((x + s * 0.44, y + s * 0.3, x + s * 0.56, y + s * 0.6), fill=fill)
    d.polygon([(x + s * 0.5, y + s * 0.5), (x + s * 0.68, y + s * 0.97), (x + s * 0.32, y + s * 0.97)], fill=fill)


def draw_spade(d, x, y, s, fill):
    r = s * 0.24
    d.polygon([(x + s * 0.5, y + s * 0.02), (x + s * 0.5 + 2 * r, y + s * 0.55),
               (x + s * 0.5 - 2 * r, y + s * 0.55)], fill=fill)
    d.ellipse((x + s * 0.5 - 2 * r, y + s * 0.36, x + s * 0.5, y + s * 0.36 + 2 * r), fill=fill)
    d.ellipse((x + s * 0.5, y + s * 0.36, x + s * 0.5 + 2 * r, y + s * 0.36 + 2 * r), fill=fill)
    d.polygon([(x + s * 0.5, y + s * 0.6), (x + s * 0.68, y + s * 0.98), (x + s * 0.32, y + s * 0.98)], fill=fill)


# Suits 0-3 of the rules engine: diamonds, clubs, hearts, spades (red and black alternate).
SUITS = [(draw_diamond, RED), (draw_club, BLACK), (draw_heart, RED), (draw_spade, BLACK)]
# Face index k within a suit: 0 is the 3, ..., 7 the 10, 8 J, 9 Q, 10 K, 11 the ace, 12 the 2.
RANK_TEXT = ['3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K', 'A', '2']
PIPS = {  # pip centres (fractions of the centre field) for the number cards
    1: [(0.5, 0.5)],
    2: [(0.5, 0.1), (0.5, 0.9)],
    3: [(0.5, 0.1), (0.5, 0.5), (0.5, 0.9)],
    4: [(0.2, 0.1), (0.8, 0.1), (0.2, 0.9), (0.8, 0.9)],
    5: [(0.2, 0.1), (0.8, 0.1), (0.5, 0.5), (0.2, 0.9), (0.8, 0.9)],
    6: [(0.2, 0.1), (0.8, 0.1), (0.2, 0.5), (0.8, 0.5), (0.2, 0.9), (0.8, 0.9)],
    7: [(0.2, 0.1), (0.8, 0.1), (0.5, 0.3), (0.2, 0.5), (0.8, 0.5), (0.2, 0.9), (0.8, 0.9)],
    8: [(0.2, 0.1), (0.8, 0.1), (0.5, 0.3), (0.2, 0.5), (0.8, 0.5), (0.5, 0.7), (0.2, 0.9), (0.8, 0.9)],
    9: [(0.2, 0.1), (0.8, 0.1), (0.2, 0.37), (0.8, 0.37), (0.5, 0.5), (0.2, 0.63), (0.8, 0.63),
        (0.2, 0.9), (0.8, 0.9)],
    10: [(0.2, 0.1), (0.8, 0.1), (0.5, 0.25), (0.2, 0.37), (0.8, 0.37), (0.2, 0.63), (0.8, 0.63),
         (0.5, 0.75), (0.2, 0.9), (0.8, 0.9)],
}


def rounded_mask(w, h, radius):
    """1 inside the rounded card, 0 outside, drawn at full size (no anti-aliasing)."""
    m = Image.new('L', (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, w - 1, h - 1), radius=radius, fill=255)
    return m


def finish_card(big, w, h, radius, key=CARD_KEY):
    img = big.resize((w, h), Image.Resampling.LANCZOS)
    keyed = Image.new('RGB', (w, h), key)
    keyed.paste(img, (0, 0), rounded_mask(w, h, radius))
    return keyed


def card_canvas(w, h, radius, paper=(255, 255, 255), border=(90, 90, 90)):
    big = Image.new('RGB', (w * SS, h * SS), paper)
    d = ImageDraw.Draw(big)
    d.rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), radius=radius * SS, fill=paper,
                        outline=border, width=SS)
    return big, d


def corner_index(big, text, colour, symbol, rotate):
    """Rank and suit in the top-left corner (inside the 14 pixels a fanned card shows)."""
    w, h = big.size
    layer = Image.new('RGBA', (16 * SS, 31 * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    fnt = font(FONT_LATIN_BOLD, 14 * SS if len(text) == 1 else 12 * SS)
    if len(text) == 2:   # "10": squeeze the two digits into the corner column
        f2 = font(FONT_LATIN_BOLD, 13 * SS)
        d.text((0, 1 * SS), '1', font=f2, fill=colour)
        d.text((6 * SS, 1 * SS), '0', font=f2, fill=colour)
    else:
        text_centre(d, (0, 1 * SS, 15 * SS, 16 * SS), text, fnt, colour)
    if symbol:
        symbol(d, 2 * SS, 17 * SS, 11 * SS, colour)
    if rotate:
        layer = layer.rotate(180)
        big.paste(layer, (w - 17 * SS, h - 32 * SS), layer)
    else:
        big.paste(layer, (1 * SS, 1 * SS), layer)


def make_face(suit, k):
    w, h = 71, 96
    symbol, colour = SUITS[suit]
    big, d = card_canvas(w, h, 5)
    text = RANK_TEXT[k]
    corner_index(big, text, colour, symbol, False)
    corner_index(big, text, colour, symbol, True)
    field = (17 * SS, 10 * SS, 54 * SS, 86 * SS)  # centre field between the corner columns
    fw, fh = field[2] - field[0], field[3] - field[1]
    if text in ('J', 'Q', 'K'):
        tint = (252, 236, 200) if colour == RED else (220, 228, 245)
        d.rectangle(field, fill=tint, outline=colour, width=SS)
        fnt = font(FONT_LATIN_BOLD, 30 * SS)
        text_centre(d, (field[0], field[1], field[2], field[1] + fh * 0.55), text, fnt, colour)
        s = 18 * SS
        symbol(d, field[0] + (fw - s) / 2, field[1] + fh * 0.58, s, colour)
    elif text == 'A':
        s = 30 * SS
        symbol(d, field[0] + (fw - s) / 2, field[1] + (fh - s) / 2, s, colour)
    else:
        n = 2 if text == '2' else int(text)
        s = 11 * SS if n > 3 else 14 * SS
        for fx, fy in PIPS[n]:
            cx, cy = field[0] + fx * fw, field[1] + 4 * SS + fy * (fh - 8 * SS)
            symbol(d, cx - s / 2, cy - s / 2, s, colour)
    return finish_card(big, w, h, 5)


def make_joker(big_joker):
    w, h = 71, 96
    colour = RED if big_joker else BLACK
    big, d = card_canvas(w, h, 5)
    f = font(FONT_LATIN_BOLD, 9 * SS)
    for i, ch in enumerate('JOKER'):
        text_centre(d, (1 * SS, (3 + 9 * i) * SS, 13 * SS, (12 + 9 * i) * SS), ch, f, colour)
        text_centre(d, ((w - 13) * SS, (h - 12 - 9 * (4 - i)) * SS, (w - 1) * SS, (h - 3 - 9 * (4 - i)) * SS),
                    ch, f, colour)
    # a star in the middle: gold on the big joker, grey on the small one
    cx, cy, ro, ri = 35.5 * SS, 40 * SS, 17 * SS, 7 * SS
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(pts, fill=(240, 190, 20) if big_joker else (150, 150, 150), outline=colour, width=SS)
    text_centre(d, (14 * SS, 60 * SS, 57 * SS, 84 * SS), '大王' if big_joker else '小王',
                font(FONT_CJK, 17 * SS), colour)
    return finish_card(big, w, h, 5)


def make_blank_card():
    big, d = card_canvas(71, 96, 5, paper=(236, 236, 236), border=(150, 150, 150))
    return finish_card(big, 71, 96, 5)


def gen_cardfaces():
    bdir = ('platform', 'cardfaces', 'bitmaps')
    for suit in range(4):
        for k in range(13):
            save_bmp(make_face(suit, k), out(*bdir, 'face%d.bmp' % (28600 + suit * 13 + k)))
    save_bmp(make_joker(False), out(*bdir, 'face28652.bmp'))
    save_bmp(make_joker(True), out(*bdir, 'face28653.bmp'))
    save_bmp(make_blank_card(), out(*bdir, 'blank28596.bmp'))
    for rid, (w, h, r) in ((28597, (71, 96, 5)), (28598, (68, 50, 4)), (28599, (50, 68, 4))):
        # black = the card, white = transparent (the client's mask convention)
        mask = rounded_mask(w, h, r).point(lambda v: 0 if v else 255)
        save_mono(mask, out(*bdir, 'mask%d.bmp' % rid))


# ---------------------------------------------------------------- skin pictures

BACK_COLOURS = [(30, 70, 160), (150, 30, 40), (30, 110, 60), (40, 60, 130)]


def make_back(w, h, radius, colour):
    big, d = card_canvas(w, h, radius, paper=(250, 250, 250), border=(80, 80, 80))
    m = 3 * SS
    d.rounded_rectangle((m, m, w * SS - m, h * SS - m), radius=(radius - 1) * SS, fill=colour)
    light = tuple(min(255, c + 70) for c in colour)
    step = 6 * SS
    for x in range(-h * SS, w * SS, step):   # a lattice of thin diagonals
        d.line((x, m, x + h * SS, m + h * SS), fill=light, width=SS)
        d.line((x + h * SS, m, x, m + h * SS), fill=light, width=SS)
    d.rectangle((0, 0, w * SS, m - 1), fill=(250, 250, 250))
    d.rectangle((0, h * SS - m + 1, w * SS, h * SS), fill=(250, 250, 250))
    d.rectangle((0, 0, m - 1, h * SS), fill=(250, 250, 250))
    d.rectangle((w * SS - m + 1, 0, w * SS, h * SS), fill=(250, 250, 250))
    d.rounded_rectangle((m, m, w * SS - m, h * SS - m), radius=(radius - 1) * SS, outline=(250, 250, 250),
                        width=SS)
    d.rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), radius=radius * SS, outline=(80, 80, 80), width=SS)
    return finish_card(big, w, h, radius)


def make_tablecloth():
    rnd = random.Random(7)
    img = Image.new('RGB', (64, 64))
    px = img.load()
    for y in range(64):
        for x in range(64):
            v = rnd.randint(-6, 6)
            px[x, y] = (0, 84 + v, 20 + v // 2)
    return img


def make_plate(horizontal, banker):
    w, h = (229, 24) if horizontal else (24, 229)
    big = Image.new('RGB', (w * SS, h * SS), MAGENTA)
    d = ImageDraw.Draw(big)
    fill = (170, 60, 20) if banker else (25, 55, 110)
    edge = (250, 200, 80) if banker else (140, 170, 220)
    d.rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), radius=10 * SS, fill=fill, outline=edge, width=2 * SS)
    img = big.resize((w, h), Image.Resampling.NEAREST)  # hard edges keep the magenta key exact
    return img


def make_face_label(left, right, colour):
    """A play-button face of 56 x 20: the centre stays free for the number the client writes."""
    img = Image.new('RGB', (56, 20), (38, 92, 56))
    d = ImageDraw.Draw(img)
    f = font(FONT_CJK, 15)
    if right is None:
        text_centre(d, (0, 0, 56, 20), left, f, colour)
    else:
        text_centre(d, (0, 0, 18, 20), left, f, colour)
        text_centre(d, (38, 0, 56, 20), right, f, colour)
    return img


def make_bar(w, h, vertical):
    img = Image.new('RGB', (w, h))
    d = ImageDraw.Draw(img)
    n = w if vertical else h
    for i in range(n):  # a rounded bevel across the bar
        t = abs(i - (n - 1) / 2) / max(1, (n - 1) / 2)
        c = (int(40 + 60 * (1 - t)), int(90 + 70 * (1 - t)), int(50 + 40 * (1 - t)))
        if vertical:
            d.line((i, 0, i, h - 1), fill=c)
        else:
            d.line((0, i, w - 1, i), fill=c)
    return img


def make_operate_bk():
    img = Image.new('RGB', (16, 50))
    d = ImageDraw.Draw(img)
    for y in range(50):
        t = y / 49
        d.line((0, y, 15, y), fill=(int(24 + 30 * t), int(80 + 40 * t), int(48 + 20 * t)))
    return img


def make_comm_bk():
    img = Image.new('RGB', (310, 74), (28, 70, 46))
    d = ImageDraw.Draw(img)
    for y in range(74):
        t = y / 73
        d.line((0, y, 309, y), fill=(int(46 - 20 * t), int(110 - 40 * t), int(70 - 24 * t)))
    d.rectangle((0, 0, 309, 73), outline=(200, 220, 150))
    d.rectangle((2, 2, 307, 71), outline=(20, 50, 30))
    return img


# Buttons the project draws itself: one strip of four states side by side
# (disabled, normal, hot, pressed); the skin library cuts out the state asked for.
BUTTONS = [  # control id, width, height, caption
    (1046, 95, 35, '准  备'), (1048, 80, 30, '出牌'),
    (1051, 28, 27, '♦'), (1052, 28, 27, '♣'), (1053, 28, 27, '♥'), (1054, 28, 27, '♠'),
    (1056, 79, 25, '请求看牌'), (1057, 54, 25, '分牌'), (1058, 54, 25, '上轮'),
    (1059, 79, 25, '截图'), (1069, 54, 25, '提示'),
    (1001, 44, 26, '规则'), (1002, 44, 26, '设置'), (1003, 44, 26, ''), (1004, 44, 26, '退出'),
    (1087, 64, 27, '确定'),
]
BTN_STATES = [((120, 130, 120), (170, 175, 170), (200, 205, 200)),   # disabled: face, edge, text
              ((40, 110, 60), (150, 220, 160), (255, 255, 255)),     # normal
              ((60, 150, 80), (200, 255, 200), (255, 255, 160)),     # hot
              ((25, 80, 40), (120, 180, 130), (255, 255, 255))]      # pressed


def make_button_strip(cid, w, h, caption, play_face=None):
    """Four cells: disabled, normal, hot, pressed. The play button's cells carry the play face
    picture at (12, 5); the client paints its changing face over the disabled cell's."""
    strip = Image.new('RGB', (w * 4, h), MAGENTA)
    for s, (face, edge, text) in enumerate(BTN_STATES):
        big = Image.new('RGB', (w * SS, h * SS), MAGENTA)
        d = ImageDraw.Draw(big)
        d.rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), radius=5 * SS, fill=face, outline=edge, width=SS)
        if play_face is None:
            if caption and caption in '♦♣♥♠':  # ('' is in every string)
                sym, col = SUITS['♦♣♥♠'.index(caption)]
                d.ellipse((4 * SS, 3 * SS, (w - 4) * SS, (h - 3) * SS), fill=(250, 250, 250))
                sym(d, 8 * SS, 7 * SS, 13 * SS, col if s else (150, 150, 150))
            else:
                f = font(FONT_CJK, (15 if h >= 30 else 13) * SS)
                off = SS if s == 3 else 0
                text_centre(d, (off, off, w * SS + off, h * SS + off), caption, f, text)
        cell = big.resize((w, h), Image.Resampling.LANCZOS)
        # the rounded corners stay exactly magenta so the client can key them out
        keyed = Image.new('RGB', (w, h), MAGENTA)
        keyed.paste(cell, (0, 0), rounded_mask(w, h, 5))
        if play_face is not None:
            keyed.paste(play_face, (12, 5))
        strip.paste(keyed, (w * s, 0))
    return strip


def make_bubble(kind):
    """187 x 144 chat bubbles with alpha; white text goes inside the body."""
    w, h = 187, 144
    big = Image.new('RGBA', (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    body = (20, 45, 90, 215)
    edge = (190, 215, 255, 255)
    if kind == 'up':        # body low, tail up towards the left seat
        box = (8, 42, 180, 136)
        tail = [(30, 46), (56, 46), (22, 6)]
    elif kind == 'right':   # body high, tail down to the right
        box = (8, 22, 180, 116)
        tail = [(130, 112), (156, 112), (176, 140)]
    else:                   # 'bottom': body high, tail down towards the own seat
        box = (8, 22, 180, 116)
        tail = [(76, 112), (104, 112), (90, 140)]
    s = [(x * SS, y * SS) for x, y in tail]
    d.polygon(s, fill=body, outline=edge, width=2 * SS)
    d.rounded_rectangle(tuple(v * SS for v in box), radius=16 * SS, fill=body, outline=edge, width=2 * SS)
    # cover the seam between tail and body
    base = [(x * SS, y * SS) for x, y in tail[:2]]
    d.line(base, fill=body, width=3 * SS)
    return big.resize((w, h), Image.Resampling.LANCZOS)


def make_waiting(frame):
    w, h = 295, 28
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=12, fill=(0, 0, 0, 150), outline=(255, 230, 120, 255))
    f = font(FONT_CJK, 16)
    d.text((16, 5), '正在为您寻找其他玩家' + '.' * (frame + 1), font=f, fill=(255, 240, 160, 255))
    for i in range(4):
        c = (255, 220, 80, 255) if i == frame else (120, 100, 40, 255)
        d.ellipse((228 + i * 15, 9, 238 + i * 15, 19), fill=c)
    return img


def write_ico(path, images):
    """An .ico of 32-bit DIB entries (with AND masks), readable by every Windows version."""
    entries, blobs = [], []
    for img in images:
        img = img.convert('RGBA')
        w, h = img.size
        px = img.load()
        xor = bytearray()
        for y in range(h - 1, -1, -1):
            for x in range(w):
                r, g, b, a = px[x, y]
                xor += bytes((b, g, r, a))
        row = ((w + 31) // 32) * 4
        andm = bytearray()
        for y in range(h - 1, -1, -1):
            bits = bytearray(row)
            for x in range(w):
                if px[x, y][3] < 128:
                    bits[x // 8] |= 0x80 >> (x % 8)
            andm += bits
        hdr = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, len(xor) + len(andm), 0, 0, 0, 0)
        blobs.append(hdr + bytes(xor) + bytes(andm))
        entries.append((w, h))
    data = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (w, h), blob in zip(entries, blobs):
        data += struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(path, 'wb') as f:
        f.write(data + b''.join(blobs))


def make_skin_icon(size):
    big = Image.new('RGBA', (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rounded_rectangle((0, 0, size * SS - 1, size * SS - 1), radius=size * SS // 5, fill=(0, 100, 40, 255),
                        outline=(230, 200, 80, 255), width=SS)
    s = size * SS * 0.3
    for i, (sym, col) in enumerate(SUITS):
        x = size * SS * (0.15 + 0.4 * (i % 2))
        y = size * SS * (0.15 + 0.4 * (i // 2))
        sym(d, x, y, s, (255, 255, 255) if col == BLACK else (255, 120, 120))
    return big.resize((size, size), Image.Resampling.LANCZOS)


SKIN_INI = """\
; Default skin of the vorn client: the keys the client reads, and the pictures the skin library
; gives out by name. Picture names are relative to this folder.
[SKIN]
Name=经典绿色

[DLGBAR]
AdvertLeft=3
AdvertTop=3
BTNWidth=44
BTNHeight=26
BTNTopOffset=0
BTNInterval=4

[SPLITTER]
VerWidth=8
HorHeight=6

[FRAMECOLOR]
LeftOut=128 128 128
LeftIn=0 0 0
RightIn=212 208 200
RightOut=255 255 255

[CommColors]
WaitBarfg=46 70 26
WaitBarbg=115 148 66
TableColor=0 64 0

[BitmapResource]
DlgBarBKLeftWidth=0
CommDlgBK=CommDlgBK.bmp
TableCloth=TableCloth.bmp
CardBack_Large0=CardBack_Large0.bmp
CardBack_Large1=CardBack_Large1.bmp
CardBack_Large2=CardBack_Large2.bmp
CardBack_Large3=CardBack_Large3.bmp
CardBack_Small0=CardBack_Small0.bmp
CardBack_Small1=CardBack_Small1.bmp
CardBack_Small2=CardBack_Small2.bmp
CardBack_Small3=CardBack_Small3.bmp
bmpHZhuang=bmpHZhuang.bmp
bmpHXian=bmpHXian.bmp
bmpSZhuang=bmpSZhuang.bmp
bmpSXian=bmpSXian.bmp
duo=duo.bmp
shao=shao.bmp
ThrowCenter=ThrowCenter.bmp
SplitterVerBK=SplitterVerBK.bmp
SplitterHorBK=SplitterHorBK.bmp
OperateBK=OperateBK.bmp

[JPGResource]

; Button pictures by control id: four states side by side (disabled, normal, hot, pressed).
[ButtonResource]
"""


def gen_skin():
    sd = ('skins', 'skin1')
    for i in range(4):
        save_bmp(make_back(71, 96, 5, BACK_COLOURS[i]), out(*sd, 'CardBack_Large%d.bmp' % i))
        w, h = (68, 50) if i in (0, 2) else (50, 68)
        save_bmp(make_back(w, h, 4, BACK_COLOURS[i]), out(*sd, 'CardBack_Small%d.bmp' % i))
    save_bmp(make_tablecloth(), out(*sd, 'TableCloth.bmp'), colours=0)
    save_bmp(make_plate(True, True), out(*sd, 'bmpHZhuang.bmp'))
    save_bmp(make_plate(True, False), out(*sd, 'bmpHXian.bmp'))
    save_bmp(make_plate(False, True), out(*sd, 'bmpSZhuang.bmp'))
    save_bmp(make_plate(False, False), out(*sd, 'bmpSXian.bmp'))
    save_bmp(make_face_label('多', '张', (255, 220, 120)), out(*sd, 'duo.bmp'))
    save_bmp(make_face_label('少', '张', (255, 220, 120)), out(*sd, 'shao.bmp'))
    save_bmp(make_face_label('出  牌', None, (255, 255, 255)), out(*sd, 'ThrowCenter.bmp'))
    save_bmp(make_bar(8, 32, True), out(*sd, 'SplitterVerBK.bmp'), colours=0)
    save_bmp(make_bar(32, 6, False), out(*sd, 'SplitterHorBK.bmp'), colours=0)
    save_bmp(make_operate_bk(), out(*sd, 'OperateBK.bmp'), colours=0)
    save_bmp(make_comm_bk(), out(*sd, 'CommDlgBK.bmp'))
    ini = SKIN_INI
    for cid, w, h, caption in BUTTONS:
        name = 'Button%d.bmp' % cid
        # the play button shows the same "ThrowCenter" picture as the skin gives out by name
        play_face = Image.open(out(*sd, 'ThrowCenter.bmp')).convert('RGB') if cid == 1048 else None
        save_bmp(make_button_strip(cid, w, h, caption, play_face), out(*sd, name))
        ini += '%d=%s\n' % (cid, name)
    with open(out(*sd, 'skin.ini'), 'wb') as f:
        f.write(ini.replace('\n', '\r\n').encode('gbk'))
    make_bubble('up').save(out(*sd, 'chatup.png'), optimize=True)
    make_bubble('right').save(out(*sd, 'chatright.png'), optimize=True)
    make_bubble('bottom').save(out(*sd, 'chatbottom.png'), optimize=True)
    for i in range(4):
        make_waiting(i).save(out(*sd, 'waitsolo%d.png' % i), optimize=True)
    write_ico(out(*sd, 'skin.ico'), [make_skin_icon(32), make_skin_icon(16)])


# ---------------------------------------------------------------- client resources

def make_clock_digits():
    img = Image.new('RGB', (143, 23), GREEN_KEY)
    d = ImageDraw.Draw(img)
    f = font(FONT_LATIN_BOLD, 21)
    for i in range(10):
        text_centre(d, (i * 13, 0, i * 13 + 13, 23), str(i), f, (255, 230, 60), stroke=1, stroke_fill=(90, 20, 0))
    return img


def make_person(size, bg, skin, shirt, hair):
    big = Image.new('RGB', (size * SS, size * SS), bg)
    d = ImageDraw.Draw(big)
    s = size * SS
    d.ellipse((s * 0.18, s * 0.62, s * 0.82, s * 1.25), fill=shirt)
    d.ellipse((s * 0.3, s * 0.14, s * 0.7, s * 0.58), fill=skin)
    d.chord((s * 0.28, s * 0.1, s * 0.72, s * 0.5), 180, 360, fill=hair)
    return big.resize((size, size), Image.Resampling.NEAREST)


def make_centre():
    """Opaque on purpose: its background is the table cloth's own felt, so the picture sits on
    the cloth whichever key colour it is drawn with."""
    w, h = 248, 197
    felt = make_tablecloth()
    img = Image.new('RGB', (w, h))
    for y in range(0, h, 64):
        for x in range(0, w, 64):
            img.paste(felt, (x, y))
    big = img.resize((w * SS, h * SS), Image.Resampling.NEAREST)
    d = ImageDraw.Draw(big)
    d.ellipse((4 * SS, 4 * SS, (w - 4) * SS, (h - 4) * SS), outline=(40, 140, 70), width=3 * SS)
    d.ellipse((18 * SS, 18 * SS, (w - 18) * SS, (h - 18) * SS), outline=(30, 120, 55), width=2 * SS)
    text_centre(d, (0, 60 * SS, w * SS, 140 * SS), '升 级', font(FONT_KAI, 56 * SS), (40, 140, 70))
    for i, (sym, _) in enumerate(SUITS):
        x = (44 + i * 44) * SS
        sym(d, x, 146 * SS, 20 * SS, (30, 125, 60))
    return big.resize((w, h), Image.Resampling.LANCZOS)


def make_info_panel():
    w, h = 149, 95
    img = Image.new('RGB', (w, h), PANEL_KEY)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=8, fill=(20, 80, 40), outline=(200, 190, 110), width=2)
    f = font(FONT_CJK, 15)
    yellow = (255, 235, 150)
    d.text((10, 11), '基础分：', font=f, fill=yellow)
    d.text((118, 11), '分', font=f, fill=yellow)
    d.text((10, 36), '庄：', font=f, fill=yellow)
    d.text((80, 36), '闲：', font=f, fill=yellow)
    d.text((10, 62), '主：', font=f, fill=yellow)
    return img


def make_banker_icon():
    big = Image.new('RGB', (24 * SS, 24 * SS), (0, 64, 0))
    d = ImageDraw.Draw(big)
    d.ellipse((SS, SS, 23 * SS, 23 * SS), fill=(200, 30, 30), outline=(255, 220, 90), width=2 * SS)
    text_centre(d, (0, 0, 24 * SS, 24 * SS), '庄', font(FONT_CJK, 15 * SS), (255, 240, 160))
    return big.resize((24, 24), Image.Resampling.LANCZOS)


def make_result_board():
    w, h = 272, 322
    big = Image.new('RGB', (w * SS, h * SS), MAGENTA)
    d = ImageDraw.Draw(big)
    d.rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), radius=14 * SS, fill=(18, 90, 46), outline=(220, 200, 110),
                        width=3 * SS)
    d.rounded_rectangle((10 * SS, 44 * SS, (w - 10) * SS, 278 * SS), radius=8 * SS, fill=(12, 70, 36),
                        outline=(60, 140, 80), width=SS)
    text_centre(d, (0, 6 * SS, w * SS, 40 * SS), '游戏结算', font(FONT_KAI, 26 * SS), (255, 230, 120))
    img = big.resize((w, h), Image.Resampling.LANCZOS)
    keyed = Image.new('RGB', (w, h), MAGENTA)
    keyed.paste(img, (0, 0), rounded_mask(w, h, 14))
    return keyed


def make_ready_mark():
    img = Image.new('RGB', (86, 39), MAGENTA)
    d = ImageDraw.Draw(img)
    d.ellipse((2, 4, 32, 34), fill=(40, 170, 60), outline=(255, 255, 255), width=2)
    d.line((9, 19, 15, 26, 26, 11), fill=(255, 255, 255), width=4)
    f = font(FONT_CJK, 20)
    d.text((36, 7), '准备', font=f, fill=(255, 235, 60), stroke_width=2, stroke_fill=(60, 40, 0))
    return img


def make_offline_mark():
    img = Image.new('RGB', (37, 39), MAGENTA)
    d = ImageDraw.Draw(img)
    d.ellipse((1, 2, 35, 36), fill=(90, 90, 90), outline=(230, 230, 230), width=2)
    d.line((10, 11, 26, 27), fill=(255, 60, 60), width=5)
    d.line((26, 11, 10, 27), fill=(255, 60, 60), width=5)
    return img


def make_panel_digits():
    img = Image.new('RGB', (182, 20), MAGENTA)
    d = ImageDraw.Draw(img)
    f = font(FONT_LATIN_BOLD, 17)
    for i, ch in enumerate('0123456789JQKA'):
        text_centre(d, (i * 13, 0, i * 13 + 13, 20), ch, f, (255, 225, 90))
    return img


def make_app_icon(size):
    return make_skin_icon(size)


def make_portrait_icon(size):
    img = make_person(size, (0, 0, 0), (200, 200, 200), (140, 140, 140), (110, 110, 110)).convert('RGBA')
    px = img.load()
    for y in range(size):
        for x in range(size):
            if px[x, y][:3] == (0, 0, 0):
                px[x, y] = (0, 0, 0, 0)
    return img


def make_smiley(size, face, mouth, eyes='dot'):
    big = Image.new('RGBA', (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    s = size * SS
    d.ellipse((s * 0.05, s * 0.05, s * 0.95, s * 0.95), fill=face, outline=(120, 80, 0, 255), width=SS)
    ey = s * 0.38
    for ex in (0.35, 0.65):
        if eyes == 'dot':
            d.ellipse((s * ex - s * 0.06, ey - s * 0.08, s * ex + s * 0.06, ey + s * 0.08), fill=(40, 30, 0, 255))
        elif eyes == 'line':
            d.line((s * ex - s * 0.08, ey, s * ex + s * 0.08, ey), fill=(40, 30, 0, 255), width=SS * 2)
        else:  # 'wink'-like arcs
            d.arc((s * ex - s * 0.09, ey - s * 0.08, s * ex + s * 0.09, ey + s * 0.1), 200, 340,
                  fill=(40, 30, 0, 255), width=SS * 2)
    box = (s * 0.28, s * 0.45, s * 0.72, s * 0.78)
    if mouth == 'smile':
        d.arc(box, 20, 160, fill=(120, 20, 0, 255), width=SS * 2)
    elif mouth == 'sad':
        d.arc((box[0], box[1] + s * 0.2, box[2], box[3] + s * 0.2), 200, 340, fill=(120, 20, 0, 255), width=SS * 2)
    elif mouth == 'open':
        d.ellipse((s * 0.4, s * 0.58, s * 0.6, s * 0.8), fill=(120, 20, 0, 255))
    else:
        d.line((s * 0.35, s * 0.68, s * 0.65, s * 0.68), fill=(120, 20, 0, 255), width=SS * 2)
    return big.resize((size, size), Image.Resampling.LANCZOS)


def on_background(img, bg):
    base = Image.new('RGB', img.size, bg)
    base.paste(img, (0, 0), img)
    return base


def gen_res():
    bd = ('res', 'bitmaps')
    save_bmp(make_clock_digits(), out(*bd, 'bmp160_clock_digits.bmp'))
    save_bmp(make_person(32, (230, 236, 240), (240, 210, 180), (120, 130, 150), (90, 70, 50)),
             out(*bd, 'bmp162_default_portrait.bmp'))
    save_bmp(make_centre(), out(*bd, 'bmp289_table_centre.bmp'))
    save_bmp(make_info_panel(), out(*bd, 'bmp290_info_panel.bmp'))
    save_bmp(make_banker_icon(), out(*bd, 'bmp291_banker_icon.bmp'))
    save_bmp(make_result_board(), out(*bd, 'bmp292_result_board.bmp'))
    save_bmp(make_ready_mark(), out(*bd, 'bmp294_ready_mark.bmp'))
    save_bmp(make_offline_mark(), out(*bd, 'bmp295_offline_mark.bmp'))
    save_bmp(make_panel_digits(), out(*bd, 'bmp298_panel_digits.bmp'))
    write_ico(out('res', 'icons', 'icon128_app.ico'), [make_app_icon(32), make_app_icon(16)])
    write_ico(out('res', 'icons', 'icon151_portrait.ico'), [make_portrait_icon(32), make_portrait_icon(16)])
    write_ico(out('res', 'icons', 'icon152_face.ico'),
              [make_smiley(16, (255, 210, 40, 255), 'smile'), make_smiley(32, (255, 210, 40, 255), 'smile')])


FACES = [  # face colour, mouth, eyes, remark
    ((255, 210, 40), 'smile', 'dot', '微笑'), ((255, 210, 40), 'open', 'dot', '大笑'),
    ((255, 210, 40), 'sad', 'dot', '难过'), ((255, 210, 40), 'flat', 'line', '无语'),
    ((255, 150, 120), 'smile', 'arc', '害羞'), ((255, 110, 80), 'flat', 'dot', '生气'),
    ((160, 210, 255), 'sad', 'line', '困了'), ((255, 210, 40), 'open', 'arc', '开心'),
    ((200, 230, 120), 'sad', 'arc', '委屈'), ((255, 180, 60), 'smile', 'line', '得意'),
    ((230, 230, 230), 'open', 'dot', '惊讶'), ((255, 210, 40), 'flat', 'arc', '思考'),
    ((255, 120, 160), 'smile', 'dot', '可爱'), ((180, 160, 255), 'open', 'line', '打哈欠'),
    ((255, 210, 40), 'sad', 'line', '流泪'), ((120, 220, 160), 'smile', 'arc', '好运'),
]


def gen_share():
    fd = ('share', 'Image', 'face')
    lines = ['[Remark]']
    for i, (colour, mouth, eyes, remark) in enumerate(FACES, start=1):
        img = make_smiley(20, colour + (255,), mouth, eyes)
        save_bmp(on_background(img, (255, 255, 255)), out(*fd, '%d.bmp' % i))   # white is transparent
        lines.append('%d=%s' % (i, remark))
    with open(out(*fd, 'face.ini'), 'wb') as f:
        f.write(('\r\n'.join(lines) + '\r\n').encode('gbk'))
    rnd = random.Random(11)
    skins = [(250, 220, 190), (235, 195, 160), (200, 160, 120), (150, 110, 80)]
    for n in range(107):   # every portrait number the server's masked rooms draw (0-106)
        shirt = (rnd.randint(40, 220), rnd.randint(40, 220), rnd.randint(40, 220))
        hair = (rnd.randint(10, 120), rnd.randint(10, 90), rnd.randint(0, 60))
        img = make_person(32, PORTRAIT_KEY, skins[n % 4], shirt, hair)
        save_bmp(img, out('share', 'Image', 'portrait', '%d_0.bmp' % n), colours=16)


def main():
    for f in (FONT_LATIN_BOLD, FONT_CJK, FONT_KAI):
        if not os.path.exists(f):
            sys.exit('gen-pictures: missing font %s (tools/install-deps.sh installs it)' % f)
    gen_cardfaces()
    gen_skin()
    gen_res()
    gen_share()


if __name__ == '__main__':
    main()
