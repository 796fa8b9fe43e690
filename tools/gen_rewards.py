#!/usr/bin/env python3
"""Writes content/library/rewards.json: the reward screens (the stamp roulette with its wheel,
prize list and prize receipt, the treasure chest's contents with its page grid, the money and
pearl bonus spots' dialogs) and the reward icons "quest_hosyu_...", drawn as vector shapes in the
look of the collection screens (tools/gen_shops.py): deep-sea panels with a light rim, cream
cards, rounded buttons with a darker lip.

Every dialog sits on the shared dialog timeline: frame 1 goes to 2 and stops, "open" (2) plays
to a stop at 6, "close" (7) plays to a stop at the last frame, 13 (9 for the bonus dialogs). The
inner clip `_mc` holds the controls in stage coordinates."""
import math
import os
import sys
import content_writer

sys.path.insert(0, os.path.dirname(__file__))
from gen_shops import (BLUE, CARD, CREAM, GOLD, GREEN, GREY, INK, INK_SOFT, NAVY, NAVY_2, ORANGE,  # noqa: E402
                       PURPLE, RED, RIM, TICKET_LABEL_Y, arrow_symbol, button_symbol, coin, darker,
                       otamesi_symbol, panel, pop, scale_icon, shape, text, ticket_tags)

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "rewards.json")

PEARL = "#F4F1FF"
TEAL = "#2BB3A3"
PINK = "#E86A9A"


def pearl(x, y, r=16):
    return [{"fill": "#B9B2D8", "alpha": 1}, {"circle": [x, y + 2, r]},
            {"fill": PEARL, "alpha": 1}, {"circle": [x, y, r]},
            {"fill": "#FFFFFF", "alpha": 0.95}, {"circle": [x - r * 0.35, y - r * 0.35, r * 0.32]}]


def stars(cx, y, n, r=7, colour=GOLD):
    d = []
    for i in range(n):
        x = cx + (i - (n - 1) / 2) * (r * 2.3)
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts += [round(x + rr * math.cos(a), 2), round(y + rr * math.sin(a), 2)]
        d += [{"fill": darker(colour), "alpha": 1}, {"poly": [p + (1 if j % 2 else 0) for j, p in enumerate(pts)]},
              {"fill": colour, "alpha": 1}, {"poly": pts}]
    return d


# ---------------------------------------------------------------------------------------------
# Reward icons: 100 x 100 badges with their top-left corner at the origin (callers centre them)

S = 100


def badge(colour):
    return [{"fill": "#000000", "alpha": 0.22}, {"roundRect": [3, 6, S - 6, S - 6, 28, 28]},
            {"fill": darker(colour), "alpha": 1}, {"roundRect": [2, 2, S - 4, S - 4, 28, 28]},
            {"fill": colour, "alpha": 1}, {"roundRect": [6, 6, S - 12, S - 14, 24, 24]},
            {"fill": "#FFFFFF", "alpha": 0.16}, {"roundRect": [12, 10, S - 24, 30, 18, 18]}]


def pic_coins():
    return coin(38, 60, 18) + coin(62, 54, 18) + coin(50, 40, 18)


def pic_pearls():
    return pearl(36, 58, 15) + pearl(64, 58, 15) + pearl(50, 38, 17)


def pic_drink(colour):
    return [{"fill": "#DDEFF8", "alpha": 1}, {"roundRect": [38, 18, 24, 12, 4, 4]},
            {"fill": "#FFFFFF", "alpha": 0.9}, {"roundRect": [32, 28, 36, 52, 12, 12]},
            {"fill": colour, "alpha": 1}, {"roundRect": [35, 44, 30, 33, 10, 10]},
            {"fill": "#FFFFFF", "alpha": 0.5}, {"roundRect": [38, 32, 6, 40, 3, 3]}]


def pic_helmet(colour):
    return [{"fill": darker(colour), "alpha": 1}, {"ellipse": [22, 26, 56, 50]},
            {"fill": colour, "alpha": 1}, {"ellipse": [24, 24, 52, 46]},
            {"fill": "#BFE8FF", "alpha": 1}, {"ellipse": [34, 36, 32, 22]},
            {"fill": "#FFFFFF", "alpha": 0.6}, {"ellipse": [38, 38, 10, 8]},
            {"fill": darker(colour, 0.55), "alpha": 1}, {"rect": [22, 66, 56, 8]}]


def pic_bait(colour):
    return [{"fill": darker(colour), "alpha": 1}, {"poly": [30, 34, 70, 34, 76, 78, 24, 78]},
            {"fill": colour, "alpha": 1}, {"poly": [32, 36, 68, 36, 73, 75, 27, 75]},
            {"fill": "#7A4A20", "alpha": 1}, {"rect": [30, 26, 40, 10]},
            {"fill": "#FFFFFF", "alpha": 0.85}, {"circle": [50, 56, 9]},
            {"fill": "#F08A5D", "alpha": 1}, {"circle": [50, 56, 5]}]


def pic_loupe(colour):
    return [{"fill": "#6B4A2A", "alpha": 1}, {"poly": [58, 58, 66, 52, 82, 76, 74, 82]},
            {"fill": colour, "alpha": 1}, {"circle": [44, 42, 22]},
            {"fill": "#DFF6FF", "alpha": 1}, {"circle": [44, 42, 16]},
            {"fill": "#FFFFFF", "alpha": 0.8}, {"circle": [38, 36, 5]}]


