#!/usr/bin/env python3
"""Writes content/library/buildings.json: the buildings and gates that stand in the fields.

What each clip is, and where it stands:
- Layer 1, Aqua Town (sandy stucco, coral and turquoise roofs): the mayor's pearl house
  `tatemono_01`, the treasure hunter's and the other houses `tatemono_02`, the townhouses of the
  back row `tatemono_03`, a cottage `tatemono_06`, the market stalls `tatemono_07`, `tatemono_09`
  and the fish stall `tatemono_08` with its goods `syouhin` (a crate of fish) and `syohin` (a crate
  of shellfish).
- Layer 2, Coral City (coral pink and sea green): the open houses `tatemono_10`, whose `unLock`
  (never switched by the code) is the sea anemones in pots and the mat on the step and whose `kagi`
  (never hidden) the bubbles rising from the chimney, the street stalls `tatemono_11` and the
  coral tower `tatemono_28`.
- Layer 3, the Emerald village (thatch, timber and moss): the cottages `tatemono_14`, the log
  houses of the back row `tatemono_15`, the cafe `tatemono_16`, the kelp huts `tatemono_18`; the
  tents `tatemono_17` stand there and at the far west of layer 5.
- Layer 4, Santa's village (snow and logs): the red cabin `tatemono_20`, the blue cabins of the
  back row `tatemono_21`, the gym `tatemono_22`, the church `tatemono_25`, the green house with
  its string of lights `tatemono_26` and the igloo `tatemono_29`.
- On every layer: the police box `tatemono_19`, the hunt shop `shop_01` (harpoons), the drugstore
  `shop_02`, the scale shop `shop_03` with its rolled-up `shutter`, the shrine of the layer
  (`hokora_01` aqua, `hokora_02` coral, `hokora_03` emerald, `hokora_04` ice; `unLock` the open
  doors, `lock` the sealed ones) and the ladder down to the next layer `nextFieldhasigo`.
- The scale laboratory: the booths of its two scale shops `tatemono_23` (harpoons) and
  `tatemono_24` (keys), and the five heavy key doors `uroko_door_01`-`05` in the colours of their
  keys (placed squeezed to 0.4 of their width, so they are drawn 2.5 times as wide as they show;
  `kagi` is the key that the door wants, `kagiAke` the open doorway).
- A shop's `character` is its clerk, `character2` the ghost clerk; a building's `kagi` is the
  padlock over its roof.
- Gates: the price gates are pipes (土管), their `unlock` the mended pipe with its dark mouth and
  `lock` the broken one, boarded up: `gate_01`-`04_lock` green, blue, terracotta and ochre,
  `gate_13`-`16_lockgray*` the grey pipes to the hidden places (moss, graffiti of the back alley,
  vines, stickers of the secret base), `gate_18_tenpura`/`gate_19_tenpura_b` the pipe fried in
  batter to the tempura sea; `gate_17_door`/`gate_20_door_b` the door of the red-eye's house from
  outside and from inside; `gate_09_hashigo_lock` the ladder up to the layer above; `gate_12_warp`
  and `gate_12_warp_b` the magic circle of the scale warp (its `kanban` the sign beside it); the
  plain gates `gate_01`, `gate_02` the open green and blue pipes.
  The obstacle gates show `unlock` and `lock` together until paid, when the whole gate goes:
  `unlock` is the back of the obstacle and `lock` its front (rock 岩, seaweed わかめ, rubbish
  ゴミ, the big pipe lying in the way 大きな土管, an ice block 氷, icicles つらら).
- `gate_moneyDisp` is the price plaque over a gate, `mejirusi` the marker over it.

The code, the routes and the walls aim at these clips' boxes (route taps, reach areas, the walls
`_hitAreaKabe`), so every symbol and every named child keeps the box it spans, and every
child its name, kind, place, alpha and frames; the `_hitArea*` boxes are kept as they are. Before
writing, the generator compares the new clips with the file as it stands and stops with the
differences when any box or any of those facts changed (`--check` compares without writing and
also fails when the file is not what the generator writes).

Every shape gets its own fill (the shapes of one fill are filled together by the even-odd rule;
`ellipse_ring` and the padlock's shackle use that on purpose for rings). Python 3 standard library
only; deterministic.
"""
import json
import math
import os
import sys

import content_writer

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "buildings.json")

# ---------------------------------------------------------------------------------------------
# Colours


