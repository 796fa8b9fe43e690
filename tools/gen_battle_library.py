#!/usr/bin/env python3
"""Writes content/library/battle.json: the battle's drawn clips (aiming field, harpoon, judgement
word, hit effects, diver button, panels, gauges, damage numbers), drawn as simple vector art.

Each judgement circle holds an inner disc `_in`; a circle's radius is half its displayed width, so
the drawn disc sizes and circle scales below fix the radii of the three layouts (the set-up resizes
some discs to 13, 100 or 120 across). Drawn scales stay below the drink's largest scale, 1.4."""
import os
import content_writer

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "battle.json")

# Drawn scales of the judgement circles (s_n, s_g, s_c, s_b, s_2).
CIRCLES = [
    # name, colour, drawn disc diameter, drawn scale
    ("badCircleMC", "#C83C3C", 240, 0.7),
    ("niceCircleMC", "#3C8CDC", 240, 0.9),
    ("goodCircleMC", "#3CC878", 160, 0.8),
    ("goodCircle2MC", "#3CC878", 100, 0.6),
    ("criticalCircleMC", "#F0C83C", 40, 1.0),
]
HARPOON_REST = (0, 330)
# The harpoon's geometry in the field's code (BattleFieldMC): the picture's place in `mori` at twice
# its size, and the point's distance up the axis. The picture (tools/gen_bitmaps.py, 54 x 104) has
# its point at the middle of its top edge.
MORI_X, MORI_Y, MORI_SCALE, MORI_TIP = -86, -164, 2, 172
MORI_PICTURE_POINT = (27, 0)
MORI_HOLDER = (-(MORI_X + MORI_SCALE * MORI_PICTURE_POINT[0]),
               -MORI_TIP - (MORI_Y + MORI_SCALE * MORI_PICTURE_POINT[1]))
WORDS = [("BAD", "#B4B4C8"), ("NICE", "#64B4FF"), ("GOOD", "#50E68C"), ("CRITICAL", "#FFD23C")]

# The diver's pictures (head, body, arm) are sheets of one size that lie over each other; each
# figure centres them in holders at one height: FIGURE_Y puts the hands where the harpoon is held
# in the result and level-up figures, FIGURE_Y_BUTTON the head under the battle button's helmet.
FIGURE_Y = -40
FIGURE_Y_BUTTON = -24


def text(name, s, size, colour, width, height, x=0, y=0, align="center", **extra):
    c = {"name": name, "x": x, "y": y,
         "text": {"text": s, "size": size, "color": colour, "width": width, "height": height,
                  "align": align}}
    c.update(extra)
    return c


def circle_symbols():
    out = []
    for name, colour, diameter, _ in CIRCLES:
        inner = "Battle" + name[0].upper() + name[1:-2] + "In"
        out.append({"name": inner, "frames": 1, "draw": [
            {"fill": colour, "alpha": 0.35}, {"line": [2, colour, 0.9]},
            {"circle": [0, 0, diameter / 2 - 1]}]})
        out.append({"name": "Battle" + name[0].upper() + name[1:-2], "frames": 1,
                    "children": [{"name": "_in", "symbol": inner}]})
    return out


def effect(name, colour, frames=10):
    # A burst that grows and fades, then stops and hides itself on its last frame.
    return {"name": name, "frames": frames,
            "scripts": {"1": ["stop"], str(frames): ["stop", "hide"]},
            "children": [{"name": "ring", "shape": [{"line": [6, colour, 1]}, {"circle": [0, 0, 40]}],
                          "frames": [2, frames], "scale": 0.4, "tween": True,
                          "keys": [{"frame": frames, "scale": 1.6, "alpha": 0}]}]}