def pic_shield():
    return [{"fill": "#1E4F8A", "alpha": 1}, {"poly": [50, 16, 78, 26, 74, 58, 50, 82, 26, 58, 22, 26]},
            {"fill": "#5FA8F0", "alpha": 1}, {"poly": [50, 22, 72, 30, 69, 56, 50, 75, 31, 56, 28, 30]},
            {"fill": "#FFFFFF", "alpha": 0.9}, {"poly": [46, 32, 54, 32, 54, 44, 64, 44, 64, 52, 54, 52, 54, 64,
                                                          46, 64, 46, 52, 36, 52, 36, 44, 46, 44]}]


def pic_hook():
    return [{"fill": "#2B5A7A", "alpha": 1}, {"ellipse": [18, 38, 48, 26]}, {"poly": [60, 51, 80, 38, 80, 64]},
            {"fill": "#FFFFFF", "alpha": 1}, {"circle": [30, 48, 4]},
            {"fill": "#000000", "alpha": 1}, {"circle": [29, 48, 2]}] + stars(28, 26, 1, 11)


def pic_chest():
    return [{"fill": "#6B3E1C", "alpha": 1}, {"roundRect": [20, 40, 60, 40, 6, 6]},
            {"fill": "#9A5B2A", "alpha": 1}, {"roundRect": [22, 42, 56, 36, 6, 6]},
            {"fill": "#6B3E1C", "alpha": 1}, {"roundRect": [20, 24, 60, 22, 12, 12]},
            {"fill": "#B8732F", "alpha": 1}, {"roundRect": [22, 26, 56, 18, 10, 10]},
            {"fill": GOLD, "alpha": 1}, {"rect": [20, 42, 60, 5]}, {"roundRect": [44, 40, 12, 16, 3, 3]}]


def pic_sell():
    return coin(40, 58, 20) + [{"fill": "#FFFFFF", "alpha": 1},
                               {"poly": [66, 38, 82, 58, 72, 58, 72, 80, 60, 80, 60, 58, 50, 58]},
                               {"fill": "#E24E3A", "alpha": 1},
                               {"poly": [66, 42, 78, 56, 70, 56, 70, 77, 62, 77, 62, 56, 54, 56]}]


GRADE_COLOURS = ["#8FC7E8", "#F2C14E", "#E86ACB"]


def icon(name, colour, pic, grade=0, minutes=0):
    draw = badge(colour) + pic
    if grade:
        draw += [{"fill": "#000000", "alpha": 0.25}, {"roundRect": [22, 78, 56, 16, 8, 8]}] + stars(50, 86, grade, 6)
    children = []
    if minutes:
        draw += [{"fill": darker(RED), "alpha": 1}, {"circle": [79, 21, 21]}, {"fill": "#FFFFFF", "alpha": 1},
                 {"circle": [78, 19, 20]}, {"fill": RED, "alpha": 1}, {"circle": [78, 19, 17]}]
        children.append(text("min", "%d分" % minutes, 17, "#FFFFFF", 40, 24, x=58, y=6, bold=True))
    return {"name": name, "frames": 1, "draw": draw, "children": children}


def icon_symbols():
    out = [icon("quest_hosyu_money", "#E6A93A", pic_coins()),
           icon("quest_hosyu_sinzyu", "#7E6FC9", pic_pearls())]
    for g in (1, 2, 3):
        out.append(icon("quest_hosyu_uobitan%d" % g, TEAL, pic_drink(GRADE_COLOURS[g - 1]), g))
        out.append(icon("quest_hosyu_heru%d" % g, "#5C7C99", pic_helmet(["#E0B050", "#C0C8D0", "#F2C14E"][g - 1]), g))
        out.append(icon("quest_hosyu_esa%d" % g, "#4F9A5A", pic_bait(["#D9A066", "#E07B54", "#D65A8A"][g - 1]), g))
        out.append(icon("quest_hosyu_loupe%d" % g, "#3B6FA8", pic_loupe(["#B0B8C0", GOLD, "#E86ACB"][g - 1]), g))
    for m in (5, 2):
        out.append(icon("quest_hosyu_UP_sutamina_%d" % m, "#2F80C8", pic_shield(), 0, m))
        out.append(icon("quest_hosyu_UP_turiun_%d" % m, "#35A873", pic_hook(), 0, m))
        out.append(icon("quest_hosyu_UP_takarabako_%d" % m, "#C8842F", pic_chest(), 0, m))
        out.append(icon("quest_hosyu_UP_uri_%d" % m, "#D9534F", pic_sell(), 0, m))
    return out


# ---------------------------------------------------------------------------------------------
# The roulette

WHEEL_R = 230
SLOT_ANGLES = [0, 45, 90, 135, 180, -135, -90, -45]
WEDGE = ["#F2C14E", "#2F80C8", "#E86A9A", "#35A873", "#F2C14E", "#8C5BD0", "#E8883A", "#2BB3A3"]


def wedge(a0, a1, r, steps=8):
    pts = [0, 0]
    for k in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * k / steps)
        pts += [round(r * math.sin(a), 2), round(-r * math.cos(a), 2)]
    return pts


