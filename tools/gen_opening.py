#!/usr/bin/env python3
"""Writes content/library/opening.json: the scripted clips of a new game's opening that stand in
the first seabed layer.

`Op2MC`, the sea-surface scene: the yellow submarine rocking at the surface with its hatch `futa`
(frame 1 shut, frame 2 open), the professor `hakase` and the diver `player` on its deck, and the
seven fish `fish1` ... `fish7` of the clip's own art swimming below the surface (fish 6 and 7 with
two looks each, `ore` and `ao`). The clip's origin lies on the water line beside the submarine's
deck; the diver's dive tables (fixed in code) start at (-46.7, -54.65) on the deck.

`Op3MC`, the turtle scene: the turtle `friend` (`NpcFriendKame_001`) hiding in its shell, the small
fish `fish1` (`FishElementMC`) that bumps it from the left, and the guide arrow `yajirushi`, a
24-frame bobbing loop. Helper symbols carry the prefix "Op"."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_shops import GOLD  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "opening.json")


def fish_art(body, belly, fin, w=60, h=34, stripe=None):
    """A fish facing left, centred on its origin."""
    d = [{"fill": fin, "alpha": 1}, {"poly": [w * 0.4, 0, w * 0.75, -h * 0.55, w * 0.75, h * 0.55]},
         {"poly": [-w * 0.05, -h * 0.45, w * 0.2, -h * 0.85, w * 0.3, -h * 0.4]},
         {"fill": body, "alpha": 1}, {"ellipse": [-w / 2, -h / 2, w, h]},
         {"fill": belly, "alpha": 1}, {"ellipse": [-w * 0.4, 0, w * 0.75, h * 0.42]}]
    if stripe:
        d += [{"fill": stripe, "alpha": 1}, {"rect": [-w * 0.05, -h * 0.48, w * 0.12, h * 0.95]}]
    d += [{"fill": "#FFFFFF", "alpha": 1}, {"circle": [-w * 0.28, -h * 0.1, h * 0.16]},
          {"fill": "#1A2430", "alpha": 1}, {"circle": [-w * 0.3, -h * 0.1, h * 0.09]}]
    return d


FISH = [  # (body, belly, fin, width, height, stripe) of fish 1 to 7
    ("#F49A3A", "#FFD9A8", "#D9722A", 56, 32, "#FFFFFF"),
    ("#4FB3E8", "#CFF0FF", "#2F80C8", 64, 30, None),
    ("#F5D547", "#FFF3B8", "#E0A82E", 50, 36, "#30343A"),
    ("#8C5BD0", "#E2D2F7", "#6A3FB0", 70, 34, None),
    ("#E0483E", "#FFC2B8", "#B8302A", 40, 24, None),
    ("#35A873", "#C8F0DC", "#23805A", 84, 42, "#F5D547"),
    ("#9AA3AD", "#E8EEF2", "#6E7782", 90, 40, None),
]
# The second looks of fish 6 and 7.
AO = {6: ("#2F80C8", "#CFE8FF", "#1F5F99", 84, 42, "#FFFFFF"),
      7: ("#1F9FB0", "#C8F4F8", "#177A88", 90, 40, "#F49A3A")}
# Where the fish swim below the surface, in the clip's coordinates (the view sinks 600 px).
FISH_AT = [(260, 840), (-120, 600), (-420, 820), (380, 760), (60, 860), (-520, 550), (520, 640)]


def symbols():
    syms = []
    for n, (body, belly, fin, w, h, stripe) in enumerate(FISH, start=1):
        if n in AO:
            syms.append({"name": "OpSurfaceFish%dOre" % n, "frames": 1, "draw": fish_art(body, belly, fin, w, h, stripe)})
            a = AO[n]
            syms.append({"name": "OpSurfaceFish%dAo" % n, "frames": 1, "draw": fish_art(*a)})
            syms.append({"name": "OpSurfaceFish%d" % n, "frames": 1, "children": [
                {"name": "ore", "symbol": "OpSurfaceFish%dOre" % n},
                {"name": "ao", "symbol": "OpSurfaceFish%dAo" % n, "visible": False}]})
        else:
            syms.append({"name": "OpSurfaceFish%d" % n, "frames": 1, "draw": fish_art(body, belly, fin, w, h, stripe)})

    # The hatch on the submarine's tower: shut, then open with its lid standing up.
    syms.append({"name": "OpHatch", "frames": 2, "scripts": {"1": ["stop"]}, "children": [
        {"name": "shut", "frames": [1, 1], "shape": [
            {"fill": "#B8860B", "alpha": 1}, {"ellipse": [-26, -8, 52, 14]},
            {"fill": "#D9A52E", "alpha": 1}, {"ellipse": [-24, -10, 48, 12]},
            {"fill": "#8A6410", "alpha": 1}, {"rect": [-3, -12, 6, 6]}]},
        {"name": "open", "frames": [2, 2], "shape": [
            {"fill": "#2A2A2A", "alpha": 1}, {"ellipse": [-24, -8, 48, 12]},
            {"fill": "#B8860B", "alpha": 1}, {"poly": [18, -4, 26, -4, 22, -50, 14, -50]},
            {"fill": "#D9A52E", "alpha": 1}, {"ellipse": [8, -56, 22, 54]}]}]})

    # The submarine lying at the surface, its deck at y -55 (the diver's first dive entry).
    sub = [{"fill": "#000000", "alpha": 0.15}, {"ellipse": [-150, 0, 330, 70]},
           {"fill": "#D9A52E", "alpha": 1}, {"ellipse": [-160, -70, 340, 120]},
           {"fill": "#F5D547", "alpha": 1}, {"ellipse": [-156, -74, 330, 104]},
           {"fill": "#FFF3B8", "alpha": 0.6}, {"ellipse": [-120, -70, 220, 24]},
           {"fill": "#D9A52E", "alpha": 1}, {"roundRect": [40, -120, 80, 64, 20, 20]},
           {"fill": "#F5D547", "alpha": 1}, {"roundRect": [44, -124, 72, 60, 18, 18]},
           {"fill": "#8A6410", "alpha": 1}, {"rect": [150, -20, 30, 8]}, {"poly": [178, -40, 196, -16, 178, 8]}]
    for x in (-90, -40, 10):
        sub += [{"fill": "#8A6410", "alpha": 1}, {"circle": [x, -20, 15]},
                {"fill": "#BFE6F5", "alpha": 1}, {"circle": [x, -20, 11]},
                {"fill": "#FFFFFF", "alpha": 0.7}, {"circle": [x - 4, -24, 4]}]
    # The water line around the hull: foam and ripples.
    foam = [{"fill": "#FFFFFF", "alpha": 0.75}, {"ellipse": [-190, -14, 120, 16]}, {"ellipse": [-60, -10, 150, 14]},
            {"ellipse": [100, -12, 130, 14]}, {"fill": "#FFFFFF", "alpha": 0.35},
            {"ellipse": [-260, -6, 90, 8]}, {"ellipse": [210, -4, 100, 8]}]
    syms.append({"name": "OpSubmarine", "frames": 1, "draw": sub})
    syms.append({"name": "OpFoam", "frames": 24, "scripts": {}, "children": [
        {"name": "wave", "shape": foam, "tween": True, "keys": [{"frame": 12, "x": 8, "y": 2, "tween": True}, {"frame": 24, "x": 0}]}]})

    children = []
    for n, (x, y) in enumerate(FISH_AT, start=1):
        children.append({"name": "fish%d" % n, "symbol": "OpSurfaceFish%d" % n, "x": x, "y": y})
    children += [{"name": "sub", "symbol": "OpSubmarine", "x": 60, "y": 10},
                 {"name": "futa", "symbol": "OpHatch", "x": 140, "y": -114},
                 {"name": "hakase", "symbol": "NpcHakase_001", "x": 40, "y": -55},
                 {"name": "player", "symbol": "PlayerMC", "x": -46.7, "y": -54.65},
                 {"name": "foam", "symbol": "OpFoam", "x": 60, "y": 0}]
    syms.append({"name": "Op2MC", "frames": 1, "children": children})

    # The guide arrow: bobs down and up over 24 frames, pointing down-left to the harpoon.
    arrow = [{"fill": "#000000", "alpha": 0.25}, {"poly": [-14, -46, 16, -46, 16, -6, 34, -6, 1, 32, -32, -6, -14, -6]},
             {"fill": GOLD, "alpha": 1}, {"poly": [-16, -50, 14, -50, 14, -10, 32, -10, -1, 28, -34, -10, -16, -10]},
             {"fill": "#FFFFFF", "alpha": 0.5}, {"rect": [-10, -46, 6, 34]}]
    syms.append({"name": "OpYajirushi", "frames": 24, "children": [
        {"name": "in", "shape": arrow, "tween": True,
         "keys": [{"frame": 12, "y": 14, "tween": True}, {"frame": 24, "y": 0}]}]})
    syms.append({"name": "Op3MC", "frames": 1, "children": [
        {"name": "friend", "symbol": "NpcFriendKame_001", "x": 0, "y": 0},
        {"name": "fish1", "symbol": "FishElementMC", "x": -96, "y": -30},
        {"name": "yajirushi", "symbol": "OpYajirushi", "x": -200, "y": -140, "rotation": 30}]})
    return syms


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump({"symbols": symbols()}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
