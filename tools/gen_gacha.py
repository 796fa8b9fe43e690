#!/usr/bin/env python3
"""Writes content/library/gacha.json: the gacha screen with its two pages, the capsule machine
(three looks: 1 normal, 2 dress-up, 3 miracle), the capsule reveal, the result panels and cells
of both draws, the miracle offer, the advert-spin offer, the dress-up line-up and the skip-ticket
counter, drawn as vector shapes in the look of the collection screens (tools/gen_shops.py).

Every dialog sits on the shared dialog timeline: frame 1 goes to 2 and stops, "open" (2) plays to
a stop at 6, "close" (7) plays to a stop at 13. The machine's inner clip `_in` rests on frame 1 and
plays to its last frame, with "SE_pan" where the capsules drop; the reveal rests on frame 2 and
plays to a stop at 46, with "SE_kiraan" on frame 36 where the prize shows."""
import math
import os
import sys
import content_writer

sys.path.insert(0, os.path.dirname(__file__))
from gen_shops import (BLUE, CARD, CREAM, GOLD, GREEN, GREY, INK, INK_SOFT, NAVY, NAVY_2, ORANGE,  # noqa: E402
                       PURPLE, RED, RIM, button_symbol, darker, panel, pop, shape, text)

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "gacha.json")

PINK = "#E86A9A"
LOOKS = [("#2F80C8", "#7FC4F5"), ("#E86A9A", "#FFC2DA"), ("#E0A526", "#FFE27A")]  # normal, dress-up, miracle
TIERS = ["#F2C14E", "#8FB6E8", "#B6D98A"]  # tier 1 gold, 2 silver-blue, 3 green


def stop_each(frames):
    return {str(f): ["stop"] for f in range(1, frames + 1)}


def looks(name, draw_of):
    """A clip of three frames, one look per frame, each stopped."""
    return {"name": name, "frames": 3, "scripts": stop_each(3),
            "children": [shape("look%d" % (k + 1), draw_of(k), frames=[k + 1, k + 1]) for k in range(3)]}


def star(cx, cy, r, colour, alpha=1):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts += [round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)]
    return [{"fill": colour, "alpha": alpha}, {"poly": pts}]


def capsule_draw(colour, r=34):
    return [{"fill": "#000000", "alpha": 0.25}, {"circle": [3, 5, r]},
            {"fill": "#FFFFFF", "alpha": 1}, {"circle": [0, 0, r]},
            {"fill": colour, "alpha": 1}, {"poly": semicircle(r)},
            {"fill": darker(colour), "alpha": 1}, {"rect": [-r, -3, 2 * r, 6]},
            {"fill": "#FFFFFF", "alpha": 0.55}, {"ellipse": [-r * 0.6, -r * 0.75, r * 0.7, r * 0.4]}]


def semicircle(r, steps=12, upper=True):
    pts = []
    for k in range(steps + 1):
        a = math.pi + math.pi * k / steps if upper else math.pi * k / steps
        pts += [round(r * math.cos(a), 2), round(r * math.sin(a), 2)]
    return pts


def capsule_symbols():
    out = [looks("GachaCapsuleInMC", lambda k: capsule_draw(TIERS[k])),
           {"name": "GachaCapsuleMC", "frames": 1, "children": [{"name": "_in", "symbol": "GachaCapsuleInMC"}]}]
    # The opened halves of the reveal, by tier.
    def halves(k):
        c = TIERS[k]
        up = [{"fill": c, "alpha": 1}, {"poly": [p + (-40 if i % 2 == 0 else -30) for i, p in enumerate(semicircle(44))]}]
        down = [{"fill": "#FFFFFF", "alpha": 1},
                {"poly": [p + (40 if i % 2 == 0 else 34) for i, p in enumerate(semicircle(44, upper=False))]}]
        return up + down
    out.append(looks("GachaCapsuleHalvesInMC", halves))
    out.append({"name": "GachaCapsuleHalvesMC", "frames": 1, "children": [{"name": "_in", "symbol": "GachaCapsuleHalvesInMC"}]})
    out.append(looks("GachaRevealCapsuleMC", lambda k: capsule_draw(TIERS[k], 70)))
    return out


# ---- the machine --------------------------------------------------------------------------