def _rgb(c):
    return [int(c[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, t):
    ca, cb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(int(round(ca[i] + (cb[i] - ca[i]) * t)) for i in range(3))


def dark(c, t=0.25):
    return mix(c, "#000000", t)


def light(c, t=0.3):
    return mix(c, "#FFFFFF", t)


INK = "#2A2A36"
SHADOW = "#0A1A28"
GLASS_LIT = "#FFE4A0"
GOLD = "#F2C14E"
WHITE = "#FFFFFF"

# ---------------------------------------------------------------------------------------------
# Shapes: each returns a short list of commands, its own fill first


def _r(v):
    v = round(v, 2)
    return int(v) if v == int(v) else v


def fill(c, a=None):
    d = {"fill": c}
    if a is not None and a != 1:
        d["alpha"] = a
    return d


def rect(c, x, y, w, h, a=None):
    return [fill(c, a), {"rect": [_r(x), _r(y), _r(w), _r(h)]}]


def rrect(c, x, y, w, h, r, a=None, ry=None):
    return [fill(c, a), {"roundRect": [_r(x), _r(y), _r(w), _r(h), _r(r), _r(r if ry is None else ry)]}]


def circle(c, x, y, r, a=None):
    return [fill(c, a), {"circle": [_r(x), _r(y), _r(r)]}]


def ellipse(c, x, y, w, h, a=None):
    return [fill(c, a), {"ellipse": [_r(x), _r(y), _r(w), _r(h)]}]


def poly(c, pts, a=None):
    flat = []
    for x, y in pts:
        flat += [_r(x), _r(y)]
    return [fill(c, a), {"poly": flat}]


def ellipse_ring(c, x, y, w, h, t, a=None, ty=None):
    ty = t if ty is None else ty
    return [fill(c, a), {"ellipse": [_r(x), _r(y), _r(w), _r(h)]},
            {"ellipse": [_r(x + t), _r(y + ty), _r(w - 2 * t), _r(h - 2 * ty)]}]


def bar(c, x1, y1, x2, y2, width, a=None):
    """A straight bar of the given width from one point to another."""
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy) or 1
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    return poly(c, [(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)], a)


def arch_pts(x0, x1, top, bottom, n=8):
    """A doorway: straight sides up to a half ellipse that reaches `top`."""
    cx, rx = (x0 + x1) / 2, (x1 - x0) / 2
    ry = min(rx, (bottom - top))
    spring = top + ry
    pts = [(x0, bottom)]
    for i in range(n + 1):
        t = math.pi - math.pi * i / n
        pts.append((cx + rx * math.cos(t), spring - ry * math.sin(t)))
    pts.append((x1, bottom))
    return pts


def star_pts(cx, cy, r_out, r_in, n=5, turn=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        t = turn + math.pi * i / n
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def wave_pts(x0, x1, y, amp, n):
    """The lower edge of a valance or a snow cap: n scallops from x0 to x1, hanging down by amp."""
    return [(x0 + (x1 - x0) * i / (n * 4), y + amp * abs(math.sin(math.pi * i / 4))) for i in range(n * 4 + 1)]


# ---------------------------------------------------------------------------------------------
# Shared pieces


def ground_shadow(x0, x1, h=14, a=0.22):
    """The soft shadow at the foot: it spans the clip's width and its bottom edge."""
    return ellipse(SHADOW, x0, -h, x1 - x0, h, a)


def gable_roof(x0, x1, base, apex, colour, edge=None, bands=2, snow=False):
    """A pitched roof from the eaves (x0..x1 at `base`) to the ridge at `apex`, its edge darker."""
    cx = (x0 + x1) / 2
    edge = edge or dark(colour, 0.3)
    d = poly(edge, [(x0, base), (cx, apex), (x1, base)])
    t = 9  # the thickness of the edge along the eaves
    k = (base - apex) / ((x1 - x0) / 2)
    d += poly(colour, [(x0 + t / k + 4, base - t), (cx, apex + t * 1.2), (x1 - t / k - 4, base - t)])
    for i in range(1, bands + 1):
        y = base - t - (base - t - apex) * i / (bands + 1)
        half = (y - apex) / k
        d += poly(dark(colour, 0.18), [(cx - half, y), (cx + half, y), (cx + half - 3 / k, y - 3),
                                       (cx - half + 3 / k, y - 3)])
    d += poly(light(colour, 0.25), [(x0 + t / k + 4, base - t), (cx, apex + t * 1.2), (cx, base - t)], 0.35)
    if snow:
        # a layer of snow along both slopes, thicker at the ridge, with drips at its lower edge
        n = 6
        upper = [(x0 + 2, base - 2), (cx, apex), (x1 - 2, base - 2)]
        lower = []
        for i in range(2 * n + 1):
            t = i / (2 * n)
            x = x1 - 2 - (x1 - x0 - 4) * t
            y = base - 2 - (base - 2 - apex) * (1 - abs(2 * t - 1))
            lower.append((x, y + 12 + 10 * (1 - abs(2 * t - 1)) + (7 if i % 2 else 0)))
        d += poly("#F7FBFF", upper + lower)
        d += poly("#D8E8F4", [(cx, apex + 6), (cx + 40, apex + 6 + 40 * k), (cx + 36, apex + 16 + 40 * k)], 0.6)
    return d


def icicles(x0, x1, y, n, length=16, colour="#DDF3FF"):
    d = []
    for i in range(n):
        x = x0 + (x1 - x0) * (i + 0.5) / n
        ln = length * (0.6 + 0.4 * ((i * 7) % 3) / 2)
        d += poly(colour, [(x - 4, y), (x + 4, y), (x, y + ln)], 0.9)
    return d


def wall(x0, x1, top, colour):
    """A wall from `top` down to the ground, with a darker skirting and the eaves' shadow."""
    d = rect(colour, x0, top, x1 - x0, -top)
    d += rect(dark(colour, 0.22), x0, -14, x1 - x0, 14)
    d += rect(SHADOW, x0, top, x1 - x0, 12, 0.18)
    return d


def window(cx, cy, w, h, trim, glass=GLASS_LIT, kind="square", sill=True, shutters=None):
    """A window centred at (cx, cy): square with a cross of bars, round (a porthole) or arched."""
    d = []
    if shutters:
        d += rect(shutters, cx - w / 2 - 14, cy - h / 2, 12, h)
        d += rect(shutters, cx + w / 2 + 2, cy - h / 2, 12, h)
    if kind == "round":
        r = w / 2
        d += circle(trim, cx, cy, r)
        d += circle(glass, cx, cy, r - 5)
        d += poly(WHITE, [(cx - r * 0.5, cy - r * 0.1), (cx - r * 0.1, cy - r * 0.55), (cx + r * 0.1, cy - r * 0.4),
                          (cx - r * 0.35, cy + r * 0.1)], 0.45)
        return d
    if kind == "arch":
        d += poly(trim, arch_pts(cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2))
        d += poly(glass, arch_pts(cx - w / 2 + 5, cx + w / 2 - 5, cy - h / 2 + 5, cy + h / 2 - 4))
        d += rect(trim, cx - 2, cy - h / 2 + 4, 4, h - 6)
    else:
        d += rect(trim, cx - w / 2, cy - h / 2, w, h)
        d += rect(glass, cx - w / 2 + 5, cy - h / 2 + 5, w - 10, h - 10)
        d += rect(trim, cx - 2, cy - h / 2 + 4, 4, h - 8)
        d += rect(trim, cx - w / 2 + 4, cy - 2, w - 8, 4)
    d += poly(WHITE, [(cx - w / 2 + 7, cy + h / 2 - 10), (cx - w / 2 + 7, cy - h / 2 + 8), (cx - w / 2 + 15,
                                                                                           cy - h / 2 + 8)], 0.4)
    if sill:
        d += rect(dark(trim, 0.15), cx - w / 2 - 4, cy + h / 2 - 2, w + 8, 6)
    return d


def door(cx, w, h, colour, trim, kind="panel", base=0, knob=GOLD):
    """A door standing on the ground: a frame, the leaf with two sunk panels, the knob, a step."""
    top = base - 6 - h
    d = []
    if kind == "arch":
        d += poly(trim, arch_pts(cx - w / 2 - 5, cx + w / 2 + 5, top - 5, base - 6))
        d += poly(colour, arch_pts(cx - w / 2, cx + w / 2, top, base - 6))
        d += rect(dark(colour, 0.2), cx - 1.5, top + w / 2 * 0.6, 3, h - w / 2 * 0.6)
    else:
        d += rect(trim, cx - w / 2 - 5, top - 5, w + 10, h + 5)
        d += rect(colour, cx - w / 2, top, w, h)
        d += rect(dark(colour, 0.18), cx - w / 2 + 6, top + 7, w - 12, h * 0.36)
        d += rect(dark(colour, 0.18), cx - w / 2 + 6, top + h * 0.5, w - 12, h * 0.42)
    d += circle(knob, cx + w / 2 - 8, top + h * 0.55, 3.5)
    d += rect(dark(trim, 0.25), cx - w / 2 - 9, base - 6, w + 18, 6)
    return d


def open_door(cx, w, h, trim, inside="#3A2A1E", glow=GLASS_LIT, base=0):
    """A doorway standing open: the dark room, warm light on its floor, the leaf swung in."""
    top = base - 6 - h
    d = rect(trim, cx - w / 2 - 5, top - 5, w + 10, h + 5)
    d += rect(inside, cx - w / 2, top, w, h)
    d += poly(glow, [(cx - w / 2 + 4, base - 6), (cx + w / 2, base - 6), (cx + w / 2, top + h * 0.55),
                     (cx - w / 2 + 10, top + h * 0.7)], 0.45)
    d += poly(dark(trim, 0.1), [(cx - w / 2, top), (cx - w / 2 + 10, top + 6), (cx - w / 2 + 10, base - 10),
                                (cx - w / 2, base - 6)])
    d += rect(dark(trim, 0.25), cx - w / 2 - 9, base - 6, w + 18, 6)
    return d


def awning(x0, x1, top, h, c1, c2, n=6):
    """A striped shop awning: slanted stripes and a scalloped valance."""
    d = poly(c1, [(x0 + 8, top), (x1 - 8, top), (x1, top + h), (x0, top + h)])
    for i in range(0, n, 2):
        a0, a1 = i / n, (i + 1) / n
        d += poly(c2, [(x0 + 8 + (x1 - x0 - 16) * a0, top), (x0 + 8 + (x1 - x0 - 16) * a1, top),
                       (x0 + (x1 - x0) * a1, top + h), (x0 + (x1 - x0) * a0, top + h)])
    d += poly(c1, [(x0, top + h - 1), (x1, top + h - 1)] + wave_pts(x1, x0, top + h + 1, 9, n))
    d += rect(SHADOW, x0 + 6, top + h + 2, x1 - x0 - 12, 8, 0.15)
    return d


def sign(cx, cy, w, h, board, rim, icon=None):
    d = rrect(rim, cx - w / 2, cy - h / 2, w, h, 12)
    d += rrect(board, cx - w / 2 + 4, cy - h / 2 + 4, w - 8, h - 8, 9)
    if icon:
        d += icon(cx, cy, min(w, h) * 0.36)
    return d


def seaweed_tuft(x, base, hgt, colour, lean=1):
    d = []
    for k, (dx, s) in enumerate(((-6, 1.0), (2, 0.8), (8, 0.6))):
        top = hgt * s
        sway = lean * (6 + 4 * k)
        d += poly(colour if k != 1 else light(colour, 0.15),
                  [(x + dx - 4, base), (x + dx + 4, base), (x + dx + 5 + sway * 0.5, base - top * 0.5),
                   (x + dx + 1 + sway, base - top), (x + dx - 2 + sway * 0.4, base - top * 0.5)])
    return d


def shell(x, y, s=1.0, colour="#F6E2CF"):
    """A scallop shell standing on its hinge at (x, y): a scalloped fan with its ribs."""
    pts = [(x - 3 * s, y)]
    for i in range(11):
        t = math.pi * (1.05 + 0.9 * i / 10)
        r = 11 * s * (1 if i % 2 == 0 else 0.9)
        pts.append((x + r * math.cos(t), y - 2 * s + r * math.sin(t)))
    pts.append((x + 3 * s, y))
    d = poly(colour, pts)
    for t in (1.3, 1.5, 1.7):
        a = math.pi * t
        d += bar(dark(colour, 0.18), x, y - 1 * s, x + 9 * s * math.cos(a), y - 2 * s + 9 * s * math.sin(a), 1.4 * s)
    d += rect(dark(colour, 0.12), x - 4 * s, y - 3 * s, 8 * s, 3 * s)
    return d


def bubbles(pts):
    d = []
    for x, y, r in pts:
        d += circle("#D8F4FF", x, y, r, 0.55)
        d += circle(WHITE, x - r * 0.35, y - r * 0.35, max(1.2, r * 0.3), 0.8)
    return d


# ---------------------------------------------------------------------------------------------
# Icons for signs


def icon_harpoon(cx, cy, s):
    return (bar("#6A4A30", cx - s, cy + s * 0.8, cx + s * 0.55, cy - s * 0.55, s * 0.22) +
            poly("#C8D2DA", [(cx + s * 0.35, cy - s * 0.75), (cx + s * 1.05, cy - s * 1.05), (cx + s * 0.75, cy - s * 0.35)]) +
            poly("#C8D2DA", [(cx + s * 0.45, cy - s * 0.45), (cx + s * 0.15, cy - s * 0.2), (cx + s * 0.3, cy - s * 0.6)]))


def icon_cross(cx, cy, s, colour="#2FAE6A"):
    return (circle(WHITE, cx, cy, s * 1.05) + rect(colour, cx - s * 0.28, cy - s * 0.8, s * 0.56, s * 1.6) +
            rect(colour, cx - s * 0.8, cy - s * 0.28, s * 1.6, s * 0.56))


def icon_scale(cx, cy, s, colour="#5FD0C8"):
    """A fish scale: a rounded shield with the arcs of the scales under it."""
    d = poly(dark(colour, 0.3), [(cx - s, cy - s * 0.5), (cx + s, cy - s * 0.5), (cx + s * 0.9, cy + s * 0.1),
                                 (cx, cy + s * 1.05), (cx - s * 0.9, cy + s * 0.1)])
    d += ellipse(colour, cx - s, cy - s * 1.05, 2 * s, s * 1.6)
    d += poly(colour, [(cx - s * 0.86, cy - s * 0.1), (cx + s * 0.86, cy - s * 0.1), (cx, cy + s * 0.85)])
    d += ellipse(WHITE, cx - s * 0.55, cy - s * 0.8, s * 0.5, s * 0.7, 0.55)
    return d


def icon_fish(cx, cy, s, colour="#7FB8D8"):
    return (poly(dark(colour, 0.2), [(cx + s * 0.55, cy), (cx + s * 1.1, cy - s * 0.5), (cx + s * 1.1, cy + s * 0.5)]) +
            ellipse(colour, cx - s, cy - s * 0.5, s * 1.7, s)) + circle(INK, cx - s * 0.5, cy - s * 0.1, s * 0.12)


def icon_cup(cx, cy, s):
    return (ellipse_ring("#F6F1E3", cx + s * 0.35, cy - s * 0.35, s * 0.7, s * 0.7, s * 0.18) +
            rrect("#F6F1E3", cx - s * 0.8, cy - s * 0.5, s * 1.3, s * 1.1, s * 0.4) +
            rect("#6A4028", cx - s * 0.7, cy - s * 0.5, s * 1.1, s * 0.22) +
            poly("#F6F1E3", [(cx - s * 0.3, cy - s * 0.7), (cx - s * 0.1, cy - s * 1.2), (cx + s * 0.05, cy - s * 0.7)],
                 0.7))


def icon_pot(cx, cy, s, colour="#C8643C"):
    return (ellipse(colour, cx - s * 0.8, cy - s * 0.6, s * 1.6, s * 1.5) + rect(dark(colour, 0.15), cx - s * 0.4, cy - s * 0.95,
                                                                          s * 0.8, s * 0.5) +
            rect(dark(colour, 0.3), cx - s * 0.55, cy - s * 1.05, s * 1.1, s * 0.22) +
            rect("#F6E2CF", cx - s * 0.7, cy - s * 0.05, s * 1.4, s * 0.2))


def icon_dumbbell(cx, cy, s):
    return (rect("#C8D2DA", cx - s * 0.9, cy - s * 0.12, s * 1.8, s * 0.24) +
            rrect(INK, cx - s * 1.05, cy - s * 0.6, s * 0.4, s * 1.2, s * 0.15) +
            rrect(INK, cx + s * 0.65, cy - s * 0.6, s * 0.4, s * 1.2, s * 0.15))


def icon_shell(cx, cy, s):
    return shell(cx, cy + s * 0.6, s / 9 * 1.3, "#F8C8D0")


def icon_key(cx, cy, s, colour=GOLD):
    return (ellipse_ring(colour, cx - s * 1.0, cy - s * 0.45, s * 0.9, s * 0.9, s * 0.22) +
            rect(colour, cx - s * 0.15, cy - s * 0.12, s * 1.15, s * 0.24) +
            rect(colour, cx + s * 0.6, cy + s * 0.1, s * 0.18, s * 0.35) +
            rect(colour, cx + s * 0.85, cy + s * 0.1, s * 0.18, s * 0.25))


# ---------------------------------------------------------------------------------------------
# People at the shop doors: the clerk and the ghost clerk, 40 x 90 with the feet at y 0


def clerk(look):
    skin, hair, top, legs = look["skin"], look["hair"], look["top"], look.get("legs", "#3A3A4A")
    d = ellipse(SHADOW, -20, -6, 40, 6, 0.25)
    d += rect(legs, -9, -34, 7, 31) + rect(legs, 2, -34, 7, 31)
    d += ellipse("#3A2A22", -11, -6, 10, 6) + ellipse("#3A2A22", 1, -6, 10, 6)
    d += rrect(top, -17, -60, 7, 26, 6) + rrect(top, 10, -60, 7, 26, 6)
    d += circle(skin, -13.5, -33, 3.5) + circle(skin, 13.5, -33, 3.5)
    d += rrect(top, -12, -62, 24, 32, 8)
    if look.get("apron"):
        d += rrect(look["apron"], -9, -54, 18, 26, 4)
    d += rect(skin, -3, -66, 6, 5)
    d += circle(skin, 0, -74, 11)
    d += circle(INK, -4, -74, 1.6) + circle(INK, 4, -74, 1.6)
    d += ellipse("#E88A8A", -9, -71, 5, 3, 0.6) + ellipse("#E88A8A", 4, -71, 5, 3, 0.6)
    d += rect(dark(skin, 0.35), -2.5, -69.5, 5, 1.6)
    hat = look.get("hat")
    if hat == "bandana":
        d += poly(look["hat_c"], [(-12, -78), (-10, -86), (0, -90), (10, -86), (12, -78)])
        d += poly(look["hat_c"], [(10, -82), (18, -80), (16, -74)])
    elif hat == "cap":
        d += poly(look["hat_c"], [(-11, -79), (-9, -87), (0, -90), (9, -87), (11, -79)])
        d += rect(dark(look["hat_c"], 0.2), -12, -81, 22, 4)
    else:
        d += poly(hair, [(-12, -74), (-11, -83), (-4, -89), (0, -90), (6, -88), (11, -82), (12, -74), (6, -80),
                         (-2, -79), (-8, -79)])
    return d


def ghost():
    body = "#E8ECFF"
    d = ellipse("#7A88C8", -20, -6, 40, 6, 0.25)
    pts = [(-20, -20)]
    for i in range(9):
        t = math.pi - math.pi * i / 8
        pts.append((20 * math.cos(t), -62 - 28 * math.sin(t)))
    pts += [(20, -20), (14, -8), (8, -17), (2, -3), (-4, -15), (-10, -5), (-15, -16)]
    d += poly(body, pts, 0.9)
    d += poly(WHITE, [(-14, -70), (-6, -84), (-2, -80), (-10, -64)], 0.6)
    d += poly(WHITE, [(-9, -86), (9, -86), (0, -76)])
    d += ellipse("#3A3A6A", -9, -66, 6, 8) + ellipse("#3A3A6A", 3, -66, 6, 8)
    d += ellipse("#8A6AB0", -4, -54, 8, 6, 0.8)
    d += poly(body, [(-20, -46), (-27 + 7, -34), (-12, -40)], 0.9)
    return d


# ---------------------------------------------------------------------------------------------
# Lock marks


def padlock(cx=0, top=-280, colour=GOLD):
    """The padlock over a locked building, 30 x 30."""
    d = [fill(dark(colour, 0.35)), {"roundRect": [cx - 10, top, 20, 24, 18, 18]},
         {"roundRect": [cx - 6, top + 4, 12, 20, 12, 12]}]
    d += rrect(dark(colour, 0.3), cx - 15, top + 13, 30, 17, 6)
    d += rrect(colour, cx - 13.5, top + 14, 27, 14, 5)
    d += rect(light(colour, 0.5), cx - 11, top + 15.5, 22, 3, 0.8)
    d += circle(INK, cx, top + 20, 2.6)
    d += rect(INK, cx - 1.2, top + 20, 2.4, 5)
    return d


def key_mark(colour, top=-280):
    """The key a laboratory door asks for: drawn for a clip squeezed to 0.4 of its width."""
    d = [fill(dark(colour, 0.35)), {"ellipse": [-15, top, 30, 12]}, {"ellipse": [-8, top + 3.5, 16, 5]}]
    d += [fill(colour), {"ellipse": [-13, top + 1, 26, 10]}, {"ellipse": [-7, top + 3.8, 14, 4.4]}]
    d += rect(dark(colour, 0.35), -4, top + 11, 8, 19)
    d += rect(colour, -3, top + 11, 6, 18)
    d += rect(colour, 3, top + 20, 12, 3) + rect(colour, 3, top + 25, 9, 3)
    return d


# ---------------------------------------------------------------------------------------------
# Buildings: 240 x 240, the feet at y 0 (x -120..120, y -240..0)


def house(p):
    """A house: walls, a roof of its kind, a door or an open door, windows and the trimmings of
    its place."""
    W0, W1 = p.get("walls", (-100, 100))
    top = p.get("wall_top", -138)
    d = ground_shadow(-120, 120)
    if p.get("chimney"):
        cx = p["chimney"]
        d += rect(dark(p["wall2"], 0.1), cx - 11, top - 80, 22, 60)
        d += rect(dark(p["wall2"], 0.3), cx - 14, top - 86, 28, 10)
        if p.get("snow"):
            d += rrect("#F7FBFF", cx - 15, top - 92, 30, 10, 8)
    d += wall(W0, W1, top, p["wall"])
    for y in p.get("wall_lines", ()):
        d += rect(dark(p["wall"], 0.18), W0, y, W1 - W0, 3)
    for x0, x1 in p.get("beams", ()):
        d += rect(p["beam_c"], x0, top + 8, x1 - x0, -14 - top - 8)
    if p.get("beams"):
        d += rect(p["beam_c"], W0, top + 40, W1 - W0, 7)
    roof = p.get("roof", "gable")
    if roof == "gable":
        d += gable_roof(-120, 120, top + 4, -240, p["roof_c"], snow=p.get("snow", False))
    elif roof == "thatch":
        pts = [(-120, top + 8)]
        for i in range(13):
            t = math.pi - math.pi * i / 12
            pts.append((118 * math.cos(t), top + 8 - (top + 8 + 240) * math.sin(t) ** 0.8))
        pts += [(120, top + 8), (96, top + 16), (60, top + 10), (20, top + 18), (-20, top + 10), (-60, top + 18),
                (-96, top + 10)]
        d += poly(dark(p["roof_c"], 0.2), pts)
        d += poly(p["roof_c"], [(x * 0.9, y + (top + 8 - y) * 0.08 + 6) for x, y in pts[1:14]])
        for k in range(3):
            y = top - 14 - k * 26
            half = 108 * math.sqrt(max(0.0, 1 - ((top + 8 - y) / (top + 8 + 240)) ** 2.2))
            d += poly(dark(p["roof_c"], 0.15), [(-half, y)] + [(-half + 2 * half * i / 6, y + (4 if i % 2 else 0))
                                                             for i in range(1, 6)] + [(half, y), (half, y - 4),
                                                                                      (-half, y - 4)])
        for mx, my, mw in p.get("moss", ()):
            d += ellipse(p["moss_c"], mx - mw / 2, my - mw * 0.22, mw, mw * 0.44, 0.85)
    elif roof == "hip":
        d += poly(dark(p["roof_c"], 0.3), [(-120, top + 6), (-86, -226), (86, -226), (120, top + 6)])
        d += poly(p["roof_c"], [(-110, top - 2), (-80, -220), (80, -220), (110, top - 2)])
        for k in range(1, 3):
            y = top - 2 - (top + 218) * k / 3
            f = (y - top + 2) / (-220 - top + 2)
            x = 110 - 30 * f
            d += rect(dark(p["roof_c"], 0.15), -x, y, 2 * x, 4)
        d += poly(light(p["roof_c"], 0.25), [(-110, top - 2), (-80, -220), (-40, -220), (-60, top - 2)], 0.35)
        d += rect(p["trim"], -90, -228, 180, 8)
    for w in p.get("windows", ()):
        d += window(*w[:4], p["trim"], glass=p.get("glass", GLASS_LIT), kind=p.get("window", "square"),
                    shutters=p.get("shutters"))
    dw, dh = p.get("door_size", (44, 80))
    if p.get("door_open"):
        d += open_door(0, dw, dh, p["trim"])
    else:
        d += door(0, dw, dh, p["door"], p["trim"], kind=p.get("door_kind", "panel"))
    for extra in p.get("extras", ()):
        d += extra
    return {"draw": d}


def portico(cx, top, w, colour, trim):
    """A little porch over a door: a pediment on two columns."""
    d = poly(dark(trim, 0.2), [(cx - w / 2 - 6, top + 20), (cx, top - 4), (cx + w / 2 + 6, top + 20)])
    d += poly(colour, [(cx - w / 2 + 6, top + 16), (cx, top + 4), (cx + w / 2 - 6, top + 16)])
    d += rect(trim, cx - w / 2 - 6, top + 20, w + 12, 6)
    for x in (cx - w / 2 + 4, cx + w / 2 - 16):
        d += rect(colour, x, top + 26, 12, -6 - top - 26)
        d += rect(dark(colour, 0.12), x + 8, top + 26, 4, -6 - top - 26)
        d += rect(trim, x - 2, top + 26, 16, 5)
    return d


def lifebuoy(cx, cy, r=16):
    d = [fill("#F2F2F2"), {"circle": [cx, cy, r]}, {"circle": [cx, cy, r * 0.55]}]
    for a in (0.25, 1.25):
        t0, t1 = math.pi * a - 0.35, math.pi * a + 0.35
        d += poly("#E0503A", [(cx + r * 0.55 * math.cos(t0), cy + r * 0.55 * math.sin(t0)),
                              (cx + r * math.cos(t0), cy + r * math.sin(t0)),
                              (cx + r * math.cos(t1), cy + r * math.sin(t1)),
                              (cx + r * 0.55 * math.cos(t1), cy + r * 0.55 * math.sin(t1))])
    return d


def flower_box(cx, y, w, colour="#E86A8A"):
    d = rect("#7A5030", cx - w / 2, y, w, 8)
    for k in range(4):
        d += circle(colour if k % 2 == 0 else "#F2C14E", cx - w / 2 + 6 + k * (w - 12) / 3, y - 2, 4.5)
    return d


def wreath(cx, cy):
    return ellipse_ring("#2E7A3E", cx - 11, cy - 11, 22, 22, 6) + circle("#D83A3A", cx, cy + 8, 3.5)


def string_lights(x0, x1, y, sag=10, n=9):
    d = []
    cols = ["#F2C14E", "#E8503A", "#4AB0E8", "#5AC85A"]
    for i in range(n):
        t = i / (n - 1)
        d += circle(cols[i % 4], x0 + (x1 - x0) * t, y + sag * math.sin(math.pi * t), 3.5)
    return d


def coral_branch(x, base, colour, s=1.0, flip=1):
    d = bar(colour, x, base, x + 4 * flip * s, base - 40 * s, 8 * s)
    d += bar(colour, x + 2 * flip * s, base - 18 * s, x + 18 * flip * s, base - 36 * s, 6 * s)
    d += bar(colour, x + 3 * flip * s, base - 28 * s, x - 10 * flip * s, base - 46 * s, 5 * s)
    d += circle(colour, x + 4 * flip * s, base - 40 * s, 4 * s)
    d += circle(colour, x + 18 * flip * s, base - 36 * s, 3 * s)
    d += circle(colour, x - 10 * flip * s, base - 46 * s, 2.5 * s)
    return d


def stall(p):
    """A market stall: posts, a striped awning with its sign, the counter and its wares."""
    d = ground_shadow(-120, 120)
    post = p.get("post", "#8A6040")
    d += rect(p["back"], -104, -170, 208, 100)
    d += rect(dark(p["back"], 0.2), -104, -120, 208, 6)
    for i in range(4):
        d += rect(light(p["back"], 0.15), -96 + i * 50, -160, 42, 34)
    d += rect(post, -112, -200, 10, 200) + rect(post, 102, -200, 10, 200)
    d += awning(-120, 120, -200, 44, p["c1"], p["c2"], n=8)
    d += sign(0, -214, 120, 52, p.get("board", "#F6F1E3"), dark(post, 0.1), p.get("icon"))
    d += rect(p["counter"], -110, -74, 220, 16)
    d += rect(dark(p["counter"], 0.25), -104, -58, 208, 54)
    d += rect(dark(p["counter"], 0.1), -104, -58, 208, 6)
    for k in range(3):
        d += rect(dark(p["counter"], 0.35), -96 + k * 72, -48, 48, 3)
    for ware in p.get("wares", ()):
        d += ware
    return {"draw": d}


def basket(cx, y, colour, goods):
    d = rrect("#B8864A", cx - 22, y - 14, 44, 16, 6)
    for k, g in enumerate(goods):
        d += circle(g, cx - 12 + k * 12, y - 16 - (k % 2) * 3, 7)
    d += rect(dark("#B8864A", 0.25), cx - 20, y - 8, 40, 3)
    return d


def crate(x, y, w, h, goods):
    """A crate of the fish stall on the counter's edge: its back board, the ice and what lies on it,
    the front planks."""
    wood = "#A87A4A"
    d = rect(dark(wood, 0.2), x, y, w, h * 0.5)
    d += rect("#DDF3FF", x + 3, y + h * 0.3, w - 6, h * 0.25)
    n = len(goods)
    for k, (c, kind) in enumerate(goods):
        gx = x + 12 + k * (w - 30) / max(1, n - 1)
        if kind == "fish":
            d += poly(dark(c, 0.2), [(gx + 8, y + h * 0.42), (gx + 15, y + h * 0.2), (gx + 15, y + h * 0.55)])
            d += ellipse(c, gx - 8, y + h * 0.22, 18, h * 0.3)
            d += circle(INK, gx - 3, y + h * 0.34, 1.5)
        elif kind == "squid":
            d += ellipse(c, gx - 6, y + h * 0.12, 12, h * 0.34)
            d += poly(c, [(gx - 6, y + h * 0.36), (gx + 6, y + h * 0.36), (gx + 8, y + h * 0.56), (gx - 8, y + h * 0.56)])
            d += circle(INK, gx - 2, y + h * 0.32, 1.3) + circle(INK, gx + 2, y + h * 0.32, 1.3)
        else:
            d += shell(gx, y + h * 0.5, 0.8, c)
    d += rect(wood, x, y + h * 0.45, w, h * 0.55)
    d += rect(dark(wood, 0.25), x, y + h * 0.7, w, 2)
    d += rect(light(wood, 0.2), x + 4, y + h * 0.5, w - 8, 2, 0.8)
    return d


def shop(p):
    """A shop on every layer: the storefront with its awning and sign, the window with the wares,
    and the open door where the clerk stands."""
    d = ground_shadow(-120, 120)
    body = p["body"]
    d += rect(body, -108, -204, 216, 204)
    d += rect(dark(body, 0.2), -108, -14, 216, 14)
    # the roof band with the sign over the awning
    d += rect(p["roof"], -120, -240, 240, 30)
    d += rect(dark(p["roof"], 0.25), -120, -214, 240, 6)
    d += sign(0, -220, 150, 40, p.get("board", "#F6F1E3"), dark(p["roof"], 0.3), p.get("icon"))
    if p.get("awning", True):
        d += awning(-116, 116, -196, 34, p["c1"], p["c2"], n=8)
    # the windows either side of the door, their wares behind the glass
    for sx in (-1, 1):
        x0 = 34 if sx > 0 else -96
        d += rect(p["trim"], x0, -140, 62, 80)
        d += rect(p.get("glass", "#CFEFFF"), x0 + 5, -135, 52, 70)
        if p.get("wares"):
            d += p["wares"](x0 + 31, -100)
        d += poly(WHITE, [(x0 + 8, -70), (x0 + 8, -130), (x0 + 22, -130)], 0.35)
        d += rect(dark(p["trim"], 0.2), x0 - 4, -62, 70, 6)
    d += open_door(0, 48, 106, p["trim"], inside=p.get("inside", "#2E2A2A"))
    for extra in p.get("extras", ()):
        d += extra
    return {"draw": d}


def harpoon_rack(cx, cy):
    """Two harpoons crossed on a board, a coil of line under them."""
    d = rrect("#B8864A", cx - 22, cy - 30, 44, 46, 6)
    for sx in (-1, 1):
        d += bar("#6A4A30", cx - 16 * sx, cy + 10, cx + 14 * sx, cy - 24, 3)
        d += poly("#C8D2DA", [(cx + 10 * sx, cy - 22), (cx + 20 * sx, cy - 32), (cx + 16 * sx, cy - 18)])
    d += ellipse_ring("#E8E0D0", cx - 10, cy + 14, 20, 12, 3)
    return d


def potion_shelf(cx, cy):
    d = rect("#B8864A", cx - 24, cy + 8, 48, 4) + rect("#B8864A", cx - 24, cy - 16, 48, 4)
    for k, c in enumerate(("#E85A6A", "#5AC8E8", "#8AD85A")):
        x = cx - 14 + k * 14
        d += circle(c, x, cy + 2, 5.5) + rect(c, x - 2, cy - 7, 4, 5)
    for k, c in enumerate(("#F2C14E", "#C88AE8")):
        x = cx - 8 + k * 16
        d += rrect(c, x - 5, cy - 30, 10, 14, 3)
    return d


def scale_display(cx, cy):
    return (icon_scale(cx - 10, cy - 10, 10, "#5FD0C8") + icon_scale(cx + 12, cy + 6, 9, "#F2C14E") +
            rect("#B8864A", cx - 24, cy + 20, 48, 4))


def cafe_window(cx, cy):
    d = rect("#B8864A", cx - 24, cy + 14, 48, 4)
    d += icon_cup(cx - 10, cy + 6, 9) + icon_cup(cx + 12, cy + 6, 9)
    d += circle("#E8A0B0", cx, cy - 16, 8)
    return d


def shutter_roll(x, y, w, h, colour):
    """A shutter rolled up into its box over the storefront."""
    d = rrect(dark(colour, 0.3), x, y, w, h, 10)
    d += rrect(colour, x + 3, y + 3, w - 6, h - 10, 8)
    for k in range(3):
        d += rect(dark(colour, 0.18), x + 8, y + 9 + k * 8, w - 16, 3)
    d += rect(light(colour, 0.4), x + 10, y + 5, w - 20, 2, 0.8)
    return d


def hall(p):
    """A flat-roofed public building: the police box, the gym."""
    d = ground_shadow(-120, 120)
    x0, x1 = p.get("walls", (-104, 104))
    top = p.get("top", -180)
    d += wall(x0, x1, top, p["wall"])
    d += rect(p["band"], x0, top + 14, x1 - x0, 26)
    d += rect(p["roof"], -120, top - 16, 240, 22)
    d += rect(dark(p["roof"], 0.25), -120, top + 2, 240, 6)
    if p.get("snow"):
        d += poly("#F7FBFF", [(-120, top - 16), (120, top - 16), (120, top - 4)] + wave_pts(120, -120, top - 6, 8, 8))
    for w in p.get("windows", ()):
        d += window(*w, p["trim"], glass=p.get("glass", GLASS_LIT), sill=False)
    if p.get("double_door"):
        d += rect(p["trim"], -40, -100, 80, 94)
        d += rect(p["door"], -35, -95, 34, 89) + rect(p["door"], 1, -95, 34, 89)
        d += rect("#CFEFFF", -29, -88, 22, 36) + rect("#CFEFFF", 7, -88, 22, 36)
        d += rect(dark(p["trim"], 0.25), -46, -6, 92, 6)
    else:
        d += door(0, 46, 88, p["door"], p["trim"])
        d += rect("#CFEFFF", -15, -86, 30, 30)
    for extra in p.get("extras", ()):
        d += extra
    return {"draw": d}


def police_lamp(cx, cy):
    return (rect("#5A5A66", cx - 3, cy + 10, 6, 34) + circle("#E03A3A", cx, cy, 14) +
            circle("#FF9A8A", cx - 4, cy - 4, 5, 0.8))


def badge(cx, cy, s=16):
    return poly(GOLD, star_pts(cx, cy, s, s * 0.45)) + circle(dark(GOLD, 0.2), cx, cy, s * 0.28)


def church(p):
    """The church of the ice village: nave, steeple with its bell, the rose window, snow."""
    d = ground_shadow(-120, 120)
    wall_c, roof_c = p["wall"], p["roof"]
    d += wall(-100, 100, -120, wall_c)
    d += gable_roof(-114, 114, -116, -182, roof_c, bands=1, snow=True)
    # the steeple over the door
    d += rect(dark(wall_c, 0.06), -32, -196, 64, 80)
    d += poly(dark(roof_c, 0.3), [(-40, -192), (0, -240), (40, -192)])
    d += poly(roof_c, [(-32, -196), (0, -234), (32, -196)])
    d += poly("#F7FBFF", [(-30, -198), (0, -234), (30, -198), (18, -202), (6, -196), (-8, -204), (-20, -198)])
    d += poly(WHITE, arch_pts(-14, 14, -186, -150))
    d += circle(GOLD, 0, -162, 10) + rect(dark(GOLD, 0.3), -12, -154, 24, 4)
    d += circle(dark(GOLD, 0.4), 0, -153, 2.5)
    # the rose window over the door and the arched door
    d += circle(p["trim"], 0, -118, 18)
    for k, c in enumerate(("#E85A6A", "#4AB0E8", "#F2C14E", "#5AC85A")):
        t = math.pi / 2 * k
        d += poly(c, [(0, -118), (14 * math.cos(t - 0.7), -118 + 14 * math.sin(t - 0.7)),
                      (14 * math.cos(t + 0.7), -118 + 14 * math.sin(t + 0.7))])
    d += circle(WHITE, 0, -118, 4)
    for sx in (-1, 1):
        d += window(sx * 66, -74, 26, 46, p["trim"], glass="#BFE0FF", kind="arch", sill=False)
    d += door(0, 40, 78, p["door"], p["trim"], kind="arch")
    d += poly("#F7FBFF", [(-120, 0), (-120, -10), (-96, -16), (-70, -10), (-40, -14), (-24, -6), (24, -6), (46, -14),
                          (80, -10), (104, -16), (120, -10), (120, 0)])
    return {"draw": d}


def tent(p):
    """A tent: striped canvas on a pole with its pennant, the flap tied open, guy ropes to pegs."""
    d = ground_shadow(-120, 120)
    canvas, stripe = p["canvas"], p["stripe"]
    d += bar("#8A6A44", -118, -4, -70, -120, 2.5) + bar("#8A6A44", 118, -4, 70, -120, 2.5)
    d += rect("#6A4A30", -120, -10, 6, 10) + rect("#6A4A30", 114, -10, 6, 10)
    d += rect("#6A4A30", -2, -232, 4, 20)
    d += poly(p["pennant"], [(2, -240), (30, -232), (2, -224)])
    pts = [(-104, -4), (-84, -110), (0, -214), (84, -110), (104, -4)]
    d += poly(dark(canvas, 0.2), pts)
    d += poly(canvas, [(-98, -4), (-78, -110), (0, -206), (78, -110), (98, -4)])
    for k in (-2, -1, 1, 2):
        x0 = k * 36
        d += poly(stripe, [(x0 * 0.08 - 5, -204), (x0 * 0.08 + 5, -204), (x0 + 10 * (1 if k > 0 else -1) * 0 + 9, -4),
                           (x0 - 9, -4)])
    d += rect(dark(canvas, 0.3), -98, -12, 196, 8)
    # the door: a dark triangle, the flaps tied back either side
    d += poly("#2A2018", [(-30, -6), (0, -120), (30, -6)])
    d += poly(GLASS_LIT, [(-20, -6), (0, -80), (20, -6)], 0.3)
    d += poly(light(canvas, 0.2), [(-34, -6), (0, -124), (-12, -60), (-20, -6)])
    d += poly(light(canvas, 0.2), [(34, -6), (0, -124), (12, -60), (20, -6)])
    d += circle(stripe, -16, -62, 4) + circle(stripe, 16, -62, 4)
    for extra in p.get("extras", ()):
        d += extra
    return {"draw": d}


def dome(p):
    """A round hut: the kelp-thatch hut of the emerald village, the igloo of the ice village."""
    d = ground_shadow(-120, 120)
    base, col = -4, p["colour"]
    pts = []
    for i in range(17):
        t = math.pi - math.pi * i / 16
        pts.append((116 * math.cos(t), base - 196 * math.sin(t)))
    d += poly(dark(col, 0.22), [(-120, base)] + pts[1:-1] + [(120, base)])
    d += poly(col, [(x * 0.95, base - (base - y) * 0.95) for x, y in pts])
    for k in range(1, p.get("rows", 4)):
        y = base - 196 * k / p.get("rows", 4)
        half = 110 * math.sqrt(max(0.0, 1 - (k / p.get("rows", 4)) ** 2))
        d += rect(dark(col, 0.14), -half, y, 2 * half, 4)
    if p.get("blocks"):
        for k in range(1, 4):
            y = base - 196 * k / 4
            half = 110 * math.sqrt(max(0.0, 1 - (k / 4) ** 2))
            for j in range(-2, 3):
                x = j * half / 2.6 + (half / 5.2 if k % 2 else 0)
                if abs(x) < half - 6:
                    d += rect(dark(col, 0.12), x - 1.5, y, 3, 196 / 4 - 2)
    d += poly(light(col, 0.3), [(x * 0.8 - 14, base - (base - y) * 0.88) for x, y in pts[2:8]] +
              [(-60, base - 60)], 0.3)
    top_y = base - 196
    d += p["crown"](top_y)
    if p.get("tunnel"):
        d += poly(dark(col, 0.12), arch_pts(-44, 44, -96, base))
        d += poly(col, arch_pts(-38, 38, -90, base))
        d += poly("#1E2A38", arch_pts(-24, 24, -70, base))
    else:
        d += poly(p["trim"], arch_pts(-30, 30, -104, base))
        d += poly("#2A2018", arch_pts(-24, 24, -98, base))
        d += poly(GLASS_LIT, [(-18, base), (0, -70), (18, base)], 0.3)
    for w in p.get("windows", ()):
        d += window(*w, p["trim"], kind="round")
    for extra in p.get("extras", ()):
        d += extra
    return {"draw": d}


def coral_tower(p):
    """A house grown out of coral: a rounded tower, coral branches reaching over its top."""
    d = ground_shadow(-120, 120)
    col = p["colour"]
    d += rrect(dark(col, 0.2), -88, -196, 176, 196, 60, ry=40)
    d += rrect(col, -82, -190, 164, 186, 56, ry=36)
    for k in range(4):
        d += rect(dark(col, 0.1), -76, -160 + k * 36, 152, 4)
    d += ellipse(light(col, 0.25), -70, -180, 40, 120, 0.35)
    for x, y, r in ((-60, -100, 5), (-44, -60, 4), (56, -110, 5), (64, -60, 4), (-20, -196 + 20, 4), (30, -168, 4),
                    (-66, -150, 3.5), (50, -40, 3.5)):
        d += circle(dark(col, 0.15), x, y, r) + circle(light(col, 0.4), x, y, r * 0.45)
    d += rrect(dark(col, 0.3), -70, -200, 140, 16, 8)
    d += coral_branch(-56, -176, p["branch"], 1.1, -1) + coral_branch(50, -180, p["branch2"], 1.1, 1)
    d += coral_branch(-6, -190, p["branch"], 1.0, 1)
    d += poly("#F2C14E", star_pts(-16, -232, 8, 3.5))
    d += coral_branch(-96, -4, p["branch2"], 1.0, -1) + coral_branch(96, -4, p["branch"], 0.9, 1)
    d += window(-40, -140, 32, 32, p["trim"], kind="round") + window(40, -140, 32, 32, p["trim"], kind="round")
    d += window(0, -176, 24, 24, p["trim"], kind="round")
    d += door(0, 42, 76, p["door"], p["trim"], kind="arch")
    return {"draw": d}


def shrine(p):
    """The shrine of a layer: a stone plinth and steps, the shrine house with its jewel-coloured
    roof, the sacred rope and the stone lanterns either side."""
    jewel, wood, stone = p["jewel"], p.get("wood", "#A8483A"), p.get("stone", "#9AA0AA")
    d = ground_shadow(-120, 120)
    # lanterns
    for sx in (-1, 1):
        x = sx * 100
        d += rect(dark(stone, 0.2), x - 20, -20, 40, 20)
        d += rect(stone, x - 6, -70, 12, 50)
        d += rect(light(stone, 0.2), x - 14, -92, 28, 22)
        d += rect(light(jewel, 0.4), x - 8, -88, 16, 14, 0.9)
        d += poly(dark(stone, 0.25), [(x - 20, -92), (x, -110), (x + 20, -92)])
    # plinth and steps
    d += rect(dark(stone, 0.15), -86, -30, 172, 30)
    d += rect(stone, -70, -12, 140, 12)
    d += rect(light(stone, 0.15), -78, -28, 156, 6)
    # the house
    d += rect(wood, -64, -140, 128, 110)
    d += rect(dark(wood, 0.25), -64, -140, 128, 10)
    d += rect(dark(wood, 0.3), -58, -130, 8, 100) + rect(dark(wood, 0.3), 50, -130, 8, 100)
    # the roof: sweeping eaves
    roof = [(-120, -136), (-96, -152), (-54, -196), (0, -212), (54, -196), (96, -152), (120, -136), (96, -140),
            (0, -150), (-96, -140)]
    d += poly(dark(jewel, 0.35), roof)
    d += poly(jewel, [(-104, -146), (-54, -192), (0, -206), (54, -192), (104, -146), (0, -158)])
    d += poly(light(jewel, 0.45), [(-96, -150), (-54, -190), (0, -204), (-30, -186), (-70, -160)], 0.5)
    d += rect(dark(jewel, 0.4), -20, -214, 40, 8)
    # the jewel over the ridge
    d += poly(dark(jewel, 0.3), [(0, -240), (14, -226), (0, -212), (-14, -226)])
    d += poly(light(jewel, 0.35), [(0, -238), (11, -226), (0, -214), (-11, -226)])
    d += poly(WHITE, [(0, -236), (5, -228), (0, -226), (-5, -230)], 0.8)
    # the rope with its paper streamers
    d += poly("#E8D8A0", [(-62, -128), (62, -128), (56, -118)] + [(56 - 112 * i / 8, -116 + 4 * math.sin(math.pi * i / 8))
                                                                for i in range(9)] + [(-62, -128)])
    for k in range(4):
        x = -42 + k * 28
        d += poly(WHITE, [(x - 4, -116), (x + 4, -116), (x, -106), (x + 4, -100), (x - 3, -96), (x - 4, -104)])
    # the doors (the clip's lock and open children lie over them where it has them)
    d += rect(dark(wood, 0.2), -44, -84, 88, 54)
    d += shrine_doors(jewel, wood, sealed=p.get("sealed", False))
    return {"draw": d}


def shrine_doors(jewel, wood, sealed):
    """The shrine's lattice doors over [-40, -80, 80, 80]; sealed: a paper charm across them."""
    d = rect(dark(wood, 0.35), -40, -80, 80, 80)
    d += rect(light(jewel, 0.55), -36, -76, 34, 72)
    d += rect(light(jewel, 0.55), 2, -76, 34, 72)
    for k in range(1, 4):
        d += rect(dark(wood, 0.3), -36, -76 + k * 18, 72, 3)
    d += rect(dark(wood, 0.3), -21, -76, 3, 72) + rect(dark(wood, 0.3), 18, -76, 3, 72)
    if sealed:
        d += rect("#F6F1E3", -30, -52, 60, 14)
        d += rect("#C83A3A", -22, -48, 44, 6)
        d += circle("#C83A3A", 0, -45, 5)
    return d


def shrine_open(jewel, wood):
    """The open doors: the crystal glowing inside."""
    d = rect(dark(wood, 0.35), -40, -80, 80, 80)
    d += rect("#1A1430", -34, -76, 68, 76)
    d += ellipse(light(jewel, 0.3), -30, -70, 60, 60, 0.35)
    d += poly(jewel, [(0, -64), (14, -40), (0, -16), (-14, -40)])
    d += poly(light(jewel, 0.6), [(0, -60), (8, -42), (0, -36), (-8, -44)], 0.9)
    d += rect(light(jewel, 0.5), -40, -80, 10, 80) + rect(light(jewel, 0.5), 30, -80, 10, 80)
    d += rect(dark(wood, 0.2), -28, -8, 56, 8)
    return d


def ladder_down(p):
    """The way down to the next layer: a wooden gantry over the shaft, the ladder's top in it,
    a lantern and the arrow board."""
    wood, dk = p["wood"], dark(p["wood"], 0.3)
    d = ground_shadow(-120, 120, 18)
    # the shaft: a stone rim round a dark hole
    d += ellipse(p["rim"], -104, -60, 208, 56)
    d += ellipse(dark(p["rim"], 0.25), -96, -54, 192, 44)
    d += ellipse("#081420", -88, -50, 176, 38)
    d += ellipse("#16324A", -70, -44, 140, 20, 0.6)
    # the ladder going down
    d += rect(wood, -36, -96, 10, 70) + rect(wood, 26, -96, 10, 70)
    for k in range(4):
        d += rect(light(wood, 0.15), -26, -88 + k * 16, 52, 6)
    d += rect(SHADOW, -60, -40, 120, 22, 0.45)
    # the gantry: two posts, the beam, the pulley and its rope
    d += rect(dk, -112, -236, 16, 210) + rect(dk, 96, -236, 16, 210)
    d += rect(wood, -109, -236, 10, 208) + rect(wood, 99, -236, 10, 208)
    d += rect(dk, -120, -240, 240, 16)
    d += rect(wood, -116, -238, 232, 10)
    d += bar(dk, -108, -200, -70, -228, 6) + bar(dk, 108, -200, 70, -228, 6)
    d += ellipse_ring("#5A5A66", -12, -222, 24, 24, 6)
    d += rect("#D8C8A0", -1.5, -204, 3, 120)
    d += rect("#5A5A66", -6, -86, 12, 6)
    # lantern on the left post, the board with the arrow on the right
    d += rect("#3A3A44", -96, -170, 4, 12)
    d += rrect("#3A3A44", -102, -160, 18, 24, 4)
    d += rrect(GLASS_LIT, -99, -156, 12, 16, 3)
    d += ellipse(GLASS_LIT, -112, -168, 36, 40, 0.25)
    d += rrect(dk, 64, -176, 52, 40, 6)
    d += rrect("#F6F1E3", 67, -173, 46, 34, 5)
    d += poly("#D84A3A", [(82, -168), (98, -168), (98, -156), (106, -156), (90, -143), (74, -156), (82, -156)])
    return {"draw": d}


def booth(p):
    """A shop of the scale laboratory: a clean panel booth with a lit screen over the counter."""
    body, trim, accent = "#E6F0F2", "#44606A", p["accent"]
    d = ground_shadow(-120, 120)
    d += rrect(dark(body, 0.15), -112, -206, 224, 206, 16)
    d += rrect(body, -106, -200, 212, 196, 12)
    d += rect(accent, -106, -150, 212, 8)
    d += rrect(trim, -120, -240, 240, 42, 14)
    d += rrect("#0E1E26", -92, -234, 184, 30, 8)
    d += p["icon"](-50, -219, 12)
    d += rect(accent, -24, -223, 96, 4, 0.9) + rect(accent, -24, -214, 60, 4, 0.6)
    # the opening behind the clerk and the counters either side
    d += rrect("#2A3E48", -36, -140, 72, 140, 10)
    d += rect(light(accent, 0.6), -30, -134, 60, 30, 0.35)
    for sx in (-1, 1):
        x0 = 44 if sx > 0 else -104
        d += rrect("#BFE6EE", x0, -136, 60, 50, 8)
        d += p["icon"](x0 + 30, -111, 10)
        d += rrect(trim, x0 - 4, -80, 68, 12, 4)
        d += rect(dark(body, 0.1), x0, -68, 60, 60)
        d += rect(accent, x0, -50, 60, 4)
    d += rect(trim, -112, -10, 224, 8)
    return {"draw": d}


def lab_door(colour, n):
    """A heavy key door of the laboratory, drawn 2.5 times as wide as it shows: a steel frame with
    the room's number in lamps, glowing strips and the locked leaf with its keyhole."""
    steel, frame = "#7E8C98", "#3A4652"
    d = rect(dark(frame, 0.2), -120, -240, 240, 240)
    d += rect(frame, -112, -232, 224, 222)
    d += rect(dark(frame, 0.4), -120, -12, 240, 12)
    for sx in (-1, 1):
        x = sx * 86
        d += rect(colour, x - 10, -200, 20, 180, 0.9)
        d += rect(light(colour, 0.5), x - 4, -196, 8, 172, 0.8)
    # the lintel with a lamp for each number up to the door's own
    d += rect(dark(frame, 0.3), -70, -222, 140, 40)
    for k in range(n):
        x = -((n - 1) * 26) / 2 + k * 26
        d += ellipse(colour, x - 10, -210, 20, 14)
        d += ellipse(WHITE, x - 5, -208, 7, 5, 0.6)
    d += door_leaf(colour, steel)
    return d


def door_leaf(colour, steel):
    d = rect(dark(steel, 0.35), -50, -160, 100, 160)
    d += rect(steel, -44, -156, 88, 150)
    d += rect(light(steel, 0.25), -44, -156, 20, 150, 0.5)
    d += rect(colour, -44, -112, 88, 14)
    for y in (-146, -20):
        for x in (-32, 0, 32):
            d += ellipse(dark(steel, 0.3), x - 6, y - 2.5, 12, 5)
    d += rrect(dark(steel, 0.25), -20, -80, 40, 40, 10, ry=6)
    d += rrect(light(steel, 0.2), -16, -77, 32, 34, 8, ry=5)
    d += ellipse(INK, -12.5, -70, 25, 10)
    d += rect(INK, -5, -62, 10, 14)
    return d


def lab_doorway(colour):
    """The open key door: the experiment room lit in its key's colour, the leaf slid up."""
    room = mix(colour, "#0C1620", 0.45)
    d = rect("#0C1620", -50, -160, 100, 160)
    d += rect(room, -40, -142, 80, 96)
    d += poly(mix(colour, "#0C1620", 0.2), [(-50, 0), (50, 0), (40, -46), (-40, -46)])
    d += rect(light(colour, 0.5), -30, -132, 60, 20, 0.6)
    d += poly(light(colour, 0.7), [(-24, -46), (24, -46), (40, 0), (-40, 0)], 0.25)
    d += rect("#7E8C98", -50, -160, 100, 18)
    for k in range(4):
        d += poly("#F2C14E", [(-50 + k * 25, -142), (-40 + k * 25, -142), (-30 + k * 25, -146), (-40 + k * 25, -146)])
    d += rect(dark("#7E8C98", 0.35), -50, -146, 100, 4)
    return d


# ---------------------------------------------------------------------------------------------
# Gates: 120 x 160, the feet at y 0 (x -60..60, y -160..0)


def pipe(p, broken):
    """A pipe gate: a pipe standing out of the floor with a lip; open, its dark mouth; broken,
    cracked and boarded over, a piece of its lip lying at its foot."""
    c = p["colour"]
    if broken:
        c = mix(c, p.get("rust", "#8A6A4A"), 0.35)
    hi, lo = light(c, 0.35), dark(c, 0.3)
    d = ellipse(SHADOW, -56, -14, 112, 14, 0.3)
    d += rect(c, -48, -130, 96, 124)
    d += rect(hi, -38, -130, 14, 124, 0.55)
    d += rect(lo, 24, -130, 24, 124, 0.55)
    d += ellipse(dark(c, 0.35), -48, -14, 96, 12)
    d += rect(SHADOW, -48, -128, 96, 8, 0.3)
    if broken:
        lip = [(-60, -154), (-54, -160), (14, -160), (22, -150), (30, -156), (40, -146), (60, -144), (60, -130),
               (54, -124), (-54, -124), (-60, -130)]
    else:
        lip = [(-60, -154), (-54, -160), (54, -160), (60, -154), (60, -130), (54, -124), (-54, -124), (-60, -130)]
    d += poly(dark(c, 0.2), lip)
    d += poly(c, [(x * 0.96, y + (2 if y < -150 else -2 if y > -128 else 0)) for x, y in lip])
    d += rect(hi, -50, -152, 16, 24, 0.55)
    d += rect(lo, 30, -146, 22, 18, 0.45)
    if broken:
        d += poly("#101820", [(-44, -154), (12, -154), (18, -146), (28, -150), (34, -142), (44, -142), (44, -134),
                              (-44, -134)])
        d += poly(dark(c, 0.5), [(6, -124), (14, -100), (4, -84), (16, -60), (8, -40), (12, -40), (22, -62), (10, -84),
                                 (20, -100), (10, -124)])
        d += bar(p.get("plank", "#B88A5A"), -54, -152, 48, -126, 12)
        d += bar(dark(p.get("plank", "#B88A5A"), 0.1), -50, -124, 52, -150, 12)
        d += circle("#5A5A66", -44, -148, 2.5) + circle("#5A5A66", 40, -130, 2.5)
        d += poly(dark(c, 0.2), [(40, -2), (44, -14), (56, -16), (60, -8), (56, 0)])
    else:
        d += ellipse("#081420", -44, -156, 88, 22)
        d += ellipse(light(c, 0.2), -40, -154, 80, 8, 0.35)
        d += bubbles([(-8, -146, 4), (10, -150, 2.5)])
    for extra in p.get("extras", ()):
        d += extra
    return d


def graffiti():
    return (poly("#E8509A", [(-30, -96), (-6, -108), (0, -96), (-24, -84)], 0.85) +
            poly("#F2D04A", [(4, -70), (30, -80), (34, -66), (10, -56)], 0.85) +
            circle("#5AC8E8", -18, -52, 7, 0.85))


def moss(colour="#5A8A3A"):
    return (ellipse(colour, -50, -132, 40, 14, 0.85) + ellipse(colour, 12, -130, 30, 10, 0.8) +
            ellipse(colour, -46, -40, 22, 30, 0.7))


def vines(colour="#3A9A52"):
    d = []
    for x, ln in ((-30, 60), (16, 84), (36, 40)):
        d += bar(colour, x, -126, x + 4, -126 + ln, 4, 0.9)
        d += ellipse(light(colour, 0.2), x - 6, -126 + ln - 10, 12, 8)
        d += ellipse(light(colour, 0.2), x - 2, -126 + ln * 0.5, 10, 7)
    return d


def stickers():
    return (poly("#F2C14E", star_pts(-24, -90, 12, 5)) + circle("#E8503A", 16, -66, 9) + circle(WHITE, 16, -66, 4) +
            rect("#4AB0E8", -8, -44, 22, 14))


def batter():
    """Tempura batter: a crunchy coat bulging over the pipe's sides, crumbs on it, a shrimp's tail
    sticking out of the top."""
    d = []
    for sx in (-1, 1):
        for k, y in enumerate((-112, -92, -70, -48, -26)):
            d += circle("#F2C468", sx * (48 + (k % 2) * 2), y, 7 + (k % 2) * 2)
    for x, y, r in ((-30, -104, 6), (14, -84, 5), (-10, -56, 6), (26, -40, 5), (-32, -30, 4), (30, -110, 4)):
        d += circle("#F8DC8A", x, y, r)
        d += circle("#C8822A", x + r * 0.25, y + r * 0.35, r * 0.35, 0.8)
    for x, y in ((-18, -80), (4, -110), (20, -64), (-2, -28), (36, -88)):
        d += rect("#B86A20", x, y, 3, 3, 0.8)
    d += poly("#E8603A", [(-2, -146), (-20, -160), (-16, -150), (-34, -154), (-22, -143), (-30, -134), (-4, -140)])
    d += poly("#F8A07A", [(-6, -145), (-18, -156), (-14, -147), (-26, -146), (-8, -142)])
    return d


def door_gate(p, opened):
    """A door in a rock face (outside) or a timber frame (inside): closed and boarded, or open."""
    d = ellipse(SHADOW, -60, -12, 120, 12, 0.3)
    frame = p["frame"]
    d += poly(dark(frame, 0.25), arch_pts(-60, 60, -160, -2, 10))
    d += poly(frame, arch_pts(-54, 54, -154, -4, 10))
    for x, y, w, h in p.get("stones", ()):
        d += rrect(light(frame, 0.12), x, y, w, h, 8)
    d += rect(dark(frame, 0.35), -60, -10, 120, 10)
    if opened:
        d += poly("#1A1410", arch_pts(-38, 38, -132, -10, 8))
        d += poly(GLASS_LIT, [(-30, -10), (38, -10), (38, -60), (-20, -40)], 0.35)
        d += poly(p["door"], [(-38, -10), (-38, -112), (-20, -122), (-20, -20)])
        d += circle(GOLD, -24, -66, 3)
    else:
        d += poly(p["door"], arch_pts(-38, 38, -132, -10, 8))
        for x in (-19, 0, 19):
            d += rect(dark(p["door"], 0.25), x - 1.5, -120, 3, 110)
        d += rect(dark(p["door"], 0.3), -38, -100, 76, 6) + rect(dark(p["door"], 0.3), -38, -44, 76, 6)
        d += bar("#C8A878", -46, -118, 46, -36, 11) + bar(dark("#C8A878", 0.1), -46, -36, 46, -118, 11)
        d += bar("#6A6A74", -38, -70, 38, -70, 4)
        d += padlock(0, -84, "#C8C8D0")
    if p.get("accent"):
        d += circle(p["accent"], 0, -144, 6)
        d += circle(WHITE, -2, -146, 2)
    return d


def ladder_up(opened):
    """The ladder up to the layer above, in the light falling from there; closed: chained."""
    wood = "#A8784A"
    d = poly("#FFF6D0", [(-40, 0), (40, 0), (60, -160), (-60, -160)], 0.22)
    d += ellipse(SHADOW, -48, -12, 96, 12, 0.3)
    d += rect(dark(wood, 0.3), -40, -160, 12, 158) + rect(dark(wood, 0.3), 28, -160, 12, 158)
    d += rect(wood, -38, -160, 8, 156) + rect(wood, 30, -160, 8, 156)
    for k in range(7):
        y = -146 + k * 21
        d += rect(light(wood, 0.1), -30, y, 60, 7)
        d += rect(dark(wood, 0.3), -30, y + 5, 60, 2)
    d += ellipse("#6A6A74", -44, -8, 20, 8) + ellipse("#6A6A74", 24, -8, 20, 8)
    if not opened:
        d += bar("#8A8A94", -52, -112, 52, -84, 5) + bar("#8A8A94", -52, -84, 52, -112, 5)
        d += padlock(0, -114, "#C8C8D0")
        d += rect("#C83A3A", -30, -60, 60, 18) + rect(WHITE, -24, -53, 48, 4)
    else:
        d += bubbles([(-48, -120, 4), (50, -140, 3), (44, -70, 5)])
    return d


def warp(p, active):
    """The magic circle of the scale warp on the floor; active, the light rising from it."""
    c = p["colour"] if active else "#6A6A80"
    d = ellipse(SHADOW, -60, -44, 120, 44, 0.25)
    d += ellipse_ring(c, -60, -44, 120, 44, 6, 0.95, 3)
    d += ellipse_ring(c, -46, -38, 92, 32, 3, 0.85, 1.5)
    d += poly(c, [(0, -36), (38, -14), (-38, -14)], 0.5)
    d += poly(c, [(0, -8), (38, -30), (-38, -30)], 0.5)
    for k in range(8):
        t = math.pi * 2 * k / 8
        d += rect(light(c, 0.3), 53 * math.cos(t) - 2, -22 + 19 * math.sin(t) - 2, 4, 4)
    if active:
        d += poly(light(c, 0.4), [(-52, -22), (52, -22), (40, -160), (-40, -160)], 0.22)
        d += poly(WHITE, [(-26, -22), (26, -22), (16, -160), (-16, -160)], 0.2)
        d += icon_scale(0, -110, 18, light(c, 0.2))
        for x, y, s in ((-30, -70, 6), (34, -90, 5), (-20, -140, 4), (24, -146, 5)):
            d += poly(WHITE, [(x, y - s), (x + s * 0.4, y), (x, y + s), (x - s * 0.4, y)], 0.9)
    else:
        d += poly("#3A3A4A", [(0, -160), (14, -136), (0, -112), (-14, -136)])
        d += poly("#5A5A6A", [(0, -156), (8, -136), (0, -120), (-4, -140)])
        d += ellipse(SHADOW, -16, -98, 32, 8, 0.3)
    return d


def warp_sign():
    d = rect("#7A5030", 92, -72, 6, 12)
    d += rrect("#5A3A22", 70, -100, 50, 30, 6)
    d += rrect("#F6F1E3", 73, -97, 44, 24, 5)
    d += icon_scale(86, -86, 7, "#5FD0C8")
    d += rect("#5A3A22", 98, -90, 14, 3) + rect("#5A3A22", 98, -83, 10, 3)
    return d


def money_plaque():
    d = rrect(dark(GOLD, 0.4), -70, -20, 140, 40, 18)
    d += rrect("#FFF3B0", -67, -17, 134, 34, 15)
    d += rect(WHITE, -50, -14, 100, 4, 0.6)
    d += circle(dark(GOLD, 0.25), -54, 0, 9)
    d += circle(GOLD, -54, 0, 7)
    d += rect(dark(GOLD, 0.3), -55.5, -4, 3, 8)
    return d


def marker():
    """The marker over a gate: a bouncing arrow in a ring."""
    d = circle("#FFFFFF", 0, -218, 12)
    d += circle("#FF5A5F", 0, -218, 10)
    d += poly(WHITE, [(-6, -222), (6, -222), (6, -218), (10, -218), (0, -210), (-10, -218), (-6, -218)])
    d += rect(WHITE, -2, -228, 4, 7)
    return d


# Obstacles: `back` (the unlock child) and `front` (the lock child), shown together.


def rock(front):
    base, lit, darkc = "#6E665C", "#958B7C", "#4A443C"
    if not front:
        d = ellipse(SHADOW, -60, -14, 120, 14, 0.3)
        d += poly(darkc, [(-56, -20), (-50, -120), (-24, -160), (10, -150), (30, -120), (20, -30)])
        return d + poly(dark(darkc, 0.15), [(10, -40), (28, -112), (50, -96), (56, -40)])
    d = poly(base, [(-60, -6), (-58, -64), (-42, -126), (-14, -156), (10, -160), (34, -140), (52, -100), (60, -44),
                    (56, -4)])
    d += poly(lit, [(-58, -64), (-42, -126), (-14, -156), (-18, -100), (-38, -66)])
    d += poly(light(lit, 0.15), [(-14, -156), (10, -160), (34, -140), (20, -104), (-18, -100)])
    d += poly(dark(base, 0.2), [(20, -104), (52, -100), (60, -44), (56, -4), (20, -4), (10, -54)])
    d += poly(darkc, [(-20, -84), (-6, -62), (-12, -30), (-8, -30), (-2, -60), (-16, -86)])
    d += ellipse("#7C7264", -60, -18, 36, 18) + ellipse("#857A6A", 26, -14, 30, 14)
    d += ellipse("#5A8A3A", -40, -146, 30, 12, 0.9) + ellipse("#5A8A3A", 4, -158, 24, 9, 0.8)
    d += seaweed_tuft(44, -4, 26, "#3E9A52", -1)
    return d


def kelp(front):
    """A thicket of kelp: fronds swaying up from the floor, the front ones brighter, on a stone."""
    cols = ("#2E7A42", "#246A38") if not front else ("#3E9A52", "#5AB868")
    d = ellipse(SHADOW, -60, -14, 120, 14, 0.3) if not front else []
    fronds = (((-44, -150), (-16, -160), (14, -146), (40, -156)) if not front else
              ((-50, -132), (-28, -160), (-2, -140), (24, -152), (46, -126)))
    for k, (x, top) in enumerate(fronds):
        sway = 10 if k % 2 else -10
        left, right = [], []
        steps = 6
        for i in range(steps + 1):
            t = i / steps
            y = -4 + (top + 4) * t
            cx = x + sway * math.sin(t * 3.0)
            half = 9 * (1 - t) + 2
            left.append((max(-60, cx - half), y))
            right.append((min(60, cx + half), y))
        d += poly(cols[k % 2], left + right[::-1])
        d += ellipse(light(cols[k % 2], 0.3), x + sway * 0.3 - 3, top + 24, 7, 22, 0.6)
    if front:
        d += poly(cols[0], [(-60, -4), (-60, -44), (-52, -26), (-46, -62), (-38, -22), (-40, -4)])
        d += poly(cols[1], [(60, -4), (60, -54), (53, -30), (46, -58), (40, -22), (42, -4)])
        d += ellipse("#8A7E6A", -30, -14, 60, 14)
        d += ellipse(light("#8A7E6A", 0.2), -20, -13, 30, 6, 0.8)
        d += rect(SHADOW, -60, -4, 120, 4, 0.2)
    return d


def rubbish(front):
    if not front:
        d = ellipse(SHADOW, -60, -14, 120, 14, 0.3)
        d += poly("#5A5248", [(-58, -8), (-46, -70), (-20, -104), (6, -110), (34, -90), (54, -40), (58, -8)])
        d += bar("#7A5A3A", 10, -104, 20, -152, 7)
        d += poly("#B0B8C0", [(16, -160), (40, -152), (22, -140)])
        return d
    d = []
    # a tyre, a crate, a boot, tin cans, a bottle and a fish bone
    d += ellipse_ring("#2A2A30", -60, -56, 56, 56, 14)
    d += rect("#A87A4A", 4, -96, 48, 40) + rect(dark("#A87A4A", 0.3), 4, -80, 48, 4)
    d += bar(dark("#A87A4A", 0.35), 8, -92, 48, -60, 4)
    d += poly("#6A4A3A", [(-36, -104), (-20, -104), (-20, -80), (-2, -78), (-2, -66), (-38, -66)])
    d += bar("#8A8A94", -44, -70, -38, -140, 4)
    d += circle("#E8E0D0", -37, -148, 12) + circle("#D84A3A", -37, -148, 9) + rect(WHITE, -43, -150, 12, 4)
    d += rect("#C8D2DA", 38, -40, 22, 34) + ellipse(light("#C8D2DA", 0.3), 38, -44, 22, 8)
    d += rect("#D84A3A", 42, -30, 14, 10)
    d += poly("#3E9A6A", [(-10, -12), (22, -22), (26, -14), (-6, -4)], 0.9)
    d += rect("#3E9A6A", 24, -24, 10, 6)
    d += rect("#E8E0D0", -10, -126, 40, 3)
    for k in range(4):
        d += rect("#E8E0D0", -4 + k * 9, -134, 2.5, 18)
    d += poly("#E8E0D0", [(30, -132), (40, -124), (30, -118)])
    d += ellipse("#7C7264", -2, -14, 60, 14, 0.9)
    return d


def big_pipe(front):
    """The big pipe lying in the way: its end faces the diver, its length runs back behind it."""
    c = "#8A7A6A"
    if not front:
        d = ellipse(SHADOW, -60, -14, 120, 14, 0.3)
        d += rect(dark(c, 0.35), -50, -160, 100, 80)
        for y in (-150, -120):
            d += rect(dark(c, 0.5), -50, y, 100, 8)
        return d + rect(light(c, 0.1), -40, -160, 14, 80, 0.3)
    d = circle(dark(c, 0.3), 0, -60, 60)
    d += circle(c, 0, -62, 54)
    d += circle("#141A20", 0, -60, 40)
    for k in range(-2, 3):
        d += rect("#5A5A66", k * 15 - 2.5, -98, 5, 76)
    d += rect("#5A5A66", -38, -62, 76, 5)
    for k in range(6):
        t = math.pi * 2 * k / 6 + 0.3
        d += circle(light(c, 0.3), 47 * math.cos(t), -61 + 47 * math.sin(t), 3)
    d += ellipse(light(c, 0.35), -46, -104, 40, 20, 0.5)
    d += circle("#A8B8A0", 30, -110, 5) + circle("#A8B8A0", 38, -100, 4)
    d += seaweed_tuft(-36, -106, 54, "#3E9A52", -1)
    return d


def ice_block(front):
    ice = "#A8DCF4"
    if not front:
        d = ellipse(SHADOW, -60, -14, 120, 14, 0.25)
        d += poly(light(ice, 0.4), [(-56, -124), (-30, -160), (60, -160), (60, -40), (44, -20)], 0.55)
        return d
    d = poly(dark(ice, 0.15), [(-56, -124), (-30, -150), (60, -150), (38, -124)], 0.9)
    d += poly(dark(ice, 0.28), [(38, -124), (60, -150), (60, -30), (38, -6)], 0.9)
    d += rect(ice, -56, -124, 94, 118, 0.9)
    d += poly("#F7FBFF", [(-56, -124), (-30, -150), (-10, -150), (-36, -124)], 0.7)
    d += poly(WHITE, [(-48, -110), (-30, -110), (-48, -70)], 0.5)
    # a fish frozen in it
    d += poly("#5A7A9A", [(4, -66), (20, -78), (20, -54)], 0.7)
    d += ellipse("#5A7A9A", -30, -78, 40, 24, 0.7)
    d += circle(WHITE, -20, -70, 3, 0.8)
    d += poly("#F7FBFF", [(-60, 0), (-60, -14), (-40, -22), (-10, -14), (20, -20), (50, -14), (60, -18), (60, 0)])
    d += poly("#F7FBFF", [(-36, -150), (58, -150), (58, -156), (30, -160), (-10, -156), (-30, -158)])
    return d


def icicle_curtain(front):
    ice = "#BDE6F8"
    if not front:
        d = ellipse(SHADOW, -60, -14, 120, 14, 0.25)
        d += rect(dark(ice, 0.15), -60, -160, 18, 156) + rect(dark(ice, 0.15), 42, -160, 18, 156)
        d += rect(dark(ice, 0.25), -60, -160, 120, 10)
        return d
    d = rect(ice, -60, -160, 120, 24)
    d += rect("#F7FBFF", -60, -160, 120, 8)
    for k, (x, ln) in enumerate(((-46, 100), (-30, 128), (-14, 80), (2, 140), (18, 100), (34, 120), (48, 70))):
        d += poly(light(ice, 0.2) if k % 2 else ice, [(x - 8, -140), (x + 8, -140), (x, -140 + ln)], 0.95)
        d += poly(WHITE, [(x - 4, -140), (x, -140), (x - 1, -140 + ln * 0.6)], 0.6)
    d += poly(ice, [(-60, 0), (-52, -22), (-40, -4), (-28, -30), (-16, 0)], 0.9)
    d += poly(ice, [(14, 0), (24, -18), (36, -2), (48, -26), (60, 0)], 0.9)
    return d


# ---------------------------------------------------------------------------------------------
# The clips


def shape(name, draw, **extra):
    c = {"name": name, "shape": draw}
    c.update(extra)
    return c


def box(name, x, y, w, h):
    return {"name": name, "shape": [{"fill": "#000000"}, {"rect": [x, y, w, h]}], "alpha": 0}


HIT = box("_hitArea", -80, -120, 160, 120)
KABE_PIPE = box("_hitAreaKabe", -60, -160, 120, 100)
KABE_OBSTACLE = box("_hitAreaKabe", -40, -160, 80, 160)


def price_gate(name, unlock, lock, kabe=KABE_PIPE, kanban=None):
    children = [HIT, shape("unlock", unlock), shape("lock", lock),
                {"name": "moneyDisp", "symbol": "gate_moneyDisp", "x": 0, "y": -190},
                shape("mejirusi", marker()), kabe]
    if kanban:
        children.append(shape("kanban", kanban))
    return {"name": name, "frames": 2, "children": children}


PIPES = {
    "gate_01_lock": dict(colour="#3FA34D"),
    "gate_02_lock": dict(colour="#3F7FC8"),
    "gate_03_lock": dict(colour="#C8643C"),
    "gate_04_lock": dict(colour="#D9A83A"),
    "gate_13_lockgray": dict(colour="#8C959C", extras=[moss()]),
    "gate_14_lockgray_b": dict(colour="#7E8790", extras=[graffiti()]),
    "gate_15_lockgray_c": dict(colour="#98A09A", extras=[vines()]),
    "gate_16_lockgray_d": dict(colour="#8A8F98", extras=[stickers()]),
    "gate_18_tenpura": dict(colour="#E8B04A", rust="#A8702A", extras=[batter()]),
    "gate_19_tenpura_b": dict(colour="#DCA040", rust="#A8702A", extras=[batter()]),
}

DOORS = {
    # the red-eye's house seen from the sea: a red door in a rock face
    "gate_17_door": dict(frame="#7A7064", door="#B83A3A", accent="#E8503A",
                         stones=[(-50, -120, 22, 18), (30, -100, 20, 22), (-48, -60, 14, 20)]),
    # and from inside the house: a timber door frame
    "gate_20_door_b": dict(frame="#8A5A34", door="#A8483A", stones=[(-52, -150, 104, 10)]),
}

OBSTACLES = {
    "gate_iwa_05_lock": rock,
    "gate_06_wakame_lock": kelp,
    "gate_06_gomi_lock": rubbish,
    "gate_08_dokan_lock": big_pipe,
    "gate_10_ice_lock": ice_block,
    "gate_11_tsurara_lock": icicle_curtain,
}

WARPS = {"gate_12_warp": dict(colour="#9A7BE0"), "gate_12_warp_b": dict(colour="#4AD0E0")}

# Clerks: skin, hair, top and what they wear
CLERKS = {
    "shop_01": dict(skin="#EEC09A", hair="#6A4028", top="#C8643C", legs="#3A3A4A", hat="bandana", hat_c="#2F80C8"),
    "shop_02": dict(skin="#F6D2B0", hair="#2A2220", top="#FFFFFF", legs="#3E6A8A", apron="#6CC08A"),
    "shop_03": dict(skin="#D9A27A", hair="#6A4A9A", top="#6A4A9A", legs="#2A2A3A", apron="#F2C14E"),
    "tatemono_23": dict(skin="#F2C9A0", hair="#A7A7A7", top="#F4F8FA", legs="#44606A", hat="cap", hat_c="#2E9A9A"),
    "tatemono_24": dict(skin="#B97E56", hair="#2A2220", top="#F4F8FA", legs="#44606A", apron="#4AD0E0"),
}

# The palettes of the places
AQUA = dict(wall="#F4E9D8", wall2="#E8D6BC", roof_c="#E0735A", trim="#FFFFFF", door="#3BA7B5")
CORAL = dict(wall="#F6C2B8", wall2="#E8A89C", roof_c="#3E9A8A", trim="#FFF4EE", door="#E87A9A")
EMERALD = dict(wall="#F0E6C8", wall2="#C8B890", roof_c="#D9B45A", trim="#6A4A30", door="#2F8A4E", beam_c="#6A4A30",
               moss_c="#4A9A4A")
SANTA = dict(wall="#B8433A", wall2="#8A3A34", roof_c="#4A5E78", trim="#F7FBFF", door="#2E7A3E", snow=True)


def house_children(name):
    if name == "tatemono_02":
        return [HIT, shape("kagi", padlock())]
    if name == "tatemono_10":
        return [HIT, shape("kagi", bubbles([(-10, -255, 5), (10, -266, 5), (0, -275, 5)])),
                shape("unLock", door_step_welcome())]
    return [HIT]


def door_step_welcome():
    """tatemono_10's open house, over [-40, -60, 80, 60]: a sea anemone in a pot either side of the
    door and the mat on its step."""
    d = ellipse("#E87A9A", -40, -10, 80, 10)
    d += ellipse(light("#E87A9A", 0.35), -26, -8, 52, 5)
    for x in (-30, 30):
        d += rrect("#C8643C", x - 7, -22, 14, 20, 4)
        d += rect(dark("#C8643C", 0.2), x - 7, -22, 14, 4)
        for k in range(5):
            t = math.pi * (0.15 + 0.7 * k / 4)
            tx, ty = x - 8 * math.cos(t), -22 - 38 * math.sin(t) ** 0.6
            d += bar("#F36FA0" if k % 2 else "#F8A0C0", x, -22, tx, ty, 4.5)
        d += circle("#FFE0A0", x, -24, 3)
    return d


def buildings():
    S = []

    def add(name, art, children=None):
        s = {"name": name}
        s.update(art)
        if children is not None:
            s["children"] = children
        S.append(s)

    # Layer 1, Aqua Town
    pearl = (poly(GOLD, [(-14, -226), (14, -226), (8, -218), (-8, -218)]) + circle("#F0E4F4", 0, -231, 9) +
             circle(WHITE, -3, -234, 3.2, 0.9))
    add("tatemono_01", house(dict(AQUA, wall="#F3EEF7", roof_c="#2F5D9A", trim="#E8C15A", door="#2F5D9A", roof="hip",
                                  wall_top=-176, walls=(-104, 104), door_size=(44, 80), door_kind="arch",
                                  windows=[(-66, -144, 30, 40), (66, -144, 30, 40), (0, -146, 30, 40)], window="arch",
                                  extras=[rect("#E8C15A", -104, -112, 208, 6)] +
                                  [window(x, -66, 34, 40, WHITE, shutters="#2F5D9A") for x in (-70, 70)] +
                                  [portico(0, -118, 96, "#FFFFFF", "#E8C15A"), pearl,
                                   circle("#E8C15A", 0, -198, 13), circle("#FFE4A0", 0, -198, 9),
                                   rect("#E8C15A", -1.5, -207, 3, 18), rect("#E8C15A", -9, -199.5, 18, 3)])), [HIT])
    add("tatemono_02", house(dict(AQUA, wall="#E9D3A8", roof_c="#B5553C", door="#3F6A8A", window="round",
                                  windows=[(-62, -90, 38, 38), (62, -90, 38, 38)], chimney=60,
                                  extras=[lifebuoy(-62, -36, 15), shell(62, -28), shell(76, -24, 0.7)])),
        house_children("tatemono_02"))
    add("tatemono_03", house(dict(AQUA, wall="#F7D9C4", roof_c="#3BA7B5", door="#C8643C", wall_top=-170,
                                  windows=[(-60, -132, 34, 30), (60, -132, 34, 30), (-60, -72, 34, 34),
                                           (60, -72, 34, 34)],
                                  extras=[flower_box(-60, -117, 40), flower_box(60, -117, 40),
                                          flower_box(-60, -55, 40, "#F08A7A"), flower_box(60, -55, 40, "#F08A7A")])),
        [HIT])
    add("tatemono_06", house(dict(AQUA, windows=[(-62, -84, 36, 34), (62, -84, 36, 34)],
                                  extras=[seaweed_tuft(-96, -4, 34, "#3E9A52"), seaweed_tuft(92, -4, 28, "#3E9A52", -1)])),
        [HIT])
    add("tatemono_07", stall(dict(back="#E8D6BC", c1="#FFFFFF", c2="#3BA7B5", counter="#B8864A", icon=icon_shell,
                                  wares=[basket(-60, -74, "#B8864A", ["#8AD85A", "#3E9A52", "#8AD85A"]),
                                         basket(0, -74, "#B8864A", ["#F08A7A", "#F2C14E", "#F08A7A"]),
                                         basket(60, -74, "#B8864A", ["#F6E2CF", "#E8C8B0", "#F6E2CF"])])))
    add("tatemono_09", stall(dict(back="#F0DCC8", c1="#F6F1E3", c2="#E0735A", counter="#9A6440", icon=icon_pot,
                                  wares=[rrect("#5AA0C8", -80, -100, 22, 26, 6), rrect("#E8C15A", -50, -96, 20, 22, 6),
                                         rrect("#C8643C", 40, -104, 26, 30, 8), rrect("#8AD85A", 72, -96, 18, 22, 6),
                                         basket(-4, -74, "#B8864A", ["#F2C14E", "#E8603A", "#F2C14E"])])))
    add("tatemono_08", stall(dict(back="#DDEBF0", c1="#FFFFFF", c2="#2F80C8", counter="#9A6440", icon=icon_fish,
                                  wares=[rect("#DDF3FF", -104, -80, 208, 6)])),
        [shape("syouhin", crate(-80, -60, 60, 40, [("#9AB8C8", "fish"), ("#8AA8BA", "fish"), ("#9AB8C8", "fish")])),
         shape("syohin", crate(20, -60, 60, 40, [("#F08A5D", "squid"), ("#F6E2CF", "shell"), ("#E8A07A", "squid")]))])

    # Layer 2, Coral City
    add("tatemono_10", house(dict(CORAL, window="round", windows=[(-62, -88, 38, 38), (62, -88, 38, 38)],
                                  chimney=-60, roof_c="#3E9A8A", door_open=True,
                                  extras=[coral_branch(-96, -4, "#F36FA0", 1.0, -1),
                                          coral_branch(96, -4, "#F8A04A", 0.9, 1)])),
        house_children("tatemono_10"))
    add("tatemono_11", stall(dict(back="#F8D8D0", c1="#FFF4EE", c2="#F36FA0", counter="#C88A6A", icon=icon_shell,
                                  board="#E6FAF6",
                                  wares=[basket(-60, -74, "#B8864A", ["#F8C8D0", "#FFFFFF", "#F8C8D0"]),
                                         basket(0, -74, "#B8864A", ["#F2E6FA", "#E8E0F8", "#FFFFFF"]),
                                         basket(60, -74, "#B8864A", ["#F36FA0", "#F8A04A", "#F36FA0"])])), [HIT])
    add("tatemono_28", coral_tower(dict(colour="#F4A89A", branch="#F36FA0", branch2="#F8A04A", trim="#FFF4EE",
                                        door="#3E9A8A")))

    # Layer 3, the Emerald village
    add("tatemono_14", house(dict(EMERALD, roof="thatch", beams=[(-100, -92), (-30, -24), (24, 30), (92, 100)],
                                  windows=[(-62, -80, 34, 30), (62, -80, 34, 30)], shutters="#2F8A4E",
                                  moss=[(-60, -170, 40), (40, -196, 34), (80, -150, 30)])), [HIT])
    add("tatemono_15", house(dict(EMERALD, wall="#A8784A", wall2="#7A5030", roof_c="#2F8A4E", trim="#F0E6C8",
                                  door="#6A4A30", windows=[(-62, -84, 34, 32), (62, -84, 34, 32)],
                                  wall_lines=(-124, -104, -84, -64, -44, -28),
                                  extras=[seaweed_tuft(-100, -4, 30, "#2F8A3E")])), [HIT])
    add("tatemono_16", shop(dict(body="#F0E6C8", roof="#2F8A4E", c1="#FFFFFF", c2="#2F8A4E", trim="#6A4A30",
                                 icon=icon_cup, board="#3A2A20", wares=cafe_window, inside="#3A2A20",
                                 extras=[rrect("#3A2A20", 80, -54, 30, 40, 4), rect("#F6F1E3", 86, -46, 18, 3),
                                         rect("#F6F1E3", 86, -38, 14, 3)])), [HIT])
    add("tatemono_17", tent(dict(canvas="#EADBB8", stripe="#B5553C", pennant="#E8C15A")), [HIT])
    add("tatemono_18", dome(dict(colour="#7A9A4A", trim="#6A4A30", rows=5, windows=[(-62, -90, 28, 28)],
                                 crown=lambda y: (poly("#5A7A3A", [(-20, y + 14), (0, -240), (20, y + 14)]) +
                                                  circle("#E8C65A", 0, y + 2, 5)),
                                 extras=[seaweed_tuft(80, -4, 36, "#2F8A3E", -1)])))

    # Layer 4, Santa's village
    add("tatemono_20", house(dict(SANTA, chimney=62, windows=[(-62, -86, 34, 34), (62, -86, 34, 34)],
                                  wall_lines=(-124, -104, -84, -64, -44, -28),
                                  extras=[wreath(0, -112)])), [HIT])
    add("tatemono_21", house(dict(SANTA, wall="#5A7A9A", wall2="#3A5A7A", roof_c="#3A4658", door="#B8433A",
                                  windows=[(-62, -86, 34, 34), (62, -86, 34, 34)], wall_lines=(-116, -56, -36),
                                  extras=[icicles(-96, 96, -134, 9)])))
    add("tatemono_22", hall(dict(wall="#6A8AB8", band="#F2C14E", roof="#2E3E5A", trim="#F7FBFF", door="#2E3E5A",
                                 double_door=True, snow=True,
                                 windows=[(-72, -100, 34, 40), (72, -100, 34, 40)],
                                 extras=[rect("#2E3E5A", -50, -206, 8, 14), rect("#2E3E5A", 42, -206, 8, 14),
                                         sign(0, -222, 150, 36, "#F7FBFF", "#2E3E5A", icon_dumbbell)])), [HIT])
    add("tatemono_25", church(dict(wall="#F4F1EA", roof="#4A6A9A", trim="#C8B890", door="#8A3A34")), [HIT])
    add("tatemono_26", house(dict(SANTA, wall="#F0E6D0", wall2="#C8B890", roof_c="#2E7A3E", trim="#FFFFFF",
                                  door="#B8433A", chimney=-62, windows=[(-62, -86, 34, 34), (62, -86, 34, 34)],
                                  extras=[string_lights(-100, 100, -130), wreath(0, -112)])), [HIT])
    add("tatemono_29", dome(dict(colour="#E6F2FA", trim="#9ABCD0", rows=4, blocks=True, tunnel=True,
                                 crown=lambda y: (rect("#6A6A74", -2, -240, 4, 46) +
                                                  poly("#D83A3A", [(2, -240), (26, -232), (2, -224)])),
                                 extras=[circle("#F7FBFF", 86, -22, 16), circle("#F7FBFF", 86, -48, 12),
                                         circle(INK, 82, -50, 1.6), circle(INK, 90, -50, 1.6),
                                         poly("#F08A3A", [(86, -47), (96, -45), (86, -43)])])))

    # Everywhere: the police box, the shops, the shrines, the ladder down
    add("tatemono_19", hall(dict(wall="#F4F6F8", band="#2A3A7A", roof="#2A3A7A", trim="#2A3A7A", door="#3A5A9A",
                                 top=-176, walls=(-96, 96),
                                 windows=[(-62, -92, 34, 40), (62, -92, 34, 40)],
                                 extras=[police_lamp(0, -226), badge(0, -148, 14)])), [HIT])
    add("shop_01", shop(dict(body="#E8C8A0", roof="#8A4E2A", c1="#F6F1E3", c2="#E8883A", trim="#6A4028",
                             icon=icon_harpoon, wares=harpoon_rack)),
        [HIT, shape("kagi", padlock()), shape("character", clerk(CLERKS["shop_01"])), shape("character2", ghost())])
    add("shop_02", shop(dict(body="#F4FAF6", roof="#2FAE6A", c1="#FFFFFF", c2="#6CC08A", trim="#2F8A5A",
                             icon=icon_cross, wares=potion_shelf)),
        [HIT, shape("kagi", padlock()), shape("character", clerk(CLERKS["shop_02"])), shape("character2", ghost())])
    add("shop_03", shop(dict(body="#3E3A5A", roof="#6A4A9A", trim="#F2C14E", icon=icon_scale, board="#221E34",
                             wares=scale_display, awning=False, glass="#2A5A6A", inside="#1A1428")),
        [HIT, shape("character", clerk(CLERKS["shop_03"])), shape("shutter", shutter_roll(-100, -200, 200, 40,
                                                                                          "#A8A8B8"))])
    jewels = {"hokora_01": "#3FB8D8", "hokora_02": "#F07A9A", "hokora_03": "#2FAE6A", "hokora_04": "#8ED0F0"}
    add("hokora_01", shrine(dict(jewel=jewels["hokora_01"])),
        [HIT, shape("unLock", shrine_open(jewels["hokora_01"], "#A8483A")),
         shape("lock", shrine_doors(jewels["hokora_01"], "#A8483A", sealed=True))])
    add("hokora_02", shrine(dict(jewel=jewels["hokora_02"], stone="#B0A0A4")),
        [HIT, shape("kagi", padlock()), shape("unLock", shrine_open(jewels["hokora_02"], "#A8483A"))])
    add("hokora_03", shrine(dict(jewel=jewels["hokora_03"], stone="#8E9A8A", wood="#8A5A34")),
        [HIT, shape("kagi", padlock())])
    add("hokora_04", shrine(dict(jewel=jewels["hokora_04"], stone="#B8C8D4", wood="#6A5A8A")),
        [HIT, shape("kagi", padlock())])
    add("nextFieldhasigo", ladder_down(dict(wood="#A8784A", rim="#8A8478")), [HIT])

    # The scale laboratory
    add("tatemono_23", booth(dict(accent="#4AD0E0", icon=icon_harpoon)),
        [HIT, shape("character", clerk(CLERKS["tatemono_23"]))])
    add("tatemono_24", booth(dict(accent="#F2C14E", icon=lambda x, y, s: icon_key(x, y, s))),
        [HIT, shape("character", clerk(CLERKS["tatemono_24"]))])
    key_colours = ["#3A6AD0", "#3AA05A", "#C83A3A", "#B8C0C8", "#E0B030"]
    for n, colour in enumerate(key_colours, start=1):
        add("uroko_door_%02d" % n, {"draw": lab_door(colour, n)},
            [HIT, shape("kagi", key_mark(colour)), shape("kagiAke", lab_doorway(colour))])
    return S


def gates():
    S = [{"name": "gate_moneyDisp", "draw": money_plaque(), "children": [
        {"name": "moneyText", "text": {"text": "0", "size": 24, "color": "#3A2E00", "width": 140, "height": 34,
                                       "align": "center"}, "x": -70, "y": -17}]}]
    for name, p in PIPES.items():
        S.append(price_gate(name, pipe(p, broken=False), pipe(p, broken=True)))
    for name, p in DOORS.items():
        S.append(price_gate(name, door_gate(p, opened=True), door_gate(p, opened=False)))
    S.append(price_gate("gate_09_hashigo_lock", ladder_up(True), ladder_up(False)))
    for name, p in WARPS.items():
        S.append(price_gate(name, warp(p, True), warp(p, False), kanban=warp_sign() if name == "gate_12_warp" else None))
    for name, art in OBSTACLES.items():
        S.append(price_gate(name, art(False), art(True), kabe=KABE_OBSTACLE))
    for name, p in (("gate_01", PIPES["gate_01_lock"]), ("gate_02", PIPES["gate_02_lock"])):
        S.append({"name": name, "children": [HIT, shape("unlock", pipe(p, broken=False))]})
    return S


# ---------------------------------------------------------------------------------------------
# The boxes the code aims at


SHAPE_KEYS = ("rect", "roundRect", "circle", "ellipse", "poly")


def draw_bounds(cmds):
    """The box a list of commands draws, as the runtime measures it: fills by their points,
    strokes widened by half their thickness. None when nothing is drawn."""
    box_ = None
    line = None
    for c in cmds:
        if "line" in c:
            line = c["line"][0]
            continue
        if "noLine" in c:
            line = None
            continue
        for k in SHAPE_KEYS:
            if k not in c:
                continue
            v = c[k]
            if k in ("rect", "roundRect", "ellipse"):
                x0, y0, x1, y1 = min(v[0], v[0] + v[2]), min(v[1], v[1] + v[3]), max(v[0], v[0] + v[2]), max(v[1], v[1] + v[3])
            elif k == "circle":
                x0, y0, x1, y1 = v[0] - abs(v[2]), v[1] - abs(v[2]), v[0] + abs(v[2]), v[1] + abs(v[2])
            else:
                xs, ys = v[0::2], v[1::2]
                x0, y0, x1, y1 = min(xs), min(ys), max(xs), max(ys)
            if line:
                g = line / 2
                x0, y0, x1, y1 = x0 - g, y0 - g, x1 + g, y1 + g
            box_ = (x0, y0, x1, y1) if box_ is None else (min(box_[0], x0), min(box_[1], y0), max(box_[2], x1),
                                                          max(box_[3], y1))
    return box_


def kind_of(child):
    for k in ("shape", "symbol", "text", "bitmap"):
        if k in child:
            return k
    return "holder"


def facts(symbols):
    """What must not change, by symbol: its frames and its box, and of each child its kind, place,
    alpha, frames and box (a hit area whole)."""
    out = {}
    for s in symbols:
        f = {"frames": s.get("frames", 1), "box": draw_bounds(s.get("draw", [])), "children": []}
        for c in s.get("children", []):
            cf = {"name": c["name"], "kind": kind_of(c), "x": c.get("x", 0), "y": c.get("y", 0),
                  "alpha": c.get("alpha", 1), "frames": c.get("frames")}
            if "shape" in c:
                cf["box"] = draw_bounds(c["shape"])
            if c["name"].startswith("_hitArea") or kind_of(c) != "shape":
                cf["whole"] = {k: v for k, v in c.items() if k != "name"}
            f["children"].append(cf)
        out[s["name"]] = f
    return out


def close(a, b):
    if a is None or b is None:
        return a == b
    return all(abs(p - q) < 1e-6 for p, q in zip(a, b))


def differences(old, new):
    """Every fact of the old file that the new clips change, as lines."""
    lines = []
    fo, fn = facts(old), facts(new)
    for name in sorted(set(fo) | set(fn)):
        if name not in fn:
            lines.append("%s: gone" % name)
            continue
        if name not in fo:
            lines.append("%s: new" % name)
            continue
        a, b = fo[name], fn[name]
        if a["frames"] != b["frames"]:
            lines.append("%s: frames %s -> %s" % (name, a["frames"], b["frames"]))
        if not close(a["box"], b["box"]):
            lines.append("%s: box %s -> %s" % (name, a["box"], b["box"]))
        if [c["name"] for c in a["children"]] != [c["name"] for c in b["children"]]:
            lines.append("%s: children %s -> %s" % (name, [c["name"] for c in a["children"]],
                                                    [c["name"] for c in b["children"]]))
            continue
        for ca, cb in zip(a["children"], b["children"]):
            for k in ("kind", "x", "y", "alpha", "frames", "whole"):
                if ca.get(k) != cb.get(k):
                    lines.append("%s.%s: %s %s -> %s" % (name, ca["name"], k, ca.get(k), cb.get(k)))
            if not close(ca.get("box"), cb.get("box")):
                lines.append("%s.%s: box %s -> %s" % (name, ca["name"], ca.get("box"), cb.get("box")))
    return lines


def shape_counts(symbols):
    """The number of shapes each symbol draws, its children's included."""
    def count(cmds):
        return sum(1 for c in cmds if any(k in c for k in SHAPE_KEYS))
    return {s["name"]: count(s.get("draw", [])) + sum(count(c.get("shape", [])) for c in s.get("children", []))
            for s in symbols}


MAX_SHAPES = 120  # a clip and its children together: tens of shapes, never hundreds


def render(symbols):
    return content_writer.json_text({"symbols": symbols})


def main(argv):
    check_only = "--check" in argv
    symbols = sorted(gates() + buildings(), key=lambda s: s["name"])
    problems = []
    heavy = {n: k for n, k in shape_counts(symbols).items() if k > MAX_SHAPES}
    problems += ["%s: %d shapes" % (n, k) for n, k in sorted(heavy.items())]
    text = render(symbols)
    if os.path.exists(OUT):
        with open(OUT, encoding="utf-8") as f:
            current = f.read()
        problems += differences(json.loads(current)["symbols"], symbols)
        if check_only:
            diff = content_writer.difference(OUT, text)
            if diff is not None:
                problems.append(diff)
    if problems:
        sys.stderr.write("gen_buildings: not written:\n  " + "\n  ".join(problems) + "\n")
        return 1
    if not check_only:
        content_writer.write_text(OUT, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
