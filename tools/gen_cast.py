#!/usr/bin/env python3
"""Writes content/library/cast.json: the people of the fields and what stands beside them.

- The pictures of the named characters ("parts_named_karada_NNN_1..16") and of the townspeople
  ("parts_karada_NNN_1..16"): each frame draws the whole person, 96 x 150 with the feet at the
  bottom centre, facing left in the side views. A person is put together from parts (skin, hair
  style and colour, top, bottom, hat, glasses, beard, apron ...) so that the 71 of the cast and
  the shop clerks differ at a glance.
- The harpoons the field character table names that the outfit pictures do not already hold.
- The drawn clips of the cast (layers head, body, mori), the submarine with the doctor, the fish
  characters (inner clip friend, hit box map_atari), the turtle, and the 55 examinable objects
  with the children the game reads.
"""
import colorsys
import math
import os
import re
import content_writer

ROOT = os.path.join(os.path.dirname(__file__), "..")
OUT = os.path.join(ROOT, "content", "library", "cast.json")

W, H = 96, 150  # one frame of a person; the feet stand at (48, 146)
FOOT_Y = 146

SKINS = ["#F6D2B0", "#EEC09A", "#D9A27A", "#B97E56", "#8D5A3A", "#F2C9A0"]
HAIRS = {"black": "#2A2220", "brown": "#6A4028", "chestnut": "#8A4E2A", "blond": "#E2B84E", "red": "#B0452A",
         "grey": "#A7A7A7", "white": "#EDEDED", "navy": "#2C3C6A", "pink": "#E88AAE", "green": "#3E8A5A",
         "teal": "#2E9A9A", "purple": "#6A4A9A"}


def hsv(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return "#%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))


def shade(c, f):
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(x * f))) for x in (r, g, b))


# ---------------------------------------------------------------------------------------------
# Drawing in body space: x right from the centre line, y up is negative from the feet, scaled by
# the person's size; shapes are kept as primitives so that a frame can be turned (the sideways
# swim) by turning every point.


class Pen:
    def __init__(self, scale=1.0, angle=0.0, pivot=(0, -60), mirror=False):
        self.s, self.a, self.pivot, self.mirror = scale, math.radians(angle), pivot, mirror
        self.out = []
        self.colour = None

    def pt(self, x, y):
        if self.mirror:
            x = -x
        if self.a:
            px, py = self.pivot
            dx, dy = x - px, y - py
            ca, sa = math.cos(self.a), math.sin(self.a)
            x, y = px + dx * ca - dy * sa, py + dx * sa + dy * ca
        return round(48 + x * self.s, 2), round(FOOT_Y + y * self.s, 2)

    def fill(self, c, alpha=None):
        d = {"fill": c}
        if alpha is not None:
            d["alpha"] = alpha
        self.out.append(d)

    def poly(self, pts, c):
        self.fill(c)
        flat = []
        for x, y in pts:
            flat += list(self.pt(x, y))
        self.out.append({"poly": flat})

    def ellipse(self, cx, cy, rx, ry, c):
        if self.a:
            self.poly([(cx + rx * math.cos(t * math.pi / 8), cy + ry * math.sin(t * math.pi / 8)) for t in range(16)], c)
            return
        x, y = self.pt(cx, cy)
        self.fill(c)
        self.out.append({"ellipse": [round(x - rx * self.s, 2), round(y - ry * self.s, 2),
                                     round(2 * rx * self.s, 2), round(2 * ry * self.s, 2)]})

    def circle(self, cx, cy, r, c):
        self.ellipse(cx, cy, r, r, c)

    def rect(self, x, y, w, h, c):
        self.poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], c)

    def limb(self, x1, y1, x2, y2, width, c):
        # a rounded bar from one joint to the next
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy) or 1
        ox, oy = -dy / n * width / 2, dx / n * width / 2
        self.poly([(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)], c)
        self.circle(x2, y2, width / 2, c)
        self.circle(x1, y1, width / 2, c)


# A look: every part of a person, by name.
def look(skin=0, hair="short", hair_c="black", top="shirt", top_c="#4A7FC0", bottom="pants", bottom_c="#3A3A4A",
         age="adult", hat=None, glasses=False, beard=None, apron=None, extra=None, shoes="#3A2A22", build=1.0,
         tail=None, cheeks=False, icy=False):
    return dict(skin=SKINS[skin] if isinstance(skin, int) else skin, hair=hair, hair_c=HAIRS.get(hair_c, hair_c),
                top=top, top_c=top_c, bottom=bottom, bottom_c=bottom_c, age=age, hat=hat, glasses=glasses,
                beard=beard, apron=apron, extra=extra or [], shoes=shoes, build=build, tail=tail, cheeks=cheeks,
                icy=icy)


HEAD_Y = -112
HEAD_R = 15


def draw_hair_back(p, L, view):
    c, st = L["hair_c"], L["hair"]
    if st in ("long", "ponytail_long") or (st == "bob" and view == "back"):
        p.rect(-16, HEAD_Y - 2, 32, 34 if st == "long" else 20, c)
    if st == "long" and view == "side":
        p.rect(-2, HEAD_Y - 4, 18, 36, c)
    if st in ("ponytail", "ponytail_long") and view in ("side", "back"):
        p.ellipse(14 if view == "side" else 0, HEAD_Y + 6, 6, 14, c)
    if st == "twin" and view != "side":
        p.ellipse(-19, HEAD_Y + 4, 6, 11, c)
        p.ellipse(19, HEAD_Y + 4, 6, 11, c)
    if st == "twin" and view == "side":
        p.ellipse(12, HEAD_Y + 4, 6, 11, c)


