#!/usr/bin/env python3
"""Writes content/library/bitmaps.json: the numbered bitmap families of the bitmap store, drawn
as small procedural pictures (fish coloured by their number, outfit parts, companions, icons,
digits), with every default image the store falls back on."""
import colorsys
import os
import achievement_pictures
import content_writer

import faces

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "bitmaps.json")


def colour(n, s=0.65, v=0.9):
    r, g, b = colorsys.hsv_to_rgb((n * 0.137) % 1.0, s, v)
    return "#%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))


def bmp(name, w, h, draw=None, fill="#00000000", label=None, label_colour=None):
    b = {"name": name, "width": w, "height": h, "fill": fill}
    if draw:
        b["draw"] = draw
    if label:
        b["label"] = label
        if label_colour:
            b["labelColor"] = label_colour
    return b


def fish(n, k, w=96, h=64):
    # Drawn facing left, as the fish figure expects; the body's height and the fin vary by
    # number so that fish are told apart, and the tail swings from frame to frame.
    swing = [0, 4, 0, -4][(k - 1) % 4]
    c = colour(n)
    tall = [40, 30, 48, 36][n % 4]
    top = 32 - tall // 2
    fin = [{"poly": [44, top + 2, 56, top - 8, 64, top + 4]}] if n % 3 == 0 else []
    return [
        {"fill": c}, {"ellipse": [16, top, 64, tall]},
        {"poly": [76, 32, 94, 14 + swing, 94, 50 + swing]},
    ] + fin + [
        {"fill": "#FFFFFF"}, {"circle": [30, 28, 5]},
        {"fill": "#000000"}, {"circle": [29, 28, 2]},
    ]


def body(n, k):
    c = colour(n)
    lean = (k % 4) - 2
    return [{"fill": c}, {"roundRect": [12 + lean, 4, 40, 56, 12, 12]}, {"fill": "#303030"},
            {"rect": [16 + lean, 60 - (k % 3) * 2, 12, 4]}, {"rect": [36 + lean, 60 - ((k + 1) % 3) * 2, 12, 4]}]


def turtle(n, k, carry=False):
    c = colour(n + 3, 0.5, 0.7)
    paddle = (k % 3) * 3
    d = [{"fill": "#7FBF7F"}, {"circle": [12, 30, 8]}, {"ellipse": [20, 10 + paddle, 14, 10]},
         {"ellipse": [20, 44 - paddle, 14, 10]}, {"fill": c}, {"ellipse": [18, 16, 40, 32]}]
    if carry:
        d += [{"fill": "#C8A040"}, {"rect": [26, 4, 24, 16]}]
    return d


# The diver's pictures share one frame of 96 x 150 with the feet at the bottom centre, so that
# the four layers of the figure line up wherever the figure is placed. The unmirrored figure
# faces left.
DIVER_W, DIVER_H = 96, 150
SKIN, SKIN_DARK, VISOR, TANK, FIN = "#F2C9A0", "#D9A77E", "#BFE8FF", "#9AA4AE", "#2A2F3A"

# The six first outfits (masks and suits 1-6), named by their colour in the dress-up tables and
# on the first outfit choice: the pictures wear the colour the caption names.
OUTFITS = [("ホワイト", "#F4F6F8"), ("イエロー", "#F5D547"), ("ブラック", "#30343A"),
           ("ピンク", "#F49AC1"), ("レッド", "#E0483E"), ("グレー", "#9AA3AD")]