def field_symbols():
    syms = circle_symbols()
    syms.append(effect("BattleEffectNiceMC", "#64B4FF"))
    syms.append(effect("BattleEffectGoodMC", "#50E68C"))
    syms.append({"name": "BattleFishEnsyutuMC", "frames": 1, "children": [
        {"name": "nice", "symbol": "BattleEffectNiceMC"},
        {"name": "good", "symbol": "BattleEffectGoodMC"},
        # The critical flash is the library's own timeline clip (timeline_effects.json): it
        # rests on frame 2 and, played from there, hides itself on frame 20.
        {"name": "critical", "symbol": "batoru_effect_anime_critical_732"}]})
    syms.append({"name": "BattleFishMC", "frames": 1, "children": [
        {"name": "gyoeiDummy", "shape": [{"fill": "#202830", "alpha": 0.6}, {"ellipse": [-40, -25, 80, 50]}]},
        {"name": "dummy"},
        {"name": "fishEnsyutuMC", "symbol": "BattleFishEnsyutuMC"}]})
    # The harpoon: frame 1 at rest, a hit flash and shake from frame 2 to its last, 20.
    syms.append({"name": "BattleMoriMC", "frames": 20,
                 "scripts": {"1": ["stop"], "20": ["stop"]},
                 "children": [
                     # The harpoon picture stands upright; the field shows it at twice its size
                     # with its top left at (MORI_X, MORI_Y) in `mori`, so the holder stands where
                     # the picture's point lies on the clip's axis, MORI_TIP up from its origin: the
                     # harpoon points the way its rotation throws it.
                     {"name": "mori", "x": MORI_HOLDER[0], "y": MORI_HOLDER[1]},
                     # The hit flashes on that point.
                     {"name": "spark", "frames": [2, 12], "y": -MORI_TIP, "scale": 0.3, "tween": True,
                      "shape": [{"fill": "#FFFFFF", "alpha": 0.9},
                                {"poly": [0, -30, 8, -8, 30, 0, 8, 8, 0, 30, -8, 8, -30, 0, -8, -8]}],
                      "keys": [{"frame": 12, "scale": 1.4, "alpha": 0}]}]})
    word_children = []
    for i, (w, colour) in enumerate(WORDS, start=1):
        word_children.append(text("w" + str(i), w, 54, colour, 320, 70, x=-160, y=-35, frames=[i, i]))
    syms.append({"name": "BattleMoziInMC", "frames": 4, "scripts": {"1": ["stop"]},
                 "children": word_children})
    # The judgement word: pops up from frame 2, rises and fades, and stops on its last, 16.
    syms.append({"name": "BattleMoziMC", "frames": 16,
                 "scripts": {"1": ["stop"], "16": ["stop"]},
                 "children": [{"name": "mozi", "symbol": "BattleMoziInMC", "scale": 0.2, "tween": True,
                               "keys": [{"frame": 4, "scale": 1.1, "tween": True},
                                        {"frame": 6, "scale": 1.0},
                                        {"frame": 12, "scale": 1.0, "y": 0, "tween": True},
                                        {"frame": 16, "scale": 1.0, "y": -30, "alpha": 0}]}]})
    for n in ("", "2", "3"):
        syms.append({"name": "BattleEnsyutuUroko" + n + "MC", "frames": 1, "draw": [
            {"fill": "#E6F0FF", "alpha": 0.8}, {"ellipse": [-14, -10, 28, 20]}]})
    children = []
    for name, _, _, scale in CIRCLES:
        children.append({"name": name, "symbol": "Battle" + name[0].upper() + name[1:-2], "scale": scale})
    children += [
        {"name": "circleDummy"},
        {"name": "fishMC", "symbol": "BattleFishMC", "x": 0, "y": 0},
        {"name": "battleMoriMC", "symbol": "BattleMoriMC", "x": HARPOON_REST[0], "y": HARPOON_REST[1]},
        {"name": "battleMoziMC", "symbol": "BattleMoziMC"},
        {"name": "ensyutuUrokoMC", "symbol": "BattleEnsyutuUrokoMC", "x": -60, "y": 40},
        {"name": "ensyutuUroko2MC", "symbol": "BattleEnsyutuUroko2MC", "x": 0, "y": 60},
        {"name": "ensyutuUroko3MC", "symbol": "BattleEnsyutuUroko3MC", "x": 60, "y": 40},
    ]
    syms.append({"name": "BattleFieldMC", "frames": 1,
                 "draw": [{"fill": "#0A2A4A", "alpha": 0.55}, {"roundRect": [-300, -290, 600, 660, 40, 40]}],
                 "children": children})
    return syms