def draw_head(p, L, view):
    skin, c, st = L["skin"], L["hair_c"], L["hair"]
    draw_hair_back(p, L, view)
    p.rect(-4, HEAD_Y + 10, 8, 9, skin)  # neck
    p.circle(0, HEAD_Y, HEAD_R, skin)
    if view == "front":
        p.circle(-15, HEAD_Y + 1, 3, skin)
        p.circle(15, HEAD_Y + 1, 3, skin)
    # hair over the head
    if st == "bald":
        if view != "front":
            if view == "back":
                p.ellipse(0, HEAD_Y + 4, 14, 6, c)
            else:  # side: a tuft behind the ear
                p.ellipse(9, HEAD_Y + 1, 6, 6, c)
        else:
            p.ellipse(-13, HEAD_Y - 2, 3, 6, c)
            p.ellipse(13, HEAD_Y - 2, 3, 6, c)
    elif view == "back":
        p.circle(0, HEAD_Y, HEAD_R + 1, c)
        if st in ("long", "bob"):
            p.rect(-16, HEAD_Y, 32, 12 if st == "bob" else 30, c)
    else:
        spike = st == "spiky"
        if view == "front":
            p.ellipse(0, HEAD_Y - 7, 16, 10, c)
            if st in ("long", "bob", "twin", "ponytail", "ponytail_long"):
                p.rect(-16, HEAD_Y - 8, 5, 16 if st != "long" else 26, c)
                p.rect(11, HEAD_Y - 8, 5, 16 if st != "long" else 26, c)
            if st == "fringe" or st in ("bob", "long"):
                p.rect(-13, HEAD_Y - 10, 26, 6, c)
            if spike:
                p.poly([(-16, HEAD_Y - 6), (-12, HEAD_Y - 24), (-6, HEAD_Y - 12), (0, HEAD_Y - 27), (6, HEAD_Y - 12),
                        (12, HEAD_Y - 24), (16, HEAD_Y - 6)], c)
            if st == "bun":
                p.circle(0, HEAD_Y - 18, 7, c)
            if st == "mohawk":
                p.rect(-4, HEAD_Y - 26, 8, 16, c)
        else:  # side, facing left: the hair sits toward the back of the head
            p.ellipse(4, HEAD_Y - 7, 14, 10, c)
            p.rect(6, HEAD_Y - 8, 10, 14 if st not in ("long",) else 30, c)
            if spike:
                p.poly([(-8, HEAD_Y - 10), (-2, HEAD_Y - 25), (4, HEAD_Y - 13), (10, HEAD_Y - 26), (16, HEAD_Y - 6)], c)
            if st == "bun":
                p.circle(10, HEAD_Y - 16, 7, c)
            if st == "mohawk":
                p.rect(-2, HEAD_Y - 26, 10, 16, c)
    # face
    if view == "front":
        p.circle(-5, HEAD_Y + 1, 1.8, "#20242A")
        p.circle(5, HEAD_Y + 1, 1.8, "#20242A")
        p.rect(-3, HEAD_Y + 8, 6, 1.6, "#A04840")
        if L["cheeks"]:
            p.circle(-9, HEAD_Y + 6, 2.5, "#F08A8A")
            p.circle(9, HEAD_Y + 6, 2.5, "#F08A8A")
        if L["glasses"]:
            p.rect(-10, HEAD_Y - 2, 8, 1.5, "#303030")
            p.rect(2, HEAD_Y - 2, 8, 1.5, "#303030")
            p.rect(-10, HEAD_Y - 2, 1.5, 6, "#303030")
            p.rect(8.5, HEAD_Y - 2, 1.5, 6, "#303030")
            p.rect(-2, HEAD_Y - 1, 4, 1.2, "#303030")
        if L["beard"] == "full":
            p.ellipse(0, HEAD_Y + 12, 12, 9, L["hair_c"])
        elif L["beard"] == "long":
            p.poly([(-12, HEAD_Y + 6), (12, HEAD_Y + 6), (6, HEAD_Y + 34), (0, HEAD_Y + 40), (-6, HEAD_Y + 34)], L["hair_c"])
        if L["beard"] in ("moustache", "full", "long"):
            p.ellipse(-4, HEAD_Y + 6, 5, 2.2, shade(L["hair_c"], 0.8))
            p.ellipse(4, HEAD_Y + 6, 5, 2.2, shade(L["hair_c"], 0.8))
    elif view == "side":
        p.poly([(-14, HEAD_Y - 1), (-19, HEAD_Y + 4), (-13, HEAD_Y + 5)], L["skin"])
        p.circle(-8, HEAD_Y, 1.8, "#20242A")
        p.rect(-13, HEAD_Y + 9, 4, 1.5, "#A04840")
        p.circle(3, HEAD_Y + 2, 3, shade(L["skin"], 0.9))
        if L["glasses"]:
            p.rect(-14, HEAD_Y - 2, 10, 1.5, "#303030")
        if L["beard"] == "full":
            p.ellipse(-6, HEAD_Y + 12, 9, 8, L["hair_c"])
        elif L["beard"] == "long":
            p.poly([(-14, HEAD_Y + 6), (2, HEAD_Y + 8), (-4, HEAD_Y + 36), (-10, HEAD_Y + 38)], L["hair_c"])
        if L["beard"] == "moustache":
            p.ellipse(-12, HEAD_Y + 6, 5, 2, shade(L["hair_c"], 0.8))
    draw_hat(p, L, view)


def draw_hat(p, L, view):
    h = L["hat"]
    if not h:
        return
    kind, c = h
    off = 0 if view != "side" else 3
    if kind == "cap":  # a peaked cap (police, clerk)
        p.ellipse(off, HEAD_Y - 11, 16, 8, c)
        p.rect(off - 15, HEAD_Y - 12, 30, 5, shade(c, 0.7))
        if view == "front":
            p.ellipse(0, HEAD_Y - 6, 14, 3, "#1A1A1A")
            p.circle(0, HEAD_Y - 12, 2.5, "#E8C848")
        elif view == "side":
            p.ellipse(-12, HEAD_Y - 7, 9, 2.5, "#1A1A1A")
    elif kind == "tophat":
        p.rect(off - 10, HEAD_Y - 36, 20, 24, c)
        p.rect(off - 16, HEAD_Y - 14, 32, 4, c)
        p.rect(off - 10, HEAD_Y - 18, 20, 4, "#C03030")
    elif kind == "santa":
        p.poly([(off - 15, HEAD_Y - 10), (off + 15, HEAD_Y - 10), (off + 20, HEAD_Y - 30)], c)
        p.rect(off - 16, HEAD_Y - 13, 32, 6, "#FFFFFF")
        p.circle(off + 20, HEAD_Y - 30, 4, "#FFFFFF")
    elif kind == "bandana":
        p.ellipse(off, HEAD_Y - 9, 16, 8, c)
        p.rect(off - 16, HEAD_Y - 9, 32, 4, c)
        if view != "front":
            p.poly([(off + 12, HEAD_Y - 8), (off + 22, HEAD_Y - 2), (off + 20, HEAD_Y + 6)], c)
        else:
            p.circle(-6, HEAD_Y - 11, 2, "#FFFFFF")
            p.circle(5, HEAD_Y - 12, 2, "#FFFFFF")
    elif kind == "hood":
        p.poly([(off - 18, HEAD_Y + 10), (off - 17, HEAD_Y - 10), (off, HEAD_Y - 22), (off + 17, HEAD_Y - 10),
                (off + 18, HEAD_Y + 10), (off + 13, HEAD_Y + 10), (off + 12, HEAD_Y - 6), (off - 12, HEAD_Y - 6),
                (off - 13, HEAD_Y + 10)], c)
        if view == "back":
            p.circle(0, HEAD_Y, HEAD_R + 2, c)
    elif kind == "feather":
        p.rect(off - 16, HEAD_Y - 9, 32, 4, "#C04A2A")
        p.poly([(off + 6, HEAD_Y - 8), (off + 10, HEAD_Y - 32), (off + 14, HEAD_Y - 8)], c)
        p.poly([(off - 4, HEAD_Y - 8), (off - 2, HEAD_Y - 28), (off + 3, HEAD_Y - 8)], shade(c, 1.3))
    elif kind == "beret":
        p.ellipse(off + 3, HEAD_Y - 12, 17, 6, c)
        p.circle(off + 3, HEAD_Y - 18, 2, c)
    elif kind == "straw":
        p.ellipse(off, HEAD_Y - 10, 24, 5, c)
        p.ellipse(off, HEAD_Y - 15, 13, 8, c)
        p.rect(off - 13, HEAD_Y - 13, 26, 3, "#C04040")
    elif kind == "bow":
        p.poly([(off + 2, HEAD_Y - 14), (off + 12, HEAD_Y - 22), (off + 12, HEAD_Y - 8)], c)
        p.poly([(off + 2, HEAD_Y - 14), (off - 8, HEAD_Y - 22), (off - 8, HEAD_Y - 8)], c)
        p.circle(off + 2, HEAD_Y - 14, 3, shade(c, 0.8))
    elif kind == "ice":
        pass


def top_colour(L, part="main"):
    c = L["top_c"]
    return shade(c, 0.82) if part == "sleeve" else c


