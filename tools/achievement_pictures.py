"""The pictures of the 56 achievements (ZissekiData), 64 x 64: each shows what the achievement
is for, drawn on a clear ground so that its outline is its own, with the tier of its family as
a row of stars along the foot. The picture of an achievement not yet earned is its shadow: the
same outline, in one dark colour.

Families of five tiers: 1-5 the encyclopedia filled, 6-10 the layers' lords and the sea god
registered, 11-15 requests solved, 16-20 capsule machine spins, 21-25 harpoons, 26-30 masks,
31-35 suits, 36-40 the turtle's outfits, 41-45 scales, 46-50 hunts; then 51 the guests on land,
52 every area visited, 53 a hundred hours played, 54 a hundred videos, 55 the ending and 56 the
encyclopedia all in rainbow frames."""

import math

SIZE = 64
SHADOW = "#283040"
TIER_COLOURS = ["#C8834A", "#C8D2DC", "#F2C230", "#8FE8F4", "#FF7AD0"]
GOLD = "#F2C230"
WHITE = "#FFFFFF"
INK = "#1C2A3A"


def fill(c, a=1):
    return {"fill": c, "alpha": a}


def star(cx, cy, r):
    """A five-pointed star as one polygon."""
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts += [round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)]
    return {"poly": pts}


def stars(count, colour):
    """`count` stars in a row along the foot, centred."""
    d = [fill(colour)]
    gap = 11
    x0 = 32 - (count - 1) * gap / 2
    for i in range(count):
        d.append(star(x0 + i * gap, 57, 5.5))
    return d


def book(cover, page):
    return [fill(cover), {"roundRect": [6, 10, 52, 36, 6, 6]},
            fill(page), {"poly": [9, 12, 31, 15, 31, 44, 9, 41]}, {"poly": [33, 15, 55, 12, 55, 41, 33, 44]},
            fill(cover), {"rect": [31, 13, 2, 32]}]


def fish_shape(cx, cy, w, h, colour, tail=True):
    d = [fill(colour), {"ellipse": [cx - w / 2, cy - h / 2, w, h]}]
    if tail:
        d.append({"poly": [cx + w / 2 - 3, cy, cx + w / 2 + h * 0.55, cy - h * 0.5, cx + w / 2 + h * 0.55, cy + h * 0.5]})
    return d


def eye(x, y, r=2.2):
    return [fill(WHITE), {"circle": [x, y, r + 1]}, fill(INK), {"circle": [x, y, r]}]


def encyclopedia():
    return book("#2F6FA8", "#FFF8E8") + fish_shape(44, 30, 14, 8, "#F49A3A") + eye(40, 29, 1.2) \
        + [fill("#8FC7E8"), {"rect": [13, 20, 14, 2]}, {"rect": [13, 26, 14, 2]}, {"rect": [13, 32, 10, 2]}]


LORD_COLOURS = ["#4FA0E0", "#3CB8A0", "#E0A040", "#9060D0", "#F0C040"]


def lord(k):
    """The lord of layer k (1-4) or the sea god (5): a great fish under a crown."""
    c = LORD_COLOURS[k - 1]
    d = fish_shape(28, 32, 40, 24 if k < 5 else 28, c)
    d += [fill("#FFFFFF", 0.35), {"ellipse": [14, 26, 24, 6]}] + eye(16, 30, 2.6)
    crown = [fill(GOLD), {"poly": [16, 18, 14, 6, 21, 12, 28, 3, 35, 12, 42, 6, 40, 18]}]
    if k == 5:
        crown += [fill("#FF5A5A"), {"circle": [28, 12, 2.5]}]
    return d + crown


def request():
    """A request solved: a note with a tick."""
    return [fill("#F4E6C0"), {"roundRect": [12, 6, 40, 42, 6, 6]},
            fill("#C8A86A"), {"rect": [18, 14, 28, 2]}, {"rect": [18, 20, 22, 2]},
            fill("#35A873"), {"poly": [18, 32, 24, 28, 30, 34, 44, 20, 50, 25, 30, 44]}]