def machine_parts():
    def body(k):
        c, light = LOOKS[k]
        d = [{"fill": "#000000", "alpha": 0.3}, {"roundRect": [-150, 36, 310, 250, 40, 40]},
             {"fill": darker(c), "alpha": 1}, {"roundRect": [-155, 26, 310, 250, 40, 40]},
             {"fill": c, "alpha": 1}, {"roundRect": [-155, 20, 310, 240, 40, 40]},
             {"fill": "#FFFFFF", "alpha": 0.18}, {"roundRect": [-140, 30, 280, 40, 20, 20]},
             {"fill": "#0B2239", "alpha": 1}, {"roundRect": [30, 160, 100, 80, 20, 20]},
             {"fill": light, "alpha": 1}, {"roundRect": [-130, 200, 130, 40, 16, 16]}]
        if k == 2:
            for i in range(5):
                d += star(-120 + i * 60, 100, 12, "#FFFFFF", 0.8)
        if k == 1:
            for i in range(4):
                d += [{"fill": "#FFFFFF", "alpha": 0.7}, {"circle": [-110 + i * 70, 104, 10]},
                      {"fill": light, "alpha": 1}, {"circle": [-110 + i * 70, 104, 5]}]
        return d

    def dome(k):
        c, light = LOOKS[k]
        d = [{"fill": "#DFF6FF", "alpha": 0.55}, {"circle": [0, -110, 150]},
             {"fill": "#FFFFFF", "alpha": 0.4}, {"ellipse": [-110, -240, 90, 60]},
             {"fill": "#FFFFFF", "alpha": 0}, {"line": [8, light, 1]}, {"circle": [0, -110, 150]}, {"noLine": True}]
        for i, (x, y) in enumerate([(-80, -60), (-20, -40), (50, -70), (90, -20), (-100, -10), (10, 0), (-40, -110), (70, -130)]):
            d += [{"fill": "#FFFFFF", "alpha": 1}, {"circle": [x, y, 24]},
                  {"fill": [TIERS[i % 3], PINK, LOOKS[k][0]][i % 3], "alpha": 1},
                  {"poly": [p + (x if j % 2 == 0 else y) for j, p in enumerate(semicircle(24))]}]
        return d

    def handle(k):
        c, light = LOOKS[k]
        return [{"fill": "#E9EEF2", "alpha": 1}, {"circle": [0, 0, 42]},
                {"fill": light, "alpha": 1}, {"circle": [0, 0, 34]},
                {"fill": darker(c), "alpha": 1}, {"roundRect": [-40, -9, 80, 18, 9, 9]},
                {"fill": "#FFFFFF", "alpha": 0.5}, {"circle": [-10, -12, 8]}]

    def tray(k):
        c, _ = LOOKS[k]
        return [{"fill": darker(c, 0.5), "alpha": 1}, {"roundRect": [-60, -20, 120, 50, 20, 20]},
                {"fill": "#061A2E", "alpha": 1}, {"roundRect": [-48, -12, 96, 30, 14, 14]}]

    return [looks("GachaMachineBodyMC", body), looks("GachaMachineDomeMC", dome),
            looks("GachaMachineHandleMC", handle), looks("GachaMachineTrayMC", tray)]


def machine_in():
    frames = 30
    kids = [{"name": "_gacha2", "symbol": "GachaMachineDomeMC", "x": 0, "y": 0},
            {"name": "_gacha1", "symbol": "GachaMachineBodyMC", "x": 0, "y": 0},
            {"name": "_ohire", "symbol": "GachaMachineTrayMC", "x": 80, "y": 250},
            {"name": "_hire", "symbol": "GachaMachineHandleMC", "x": -65, "y": 120, "tween": True,
             "keys": [{"frame": 2, "rotation": 0, "tween": True}, {"frame": 14, "rotation": 360, "tween": True},
                      {"frame": 16, "rotation": 360}]}]
    # The three capsules drop from the outlet one after another and roll out in front.
    for i in range(3):
        start = 16 + i * 3
        end_x = -150 + i * 150
        kids.append({"name": "_kapuseru%d" % (i + 1), "symbol": "GachaCapsuleMC", "x": 80, "y": 200, "alpha": 0,
                     "keys": [{"frame": start, "x": 80, "y": 200, "alpha": 1, "tween": True},
                              {"frame": start + 4, "x": 80, "y": 330, "alpha": 1, "tween": True},
                              {"frame": min(start + 10, frames), "x": end_x, "y": 380, "alpha": 1}]})
    return {"name": "GachaMachineInMC", "frames": frames, "labels": {"SE_pan": 22},
            "scripts": {"1": ["stop"], str(frames): ["stop"]}, "children": kids}


def machine():
    tap = {"name": "GachaTapHintMC", "frames": 24, "children": [
        shape("plate", [{"fill": "#061A2E", "alpha": 0.8}, {"roundRect": [-150, -30, 300, 60, 30, 30]}]),
        text("label", "タップしてまわそう！", 26, "#FFFFFF", 300, 36, x=-150, y=-18, bold=True)]}
    tap["children"][1]["keys"] = [{"frame": 1, "alpha": 1, "tween": True}, {"frame": 12, "alpha": 0.35, "tween": True},
                                  {"frame": 24, "alpha": 1}]
    outer = {"name": "GachaMachineMC", "frames": 8, "scripts": {"1": ["stop"], "8": ["stop"]}, "children": [
        {"name": "_in", "symbol": "GachaMachineInMC", "x": 320, "y": 500, "scale": 0.6, "alpha": 0, "tween": True,
         "keys": [{"frame": 2, "scale": 0.6, "alpha": 0, "tween": True}, {"frame": 8, "scale": 1, "alpha": 1}]},
        {"name": "_tap", "symbol": "GachaTapHintMC", "x": 320, "y": 940}]}
    return [tap, machine_in(), outer]


# ---- the reveal ---------------------------------------------------------------------------