def draw_body_front(p, L, arms="down", kick=0, back=False):
    skin, tc, bc = L["skin"], L["top_c"], L["bottom_c"]
    wide = 15 * L["build"]
    sleeve = shade(tc, 0.85)
    skirt = L["bottom"] in ("skirt", "dress")
    robe = L["top"] in ("robe", "coat_long")
    # legs
    if L["tail"]:
        tail = L["tail"]
        p.poly([(-wide, -50), (wide, -50), (8, -18 + kick), (3, -6), (-3, -6), (-8, -18 - kick)], tail)
        p.poly([(0, -10), (-16, 2 + kick), (-4, -2), (0, -8), (4, -2), (16, 2 - kick)], shade(tail, 1.2))
    else:
        legc = skin if skirt else bc
        if robe:
            legc = shade(tc, 0.7)
        p.limb(-6, -50, -6 - kick * 0.3, -6 + max(kick, 0), 9, legc)
        p.limb(6, -50, 6 + kick * 0.3, -6 + max(-kick, 0), 9, legc)
        p.ellipse(-7 - kick * 0.3, -3 + max(kick, 0), 7, 3.5, L["shoes"])
        p.ellipse(7 + kick * 0.3, -3 + max(-kick, 0), 7, 3.5, L["shoes"])
    # arms behind the torso when swimming away
    def arm_pair():
        if arms == "down":
            for sx in (-1, 1):
                p.limb(sx * (wide + 3), -88, sx * (wide + 5), -58, 7 * L["build"], sleeve)
                p.circle(sx * (wide + 5), -56, 4, skin)
        elif arms == "up":
            for sx in (-1, 1):
                p.limb(sx * (wide + 2), -88, sx * (wide + 8), -128, 7 * L["build"], sleeve)
                p.circle(sx * (wide + 8), -131, 4.5, skin)
        elif arms == "spread":
            for sx in (-1, 1):
                p.limb(sx * (wide + 2), -86, sx * (wide + 24), -70 - kick, 7 * L["build"], sleeve)
                p.circle(sx * (wide + 25), -69 - kick, 4.5, skin)
    if back:
        arm_pair()
    # torso
    if robe or L["top"] == "dress" or L["bottom"] == "dress":
        p.poly([(-wide, -92), (wide, -92), (wide + 7, -30 if robe else -44), (-wide - 7, -30 if robe else -44)], tc)
    else:
        p.poly([(-wide, -92), (wide, -92), (wide, -50), (-wide, -50)], tc)
        if skirt:
            p.poly([(-wide, -56), (wide, -56), (wide + 6, -34), (-wide - 6, -34)], bc)
        else:
            p.rect(-wide, -54, 2 * wide, 6, bc)
    if not back:
        if L["top"] == "stripes":
            for k in range(4):
                p.rect(-wide, -88 + k * 10, 2 * wide, 4, "#FFFFFF")
        if L["top"] == "coat" or L["top"] == "coat_long":
            p.rect(-2, -92, 4, 42 if L["top"] == "coat" else 60, shade(tc, 0.8))
            p.poly([(-6, -92), (0, -80), (6, -92)], "#4A6AA0")
        if L["top"] == "uniform":
            p.rect(-wide, -60, 2 * wide, 4, "#1A1A1A")
            p.circle(0, -84, 1.8, "#E8C848")
            p.circle(0, -74, 1.8, "#E8C848")
            p.poly([(-wide + 2, -88), (-wide + 10, -88), (-wide + 6, -82)], "#E8C848")
        if L["top"] == "tank":
            p.rect(-wide, -92, 5, 10, skin)
            p.rect(wide - 5, -92, 5, 10, skin)
        if L["top"] == "sash":
            p.poly([(-wide, -92), (-wide + 7, -92), (wide, -58), (wide - 7, -58)], "#D04040")
        if L["apron"]:
            p.poly([(-wide + 3, -80), (wide - 3, -80), (wide - 1, -40), (-wide + 1, -40)], L["apron"])
            p.rect(-3, -72, 6, 5, shade(L["apron"], 0.8))
        if L["top"] == "tie":
            p.poly([(-2, -92), (2, -92), (3, -70), (0, -66), (-3, -70)], "#C03030")
        if L["top"] == "shell":
            p.circle(-6, -84, 4, "#F4B6C8")
            p.circle(6, -84, 4, "#F4B6C8")
        for e in L["extra"]:
            e(p, "front")
    if not back:
        arm_pair()


def draw_body_side(p, L, stride=0, arm_swing=0):
    skin, tc, bc = L["skin"], L["top_c"], L["bottom_c"]
    sleeve = shade(tc, 0.85)
    skirt = L["bottom"] in ("skirt", "dress")
    robe = L["top"] in ("robe", "coat_long")
    wide = 10 * L["build"]
    if L["tail"]:
        p.poly([(-wide, -50), (wide, -50), (6, -14), (-2, -6), (-6, -16)], L["tail"])
        p.poly([(-2, -10), (-18, -2 + stride), (0, -4), (14, 2 - stride)], shade(L["tail"], 1.2))
    else:
        legc = skin if skirt else (shade(tc, 0.7) if robe else bc)
        p.limb(2, -50, 2 - stride, -6, 9, shade(legc, 0.85))
        p.ellipse(-3 - stride, -3, 8, 3.5, L["shoes"])
        p.limb(-2, -50, -2 + stride, -6, 9, legc)
        p.ellipse(-7 + stride, -3, 8, 3.5, L["shoes"])
    if robe or L["top"] == "dress" or L["bottom"] == "dress":
        p.poly([(-wide, -92), (wide, -92), (wide + 5, -30 if robe else -44), (-wide - 5, -30 if robe else -44)], tc)
    else:
        p.poly([(-wide, -92), (wide, -92), (wide, -50), (-wide, -50)], tc)
        if skirt:
            p.poly([(-wide, -56), (wide, -56), (wide + 5, -34), (-wide - 5, -34)], bc)
        else:
            p.rect(-wide, -54, 2 * wide, 6, bc)
    if L["apron"]:
        p.poly([(-wide - 1, -80), (-wide + 4, -80), (-wide + 4, -40), (-wide - 2, -40)], L["apron"])
    if L["top"] == "stripes":
        for k in range(4):
            p.rect(-wide, -88 + k * 10, 2 * wide, 4, "#FFFFFF")
    for e in L["extra"]:
        e(p, "side")
    p.limb(0, -88, -4 - arm_swing, -58, 7 * L["build"], sleeve)
    p.circle(-4 - arm_swing, -56, 4, skin)


def person_frames(L):
    """The 16 body frames of a person: whole figures, side views facing left."""
    child = L["age"] == "child"
    s = 0.74 if child else 1.0
    elder = L["age"] == "elder"

    def pen(angle=0.0, mirror=False):
        return Pen(scale=s, angle=angle, pivot=(0, -60), mirror=mirror)

    def front(arms="down", kick=0):
        p = pen()
        draw_body_front(p, L, arms, kick)
        draw_head(p, L, "front")
        return p.out

    def back(kick=0):
        p = pen()
        draw_body_front(p, L, "down", kick, back=True)
        draw_head(p, L, "back")
        return p.out

    def side(stride=0, swing=0, angle=0.0):
        p = pen(angle)
        draw_body_side(p, L, stride, swing)
        head = Pen(scale=s, angle=math.degrees(p.a), pivot=(0, -60))
        draw_head(head, L, "side")
        return p.out + head.out

    lean = -8 if elder else 0
    frames = {1: front(), 2: front(), 3: front(), 4: side(angle=lean), 5: side(2, angle=lean),
              6: side(-2, angle=lean), 7: front("spread", 0), 8: front("spread", 6), 9: front("spread", -6),
              10: back(), 11: back(6), 12: back(-6),
              13: side(8, 6, angle=-78), 14: side(-8, -6, angle=-78), 15: side(0, 10, angle=-78),
              16: front("up")}
    if L["icy"]:
        for k in frames:
            frames[k] = frames[k] + [{"fill": "#BFE6FF", "alpha": 0.45},
                                     {"roundRect": [20, 8 if not child else 50, 56, 140 if not child else 98, 10, 10]},
                                     {"fill": "#FFFFFF", "alpha": 0.5}, {"poly": [26, 20, 34, 14, 30, 60]}]
    return frames


# ---------------------------------------------------------------------------------------------
# The four sea creatures of the secret room, drawn as walking food.