def roulette_symbols():
    draw = [{"fill": "#000000", "alpha": 0.3}, {"circle": [4, 10, WHEEL_R + 18]},
            {"fill": "#8A5A12", "alpha": 1}, {"circle": [0, 0, WHEEL_R + 18]},
            {"fill": GOLD, "alpha": 1}, {"circle": [0, 0, WHEEL_R + 12]}]
    for n, a in enumerate(SLOT_ANGLES):
        phi = -a  # slot n sits at -angle so that turning the wheel to its angle brings it to the top
        draw += [{"fill": WEDGE[n], "alpha": 1}, {"poly": wedge(phi - 22.5, phi + 22.5, WHEEL_R)},
                 {"fill": "#FFFFFF", "alpha": 0.14}, {"poly": wedge(phi - 22.5, phi + 22.5, WHEEL_R * 0.55)}]
    for n in range(8):
        a = math.radians(22.5 + 45 * n)
        draw += [{"fill": "#FFF6D8", "alpha": 1},
                 {"poly": [0, 0, round(WHEEL_R * math.sin(a) + 3 * math.cos(a), 2),
                           round(-WHEEL_R * math.cos(a) + 3 * math.sin(a), 2),
                           round(WHEEL_R * math.sin(a) - 3 * math.cos(a), 2),
                           round(-WHEEL_R * math.cos(a) - 3 * math.sin(a), 2)]}]
    for n in range(24):
        a = math.radians(n * 15)
        x, y = round((WHEEL_R + 6) * math.sin(a), 2), round(-(WHEEL_R + 6) * math.cos(a), 2)
        draw += [{"fill": "#FFFFFF" if n % 2 else "#FFE27A", "alpha": 1}, {"circle": [x, y, 5]}]
    draw += [{"fill": "#8A5A12", "alpha": 1}, {"circle": [0, 0, 44]},
             {"fill": GOLD, "alpha": 1}, {"circle": [0, 0, 38]},
             {"fill": "#FFF1B8", "alpha": 1}, {"circle": [-8, -8, 12]}]
    children = []
    for n, a in enumerate(SLOT_ANGLES, start=1):
        phi = math.radians(-a)
        r = WHEEL_R * 0.7
        children.append({"name": "hosyu_%d" % n, "x": round(r * math.sin(phi), 2), "y": round(-r * math.cos(phi), 2),
                         "rotation": -a})
    wheel = {"name": "RouletteMC", "frames": 1, "draw": draw, "children": children}

    pointer = shape("pointer", [{"fill": "#000000", "alpha": 0.3}, {"poly": [296, 276, 352, 276, 324, 334]},
                                {"fill": "#B32D2A", "alpha": 1}, {"poly": [292, 268, 348, 268, 320, 330]},
                                {"fill": RED, "alpha": 1}, {"poly": [298, 272, 342, 272, 320, 318]},
                                {"fill": "#FFFFFF", "alpha": 0.5}, {"circle": [320, 282, 6]}])
    # Above the banner advert at the foot of the stage (its top at 1020).
    body = {"name": "QuestRoulettePopBody", "frames": 1, "draw": panel(40, 150, 560, 855), "children": [
        text("titleText", "ごほうびルーレット", 36, GOLD, 480, 50, x=80, y=166, bold=True),
        text("subText", "スタンプ3こで1回まわせる！", 22, "#DCEBF5", 480, 30, x=80, y=236),
        {"name": "rouletteMC", "symbol": "RouletteMC", "x": 320, "y": 560},
        pointer,
        {"name": "mawasuBtn", "symbol": "QuestRouletteMawasuBtn", "x": 320, "y": 882},
        {"name": "keihinBtn", "symbol": "QuestRouletteKeihinBtn", "x": 320, "y": 970}]}
    return [wheel, body,
            button_symbol("QuestRouletteMawasuBtn", "まわす！", ORANGE, w=300, h=96, size=40),
            button_symbol("QuestRouletteKeihinBtn", "景品リスト", BLUE, w=220, h=60, size=24),
            pop("QuestRoulettePop", "QuestRoulettePopBody")]


def prize_list_symbols():
    entry = {"name": "QuestRouletteSyousaiEntryMC", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.2}, {"roundRect": [2, 5, 500, 136, 26, 26]},
        {"fill": CARD, "alpha": 1}, {"roundRect": [0, 0, 500, 136, 26, 26]},
        {"fill": "#E4EEF5", "alpha": 1}, {"roundRect": [12, 12, 112, 112, 22, 22]}], "children": [
        {"name": "iconMC", "x": 68, "y": 68},
        text("hoshuNameText", "", 28, INK, 350, 38, x=138, y=14, align="left", bold=True),
        text("hoshuSetsumeiText", "", 21, INK_SOFT, 350, 70, x=138, y=56, align="left")]}
    small = []
    for i, (name, colour, pic) in enumerate([("pearl", "#7E6FC9", pic_pearls()), ("drink", TEAL, pic_drink(GRADE_COLOURS[0])),
                                             ("helmet", "#5C7C99", pic_helmet("#E0B050")),
                                             ("bait", "#4F9A5A", pic_bait("#D9A066")),
                                             ("loupe", "#3B6FA8", pic_loupe("#B0B8C0"))]):
        d = badge(colour) + pic
        small.append(shape("others_%s" % name, d, x=96 + i * 92, y=832, scale=0.62))
    # Above the banner advert at the foot of the stage (its top at 1020).
    body = {"name": "QuestRouletteSyousaiPopBody", "frames": 1, "draw": panel(40, 120, 560, 880), "children": [
        text("titleText", "ルーレットの景品", 36, GOLD, 480, 50, x=80, y=138, bold=True),
        text("headText", "パワーアップ（5分間）", 24, "#DCEBF5", 480, 32, x=80, y=190),
        {"name": "hoshu1MC", "symbol": "QuestRouletteSyousaiEntryMC", "x": 70, "y": 228},
        {"name": "hoshu2MC", "symbol": "QuestRouletteSyousaiEntryMC", "x": 70, "y": 368},
        {"name": "hoshu3MC", "symbol": "QuestRouletteSyousaiEntryMC", "x": 70, "y": 508},
        {"name": "hoshu4MC", "symbol": "QuestRouletteSyousaiEntryMC", "x": 70, "y": 648},
        text("othersText", "ほかにも真珠やアイテムが当たる！", 22, "#DCEBF5", 480, 30, x=80, y=796)]
        + small + [{"name": "closeBtn", "symbol": "QuestRouletteCloseBtn", "x": 320, "y": 950}]}
    return [entry, body, button_symbol("QuestRouletteCloseBtn", "とじる", GREY, w=220, h=72),
            pop("QuestRouletteSyousaiPop", "QuestRouletteSyousaiPopBody")]