def reveal():
    frames = 46
    rays = []
    for k in range(12):
        a0, a1 = math.radians(k * 30), math.radians(k * 30 + 12)
        rays += [{"fill": "#FFF6C8", "alpha": 0.35},
                 {"poly": [0, 0, round(420 * math.cos(a0), 1), round(420 * math.sin(a0), 1),
                           round(420 * math.cos(a1), 1), round(420 * math.sin(a1), 1)]}]
    info = {"name": "GachaRevealInfoMC", "frames": 1, "children": [
        shape("plate", [{"fill": "#061A2E", "alpha": 0.85}, {"roundRect": [-230, -40, 460, 110, 30, 30]},
                        {"fill": "#FFFFFF", "alpha": 0}, {"line": [3, RIM, 1]}, {"roundRect": [-230, -40, 460, 110, 30, 30]}]),
        {"name": "rareMC", "symbol": "GachaRankMC", "x": -170, "y": 14},
        text("nameText", "", 30, "#FFFFFF", 330, 40, x=-120, y=-4, bold=True),
        {"name": "levelUpMC", "symbol": "GachaLevelUpMarkMC", "x": 0, "y": -70}]}
    rank = looks("GachaRankMC", lambda k: [{"fill": darker(TIERS[k]), "alpha": 1}, {"circle": [0, 2, 40]},
                                            {"fill": TIERS[k], "alpha": 1}, {"circle": [0, 0, 38]}]
                 + sum([star(-16 + j * 16, -4 if j != 1 else -12, 9, "#FFFFFF") for j in range(3 - k)], []))
    rank["children"] += [text("t%d" % (k + 1), "%d等" % (k + 1), 22, INK, 80, 28, x=-40, y=10, bold=True, frames=[k + 1, k + 1])
                         for k in range(3)]
    lvl = {"name": "GachaLevelUpMarkMC", "frames": 1, "draw": [
        {"fill": RED, "alpha": 1}, {"roundRect": [-110, -22, 220, 44, 22, 22]}],
        "children": [text("label", "レベルアップ！", 26, "#FFFFFF", 220, 32, x=-110, y=-16, bold=True)]}
    new = {"name": "GachaNewMarkMC", "frames": 1, "draw": star(0, 0, 56, RED) + star(0, 0, 48, "#FF7A7A"),
           "children": [text("label", "NEW", 28, "#FFFFFF", 100, 34, x=-50, y=-18, bold=True)]}
    dup = {"name": "GachaDaburiMarkMC", "frames": 1, "draw": [
        {"fill": GREY, "alpha": 1}, {"roundRect": [-120, -24, 240, 48, 24, 24]}],
        "children": [text("label", "もってる→チケット1枚", 22, "#FFFFFF", 240, 30, x=-120, y=-14, bold=True)]}
    body = {"name": "GachaGetAnimeMC", "frames": frames, "labels": {"SE_kiraan": 36},
            "scripts": {"1": [{"gotoAndStop": 2}], str(frames): ["stop"]}, "children": [
        shape("dim", [{"fill": "#020B16", "alpha": 0.7}, {"rect": [-320, -600, 640, 1300]}]),
        shape("rays", rays, alpha=0, tween=True,
              keys=[{"frame": 2, "alpha": 0, "rotation": 0, "tween": True}, {"frame": 30, "alpha": 0, "rotation": 20, "tween": True},
                    {"frame": 36, "alpha": 1, "rotation": 30, "tween": True}, {"frame": 46, "alpha": 1, "rotation": 60}]),
        {"name": "capsuleMC", "symbol": "GachaRevealCapsuleMC", "y": 600, "scale": 0.6, "tween": True,
         "keys": [{"frame": 2, "y": 600, "scale": 0.6, "alpha": 1, "tween": True},
                  {"frame": 14, "y": 0, "scale": 1.2, "alpha": 1, "rotation": 0, "tween": True},
                  {"frame": 22, "y": 0, "scale": 1.2, "alpha": 1, "rotation": -12, "tween": True},
                  {"frame": 28, "y": 0, "scale": 1.2, "alpha": 1, "rotation": 12},
                  {"frame": 30, "alpha": 0}]},
        {"name": "capsule2MC", "symbol": "GachaCapsuleHalvesMC", "alpha": 0, "scale": 1.2, "tween": False,
         "keys": [{"frame": 30, "alpha": 1, "scale": 1.2, "tween": True}, {"frame": 40, "alpha": 0, "scale": 2.2}]},
        {"name": "elementMC", "alpha": 0, "scale": 0.2, "keys": [
            {"frame": 30, "alpha": 0, "scale": 0.2, "tween": True}, {"frame": 36, "alpha": 1, "scale": 1.6, "tween": True},
            {"frame": 40, "alpha": 1, "scale": 1.4}]},
        {"name": "newMC", "symbol": "GachaNewMarkMC", "x": 130, "y": -120, "alpha": 0,
         "keys": [{"frame": 36, "alpha": 1}]},
        {"name": "daburiMC", "symbol": "GachaDaburiMarkMC", "x": 0, "y": 130, "alpha": 0,
         "keys": [{"frame": 36, "alpha": 1}]},
        {"name": "infomationMC", "symbol": "GachaRevealInfoMC", "y": 230, "alpha": 0,
         "keys": [{"frame": 36, "alpha": 0, "y": 260, "tween": True}, {"frame": 42, "alpha": 1, "y": 230}]}]}
    return [rank, lvl, new, dup, info, body]


# ---- result cells -------------------------------------------------------------------------

def waku(k, w=150):
    c = TIERS[2 - k] if k < 3 else GREY  # frame 1 tier 3, 2 tier 2, 3 tier 1
    h = w / 2
    return [{"fill": darker(c), "alpha": 1}, {"roundRect": [-h - 6, -h - 6, w + 12, w + 12, 30, 30]},
            {"fill": c, "alpha": 1}, {"roundRect": [-h - 3, -h - 3, w + 6, w + 6, 28, 28]},
            {"fill": CARD, "alpha": 1}, {"roundRect": [-h + 5, -h + 5, w - 10, w - 10, 22, 22]}]


