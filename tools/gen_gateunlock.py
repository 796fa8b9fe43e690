#!/usr/bin/env python3
"""Writes content/library/gateunlock.json: the gate unlock confirmation (`KaihouKakuninPop`), the
unlock show (`KaihouEnsyutuPop`) with its effect clip, and the open art of every price gate
("gate_NN_b", NN the gate number in two digits) that the show puts in place of the locked gate.

Both dialogs sit on the nine-frame dialog timeline: frame 1 goes to 2 and stops, "open" (2) plays
to a stop at 6, "close" (7) plays to a stop at 9. The confirmation's inner clip `_mc` holds the
details box and the buttons in stage coordinates. The show's inner clip `_mc` is the effect of 106
frames placed over the gate's foot: smoke, a pop as the gate changes ("hidden_obj"), two fish
swimming out from frame 64 and a sparkle, held on its last frame."""
import json
import os
import sys
import content_writer

sys.path.insert(0, os.path.dirname(__file__))
from gen_shops import (CREAM, GOLD, GREEN, GREY, INK, INK_SOFT, NAVY, RIM, button_symbol, coin, darker,  # noqa: E402
                       panel, pop, shape, text)

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "gateunlock.json")

# The gate numbers with a price and an open look (obstacle gates vanish instead).
OPEN_GATES = [1, 2, 3, 4, 9] + list(range(12, 21))


def confirmation_symbols():
    p = "KaihouKakunin"
    card = [{"fill": CREAM, "alpha": 1}, {"roundRect": [100, 440, 440, 190, 26, 26]},
            {"fill": "#FFFFFF", "alpha": 0.7}, {"roundRect": [120, 540, 400, 70, 20, 20]}]
    box = {"name": p + "SyousaiBoxMC", "frames": 1, "draw": card + coin(176, 575, 20), "children": [
        text("placeLabel", "開放する場所", 20, INK_SOFT, 400, 28, x=120, y=452),
        text("nameText", "", 30, INK, 400, 44, x=120, y=482, bold=True),
        text("moneyText", "0", 38, "#8A5A00", 300, 50, x=206, y=550, bold=True, align="left")]}
    disabled = button_symbol(p + "DisabledBtn", "はい", "#5E6670", w=200, h=80, label_colour="#B8C0C8",
                             extra=[text("shortText", "コインが足りません", 18, "#FFB0A8", 240, 26, x=-120, y=-72)])
    body = {"name": p + "PopBody", "frames": 1, "draw": panel(60, 330, 520, 500), "children": [
        text("titleText", "エリア開放", 36, GOLD, 440, 50, x=100, y=352, bold=True),
        {"name": "kaihouSyousaiBoxMC", "symbol": p + "SyousaiBoxMC"},
        text("honbunText", "コインを使って開放しますか？", 24, "#DCEBF5", 460, 34, x=90, y=648),
        {"name": "noBtn", "symbol": p + "NoBtn", "x": 200, "y": 752},
        {"name": "yesBtn", "symbol": p + "YesBtn", "x": 440, "y": 752},
        {"name": "disnabledBtn", "symbol": p + "DisabledBtn", "x": 440, "y": 752}]}
    return [box, disabled,
            button_symbol(p + "NoBtn", "いいえ", GREY, w=200, h=80),
            button_symbol(p + "YesBtn", "はい", GREEN, w=200, h=80),
            body, pop("KaihouKakuninPop", p + "PopBody", frames=9, bg_alpha=0.4)]


def fish_symbol(name, colour, dx, dy):
    """A small fish that waits on frame 1 and, started from frame 2, swims off and fades."""
    body = [{"fill": darker(colour), "alpha": 1}, {"poly": [14, 0, 28, -10, 28, 10]},
            {"fill": colour, "alpha": 1}, {"ellipse": [-18, -10, 36, 20]},
            {"fill": "#FFFFFF", "alpha": 1}, {"circle": [-8, -2, 4]},
            {"fill": INK, "alpha": 1}, {"circle": [-9, -2, 2]}]
    return {"name": name, "frames": 40, "scripts": {"1": ["stop"], "40": ["stop"]}, "children": [
        {"name": "body", "shape": body, "frames": [2, 40], "scale": 0.4, "tween": True,
         "keys": [{"frame": 12, "scale": 1, "x": dx * 0.3, "y": dy * 0.3, "tween": True},
                  {"frame": 40, "scale": 1, "x": dx, "y": dy, "alpha": 0}]}]}


