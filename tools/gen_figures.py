#!/usr/bin/env python3
"""Writes content/library/figures.json: the drawn clips of the field's figures (the diver, the
turtle, the fish schools), the background cross-fade with its backdrops, the area banner and the
idle decorations. The pictures the figures show come from bitmaps.json (gen_bitmaps.py)."""
import os
import content_writer

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "figures.json")

# Backdrops: one per seabed layer and its neighbourhoods, darker the deeper the layer.
HAIKEI = {
    1: ("#3A8FC8", "#0F3F6A"), 2: ("#3585BD", "#0E3A62"), 3: ("#2F9BB0", "#0E4558"),
    4: ("#3C7FB8", "#123861"), 5: ("#2E74AE", "#0C3158"), 6: ("#2A6DA4", "#0B2D52"),
    7: ("#2B628F", "#0A2946"), 8: ("#245888", "#09253F"), 9: ("#214E7C", "#082138"),
    10: ("#1E4670", "#071D32"), 11: ("#1B3E64", "#06192C"), 12: ("#183659", "#051526"),
    13: ("#152E4E", "#041220"), 14: ("#2F86A8", "#10394F"), 15: ("#122643", "#030E1A"),
}


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(x + (y - x) * t) for x, y in zip(ca, cb))


def haikei(n):
    top, bottom = HAIKEI[n]
    bands = 12
    draw = []
    # The stage is 640 wide and shown up to 1270 tall from y -75.
    for i in range(bands):
        draw += [{"fill": mix(top, bottom, i / (bands - 1))}, {"rect": [0, -75 + i * 106, 640, 107]}]
    # light rays from the surface and the sand and rocks of the floor
    draw += [{"fill": "#FFFFFF", "alpha": 0.06}, {"poly": [80 + n * 7, -75, 180 + n * 7, -75, 40, 700, -60, 700]},
             {"poly": [360, -75, 430, -75, 560, 600, 470, 600]}]
    sand = mix("#C8B27A", bottom, 0.45)
    draw += [{"fill": sand}, {"poly": [0, 1030, 160, 1000 - n * 3, 330, 1020, 500, 990, 640, 1015, 640, 1195, 0, 1195]}]
    rock = mix("#4A5A66", bottom, 0.3)
    draw += [{"fill": rock}, {"ellipse": [30 + (n * 37) % 200, 960, 140, 80]}, {"ellipse": [420 - (n * 23) % 150, 975, 170, 70]}]
    weed = mix("#3F9B55", bottom, 0.35)
    for j in range(3):
        x = 60 + ((n * 53 + j * 211) % 520)
        draw += [{"fill": weed}, {"poly": [x, 1010, x + 12, 1010, x + 30, 880 - j * 20, x + 18, 876 - j * 20]}]
    return {"name": "haikei_%03d" % n, "frames": 1, "draw": draw}


def text(name, x, y, w, h, size, colour, value, bold=False):
    return {"name": name, "x": x, "y": y, "text": {"text": value, "size": size, "color": colour, "width": w,
                                                  "height": h, "align": "center", "bold": bold,
                                                  "multiline": False, "wordWrap": False}}


def empty(name):
    return {"name": name, "frames": 1}