def bar(colour, w=200, h=16):
    return [{"fill": colour, "alpha": 1}, {"rect": [0, 0, w, h]}]


def panel_symbols():
    syms = [
        {"name": "HpGageBarMC", "frames": 1, "children": [
            {"name": "blue", "shape": bar("#3CA0FF")}, {"name": "red", "shape": bar("#FF3C3C")}]},
        {"name": "HpGageHeruMC", "frames": 1, "children": [
            {"name": "green", "shape": bar("#78E678")}, {"name": "yellow", "shape": bar("#FFE650")},
            {"name": "red", "shape": bar("#FF8C50")}]},
        {"name": "HpGageMC", "frames": 1,
         "draw": [{"fill": "#1A1A24", "alpha": 1}, {"roundRect": [-4, -4, 208, 24, 8, 8]}],
         "children": [
             {"name": "hpBarHeruMC", "symbol": "HpGageHeruMC"},
             {"name": "hpBar", "symbol": "HpGageBarMC"},
             text("hpText", "100/100", 18, "#FFFFFF", 200, 24, x=0, y=18)]},
    ]
    def panel(name, holder, colour):
        return {"name": name, "frames": 1,
                "draw": [{"fill": colour, "alpha": 0.85}, {"roundRect": [0, 0, 300, 96, 24, 24]},
                         {"fill": "#FFFFFF", "alpha": 0.9}, {"circle": [48, 48, 38]}],
                "children": [holder,
                             text("lvLabel", "Lv", 20, "#FFFFFF", 40, 28, x=96, y=12, align="left"),
                             text("level", "1", 26, "#FFFFFF", 120, 32, x=130, y=8, align="left"),
                             {"name": "gageMC", "symbol": "HpGageMC", "x": 92, "y": 54}]}
    syms.append({"name": "StatusPlayerHeadMC", "frames": 1, "children": [{"name": "head"}]})
    syms.append(panel("StatusEnemyMC", {"name": "enemyMC", "x": 48, "y": 48}, "#5A2430"))
    syms.append(panel("StatusPlayerMC", {"name": "playerMC", "symbol": "StatusPlayerHeadMC",
                                         "x": 48, "y": 48}, "#24405A"))
    syms.append({"name": "DamageNumbersMC", "frames": 1, "children": [
        {"name": "keta" + str(k)} for k in range(1, 5)]})
    syms.append({"name": "DamageMC", "frames": 1, "children": [
        {"name": "numbersMC", "symbol": "DamageNumbersMC"}]})
    return syms


def button_symbols():
    heru = []
    for r, colour in ((1, "#B4B4BE"), (2, "#E6C350"), (3, "#78DCF0")):
        heru.append({"name": "heru" + str(r), "shape": [
            {"fill": colour, "alpha": 0.95}, {"ellipse": [-46, -96, 92, 70]},
            {"fill": "#DCF0FF", "alpha": 0.7}, {"ellipse": [-26, -80, 52, 36]}]})
    return [
        {"name": "BattleButtonPlayerMC", "frames": 1, "children": [
            {"name": "body2", "y": FIGURE_Y_BUTTON}, {"name": "body", "y": FIGURE_Y_BUTTON},
            {"name": "head", "y": FIGURE_Y_BUTTON}]},
        {"name": "BattleHeruInMC", "frames": 1, "children": heru},
        # The helmet's hit flash plays from frame 2 and rests again on frame 1.
        {"name": "BattleHerumettoMC", "frames": 10, "scripts": {"1": ["stop"], "10": [{"gotoAndStop": 1}]},
         "children": [{"name": "_in", "symbol": "BattleHeruInMC"},
                      {"name": "flash", "frames": [2, 9], "alpha": 0.9, "tween": True,
                       "shape": [{"fill": "#FFFFFF", "alpha": 1}, {"circle": [0, -60, 56]}],
                       "keys": [{"frame": 9, "alpha": 0}]}]},
        {"name": "BattleButtonMC", "frames": 1,
         "draw": [{"fill": "#FFFFFF", "alpha": 0.01}, {"roundRect": [-150, -130, 300, 250, 40, 40]}],
         "children": [{"name": "playerMC", "symbol": "BattleButtonPlayerMC"},
                      {"name": "herumettoMC", "symbol": "BattleHerumettoMC", "visible": False}]},
    ]


