#!/usr/bin/env python3
"""Writes content/library/menus.json: the dialogs around play, drawn as vector shapes in the look
of the collection screens (deep-sea panels with a light rim, cream cards, rounded buttons with a
darker lip): the first set-up of a new game (the diver's name with its confirmation, the first
outfit with its confirmation).

Every dialog sits on the shared dialog timeline: frame 1 goes to 2 and stops, "open" (2) plays
to a stop at 6, "close" (7) plays to a stop at the last frame, 13. The inner clip `_mc` holds the
controls in stage coordinates. Helper symbols carry the prefix "Setup" or "Wm" so that they stay
apart from the other library files.

The world map draws the five seabed layers at 0.05625 of field size, stacked from layer 1 at the
top, on a drawing 664.6 by 1046.2 whose origin is its centre; labels and warp icons stand where
the area table puts each area's arrival point."""
import math
import os
import sys
import content_writer

sys.path.insert(0, os.path.dirname(__file__))
from gen_shops import (BLUE, CARD, CREAM, GOLD, GREY, INK, INK_SOFT, NAVY, NAVY_2, ORANGE, RED, RIM,  # noqa: E402
                       ROUND_SHADOW_SHIFT, button_symbol, moved, panel, pop, shape, shifted, text)
from gen_bitmaps import OUTFITS  # noqa: E402  the six first outfits, in the order of the dress-up tables

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "menus.json")



def bubbles(points):
    d = []
    for x, y, r in points:
        d += [{"fill": "#BFEFFF", "alpha": 0.22}, {"circle": [x, y, r]},
              {"fill": "#FFFFFF", "alpha": 0.5}, {"circle": [x - r * 0.35, y - r * 0.35, r * 0.3]}]
    return d


def diver_stage(cx, cy, w=220, h=40):
    """A sandy patch with a soft shadow for the diver to stand on."""
    return [{"fill": "#000000", "alpha": 0.18}, {"ellipse": [cx - w / 2, cy - h / 2 + 6, w, h]},
            {"fill": "#E9D9A6", "alpha": 1}, {"ellipse": [cx - w / 2, cy - h / 2, w, h]},
            {"fill": "#FFF4CF", "alpha": 0.7}, {"ellipse": [cx - w / 2 + 30, cy - h / 2 + 6, w - 60, h / 3]}]


def name_setup_symbols():
    syms = []
    syms.append(button_symbol("SetupKetteiBtn", "けってい", ORANGE, 260, 84, 32))
    syms.append(button_symbol("SetupYesBtn", "はい", ORANGE, 200, 80, 30))
    syms.append(button_symbol("SetupNoBtn", "いいえ", GREY, 200, 80, 30))
    # The name box: a cream field with a pencil mark, its own tap target.
    syms.append({"name": "SetupNameBoxMC", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.3}, {"roundRect": [2, 6, 400, 76, 24, 24]},
        {"fill": RIM, "alpha": 1}, {"roundRect": [-3, -3, 406, 82, 28, 28]},
        {"fill": CARD, "alpha": 1}, {"roundRect": [0, 0, 400, 76, 24, 24]},
        {"fill": "#E4DCC6", "alpha": 1}, {"rect": [24, 62, 352, 3]},
        {"fill": ORANGE, "alpha": 1}, {"poly": [364, 18, 374, 28, 352, 50, 342, 40]},
        {"fill": "#F6D7A7", "alpha": 1}, {"poly": [342, 40, 352, 50, 338, 54]}]})
    # The error message: hidden on frame 1; from frame 2 it pops in, shakes, holds and fades.
    err_keys = [{"frame": 2, "alpha": 0, "scale": 0.7, "tween": True},
                {"frame": 6, "alpha": 1, "scale": 1.06, "x": 0, "tween": True},
                {"frame": 8, "alpha": 1, "scale": 1, "x": -8, "tween": True},
                {"frame": 10, "alpha": 1, "scale": 1, "x": 8, "tween": True},
                {"frame": 12, "alpha": 1, "scale": 1, "x": 0},
                {"frame": 60, "alpha": 1, "scale": 1, "tween": True},
                {"frame": 72, "alpha": 0, "scale": 1}]
    syms.append({"name": "SetupErrorInMC", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.25}, {"roundRect": [-220, -22, 440, 50, 25, 25]},
        {"fill": RED, "alpha": 1}, {"roundRect": [-220, -26, 440, 50, 25, 25]},
        {"fill": "#FFFFFF", "alpha": 1}, {"circle": [-190, -1, 13]},
        {"fill": RED, "alpha": 1}, {"rect": [-192, -10, 4, 12]}, {"rect": [-192, 5, 4, 4]}],
        "children": [text("msgText", "", 24, "#FFFFFF", 380, 34, x=-170, y=-19, bold=True)]})
    syms.append({"name": "SetupErrorMC", "frames": 72, "scripts": {"1": ["stop"], "72": ["stop"]},
                 "children": [{"name": "_in", "symbol": "SetupErrorInMC", "alpha": 0, "tween": False,
                               "keys": err_keys}]})

    syms.append({"name": "FirstSetupPopBody", "frames": 1,
                 "draw": panel(50, 230, 540, 660) + bubbles([(96, 330, 10), (540, 300, 14), (556, 380, 7)])
                 + diver_stage(320, 566),
                 "children": [
                     text("titleText", "ダイバーの名前をきめよう", 34, GOLD, 500, 48, x=70, y=250, bold=True),
                     text("subText", "6文字まで入力できます", 22, RIM, 500, 30, x=70, y=318),
                     {"name": "focusOut", "shape": [{"fill": "#000000", "alpha": 0.001},
                                                    {"rect": [50, 230, 540, 660]}]},
                     {"name": "player", "symbol": "PlayerMC", "x": 320, "y": 566, "scale": 1.15},
                     {"name": "nameBox", "symbol": "SetupNameBoxMC", "x": 120, "y": 610},
                     text("nameDisp", "ソコ助", 36, INK, 320, 50, x=140, y=622, bold=True),
                     {"name": "errorText", "symbol": "SetupErrorMC", "x": 320, "y": 726},
                     {"name": "ketteiBtn", "symbol": "SetupKetteiBtn", "x": 320, "y": 818}]})
    syms.append(pop("FirstSetupPop", "FirstSetupPopBody"))

    syms.append({"name": "FirstSetupKakuninPopBody", "frames": 1,
                 "draw": panel(70, 290, 500, 540) + diver_stage(320, 560, 200, 36)
                 + [{"fill": CREAM, "alpha": 1}, {"roundRect": [130, 590, 380, 70, 30, 30]}],
                 "children": [
                     text("titleText", "この名前でよろしいですか？", 30, GOLD, 460, 44, x=90, y=312, bold=True),
                     {"name": "player", "symbol": "PlayerMC", "x": 320, "y": 560, "scale": 1.05},
                     text("nameDisp", "", 40, INK, 380, 54, x=130, y=598, bold=True),
                     text("noteText", "あとから変えることはできません", 20, INK_SOFT, 460, 28, x=90, y=674),
                     {"name": "cancelBtn", "symbol": "SetupNoBtn", "x": 205, "y": 760},
                     {"name": "ketteiBtn", "symbol": "SetupYesBtn", "x": 435, "y": 760}]})
    syms.append(pop("FirstSetupKakuninPop", "FirstSetupKakuninPopBody"))
    return syms


