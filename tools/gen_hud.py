#!/usr/bin/env python3
"""Writes content/library/hud.json: the heads-up display of play (the action button and its gauges,
the effect timers, the toasts, the fade, the encounter wipe, the minimap) and the field markers."""
import math, os
import content_writer

HAIKEI_W, HAIKEI_H, SCALE = 640, 1420, 20
CELL_W, CELL_H = HAIKEI_W / SCALE, HAIKEI_H / SCALE  # 32 x 71 minimap pixels

def rect(x, y, w, h, fill, alpha=1.0, round_=0):
    shape = [{"fill": fill, "alpha": alpha}]
    shape.append({"roundRect": [x, y, w, h, round_, round_]} if round_ else {"rect": [x, y, w, h]})
    return shape

def text(name, s, x, y, w, h, size=22, color="#FFFFFF", align="center", **kw):
    d = {"name": name, "x": x, "y": y,
         "text": {"text": s, "size": size, "color": color, "width": w, "height": h, "align": align}}
    d.update(kw)
    return d

symbols = []

# ---- The action button ----------------------------------------------------------------------
symbols.append({"name": "KetteiBtnMC_mori", "frames": 1, "children": [
    {"name": "shaft", "shape": [{"fill": "#D8DEE4"}, {"rect": [-16, -2, 28, 4]},
                                {"poly": [12, -6, 22, 0, 12, 6]}]}]})
symbols.append({"name": "KetteiBtnMC_huntStatus", "frames": 1, "children": [
    {"name": "moriMC", "symbol": "KetteiBtnMC_mori", "x": -36, "y": -8},
    {"name": "hpGageMC", "symbol": "HpGageMC", "x": -50, "y": 0, "scale": 0.5},
    {"name": "levelGageMC", "symbol": "LevelGageMC", "x": 56, "y": -96, "scale": 0.7}]})
symbols.append({"name": "KetteiBtnMC_tapArea", "frames": 1, "children": [
    {"name": "area", "shape": [{"fill": "#FFFFFF"}, {"circle": [0, 0, 78]}]}]})
symbols.append({"name": "KetteiBtnMC_hpTapArea", "frames": 1, "children": [
    {"name": "area", "shape": rect(-60, -12, 120, 24, "#FFFFFF")}]})
# The target's standing figure: the cast's display figure, dressed by the button as the person in
# reach. The figure sets its own horizontal scale as it faces, so the holder makes it small enough
# to stand inside the button's disc.
symbols.append({"name": "KetteiBtnMC_targetElement", "frames": 1, "children": [
    {"name": "_in", "symbol": "NpcPlayerIn_002"}]})
symbols.append({"name": "KetteiBtnMC", "frames": 1, "children": [
    {"name": "checkHaikei", "shape": [{"fill": "#E09A30"}, {"line": [4, "#FFF0C8", 1]}, {"circle": [0, 0, 76]}]},
    {"name": "huntHaikei", "shape": [{"fill": "#2F6FB8"}, {"line": [4, "#C8E4FF", 1]}, {"circle": [0, 0, 76]}]},
    {"name": "targetElement", "symbol": "KetteiBtnMC_targetElement", "x": -44, "y": 42, "scale": 0.45},
    {"name": "targetElementFriend", "x": -44, "y": 8, "scale": 0.7},
    text("targetName", "", -64, -52, 128, 24, 16),
    text("ketteiText", "", -36, -18, 108, 32, 26),
    {"name": "huntStatus", "symbol": "KetteiBtnMC_huntStatus", "y": 36},
    {"name": "tapArea", "symbol": "KetteiBtnMC_tapArea", "alpha": 0},
    {"name": "hpTapArea", "symbol": "KetteiBtnMC_hpTapArea", "y": 40, "alpha": 0}]})