def hsv(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return "#%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))


def outfit_colour(n, s, v):
    """The main colour of mask or suit n, following its name: the first six by their colour,
    the police navy, the pirates' near-black, gold, the blue series (49-88) in blues and the red
    series (89-108) in reds; the rest spread round the colour wheel by number."""
    if 1 <= n <= len(OUTFITS):
        return OUTFITS[n - 1][1]
    if n == 7:
        return "#2B4C9B"
    if n == 8:
        return "#3A2E2A"
    if n == 47:
        return "#E0B43A"
    if 49 <= n <= 88:
        return hsv(0.55 + (n % 5) * 0.025, 0.55 + (n % 3) * 0.15, v)
    if 89 <= n <= 108:
        return hsv(0.98 + (n % 4) * 0.012, 0.6 + (n % 3) * 0.13, v)
    return colour(n, s, v)


def outfit_trim(n):
    """A second colour for the suit's belt, light on dark suits and dark on light ones."""
    if 1 <= n <= len(OUTFITS):
        return ["#7FA8C8", "#C8962A", "#E8C040", "#C8487E", "#FFE0A0", "#50606E"][n - 1]
    return colour(n + 5, 0.5, 1.0)


def diver_head(n, k):
    cap = outfit_colour(n, 0.75, 0.75)
    if k == 1:  # face from the front, mask over the eyes
        return [{"fill": SKIN}, {"circle": [48, 38, 21]}, {"fill": cap}, {"ellipse": [26, 14, 44, 22]},
                {"fill": VISOR}, {"roundRect": [32, 32, 32, 13, 8, 8]}, {"fill": "#20303A"},
                {"circle": [40, 38, 2]}, {"circle": [56, 38, 2]}, {"fill": "#C0605A"}, {"rect": [43, 50, 10, 3]},
                {"fill": "#FFD23C"}, {"rect": [64, 16, 4, 26]}]
    if k == 2:  # back of the head: cap and mask strap
        return [{"fill": SKIN_DARK}, {"circle": [48, 38, 21]}, {"fill": cap}, {"ellipse": [26, 14, 44, 30]},
                {"fill": "#20303A"}, {"rect": [27, 36, 42, 4]}]
    # profile facing left: the mask and snorkel on the left side
    return [{"fill": SKIN}, {"circle": [50, 38, 20]}, {"fill": cap}, {"ellipse": [34, 14, 38, 24]},
            {"fill": VISOR}, {"roundRect": [27, 31, 18, 13, 6, 6]}, {"fill": SKIN},
            {"poly": [30, 44, 24, 48, 31, 50]}, {"fill": "#FFD23C"}, {"rect": [58, 14, 4, 26]}]


def diver_body(n, k):
    suit, trim = outfit_colour(n, 0.7, 0.85), outfit_trim(n)
    legs = lambda dy1, dy2: [{"fill": suit}, {"rect": [35, 106 + dy1, 11, 32 - dy1]},
                             {"rect": [50, 106 + dy2, 11, 32 - dy2]}, {"fill": FIN},
                             {"ellipse": [27, 136 + dy1 // 2, 22, 10]}, {"ellipse": [47, 136 + dy2 // 2, 22, 10]}]
    torso = [{"fill": suit}, {"roundRect": [30, 58, 36, 52, 14, 14]}, {"fill": trim}, {"rect": [30, 78, 36, 5]}]
    if k in (1, 2, 3):  # standing front: the idle cycle lifts the arms a little
        lift = [0, 3, -2][k - 1]
        return legs(0, 0) + torso + [{"fill": suit}, {"roundRect": [18, 62 - lift, 12, 40, 6, 6]},
                                     {"roundRect": [66, 62 - lift, 12, 40, 6, 6]}, {"fill": SKIN},
                                     {"circle": [24, 104 - lift, 6]}, {"circle": [72, 104 - lift, 6]}]
    if k in (4, 5, 6):  # standing side, facing left; the tank on the back
        sway = [0, 2, -2][k - 4]
        return [{"fill": TANK}, {"roundRect": [58, 60, 15, 40, 6, 6]}, {"fill": suit},
                {"roundRect": [36, 58, 26, 52, 12, 12]}, {"rect": [40, 106, 14, 32]}, {"fill": trim},
                {"rect": [36, 78, 26, 5]}, {"fill": FIN}, {"ellipse": [20 + sway, 136, 34, 10]}]
    if k in (7, 8, 9):  # swimming down, front view: arms wide, legs kicking
        kick = [0, 6, -6][k - 7]
        return legs(max(kick, 0), max(-kick, 0)) + torso + [
            {"fill": suit}, {"poly": [30, 64, 8, 92, 16, 98, 34, 76]}, {"poly": [66, 64, 88, 92, 80, 98, 62, 76]},
            {"fill": SKIN}, {"circle": [11, 96, 6]}, {"circle": [85, 96, 6]}]
    if k in (10, 11, 12):  # back view: the tank in the middle
        kick = [0, 5, -5][k - 10]
        return legs(max(kick, 0), max(-kick, 0)) + torso + [
            {"fill": suit}, {"roundRect": [18, 62, 12, 38, 6, 6]}, {"roundRect": [66, 62, 12, 38, 6, 6]},
            {"fill": TANK}, {"roundRect": [39, 60, 18, 44, 8, 8]}, {"fill": "#20303A"}, {"rect": [44, 56, 8, 6]}]
    if k in (13, 14, 15):  # swimming sideways, facing left: legs trail behind and kick
        kick = [0, 6, -6][k - 13]
        return [{"fill": TANK}, {"roundRect": [58, 62, 15, 36, 6, 6]}, {"fill": suit},
                {"roundRect": [34, 60, 28, 46, 12, 12]}, {"poly": [44, 100, 58, 100, 80, 128 + kick, 70, 134 + kick]},
                {"fill": trim}, {"rect": [34, 78, 28, 5]}, {"fill": FIN},
                {"poly": [70, 130 + kick, 94, 140 + kick * 2, 90, 146 + kick * 2, 66, 138 + kick]}]
    # 16: arms raised, front view; the near hand grips the harpoon's shaft high, where the raised
    # pose stands it upright beside him (the shaft at x 8), the other hand waves overhead
    return legs(0, 0) + torso + [{"fill": suit}, {"poly": [30, 62, 34, 74, 14, 58, 8, 48]},
                                 {"roundRect": [68, 18, 12, 46, 6, 6]}, {"fill": SKIN},
                                 {"circle": [9, 50, 7]}, {"circle": [74, 16, 7]}]


def diver_body2(n, k):
    suit = shade(outfit_colour(n, 0.75, 0.65), 0.85)
    if k == 1:  # the near arm of the standing side view
        return [{"fill": suit}, {"roundRect": [42, 62, 12, 40, 6, 6]}, {"fill": SKIN}, {"circle": [47, 104, 6]}]
    if k == 2:  # the arm reaching forward while swimming sideways
        return [{"fill": suit}, {"roundRect": [14, 66, 36, 11, 5, 5]}, {"fill": SKIN}, {"circle": [13, 71, 6]}]
    # 3: the tank's valve and hose over the back of the head
    return [{"fill": TANK}, {"roundRect": [40, 48, 16, 18, 6, 6]}, {"fill": "#20303A"},
            {"rect": [46, 40, 4, 10]}, {"poly": [50, 42, 66, 34, 68, 38, 52, 46]}]


def suit_picture(picture, outfit):
    """A still picture of a mask and suit laid out as a prize: the suit on a stand under a lamp,
    in the outfit's own colours."""
    suit, trim = outfit_colour(outfit, 0.65, 0.85), outfit_trim(outfit)
    draw = [{"fill": "#2A2238"}, {"rect": [0, 0, 160, 96]},
            {"fill": "#FFF2C0", "alpha": 0.18}, {"poly": [60, 0, 100, 0, 128, 96, 32, 96]},
            {"fill": "#5A4A3A", "alpha": 1}, {"rect": [30, 86, 100, 6]},
            {"fill": suit}, {"roundRect": [62, 30, 36, 44, 10, 10]},
            {"poly": [62, 34, 48, 58, 54, 62, 66, 46]}, {"poly": [98, 34, 112, 58, 106, 62, 94, 46]},
            {"rect": [66, 72, 11, 14]}, {"rect": [83, 72, 11, 14]},
            {"fill": trim}, {"rect": [62, 56, 36, 5]},
            {"fill": suit}, {"circle": [80, 18, 12]},
            {"fill": "#9FE3FF", "alpha": 0.8}, {"roundRect": [72, 13, 16, 8, 3, 3]},
            {"fill": "#FFFFFF", "alpha": 0.7}, {"circle": [24, 20, 3]}, {"circle": [136, 28, 2]},
            {"circle": [128, 14, 3]}]
    return bmp("episode_picture_%03d" % picture, 160, 96, draw, fill="#FF000000")


def shade(hex_colour, f):
    """The colour darkened by the factor f (the far arm and the hose sit in shadow)."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def diver_harpoon(n):
    # Upright with the tip at the top; the figure holds it at the grip.
    return [{"fill": "#8A8F96"}, {"rect": [25, 14, 4, 88]}, {"fill": colour(n, 0.8, 0.9)},
            {"poly": [19, 18, 27, 0, 35, 18]}, {"fill": "#5A4030"}, {"rect": [23, 62, 8, 16]}]


# The turtle's pictures: 96 x 96, the unmirrored turtle faces left.
TURTLE_W = 96


def turtle_view(n, k, carry=False):
    shell, skin = colour(n + 3, 0.55, 0.6), "#86C98A"
    pad = [0, 4, -4][(k - 1) % 3] if k <= 9 else 0
    d = []
    if k in (1, 2, 3):  # front
        d = [{"fill": skin}, {"ellipse": [8, 46 - pad, 24, 14]}, {"ellipse": [64, 46 + pad, 24, 14]},
             {"ellipse": [26, 74, 16, 12]}, {"ellipse": [54, 74, 16, 12]}, {"fill": shell},
             {"ellipse": [24, 30, 48, 52]}, {"fill": skin}, {"circle": [48, 26, 14]}, {"fill": "#203020"},
             {"circle": [42, 24, 3]}, {"circle": [54, 24, 3]}]
    elif k in (4, 5, 6):  # side, facing left
        d = [{"fill": skin}, {"ellipse": [30, 60 + pad, 22, 12]}, {"ellipse": [58, 62 - pad, 18, 10]},
             {"circle": [16, 42, 13]}, {"fill": shell}, {"ellipse": [26, 28, 60, 40]}, {"fill": "#203020"},
             {"circle": [11, 39, 3]}]
    elif k in (7, 8, 9):  # back
        d = [{"fill": skin}, {"ellipse": [8, 44 + pad, 24, 14]}, {"ellipse": [64, 44 - pad, 24, 14]},
             {"ellipse": [42, 80, 12, 10]}, {"fill": shell}, {"ellipse": [22, 24, 52, 58]},
             {"fill": colour(n + 3, 0.4, 0.45)}, {"poly": [48, 32, 62, 44, 56, 66, 40, 66, 34, 44]}]
    elif k == 10:  # in the shell, front
        d = [{"fill": shell}, {"ellipse": [22, 28, 52, 54]}, {"fill": colour(n + 3, 0.4, 0.45)},
             {"ellipse": [34, 40, 28, 30]}]
    elif k == 11:  # in the shell, side
        d = [{"fill": shell}, {"ellipse": [18, 32, 60, 40]}, {"fill": colour(n + 3, 0.4, 0.45)},
             {"rect": [18, 56, 60, 6]}]
    elif k == 12:  # in the shell, back
        d = [{"fill": shell}, {"ellipse": [22, 26, 52, 56]}, {"fill": colour(n + 3, 0.4, 0.45)},
             {"poly": [48, 34, 60, 46, 54, 66, 42, 66, 36, 46]}]
    else:  # 13: flippers raised
        d = [{"fill": skin}, {"ellipse": [4, 12, 20, 30]}, {"ellipse": [72, 12, 20, 30]},
             {"ellipse": [26, 74, 16, 12]}, {"ellipse": [54, 74, 16, 12]}, {"fill": shell},
             {"ellipse": [24, 32, 48, 50]}, {"fill": skin}, {"circle": [48, 28, 14]}, {"fill": "#203020"},
             {"circle": [42, 26, 3]}, {"circle": [54, 26, 3]}, {"fill": "#C0605A"}, {"rect": [44, 33, 8, 3]}]
    if carry and k not in (10, 11, 12):
        d += [{"fill": "#B8862E"}, {"roundRect": [30, 2, 36, 24, 4, 4]}, {"fill": "#F2D04A"}, {"rect": [44, 10, 8, 8]}]
    return d


def icon(seed, name, label, w=64, h=64):
    return bmp(name, w, h, [{"fill": colour(seed)}, {"roundRect": [2, 2, w - 4, h - 4, 12, 12]}], fill="#00000000",
               label=label, label_colour="#FFFFFFFF")


def main():
    out = []
    add = out.append
    # Diver outfit: heads 1-3, bodies 1-16, second body layers 1-3 for every mask and suit (111).
    for n in range(1, 112):
        z = "%03d" % n
        for k in range(1, 4):
            add(bmp("parts_sh_atama_%s_%d" % (z, k), DIVER_W, DIVER_H, diver_head(n, k)))
            add(bmp("parts_sh_karada_%s_2_%d" % (z, k), DIVER_W, DIVER_H, diver_body2(n, k)))
        for k in range(1, 17):
            add(bmp("parts_sh_karada_%s_%d" % (z, k), DIVER_W, DIVER_H, diver_body(n, k)))
    # The crowd's and the named characters' bodies are drawn by gen_cast.py (cast.json).
    # Companions: the turtle 1-13, the carrying turtle 1-13, companion-shaped characters 1-9 and 13.
    for n in range(1, 18):
        for k in range(1, 14):
            add(bmp("friend_sh_%03d_%d" % (n, k), TURTLE_W, TURTLE_W, turtle_view(n, k)))
    for k in range(1, 14):
        add(bmp("friend_takara_999_%d" % k, TURTLE_W, TURTLE_W, turtle_view(1, k, carry=True)))
    for n in range(1, 3):
        for k in list(range(1, 10)) + [13]:
            add(bmp("friend_%03d_%d" % (n, k), 64, 64, turtle(n + 10, k)))
    for n in range(1, 4):
        add(bmp("parts_mori_%03d" % n, 54, 104, diver_harpoon(n)))
    # Encounter wipe: two dark curtains close from the top and the bottom of the tallest screen
    # (placed 150 above the stage), with a pale rim; picture 11 is fully closed.
    for n in range(1, 12):
        band = 710 * n / 11
        draw = [{"fill": "#061A38", "alpha": 1}, {"rect": [0, 0, 640, band]}, {"rect": [0, 1420 - band, 640, band]}]
        if n < 11:
            draw += [{"fill": "#8FD0FF", "alpha": 0.8}, {"rect": [0, band - 6, 640, 6]}, {"rect": [0, 1420 - band, 640, 6]}]
        add(bmp("encount_effect_%d" % n, 640, 1420, draw))
    for d in range(10):
        add(bmp("batoru_number_%d" % d, 40, 64, label=str(d), label_colour="#FFFFFFFF"))
        add(bmp("batoru_curitical_number_%d" % d, 40, 64, label=str(d), label_colour="#FFFF4020"))
    add(bmp("target_fish_2", 96, 64, fish(2, 1)))
    # Fish: small keys with 2 to 4 frames, and the special keys written in full.
    keys = sorted(set(list(range(1, 13)) + [9995, 9996, 99911] + fish_table_keys()))
    for n in keys:
        name = ("%03d" % n) if n <= 999 else str(n)
        for k in range(1, 2 + n % 3 + 1):
            add(bmp("fish_%s_%d" % (name, k), 96, 64, fish(n, k)))
        # on clear ground: a fish not caught yet shows as its own shadow, not as a dark square
        add(bmp("icon_batoru_%s" % name, 64, 64, [dict(c) for c in scaled_fish(n)]))
    for n in range(1, 4):
        add(bmp("episode_picture_%03d" % n, 160, 96, [{"fill": colour(n, 0.3, 0.6)}, {"rect": [0, 0, 160, 96]},
                                                      {"fill": "#FFFFFF", "alpha": 0.5}, {"circle": [120, 24, 14]}],
                label="#%d" % n, label_colour="#FFFFFFFF"))
    add(suit_picture(72, 105))
    for b in achievement_pictures.pictures(bmp):
        add(b)
    for c in range(1, 3):
        for p in range(1, 3):
            add(bmp("help_bmp_%02d_%02d" % (c, p), 160, 120, [{"fill": "#F0F0E0"}, {"rect": [0, 0, 160, 120]}],
                    label="%d-%d" % (c, p), label_colour="#FF202020"))
    # The conversation box's faces, one for each speaker of the tables (faces.py).
    for n, draw in faces.all_faces():
        add(bmp("kaiwa_icon_%03d" % n, faces.SIZE, faces.SIZE, draw))
    # The item pictures are drawn with the shops (gen_shops.py), the power-up pictures with the
    # rewards (gen_rewards.py).
    content_writer.write_json(OUT, {"bitmaps": out})


def fish_table_keys():
    # Every picture key of the fish table (column 1), so that every fish can be drawn.
    path = os.path.join(os.path.dirname(__file__), "..", "content", "textfile", "FishData.txt")
    keys = []
    with open(path, encoding="utf-8") as f:
        for i, line in enumerate(f):
            cells = line.rstrip("\r\n").split("\t")
            if i == 0 or len(cells) < 2:
                continue
            try:
                keys.append(int(cells[1]))
            except ValueError:
                pass
    return keys


def scaled_fish(n):
    c = colour(n)
    return [{"fill": c}, {"ellipse": [12, 18, 40, 26]}, {"poly": [14, 31, 2, 20, 2, 42]}]


if __name__ == "__main__":
    main()