def creature_frames(kind):
    batter = kind in ("ebiten", "takoten")
    out = {}
    for k in range(1, 17):
        p = Pen()
        view = "front" if k in (1, 2, 3, 7, 8, 9, 16) else ("back" if k in (10, 11, 12) else "side")
        wig = [0, 3, -3][(k - 1) % 3]
        if kind in ("ebi", "ebiten"):
            body = "#F08A5A" if kind == "ebi" else "#E9B450"
            p.poly([(-8, -4), (8, -4), (10, -30), (0, -22), (-10, -30)], "#E0402A")  # tail fan
            for j in range(5):
                p.ellipse(0, -40 - j * 14, 16 - j, 10, shade(body, 1.0 - j * 0.03))
            if batter:
                for j in range(10):
                    p.circle((j % 2) * 18 - 9, -38 - j * 8, 5, "#F4CF6A")
            p.ellipse(0, -112, 15, 13, body)
            if view != "back":
                p.limb(-6, -122, -22 + wig, -142, 2, "#C0402A")
                p.limb(6, -122, 22 - wig, -142, 2, "#C0402A")
            for j in range(3):
                p.limb(-10, -50 - j * 14, -20, -42 - j * 14 + wig, 3, "#D05A3A")
                p.limb(10, -50 - j * 14, 20, -42 - j * 14 - wig, 3, "#D05A3A")
        else:
            body = "#E05050" if kind == "tako" else "#E9B450"
            for j in range(6):
                x = -20 + j * 8
                p.limb(x, -50, x + (j - 2.5) * 4 + wig, -8, 8, shade(body, 0.9))
                if not batter:
                    p.circle(x + (j - 2.5) * 4 + wig, -12, 2, "#F4C0B0")
            p.ellipse(0, -62, 22, 16, body)
            p.ellipse(0, -100, 24, 30, body)
            if batter:
                for j in range(12):
                    p.circle(math.cos(j) * 20, -96 + math.sin(j * 1.7) * 26, 5, "#F4CF6A")
        if view == "front":
            ey = -112 if kind in ("ebi", "ebiten") else -92
            p.circle(-6, ey, 4, "#FFFFFF")
            p.circle(6, ey, 4, "#FFFFFF")
            p.circle(-6, ey, 2, "#101010")
            p.circle(6, ey, 2, "#101010")
            p.ellipse(0, ey + 10, 4, 2, "#80302A")
        elif view == "side":
            ey = -112 if kind in ("ebi", "ebiten") else -92
            p.circle(-10, ey, 4, "#FFFFFF")
            p.circle(-11, ey, 2, "#101010")
        if k == 16:
            p.limb(-16, -80, -30, -126, 5, shade(body, 0.9))
            p.limb(16, -80, 30, -126, 5, shade(body, 0.9))
        out[k] = p.out
    return out


# ---------------------------------------------------------------------------------------------
# The cast. Named sprites by number; crowd sprites in four sets of eight roles and the others.

def named_looks():
    C = look
    return {
        1: C(1, "bald", "grey", "coat", "#F4F4F4", "pants", "#5A5A6A", "elder", glasses=True, beard="moustache"),
        2: C(5, "short", "black", "uniform", "#2E6FB0", "pants", "#1E2A3A", hat=("beret", "#F2C94A")),
        3: C(2, "short", "black", "uniform", "#24346A", "pants", "#1A2448", hat=("cap", "#24346A")),
        4: C(1, "bald", "white", "sash", "#6A3A8A", "pants", "#3A2A4A", "elder", hat=("tophat", "#2A2A2A"),
             beard="moustache"),
        5: C(3, "ponytail_long", "chestnut", "shirt", "#E8A23A", "pants", "#5A3A2A", hat=("bandana", "#D03A3A")),
        6: C(0, "spiky", "brown", "shirt", "#5AB04A", "pants", "#3A5A8A", "child"),
        7: C(1, "bald", "white", "robe", "#7A5A3A", "pants", "#5A4030", "elder", beard="long"),
        8: C(0, "fringe", "brown", "shirt", "#4A8AD0", "pants", "#6A4A2A", "child"),
        9: C(3, "short", "black", "stripes", "#2A3A6A", "pants", "#3A3A3A", hat=("bandana", "#B02A2A"),
             beard="full"),
        10: C(4, "mohawk", "red", "stripes", "#8A2A2A", "pants", "#2A2A2A", hat=None, beard="moustache"),
        11: C(0, "long", "teal", "dress", "#6ACBD6", "dress", "#6ACBD6", cheeks=True, hat=("bow", "#F4F4F4")),
        12: C(1, "twin", "pink", "shell", "#F6E06A", "skirt", "#E07AA0", cheeks=True),
        13: C(0, "twin", "chestnut", "dress", "#F08AB0", "dress", "#F08AB0", "child", cheeks=True),
        14: C(0, "short", "chestnut", "shirt", "#E0603A", "pants", "#3A4A6A", "child", hat=("cap", "#3A7A3A")),
        15: C(2, "spiky", "blond", "shirt", "#F0D040", "pants", "#4A4A4A", build=1.35, beard="moustache"),
        16: C(1, "bob", "navy", "shirt", "#FFFFFF", "skirt", "#2A4A9A", cheeks=True),
        17: C(2, "short", "green", "shirt", "#E07A30", "pants", "#3A3A5A", glasses=True),
        18: C(0, "long", "blond", "dress", "#4AB0E0", "dress", "#4AB0E0", hat=("straw", "#E8D08A")),
        19: C(1, "short", "brown", "tie", "#F4F4F4", "pants", "#2A2A3A"),
        20: C(1, "short", "brown", "tie", "#F4F4F4", "pants", "#2A2A3A", icy=True),
        21: C(3, "mohawk", "black", "tank", "#D04A3A", "pants", "#2A2A3A", build=1.5),
        22: C(1, "bald", "white", "coat_long", "#3A5A8A", "pants", "#2A2A3A", "elder", hat=("tophat", "#3A2A2A"),
              beard="full"),
    }


ROLE = ["girl", "boy", "sister", "brother", "aunt", "uncle", "grandma", "grandpa"]


def role_look(role, set_no):
    C = look
    hue = [0.0, 0.32, 0.58, 0.12][set_no]
    top = hsv(hue + ROLE.index(role) * 0.09, 0.55, 0.85)
    bottom = hsv(hue + 0.5 + ROLE.index(role) * 0.05, 0.45, 0.45)
    skin = [0, 2, 1, 3][set_no]
    hair = ["black", "brown", "chestnut", "blond"][set_no]
    if role == "girl":
        return C(skin, ["twin", "ponytail", "bob", "long"][set_no], hair, "dress", top, "dress", top, "child",
                 cheeks=True, hat=[("bow", "#E04A6A"), None, ("straw", "#E8D08A"), ("bow", "#4A8AE0")][set_no])
    if role == "boy":
        return C(skin, ["short", "spiky", "fringe", "short"][set_no], hair, ["shirt", "stripes", "shirt", "tank"][set_no],
                 top, "pants", bottom, "child", hat=[("cap", "#D04A3A"), None, None, ("cap", "#3A6AD0")][set_no])
    if role == "sister":
        return C(skin, ["long", "bob", "ponytail_long", "twin"][set_no], hair, "shirt", top, "skirt", bottom,
                 cheeks=set_no % 2 == 0)
    if role == "brother":
        return C(skin, ["fringe", "short", "spiky", "mohawk"][set_no], hair, ["shirt", "tie", "tank", "stripes"][set_no],
                 top, "pants", bottom, glasses=set_no == 1)
    if role == "aunt":
        return C(skin, ["bob", "bun", "ponytail", "long"][set_no], ["brown", "black", "red", "chestnut"][set_no],
                 "dress", top, "dress", top, build=1.15, apron=["#F4F4F4", None, "#F0C0D0", None][set_no])
    if role == "uncle":
        return C(skin, ["short", "bald", "short", "fringe"][set_no], ["black", "brown", "chestnut", "black"][set_no],
                 ["shirt", "stripes", "tie", "shirt"][set_no], top, "pants", bottom, build=1.2,
                 beard=["moustache", "full", None, "moustache"][set_no], glasses=set_no == 2)
    if role == "grandma":
        return C(skin, "bun", ["grey", "white", "grey", "white"][set_no], "dress", top, "dress", top, "elder",
                 glasses=set_no % 2 == 1)
    return C(skin, ["bald", "short", "bald", "short"][set_no], ["grey", "white", "white", "grey"][set_no],
             ["shirt", "coat", "shirt", "tie"][set_no], top, "pants", bottom, "elder",
             beard=["long", "moustache", "full", None][set_no], hat=[None, None, ("beret", "#5A4A3A"), None][set_no])