# The level gauge: the level number inside a ring whose right half, then left half, is revealed
# by a turning half-disc mask.
R = 30
def half_ring(side, colour):
    # side 1: the right half (x >= 0), -1: the left half.
    pts = []
    for i in range(0, 19):
        a = math.radians(-90 + i * 10) if side > 0 else math.radians(90 + i * 10)
        pts += [round(R * math.cos(a), 2), round(R * math.sin(a), 2)]
    for i in range(18, -1, -1):
        a = math.radians(-90 + i * 10) if side > 0 else math.radians(90 + i * 10)
        pts += [round((R - 8) * math.cos(a), 2), round((R - 8) * math.sin(a), 2)]
    return [{"fill": colour}, {"poly": pts}]
def half_disc(side):
    pts = [0, 0]
    for i in range(0, 19):
        a = math.radians(90 + i * 10) if side < 0 else math.radians(-90 + i * 10)
        pts += [round((R + 4) * math.cos(a), 2), round((R + 4) * math.sin(a), 2)]
    return [{"fill": "#FFFFFF"}, {"poly": pts}]
symbols.append({"name": "LevelGageMC_gage", "frames": 1, "children": [
    {"name": "ring", "shape": [{"line": [8, "#1A2A44", 1]}, {"circle": [0, 0, R - 4]}]},
    {"name": "migi", "shape": half_ring(1, "#FFD23C")},
    {"name": "hidari", "shape": half_ring(-1, "#FFD23C")},
    # migiMask starts over the left half and turns clockwise into the right one; hidariMask the reverse.
    {"name": "migiMask", "shape": half_disc(-1)},
    {"name": "hidariMask", "shape": half_disc(1)}]})
symbols.append({"name": "LevelGageMC", "frames": 1, "children": [
    {"name": "disc", "shape": [{"fill": "#0E1A30", "alpha": 0.9}, {"circle": [0, 0, R + 6]}]},
    {"name": "gage", "symbol": "LevelGageMC_gage"},
    text("lvLabel", "Lv", -20, -22, 40, 16, 12, "#C8E4FF"),
    text("levelText", "1", -24, -8, 48, 24, 20)]})

# ---- Effect timers and toasts ----------------------------------------------------------------
symbols.append({"name": "UsingItemDispMC", "frames": 1, "children": [
    {"name": "bg", "shape": rect(-40, -26, 80, 52, "#203850", 0.85, 12)},
    {"name": "itemElement", "x": -36, "y": -22, "scale": 0.6},
    text("timeText", "", -8, -10, 48, 20, 14)]})
symbols.append({"name": "ItemGetTutiMC_pearl", "frames": 1, "children": [
    {"name": "pearl", "shape": [{"fill": "#F4F4FF"}, {"circle": [0, 0, 16]}, {"fill": "#FFFFFF", "alpha": 0.9},
                                {"circle": [-5, -5, 5]}]}]})
symbols.append({"name": "ItemGetTutiMC", "frames": 1, "children": [
    {"name": "bg", "shape": rect(0, -30, 160, 60, "#102840", 0.92, 20)},
    {"name": "elementPearl", "symbol": "ItemGetTutiMC_pearl", "x": 34, "y": 0},
    {"name": "elementUroko", "x": 14, "y": -20, "scale": 0.6},
    text("numText", "", 56, -16, 96, 32, 24, "#FFFFFF", "left")]})

# The achievement toast: frame 1 goes to 2 and stops (the code's frame actions); 2-10 slide in,
# hold to 76, slide out to 86, which stops.
symbols.append({"name": "ZissekiTutiMC_in", "frames": 1, "children": [
    {"name": "bg", "shape": [{"fill": "#1A2440", "alpha": 0.92}, {"line": [3, "#FFD23C", 1]},
                             {"roundRect": [-150, -44, 300, 88, 22, 22]}]},
    {"name": "zissekiContainerMC", "x": -136, "y": -32}]})