def cells():
    out = [looks("GachaWakuMC", lambda k: waku(k)), looks("GachaWaku2MC", lambda k: waku(k, 110))]
    out.append({"name": "GachaGetElementMC", "frames": 1, "children": [
        {"name": "wakuMC", "symbol": "GachaWakuMC"},
        {"name": "elementMC", "x": -50, "y": -56},
        text("elementNameText", "", 20, "#FFFFFF", 180, 28, x=-90, y=84, bold=True)]})
    ticket = [{"fill": "#F2C14E", "alpha": 1}, {"poly": [-44, -26, 44, -26, 44, -8, 36, 0, 44, 8, 44, 26, -44, 26, -44, 8, -36, 0, -44, -8]},
              {"fill": "#FFFFFF", "alpha": 0}, {"line": [2, "#B8860B", 1]}, {"rect": [-28, -18, 56, 36]}, {"noLine": True}]
    hako_labels = [text("_%d" % (s - 1), "海底%d層で入荷" % (s - 1), 16, "#FFFFFF", 100, 40, x=-50, y=8, wrap=True)
                   for s in range(2, 7)]
    out += [
        {"name": "GachaTicketSignMC", "frames": 1, "draw": ticket,
         "children": [text("label", "チケット", 16, INK, 80, 22, x=-40, y=-11, bold=True)]},
        {"name": "GachaHakoMC", "frames": 1, "draw": [
            {"fill": "#5A3A1E", "alpha": 1}, {"roundRect": [-44, -40, 88, 80, 10, 10]},
            {"fill": "#8A5A2E", "alpha": 1}, {"roundRect": [-40, -36, 80, 30, 8, 8]},
            {"fill": GOLD, "alpha": 1}, {"roundRect": [-8, -16, 16, 20, 4, 4]}], "children": hako_labels},
        {"name": "GachaGetKisekaeElementMC", "frames": 1, "children": [
            {"name": "wakuMC", "symbol": "GachaWakuMC"},
            {"name": "waku2MC", "symbol": "GachaWaku2MC"},
            {"name": "elementMC"},
            {"name": "ticketDispMC", "symbol": "GachaTicketSignMC"},
            shape("kabuseMC", [{"fill": "#061A2E", "alpha": 0.55}, {"roundRect": [-52, -52, 104, 104, 20, 20]}]),
            {"name": "hakoMC", "symbol": "GachaHakoMC"},
            {"name": "newMC", "symbol": "GachaNewMarkMC", "x": 52, "y": -56, "scale": 0.6},
            {"name": "levelUpTextMC", "symbol": "GachaLevelUpMarkMC", "y": 92, "scale": 0.7}]}]
    return out


# ---- buttons and small panels -------------------------------------------------------------

def pill(name, label, colour, w=260, h=84, size=28, sub=None, label_y=None, extra=()):
    """A button; its label at `label_y` (the top of its box) when given, or above `sub` when
    there is one."""
    extra = list(extra)
    if sub:
        extra.append(text("subText", sub, 18, "#FFFFFF", w, 24, x=-w / 2, y=10))
        label_y = -h / 2 + 8
    return button_symbol(name, label, colour, w, h, size, extra=extra, label_y=label_y)


def ticket_button(name, label, colour):
    # The ticket count under the label, the trial mark beside it in the lower right corner,
    # both inside the face.
    return pill(name, label, colour, 300, 90, 26, label_y=-34, extra=[
        text("ticketNumText", "×0", 26, "#FFFFFF", 160, 34, x=-80, y=0, bold=True),
        {"name": "otamesi", "symbol": "GachaOtamesiMarkMC", "x": 94, "y": 20}])


def small_panels():
    return [
        {"name": "GachaOtamesiMarkMC", "frames": 1, "draw": [{"fill": RED, "alpha": 1}, {"roundRect": [-46, -16, 92, 32, 16, 16]}],
         "children": [text("label", "おためし", 18, "#FFFFFF", 92, 24, x=-46, y=-11, bold=True)]},
        # The skip-ticket counter of every offer that takes a ticket (the gacha's, the rewards',
        # the recovery offer's, the quest reset's and the defeat dialog's): the stock against its
        # size, and beside a small clock the time to the stock's next refill.
        {"name": "SkipTicketCounterMC", "frames": 1, "draw": [
            {"fill": "#061A2E", "alpha": 0.9}, {"roundRect": [-170, -22, 340, 44, 20, 20]},
            {"fill": "#FFFFFF", "alpha": 0}, {"line": [2, RIM, 1]}, {"roundRect": [-170, -22, 340, 44, 20, 20]},
            {"noLine": True},
            {"fill": "#FFFFFF", "alpha": 1}, {"circle": [50, 0, 11]},
            {"fill": "#061A2E", "alpha": 1}, {"rect": [49, -8, 2, 9]}, {"rect": [49, -1, 7, 2]}],
         "children": [text("caption", "スキップチケット", 18, RIM, 150, 26, x=-160, y=-13, align="left"),
                      text("stockText", "0/0", 22, "#FFFFFF", 60, 30, x=-14, y=-15, bold=True),
                      text("timeText", "", 20, "#FFFFFF", 100, 28, x=64, y=-14, align="left")]},
        pill("GachaCloseBtn", "とじる", GREY, 220, 76),
        {"name": "GachaTapAreaMC", "frames": 1, "draw": [{"fill": "#000000", "alpha": 0.01}, {"rect": [0, 0, 640, 1120]}]},
        pill("GachaMawasuBtn", "まわす", ORANGE, 300, 96, 34),
        pill("GachaMawasenaiBtn", "", GREY, 300, 96, 30),
        pill("GachaCoolBtn", "じゅんび中…", GREY, 300, 96, 30),
        pill("GachaPearlBtn", "パール10こで", PINK, 300, 96, 26, "まわす"),
        pill("GachaTicketBtn", "チケット5枚で", GREEN, 300, 96, 26, "まわす"),
        pill("GachaAdBtn", "動画を見て", BLUE, 300, 96, 26, "まわす"),
        pill("GachaSyousaiBtn", "ラインナップ", PURPLE, 220, 64, 24),
        pill("GachaSkipBtn", "スキップ ▶▶", "#3B4E63", 200, 60, 24),
        ticket_button("GachaTicketUseBtn", "スキップチケットで", GREEN),
        pill("GachaNormalSpinBtn", "ふつうにまわす", BLUE, 300, 96, 28),
        pill("GachaMiracleAdBtn", "動画でミラクル", ORANGE, 300, 96, 28),
        pill("GachaNoWatchBtn", "やめておく", GREY, 240, 80, 26),
        pill("GachaAdWatchBtn", "動画を見る", ORANGE, 300, 96, 30),
        pill("GachaAdMirenaiBtn", "動画を見る", "#5F6B77", 300, 96, 30),
        {"name": "GachaYajirushiMC", "frames": 24, "children": [
            shape("arrow", [{"fill": darker(GOLD), "alpha": 1}, {"poly": [-30, -56, 30, -56, 30, -6, 55, -6, 0, 54, -55, -6, -30, -6]},
                            {"fill": GOLD, "alpha": 1}, {"poly": [-30, -60, 30, -60, 30, -10, 55, -10, 0, 50, -55, -10, -30, -10]}],
                  tween=True, keys=[{"frame": 1, "y": 0, "tween": True}, {"frame": 12, "y": 18, "tween": True}, {"frame": 24, "y": 0}])]},
    ]