def crowd_looks():
    C = look
    looks = {}
    for set_no, start in enumerate((1, 12, 21, 29)):
        for i, role in enumerate(ROLE):
            looks[start + i] = role_look(role, set_no)
    looks.update({
        9: C(4, "short", "black", "tank", "#C08A3A", "skirt", "#7AA04A", hat=("feather", "#E05A3A")),
        20: C(4, "long", "black", "tank", "#D0A040", "skirt", "#5A9A4A", hat=("feather", "#3AA0E0"), cheeks=True),
        10: C(1, "short", "black", "uniform", "#2A3A7A", "pants", "#1E2850", hat=("cap", "#2A3A7A")),
        11: C(2, "short", "brown", "uniform", "#2A3A7A", "skirt", "#1E2850", hat=("cap", "#2A3A7A"), cheeks=True),
        37: C(1, "ponytail", "brown", "shirt", "#F4F4F4", "pants", "#3A3A3A", apron="#3A8AD0",
              hat=("cap", "#3A8AD0")),
        38: C(0, "short", "white", "coat", "#D02A2A", "pants", "#B02020", build=1.3, hat=("santa", "#D02A2A"),
              beard="full", shoes="#1A1A1A"),
        39: C(0, "long", "pink", "shell", "#F4B0C8", "pants", "#000000", tail="#3AB0A0", cheeks=True),
        45: C(2, "long", "purple", "shell", "#B0E0F0", "pants", "#000000", tail="#5A7AD0"),
        41: C(1, "short", "navy", "coat", "#F4F4F4", "pants", "#3A4A5A", glasses=True),
        44: C(2, "short", "black", "shirt", "#F4F4F4", "pants", "#2A3A2A", apron="#3AA05A", hat=("cap", "#3AA05A"),
              glasses=True),
        46: C(0, "bun", "chestnut", "shirt", "#F4F4F4", "skirt", "#4A4A6A", apron="#E0A03A"),
        40: C(1, "fringe", "black", "shirt", "#F4F4F4", "pants", "#3A3A3A", apron="#D04A4A"),
        47: C(1, "long", "purple", "robe", "#5A3A8A", "pants", "#3A2A5A", hat=("hood", "#4A2A7A")),
        48: C(3, "long", "black", "robe", "#8A2A5A", "pants", "#3A2A3A", "elder", hat=("hood", "#6A1A4A"),
              glasses=True),
    })
    return looks


NAMED_CLASSES = {
    1: ["NpcSensuikan_001", "NpcHakase_001"], 2: ["NpcPlayerIn_002"], 3: ["NpcPolice_003"], 4: ["NpcAkoya_004"],
    5: ["NpcTakara_005"], 6: ["NpcGonan_006"], 7: ["NpcMoriSen_007"], 8: ["NpcYonnan_008"], 9: ["NpcKaizoku_009"],
    10: ["NpcKaizoku02_010"], 11: ["NpcMiru_011"], 12: ["NpcTubu_012"], 13: ["NpcSanjo_013"], 14: ["NpcChonan_014"],
    15: ["NpcHuguoji_015"], 16: ["NpcSio_016"], 17: ["NpcTetora_017"], 18: ["NpcUmi_018"], 19: ["NpcMeito_019"],
    20: ["NpcMeito2_020"], 21: ["NpcMasso_021"], 22: ["NpcAkoya2_022"], 24: ["named_ebiten_024"],
    25: ["named_ebi_025"], 26: ["named_tako_026"], 27: ["named_takoten_027"],
}
CREATURES = {24: "ebiten", 25: "ebi", 26: "tako", 27: "takoten"}
CROWD_CLASSES = sorted(set(range(1, 40)) | {41, 44, 45, 47, 48})


def bitmap(name, draw, w=W, h=H):
    return {"name": name, "width": w, "height": h, "fill": "#00000000", "draw": draw}


def person_bitmaps():
    out = []
    for n, L in sorted(named_looks().items()):
        for k, d in person_frames(L).items():
            out.append(bitmap("parts_named_karada_%03d_%d" % (n, k), d))
    for n, kind in sorted(CREATURES.items()):
        for k, d in creature_frames(kind).items():
            out.append(bitmap("parts_named_karada_%03d_%d" % (n, k), d))
    for n, L in sorted(crowd_looks().items()):
        for k, d in person_frames(L).items():
            out.append(bitmap("parts_karada_%03d_%d" % (n, k), d))
    return out


def harpoon(n):
    c = hsv(n * 0.137, 0.8, 0.9)
    return [{"fill": "#8A8F96"}, {"rect": [25, 14, 4, 88]}, {"fill": c}, {"poly": [19, 18, 27, 0, 35, 18]},
            {"fill": "#5A4030"}, {"rect": [23, 62, 8, 16]}, {"fill": c}, {"rect": [22, 96, 10, 6]}]


def drawn_elsewhere(prefix):
    """Numbers of the prefix's pictures that other library files declare."""
    found = set()
    lib = os.path.join(ROOT, "content", "library")
    for name in os.listdir(lib):
        if not name.endswith(".json") or name == "cast.json":
            continue
        with open(os.path.join(lib, name), encoding="utf-8") as f:
            for m in re.finditer(r'"' + prefix + r'(\d+)"', f.read()):
                found.add(int(m.group(1)))
    return found


def table_harpoons(have):
    path = os.path.join(ROOT, "content", "textfile", "FieldCharacterData.txt")
    nums = set()
    with open(path, encoding="utf-8") as f:
        for i, line in enumerate(f):
            cells = line.rstrip("\n").split("\t")
            if i == 0 or len(cells) < 8:
                continue
            try:
                v = int(cells[7])
            except ValueError:
                continue
            if v > 0 and v not in have:
                nums.add(v)
    return [bitmap("parts_mori_%03d" % n, harpoon(n), 54, 104) for n in sorted(nums)]


# ---------------------------------------------------------------------------------------------
# Symbols.

def box(name, x, y, w, h, colour="#FF0000"):
    return {"name": name, "shape": [{"fill": colour, "alpha": 0}, {"rect": [x, y, w, h]}]}


def layers():
    return [{"name": "body", "symbol": "CastLayer", "x": -48, "y": -150},
            {"name": "head", "symbol": "CastLayer", "x": -48, "y": -150},
            {"name": "mori", "symbol": "CastLayer", "x": -40, "y": -115.35}]


def cast_symbols():
    syms = [{"name": "CastLayer", "frames": 1}]
    shadow = [{"fill": "#000000", "alpha": 0.18}, {"ellipse": [-22, -6, 44, 12]}]
    for n, classes in sorted(NAMED_CLASSES.items()):
        for cls in classes:
            if cls == "NpcSensuikan_001":
                continue
            syms.append({"name": cls, "frames": 1, "draw": shadow, "children": layers()})
    for n in CROWD_CLASSES:
        syms.append({"name": "mobu_%03d" % n, "frames": 1, "draw": shadow, "children": layers()})
    # The submarine: a hull with a window, the doctor inside, the diver beside him at the end.
    hull = [{"fill": "#E8B838"}, {"ellipse": [-150, -170, 300, 150]}, {"fill": "#C89820"},
            {"rect": [-40, -210, 80, 50]}, {"fill": "#7AC8E8"}, {"circle": [-60, -100, 26]}, {"circle": [10, -100, 26]},
            {"fill": "#A07818"}, {"poly": [140, -110, 190, -150, 190, -60]}, {"fill": "#606060"},
            {"rect": [-6, -240, 8, 32]}, {"rect": [-6, -244, 30, 8]}]
    syms.append({"name": "NpcSensuikan_001_hakase", "frames": 1, "children": [
        {"name": "body", "symbol": "CastLayer", "x": -48, "y": -150},
        {"name": "head", "symbol": "CastLayer", "x": -48, "y": -150}]})
    syms.append({"name": "NpcSensuikan_001_futa", "frames": 1,
                 "draw": [{"fill": "#B08818"}, {"ellipse": [-30, -10, 60, 20]}]})
    syms.append({"name": "NpcSensuikan_001", "frames": 1, "draw": hull, "children": [
        box("_hitArea", -150, -60, 300, 40),
        {"name": "hakase", "symbol": "NpcSensuikan_001_hakase", "x": -40, "y": -40},
        {"name": "mori", "symbol": "CastLayer", "x": -40, "y": -115.35},
        {"name": "sh", "symbol": "NpcPlayerIn_002", "x": 50, "y": -40},
        {"name": "futa", "symbol": "NpcSensuikan_001_futa", "y": -210}]})
    # Fish characters: the picture in `friend`, the hit box map_atari.
    syms.append({"name": "map_atari", "frames": 1, "draw": [{"fill": "#FF0000", "alpha": 0}, {"rect": [-65, -36, 96, 64]}]})
    for n in range(5, 13):
        # the inner clip stands still: resetFish moves it to the origin and the eye follows the frames
        children = [{"name": "friend", "symbol": "CastLayer", "x": -65, "y": -36}]
        if n != 5:
            children.insert(0, {"name": "_hitArea", "symbol": "map_atari"})
        syms.append({"name": "NpcFriendFish_%03d" % n, "frames": 1, "children": children})
    syms.append({"name": "NpcFriendKame_001", "frames": 48, "draw": shadow,
                 "children": [{"name": "friend", "symbol": "CastLayer", "x": -48, "y": -96, "tween": True,
                               "keys": [{"frame": 24, "y": -100, "tween": True}, {"frame": 48, "y": -96}]}]})
    return syms