def receipt_symbols():
    def element(name, parts):
        return {"name": name, "frames": 1, "children": parts}
    a = element("RouletteHoshuElementAMC", [
        text("nameText", "", 34, INK, 420, 46, x=110, y=570, bold=True),
        text("numText", "", 40, "#7E6FC9", 420, 52, x=110, y=622, bold=True)])
    b = element("RouletteHoshuElementBMC", [
        text("nameText", "", 32, INK, 420, 44, x=110, y=560, bold=True),
        text("setumeiText", "", 22, INK_SOFT, 420, 70, x=110, y=614)])
    c = element("RouletteHoshuElementCMC", [
        text("nameText", "", 32, INK, 420, 44, x=110, y=554, bold=True),
        text("setumeiText", "", 22, INK_SOFT, 420, 64, x=110, y=604),
        text("useTimingText", "※パワーアップは受け取ったときから始まります", 18, "#C0504D", 440, 26, x=100, y=676)])
    glow = [{"fill": "#FFF4C8", "alpha": 0.55}, {"circle": [320, 462, 104]},
            {"fill": "#FFFFFF", "alpha": 0.7}, {"circle": [320, 462, 78]}]
    for k in range(12):
        a0 = k * 30
        glow[0:0] = [{"fill": "#FFE27A", "alpha": 0.35}, {"poly": [320, 462] + [
            round(320 + 150 * math.sin(math.radians(a0 + s)), 2) if i % 2 == 0 else
            round(462 - 150 * math.cos(math.radians(a0 + s)), 2) for s in (-6, 6) for i in (0, 1)]}]
    body = {"name": "RouletteHoshuGetPopBody", "frames": 1,
            "draw": panel(60, 270, 520, 620, colour=NAVY) + [{"fill": CREAM, "alpha": 1},
                                                            {"roundRect": [84, 356, 472, 396, 28, 28]}] + glow,
            "children": [
                text("titleText", "景品ゲット！", 36, GOLD, 440, 50, x=100, y=292, bold=True),
                {"name": "hosyuIconMC", "x": 320, "y": 462, "scale": 1.3},
                {"name": "elementAMC", "symbol": "RouletteHoshuElementAMC"},
                {"name": "elementBMC", "symbol": "RouletteHoshuElementBMC"},
                {"name": "elementCMC", "symbol": "RouletteHoshuElementCMC"},
                {"name": "getBtn", "symbol": "RouletteHoshuGetBtn", "x": 320, "y": 814},
                {"name": "yametokuBtn", "symbol": "RouletteHoshuYametokuBtn", "x": 212.8, "y": 814}]}
    return [a, b, c, body, button_symbol("RouletteHoshuGetBtn", "受け取る", GREEN, w=200, h=80),
            button_symbol("RouletteHoshuYametokuBtn", "やめとく", GREY, w=190, h=80),
            pop("RouletteHoshuGetPop", "RouletteHoshuGetPopBody")]


# ---------------------------------------------------------------------------------------------
# The treasure chest

CHEST_COLOURS = {1: ("#F2C14E", "#B8860B"), 2: ("#F29AC0", "#B8507A"), 3: ("#8C5BD0", "#4E2C85"),
                 4: ("#9FDDF5", "#3D8DB5"), 5: ("#F2C14E", "#B8860B"), 6: ("#7FE0C8", "#2B8F78")}


