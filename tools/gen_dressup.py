#!/usr/bin/env python3
"""Writes content/library/dressup.json: the dress-up screen (the preview stage with the diver and
the turtle, the four category tabs, the scrolling grid of outfit cells with their frames, cover
and selection marker), drawn as vector shapes in the look of the collection screens
(tools/gen_shops.py): deep-sea panels with a light rim, cream cards, rounded buttons with a darker
lip. The figures (PlayerMC, FriendMC), the outfit pictures and the close button come from the
other library files and are only placed here.

Every dialog sits on the shared dialog timeline: frame 1 goes to 2 and stops, "open" (2) plays
to a stop at 6, "close" (7) plays to a stop at 13. The inner clip `_mc` holds the controls in
stage coordinates."""
import os
import sys
import content_writer

sys.path.insert(0, os.path.dirname(__file__))
from gen_shops import (BLUE, CARD, CREAM, GOLD, GREEN, GREY, INK, INK_SOFT, NAVY, NAVY_2, ORANGE,  # noqa: E402
                       PURPLE, RIM, BUTTON_SHADOW_SHIFT, darker, panel, pop, shape, shifted, text)

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "dressup.json")

CELL = 116            # a grid cell, centred on its origin
TAB_XS = [31, 178.6, 328.4, 476.7]
# The dialog stands above the banner advert at the foot of the stage (its top at 1020): the
# preview is a little lower than the list's rows are tall, so that the list still shows two rows
# and the better part of the third.
TAB_W, TAB_H, TAB_Y = 134, 62, 472
LIST_X, LIST_Y = 40, 554
MASK_W, MASK_H = 530, 350
TAB_COLOURS = [ORANGE, BLUE, GREEN, PURPLE]
TAB_LABELS = ["あたま", "からだ", "モリ", "なかま"]


def waku_symbol():
    """The cell's frame: 1 plain, 2 silver (a harpoon of level gain 1), 3 gold (gain 3). One card
    under all three frames and a rim over it on frames 2 and 3 keep the cell cheap to build."""
    h = CELL / 2
    card = [{"fill": "#000000", "alpha": 0.3}, {"roundRect": [-h + 2, -h + 5, CELL, CELL, 24, 24]},
            {"fill": "#7FB6DA", "alpha": 1}, {"roundRect": [-h, -h, CELL, CELL, 24, 24]},
            {"fill": CARD, "alpha": 1}, {"roundRect": [-h + 5, -h + 5, CELL - 10, CELL - 10, 20, 20]},
            {"fill": "#FFFFFF", "alpha": 0.55}, {"rect": [-h + 14, -h + 10, CELL - 28, 18]}]

    def rim(colour, inner, mark):
        return [{"fill": inner, "alpha": 0.6}, {"rect": [-h + 8, -h + 30, CELL - 16, CELL - 40]},
                {"fill": "#FFFFFF", "alpha": 0}, {"line": [6, colour, 1]},
                {"roundRect": [-h + 3, -h + 3, CELL - 6, CELL - 6, 22, 22]}, {"noLine": True},
                {"fill": mark, "alpha": 1}, {"poly": [h - 26, -h + 4, h - 4, -h + 4, h - 4, -h + 26]}]
    return {"name": "KisekaeWakuMC", "frames": 3, "scripts": {"1": ["stop"]}, "children": [
        shape("card", card),
        shape("waku2", rim("#B8C4D0", "#EEF3F8", "#8C9AA8"), frames=[2, 2]),
        shape("waku3", rim(GOLD, "#FFF3CC", "#E0A020"), frames=[3, 3])]}