symbols.append({"name": "ZissekiTutiMC", "frames": 86, "children": [
    {"name": "_in", "symbol": "ZissekiTutiMC_in", "x": 0, "y": -120, "alpha": 0, "tween": True,
     "keys": [{"frame": 2, "y": -120, "alpha": 0, "tween": True}, {"frame": 10, "y": 0, "alpha": 1},
              {"frame": 76, "y": 0, "alpha": 1, "tween": True}, {"frame": 86, "y": -120, "alpha": 0}]}]})

# ---- Fades and the wipe --------------------------------------------------------------------
# Placed at (-120, -150): the layers cover the stage and the extra height of tall screens.
symbols.append({"name": "FadeMC", "frames": 1, "children": [
    {"name": "white", "shape": rect(0, 0, 880, 1420, "#FFFFFF")},
    {"name": "dark", "shape": rect(0, 0, 880, 1420, "#000000")}]})
symbols.append({"name": "EncountAntenMC", "frames": 1, "children": []})

# ---- The minimap ---------------------------------------------------------------------------
# The drawn map: the five seabed layers at 1/20, one below the other. Field point (x, y) of layer L
# is at (x / 20, y / 20 + 24 + offset(L)); layer 1 is three cells tall, the others two.
LAYER_OFFSET = [0, 3 * CELL_H, 5 * CELL_H, 7 * CELL_H, 9 * CELL_H]
# Each layer is drawn as wide and as tall as its field's backdrop (FieldData maxTileX, maxTileY);
# the window's mask shows only the part around the pin.
SEABED_FIELDS = [1, 8, 16, 26, 35]
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
with open(os.path.join(ROOT, "content", "textfile", "FieldData.txt"), encoding="utf-8") as f:
    field_rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
field_head = field_rows[0]
field_size = {int(r[0]): (int(r[field_head.index("maxTileX")]), int(r[field_head.index("maxTileY")]))
              for r in field_rows[1:] if r[0].isdigit()}
LAYER_COLS = [field_size[n][0] for n in SEABED_FIELDS]
LAYER_ROWS = [field_size[n][1] for n in SEABED_FIELDS]
MAP_COLS = max(LAYER_COLS)
map_draw = [{"fill": "#06182C", "alpha": 1}, {"rect": [-40, -20, MAP_COLS * CELL_W + 80, 11 * CELL_H + 80]}]
layer_colour = ["#1F5F8F", "#1C5484", "#1A4878", "#173C6C", "#14305E"]
for i, off in enumerate(LAYER_OFFSET):
    top = off + 24
    cols = LAYER_COLS[i]
    map_draw += [{"fill": layer_colour[i], "alpha": 1},
                 {"rect": [0, top, cols * CELL_W, LAYER_ROWS[i] * CELL_H]},
                 {"line": [1, "#6FB0E0", 0.6]}]
    for c in range(1, cols):
        map_draw.append({"rect": [c * CELL_W, top, 0.01, LAYER_ROWS[i] * CELL_H]})
    for r in range(1, LAYER_ROWS[i]):
        map_draw.append({"rect": [0, top + r * CELL_H, cols * CELL_W, 0.01]})
    map_draw.append({"noLine": True})
map_draw += [{"fill": "#D8C890", "alpha": 0.8}, {"rect": [0, 24, LAYER_COLS[0] * CELL_W, 2]}]
symbols.append({"name": "MapDispMC_miniMap", "frames": 1, "draw": map_draw, "children": []})
# The pin points right; its centre is the diver's place.
symbols.append({"name": "MapDispMC_pin", "frames": 1, "children": [
    {"name": "arrow", "shape": [{"fill": "#FFD040"}, {"poly": [8, 0, -6, -6, -3, 0, -6, 6]}]}]})
symbols.append({"name": "MapDispMC_window", "frames": 1, "children": [
    {"name": "area", "shape": rect(0, 0, 180, 120, "#FFFFFF", 1, 10)}]})