def chest_draw(body, trim, open_lid=False, w=220, h=150):
    x0, y0 = -w / 2, -h / 2 + 20
    d = [{"fill": "#000000", "alpha": 0.3}, {"ellipse": [x0 + 10, y0 + h - 12, w - 20, 30]},
         {"fill": darker(body, 0.6), "alpha": 1}, {"roundRect": [x0, y0 + 40, w, h - 40, 14, 14]},
         {"fill": body, "alpha": 1}, {"roundRect": [x0 + 6, y0 + 46, w - 12, h - 52, 10, 10]},
         {"fill": trim, "alpha": 1}, {"rect": [x0, y0 + 58, w, 12]},
         {"rect": [x0 + 30, y0 + 40, 14, h - 40]}, {"rect": [x0 + w - 44, y0 + 40, 14, h - 40]}]
    if open_lid:
        d += [{"fill": "#FFF3B0", "alpha": 0.9}, {"ellipse": [x0 + 14, y0 + 26, w - 28, 36]},
              {"fill": "#FFFFFF", "alpha": 0.6}, {"poly": [x0 + 60, y0 + 40, x0 + 30, y0 - 70, x0 + 90, y0 - 80, x0 + 100, y0 + 40]},
              {"poly": [x0 + 130, y0 + 40, x0 + 150, y0 - 90, x0 + 200, y0 - 60, x0 + 170, y0 + 40]},
              {"fill": darker(body, 0.6), "alpha": 1}, {"poly": [x0, y0 + 36, x0 + 20, y0 - 40, x0 + w - 20, y0 - 40, x0 + w, y0 + 36]},
              {"fill": body, "alpha": 1}, {"poly": [x0 + 8, y0 + 30, x0 + 26, y0 - 32, x0 + w - 26, y0 - 32, x0 + w - 8, y0 + 30]}]
    else:
        d += [{"fill": darker(body, 0.6), "alpha": 1}, {"roundRect": [x0, y0, w, 52, 40, 40]},
              {"fill": body, "alpha": 1}, {"roundRect": [x0 + 6, y0 + 6, w - 12, 40, 34, 34]},
              {"fill": "#FFFFFF", "alpha": 0.22}, {"roundRect": [x0 + 20, y0 + 10, w - 40, 12, 8, 8]},
              {"fill": trim, "alpha": 1}, {"rect": [x0 + 30, y0 + 2, 14, 48]}, {"rect": [x0 + w - 44, y0 + 2, 14, 48]},
              {"roundRect": [-16, y0 + 34, 32, 40, 6, 6]},
              {"fill": darker(trim, 0.5), "alpha": 1}, {"circle": [0, y0 + 52, 6]}]
    return d