def cell_symbols():
    h = CELL / 2
    lock = [{"fill": "#1A2633", "alpha": 0.55}, {"roundRect": [-h, -h, CELL, CELL, 24, 24]},
            {"fill": "#FFFFFF", "alpha": 0.85}, {"rect": [-14, -2, 28, 22]},
            {"fill": "#FFFFFF", "alpha": 0.85}, {"poly": [-10, -2, -10, -10, -5, -15, 5, -15, 10, -10, 10, -2,
                                                          6, -2, 6, -9, 3, -11, -3, -11, -6, -9, -6, -2]},
            {"fill": "#1A2633", "alpha": 0.9}, {"rect": [-2, 5, 4, 8]}]
    return [waku_symbol(),
            {"name": "KisekaeContainerMC", "frames": 1, "children": [
                {"name": "wakuMC", "symbol": "KisekaeWakuMC"},
                {"name": "elementMC", "y": 4},
                shape("kabuseMC", lock)]},
            {"name": "KisekaeSentakuMC", "frames": 1, "draw": [
                {"fill": "#FFFFFF", "alpha": 0}, {"line": [6, GOLD, 1]},
                {"roundRect": [-h - 4, -h - 4, CELL + 8, CELL + 8, 28, 28]}, {"noLine": True},
                {"fill": GOLD, "alpha": 1}, {"roundRect": [-34, h - 14, 68, 24, 12, 12]}],
             "children": [text("label", "装備中", 15, INK, 68, 20, x=-34, y=h - 12, bold=True)]}]


def list_symbol():
    bar_h = MASK_H - 20
    return {"name": "KisekaeContainersMC", "frames": 1, "draw": [
        {"fill": "#061A2E", "alpha": 1}, {"roundRect": [-8, -8, MASK_W + 40, MASK_H + 16, 26, 26]}],
        "children": [
            shape("scrollMask", [{"fill": "#000000", "alpha": 1}, {"rect": [0, 0, MASK_W, MASK_H]}]),
            {"name": "container", "symbol": "KisekaeGridMC", "x": 26, "y": 22},
            shape("scrollBar", [{"fill": "#0F3050", "alpha": 1}, {"roundRect": [0, 0, 12, bar_h, 12, 12]}],
                  x=MASK_W + 10, y=10),
            shape("scrollCurrentPosition", [{"fill": RIM, "alpha": 1}, {"roundRect": [0, 0, 12, 60, 12, 12]}],
                  x=MASK_W + 10, y=10)]}


def tab_symbols():
    syms = []
    for i, (label, c) in enumerate(zip(TAB_LABELS, TAB_COLOURS)):
        icon = tab_icon(i, c)
        syms.append({"name": "KisekaeTab%dMC" % (i + 1), "frames": 1, "draw": [
            {"fill": darker(c, 0.55), "alpha": 1}, {"roundRect": [0, 4, TAB_W, TAB_H, 22, 22]},
            {"fill": NAVY_2, "alpha": 1}, {"roundRect": [0, 0, TAB_W, TAB_H - 2, 22, 22]}] + icon,
            "children": [text("label", label, 24, "#FFFFFF", TAB_W - 44, 32, x=44, y=14, bold=True)]})
    syms.append({"name": "KisekaeTabHitAreaMC", "frames": 1,
                 "draw": [{"fill": "#000000", "alpha": 0}, {"rect": [0, 0, TAB_W, TAB_H]}]})
    syms.append({"name": "KisekaeTabSelectMC", "frames": 1, "draw": [
        {"fill": "#FFFFFF", "alpha": 0}, {"line": [4, GOLD, 1]}, {"roundRect": [-2, -2, TAB_W + 4, TAB_H + 2, 24, 24]},
        {"noLine": True}, {"fill": GOLD, "alpha": 1}, {"poly": [TAB_W / 2 - 12, TAB_H + 2, TAB_W / 2 + 12, TAB_H + 2,
                                                                 TAB_W / 2, TAB_H + 14]}]})
    return syms