def outfit_symbols():
    syms = []
    w, h = 170, 262
    for n, (label, colour) in enumerate(OUTFITS, start=1):
        syms.append({"name": "SetupSoubiCell%d" % n, "frames": 1, "draw": [
            {"fill": "#000000", "alpha": 0.3}, {"roundRect": [-w / 2 + 3, 7, w, h, 28, 28]},
            {"fill": CARD, "alpha": 1}, {"roundRect": [-w / 2, 0, w, h, 28, 28]},
            {"fill": "#D8EEF7", "alpha": 1}, {"roundRect": [-w / 2 + 8, 8, w - 16, 178, 22, 22]}]
            + diver_stage(0, 180, 120, 22)
            # One circle, filled and outlined: a second circle of the same fill would cancel the
            # first (shapes of one fill are filled even-odd).
            + [{"line": [2, "#22364A", 0.35]}, {"fill": colour, "alpha": 1}, {"circle": [-w / 2 + 26, 212, 10]},
               {"noLine": True}],
            "children": [
                text("setName", label, 22, INK, 120, 30, x=-w / 2 + 40, y=198, align="left", bold=True),
                {"name": "player", "symbol": "PlayerMC", "x": 0, "y": 178, "scale": 0.95},
                {"name": "select", "shape": [{"line": [7, GOLD, 1]}, {"roundRect": [-w / 2 - 2, -2, w + 4, h + 4, 30, 30]},
                                             {"noLine": True}, {"fill": GOLD, "alpha": 1},
                                             {"roundRect": [-48, h - 26, 96, 34, 17, 17]}]},
                text("selectText", "選択中", 20, NAVY, 96, 28, x=-48, y=h - 23, bold=True),
                {"name": "none", "shape": [{"fill": "#061A2E", "alpha": 0.45},
                                           {"roundRect": [-w / 2, 0, w, h, 28, 28]}]}]})
    cells = []
    for i in range(6):
        cells.append({"name": "container%d" % (i + 1), "symbol": "SetupSoubiCell%d" % (i + 1),
                      "x": 135 + 185 * (i % 3), "y": 250 + 292 * (i // 3)})
    syms.append({"name": "FirstSoubiPopBody", "frames": 1, "draw": panel(30, 120, 580, 940),
                 "children": [text("titleText", "さいしょの装備をえらぼう", 34, GOLD, 540, 48, x=50, y=140, bold=True),
                              text("subText", "タップで選んで「けってい」", 22, RIM, 540, 30, x=50, y=200)]
                 + cells + [{"name": "ketteiBtn", "symbol": "SetupKetteiBtn", "x": 320, "y": 960}]})
    syms.append(pop("FirstSoubiPop", "FirstSoubiPopBody"))

    syms.append({"name": "FirstSoubiKakuninPopBody", "frames": 1,
                 "draw": panel(70, 270, 500, 580) + bubbles([(120, 380, 9), (520, 420, 12)])
                 + diver_stage(320, 650, 240, 44),
                 "children": [
                     text("titleText", "この装備でよろしいですか？", 30, GOLD, 460, 44, x=90, y=292, bold=True),
                     {"name": "player", "symbol": "PlayerMC", "x": 320, "y": 650, "scale": 1.45},
                     {"name": "cancelBtn", "symbol": "SetupNoBtn", "x": 205, "y": 770},
                     {"name": "ketteiBtn", "symbol": "SetupYesBtn", "x": 435, "y": 770}]})
    syms.append(pop("FirstSoubiKakuninPop", "FirstSoubiKakuninPopBody"))
    return syms


WM = 0.05625
WM_W, WM_H = 664.6, 1046.2
LAYER_FIELDS = [1, 8, 16, 26, 35]
LAYER_TILES = [3, 2, 2, 2, 2]
LAYER_LOOK = [  # sand, reef, kelp, ice, abyss
    ("#59C3D9", "#E9D9A6", "#3FA7C4", "浅瀬の海"),
    ("#2E93C6", "#F08A7E", "#247DB0", "サンゴの海"),
    ("#1E6FA8", "#4FB27A", "#195F92", "エメラルの海"),
    ("#1A4E86", "#D9F1FF", "#15406F", "氷の海"),
    ("#1B2350", "#7F5BD0", "#141A3D", "深淵の海")]


# An area label's centre stands this far below its arrival point: clear of the warp icon (placed 4
# below the point, reaching 14 below itself) and of the diver's marker and its figure even at the
# largest icon scale, 1.2.
AREA_LABEL_DY = 34
# The layer titles' tabs in the map's left margin, left of the layers (which begin at -286.3) by
# more than half the widest icon at its largest scale standing at the leftmost people.
TAB_X, TAB_W = -320, 16


def layer_offset(k):
    if k == 1:
        return 0.0
    return 3 * 1420 * WM + (k - 2) * 2 * 1420 * WM + 14.35 * (k - 1)


def map_point(k, px, py):
    return px * WM - 286.3, py * WM + layer_offset(k) - 473.1625


def layer_rect(k):
    x0, y0 = map_point(k, 0, 0)
    return x0, y0, 16 * 640 * WM, LAYER_TILES[k - 1] * 1420 * WM


def area_rows():
    path = os.path.join(os.path.dirname(__file__), "..", "content", "textfile", "FieldAreaData.txt")
    rows = []
    with open(path, encoding="utf-8") as f:
        head = f.readline().rstrip("\n").split("\t")
        for line in f:
            cells = line.rstrip("\n").split("\t")
            rows.append(dict(zip(head, cells)))
    return rows


def world_map_symbols():
    syms = []
    rows = area_rows()
    layer_of = {f: i + 1 for i, f in enumerate(LAYER_FIELDS)}
    # The drawing: the sea behind, then each layer as a band of its own water over its floor.
    draw = [{"fill": "#0A2240", "alpha": 1}, {"roundRect": [-WM_W / 2, -WM_H / 2, WM_W, WM_H, 30, 30]},
            {"fill": "#123B61", "alpha": 1}, {"roundRect": [-WM_W / 2 + 6, -WM_H / 2 + 6, WM_W - 12, WM_H - 12, 26, 26]}]
    for k in range(1, 6):
        water, floor, deep, _ = LAYER_LOOK[k - 1]
        x, y, w, h = layer_rect(k)
        draw += [{"fill": "#000000", "alpha": 0.35}, {"roundRect": [x + 3, y + 4, w, h, 16, 16]},
                 {"fill": water, "alpha": 1}, {"roundRect": [x, y, w, h, 16, 16]},
                 {"fill": deep, "alpha": 1}, {"roundRect": [x, y + h * 0.55, w, h * 0.45, 16, 16]}]
        # The sea floor: a wavy strip with rocks, weeds or crystals along it.
        pts = [x, y + h]
        for i in range(17):
            px = x + w * i / 16
            pts += [px, y + h - 10 - 6 * ((i * 7 + k) % 3)]
        pts += [x + w, y + h]
        draw += [{"fill": floor, "alpha": 0.9}, {"poly": pts}]
        for i in range(9):
            cx = x + 20 + (w - 40) * ((i * 37 + k * 11) % 100) / 100
            cy = y + h - 14
            if k in (2, 3):
                draw += [{"fill": floor if k == 2 else "#2F8F5A", "alpha": 0.95},
                         {"poly": [cx - 4, cy, cx - 1, cy - 22, cx + 3, cy - 30, cx + 4, cy]}]
            elif k == 4:
                draw += [{"fill": "#FFFFFF", "alpha": 0.8}, {"poly": [cx - 6, cy, cx, cy - 20, cx + 6, cy]}]
            elif k == 5:
                draw += [{"fill": "#C9A8FF", "alpha": 0.55}, {"circle": [cx, cy - 8, 3]}]
            else:
                draw += [{"fill": "#B89B62", "alpha": 0.9}, {"ellipse": [cx - 8, cy - 6, 16, 9]}]
        # Light from above on layer 1, bubbles elsewhere.
        for i in range(5):
            bx = x + 30 + (w - 60) * ((i * 29 + k * 17) % 100) / 100
            by = y + 16 + (h * 0.4) * ((i * 41 + k * 7) % 100) / 100
            draw += [{"fill": "#FFFFFF", "alpha": 0.22}, {"circle": [bx, by, 2.5 + (i % 3)]}]
        # Ladders between layers.
        if k < 5:
            nx, ny, _, _ = layer_rect(k + 1)
            lx = x + (60 if k % 2 else w - 60)
            draw += [{"fill": "#C89B5A", "alpha": 1}, {"rect": [lx - 5, y + h - 4, 3, ny - (y + h) + 8]},
                     {"rect": [lx + 3, y + h - 4, 3, ny - (y + h) + 8]}]
    draw += [{"fill": "#FFFFFF", "alpha": 0.08}, {"rect": [-WM_W / 2 + 20, -WM_H / 2 + 18, WM_W - 40, 2]}]
    # Each layer's title stands on a tab in the map's left margin, written downwards: the diver,
    # the warps, the requesters and the story pins all stand on the layers themselves (the
    # submarine and the ladders' feet lie at the layers' top left corners).
    children = []
    for k in range(1, 6):
        x, y, w, h = layer_rect(k)
        draw += [{"fill": "#000000", "alpha": 0.3}, {"roundRect": [TAB_X + 1, y + 3, TAB_W, h - 4, 10, 10]},
                 {"fill": LAYER_LOOK[k - 1][2], "alpha": 1}, {"roundRect": [TAB_X, y + 2, TAB_W, h - 4, 10, 10]}]
        children.append(text("layerTitle%d" % k, "\n".join("%s層" % "１２３４５"[k - 1]) + "\n\n" +
                             "\n".join(LAYER_LOOK[k - 1][3]), 10, "#FFFFFF", TAB_W, h - 12,
                             x=TAB_X, y=y + 6, bold=True))
    # Area labels, under each area's arrival point: the warp icon and the diver's marker stand on
    # that point and rise from it, so a label above the point would lie under them.
    for r in rows:
        area = int(r["エリアNo"] or 0)
        field = int(r["FIELDNo"] or 0)
        if area in (0, 28, 33) or field not in layer_of:
            continue
        try:
            px, py = float(r["PLAYER_X"]), float(r["PLAYER_Y"])
        except ValueError:
            px, py = 640 * (area % 16), 700
        mx, my = map_point(layer_of[field], px, py)
        children.append({"name": "areaNameMC%d" % area, "symbol": "WorldMapAreaNameMC", "x": mx, "y": my + AREA_LABEL_DY})
    # Bonus icons: one pair near the right end of each layer.
    for k in range(1, 6):
        x, y, w, h = layer_rect(k)
        children.append({"name": "worldMapIconMoneyMC%d" % k, "symbol": "WorldMapIconMoneyMC", "x": x + w - 40, "y": y + 22})
        children.append({"name": "worldMapIconPearlMC%d" % k, "symbol": "WorldMapIconPerlMC", "x": x + w - 16, "y": y + 22})
    # The cover: part _n covers layers n + 1 to 5, their title tabs included.
    cover = []
    for n in range(1, 5):
        x, y, w, _ = layer_rect(n + 1)
        _, y5, _, h5 = layer_rect(5)
        top = y - 6
        hh = y5 + h5 + 6 - top
        d = [{"fill": "#061226", "alpha": 0.96}, {"roundRect": [TAB_X - 4, top, x + w + 8 - (TAB_X - 4), hh, 18, 18]},
             {"fill": "#0E2342", "alpha": 1}, {"roundRect": [TAB_X + 2, top + 6, x + w + 2 - (TAB_X + 2), hh - 12, 14, 14]}]
        for i in range(14):
            cx = x + 20 + (w - 40) * ((i * 53 + n * 13) % 100) / 100
            cy = top + 20 + (hh - 40) * ((i * 31 + n * 7) % 100) / 100
            d += [{"fill": "#1C3A63", "alpha": 1}, {"ellipse": [cx - 14, cy - 8, 28, 16]}]
        cover.append({"name": "_%d" % n, "shape": d})
        cover.append(text("_%dText" % n, "？？？", 28, "#3E6A9A", 200, 40, x=-100, y=top + hh / 2 - 20, bold=True,
                          frames=None) if False else None)
    cover = [c for c in cover if c]
    syms.append({"name": "WmKakushiMC", "frames": 1, "children": cover})
    children.append({"name": "worldMapKakushiMC", "symbol": "WmKakushiMC"})
    # Warp icons at their areas' arrival points.
    for r in rows:
        warp = int(r["warpNo"] or 0)
        field = int(r["FIELDNo"] or 0)
        if not warp:
            continue
        try:
            px, py = float(r["PLAYER_X"]), float(r["PLAYER_Y"])
        except ValueError:
            px, py = 3000, 2000
        k = layer_of.get(field, 1)
        mx, my = map_point(k, px, py)
        children.append({"name": "worldMapIconJumpMC%d" % warp, "symbol": "WorldMapIconJumpMC", "x": mx, "y": my + 4})
    children.append({"name": "worldMapIconPlayerMC", "symbol": "WorldMapIconPlayerMC", "x": map_point(1, 1143.1, 690)[0],
                     "y": map_point(1, 1143.1, 690)[1]})
    syms.append({"name": "WmMapInMC", "frames": 1, "draw": draw, "children": children})

    # Labels and icons.
    syms.append({"name": "WorldMapAreaNameMC", "frames": 1, "draw": [
        {"fill": "#061A2E", "alpha": 0.72}, {"roundRect": [-40, -8, 80, 16, 8, 8]}],
        "children": [text("areaNameText", "", 9, "#FFFFFF", 80, 14, x=-40, y=-7, bold=True)]})
    syms.append({"name": "WorldMapIconMoneyMC", "frames": 1, "draw": [
        {"fill": "#B8860B", "alpha": 1}, {"circle": [0, 1, 8]}, {"fill": GOLD, "alpha": 1}, {"circle": [0, 0, 8]},
        {"fill": "#FFF3C0", "alpha": 1}, {"circle": [-2, -2, 3]}]})
    syms.append({"name": "WorldMapIconPerlMC", "frames": 1, "draw": [
        {"fill": "#9AA3C0", "alpha": 1}, {"circle": [0, 1, 8]}, {"fill": "#F4F0FF", "alpha": 1}, {"circle": [0, 0, 8]},
        {"fill": "#FFFFFF", "alpha": 1}, {"circle": [-2.5, -2.5, 3]}]})
    syms.append({"name": "WorldMapIconJumpMC", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.3}, {"ellipse": [-12, 8, 24, 6]},
        {"fill": "#FFFFFF", "alpha": 1}, {"circle": [0, -6, 15]},
        {"fill": "#2FB5E8", "alpha": 1}, {"circle": [0, -6, 12]},
        {"fill": "#FFFFFF", "alpha": 1}, {"poly": [-6, -12, 7, -6, -6, 0]},
        {"fill": "#2FB5E8", "alpha": 1}, {"poly": [-6, 6, 0, 14, 6, 6]}]})
    syms.append({"name": "WorldMapIconPlayerMC", "frames": 1, "draw": [
        {"fill": "#FFFFFF", "alpha": 0.85}, {"circle": [0, -20, 22]}, {"fill": ORANGE, "alpha": 1},
        {"poly": [-8, 0, 8, 0, 0, 12]}],
        "children": [{"name": "player", "symbol": "PlayerMC", "x": 0, "y": -2, "scale": 0.26}]})
    syms.append({"name": "WorldMapIconEventMC", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.3}, {"ellipse": [-8, 2, 16, 6]},
        {"fill": RED, "alpha": 1}, {"circle": [0, -20, 11]}, {"poly": [-9, -15, 9, -15, 0, 2]},
        {"fill": "#FFFFFF", "alpha": 1}, {"circle": [0, -20, 4.5]}]})
    # The requester stands in a holder that carries the icon's scale: the figure sets its own
    # horizontal scale to face left or right.
    syms.append({"name": "WmQuestCharaHolder", "frames": 1,
                 "children": [{"name": "chara", "symbol": "NpcPlayerIn_002", "x": 0, "y": 0}]})
    syms.append({"name": "WorldMapIconQuestMC", "frames": 1, "draw": [
        {"fill": "#FFFFFF", "alpha": 0.85}, {"circle": [0, -20, 20]}, {"fill": GOLD, "alpha": 1},
        {"poly": [-8, 0, 8, 0, 0, 12]}],
        "children": [{"name": "charaHolder", "symbol": "WmQuestCharaHolder", "x": 0, "y": -2, "scale": 0.24},
                     text("mark", "!", 16, RED, 20, 22, x=8, y=-46, bold=True)]})

    # The zoom bar: a track 129.75 high (the handle's travel) with the handle at its foot. A finger
    # at stage y maps to the handle's y = y - 2 * 129.75 - the handle's height (31), so the bar
    # stands at stage y 290.5 for the handle to sit under the finger.
    syms.append({"name": "WmBarTrack", "frames": 1, "draw": [
        {"fill": RIM, "alpha": 0.7}, {"rect": [-3, -129.75, 6, 129.75]}]})
    syms.append({"name": "WmBarHandle", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.3}, {"circle": [1, 3, 14]}, {"fill": GOLD, "alpha": 1}, {"circle": [0, 0, 14]},
        {"fill": "#FFFFFF", "alpha": 0.5}, {"circle": [-4, -4, 5]}]})
    syms.append({"name": "MapScaleBar", "frames": 1, "draw": [
        {"fill": "#061A2E", "alpha": 0.85}, {"roundRect": [-20, -152, 40, 174, 20, 20]}], "children": [
        {"name": "_dummy", "symbol": "WmBarTrack", "x": 0, "y": 0},
        {"name": "handler", "symbol": "WmBarHandle", "x": 0, "y": 0},
        text("plusMark", "＋", 18, "#FFFFFF", 30, 24, x=-15, y=-180, bold=True),
        text("minusMark", "－", 18, "#FFFFFF", 30, 24, x=-15, y=24, bold=True)]})

    syms.append({"name": "WmWorldMapMC", "frames": 1, "children": [
        {"name": "worldMapInMC", "symbol": "WmMapInMC", "x": 320, "y": 560}]})
    # The diver turns by its horizontal scale, so the button is drawn at the diver's own size and
    # placed small: a round face over the square the diver's figure spans, the figure centred in
    # it, the whole centred on the origin with its shadow.
    syms.append(shifted({"name": "WmCurrentPosBtn", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.3}, {"circle": [5, 12, 150]},
        {"fill": "#FFFFFF", "alpha": 1}, {"circle": [0, 0, 150]},
        {"fill": BLUE, "alpha": 1}, {"circle": [0, 0, 136]},
        {"fill": "#FFFFFF", "alpha": 0.18}, {"ellipse": [-96, -124, 192, 96]}],
        "children": [{"name": "playerIn", "symbol": "PlayerMC", "x": 0, "y": 70}]}, -2.5, -6))
    syms.append(button_symbol("WmEventBtn", "目的地", RED, 130, 70, 24))
    syms.append({"name": "WmCloseBtn", "frames": 1, "draw": moved([
        {"fill": "#000000", "alpha": 0.3}, {"circle": [2, 5, 32]}, {"fill": "#FFFFFF", "alpha": 1}, {"circle": [0, 0, 32]},
        {"fill": RED, "alpha": 1}, {"circle": [0, 0, 27]}, {"fill": "#FFFFFF", "alpha": 1},
        {"poly": [-12, -8, -8, -12, 0, -4, 8, -12, 12, -8, 4, 0, 12, 8, 8, 12, 0, 4, -8, 12, -12, 8, -4, 0]}],
        *ROUND_SHADOW_SHIFT)})
    # Above the banner advert at the foot of the stage (its top at 1020): the map shows down to
    # 970, as the map's own limits expect, and its buttons stand over its foot.
    syms.append({"name": "WorldMapPopBody", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.4}, {"roundRect": [14, 96, 620, 918, 36, 36]},
        {"fill": RIM, "alpha": 1}, {"roundRect": [6, 86, 628, 926, 40, 40]},
        {"fill": NAVY, "alpha": 1}, {"roundRect": [10, 90, 620, 918, 36, 36]}],
        "children": [
            {"name": "worldMapMC", "symbol": "WmWorldMapMC"},
            {"name": "maskMC", "shape": [{"fill": "#000000", "alpha": 0.0}, {"rect": [24, 170, 592, 800]}]},
            {"name": "mokutekiTextMC", "symbol": "WmMokutekiMC", "x": 320, "y": 128},
            {"name": "mapScaleBar", "symbol": "MapScaleBar", "x": 590, "y": 290.5},
            {"name": "currentPosBtn", "symbol": "WmCurrentPosBtn", "x": 90, "y": 946, "scale": 0.42},
            {"name": "eventBtn", "symbol": "WmEventBtn", "x": 240, "y": 946},
            {"name": "closeBtn", "symbol": "WmCloseBtn", "x": 570, "y": 946}]})
    syms.append({"name": "WmMokutekiMC", "frames": 1, "draw": [
        {"fill": CREAM, "alpha": 1}, {"roundRect": [-290, -28, 580, 56, 28, 28]},
        {"fill": GOLD, "alpha": 1}, {"circle": [-258, 0, 16]}],
        "children": [text("mokutekiText", "", 24, INK, 500, 34, x=-230, y=-17, align="left", bold=True),
                     text("mokutekiMark", "!", 22, "#FFFFFF", 32, 30, x=-274, y=-16, bold=True)]})
    syms.append(pop("WorldMapPop", "WorldMapPopBody"))
    syms += warp_symbols()
    return syms