def chest_symbols():
    syms = []
    for kind, open_lid in (("Close", False), ("Open", True)):
        syms.append({"name": "TakarabakoNormal%sMC" % kind, "frames": 1,
                     "draw": chest_draw("#A0632E", "#D9D2C0", open_lid)})
        syms.append({"name": "TakarabakoGold%sMC" % kind, "frames": 1, "children": [
            shape("_%d" % n, chest_draw(CHEST_COLOURS[n][0], CHEST_COLOURS[n][1], open_lid)) for n in range(1, 7)]})
    cell_w = 84
    syms.append({"name": "TakarabakoContainerMC", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.2}, {"roundRect": [-cell_w / 2 + 2, -cell_w / 2 + 4, cell_w, cell_w, 20, 20]},
        {"fill": CARD, "alpha": 1}, {"roundRect": [-cell_w / 2, -cell_w / 2, cell_w, cell_w, 20, 20]},
        {"fill": "#E4EEF5", "alpha": 1}, {"roundRect": [-cell_w / 2 + 6, -cell_w / 2 + 6, cell_w - 12, cell_w - 12, 16, 16]}],
        "children": [{"name": "_item", "scale": 0.75}, shape("pearlMC", pearl(0, 0, 26))]})

    def kire(name, x):
        return shape(name, [{"fill": GOLD, "alpha": 0.9}] + [{"circle": [x, 602 + k * 22, 4]} for k in range(5)])
    grid = {"name": "TakarabakoContainersMC", "frames": 1, "children":
            [{"name": "element_%d" % (k + 1), "symbol": "TakarabakoContainerMC",
              "x": 136 + (k % 5) * 92, "y": 596 + (k // 5) * 100} for k in range(10)] +
            [kire("takarabakoLKireMC", 87), kire("takarabakoRKireMC", 553),
             {"name": "leftBtn", "symbol": "TakarabakoLeftBtn", "x": 62, "y": 646, "scale": 0.66},
             {"name": "rightBtn", "symbol": "TakarabakoRightBtn", "x": 578, "y": 646, "scale": 0.66},
             {"name": "syousaiBtn", "symbol": "TakarabakoSyousaiBtn", "x": 196, "y": 852}]}
    syms.append(grid)
    syms.append(arrow_symbol("TakarabakoLeftBtn", -1))
    syms.append(arrow_symbol("TakarabakoRightBtn", 1))
    syms.append(button_symbol("TakarabakoSyousaiBtn", "くわしく", BLUE, w=200, h=72))
    syms.append(button_symbol("TakarabakoCloseBtn", "とじる", GREY, w=200, h=72))
    rays = []
    for k in range(10):
        a = math.radians(k * 36)
        rays += [{"poly": [320, 380, round(320 + 190 * math.sin(a - 0.14), 2), round(380 - 190 * math.cos(a - 0.14), 2),
                           round(320 + 190 * math.sin(a + 0.14), 2), round(380 - 190 * math.cos(a + 0.14), 2)]}]
    # The opening: the closed chest hops (SE_boyon), bursts open with a light (SE_jan), the grid
    # fades in and the buttons wake on "enabled".
    frames = 30
    body = {"name": "TakarabakoPopBody", "frames": frames,
            "labels": {"open": 2, "SE_boyon": 8, "SE_jan": 16, "enabled": 26},
            "scripts": {"1": ["stop"], "26": ["stop"]},
            "draw": panel(40, 170, 560, 760), "children": [
                text("titleText", "宝箱を開けた！", 36, GOLD, 480, 50, x=80, y=192, bold=True),
                shape("light", [{"fill": "#FFE27A", "alpha": 0.3}] + rays + [{"fill": "#FFF3B0", "alpha": 0.25},
                                                                              {"circle": [320, 380, 120]}], alpha=0,
                      keys=[{"frame": 16, "alpha": 1, "tween": True}, {"frame": 26, "alpha": 0.6}]),
                {"name": "normalClose", "symbol": "TakarabakoNormalCloseMC", "x": 320, "y": 390, "tween": True,
                 "keys": [{"frame": 2, "scaleX": 1, "scaleY": 1, "tween": True},
                          {"frame": 8, "scaleX": 1.12, "scaleY": 0.9, "tween": True},
                          {"frame": 11, "scaleX": 0.94, "scaleY": 1.08, "y": 370, "tween": True},
                          {"frame": 15, "scaleX": 1, "scaleY": 1, "y": 390},
                          {"frame": 16, "alpha": 0}]},
                {"name": "normalOpen", "symbol": "TakarabakoNormalOpenMC", "x": 320, "y": 390, "alpha": 0,
                 "keys": [{"frame": 16, "alpha": 1}]},
                {"name": "goldClose", "symbol": "TakarabakoGoldCloseMC", "x": 320, "y": 390, "tween": True,
                 "keys": [{"frame": 2, "scaleX": 1, "scaleY": 1, "tween": True},
                          {"frame": 8, "scaleX": 1.12, "scaleY": 0.9, "tween": True},
                          {"frame": 11, "scaleX": 0.94, "scaleY": 1.08, "y": 370, "tween": True},
                          {"frame": 15, "scaleX": 1, "scaleY": 1, "y": 390},
                          {"frame": 16, "alpha": 0}]},
                {"name": "goldOpen", "symbol": "TakarabakoGoldOpenMC", "x": 320, "y": 390, "alpha": 0,
                 "keys": [{"frame": 16, "alpha": 1}]},
                {"name": "takarabakoContainersMC", "symbol": "TakarabakoContainersMC", "alpha": 0, "y": 20,
                 "keys": [{"frame": 18, "alpha": 0, "y": 20, "tween": True}, {"frame": 24, "alpha": 1, "y": 0}]},
                {"name": "closeBtn", "symbol": "TakarabakoCloseBtn", "x": 444, "y": 852}]}
    syms.append(body)
    outer = pop("TakarabakoPop", "TakarabakoPopBody")
    outer["children"].append(shape("adDummy", [{"fill": "#FFFFFF", "alpha": 0.4}, {"rect": [20, 950, 600, 150]}]))
    syms.append(outer)
    return syms


# ---------------------------------------------------------------------------------------------
# The bonus spots

def html_text(name, s, *args, **kw):
    """A text whose line breaks are written as markup (<br>)."""
    c = text(name, s, *args, **kw)
    c["text"]["html"] = c["text"].pop("text")
    return c


def bonus_symbols(kind):
    money = kind == "Money"
    title = "コインボーナス" if money else "真珠ボーナス"
    pic = (coin(320, 430, 44) + coin(262, 452, 30) + coin(378, 452, 30)) if money else (
        pearl(320, 430, 42) + pearl(262, 452, 28) + pearl(378, 452, 28))
    unit = "コイン" if money else "真珠"
    amount_colour = "#8A5A00" if money else "#6A5BB8"
    p = "TeikiBonus%s" % kind
    syms = [
        button_symbol(p + "WatchAdBtn", "動画を見る", GREEN, w=300, h=84, size=30,
                      extra=[shape("play", [{"fill": "#FFFFFF", "alpha": 1}, {"circle": [-112, 0, 18]},
                                            {"fill": GREEN, "alpha": 1}, {"poly": [-118, -10, -118, 10, -102, 0]}])]),
        button_symbol(p + "TicketBtn", "チケットを使う", ORANGE, w=300, h=84, size=28,
                      label_y=TICKET_LABEL_Y, extra=ticket_tags(300, p + "OtamesiMC")),
        otamesi_symbol(p + "OtamesiMC"),
        button_symbol(p + "NoWatchBtn", "やめる", GREY, w=200, h=68, size=26),
        button_symbol(p + "CloseBtn", "とじる", GREY, w=220, h=72),
        button_symbol(p + "OkBtn", "OK", GREEN, w=220, h=76),
    ]
    card = [{"fill": CREAM, "alpha": 1}, {"roundRect": [90, 370, 460, 250, 26, 26]},
            {"fill": "#FFFFFF", "alpha": 0.7}, {"circle": [320, 436, 70]}]
    syms.append({"name": p + "BoxMC", "frames": 1, "draw": panel(60, 260, 520, 700) + card + pic, "children": [
        text("titleText", title, 36, GOLD, 440, 50, x=100, y=282, bold=True),
        text("moneyText", "0", 44, amount_colour, 300, 56, x=170, y=508, bold=True),
        text("unitText", unit, 22, INK_SOFT, 300, 30, x=170, y=566),
        html_text("honbunText", "動画を見ると<br>%sがもらえます" % unit, 24, "#DCEBF5", 460, 70, x=90, y=636),
        {"name": "skipTicketCounterMC", "symbol": "SkipTicketCounterMC", "x": 320, "y": 730},
        {"name": "watchAdBtn", "symbol": p + "WatchAdBtn", "x": 320, "y": 812},
        {"name": "ticketBtn", "symbol": p + "TicketBtn", "x": 320, "y": 812},
        {"name": "noWatchBtn", "symbol": p + "NoWatchBtn", "x": 320, "y": 912}]})
    clock = [{"fill": "#000000", "alpha": 0.25}, {"circle": [322, 444, 60]},
             {"fill": "#FFFFFF", "alpha": 1}, {"circle": [320, 440, 60]},
             {"fill": BLUE, "alpha": 1}, {"circle": [320, 440, 52]},
             {"fill": "#FFFFFF", "alpha": 1}, {"circle": [320, 440, 46]},
             {"fill": INK, "alpha": 1}, {"rect": [317, 404, 6, 40]}, {"poly": [318, 438, 350, 452, 346, 458, 316, 444]},
             {"circle": [320, 440, 6]}]
    syms.append({"name": p + "WaitBoxMC", "frames": 1, "draw": panel(60, 300, 520, 520) + clock, "children": [
        text("titleText", title, 36, GOLD, 440, 50, x=100, y=322, bold=True),
        text("msgText", "次のボーナスまで", 26, "#DCEBF5", 440, 36, x=100, y=520),
        text("timeText", "00:00:00", 52, "#FFFFFF", 440, 64, x=100, y=566, bold=True),
        text("noteText", "12時と0時にまたもらえるよ", 20, RIM, 440, 28, x=100, y=646),
        {"name": "waitCloseBtn", "symbol": p + "CloseBtn", "x": 320, "y": 740}]})
    syms.append({"name": p + "GetBoxMC", "frames": 1, "draw": panel(60, 300, 520, 520) + card[:2] + pic, "children": [
        text("titleText", "ゲット！", 40, GOLD, 440, 54, x=100, y=318, bold=True),
        text("getMoneyText", "0", 44, amount_colour, 300, 56, x=170, y=508, bold=True),
        text("unitText", unit + "をもらいました", 22, INK_SOFT, 300, 30, x=170, y=566),
        {"name": "getCloseBtn", "symbol": p + "OkBtn", "x": 320, "y": 740}]})
    syms.append({"name": p + "PopBody", "frames": 1, "children": [
        {"name": "bonusBoxMC", "symbol": p + "BoxMC"},
        {"name": "waitBoxMC", "symbol": p + "WaitBoxMC"},
        {"name": "getBoxMC", "symbol": p + "GetBoxMC"}]})
    outer = pop(p + "Pop", p + "PopBody", frames=9, bg_alpha=0)
    outer["children"].insert(0, shape("_haikei", [{"fill": "#000814", "alpha": 0.4}, {"rect": [0, -80, 640, 1280]}]))
    syms.append(outer)
    return syms


def syousai_symbols():
    row = {"name": "TakaraSyousaiContainerMC", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.18}, {"roundRect": [2, 4, 480, 118, 22, 22]},
        {"fill": CARD, "alpha": 1}, {"roundRect": [0, 0, 480, 118, 22, 22]},
        {"fill": "#E4EEF5", "alpha": 1}, {"roundRect": [10, 10, 98, 98, 18, 18]}], "children": [
        {"name": "itemElement", "x": 59, "y": 59},
        shape("pearlElement", pearl(59, 59, 30)),
        text("itemNameText", "", 26, INK, 350, 36, x=122, y=14, align="left", bold=True),
        text("itemSetumeiText", "", 19, INK_SOFT, 350, 56, x=122, y=54, align="left", wrap=True)]}
    lst = {"name": "TakaraSyousaiContainersMC", "frames": 1, "children": [
        shape("listBack", [{"fill": "#0A223A", "alpha": 1}, {"roundRect": [-12, -6, 524, 572, 24, 24]}]),
        {"name": "container", "symbol": "TakaraSyousaiContainerInMC"},
        shape("scrollMask", [{"fill": "#FFFFFF", "alpha": 1}, {"rect": [-10, 0, 500, 560]}]),
        {"name": "scrollBar", "symbol": "TakaraSyousaiScrollBarMC", "x": 500, "y": 0},
        {"name": "scrollCurrentPosition", "symbol": "TakaraSyousaiScrollKnobMC", "x": 500, "y": 0}]}
    inner = {"name": "TakaraSyousaiContainerInMC", "frames": 1, "children": [
        shape("marginDummy", [{"fill": "#FFFFFF", "alpha": 0.01}, {"rect": [0, 0, 480, 20]}])]}
    bar = {"name": "TakaraSyousaiScrollBarMC", "frames": 1,
           "draw": [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [0, 0, 10, 560, 5, 5]}]}
    knob = {"name": "TakaraSyousaiScrollKnobMC", "frames": 1,
            "draw": [{"fill": RIM, "alpha": 1}, {"roundRect": [-1, 0, 12, 80, 6, 6]}]}
    turtle = [{"fill": "#E4EEF5", "alpha": 1}, {"circle": [500, 238, 62]},
              {"fill": INK_SOFT, "alpha": 1}, {"roundRect": [452, 222, 96, 34, 14, 14]}]
    body = {"name": "TakarabakoSyousaiPopBody", "frames": 1,
            "draw": panel(30, 110, 580, 920) + [{"fill": "#E4EEF5", "alpha": 1}, {"circle": [500, 238, 62]}],
            "children": [
                text("titleText", "宝箱の中身", 36, GOLD, 480, 50, x=80, y=132, bold=True),
                {"name": "takarabakoMC", "symbol": "TakarabakoNormalOpenMC", "x": 160, "y": 262, "scale": 0.5},
                {"name": "takarabakoGoldMC", "symbol": "TakarabakoGoldOpenMC", "x": 160, "y": 262, "scale": 0.5},
                {"name": "kameMC", "x": 500, "y": 238},
                {"name": "kamePicMC", "symbol": "TakaraSyousaiKameRusuMC"},
                {"name": "takaraSyousaiContainersMC", "symbol": "TakaraSyousaiContainersMC", "x": 70, "y": 330},
                {"name": "closeBtn", "symbol": "TakarabakoSyousaiCloseBtn", "x": 320, "y": 962}]}
    rusu = {"name": "TakaraSyousaiKameRusuMC", "frames": 1, "draw": turtle,
            "children": [text("rusuText", "おでかけ中", 20, "#FFFFFF", 96, 28, x=452, y=224)]}
    return [row, inner, bar, knob, lst, rusu, body,
            button_symbol("TakarabakoSyousaiCloseBtn", "とじる", GREY, w=220, h=72),
            pop("TakarabakoSyousaiPop", "TakarabakoSyousaiPopBody")]