def icon_row(name, count, colour, shape):
    children = []
    for i in range(1, count + 1):
        children.append({"name": "_" + str(i), "x": (i - 1) * 26,
                         "shape": [{"fill": colour, "alpha": 1}] + shape})
    return {"name": name, "frames": 1, "children": children}


def button(name, label, colour, w=150, h=64):
    return {"name": name, "frames": 1,
            "draw": [{"fill": colour, "alpha": 1}, {"roundRect": [-w / 2, -h / 2, w, h, 24, 24]}],
            "children": [text("label", label, 28, "#FFFFFF", w, 40, x=-w / 2, y=-18)]}


def pop_symbols():
    helmet = [{"ellipse": [-11, -10, 22, 18]}]
    charm = [{"roundRect": [-8, -11, 16, 22, 6, 6]}]
    syms = [
        icon_row("BattleHerumetto1MC", 2, "#B4B4BE", helmet),
        icon_row("BattleHerumetto2MC", 4, "#E6C350", helmet),
        icon_row("BattleHerumetto3MC", 6, "#78DCF0", helmet),
        icon_row("BattleOmamoriMC", 3, "#F06E8C", charm),
        icon_row("BattleUseLoupeDispMC", 3, "#F0E6A0", [{"circle": [0, 0, 10]}]),
        {"name": "BattlePowerUpDispMC", "frames": 1,
         "draw": [{"fill": "#8CF08C", "alpha": 1}, {"poly": [0, -14, 12, 0, 4, 0, 4, 14, -4, 14, -4, 0, -12, 0]}]},
        {"name": "BattleEnemySerifuMC", "frames": 1,
         # Wide enough for the longest line a fish says (16 characters) at 24 points.
         "draw": [{"fill": "#FFFFFF", "alpha": 0.95}, {"roundRect": [-205, -34, 410, 68, 30, 30]},
                  {"poly": [60, 30, 90, 30, 96, 56]}],
         "children": [text("enemySerifuText", "いい勝負", 24, "#283040", 400, 40, x=-200, y=-17)]},
        button("BattleYameruBtn", "にげる", "#785050"),
        button("BattleItemBtn", "アイテム", "#507850"),
    ]
    mc = [
        {"name": "battleFieldMC", "symbol": "BattleFieldMC", "x": 320, "y": 470},
        {"name": "statusPlayerMC", "symbol": "StatusPlayerMC", "x": 12, "y": 24},
        {"name": "statusEnemyMC", "symbol": "StatusEnemyMC", "x": 328, "y": 24},
        {"name": "enemySerifuMC", "symbol": "BattleEnemySerifuMC", "x": 420, "y": 170},
        {"name": "herumetto1MC", "symbol": "BattleHerumetto1MC", "x": 40, "y": 140},
        {"name": "herumetto2MC", "symbol": "BattleHerumetto2MC", "x": 40, "y": 140},
        {"name": "herumetto3MC", "symbol": "BattleHerumetto3MC", "x": 40, "y": 140},
        {"name": "omamori1MC", "symbol": "BattleOmamoriMC", "x": 40, "y": 176},
        {"name": "omamori2MC", "symbol": "BattleOmamoriMC", "x": 140, "y": 176},
        {"name": "powerUpDispMC", "symbol": "BattlePowerUpDispMC", "x": 250, "y": 150},
        {"name": "useLoupeDispMC", "symbol": "BattleUseLoupeDispMC", "x": 210, "y": 150},
        # The flee and item buttons stand beside the tap button, above the bottom 100 points
        # where the banner advert lies over the scene of play.
        {"name": "tapBtn", "symbol": "BattleButtonMC", "x": 320, "y": 960},
        {"name": "yameruBtn", "symbol": "BattleYameruBtn", "x": 90, "y": 960},
        {"name": "itemBtn", "symbol": "BattleItemBtn", "x": 550, "y": 960},
        {"name": "damagePlayerMC", "symbol": "DamageMC", "x": 160, "y": 210},
        {"name": "damageEnemyMC", "symbol": "DamageMC", "x": 480, "y": 210},
    ]
    syms.append({"name": "BattlePopBody", "frames": 9, "children": mc})
    syms.append({"name": "BattlePop", "frames": 9, "labels": {"open": 2, "close": 5},
                 "scripts": {"1": [{"gotoAndStop": 2}], "4": ["stop"], "9": ["stop"]},
                 "children": [{"name": "_mc", "symbol": "BattlePopBody", "alpha": 0, "tween": True,
                               "keys": [{"frame": 4, "alpha": 1}, {"frame": 5, "alpha": 1, "tween": True},
                                        {"frame": 9, "alpha": 0}]}]})
    # The boss battles' backdrops (haikei_004 and the others) are the field's backdrops, drawn
    # with the figures' clips (figures.json).
    return syms