FACILITY_LOOK = [("#E0483E", "薬"), ("#2F80C8", "狩"), ("#8C5BD0", "研"), ("#35A873", "祠")]


def warp_symbols():
    syms = []
    # One frame per facility kind: drug store, hunt shop, scale laboratory, shrine.
    syms.append({"name": "WmSpotIconMC", "frames": 4, "scripts": {"1": ["stop"]}, "children": [
        {"name": "f%d" % (i + 1), "frames": [i + 1, i + 1], "shape": [
            {"fill": "#000000", "alpha": 0.25}, {"circle": [1, 3, 22]},
            {"fill": c, "alpha": 1}, {"circle": [0, 0, 22]},
            {"fill": "#FFFFFF", "alpha": 0.25}, {"circle": [-6, -7, 8]}]}
        for i, (c, _) in enumerate(FACILITY_LOOK)] + [
        dict(text("mark%d" % (i + 1), m, 22, "#FFFFFF", 44, 30, x=-22, y=-16, bold=True), frames=[i + 1, i + 1])
        for i, (_, m) in enumerate(FACILITY_LOOK)]})
    # The warp: the diver (and the turtle) swirl up in a ring of bubbles, shrink and flash out;
    # frame 39 hands over to the new scene.
    keys_sh = [{"frame": 1, "y": 0, "rotation": 0, "scale": 1, "tween": True},
               {"frame": 14, "y": -20, "rotation": 0, "scale": 1.1, "tween": True},
               {"frame": 30, "y": -60, "rotation": 720, "scale": 0.5, "tween": True},
               {"frame": 38, "y": -90, "rotation": 1080, "scale": 0.05},
               {"frame": 40, "y": -90, "scale": 0.05}]
    ring = []
    for i in range(10):
        a = i * math.pi / 5
        ring += [{"fill": "#BFEFFF", "alpha": 0.7}, {"circle": [70 * math.cos(a), 70 * math.sin(a) * 0.5, 7 + i % 3]}]
    syms.append({"name": "WmKameHolder", "frames": 1, "children": [{"name": "kameMC", "symbol": "FriendMC", "scale": 0.8}]})
    syms.append({"name": "WmWarpShMC", "frames": 1, "children": [
        {"name": "kame", "symbol": "WmKameHolder", "x": 46, "y": 30},
        {"name": "playerMC", "symbol": "PlayerMC", "x": -20, "y": 60}]})
    syms.append({"name": "WmWarpAnimMC", "frames": 40, "scripts": {"1": ["stop"], "40": ["stop"]}, "children": [
        {"name": "glow", "shape": [{"fill": "#7FD3F0", "alpha": 0.35}, {"circle": [0, 0, 120]},
                                   {"fill": "#FFFFFF", "alpha": 0.3}, {"circle": [0, 0, 70]}],
         "alpha": 0, "tween": True, "keys": [{"frame": 10, "alpha": 1, "scale": 1.2, "tween": True},
                                             {"frame": 36, "alpha": 1, "scale": 2.2, "tween": True},
                                             {"frame": 40, "alpha": 0, "scale": 3}]},
        {"name": "ring", "shape": ring, "tween": True, "keys": [{"frame": 38, "rotation": 540, "scale": 0.3}]},
        {"name": "warpShMC", "symbol": "WmWarpShMC", "tween": True, "keys": keys_sh},
        {"name": "flash", "frames": [36, 40], "shape": [{"fill": "#FFFFFF", "alpha": 1}, {"rect": [-400, -700, 800, 1400]}],
         "alpha": 0, "tween": True, "keys": [{"frame": 39, "alpha": 1}, {"frame": 40, "alpha": 1}]}]})
    spots = []
    for n in range(1, 4):
        y = 632 + (n - 1) * 52
        spots += [{"name": "spotIcon%d" % n, "symbol": "WmSpotIconMC", "x": 170, "y": y},
                  text("spotName%d" % n, "", 26, INK, 300, 36, x=205, y=y - 18, align="left", bold=True)]
    syms.append({"name": "WorldMapKakuninPopBody", "frames": 1,
                 "draw": panel(60, 330, 520, 560) + [{"fill": CREAM, "alpha": 1}, {"roundRect": [110, 562, 420, 200, 26, 26]}],
                 "children": [
                     text("titleText", "ワープ", 26, RIM, 400, 34, x=120, y=346, bold=True),
                     text("areaNameText", "", 34, GOLD, 460, 46, x=90, y=400, bold=True),
                     text("idouText", "", 26, "#FFFFFF", 460, 80, x=90, y=458, wrap=True),
                     text("spotTitle", "この場所にあるもの", 20, INK_SOFT, 400, 28, x=120, y=572)] + spots + [
                     {"name": "closeBtn", "symbol": "SetupNoBtn", "x": 205, "y": 820},
                     {"name": "idouBtn", "symbol": "WmIdouBtn", "x": 435, "y": 820},
                     {"name": "warpAnimMC", "symbol": "WmWarpAnimMC", "x": 320, "y": 560}]})
    syms.append(button_symbol("WmIdouBtn", "移動する", ORANGE, 200, 80, 30))
    syms.append(pop("WorldMapKakuninPop", "WorldMapKakuninPopBody"))
    return syms