def interval_panel():
    inner = {"name": "GachaIntervalInMC", "frames": 1, "children": [
        shape("track", [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [0, 0, 300, 22, 11, 11]}]),
        shape("gageMC", [{"fill": "#35C2E8", "alpha": 1}, {"roundRect": [0, 0, 300, 22, 11, 11]}]),
        text("timeText", "00:00", 26, "#FFFFFF", 300, 34, x=0, y=28, bold=True)]}
    outer = {"name": "GachaIntervalMC", "frames": 1, "draw": [
        {"fill": "#0B2239", "alpha": 0.9}, {"roundRect": [-180, -50, 360, 120, 24, 24]}],
        "children": [text("caption", "つぎの無料ガチャまで", 20, RIM, 360, 28, x=-180, y=-44),
                     {"name": "intervalMC", "symbol": "GachaIntervalInMC", "x": -150, "y": -10}]}
    return [inner, outer]


def notice(name, label, colour, w=420, size=24):
    return {"name": name, "frames": 1, "draw": [
        {"fill": darker(colour, 0.5), "alpha": 0.9}, {"roundRect": [-w / 2, -24, w, 48, 24, 24]}],
        "children": [text("label", label, size, "#FFFFFF", w, 32, x=-w / 2, y=-16, bold=True)]}


def machine_picture(k, x, y, s=0.62):
    """A still of the machine for the pages (the look of page k)."""
    c, light = LOOKS[k]
    d = [{"fill": "#DFF6FF", "alpha": 0.5}, {"circle": [x, y - 110 * s, 150 * s]},
         {"fill": darker(c), "alpha": 1}, {"roundRect": [x - 155 * s, y + 26 * s, 310 * s, 250 * s, 30, 30]},
         {"fill": c, "alpha": 1}, {"roundRect": [x - 155 * s, y + 20 * s, 310 * s, 240 * s, 30, 30]},
         {"fill": "#E9EEF2", "alpha": 1}, {"circle": [x - 65 * s, y + 120 * s, 42 * s]},
         {"fill": light, "alpha": 1}, {"circle": [x - 65 * s, y + 120 * s, 32 * s]},
         {"fill": "#0B2239", "alpha": 1}, {"roundRect": [x + 30 * s, y + 160 * s, 100 * s, 80 * s, 14, 14]}]
    for i, (cx, cy) in enumerate([(-80, -60), (-20, -40), (50, -70), (90, -20), (-100, -10), (10, 0), (-40, -110), (70, -130)]):
        d += [{"fill": "#FFFFFF", "alpha": 1}, {"circle": [x + cx * s, y + cy * s, 24 * s]},
              {"fill": [TIERS[i % 3], PINK, c][i % 3], "alpha": 1},
              {"poly": [p * s + (x + cx * s if j % 2 == 0 else y + cy * s) for j, p in enumerate(semicircle(24))]}]
    return d