def lose_symbols():
    # The fallen figure sinks and tips over; the defeat sound plays on its inner frame 8.
    fig = {"name": "BattleLosePlayerAnimMC", "frames": 16, "scripts": {"16": ["stop"]},
           "children": [{"name": "_in", "y": -20, "tween": True,
                         "keys": [{"frame": 8, "y": 10, "rotation": 60, "tween": True},
                                  {"frame": 16, "y": 20, "rotation": 80}]}]}
    # Centred on its origin, as every button is (its hit rectangle is): the trial mark lies inside
    # its face, under the label.
    ticket = {"name": "BattleLoseTicketBtn", "frames": 1,
              "draw": [{"fill": "#C88C28", "alpha": 1}, {"roundRect": [-150, -44, 300, 88, 30, 30]}],
              "children": [text("label", "チケットで復活", 28, "#FFFFFF", 220, 40, x=-140, y=-32, align="left"),
                           text("ticketNumText", "×0", 28, "#FFFFFF", 80, 40, x=70, y=-32, align="left"),
                           {"name": "otamesi", "symbol": "BattleLoseOtamesiMC", "x": -140, "y": 10}]}
    otamesi = {"name": "BattleLoseOtamesiMC", "frames": 1,
               "draw": [{"fill": "#E64646", "alpha": 1}, {"roundRect": [0, 0, 96, 26, 12, 12]}],
               "children": [text("label", "おためし", 16, "#FFFFFF", 96, 22, x=0, y=2)]}
    body = {"name": "BattleLosePopBody", "frames": 13,
            "draw": [{"fill": "#101828", "alpha": 0.92}, {"roundRect": [60, 250, 520, 640, 40, 40]}],
            "children": [
                {"name": "nameText", "x": 100, "y": 290,
                 "text": {"text": "", "size": 34, "color": "#FFFFFF", "width": 440, "height": 100, "align": "center"}},
                {"name": "losePlayerMC", "x": 320, "y": 470, "symbol": "BattleLosePlayerMC"},
                # The skip-ticket counter every offer of a ticket shares (gacha.json).
                {"name": "skipTicketCounterMC", "symbol": "SkipTicketCounterMC", "x": 320, "y": 582},
                {"name": "watchBtn", "symbol": "BattleLoseWatchBtn", "x": 320, "y": 660},
                {"name": "ticketBtn", "symbol": "BattleLoseTicketBtn", "x": 320, "y": 660},
                {"name": "fukkatuBtn", "symbol": "BattleLoseFukkatuBtn", "x": 320, "y": 760},
                {"name": "fukkatuDekinaiBtn", "symbol": "BattleLoseFukkatuDekinaiBtn", "x": 320, "y": 760},
                {"name": "akirameruBtn", "symbol": "BattleLoseAkirameruBtn", "x": 320, "y": 850},
            ]}
    return [
        fig,
        {"name": "BattleLosePlayerMC", "frames": 1, "children": [{"name": "_in", "symbol": "BattleLosePlayerAnimMC"}]},
        ticket, otamesi,
        button("BattleLoseWatchBtn", "動画を見て復活", "#2878C8", 300, 88),
        button("BattleLoseFukkatuBtn", "復活のお守り", "#C84678", 300, 72),
        button("BattleLoseFukkatuDekinaiBtn", "お守りがない", "#505058", 300, 72),
        button("BattleLoseAkirameruBtn", "あきらめる", "#785050", 220, 64),
        body,
        {"name": "BattleLosePop", "frames": 13, "labels": {"open": 2, "close": 7},
         "scripts": {"1": [{"gotoAndStop": 2}], "6": ["stop"], "13": ["stop"]},
         "children": [
             {"name": "bg", "shape": [{"fill": "#000000", "alpha": 1}, {"rect": [0, -80, 640, 1280]}], "alpha": 0.5},
             {"name": "_mc", "symbol": "BattleLosePopBody", "alpha": 0, "scale": 1, "tween": True,
              "keys": [{"frame": 6, "alpha": 1}, {"frame": 7, "alpha": 1, "tween": True}, {"frame": 13, "alpha": 0}]}]},
    ]