def menu_symbols():
    syms = []
    syms.append(button_symbol("MnCloseBtn", "とじる", GREY, 220, 76, 28))

    def wide(name, label, colour, mark):
        return button_symbol(name, label, colour, 440, 80, 28, extra=[
            {"name": "mark", "shape": [{"fill": "#FFFFFF", "alpha": 0.25}, {"circle": [-180, 0, 22]}]},
            text("markText", mark, 22, "#FFFFFF", 44, 30, x=-202, y=-16, bold=True)])
    # The sound switches: _on and _off, one showing.
    for kind in ("Bgm", "Se"):
        syms.append({"name": "Mn%sSwitch" % kind, "frames": 1, "children": [
            {"name": "_on", "shape": [{"fill": "#1F6E4A", "alpha": 1}, {"roundRect": [-56, -26, 112, 52, 26, 26]},
                                      {"fill": "#35A873", "alpha": 1}, {"roundRect": [-56, -30, 112, 52, 26, 26]},
                                      {"fill": "#FFFFFF", "alpha": 1}, {"circle": [30, -4, 20]}]},
            text("onText", "ON", 20, "#FFFFFF", 60, 28, x=-52, y=-18, bold=True),
            {"name": "_off", "visible": True, "shape": [
                {"fill": "#5F6A75", "alpha": 1}, {"roundRect": [-56, -26, 112, 52, 26, 26]},
                {"fill": "#8F9AA6", "alpha": 1}, {"roundRect": [-56, -30, 112, 52, 26, 26]},
                {"fill": "#FFFFFF", "alpha": 1}, {"circle": [-30, -4, 20]},
                ]},
            text("offText", "OFF", 20, "#FFFFFF", 60, 28, x=-4, y=-18, bold=True)]})
        # A slider's parts as its class reads them: bar 260 wide from its origin. The handle and
        # the fill show the volume; txt_per is a field the slider never writes, so it is drawn
        # empty rather than with a figure that would stay whatever the volume.
        syms.append({"name": "Mn%sSliderParts" % kind, "frames": 1, "children": [
            {"name": "_hitArea", "shape": [{"fill": "#000000", "alpha": 0.001}, {"rect": [-16, -26, 292, 52]}]},
            {"name": "mc_dummyWidth", "shape": [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [0, -6, 260, 12, 12, 12]}]},
            {"name": "_mask", "shape": [{"fill": RIM, "alpha": 1}, {"roundRect": [0, -6, 260, 12, 12, 12]}]},
            {"name": "mc_handler", "shape": [{"fill": "#000000", "alpha": 0.3}, {"circle": [1, 3, 16]},
                                             {"fill": GOLD, "alpha": 1}, {"circle": [0, 0, 16]}]},
            {"name": "disabledBar", "shape": [{"fill": NAVY, "alpha": 0.7}, {"roundRect": [-18, -20, 296, 40, 20, 20]}]},
            text("txt_per", "", 20, "#FFFFFF", 60, 28, x=270, y=-14, align="left")]})
    for name, label, colour, mark in [("MnSonotaBtn", "その他", BLUE, "…"), ("MnReviewBtn", "レビューを書く", ORANGE, "★"),
                                      ("MnGameSyokaiBtn", "ほかのゲーム", "#35A873", "▶"),
                                      ("MnLineBtn", "LINEで友だち追加", "#06C755", "L"),
                                      ("MnShareBtn", "友だちにシェア", "#8C5BD0", "↗"),
                                      ("MnAsobikataBtn", "あそびかた", BLUE, "?"), ("MnKiyakuBtn", "利用規約", "#5B6E80", "§"),
                                      ("MnHaveTicketBtn", "スキップチケット", ORANGE, "券"),
                                      ("MnOtoiawaseBtn", "お問い合わせ", "#35A873", "✉")]:
        syms.append(wide(name, label, colour, mark))
    rows = []
    for i, (child, sym) in enumerate([("sonotaBtn", "MnSonotaBtn"), ("reviewBtn", "MnReviewBtn"),
                                      ("gameSyokaiBtn", "MnGameSyokaiBtn"), ("lineBtn", "MnLineBtn"),
                                      ("shareBtn", "MnShareBtn")]):
        rows.append({"name": child, "symbol": sym, "x": 320, "y": 490 + i * 88})
    # Above the banner advert at the foot of the stage (its top at 1020).
    syms.append({"name": "MenuPopBody", "frames": 1, "draw": panel(50, 130, 540, 875) + [
        {"fill": "#061A2E", "alpha": 0.6}, {"roundRect": [80, 220, 480, 210, 26, 26]}],
        "children": [text("titleText", "メニュー", 36, GOLD, 500, 50, x=70, y=150, bold=True),
                     text("bgmLabel", "BGM", 24, "#FFFFFF", 80, 32, x=100, y=250, align="left", bold=True),
                     text("seLabel", "効果音", 24, "#FFFFFF", 100, 32, x=100, y=350, align="left", bold=True),
                     {"name": "bgmSwitchBtn", "symbol": "MnBgmSwitch", "x": 490, "y": 266},
                     {"name": "seSwitchBtn", "symbol": "MnSeSwitch", "x": 490, "y": 366},
                     {"name": "soundBgmSlider", "symbol": "MnBgmSliderParts", "x": 120, "y": 306},
                     {"name": "soundSeSlider", "symbol": "MnSeSliderParts", "x": 120, "y": 406}] + rows + [
                     {"name": "closeBtn", "symbol": "MnCloseBtn", "x": 320, "y": 945}]})
    syms.append(pop("MenuPop", "MenuPopBody"))
    rows = []
    for i, (child, sym) in enumerate([("asobikataBtn", "MnAsobikataBtn"), ("kiyakuBtn", "MnKiyakuBtn"),
                                      ("haveTicketBtn", "MnHaveTicketBtn"), ("otoiawaseBtn", "MnOtoiawaseBtn")]):
        rows.append({"name": child, "symbol": sym, "x": 320, "y": 420 + i * 100})
    syms.append({"name": "MenuSonotaPopBody", "frames": 1, "draw": panel(60, 260, 520, 680),
                 "children": [text("titleText", "その他", 34, GOLD, 480, 48, x=80, y=280, bold=True)] + rows + [
                     {"name": "closeBtn", "symbol": "MnCloseBtn", "x": 320, "y": 860}]})
    syms.append(pop("MenuSonotaPop", "MenuSonotaPopBody"))

    # The small service dialogs.
    syms.append(button_symbol("MnLineAtBtn", "友だち追加する", "#06C755", 320, 84, 30))
    syms.append({"name": "LineAtPopBody", "frames": 1, "draw": panel(60, 300, 520, 560) + [
        {"fill": "#06C755", "alpha": 1}, {"roundRect": [250, 390, 140, 110, 30, 30]},
        {"fill": "#FFFFFF", "alpha": 1}, {"ellipse": [272, 412, 96, 66]}, {"poly": [290, 470, 300, 498, 318, 474]}],
        "children": [text("titleText", "LINE公式アカウント", 32, GOLD, 480, 44, x=80, y=320, bold=True),
                     text("lineMark", "LINE", 22, "#06C755", 96, 30, x=272, y=428, bold=True),
                     text("bodyText", "友だち追加すると、イベントや\nアップデートのお知らせが届きます。", 24, "#FFFFFF",
                          460, 80, x=90, y=530, wrap=True),
                     {"name": "lineAtBtn", "symbol": "MnLineAtBtn", "x": 320, "y": 670},
                     {"name": "closeBtn", "symbol": "MnCloseBtn", "x": 320, "y": 780}]})
    syms.append(pop("LineAtPop", "LineAtPopBody"))
    syms.append({"name": "MenuHaveTicketPopBody", "frames": 1, "draw": panel(70, 320, 500, 480) + [
        {"fill": CREAM, "alpha": 1}, {"roundRect": [110, 420, 420, 200, 26, 26]}],
        "children": [text("titleText", "スキップチケット", 32, GOLD, 460, 44, x=90, y=340, bold=True),
                     text("otameshiLabel", "おためしチケット", 24, INK, 240, 32, x=130, y=450, align="left", bold=True),
                     text("otameshiNumText", "0枚", 30, ORANGE, 140, 38, x=370, y=446, align="right", bold=True),
                     text("stockLabel", "ストック", 24, INK, 240, 32, x=130, y=530, align="left", bold=True),
                     text("skipTicketNumText", "0/0枚", 30, ORANGE, 160, 38, x=350, y=526, align="right", bold=True),
                     text("noteText", "動画のかわりに使えます", 20, RIM, 460, 28, x=90, y=640),
                     {"name": "closeBtn", "symbol": "MnCloseBtn", "x": 320, "y": 730}]})
    syms.append(pop("MenuHaveTicketPop", "MenuHaveTicketPopBody"))
    syms.append({"name": "NoAdPopBody", "frames": 1, "draw": panel(70, 370, 500, 380),
                 "children": [text("titleText", "ごめんなさい", 32, GOLD, 460, 44, x=90, y=392, bold=True),
                              text("bodyText", "いまは動画を用意できませんでした。\nしばらくしてからもう一度お試しください。",
                                   22, "#FFFFFF", 460, 90, x=90, y=470, wrap=True),
                              {"name": "closeBtn", "symbol": "MnCloseBtn", "x": 320, "y": 680}]})
    syms.append(pop("NoAdPop", "NoAdPopBody"))
    syms.append({"name": "SkipTicketSyoukaiPopBody", "frames": 1, "draw": panel(60, 300, 520, 560) + [
        {"fill": GOLD, "alpha": 1}, {"roundRect": [220, 400, 200, 100, 16, 16]},
        {"fill": "#FFF3C0", "alpha": 1}, {"roundRect": [232, 412, 176, 76, 10, 10]}],
        "children": [text("titleText", "スキップチケットを手に入れた！", 30, GOLD, 480, 44, x=80, y=320, bold=True),
                     text("ticketText", "SKIP", 30, ORANGE, 176, 40, x=232, y=430, bold=True),
                     text("bodyText", "動画を見るかわりにチケットを1枚使うと、\nすぐにごほうびがもらえます。\nおためしに2枚プレゼント！",
                          22, "#FFFFFF", 480, 110, x=80, y=530, wrap=True),
                     {"name": "closeBtn", "symbol": "MnCloseBtn", "x": 320, "y": 780}]})
    syms.append(pop("SkipTicketSyoukaiPop", "SkipTicketSyoukaiPopBody"))
    syms += review_symbols()
    syms += share_symbols()
    syms += watch_pic_symbols()
    return syms