symbols.append({"name": "MapDispMC", "frames": 1, "children": [
    {"name": "bg", "shape": rect(-3, -3, 186, 126, "#0A1830", 0.9, 12)},
    {"name": "miniMap", "symbol": "MapDispMC_miniMap"},
    {"name": "window", "symbol": "MapDispMC_window"},
    {"name": "pinMC", "symbol": "MapDispMC_pin", "x": 90, "y": 60},
    text("areaNameText", "", 0, 122, 180, 40, 14, "#FFFFFF", "center")]})
# Icons: the tip of each lies at (-2, 2.5) of its origin, so that its place rule puts the tip on
# the pin's point of the map.
symbols.append({"name": "MiniMapIconEventMC", "frames": 1, "children": [
    {"name": "mark", "shape": [{"fill": "#FF5050"}, {"poly": [-6, -8, 2, -8, -2, 2.5]}, {"fill": "#FF5050"}, {"circle": [-2, -9, 4]}]}]})
symbols.append({"name": "MiniMapIconQuestMC", "frames": 1, "children": [
    {"name": "mark", "shape": [{"fill": "#50E080"}, {"poly": [-6, -8, 2, -8, -2, 2.5]}, {"fill": "#50E080"}, {"circle": [-2, -9, 4]}]}]})

# ---- Field markers -------------------------------------------------------------------------
symbols.append({"name": "CheckDispMC_normal", "frames": 1, "children": [
    {"name": "mark", "shape": [{"fill": "#FFE040"}, {"poly": [-10, -26, 10, -26, 0, -8]}, {"fill": "#FFE040"}, {"circle": [0, -30, 8]}]}]})
symbols.append({"name": "CheckDispMC_big", "frames": 1, "children": [
    {"name": "mark", "shape": [{"fill": "#FFE040"}, {"poly": [-16, -40, 16, -40, 0, -10]}, {"fill": "#FFE040"}, {"circle": [0, -46, 12]}]}]})
symbols.append({"name": "CheckDispMC_mc", "frames": 1, "children": [
    {"name": "normal", "symbol": "CheckDispMC_normal", "visible": False},
    {"name": "big", "symbol": "CheckDispMC_big", "visible": False}]})
symbols.append({"name": "CheckDispMC", "frames": 1, "children": [{"name": "_mc", "symbol": "CheckDispMC_mc"}]})
symbols.append({"name": "GuideYajirushiMC_guide", "frames": 1, "children": [
    {"name": "arrow", "shape": [{"fill": "#FFE040", "alpha": 0.95}, {"line": [2, "#806000", 1]},
                                {"poly": [26, 0, -10, -18, -2, 0, -10, 18]}]}]})
symbols.append({"name": "GuideYajirushiMC", "frames": 1, "children": [
    {"name": "guide", "symbol": "GuideYajirushiMC_guide"}]})
symbols.append({"name": "MokutekitiQuestMC", "frames": 1, "children": [
    {"name": "bg", "shape": rect(-80, -18, 160, 36, "#F8F0D8", 0.95, 14)},
    text("titleText", "", -76, -12, 152, 24, 16, "#503010")]})
symbols.append({"name": "HukidashiTatemonoMC_in", "frames": 1, "children": [
    {"name": "bg", "shape": [{"fill": "#FFFFFF", "alpha": 0.95}, {"roundRect": [-60, -50, 120, 40, 16, 16]},
                             {"poly": [-8, -10, 8, -10, 0, 0]}]}]})
symbols.append({"name": "HukidashiTatemonoMC", "frames": 20,
                "scripts": {"10": ["stop"], "20": ["stop", "hide"]}, "children": [
    {"name": "_hitArea", "shape": rect(-60, -50, 120, 50, "#FFFFFF", 0)},
    {"name": "_in", "symbol": "HukidashiTatemonoMC_in", "scale": 0.2, "tween": True,
     "keys": [{"frame": 10, "scale": 1}, {"frame": 11, "scale": 1, "tween": True}, {"frame": 20, "scale": 0.2}]}]})

out = os.path.join(os.path.dirname(__file__), "..", "content", "library", "hud.json")
content_writer.write_json(out, {"symbols": symbols})