def result_part_symbols():
    letters = []
    for i, (name, colour) in enumerate((("F", "#8C8C96"), ("E", "#64A064"), ("D", "#50A0C8"), ("C", "#6478DC"),
                                         ("B", "#A064DC"), ("A", "#E68C3C"), ("S", "#F0C828"))):
        letters.append({"name": "rare_" + name.lower(), "symbol": "RareLetter" + name + "MC"})
    syms = []
    for i, (name, colour) in enumerate((("F", "#8C8C96"), ("E", "#64A064"), ("D", "#50A0C8"), ("C", "#6478DC"),
                                         ("B", "#A064DC"), ("A", "#E68C3C"), ("S", "#F0C828"))):
        syms.append({"name": "RareLetter" + name + "MC", "frames": 1,
                     "draw": [{"fill": colour, "alpha": 1}, {"roundRect": [-26, -26, 52, 52, 14, 14]}],
                     "children": [text("letter", name, 36, "#FFFFFF", 52, 46, x=-26, y=-24)]})
    syms.append({"name": "RareDispMC", "frames": 1, "children": letters})
    syms.append({"name": "ExpBarMC", "frames": 1,
                 "draw": [{"fill": "#1A1A24", "alpha": 1}, {"roundRect": [-4, -4, 308, 28, 10, 10]}],
                 "children": [
                     {"name": "keikenBar", "shape": [{"fill": "#50D2FF", "alpha": 1}, {"rect": [0, 0, 300, 20]}]},
                     text("tugiLabel", "つぎのLvまで", 18, "#506070", 140, 24, x=0, y=26, align="left"),
                     text("tugiLvText", "0", 20, "#283040", 150, 24, x=150, y=26, align="right"),
                     # The level-up burst is the library's own timeline clip
                     # (timeline_effects.json): played from frame 1, it hides itself on frame 10.
                     {"name": "levelUpEfectMC", "symbol": "batoru_result_levelup_effect_490", "x": 150,
                      "y": 10}]})
    return syms