def kakunin_symbols():
    p = "TakarabakoKakunin"
    syms = [
        button_symbol(p + "WatchAdBtn", "動画を見て開ける", GREEN, w=340, h=84, size=28,
                      extra=[shape("play", [{"fill": "#FFFFFF", "alpha": 1}, {"circle": [-132, 0, 18]},
                                            {"fill": GREEN, "alpha": 1}, {"poly": [-138, -10, -138, 10, -122, 0]}])]),
        button_symbol(p + "TicketBtn", "チケットで開ける", ORANGE, w=340, h=84, size=28,
                      label_y=TICKET_LABEL_Y, extra=ticket_tags(340, p + "OtamesiMC")),
        otamesi_symbol(p + "OtamesiMC"),
        button_symbol(p + "NoWatchBtn", "やめる", GREY, w=200, h=68, size=26),
    ]
    card = [{"fill": CREAM, "alpha": 1}, {"roundRect": [90, 370, 460, 230, 26, 26]},
            {"fill": "#FFF3B0", "alpha": 0.8}, {"circle": [320, 450, 80]}]
    syms.append({"name": p + "BoxMC", "frames": 1, "draw": panel(60, 260, 520, 700) + card, "children": [
        text("titleText", "ひみつの宝箱", 36, GOLD, 440, 50, x=100, y=282, bold=True),
        {"name": "takarabakoGoldMC", "symbol": "TakarabakoGoldCloseMC", "x": 320, "y": 446, "scale": 0.66},
        text("nameText", "", 30, INK, 440, 40, x=100, y=548, bold=True),
        html_text("honbunText", "動画を見ると<br>宝箱が開きます", 24, "#DCEBF5", 460, 70, x=90, y=626),
        {"name": "skipTicketCounterMC", "symbol": "SkipTicketCounterMC", "x": 320, "y": 730},
        {"name": "watchAdBtn", "symbol": p + "WatchAdBtn", "x": 320, "y": 812},
        {"name": "ticketBtn", "symbol": p + "TicketBtn", "x": 320, "y": 812},
        {"name": "noWatchBtn", "symbol": p + "NoWatchBtn", "x": 320, "y": 912}]})
    syms.append({"name": p + "PopBody", "frames": 1, "children": [{"name": "bonusBoxMC", "symbol": p + "BoxMC"}]})
    outer = pop(p + "Pop", p + "PopBody", frames=9, bg_alpha=0)
    outer["children"].insert(0, shape("_haikei", [{"fill": "#000814", "alpha": 0.4}, {"rect": [0, -80, 640, 1280]}]))
    syms.append(outer)
    return syms


