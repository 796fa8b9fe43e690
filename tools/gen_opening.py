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
24-frame bobbing loop.

`OpMC`, the descent before both: a deep-blue backdrop `haikei` with swaying weed, light rays
`hikariMC` and rising bubbles `awaMC` that keep their place on the screen while the clip scrolls,
the three title texts `moziAnim1MC` ... `moziAnim3MC`, the submarine `sensuikanMC` (the professor
`hakase` and the diver `player` in its windows), the shark `sameMC`, twelve fish `fish1` ...
`fish12` (`FishElementMC`) and three schools `fishMure1` ... `fishMure3`. The scene of play stands it
at y -650; it sinks to -1570, so its art spans y 500 to 2700 (the submarine arrives at (321, 2080)).

`OpMoriLying`, the harpoon lying on the sea floor, and `OpPipeFish`, the holder of the fish that
blocks the pipe (`fish1`, a `FishElementMC`), are placed in the first seabed layer beside the
turtle clip. Helper symbols carry the prefix "Op".""" 
import os
import sys
import content_writer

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
    syms += descent_symbols()
    return syms


# Where the descent's fish and schools swim, in the clip's coordinates.
DESCENT_FISH_AT = [(120, 1180), (420, 1320), (560, 1500), (80, 1640), (300, 1760), (520, 1880),
                   (160, 1990), (600, 2140), (260, 2260), (460, 2380), (100, 2480), (560, 2560)]
DESCENT_MURE_AT = [(520, 1420), (140, 1900), (480, 2300)]


def descent_symbols():
    syms = []
    # The backdrop: deep water darkening downwards, weed swaying at the bottom (a 48-frame loop).
    back = [{"fill": "#0E5A8A", "alpha": 1}, {"rect": [-80, -200, 800, 520]},
            {"fill": "#0A4673", "alpha": 1}, {"rect": [-80, 320, 800, 520]},
            {"fill": "#073459", "alpha": 1}, {"rect": [-80, 840, 800, 640]},
            {"fill": "#3A3A2A", "alpha": 1}, {"ellipse": [-160, 1320, 960, 260]}]
    weed = []
    for x in (40, 110, 520, 590):
        weed += [{"fill": "#2E7D4F", "alpha": 1},
                 {"poly": [x, 1400, x + 14, 1220, x + 30, 1130, x + 22, 1240, x + 26, 1400]}]
    syms.append({"name": "OpWeed", "frames": 48, "children": [
        {"name": "in", "shape": weed, "tween": True,
         "keys": [{"frame": 24, "x": 10, "tween": True}, {"frame": 48, "x": 0}]}]})
    syms.append({"name": "OpDescentBack", "frames": 1, "draw": back,
                 "children": [{"name": "weed", "symbol": "OpWeed"}]})
    rays = []
    for x, w in ((60, 70), (220, 50), (380, 90), (540, 60)):
        rays += [{"fill": "#BFE6F5", "alpha": 0.12}, {"poly": [x, -200, x + w, -200, x + w * 2.2, 900, x + w * 0.4, 900]}]
    syms.append({"name": "OpLightRays", "frames": 72, "children": [
        {"name": "in", "shape": rays, "alpha": 0.6, "tween": True,
         "keys": [{"frame": 36, "alpha": 1, "x": 24, "tween": True}, {"frame": 72, "alpha": 0.6, "x": 0}]}]})
    bubbles = []
    for x, y, r in ((80, 1100, 9), (150, 900, 6), (300, 1000, 11), (430, 760, 7), (560, 950, 10), (610, 600, 5),
                    (240, 420, 8), (500, 300, 6), (60, 240, 7)):
        bubbles += [{"fill": "#DFF4FF", "alpha": 0.55}, {"circle": [x, y, r]},
                    {"fill": "#FFFFFF", "alpha": 0.8}, {"circle": [x - r * 0.3, y - r * 0.3, r * 0.3]}]
    syms.append({"name": "OpBubbles", "frames": 96, "children": [
        {"name": "in", "shape": bubbles, "tween": True,
         "keys": [{"frame": 96, "y": -260}]}]})

    def title(name, lines, size, colour, frames=1, keys=None):
        kids = []
        for i, t in enumerate(lines):
            kids.append({"name": "t%d" % (i + 1), "x": -300, "y": -40 + i * (size + 16),
                         "text": {"text": t, "size": size, "color": colour, "width": 600, "height": size + 20,
                                  "align": "center"}})
        sym = {"name": name, "frames": frames, "children": kids}
        if frames > 1:
            # rests on frame 1; from frame 2 the words rise a little and settle, then rest
            sym["scripts"] = {"1": ["stop"], str(frames): ["stop"]}
            sym["children"] = [{"name": "in", "symbol": name + "Words", "y": 40, "alpha": 0, "tween": True,
                                "keys": keys}]
            syms.append({"name": name + "Words", "frames": 1, "children": kids})
        syms.append(sym)

    title("OpTitle1", ["ここは　ひろい　うみの　なか"], 34, "#FFFFFF", frames=24,
          keys=[{"frame": 2, "y": 40, "alpha": 0, "tween": True}, {"frame": 24, "y": 0, "alpha": 1}])
    title("OpTitle2", ["ふかく　しずかな　うみの　そこには", "ふしぎな　まちが　あるという"], 30, "#FFFFFF")
    title("OpTitle3", ["Velmora", "うみの　そこの　ものがたり"], 40, "#F5D547")

    # The submarine under way, seen from the side, with the professor and the diver in its windows.
    sub = [{"fill": "#D9A52E", "alpha": 1}, {"ellipse": [-170, -60, 340, 120]},
           {"fill": "#F5D547", "alpha": 1}, {"ellipse": [-166, -64, 330, 110]},
           {"fill": "#D9A52E", "alpha": 1}, {"roundRect": [-40, -110, 90, 60, 20, 20]},
           {"fill": "#8A6410", "alpha": 1}, {"poly": [166, -20, 200, -44, 200, 20]},
           {"fill": "#8A6410", "alpha": 1}, {"rect": [-4, -140, 8, 34]}]
    for x in (-90, 50):
        sub += [{"fill": "#8A6410", "alpha": 1}, {"circle": [x, -6, 40]}, {"fill": "#BFE6F5", "alpha": 0.55},
                {"circle": [x, -6, 34]}]
    syms.append({"name": "OpDescentSub", "frames": 1, "draw": sub, "children": [
        {"name": "hakase", "symbol": "NpcHakase_001", "x": 50, "y": 18, "scale": 0.55},
        {"name": "player", "symbol": "PlayerMC", "x": -90, "y": 18, "scale": 0.55},
        {"name": "glass", "shape": [{"fill": "#FFFFFF", "alpha": 0.25}, {"circle": [-100, -20, 12]},
                                    {"circle": [40, -20, 12]}]}]})
    # The shark, drawn facing left, its tail beating over 12 frames.
    shark = [{"fill": "#5E7380", "alpha": 1}, {"ellipse": [-150, -46, 300, 92]},
             {"fill": "#D8E2E8", "alpha": 1}, {"ellipse": [-140, -6, 240, 46]},
             {"fill": "#5E7380", "alpha": 1}, {"poly": [-20, -40, 30, -110, 50, -40]},
             {"fill": "#FFFFFF", "alpha": 1}, {"poly": [-140, 10, -100, 10, -120, 24]},
             {"fill": "#1A2430", "alpha": 1}, {"circle": [-96, -14, 7]}]
    tail = [{"fill": "#5E7380", "alpha": 1}, {"poly": [130, 0, 210, -70, 190, 0, 210, 70]}]
    syms.append({"name": "OpShark", "frames": 12, "draw": shark, "children": [
        {"name": "tail", "shape": tail, "tween": True,
         "keys": [{"frame": 6, "scaleY": 0.7, "tween": True}, {"frame": 12, "scaleY": 1}]}]})

    children = [{"name": "haikei", "symbol": "OpDescentBack", "x": 0, "y": 0},
                {"name": "hikariMC", "symbol": "OpLightRays", "x": 0, "y": 0},
                {"name": "awaMC", "symbol": "OpBubbles", "x": 0, "y": 150}]
    for n, (x, y) in enumerate(DESCENT_FISH_AT, start=1):
        children.append({"name": "fish%d" % n, "symbol": "FishElementMC", "x": x, "y": y})
    mure = ["FishMure1MC", "FishMure3MC", "FishMure2MC"]
    for n, (x, y) in enumerate(DESCENT_MURE_AT, start=1):
        children.append({"name": "fishMure%d" % n, "symbol": mure[n - 1], "x": x, "y": y})
    children += [{"name": "sameMC", "symbol": "OpShark", "x": 900, "y": 1980},
                 {"name": "sensuikanMC", "symbol": "OpDescentSub", "x": -260, "y": 2080},
                 # title text 1 is moved up by 1420 and down by 500 at construction: 560 on the screen
                 {"name": "moziAnim1MC", "symbol": "OpTitle1", "x": 320, "y": 2130},
                 {"name": "moziAnim2MC", "symbol": "OpTitle2", "x": 320, "y": 1900},
                 {"name": "moziAnim3MC", "symbol": "OpTitle3", "x": 320, "y": 1890}]
    syms.append({"name": "OpMC", "frames": 1, "children": children})

    # The harpoon lying on the sand, and the pipe fish's holder.
    mori = [{"fill": "#000000", "alpha": 0.2}, {"ellipse": [-70, 4, 140, 16]},
            {"fill": "#8A6410", "alpha": 1}, {"poly": [-60, 2, 50, -6, 52, 0, -58, 8]},
            {"fill": "#C9D3DA", "alpha": 1}, {"poly": [50, -14, 78, -4, 50, 8]},
            {"fill": "#FFFFFF", "alpha": 0.6}, {"poly": [54, -8, 70, -4, 54, -2]}]
    syms.append({"name": "OpMoriLying", "frames": 1, "draw": mori})
    syms.append({"name": "OpPipeFish", "frames": 1, "children": [
        {"name": "fish1", "symbol": "FishElementMC", "x": 0, "y": 0}]})
    return syms


def main():
    content_writer.write_json(OUT, {"symbols": symbols()})


if __name__ == "__main__":
    main()