def result_symbols():
    info = {"name": "BattleResultInfoMC", "frames": 1,
            "draw": [{"fill": "#FFFFFF", "alpha": 0.95}, {"roundRect": [-270, -150, 540, 330, 30, 30]}],
            "children": [
                text("enemyNoText", "- No.1 -", 22, "#506070", 300, 30, x=-150, y=-140),
                text("enemyNameText", "", 34, "#283040", 400, 44, x=-200, y=-110),
                {"name": "rareMC", "symbol": "RareDispMC", "x": 220, "y": -100},
                text("lvLabel", "Lv", 22, "#283040", 40, 30, x=-250, y=-50, align="left"),
                text("levelText", "1", 30, "#283040", 80, 36, x=-212, y=-56, align="left"),
                text("statusNameText", "", 26, "#283040", 300, 36, x=-120, y=-54, align="left"),
                {"name": "expBarMC", "symbol": "ExpBarMC", "x": -150, "y": -10},
                {"name": "kameMC", "x": -200, "y": 110},
                {"name": "kamePicMC", "x": -200, "y": 110, "shape": [
                    {"fill": "#78B48C", "alpha": 1}, {"ellipse": [-44, -30, 88, 60]}]},
                {"name": "kameSerifuText", "x": -140, "y": 60,
                 "text": {"text": "", "size": 22, "color": "#283040", "width": 390, "height": 80, "align": "left"}},
            ]}
    figure = {"name": "ResultElementMC", "frames": 1, "children": [
        {"name": "lightMC", "shape": [{"fill": "#FFF6C8", "alpha": 0.35}, {"circle": [0, -40, 110]}]},
        {"name": "mori"}, {"name": "body", "y": FIGURE_Y}, {"name": "head", "y": FIGURE_Y}]}
    new = {"name": "BattleResultNewMC", "frames": 12, "children": [
        {"name": "badge", "shape": [{"fill": "#E63C50", "alpha": 1}, {"roundRect": [-60, -22, 120, 44, 20, 20]}],
         "scale": 1, "tween": True, "keys": [{"frame": 6, "scale": 1.15, "tween": True}, {"frame": 12, "scale": 1}]},
        text("label", "NEW!", 28, "#FFFFFF", 120, 40, x=-60, y=-20)]}
    # The inner animation runs once from the opening: the panel slides in, the diver rises; it
    # holds its last frame, 20 (the raised pose and the win sound come at 16).
    body = {"name": "BattleResultBody", "frames": 20, "scripts": {"20": ["stop"]},
            "children": [
                {"name": "title", "y": 110, "x": 120, "frames": [1, 20],
                 "text": {"text": "ハント成功！", "size": 54, "color": "#FFF08C", "width": 400, "height": 70,
                          "align": "center"}},
                {"name": "resultElementMC", "symbol": "ResultElementMC", "x": 180, "y": 420, "tween": True,
                 "keys": [{"frame": 16, "y": 380}]},
                {"name": "newMC", "symbol": "BattleResultNewMC", "x": 520, "y": 250},
                # The card and the buttons stand above the banner advert at the foot of the stage
                # (its top at 1020).
                {"name": "infoMC", "symbol": "BattleResultInfoMC", "x": 320, "y": 690, "alpha": 0, "tween": True,
                 "keys": [{"frame": 10, "alpha": 1}]},
                {"name": "closeBtn", "symbol": "BattleResultCloseBtn", "x": 200, "y": 940},
                {"name": "shareBtn", "symbol": "BattleResultShareBtn", "x": 440, "y": 940},
            ]}
    return [
        info, figure, new, body,
        button("BattleResultCloseBtn", "とじる", "#3C78C8", 200, 72),
        button("BattleResultShareBtn", "シェア", "#3CA078", 200, 72),
        {"name": "BattleResultFishMC", "frames": 1},
        {"name": "BattleResultPop", "frames": 12, "labels": {"open": 2, "close": 5},
         "scripts": {"1": [{"gotoAndStop": 2}], "4": ["stop"], "11": ["stop"]},
         "children": [
             {"name": "bg", "shape": [{"fill": "#000000", "alpha": 1}, {"rect": [0, -80, 640, 1280]}], "alpha": 0.4},
             {"name": "_mc", "symbol": "BattleResultBody", "alpha": 0, "tween": True,
              "keys": [{"frame": 4, "alpha": 1}, {"frame": 5, "alpha": 1, "tween": True}, {"frame": 11, "alpha": 0}]},
             {"name": "fish", "symbol": "BattleResultFishMC", "x": 440, "y": 400, "scale": 1.6}]},
    ]