def capsule_machine():
    return [fill("#E8F6FF", 0.9), {"circle": [32, 20, 16]},
            fill("#FF6A6A"), {"circle": [26, 22, 5]}, fill("#5AB4FF"), {"circle": [36, 16, 5]},
            fill("#FFD24A"), {"circle": [37, 27, 4.5]},
            fill("#E0483E"), {"roundRect": [18, 34, 28, 14, 4, 4]},
            fill("#FFFFFF"), {"circle": [32, 41, 3.5]}]


def harpoons():
    """Two harpoons crossed."""
    return [fill("#8A6A4A"), {"poly": [10, 44, 13, 47, 48, 12, 45, 9]}, {"poly": [54, 44, 51, 47, 16, 12, 19, 9]},
            fill("#D0D8E0"), {"poly": [44, 6, 56, 2, 52, 14]}, {"poly": [20, 6, 8, 2, 12, 14]}]


def mask():
    """A diving mask with its snorkel."""
    return [fill("#1C6FA8"), {"roundRect": [6, 18, 46, 22, 10, 10]},
            fill("#BFE8FF"), {"roundRect": [10, 21, 17, 16, 6, 6]}, {"roundRect": [31, 21, 17, 16, 6, 6]},
            fill("#F2C230"), {"rect": [52, 6, 5, 30]}, {"roundRect": [48, 4, 11, 6, 3, 3]}]


def suit():
    """A diver's suit."""
    return [fill("#F4F4F4"), {"poly": [20, 6, 28, 10, 36, 10, 44, 6, 56, 16, 48, 24, 44, 20, 44, 46, 20, 46, 20, 20, 16, 24, 8, 16]},
            fill("#5B8CC0"), {"rect": [20, 26, 24, 4]}, fill("#C8D2DC"), {"poly": [28, 10, 32, 16, 36, 10]}]


def turtle():
    """The turtle in a little hat."""
    return [fill("#7CC88C"), {"circle": [50, 28, 6]}, {"ellipse": [10, 36, 10, 8]}, {"ellipse": [40, 38, 10, 8]},
            fill("#2E8A5A"), {"ellipse": [10, 16, 40, 28]},
            fill("#7CC88C"), {"ellipse": [18, 22, 24, 14]},
            fill("#E86ACB"), {"poly": [44, 22, 50, 10, 56, 22]}] + eye(52, 27, 1.2)


def scale_picture():
    """Scales, three overlapping."""
    d = []
    for x, y, c in [(14, 12, "#8FD0FF"), (28, 20, "#5AB4FF"), (20, 28, "#BFE8FF")]:
        d += [fill(c), {"poly": [x, y, x + 22, y, x + 22, y + 8, x + 11, y + 20, x, y + 8]},
              fill("#FFFFFF", 0.5), {"rect": [x + 4, y + 3, 6, 2]}]
    return d


def hunt():
    """A fish caught on the harpoon."""
    return fish_shape(26, 30, 28, 18, "#F49A3A") + eye(16, 28, 1.8) \
        + [fill("#8A6A4A"), {"poly": [4, 6, 7, 4, 54, 46, 51, 48]},
           fill("#D0D8E0"), {"poly": [58, 52, 48, 48, 54, 42]}]


def guests():
    """The guests on land: two people under the sun."""
    return [fill("#FFD24A"), {"circle": [50, 12, 8]},
            fill("#F2C8A0"), {"circle": [20, 16, 6]}, {"circle": [36, 20, 6]},
            fill("#E0483E"), {"roundRect": [13, 23, 14, 20, 5, 5]},
            fill("#2F6FA8"), {"roundRect": [29, 27, 14, 18, 5, 5]},
            fill("#E6D3A3"), {"rect": [4, 44, 56, 4]}]