def statue_pictures():
    """The four statue photographs: a small stone statue on the sea floor at four places."""
    out = []
    looks = [("#59C3D9", "#E9D9A6"), ("#2E93C6", "#F08A7E"), ("#1E6FA8", "#4FB27A"), ("#1A4E86", "#D9F1FF")]
    for i, (water, floor) in enumerate(looks):
        cx = 60 + i * 14
        draw = [{"fill": water, "alpha": 1}, {"rect": [0, 0, 160, 96]},
                {"fill": "#FFFFFF", "alpha": 0.15}, {"poly": [20, 0, 40, 0, 70, 70, 56, 70]},
                {"fill": floor, "alpha": 1}, {"poly": [0, 96, 0, 78, 40, 72, 90, 80, 160, 74, 160, 96]},
                {"fill": "#000000", "alpha": 0.2}, {"ellipse": [cx - 20, 76, 40, 8]},
                {"fill": "#9AA3AD", "alpha": 1}, {"roundRect": [cx - 14, 46, 28, 34, 12, 12]},
                {"fill": "#B8C0C8", "alpha": 1}, {"circle": [cx, 38, 13]},
                {"fill": "#E0483E", "alpha": 1}, {"poly": [cx - 14, 50, cx + 14, 50, cx, 62]},
                {"fill": "#4A525A", "alpha": 1}, {"rect": [cx - 6, 36, 3, 2]}, {"rect": [cx + 3, 36, 3, 2]},
                {"fill": "#FFFFFF", "alpha": 0.5}, {"circle": [130, 20 + i * 6, 3]}, {"circle": [140, 34, 2]}]
        out.append({"name": "episode_picture_%03d" % (64 + i), "width": 160, "height": 96, "fill": "#FF000000",
                    "draw": draw})
    return out