def scaled(draw, f):
    """Drawing commands scaled by f about the origin."""
    out = []
    for c in draw:
        c = dict(c)
        for k in ("rect", "roundRect", "circle", "ellipse", "poly"):
            if k in c:
                c[k] = [round(v * f, 2) for v in c[k]]
        out.append(c)
    return out


def power_up_bitmaps():
    """The power-up pictures 1 defence, 2 fishing luck, 3 chest luck, 4 sell price (48 x 48), shown
    by the HUD and the power-up's drop-in presentation."""
    pics = [("#2F80C8", pic_shield()), ("#35A873", pic_hook()), ("#C8842F", pic_chest()), ("#D9534F", pic_sell())]
    return [{"name": "quest_power_%d" % (n + 1), "width": 48, "height": 48, "fill": "#00000000",
             "draw": scaled(badge(colour) + pic, 0.48)} for n, (colour, pic) in enumerate(pics)]


def main():
    symbols = (syousai_symbols() + kakunin_symbols() + icon_symbols() + roulette_symbols() + prize_list_symbols() + receipt_symbols() + chest_symbols()
               + bonus_symbols("Money") + bonus_symbols("Pearl"))
    content_writer.write_json(OUT, {"symbols": symbols, "bitmaps": power_up_bitmaps()})


if __name__ == "__main__":
    main()