def person_at(L, x, y, scale=1.0, view="front"):
    """A person drawn straight into an object's drawing (the fishermen, the blockade)."""
    p = Pen(scale=scale)
    if view == "front":
        draw_body_front(p, L)
        draw_head(p, L, "front")
    else:
        draw_body_side(p, L)
        draw_head(p, L, "side")
    out = []
    for c in p.out:
        c = dict(c)
        for key in ("poly", "ellipse"):
            if key in c:
                v = list(c[key])
                if key == "poly":
                    v = [round((v[i] - 48) + x if i % 2 == 0 else (v[i] - FOOT_Y) + y, 2) for i in range(len(v))]
                else:
                    v = [round(v[0] - 48 + x, 2), round(v[1] - FOOT_Y + y, 2), v[2], v[3]]
                c[key] = v
        out.append(c)
    return out


def obj(name, draw, w, h, children=None, hit=True, frames=1, extra=None):
    """An object whose drawing stands on its origin; its reach box spans the drawing."""
    ch = []
    # the whole-size box: the reach measure is the clip's own width and height
    ch.append({"name": "size", "shape": [{"fill": "#000000", "alpha": 0}, {"rect": [-w / 2, -h, w, h]}]})
    if hit:
        ch.append(box("_hitArea", -w / 2 + 4, -24, w - 8, 24))
    ch += children or []
    s = {"name": name, "frames": frames, "draw": draw, "children": ch}
    if extra:
        s.update(extra)
    return s


def three(w, h):
    return [box("_hitArea2", -w / 2 + 10, -h + 20, w - 20, 20), box("_hitArea3", -w / 2 + 6, -h / 2, w - 12, h / 2 - 24)]