def tab_icon(i, c):
    x, y = 24, 30
    if i == 0:  # a diving cap
        return [{"fill": c, "alpha": 1}, {"circle": [x, y, 14]}, {"fill": "#BFE8FF", "alpha": 1},
                {"roundRect": [x - 10, y - 2, 20, 9, 6, 6]}]
    if i == 1:  # a wetsuit
        return [{"fill": c, "alpha": 1}, {"poly": [x - 14, y - 12, x + 14, y - 12, x + 10, y + 14, x - 10, y + 14]},
                {"fill": "#FFFFFF", "alpha": 0.6}, {"rect": [x - 12, y - 2, 24, 4]}]
    if i == 2:  # a harpoon
        return [{"fill": "#C8D2DC", "alpha": 1}, {"rect": [x - 2, y - 8, 4, 24]},
                {"fill": c, "alpha": 1}, {"poly": [x - 8, y - 6, x, y - 18, x + 8, y - 6]}]
    return [{"fill": "#2E8A5A", "alpha": 1}, {"ellipse": [x - 15, y - 10, 30, 22]},  # a turtle
            {"fill": c, "alpha": 1}, {"ellipse": [x - 11, y - 7, 22, 15]},
            {"fill": "#7CC88C", "alpha": 1}, {"circle": [x + 16, y - 2, 6]}]


def round_button(name, label, colour, r=44):
    # Centred on its origin with its lip and shadow, as every button is.
    return shifted({"name": name, "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.3}, {"circle": [2, 6, r]},
        {"fill": darker(colour), "alpha": 1}, {"circle": [0, 4, r]},
        {"fill": colour, "alpha": 1}, {"circle": [0, 0, r]},
        {"fill": "#FFFFFF", "alpha": 0.2}, {"ellipse": [-r + 10, -r + 6, 2 * r - 20, r - 6]},
        {"fill": "#FFFFFF", "alpha": 0}, {"line": [5, "#FFFFFF", 1]}, {"ellipse": [-18, -16, 36, 30]},
        {"noLine": True}, {"fill": "#FFFFFF", "alpha": 1}, {"poly": [14, -22, 24, -10, 8, -8]}],
        "children": [text("label", label, 18, "#FFFFFF", 2 * r, 24, x=-r, y=16, bold=True)]}, *BUTTON_SHADOW_SHIFT)


def stage_draw():
    """The preview stage: a lit sandy floor under a deep-water backdrop with bubbles."""
    x, y, w, h = 50, 156, 540, 244
    d = [{"fill": "#0A3A63", "alpha": 1}, {"roundRect": [x, y, w, h, 30, 30]},
         {"fill": "#125A8C", "alpha": 1}, {"roundRect": [x, y, w, h - 70, 30, 30]},
         {"fill": "#FFFFFF", "alpha": 0.07}, {"poly": [x + 150, y, x + 250, y, x + 330, y + h - 40, x + 90, y + h - 40]},
         {"fill": "#E6D3A3", "alpha": 1}, {"roundRect": [x, y + h - 86, w, 86, 30, 30]},
         {"fill": "#D4BE88", "alpha": 1}, {"ellipse": [x + 70, y + h - 60, 400, 36]},
         {"fill": "#FFF4D0", "alpha": 0.55}, {"ellipse": [x + 120, y + h - 58, 300, 26]}]
    for bx, by, r in [(90, 200, 6), (110, 240, 4), (560, 190, 7), (540, 230, 4), (520, 280, 3), (80, 296, 3)]:
        d += [{"fill": "#BFE8FF", "alpha": 0.5}, {"circle": [bx, by, r]}]
    # seaweed at the sides
    for sx, c in [(70, "#2E8A5A"), (570, "#3AA06A")]:
        d += [{"fill": c, "alpha": 1},
              {"poly": [sx - 6, y + h - 40, sx - 12, y + h - 90, sx - 2, y + h - 130, sx + 4, y + h - 90, sx + 6, y + h - 40]}]
    return d