def gacha_screen():
    syms = interval_panel() + [
        notice("GachaNormalReadyMC", "無料ガチャがまわせるよ！", ORANGE),
        notice("GachaKisekaeStockMC", "きせかえガチャ 入荷中！", PINK),
        notice("GachaJunbiMC", "きせかえガチャ 入荷待ち", GREY),
        notice("GachaCompMiniMC", "きせかえガチャ コンプ！", GOLD, 420),
        notice("GachaNyukamachiMC", "", "#5F6B77", 250, 18),
        {"name": "GachaCompleteMarkMC", "frames": 1, "draw": star(0, 0, 30, GOLD) + star(0, 0, 22, "#FFF1B8"),
         "children": [text("label", "コンプ", 16, INK, 60, 22, x=-30, y=-10, bold=True)]},
        {"name": "GachaTabMC", "frames": 1, "draw": [
            {"fill": NAVY_2, "alpha": 1}, {"roundRect": [-130, -32, 260, 64, 24, 24]}],
         "children": [text("label", "", 26, "#FFFFFF", 260, 34, x=-130, y=-18, bold=True)]},
    ]
    for k, (c, pic) in enumerate([(GOLD, "harpoon"), ("#8FB6E8", "harpoon"), (PINK, "dress")], start=1):
        d = [{"fill": darker(c), "alpha": 1}, {"circle": [0, 2, 34]}, {"fill": c, "alpha": 1}, {"circle": [0, 0, 32]}]
        if pic == "harpoon":
            d += [{"fill": "#FFFFFF", "alpha": 1}, {"poly": [-20, 18, 14, -16, 10, -20, 24, -24, 20, -10, 16, -14, -18, 20]}]
        else:
            d += [{"fill": "#FFFFFF", "alpha": 1}, {"poly": [-16, -16, -6, -20, 0, -14, 6, -20, 16, -16, 20, 0, 12, -2, 12, 20, -12, 20, -12, -2, -20, 0]}]
        syms.append({"name": "GachaClassIcon%dMC" % k, "frames": 1, "draw": d})

    normal_kids = [
        shape("machine", machine_picture(0, 320, 460)),
        text("pageTitle", "無料ガチャ", 40, GOLD, 400, 52, x=120, y=214, bold=True),
        text("pageText", "30分に1回、無料でまわせる！", 22, "#FFFFFF", 480, 30, x=80, y=266),
        {"name": "normalDispTextMC", "symbol": "GachaNormalReadyMC", "x": 320, "y": 690},
        {"name": "normalIntervalMC", "symbol": "GachaIntervalMC", "x": 320, "y": 690},
        {"name": "normalMawasuBtn", "symbol": "GachaMawasuBtn", "x": 320, "y": 812},
        {"name": "normalMawasenaiBtn", "symbol": "GachaCoolBtn", "x": 320, "y": 812},
        {"name": "normalKisekaeDispText", "symbol": "GachaKisekaeStockMC", "x": 320, "y": 900},
        {"name": "normalJunbiKisekaeMC", "symbol": "GachaJunbiMC", "x": 320, "y": 900},
        {"name": "normalCompMiniMC", "symbol": "GachaCompMiniMC", "x": 320, "y": 900},
        {"name": "normalCloseBtn", "symbol": "GachaCloseBtn", "x": 320, "y": 968}]
    syms.append({"name": "GachaNormalPageMC", "frames": 1, "children": normal_kids})
    kis = [shape("machine", machine_picture(1, 190, 390, 0.48)),
           text("pageTitle", "きせかえガチャ", 36, PINK, 300, 48, x=300, y=214, bold=True),
           {"name": "syousaiBtn", "symbol": "GachaSyousaiBtn", "x": 460, "y": 300},
           {"name": "syozisuDispMC", "symbol": "GachaHoldingsMC", "x": 460, "y": 380}]
    for k in range(1, 4):
        y = 470 + (k - 1) * 78
        kis += [shape("row%d" % k, [{"fill": "#0B2239", "alpha": 0.85}, {"roundRect": [60, y - 34, 520, 70, 22, 22]}]),
                {"name": "icon%dMC" % k, "symbol": "GachaClassIcon%dMC" % k, "x": 100, "y": y},
                {"name": "complete%dMC" % k, "symbol": "GachaCompleteMarkMC", "x": 100, "y": y},
                {"name": "nyukamachi%dMC" % k, "symbol": "GachaNyukamachiMC", "x": 300, "y": y}]
    kis[-1:] = kis[-1:]
    kis += [text("kisekaeSetumei1Text", "レベルが3上がるモリ", 20, "#FFFFFF", 260, 26, x=144, y=450, align="left", bold=True),
            text("kisekaeSetumei1_2Text", "1等 1%", 16, GOLD, 200, 22, x=144, y=474, align="left"),
            text("kisekaeSetumei2Text", "", 20, "#FFFFFF", 300, 26, x=144, y=536, align="left", bold=True),
            {"name": "kisekaeSetumei3MC", "symbol": "GachaSetumei3MC"},
            text("minyusyuMoriText", "", 24, "#FFFFFF", 120, 30, x=446, y=456, align="right", bold=True),
            text("minyusyuMori2Text", "", 24, "#FFFFFF", 120, 30, x=446, y=534, align="right", bold=True),
            text("minyusyuKisekaeText", "", 24, "#FFFFFF", 120, 30, x=446, y=612, align="right", bold=True),
            text("minyusyuCaption", "のこり", 16, RIM, 80, 20, x=486, y=432, align="right"),
            {"name": "kisekaeDispTextMC", "symbol": "GachaKisekaeStockMC", "x": 320, "y": 694},
            {"name": "kisakaeJunbiMC", "symbol": "GachaJunbiMC", "x": 320, "y": 694},
            {"name": "compMiniMC", "symbol": "GachaCompMiniMC", "x": 320, "y": 694},
            {"name": "kisekaeMawasuBtn", "symbol": "GachaPearlBtn", "x": 320, "y": 774},
            {"name": "kisekaeMawasuTicketBtn", "symbol": "GachaTicketBtn", "x": 320, "y": 774},
            {"name": "kisekaeMawasuAdBtn", "symbol": "GachaAdBtn", "x": 320, "y": 774},
            {"name": "kisekaeMawasenaiBtn", "symbol": "GachaMawasenaiInBtn", "x": 320, "y": 774},
            {"name": "kisekaeNormalDispTextMC", "symbol": "GachaNormalReadyMC", "x": 320, "y": 880},
            {"name": "kisekaeIntervalMC", "symbol": "GachaIntervalMC", "x": 320, "y": 880},
            {"name": "kisekaeCloseBtn", "symbol": "GachaCloseBtn", "x": 320, "y": 968}]
    # the "nyukamachi" notices carry their text field under the name kaihouText
    syms[syms.index(next(s for s in syms if s["name"] == "GachaNyukamachiMC"))]["children"][0]["name"] = "kaihouText"
    syms.append({"name": "GachaSetumei3MC", "frames": 1, "children": [
        text("label", "マスク・服・カメきちの着せかえ", 20, "#FFFFFF", 320, 26, x=144, y=614, align="left", bold=True)]})
    syms.append({"name": "GachaMawasenaiInBtn", "frames": 1, "children": [
        {"name": "face", "symbol": "GachaMawasenaiBtn"},
        text("_in", "", 30, "#FFFFFF", 300, 40, x=-150, y=-22, bold=True)]})
    syms.append({"name": "GachaHoldingsMC", "frames": 1, "draw": [
        {"fill": "#0B2239", "alpha": 0.9}, {"roundRect": [-130, -40, 260, 80, 20, 20]},
        {"fill": "#F4F1FF", "alpha": 1}, {"circle": [-100, -16, 12]},
        {"fill": GOLD, "alpha": 1}, {"roundRect": [-114, 10, 28, 18, 4, 4]}],
        "children": [text("getPearlText", "×0", 24, "#FFFFFF", 180, 30, x=-80, y=-32, align="left", bold=True),
                     text("getTicketText", "×0", 24, "#FFFFFF", 180, 30, x=-80, y=4, align="left", bold=True)]})
    syms.append({"name": "GachaKisekaePageMC", "frames": 1, "children": kis})
    body_kids = [{"name": "selectNormal", "symbol": "GachaTabMC", "x": 184, "y": 148},
                 {"name": "selectKisekae", "symbol": "GachaTabMC", "x": 456, "y": 148},
                 {"name": "gachaNormalMC", "symbol": "GachaNormalPageMC"},
                 {"name": "gachaKisekaeMC", "symbol": "GachaKisekaePageMC"},
                 {"name": "yudouYajirushiMC", "symbol": "GachaYajirushiMC", "x": 320, "y": 720}]
    # Above the banner advert at the foot of the stage (its top at 1020).
    syms.append({"name": "GachaPopBody", "frames": 1, "draw": panel(30, 100, 580, 910), "children": body_kids})
    syms.append(pop("GachaPop", "GachaPopBody"))
    return syms