def object_symbols():
    S = []
    fisher = look(2, "short", "black", "shirt", "#5A8A3A", "pants", "#3A3A2A", hat=("straw", "#D8C078"))
    police = look(1, "short", "black", "uniform", "#2A3A7A", "pants", "#1E2850", hat=("cap", "#2A3A7A"))

    def sign(c):
        return [{"fill": "#7A5030"}, {"rect": [-4, -60, 8, 60]}, {"fill": c}, {"roundRect": [-30, -92, 60, 40, 6, 6]},
                {"fill": "#FFFFFF", "alpha": 0.7}, {"rect": [-22, -82, 44, 4]}, {"rect": [-22, -72, 32, 4]}]
    S.append(obj("map_kanban_01", sign("#C89858"), 64, 96))
    S.append(obj("map_kanban_02", sign("#5A9AC8"), 64, 96))
    S.append(obj("check_map_00_gacha", [{"fill": "#D03A3A"}, {"roundRect": [-24, -50, 48, 50, 6, 6]},
                                       {"fill": "#CFEFFF", "alpha": 0.8}, {"circle": [0, -66, 22]},
                                       {"fill": "#F2D04A"}, {"circle": [-8, -62, 6]}, {"fill": "#4AA0E0"},
                                       {"circle": [8, -70, 6]}, {"fill": "#FFFFFF"}, {"circle": [0, -30, 7]}], 52, 92))
    S.append(obj("map_zihanki", [{"fill": "#3A7AD0"}, {"rect": [-28, -110, 56, 110]}, {"fill": "#CFEFFF"},
                                {"rect": [-22, -100, 44, 44]}, {"fill": "#D04A3A"}, {"rect": [-18, -94, 8, 14]},
                                {"fill": "#4AD07A"}, {"rect": [-6, -94, 8, 14]}, {"fill": "#F2D04A"},
                                {"rect": [6, -94, 8, 14]}, {"fill": "#1A1A1A"}, {"rect": [-18, -30, 36, 12]}], 60, 112))
    S.append(obj("map_warppoint", [{"fill": "#8A8A9A"}, {"rect": [-26, -14, 52, 14]}, {"fill": "#A8A8B8"},
                                  {"ellipse": [-16, -90, 32, 78]}, {"circle": [0, -98, 14]}, {"fill": "#5AE0F0", "alpha": 0.8},
                                  {"circle": [0, -60, 8]}], 56, 114))
    bed = [{"fill": "#7A5030"}, {"rect": [-50, -40, 100, 40]}, {"fill": "#F4F4F4"}, {"rect": [-46, -52, 92, 18]},
           {"fill": "#6A9AD0"}, {"rect": [-20, -52, 66, 22]}, {"fill": "#FFFFFF"}, {"roundRect": [-44, -62, 22, 14, 6, 6]}]
    S.append(obj("map_furniture_bed_03", bed, 104, 64))
    sleeper = look(3, "ponytail_long", "chestnut", "shirt", "#E8A23A")
    S.append(obj("map_furniture_bed_03_b", bed + [{"fill": SKINS[3]}, {"circle": [-32, -62, 10]},
                                                 {"fill": HAIRS["chestnut"]}, {"ellipse": [-42, -72, 20, 10]}], 104, 74))
    S.append(obj("map_soncho_bed", [dict(c) for c in bed] + [{"fill": "#D0A040"}, {"rect": [-50, -70, 8, 70]}], 104, 72))
    book = [{"fill": "#8A3A2A"}, {"rect": [-18, -26, 36, 26]}, {"fill": "#F4ECD0"}, {"rect": [-16, -24, 32, 4]},
            {"fill": "#F2D04A"}, {"rect": [-6, -18, 12, 8]}]
    S.append(obj("map_furniture_book_03", book, 40, 30, children=three(40, 30)))
    shelf = [{"fill": "#7A5030"}, {"rect": [-40, -120, 80, 120]}] + sum(
        ([{"fill": hsv(j * 0.17 + i * 0.3, 0.6, 0.75)}, {"rect": [-34 + j * 12, -112 + i * 38, 10, 30]}]
         for i in range(3) for j in range(6)), [])
    S.append(obj("map_furniture_bookshelf_01", shelf, 84, 124, children=three(84, 124)))
    S.append(obj("map_furniture_bookshelf_02", shelf[:2] + shelf[10:], 84, 124, children=three(84, 124)))
    S.append(obj("map_00_daikon", [{"fill": "#F4F4EC"}, {"poly": [-10, -40, 10, -40, 2, 0, -2, 0]},
                                  {"fill": "#4AA04A"}, {"poly": [-4, -40, -16, -66, -2, -44, 0, -70, 2, -44, 16, -66, 4, -40]}], 36, 72))
    gold = [{"fill": "#E8C040"}, {"rect": [-2, -100, 4, 92]}, {"poly": [-8, -96, 0, -120, 8, -96]},
            {"fill": "#FFF4A0", "alpha": 0.6}, {"circle": [0, -110, 16]}, {"fill": "#8A6A2A"}, {"rect": [-12, -8, 24, 8]}]
    S.append(obj("map_00_morigold", gold, 40, 124))
    S.append(obj("map_densetsu", [{"fill": "#7A7A82"}, {"ellipse": [-34, -30, 68, 30]}, {"fill": "#C8D0E0"},
                                 {"rect": [-3, -96, 6, 70]}, {"fill": "#A08030"}, {"rect": [-14, -96, 28, 6]},
                                 {"rect": [-3, -116, 6, 20]}], 70, 120))
    S.append(obj("map_check_noroi", [{"fill": "#4A2A5A"}, {"rect": [-2, -100, 4, 92]},
                                    {"poly": [-8, -96, 0, -120, 8, -96]}, {"fill": "#A04AE0", "alpha": 0.4},
                                    {"circle": [0, -70, 26]}], 56, 124))
    S.append(obj("map_check_masin", [{"fill": "#6A7A8A"}, {"roundRect": [-36, -80, 72, 80, 8, 8]}, {"fill": "#2A2A3A"},
                                    {"rect": [-26, -70, 52, 30]}, {"fill": "#4AE04A"}, {"rect": [-20, -60, 10, 4]},
                                    {"fill": "#E04A4A"}, {"circle": [16, -20, 6]}, {"fill": "#F2D04A"},
                                    {"circle": [-16, -20, 6]}], 74, 84))
    S.append(obj("map_item_takaramono_14", [{"fill": "#8A5A2A"}, {"roundRect": [-18, -40, 36, 40, 10, 10]},
                                           {"fill": "#6A4020"}, {"rect": [-14, -28, 28, 12]}], 40, 44))
    wakame = lambda c: [{"fill": c}, {"poly": [-14, 0, -6, -60, 0, -30, 6, -70, 14, 0]},
                        {"fill": shade(c, 1.3)}, {"poly": [-4, 0, 2, -50, 8, 0]}]
    S.append(obj("map_item_takaramono_15", wakame("#2AC07A") + [{"fill": "#BFFFE0", "alpha": 0.6}, {"circle": [2, -40, 6]}], 36, 72))
    S.append(obj("map_jinja", [{"fill": "#D03A2A"}, {"rect": [-44, -100, 88, 10]}, {"rect": [-36, -84, 72, 6]},
                              {"rect": [-30, -90, 8, 90]}, {"rect": [22, -90, 8, 90]}], 96, 104, children=three(96, 104)))
    S.append(obj("map_monument_02", [{"fill": "#8A8A92"}, {"poly": [0, 0, -36, -40, -30, -70, -12, -74, 0, -56, 12, -74,
                                                                     30, -70, 36, -40]}], 76, 78))
    S.append(obj("map_monument_02_b", [{"fill": "#7A8A7A"}, {"poly": [-30, 0, -20, -70, 4, -84, 28, -50, 20, 0]},
                                      {"fill": "#5A6A5A"}, {"circle": [0, -50, 8]}], 64, 88))
    S.append(obj("map_monument_02_c", [{"fill": "#6A6A72"}, {"ellipse": [-46, -36, 50, 36]},
                                      {"ellipse": [-6, -50, 52, 50]}], 96, 54))
    S.append(obj("map_popechi_6", [{"fill": "#CFEFFF", "alpha": 0.6}, {"circle": [0, -24, 22]},
                                  {"fill": "#F0A0C0"}, {"circle": [0, -22, 10]}, {"fill": "#FFFFFF"},
                                  {"circle": [-4, -25, 3]}, {"circle": [4, -25, 3]}], 48, 50))
    chest = lambda lid: [{"fill": lid}, {"roundRect": [-28, -40, 56, 40, 6, 6]}, {"fill": "#2A2A2A"},
                         {"rect": [-24, -36, 48, 8]}, {"fill": shade(lid, 0.7)}, {"poly": [-28, -40, 28, -40, 34, -62, -22, -58]}]
    S.append(obj("map_takarabako_kara", chest("#A06A3A"), 64, 66))
    S.append(obj("map_takarabako_gold_kara", chest("#E0B040"), 64, 66))
    S.append(obj("map_tosenbo", [{"fill": "#F2D04A"}, {"rect": [-60, -40, 120, 10]}, {"fill": "#1A1A1A"},
                                {"rect": [-40, -40, 16, 10]}, {"rect": [0, -40, 16, 10]}, {"fill": "#7A7A7A"},
                                {"rect": [-56, -30, 6, 30]}, {"rect": [50, -30, 6, 30]}] + person_at(police, 0, -2, 0.8),
                 124, 130, children=three(124, 130)))
    S.append(obj("map_tosenbo_wakame", sum((wakame(hsv(0.33 + j * 0.02, 0.6, 0.6)) for j in range(3)), []), 60, 76))
    tree = [{"fill": "#2A9A4A"}, {"poly": [0, -120, -40, -30, 40, -30]}, {"poly": [0, -90, -46, 0, 46, 0]},
            {"fill": "#F2D04A"}, {"poly": [0, -130, -6, -116, 6, -116]}, {"fill": "#E04A4A"}, {"circle": [-14, -50, 5]},
            {"circle": [16, -20, 5]}, {"fill": "#4AA0E0"}, {"circle": [10, -64, 5]}, {"circle": [-20, -14, 5]}]
    S.append(obj("map_tree", tree, 96, 134))
    S.append(obj("map_tree_b", tree + [{"fill": "#FFFFFF", "alpha": 0.7}, {"circle": [-26, -36, 4]}, {"circle": [24, -46, 4]},
                                      {"circle": [0, -80, 4]}], 96, 134))
    barrier = [{"fill": "#E06A2A"}, {"rect": [-50, -50, 100, 12]}, {"fill": "#FFFFFF"}, {"rect": [-38, -50, 14, 12]},
               {"rect": [-6, -50, 14, 12]}, {"rect": [26, -50, 14, 12]}, {"fill": "#5A5A5A"}, {"rect": [-46, -38, 6, 38]},
               {"rect": [40, -38, 6, 38]}]
    S.append(obj("map_tukodome", barrier, 104, 60, children=three(104, 60)))
    S.append(obj("map_tukodome_02", [{"fill": "#6A4A2A"}, {"roundRect": [-34, -110, 68, 110, 30, 30]}, {"fill": "#4A3018"},
                                    {"rect": [-2, -100, 4, 100]}, {"fill": "#E0C040"}, {"circle": [10, -52, 4]}], 72, 112,
                 children=three(72, 112)))
    for i in range(1, 8):
        L = look([2, 1, 3, 0, 4, 2, 1][i - 1], ["short", "bald", "spiky", "bob", "short", "fringe", "bald"][i - 1],
                 ["black", "grey", "brown", "chestnut", "black", "red", "white"][i - 1], "shirt",
                 hsv(i * 0.14, 0.5, 0.75), "pants", "#3A3A2A", hat=("straw", "#D8C078") if i % 2 else None,
                 beard="moustache" if i in (2, 7) else None)
        rod = [{"fill": "#7A5A3A"}, {"poly": [-20, -70, -18, -72, 40, -150, 38, -148]}, {"fill": "#FFFFFF", "alpha": 0.6},
               {"rect": [39, -150, 1, 90]}]
        d = person_at(L, -10, 0) + rod
        if i == 7:
            d += [{"fill": "#F0A0B0"}, {"ellipse": [14, -30, 40, 28]}, {"circle": [50, -24, 10]}, {"fill": "#D07080"},
                  {"ellipse": [54, -26, 6, 5]}, {"fill": "#1A1A1A"}, {"circle": [46, -28, 1.5]}]
        S.append(obj("map_turibito_%02d" % i, d, 80 if i != 7 else 110, 152))
    S.append(obj("map_Sensuikan", [{"fill": "#D8A828"}, {"ellipse": [-110, -90, 220, 90]}, {"fill": "#7AC8E8"},
                                  {"circle": [-40, -46, 16]}, {"circle": [10, -46, 16]}], 224, 96,
                 children=three(224, 96) + [{"name": "futa", "symbol": "NpcSensuikan_001_futa", "y": -88}]))
    crowd = sum((person_at(role_look(r, j % 4), -30 + j * 30, 0, 0.7) for j, r in
                 enumerate(["aunt", "uncle", "brother"])), [])
    S.append(obj("map_2_syudan", crowd, 110, 110, children=three(110, 110)))
    S.append(obj("map_ataranai_check", [], 80, 80, hit=False))
    S.append(obj("map_atari_check", [], 80, 80, children=three(80, 80)))
    # Roadside statues: the treasure in the bib while they still hold it.
    for i in range(1, 5):
        stone = ["#9A9AA2", "#A29A8A", "#8A9AA2", "#A2A2A2"][i - 1]
        base = [{"fill": "#7A7A7A"}, {"rect": [-24, -12, 48, 12]}, {"fill": stone}, {"ellipse": [-18, -70, 36, 60]},
                {"circle": [0, -80, 14]}, {"fill": "#20242A"}, {"rect": [-6, -82, 4, 1.5]}, {"rect": [2, -82, 4, 1.5]}]
        ari = [{"fill": "#D03A3A"}, {"poly": [-14, -64, 14, -64, 0, -40]}, {"fill": hsv(i * 0.2, 0.7, 1.0)},
               {"circle": [0, -54, 6]}, {"fill": "#FFFFFF", "alpha": 0.7}, {"circle": [-2, -56, 2]}]
        nashi = [{"fill": "#D03A3A"}, {"poly": [-14, -64, 14, -64, 0, -40]}]
        S.append({"name": "map_check_zizou_%02d_ari" % i, "frames": 1, "draw": ari})
        S.append({"name": "map_check_zizou_%02d_nashi" % i, "frames": 1, "draw": nashi})
        S.append(obj("map_check_zizou_%02d" % i, base, 52, 96, children=[
            {"name": "ari", "symbol": "map_check_zizou_%02d_ari" % i},
            {"name": "nashi", "symbol": "map_check_zizou_%02d_nashi" % i}]))
    # Crowd groups: three townspeople seen from behind.
    for g, people in ((1, ["mobu_004", "mobu_003", "mobu_006"]), (2, ["mobu_015", "mobu_014", "mobu_016"])):
        S.append(obj("map_check_mob_%02d" % g, [], 150, 150, children=three(150, 150) + [
            {"name": "character_%d" % (j + 1), "symbol": p, "x": -50 + j * 50, "y": 0} for j, p in enumerate(people)]))
    # The sparkle: a star that grows, shines and fades over 52 frames.
    S.append({"name": "effect_particle_anime_4_star", "frames": 1, "draw": [
        {"fill": "#FFFFFF", "alpha": 0.9}, {"poly": [0, -26, 5, -5, 26, 0, 5, 5, 0, 26, -5, 5, -26, 0, -5, -5]},
        {"fill": "#FFF8B0", "alpha": 0.6}, {"circle": [0, 0, 8]}]})
    S.append({"name": "effect_particle_anime_4", "frames": 52, "children": [
        {"name": "star", "symbol": "effect_particle_anime_4_star", "scale": 0.2, "alpha": 0.2, "tween": True,
         "keys": [{"frame": 14, "scale": 1.2, "alpha": 1, "tween": True}, {"frame": 26, "scale": 0.6, "alpha": 0.7,
                                                                             "tween": True},
                  {"frame": 40, "scale": 1.0, "alpha": 1, "tween": True}, {"frame": 52, "scale": 0.2, "alpha": 0}]}]})
    # The bait, with the creature perched on it or alone.
    S.append({"name": "map_turi_esa_01_esa", "frames": 1, "draw": [{"fill": "#C0704A"}, {"ellipse": [-8, -20, 16, 12]},
                                                                  {"fill": "#A0A0A0"}, {"rect": [-1, -50, 2, 30]}]})
    S.append({"name": "map_turi_esa_01_popechi", "frames": 1, "draw": [
        {"fill": "#C0704A"}, {"ellipse": [-8, -20, 16, 12]}, {"fill": "#A0A0A0"}, {"rect": [-1, -50, 2, 30]},
        {"fill": "#F0A0C0"}, {"circle": [0, -30, 9]}, {"fill": "#FFFFFF"}, {"circle": [-3, -32, 2.5]},
        {"circle": [3, -32, 2.5]}]})
    S.append(obj("map_turi_esa_01", [], 30, 56, hit=False, children=[
        {"name": "esa", "symbol": "map_turi_esa_01_esa"}, {"name": "popechi", "symbol": "map_turi_esa_01_popechi"}]))
    # The rod: the line drops, holds the diver under the surface, then winds back.
    S.append({"name": "map_turizao_01_b_ito", "frames": 1, "draw": [{"fill": "#FFFFFF", "alpha": 0.8},
                                                                    {"rect": [0, 0, 1.5, 200]}]})
    S.append({"name": "map_turizao_01_b_hari", "frames": 1, "draw": [{"fill": "#C0C0C8"},
                                                                     {"poly": [0, 0, 2, 0, 2, 12, 8, 14, 8, 18, 0, 14]}]})
    S.append({"name": "map_turizao_01_b_player", "frames": 1, "children": [{"name": "_in", "symbol": "PlayerMC"}]})
    # Frames 1 to 72 haul the diver up the line to the surface and hold him there; from "modori"
    # (73) he sinks back to the bait, "mizunaka" where he passes under the surface again, and the
    # clip rests on its last frame. The rod stands at the surface, its line hanging down to the
    # bait 1000 below.
    S.append({"name": "map_turizao_01_b", "frames": 120, "labels": {"kaizyou": 20, "modori": 73, "mizunaka": 80},
              "draw": [{"fill": "#7A5A3A"}, {"poly": [-44, -124, -40, -126, 0, -40, -4, -38]},
                       {"fill": "#5A4030"}, {"circle": [-30, -96, 5]}],
              "children": [
                  {"name": "ito", "symbol": "map_turizao_01_b_ito", "x": 0, "y": -40, "scaleY": 5.2, "tween": True,
                   "keys": [{"frame": 20, "scaleY": 0.5, "tween": False}, {"frame": 73, "scaleY": 0.5, "tween": True},
                            {"frame": 110, "scaleY": 5.2}]},
                  {"name": "hari", "symbol": "map_turizao_01_b_hari", "x": -2, "y": 1000, "tween": True,
                   "keys": [{"frame": 20, "y": 60, "tween": False}, {"frame": 73, "y": 60, "tween": True},
                            {"frame": 110, "y": 1000}]},
                  {"name": "player", "symbol": "map_turizao_01_b_player", "y": 1040, "tween": True,
                   "keys": [{"frame": 20, "y": 100, "tween": False}, {"frame": 73, "y": 100, "tween": True},
                            {"frame": 110, "y": 1040}]}]})
    # The master fish with its wide reach area.
    S.append(obj("map_nushi_1", [{"fill": "#2A4A8A"}, {"ellipse": [-70, -60, 140, 50]},
                                {"poly": [-70, -36, -120, -40, -70, -30]}, {"poly": [66, -36, 96, -66, 96, -6]},
                                {"poly": [-10, -58, 10, -90, 20, -58]}, {"fill": "#FFFFFF"}, {"circle": [-46, -40, 5]},
                                {"fill": "#000000"}, {"circle": [-47, -40, 2.5]}], 220, 100,
                 children=[box("_hure", -150, -140, 300, 180)]))
    # The fallen clerk: the drugstore's crowd figure lying on the road.
    S.append(obj("map_shop_taore", [], 150, 70, children=three(150, 70) + [
        {"name": "_in", "symbol": "mobu_044", "x": -10, "y": 0, "rotation": 90}]))
    gomi = [{"fill": "#6A6A5A"}, {"ellipse": [-16, -14, 32, 14]}, {"fill": "#A0A090"}, {"rect": [-6, -22, 12, 10]}]
    # the reach of a piece of rubbish is wider than its drawing: the diver picks it up standing at it
    S.append(obj("map_gomi", gomi, 64, 56))
    S.append(obj("map_gomi_02", [{"fill": "#5A7A9A"}, {"roundRect": [-10, -30, 20, 30, 6, 6]}, {"fill": "#DADADA"},
                                 {"rect": [-10, -22, 20, 6]}], 64, 56))
    return S


def main():
    bitmaps = person_bitmaps()
    # Harpoons already drawn by another library file (the shop's) are not drawn again.
    bitmaps += table_harpoons(have=drawn_elsewhere("parts_mori_"))
    symbols = cast_symbols() + object_symbols()
    content_writer.write_json(OUT, {"symbols": symbols, "bitmaps": bitmaps})
    print("cast.json: %d symbols, %d bitmaps" % (len(symbols), len(bitmaps)))


if __name__ == "__main__":
    main()