def watch_pic_symbols():
    syms = []
    syms.append({"name": "WatchPicPopBody", "frames": 1, "draw": panel(20, 250, 600, 620), "children": [
        text("titleText", "おじぞうさんの写真", 32, GOLD, 560, 44, x=40, y=270, bold=True),
        {"name": "pictureMC", "symbol": "KaiwaPictureMC", "x": 320, "y": 540},
        {"name": "tojiruBtn", "symbol": "MnCloseBtn", "x": 320, "y": 800}]})
    sym = pop("WatchPicPop", "WatchPicPopBody")
    sym["children"][0]["name"] = "_haikei"
    syms.append(sym)
    return syms


SHARE_W, SHARE_H = 480, 360


def share_bitmaps():
    out = []
    for i, k in enumerate("abcde"):
        water, floor, deep, _ = LAYER_LOOK[i]
        draw = [{"fill": water, "alpha": 1}, {"rect": [0, 0, SHARE_W, SHARE_H]},
                {"fill": deep, "alpha": 1}, {"rect": [0, SHARE_H * 0.55, SHARE_W, SHARE_H * 0.45]}]
        for j in range(6):
            x = 20 + j * 85
            draw += [{"fill": "#FFFFFF", "alpha": 0.12}, {"poly": [x, 0, x + 40, 0, x + 90, SHARE_H * 0.7, x + 60, SHARE_H * 0.7]}]
        pts = [0, SHARE_H]
        for j in range(13):
            pts += [SHARE_W * j / 12, SHARE_H - 40 - 12 * ((j * 5 + i) % 3)]
        pts += [SHARE_W, SHARE_H]
        draw += [{"fill": floor, "alpha": 1}, {"poly": pts}]
        for j in range(8):
            bx, by = 30 + (j * 61) % 440, 60 + (j * 47) % 200
            draw += [{"fill": "#FFFFFF", "alpha": 0.35}, {"circle": [bx, by, 3 + j % 4]}]
        out.append({"name": "share_001_" + k, "width": SHARE_W, "height": SHARE_H, "fill": "#FF000000", "draw": draw})
    # The diver's world (play), the achievements' shelf and the ending's sunrise.
    out.append({"name": "share_002", "width": SHARE_W, "height": SHARE_H, "fill": "#FF59C3D9", "draw": [
        {"fill": "#8FE0F0", "alpha": 1}, {"rect": [0, 0, SHARE_W, 120]},
        {"fill": "#E9D9A6", "alpha": 1}, {"poly": [0, 278, 120, 258, 260, 274, 400, 254, 480, 268, 480, 360, 0, 360]},
        {"fill": "#F08A7E", "alpha": 1}, {"poly": [40, 278, 50, 218, 62, 278]}, {"poly": [420, 268, 432, 198, 446, 268]},
        {"fill": "#4FB27A", "alpha": 1}, {"poly": [90, 274, 96, 208, 104, 274]}, {"poly": [370, 264, 378, 214, 386, 264]}]})
    out.append({"name": "share_003", "width": SHARE_W, "height": SHARE_H, "fill": "#FF1B2350", "draw": [
        {"fill": "#F2C14E", "alpha": 0.25}, {"circle": [240, 170, 150]},
        {"fill": "#F2C14E", "alpha": 0.35}, {"circle": [240, 170, 100]},
        {"fill": "#7A5230", "alpha": 1}, {"rect": [60, 290, 360, 24]}]})
    out.append({"name": "share_004", "width": SHARE_W, "height": SHARE_H, "fill": "#FFFFB877", "draw": [
        {"fill": "#FFD59A", "alpha": 1}, {"rect": [0, 140, SHARE_W, 80]},
        {"fill": "#FFF3C0", "alpha": 1}, {"circle": [240, 210, 60]},
        {"fill": "#2E93C6", "alpha": 1}, {"rect": [0, 210, SHARE_W, 150]},
        {"fill": "#FFFFFF", "alpha": 0.3}, {"rect": [120, 230, 240, 4]}, {"rect": [160, 250, 160, 3]}]})
    return out