def draw_dialogs():
    normal_result = {"name": "GachaItemResultMC", "frames": 1, "draw": panel(40, 240, 560, 640),
                     "children": [text("titleText", "ガチャのけっか", 36, GOLD, 400, 48, x=120, y=262, bold=True)]
                     + [{"name": "getElement%d" % i, "symbol": "GachaGetElementMC", "x": 140 + (i - 1) * 180, "y": 500}
                        for i in range(1, 4)]
                     + [text("bagText", "アイテムはバッグに入ったよ", 22, "#FFFFFF", 460, 30, x=90, y=640),
                        {"name": "closeBtn", "symbol": "GachaCloseBtn", "x": 320, "y": 800}]}
    kis_result = {"name": "GachaKisekaeResultPanelMC", "frames": 1, "draw": panel(40, 200, 560, 760),
                  "children": [text("titleText", "きせかえガチャのけっか", 34, PINK, 460, 46, x=90, y=222, bold=True)]
                  + [{"name": "getElement%d" % i, "symbol": "GachaGetKisekaeElementMC", "x": 140 + (i - 1) * 180, "y": 430}
                     for i in range(1, 4)]
                  + [text("levelUpText", "", 26, GOLD, 460, 34, x=90, y=560, bold=True),
                     {"name": "syojiDispMC", "symbol": "GachaHoldingsMC", "x": 320, "y": 650},
                     {"name": "kisekaeMawasuBtn", "symbol": "GachaPearlBtn", "x": 320, "y": 770},
                     {"name": "kisekaeMawasuTicketBtn", "symbol": "GachaTicketBtn", "x": 320, "y": 770},
                     {"name": "kisekaeMawasuAdBtn", "symbol": "GachaAdBtn", "x": 320, "y": 770},
                     {"name": "kisekaeMawasenaiBtn", "symbol": "GachaMawasenaiInBtn", "x": 320, "y": 770},
                     {"name": "closeBtn", "symbol": "GachaCloseBtn", "x": 320, "y": 890}]}
    syms = [normal_result, kis_result]
    for name, result in [("GachaItemGetPop", "GachaItemResultMC"), ("GachaKisekaeGetPop", "GachaKisekaeResultPanelMC")]:
        kids = [{"name": "gachaEnsyutu1MC", "symbol": "GachaMachineMC"},
                {"name": "gachaEnsyutu2MC", "symbol": "GachaGetAnimeMC", "x": 320, "y": 480},
                {"name": "resultMC", "symbol": result},
                {"name": "tapDummy", "symbol": "GachaTapAreaMC"},
                {"name": "skipBtn", "symbol": "GachaSkipBtn", "x": 520, "y": 1030}]
        syms.append({"name": name + "Body", "frames": 1, "children": kids})
        p = pop(name, name + "Body", bg_alpha=0.8)
        p["children"].append(shape("adDummy", [{"fill": "#FFFFFF", "alpha": 0.05}, {"rect": [20, 900, 600, 200]}],
                                   visible=False))
        syms.append(p)
    # The miracle offer.
    # The offer's words stand clear above its buttons, and the whole above the banner advert at
    # the foot of the stage (its top at 1020).
    mir = [text("titleText", "ミラクルチャンス！", 40, GOLD, 460, 52, x=90, y=290, bold=True),
           shape("machine", machine_picture(2, 320, 550, 0.5)),
           text("infoText", "1つは必ず「復活のお守り」！@スカなしのすごいガチャ".replace("@", "\n"), 22, "#FFFFFF", 480, 64,
                x=80, y=690, wrap=True),
           text("adText", "動画を見たらミラクルガチャ！", 22, GOLD, 480, 30, x=80, y=756, bold=True),
           {"name": "adWatchBtn", "symbol": "GachaMiracleAdBtn", "x": 320, "y": 842},
           {"name": "ticketBtn", "symbol": "GachaTicketUseBtn", "x": 320, "y": 842},
           {"name": "skipTicketCounterMC", "symbol": "SkipTicketCounterMC", "x": 320, "y": 386},
           {"name": "normalBtn", "symbol": "GachaNormalSpinBtn", "x": 320, "y": 952}]
    syms.append({"name": "GachaMiraclePopBody", "frames": 1, "draw": panel(40, 270, 560, 740), "children": mir})
    syms.append(pop("GachaMiraclePop", "GachaMiraclePopBody"))
    # The advert-spin offer.
    rew = [text("titleText", "動画できせかえガチャ", 34, PINK, 460, 46, x=90, y=360, bold=True),
           {"name": "capsule1", "symbol": "GachaCapsuleMC", "x": 230, "y": 462},
           {"name": "capsule2", "symbol": "GachaCapsuleMC", "x": 320, "y": 452},
           {"name": "capsule3", "symbol": "GachaCapsuleMC", "x": 410, "y": 462},
           {"name": "kaisuNumTextMC", "symbol": "GachaKaisuNumMC"},
           text("adIntervalText", "広告動画を見ますか？", 24, "#FFFFFF", 500, 34, x=70, y=527.5, bold=True),
           {"name": "adWatchBtn", "symbol": "GachaAdWatchBtn", "x": 320, "y": 790},
           {"name": "adWatchMirenaiBtn", "symbol": "GachaAdMirenaiBtn", "x": 320, "y": 790},
           {"name": "ticketBtn", "symbol": "GachaTicketUseBtn", "x": 320, "y": 790},
           {"name": "skipTicketCounterMC", "symbol": "SkipTicketCounterMC", "x": 320, "y": 630},
           {"name": "noWatchBtn", "symbol": "GachaNoWatchBtn", "x": 320, "y": 900}]
    syms.append({"name": "GachaKaisuNumMC", "frames": 1,
                 "children": [text("inText", "", 24, "#FFFFFF", 200, 30, x=220, y=690, bold=True)]})
    syms.append({"name": "GachaKisekaeRewordPopBody", "frames": 1, "draw": panel(40, 340, 560, 640), "children": rew})
    syms.append(pop("GachaKisekaeRewordPop", "GachaKisekaeRewordPopBody"))
    return syms