def main():
    symbols = []
    add = symbols.append
    add(empty("FigureLayer"))
    # The diver: four layers in _in, feet at the origin; _in bobs gently while the own timeline
    # plays (standing), and rests on frame 1 while the diver swims.
    add({"name": "PlayerMC_in", "frames": 1, "children": [
        {"name": "body", "symbol": "FigureLayer"}, {"name": "head", "symbol": "FigureLayer"},
        {"name": "body2", "symbol": "FigureLayer"},
        # where the standing front pose holds the harpoon, for hosts that never step the figure
        {"name": "mori", "symbol": "FigureLayer", "x": -40, "y": -115.35}]})
    # The reach of the harpoon: a fixed fish or a tutorial fish within its width of its middle
    # is in reach (the turtle's fish must leave the four push-back spots out of it).
    add({"name": "PlayerMC_enemyHantei", "frames": 1,
         "draw": [{"fill": "#FFFFFF", "alpha": 0}, {"rect": [-50, -50, 100, 100]}]})
    add({"name": "PlayerMC", "frames": 48, "children": [
        {"name": "_hitArea", "shape": [{"fill": "#FF0000", "alpha": 0}, {"rect": [-30, -70, 60, 70]}]},
        {"name": "enemyHantei", "symbol": "PlayerMC_enemyHantei", "y": -70},
        # the diver's extent, which the ladders' exits measure him by
        {"name": "extent", "shape": [{"fill": "#FFFFFF", "alpha": 0}, {"rect": [-150, -220, 300, 300]}]},
        {"name": "_in", "symbol": "PlayerMC_in", "y": 0, "tween": True,
         "keys": [{"frame": 24, "y": -3, "tween": True}, {"frame": 48, "y": 0}]}]})
    # The turtle: one layer whose picture's top-left corner is the layer's origin.
    add({"name": "FriendMC_in", "frames": 1, "children": [{"name": "friend", "symbol": "FigureLayer", "x": -48, "y": -96}]})
    add({"name": "FriendMC", "frames": 48, "children": [
        {"name": "_in", "symbol": "FriendMC_in", "y": 0, "tween": True,
         "keys": [{"frame": 24, "y": -4, "tween": True}, {"frame": 48, "y": 0}]}]})
    # Fish schools: seven markers in a loose arrow formation.
    add({"name": "FishMureMarker", "frames": 1, "draw": [{"fill": "#FFFFFF", "alpha": 0.4}, {"circle": [0, 0, 6]}]})
    places = [(0, 0), (70, -40), (70, 40), (140, -80), (140, 0), (140, 80), (210, -20)]
    for i in range(1, 4):
        add({"name": "FishMure%dMC" % i, "frames": 1, "children": [
            {"name": "fish%d" % (j + 1), "symbol": "FishMureMarker", "x": x, "y": y} for j, (x, y) in enumerate(places)]})
    # The background: the front layer fades out over the back one on frames 1 to 25.
    add({"name": "BackGroundMC_layer", "frames": 1, "children": [{"name": "_in"}]})
    add({"name": "BackGroundMC", "frames": 25, "scripts": {"25": ["stop"]}, "children": [
        {"name": "backHaikei", "symbol": "BackGroundMC_layer"},
        # Frame 1 is a keyframe of its own, so that a fade restarted by going back to frame 1
        # shows the front picture whole again.
        {"name": "frontHaikei", "symbol": "BackGroundMC_layer", "alpha": 1,
         "keys": [{"frame": 2, "alpha": round(23 / 24, 4), "tween": True}, {"frame": 25, "alpha": 0}]}]})
    for n in sorted(HAIKEI):
        add(haikei(n))
    # The area banner: a band across the stage with the layer and the place.
    add({"name": "CurrentLocationMC", "frames": 1, "children": [
        {"name": "band", "shape": [{"fill": "#000000", "alpha": 0.45}, {"rect": [0, -60, 640, 120]},
                                   {"fill": "#FFFFFF", "alpha": 0.7}, {"rect": [120, -2, 400, 2]}]},
        text("kaisouText", 20, -54, 600, 44, 26, "#CFEFFF", "- 海底1層 -"),
        text("locationText", 20, 2, 600, 52, 38, "#FFFFFF", "", bold=True)]})
    # Idle decorations: the diver's bubble trail and a drifting shoal.
    add({"name": "AwaBubble", "frames": 1, "draw": [
        {"line": [2, "#FFFFFF", 0.8]}, {"fill": "#DFF6FF", "alpha": 0.35}, {"circle": [0, 0, 7]},
        {"noLine": True}, {"fill": "#FFFFFF", "alpha": 0.8}, {"circle": [-2, -3, 2]}]})
    bubbles = [(-14, -150), (-4, -160), (6, -146), (-20, -140), (12, -166)]
    add({"name": "PlayerAwaMC", "frames": 1, "children": [
        {"name": "awa%d" % (i + 1), "symbol": "AwaBubble", "x": x, "y": y} for i, (x, y) in enumerate(bubbles)]})
    shoal = []
    for i, (x, y) in enumerate([(0, 0), (40, -22), (44, 24), (84, -4), (90, -40), (96, 38), (130, 12)]):
        shoal += [{"fill": "#2E5F7F", "alpha": 0.55}, {"ellipse": [x - 14, y - 6, 28, 12]},
                  {"poly": [x + 12, y, x + 22, y - 7, x + 22, y + 7]}]
    add({"name": "GyogunMC", "frames": 1, "draw": shoal})
    content_writer.write_json(OUT, {"symbols": symbols})


if __name__ == "__main__":
    main()