def share_symbols():
    syms = []
    syms.append({"name": "ShTitleLogoMC", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.3}, {"roundRect": [4, 6, 170, 52, 26, 26]},
        {"fill": NAVY, "alpha": 1}, {"roundRect": [0, 0, 170, 52, 26, 26]}],
        "children": [text("logo", "Velmora", 30, GOLD, 170, 40, x=0, y=6, bold=True)]})
    # The picture area is what is shared, at its own size: every part, shown or hidden, keeps
    # inside the background (the diver's figure reaches 80 below its feet), so the shared
    # picture is the background's 480 by 360 with no empty strip.
    syms.append({"name": "SharePictureMC", "frames": 1, "draw": [
        {"fill": "#0A2240", "alpha": 1}, {"rect": [0, 0, SHARE_W, SHARE_H]}], "children": [
        {"name": "pictureHaikeiMC"},
        {"name": "fishMC", "x": 240, "y": 200},
        {"name": "zissekiMC", "x": 240, "y": 190},
        {"name": "kameMC", "symbol": "FriendMC", "x": 300, "y": 276},
        {"name": "shMC", "symbol": "PlayerMC", "x": 200, "y": SHARE_H - 80},
        {"name": "titleLogoMC", "symbol": "ShTitleLogoMC", "x": 12, "y": 12}]})
    syms.append(button_symbol("ShShareBtn", "シェアする", "#8C5BD0", 240, 80, 30))
    syms.append({"name": "SharePopBody", "frames": 1, "draw": panel(40, 180, 560, 820) + [
        {"fill": CREAM, "alpha": 1}, {"roundRect": [80, 670, 480, 160, 20, 20]}],
        "children": [text("titleText", "シェア", 32, GOLD, 500, 44, x=70, y=200, bold=True),
                     {"name": "pictureMC", "symbol": "SharePictureMC", "x": 80, "y": 280},
                     text("shareText", "", 18, INK, 450, 140, x=95, y=680, align="left", wrap=True),
                     {"name": "closeBtn", "symbol": "MnCloseBtn", "x": 200, "y": 910},
                     {"name": "shareBtn", "symbol": "ShShareBtn", "x": 440, "y": 910}]})
    syms.append(pop("SharePop", "SharePopBody"))
    return syms