def lineup():
    mask_w, mask_h = 500, 540
    lst = {"name": "GachaKisekaeResultContainersMC", "frames": 1, "draw": [
        {"fill": "#061A2E", "alpha": 1}, {"roundRect": [-8, -8, mask_w + 40, mask_h + 16, 26, 26]}],
        "children": [shape("scrollMask", [{"fill": "#000000", "alpha": 1}, {"rect": [0, 0, mask_w, mask_h]}]),
                     {"name": "container", "x": 250, "y": 216},
                     {"name": "scrollBar", "symbol": "GachaScrollBarMC", "x": mask_w + 10, "y": 10},
                     {"name": "scrollCurrentPosition", "symbol": "GachaScrollKnobMC", "x": mask_w + 10, "y": 10}]}
    bar = {"name": "GachaScrollBarMC", "frames": 1,
           "draw": [{"fill": "#0F3050", "alpha": 1}, {"roundRect": [0, 0, 12, mask_h - 20, 12, 12]}]}
    knob = {"name": "GachaScrollKnobMC", "frames": 1, "draw": [{"fill": RIM, "alpha": 1}, {"roundRect": [0, 0, 12, 60, 12, 12]}]}
    # A tab's tap area, centred on its origin (as every button is), placed on its tab: 132 x 60
    # from (tab x, 206).
    hit = {"name": "GachaTabHitAreaMC", "frames": 1, "draw": [{"fill": "#000000", "alpha": 0.01}, {"rect": [-66, -30, 132, 60]}]}
    tab_xs = [31, 178.6, 328.4, 476.7]
    labels = ["マスク", "服", "モリ", "カメきち"]
    kids = [text("titleText", "ラインナップ", 38, GOLD, 300, 50, x=170, y=130, bold=True)]
    for i, x in enumerate(tab_xs):
        kids.append({"name": "tab%d" % (i + 1), "symbol": "GachaLineupTab%dMC" % (i + 1), "x": x + 66, "y": 236})
    kids += [shape("tabSelectMC", [{"fill": "#FFFFFF", "alpha": 0}, {"line": [5, GOLD, 1]},
                                   {"roundRect": [0, 206, 132, 60, 20, 20]}, {"noLine": True}], x=tab_xs[0]),
             text("soubiInfoText", "", 26, "#FFFFFF", 500, 34, x=70, y=284, bold=True),
             {"name": "gachaKisekaeResultContainersMC", "symbol": "GachaKisekaeResultContainersMC", "x": 50, "y": 336}]
    for i, x in enumerate(tab_xs):
        kids.append({"name": "tab%dHitAreaMC" % (i + 1), "symbol": "GachaTabHitAreaMC", "x": x + 66, "y": 236})
    # Above the banner advert at the foot of the stage (its top at 1020).
    kids.append({"name": "closeBtn", "symbol": "GachaCloseBtn", "x": 320, "y": 952})
    tabs = [{"name": "GachaLineupTab%dMC" % (i + 1), "frames": 1,
             "children": [shape("face", [{"fill": NAVY_2, "alpha": 1}, {"roundRect": [-66, -30, 132, 60, 20, 20]}]),
                          text("label", labels[i], 24, "#FFFFFF", 132, 32, x=-66, y=-17, bold=True)]} for i in range(4)]
    return tabs + [bar, knob, hit, lst, {"name": "GachaKisekaeResultPopBody", "frames": 1, "draw": panel(30, 100, 580, 900), "children": kids},
            pop("GachaKisekaeResultPop", "GachaKisekaeResultPopBody")]


def main():
    syms = (capsule_symbols() + machine_parts() + machine() + reveal() + cells() + small_panels()
            + gacha_screen() + draw_dialogs() + lineup())
    doc = {"symbols": syms, "bitmaps": []}
    content_writer.write_json(OUT, doc)


if __name__ == "__main__":
    main()