def levelup_symbols():
    rays = []
    for i in range(12):
        import math
        a = i * math.pi / 6
        b = a + math.pi / 18
        rays += [{"poly": [0, 0, 400 * math.cos(a), 400 * math.sin(a), 400 * math.cos(b), 400 * math.sin(b)]}]
    light = {"name": "LevelUpLightMC", "frames": 1, "draw": [{"fill": "#FFF6B4", "alpha": 0.25}] + rays}
    figure = {"name": "LevelUpPlayerMC", "frames": 1, "children": [
        {"name": "shitaDummy"}, {"name": "body2", "y": FIGURE_Y}, {"name": "body", "y": FIGURE_Y},
        {"name": "head", "y": FIGURE_Y},
        {"name": "ueDummy"}, {"name": "mori"}]}
    level_in = {"name": "LevelUpLevelInMC", "frames": 1,
                "children": [text("lvLabel", "Lv", 40, "#FFF08C", 80, 50, x=-120, y=-20, align="left"),
                             text("level", "2", 72, "#FFFFFF", 160, 84, x=-50, y=-44, align="left")]}
    level = {"name": "LevelUpLevelMC", "frames": 10, "scripts": {"1": ["stop"], "10": ["stop"]},
             "children": [{"name": "_in", "symbol": "LevelUpLevelInMC", "tween": True,
                           "keys": [{"frame": 2, "scale": 1.3, "tween": True}, {"frame": 10, "scale": 1}]}]}
    status = {"name": "LevelUpStatusMC", "frames": 1,
              "draw": [{"fill": "#FFFFFF", "alpha": 0.9}, {"roundRect": [-200, -34, 400, 68, 24, 24]}],
              "children": [text("hpLabel", "HP", 28, "#283040", 60, 40, x=-190, y=-20, align="left"),
                           text("beforeHP", "100", 32, "#283040", 100, 44, x=-120, y=-22),
                           text("arrow", "→", 32, "#E65050", 50, 44, x=-10, y=-22),
                           text("afterHP", "105", 32, "#E65050", 100, 44, x=50, y=-22)]}
    tap = {"name": "LevelUpTapAreaMC", "frames": 1,
           "draw": [{"fill": "#FFFFFF", "alpha": 0.01}, {"rect": [-120, -180, 240, 300]}]}
    # The inner animation rests on frame 1 until played from 2; it holds its last frame, 24.
    body = {"name": "LevelUpBody", "frames": 24, "scripts": {"1": ["stop"], "24": ["stop"]},
            "children": [
                {"name": "lightMC", "symbol": "LevelUpLightMC", "x": 320, "y": 460},
                {"name": "title", "x": 120, "y": 150, "frames": [2, 24], "alpha": 0, "tween": True,
                 "keys": [{"frame": 8, "alpha": 1}],
                 "text": {"text": "レベルアップ！", "size": 60, "color": "#FFF08C", "width": 400, "height": 80,
                          "align": "center"}},
                {"name": "levelUpPlayerMC", "symbol": "LevelUpPlayerMC", "x": 320, "y": 520},
                {"name": "playerTapAreaMC", "symbol": "LevelUpTapAreaMC", "x": 320, "y": 520},
                {"name": "levelMC", "symbol": "LevelUpLevelMC", "x": 320, "y": 730},
                {"name": "statusMC", "symbol": "LevelUpStatusMC", "x": 320, "y": 840},
                {"name": "closeBtnAnim", "x": 320, "y": 980, "shape": [
                    {"fill": "#3C78C8", "alpha": 0.5}, {"roundRect": [-100, -36, 200, 72, 24, 24]}]},
                {"name": "closeBtn", "symbol": "LevelUpCloseBtn", "x": 320, "y": 980},
            ]}
    return [light, figure, level_in, level, status, tap, body, button("LevelUpCloseBtn", "とじる", "#3C78C8", 200, 72),
            {"name": "LevelUpPop", "frames": 13, "labels": {"open": 2, "close": 7},
             "scripts": {"1": [{"gotoAndStop": 2}], "6": ["stop"], "13": ["stop"]},
             "children": [
                 {"name": "bg", "shape": [{"fill": "#000000", "alpha": 1}, {"rect": [0, -80, 640, 1280]}], "alpha": 0.6},
                 {"name": "_mc", "symbol": "LevelUpBody", "alpha": 0, "tween": True,
                  "keys": [{"frame": 6, "alpha": 1}, {"frame": 7, "alpha": 1, "tween": True}, {"frame": 13, "alpha": 0}]}]}]


def main():
    doc = {"symbols": field_symbols() + panel_symbols() + button_symbols() + pop_symbols() + lose_symbols()
           + result_part_symbols() + result_symbols() + levelup_symbols()}
    content_writer.write_json(OUT, doc)


if __name__ == "__main__":
    main()