def review_symbols():
    syms = []
    for name, label, colour in [("RvOmoBtn", "たのしい！", ORANGE), ("RvMaaBtn", "まあまあ", BLUE),
                                ("RvTumaBtn", "いまいち", GREY), ("RvIiyoBtn", "レビューする", ORANGE),
                                ("RvYametokuBtn", "やめておく", GREY)]:
        syms.append(button_symbol(name, label, colour, 360, 80, 30))

    def face(cx, cy, mood):
        d = [{"fill": GOLD, "alpha": 1}, {"circle": [cx, cy, 46]}, {"fill": INK, "alpha": 1},
             {"circle": [cx - 16, cy - 10, 6]}, {"circle": [cx + 16, cy - 10, 6]}]
        if mood > 0:
            d += [{"poly": [cx - 22, cy + 10, cx + 22, cy + 10, cx + 12, cy + 26, cx - 12, cy + 26]}]
        else:
            d += [{"rect": [cx - 16, cy + 16, 32, 5]}]
        return d
    syms.append({"name": "RvPanel1", "frames": 1, "draw": face(320, 470, 1), "children": [
        text("qText", "Velmoraはたのしいですか？", 30, "#FFFFFF", 480, 44, x=80, y=540, bold=True),
        {"name": "omoBtn", "symbol": "RvOmoBtn", "x": 320, "y": 640},
        {"name": "maaBtn", "symbol": "RvMaaBtn", "x": 320, "y": 735},
        {"name": "tumaBtn", "symbol": "RvTumaBtn", "x": 320, "y": 830}]})
    stars = []
    for i in range(5):
        cx = 200 + i * 60
        pts = []
        for j in range(10):
            a = -math.pi / 2 + j * math.pi / 5
            r = 24 if j % 2 == 0 else 10
            pts += [cx + r * math.cos(a), 470 + r * math.sin(a)]
        stars += [{"fill": GOLD, "alpha": 1}, {"poly": pts}]
    syms.append({"name": "RvPanel2", "frames": 1, "draw": stars, "children": [
        text("qText", "ありがとうございます！\nよろしければストアで\nレビューを書いてください。", 26, "#FFFFFF", 480, 120,
             x=80, y=520, wrap=True, bold=True),
        {"name": "iiyoBtn", "symbol": "RvIiyoBtn", "x": 320, "y": 700},
        {"name": "yametokuBtn", "symbol": "RvYametokuBtn", "x": 320, "y": 800}]})
    syms.append({"name": "RvPanel3", "frames": 1, "draw": face(320, 480, 1), "children": [
        text("qText", "これからもVelmoraを\nよろしくおねがいします！", 28, "#FFFFFF", 480, 90, x=80, y=560, wrap=True,
             bold=True),
        {"name": "closeBtn", "symbol": "MnCloseBtn", "x": 320, "y": 760}]})
    syms.append({"name": "ReviewPopBody", "frames": 1, "draw": panel(60, 330, 520, 580),
                 "children": [text("titleText", "ちょっとおしえて", 32, GOLD, 480, 44, x=80, y=350, bold=True),
                              {"name": "review1", "symbol": "RvPanel1"},
                              {"name": "review2", "symbol": "RvPanel2", "visible": False},
                              {"name": "review3", "symbol": "RvPanel3", "visible": False}]})
    syms.append(pop("ReviewPop", "ReviewPopBody"))
    return syms


def main():
    doc = {"symbols": name_setup_symbols() + outfit_symbols() + world_map_symbols() + menu_symbols(),
           "bitmaps": share_bitmaps() + statue_pictures()}
    content_writer.write_json(OUT, doc)


if __name__ == "__main__":
    main()