def effect_symbols():
    puff = [{"fill": "#E8EEF2", "alpha": 0.9}, {"circle": [0, 0, 60]},
            {"fill": "#FFFFFF", "alpha": 0.6}, {"circle": [-18, -16, 26]}]
    ring = [{"line": [10, "#FFF3A0", 1]}, {"fill": "#FFFFFF", "alpha": 0}, {"circle": [0, 0, 70]}]
    star = [{"fill": "#FFF3A0", "alpha": 1},
            {"poly": [0, -30, 7, -7, 30, 0, 7, 7, 0, 30, -7, 7, -30, 0, -7, -7]}]
    children = [
        {"name": "kaihouObjectDummy", "x": 0, "y": -80},
        {"name": "_hikari", "x": 0, "y": -80, "shape": [{"fill": "#FFF8C8", "alpha": 0.7}, {"circle": [0, 0, 110]}],
         "frames": [62, 106], "scale": 0.2, "alpha": 0, "tween": True,
         "keys": [{"frame": 72, "scale": 1.2, "alpha": 0.8, "tween": True}, {"frame": 100, "scale": 1.4, "alpha": 0}]},
    ]
    for i, (px, py, f0) in enumerate([(-40, -60, 2), (40, -100, 5), (0, -40, 8), (-10, -130, 11)]):
        children.append({"name": "smoke%d" % (i + 1), "x": px, "y": py, "shape": puff, "frames": [f0, 44],
                         "scale": 0.3, "tween": True,
                         "keys": [{"frame": 28, "scale": 1.3, "tween": True},
                                  {"frame": 44, "scale": 1.7, "alpha": 0, "y": py - 40}]})
    children.append({"name": "pan", "x": 0, "y": -80, "shape": ring, "frames": [31, 46], "scale": 0.3,
                     "tween": True, "keys": [{"frame": 46, "scale": 2.2, "alpha": 0}]})
    children.append({"name": "sakana1", "symbol": "KaihouEnsyutuSakana1MC", "x": -20, "y": -70})
    children.append({"name": "sakana2", "symbol": "KaihouEnsyutuSakana2MC", "x": 20, "y": -100})
    for i, (sx, sy, f0) in enumerate([(-70, -150, 70), (60, -170, 74), (80, -60, 78), (-60, -30, 82)]):
        children.append({"name": "kira%d" % (i + 1), "x": sx, "y": sy, "shape": star, "frames": [f0, f0 + 20],
                         "scale": 0.1, "tween": True,
                         "keys": [{"frame": f0 + 8, "scale": 1, "rotation": 45, "tween": True},
                                  {"frame": f0 + 20, "scale": 0.1, "rotation": 90, "alpha": 0}]})
    effect = {"name": "KaihouEnsyutuPop_mc", "frames": 106,
              "labels": {"SE_mokumoku": 2, "hidden_obj": 30, "SE_pan": 31, "SE_kiraan": 70},
              "scripts": {"64": [{"playChild": "sakana1", "from": 2}, {"playChild": "sakana2", "from": 2}],
                          "106": ["stop"]},
              "children": children}
    outer = {"name": "KaihouEnsyutuPop", "frames": 9, "labels": {"open": 2, "close": 7},
             "scripts": {"1": [{"gotoAndStop": 2}], "6": ["stop"], "9": ["stop"]},
             "children": [{"name": "_mc", "symbol": "KaihouEnsyutuPop_mc"}]}
    return [fish_symbol("KaihouEnsyutuSakana1MC", "#F08A5D", -150, -60),
            fish_symbol("KaihouEnsyutuSakana2MC", "#5FC8E8", 160, -90), effect, outer]


BUILDINGS = os.path.join(os.path.dirname(__file__), "..", "content", "library", "buildings.json")
# The field's gate clip whose open look ("unlock", drawn in its box [-60, -160, 120, 160]) each
# price gate shows once paid.
GATE_CLIPS = {1: "gate_01_lock", 2: "gate_02_lock", 3: "gate_03_lock", 4: "gate_04_lock",
              9: "gate_09_hashigo_lock", 12: "gate_12_warp", 13: "gate_13_lockgray",
              14: "gate_14_lockgray_b", 15: "gate_15_lockgray_c", 16: "gate_16_lockgray_d",
              17: "gate_17_door", 18: "gate_18_tenpura", 19: "gate_19_tenpura_b", 20: "gate_20_door_b"}
UNLOCK_BOX = (-60, -160, 120, 160)


def moved(command, dx, dy):
    """A shape command moved by dx, dy (fills and strokes unchanged)."""
    out = dict(command)
    for kind in ("rect", "roundRect", "ellipse", "circle"):
        if kind in out:
            out[kind] = [out[kind][0] + dx, out[kind][1] + dy] + list(out[kind][2:])
    if "poly" in out:
        out["poly"] = [v + (dx if i % 2 == 0 else dy) for i, v in enumerate(out["poly"])]
    return out


def open_gate_symbols():
    """The open look of each price gate as the field draws it (its clip's "unlock" child in
    buildings.json), moved to draw from its top-left corner (the show centres it on the holder)."""
    with open(BUILDINGS, encoding="utf-8") as f:
        clips = {c["name"]: c for c in json.load(f)["symbols"]}
    out = []
    for n in OPEN_GATES:
        unlock = next(c for c in clips[GATE_CLIPS[n]]["children"] if c["name"] == "unlock")
        x0, y0, w, h = UNLOCK_BOX
        draw = [moved(cmd, unlock.get("x", 0) - x0, unlock.get("y", 0) - y0) for cmd in unlock["shape"]]
        out.append({"name": "gate_%02d_b" % n, "frames": 1, "draw": draw})
    return out


def main():
    symbols = confirmation_symbols() + effect_symbols() + open_gate_symbols()
    content_writer.write_json(OUT, {"symbols": symbols})


if __name__ == "__main__":
    main()