def pop_symbols():
    syms = [round_button("KisekaeKaitenBtn", "まわす", BLUE),
            {"name": "KisekaeFuzaiMark", "frames": 1, "draw": [
                {"fill": "#061A2E", "alpha": 0.85}, {"roundRect": [-86, -26, 172, 52, 26, 26]},
                {"fill": "#FFFFFF", "alpha": 0}, {"line": [3, RIM, 1]}, {"roundRect": [-86, -26, 172, 52, 26, 26]}],
             "children": [text("label", "おでかけ中", 24, "#FFFFFF", 172, 32, x=-86, y=-15, bold=True)]},
            {"name": "KisekaeGridMC", "frames": 1, "children": [
                {"name": "sentakuHaikei", "symbol": "KisekaeSentakuMC"}]}]
    children = [
        text("titleText", "きせかえ", 38, GOLD, 300, 50, x=170, y=92, bold=True),
        shape("stage", stage_draw()),
        {"name": "friendMC", "symbol": "FriendMC", "x": 420, "y": 360},
        {"name": "playerMC", "symbol": "PlayerMC", "x": 250, "y": 368, "scale": 1.15},
        {"name": "fuzaiMark", "symbol": "KisekaeFuzaiMark", "x": 420, "y": 324},
        {"name": "kaitenBtn", "symbol": "KisekaeKaitenBtn", "x": 536, "y": 212},
        shape("infoPlate", [{"fill": CREAM, "alpha": 1}, {"roundRect": [60, 412, 520, 46, 23, 23]},
                            {"fill": "#E8DFC6", "alpha": 1}, {"roundRect": [60, 438, 520, 20, 12, 12]}]),
        text("soubiInfoText", "装備中：", 24, INK, 500, 32, x=70, y=419, bold=True)]
    for i, x in enumerate(TAB_XS):
        children.append({"name": "tab%d" % (i + 1), "symbol": "KisekaeTab%dMC" % (i + 1), "x": x, "y": TAB_Y})
    children.append({"name": "tabSelectMC", "symbol": "KisekaeTabSelectMC", "x": TAB_XS[0], "y": TAB_Y})
    children.append({"name": "kisekaeContainersMC", "symbol": "KisekaeContainersMC", "x": LIST_X, "y": LIST_Y})
    for i, x in enumerate(TAB_XS):
        children.append({"name": "tab%dHitAreaMC" % (i + 1), "symbol": "KisekaeTabHitAreaMC", "x": x, "y": TAB_Y})
    # Above the banner advert at the foot of the stage (its top at 1020).
    children.append({"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 320, "y": 958})
    syms.append({"name": "KisekaePopBody", "frames": 1, "draw": panel(30, 70, 580, 931), "children": children})
    syms.append(pop("KisekaePop", "KisekaePopBody"))
    return syms


# ---- the licence card ----------------------------------------------------------------------

CARD_X, CARD_Y, CARD_W, CARD_H = 40, 200, 560, 800
STAMP_NAMES = ["アクア", "コーラル", "エメラル", "アイス", "ウオガミ", "カメ"]
STAMP_COLOURS = ["#3A9AD9", "#E8706A", "#3DB37A", "#8FD0F0", "#C08AE0", "#F2C14E"]


def licence_tab(name, label, emoji):
    sel = [{"fill": GOLD, "alpha": 1}, {"roundRect": [-130, -34, 260, 68, 30, 30]},
           {"fill": "#FFFFFF", "alpha": 0.25}, {"roundRect": [-122, -30, 244, 24, 16, 16]}]
    none = [{"fill": NAVY_2, "alpha": 1}, {"roundRect": [-130, -34, 260, 68, 30, 30]},
            {"fill": "#FFFFFF", "alpha": 0}, {"line": [2, RIM, 0.6]}, {"roundRect": [-130, -34, 260, 68, 30, 30]}]
    return {"name": name, "frames": 1, "children": [
        shape("btn_select", sel), shape("btn_none", none),
        shape("emoji_select", emoji("#FFFFFF")), shape("emoji_none", emoji(RIM)),
        text("btn_text_select", label, 26, INK, 180, 34, x=-70, y=-18, bold=True),
        shape("btn_text_select2", [{"fill": INK, "alpha": 0.5}, {"rect": [-60, 20, 160, 3]}]),
        text("btn_text_none", label, 26, "#DCEBF5", 180, 34, x=-70, y=-18)]}


def emoji_card(c):
    return [{"fill": c, "alpha": 1}, {"roundRect": [-104, -16, 40, 30, 6, 6]},
            {"fill": NAVY, "alpha": 1}, {"circle": [-94, -4, 6]}, {"rect": [-84, -8, 14, 3]}, {"rect": [-84, 0, 14, 3]}]


def emoji_trophy(c):
    return [{"fill": c, "alpha": 1}, {"poly": [-102, -16, -70, -16, -74, 2, -98, 2]},
            {"rect": [-89, 2, 6, 8]}, {"rect": [-98, 10, 24, 5]}]


def stamp_symbol(n):
    c = STAMP_COLOURS[n - 1]
    pts = []
    import math
    for k in range(16):
        r = 50 if k % 2 == 0 else 42
        a = math.pi * 2 * k / 16 - math.pi / 2
        pts += [round(r * math.cos(a), 2), round(r * math.sin(a), 2)]
    return {"name": "LicenseStamp%dMC" % n, "frames": 1, "draw": [
        {"fill": darker(c, 0.6), "alpha": 1}, {"poly": pts},
        {"fill": c, "alpha": 1}, {"circle": [0, 0, 38]},
        {"fill": "#FFFFFF", "alpha": 0}, {"line": [3, "#FFFFFF", 0.9]}, {"circle": [0, 0, 31]}, {"noLine": True},
        {"fill": "#FFFFFF", "alpha": 0.9}, {"poly": [0, -20, 6, -6, 20, -6, 9, 3, 13, 18, 0, 9, -13, 18, -9, 3, -20, -6, -6, -6]}],
        "children": [text("label", STAMP_NAMES[n - 1], 14, "#FFFFFF", 90, 18, x=-45, y=20, bold=True)]}


def profile_symbol():
    x, y, w, h = 10, 0, 540, 750
    d = [{"fill": "#000000", "alpha": 0.3}, {"roundRect": [x + 4, y + 8, w, h, 34, 34]},
         {"fill": CARD, "alpha": 1}, {"roundRect": [x, y, w, h, 34, 34]},
         {"fill": BLUE, "alpha": 1}, {"roundRect": [x, y, w, 84, 34, 34]},
         {"fill": BLUE, "alpha": 1}, {"rect": [x, y + 50, w, 34]},
         {"fill": "#FFFFFF", "alpha": 0.15}, {"rect": [x, y + 84, w, 6]},
         # the photo
         {"fill": "#0A3A63", "alpha": 1}, {"roundRect": [x + 24, y + 110, 220, 250, 20, 20]},
         {"fill": "#125A8C", "alpha": 1}, {"roundRect": [x + 24, y + 110, 220, 170, 20, 20]},
         {"fill": "#E6D3A3", "alpha": 1}, {"roundRect": [x + 24, y + 300, 220, 60, 20, 20]},
         # name and title lines
         {"fill": "#EDE6D2", "alpha": 1}, {"roundRect": [x + 262, y + 140, 256, 54, 14, 14]},
         {"fill": "#EDE6D2", "alpha": 1}, {"roundRect": [x + 262, y + 236, 256, 46, 14, 14]},
         # the stamp sheet
         {"fill": "#F1E9D2", "alpha": 1}, {"roundRect": [x + 24, y + 384, w - 48, 252, 24, 24]},
         {"fill": "#FFFFFF", "alpha": 0}, {"line": [2, "#D8CCAA", 1]}]
    for k in range(6):
        cx, cy = x + 110 + (k % 3) * 160, y + 462 + (k // 3) * 108
        d += [{"circle": [cx, cy, 46]}]
    d += [{"noLine": True}]
    children = [
        text("cardTitle", "DIVER LICENSE", 30, "#FFFFFF", 400, 40, x=x + 70, y=y + 22, bold=True),
        text("nameLabel", "なまえ", 18, INK_SOFT, 120, 24, x=x + 262, y=y + 112, align="left"),
        text("nameText", "", 32, INK, 236, 44, x=x + 272, y=y + 146, align="left", bold=True),
        {"name": "nameHitArea", "symbol": "LicenseNameHitArea", "x": x + 262, "y": y + 140},
        shape("pencil", [{"fill": ORANGE, "alpha": 1}, {"poly": [x + 490, y + 180, x + 508, y + 152, x + 514, y + 156, x + 496, y + 184]},
                         {"fill": INK, "alpha": 1}, {"poly": [x + 490, y + 180, x + 496, y + 184, x + 488, y + 188]}]),
        text("syougouLabel", "しょうごう", 18, INK_SOFT, 160, 24, x=x + 262, y=y + 208, align="left"),
        text("syougouText", "", 26, "#B5651D", 236, 36, x=x + 272, y=y + 242, align="left", bold=True),
        {"name": "friendMC", "symbol": "FriendMC", "x": x + 190, "y": y + 330},
        {"name": "playerMC", "symbol": "PlayerMC", "x": x + 100, "y": y + 338},
        text("stampTitle", "ヌシのスタンプ", 22, INK_SOFT, 300, 30, x=x + 120, y=y + 392)]
    for k in range(6):
        cx, cy = x + 110 + (k % 3) * 160, y + 462 + (k // 3) * 108
        children.append({"name": "stamp%d" % (k + 1), "symbol": "LicenseStamp%dMC" % (k + 1), "x": cx, "y": cy})
    children += [
        {"name": "statusDisp", "symbol": "LicenseStatusDisp", "x": x + 270, "y": y + 322},
        {"name": "kigaerenaiBtn", "symbol": "LicenseKigaerenaiBtn", "x": x + w / 2, "y": y + 690},
        {"name": "kigaeruBtn", "symbol": "LicenseKigaeruBtn", "x": x + w / 2, "y": y + 690}]
    return {"name": "ProfileMC", "frames": 1, "draw": d, "children": children}


def zisseki_symbols():
    # Cells have their corner at the origin: the places of the selection frame are the cells'
    # corners, and the larger selected cell grows to the right and down over its neighbour.
    cell = 260
    c = cell / 2
    syms = [{"name": "ZissekiContainerMC", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.25}, {"circle": [c + 6, c + 12, c - 6]},
        {"fill": "#FFFFFF", "alpha": 1}, {"circle": [c, c, c - 6]},
        {"fill": "#DCEBF5", "alpha": 1}, {"circle": [c, c, c - 22]}],
        "children": [{"name": "figure", "x": c, "y": c, "scale": 3.0}]},
        {"name": "ZissekiSelectPointerMC", "frames": 1, "draw": [
            {"fill": "#FFFFFF", "alpha": 0}, {"line": [6, GOLD, 1]}, {"circle": [c * 0.6, c * 0.6, c * 0.6 + 4]},
            {"noLine": True}, {"fill": GOLD, "alpha": 1}, {"poly": [c * 0.6 - 12, -14, c * 0.6 + 12, -14, c * 0.6, 0]}]},
        {"name": "ZissekiArrowL", "frames": 1, "draw": [
            {"fill": NAVY_2, "alpha": 1}, {"circle": [0, 0, 32]}, {"fill": GOLD, "alpha": 1}, {"poly": [10, -20, -14, 0, 10, 20]}]},
        {"name": "ZissekiArrowR", "frames": 1, "draw": [
            {"fill": NAVY_2, "alpha": 1}, {"circle": [0, 0, 32]}, {"fill": GOLD, "alpha": 1}, {"poly": [-10, -20, 14, 0, -10, 20]}]}]
    mid = 317
    children = [
        shape("detailBack", [{"fill": CARD, "alpha": 1}, {"roundRect": [mid - 270, 10, 540, 420, 30, 30]},
                             {"fill": "#DCEBF5", "alpha": 1}, {"circle": [mid, 135, 105]},
                             {"fill": "#061A2E", "alpha": 1}, {"roundRect": [mid - 270, 428, 540, 322, 30, 30]}]),
        {"name": "selectFigureMC", "x": mid, "y": 135, "scale": 2.8},
        text("zissekiNoText", "No.001", 22, INK_SOFT, 200, 28, x=mid - 100, y=262),
        text("zissekiNameText", "???", 32, INK, 520, 42, x=mid - 260, y=298, bold=True),
        text("zissekiContentText", "", 22, INK, 520, 60, x=mid - 260, y=385.8)]
    for i in range(8):
        cx = [85, 205, 325, 445][i % 4]
        cy = 445 if i < 4 else 565
        children.append({"name": "zissekiContainer%d" % (i + 1), "symbol": "ZissekiContainerMC", "x": cx, "y": cy,
                         "scale": 0.4})
    children += [
        {"name": "frontLayerMC"},
        {"name": "selectPointerMC", "symbol": "ZissekiSelectPointerMC", "x": 85, "y": 445},
        text("pageNoText", "1/7", 26, "#FFFFFF", 120, 34, x=mid - 60, y=690),
        {"name": "leftBtn", "symbol": "ZissekiArrowL", "x": mid - 130, "y": 707},
        {"name": "rightBtn", "symbol": "ZissekiArrowR", "x": mid + 130, "y": 707},
        {"name": "shareBtn", "symbol": "ZissekiShareBtn", "x": mid + 190, "y": 50}]
    syms.append(button_symbol_local("ZissekiShareBtn", "シェア", GREEN, 130, 52, 22))
    syms.append({"name": "ZissekiMC", "frames": 1, "children": children})
    return syms


def button_symbol_local(name, label, colour, w, h, size):
    from gen_shops import button_symbol
    return button_symbol(name, label, colour, w, h, size)


def licence_symbols():
    from gen_shops import button_symbol
    syms = [stamp_symbol(n) for n in range(1, 7)]
    syms.append({"name": "LicenseStatusDisp", "frames": 1, "draw": [
        {"fill": "#D9534F", "alpha": 0.92}, {"roundRect": [-10, -24, 240, 48, 24, 24]}],
        "children": [text("statusText", "タイホ中", 26, "#FFFFFF", 240, 34, x=-10, y=-17, bold=True)]})
    syms.append(button_symbol("LicenseKigaeruBtn", "きがえる", ORANGE, 260, 80, 30))
    syms.append(button_symbol("LicenseKigaerenaiBtn", "きがえられない", GREY, 260, 80, 26))
    syms.append(licence_tab("LicenseProfileBtn", "プロフィール", emoji_card))
    syms.append(licence_tab("LicenseZissekiBtn", "じっせき", emoji_trophy))
    syms.append({"name": "LicenseNameHitArea", "frames": 1,
                 "draw": [{"fill": "#000000", "alpha": 0}, {"rect": [0, 0, 256, 54]}]})
    syms.append(profile_symbol())
    syms += zisseki_symbols()
    # Above the banner advert at the foot of the stage (its top at 1020).
    syms.append({"name": "LicensePopBody", "frames": 1, "draw": panel(30, 64, 580, 946), "children": [
        {"name": "profileBtn", "symbol": "LicenseProfileBtn", "x": 180, "y": 122},
        {"name": "zissekiBtn", "symbol": "LicenseZissekiBtn", "x": 460, "y": 122},
        {"name": "profileMC", "symbol": "ProfileMC", "x": 40, "y": 178},
        {"name": "zissekiMC", "symbol": "ZissekiMC", "x": 3, "y": 178},
        {"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 320, "y": 970}]})
    syms.append(pop("LicensePop", "LicensePopBody"))
    return syms


def main():
    doc = {"symbols": cell_symbols() + [list_symbol()] + tab_symbols() + pop_symbols() + licence_symbols(), "bitmaps": []}
    content_writer.write_json(OUT, doc)


if __name__ == "__main__":
    main()