def compass():
    """Every area: a compass rose, its points reaching past its ring."""
    return [fill("#F4E6C0"), {"circle": [32, 26, 17]},
            fill("#E0483E"), {"poly": [32, 2, 37, 26, 27, 26]},
            fill("#FFFFFF"), {"poly": [32, 50, 27, 26, 37, 26]},
            fill("#2F6FA8"), {"poly": [6, 26, 32, 21, 32, 31]}, {"poly": [58, 26, 32, 31, 32, 21]}]


def clock():
    """A hundred hours: an alarm clock on its feet."""
    return [fill("#E0483E"), {"circle": [16, 10, 7]}, {"circle": [48, 10, 7]},
            fill("#1C2A3A"), {"poly": [14, 44, 20, 40, 14, 50]}, {"poly": [50, 44, 44, 40, 50, 50]},
            fill("#2F6FA8"), {"circle": [32, 28, 19]},
            fill("#FFFFFF"), {"circle": [32, 28, 15]},
            fill(INK), {"rect": [31, 16, 2, 13]}, {"poly": [32, 27, 42, 32, 41, 34, 31, 29]},
            fill("#E0483E"), {"circle": [32, 28, 2.5]}]


def video():
    """A hundred videos: a screen with its play mark."""
    return [fill("#1C2A3A"), {"roundRect": [6, 8, 52, 36, 6, 6]},
            fill("#35A873"), {"roundRect": [10, 12, 44, 28, 4, 4]},
            fill("#FFFFFF"), {"poly": [27, 18, 27, 34, 40, 26]},
            fill("#1C2A3A"), {"rect": [24, 44, 16, 4]}]


def ending():
    """The ending: the sun rising over the sea."""
    return [fill("#FF9A3A"), {"circle": [32, 34, 18]},
            fill("#FFD24A"), {"circle": [32, 34, 12]},
            fill("#2F6FA8"), {"rect": [4, 34, 56, 14]},
            fill("#8FC7E8"), {"rect": [10, 38, 20, 2]}, {"rect": [36, 42, 18, 2]}]


def rainbow_book():
    """The encyclopedia all in rainbow frames."""
    d = []
    for i, c in enumerate(["#FF5A5A", "#FFB347", "#FFE55A", "#5AD67A", "#5AB4FF", "#A57AFF"]):
        d += [fill(c), {"roundRect": [4 + i * 2, 4 + i * 2, 56 - i * 4, 44 - i * 4, 10, 10]}]
    return d + book("#FFFFFF", "#FFF8E8")[2:]


# The motif of each family of five (the lords' family draws its tier's lord).
FAMILIES = [encyclopedia, None, request, capsule_machine, harpoons, mask, suit, turtle, scale_picture, hunt]
SPECIALS = {51: guests, 52: compass, 53: clock, 54: video, 55: ending, 56: rainbow_book}


def earned(n):
    """The drawing of achievement n as earned."""
    if n in SPECIALS:
        return SPECIALS[n]() + stars(1, GOLD)
    family, tier = (n - 1) // 5, (n - 1) % 5 + 1
    motif = lord(tier) if family == 1 else FAMILIES[family]()
    return motif + stars(tier, TIER_COLOURS[tier - 1])


def shadow(draw):
    """The same drawing, every part in the one dark colour of a picture not yet earned."""
    return [fill(SHADOW) if "fill" in c else c for c in draw]


def pictures(bmp):
    """The 112 bitmaps: zisseki_NNN_a (earned) and zisseki_NNN_b (its shadow), built with the
    caller's bitmap maker bmp(name, w, h, draw)."""
    out = []
    for n in range(1, 57):
        d = earned(n)
        out.append(bmp("zisseki_%03d_a" % n, SIZE, SIZE, d))
        out.append(bmp("zisseki_%03d_b" % n, SIZE, SIZE, shadow(d)))
    return out
