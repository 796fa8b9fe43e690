"""The faces of the conversation box: one icon number per speaker of the conversation tables and
the picture drawn for it ("kaiwa_icon_NNN", 64 x 64).

The tables' generator (tablegen/kaiwa.py, tablegen/texts.py) writes each row's アイコンNo from
`icon_of(speaker)`; gen_bitmaps.py draws `face(n)` for every number. A person's face is the head
and shoulders of that person's own field figure (gen_cast.py's looks, drawn by its pen), so the
face in the box is the one standing on the field; the sea creatures, the turtle and the sign are
drawn here. Narration (a row without a speaker) has no face.
"""
import colorsys

# Speaker -> what the face shows: ("named", n) and ("crowd", n) are gen_cast.py's looks of the
# named characters and the crowd (the look of the figure that speaks under that name most often),
# ("creature", kind) its walking sea food, and the rest are drawn here.
SPEAKERS = [
    ("おさかな博士", ("named", 1)),
    ("カメきち", ("turtle",)),
    ("アコヤ町長", ("named", 4)),
    ("タカラ", ("named", 5)),
    ("四男", ("named", 6)),
    ("モリ職人", ("named", 7)),
    ("三男", ("named", 8)),
    ("カイゾク団員", ("named", 9)),
    ("ミル", ("named", 11)),
    ("ツブ", ("named", 12)),
    ("三女", ("named", 13)),
    ("長男", ("named", 14)),
    ("フグおじ", ("named", 15)),
    ("シオ", ("named", 16)),
    ("テトラ", ("named", 17)),
    ("ウミ", ("named", 18)),
    ("メイト", ("named", 19)),
    ("凍ったメイト", ("named", 20)),
    ("マッソ", ("named", 21)),
    ("ポリスメン", ("named", 3)),
    ("ポリスさん", ("crowd", 11)),
    ("女の子", ("crowd", 12)),
    ("男の子", ("crowd", 2)),
    ("お姉さん", ("crowd", 18)),
    ("お兄さん", ("crowd", 4)),
    ("おばさん", ("crowd", 3)),
    ("おじさん", ("crowd", 6)),
    ("おばあさん", ("crowd", 7)),
    ("おじいさん", ("crowd", 8)),
    ("子ども", ("crowd", 33)),
    ("少年", ("crowd", 17)),
    ("漁師さん", ("crowd", 5)),
    ("探検家", ("crowd", 9)),
    ("旅人", ("crowd", 47)),
    ("研究員", ("crowd", 41, "lab")),
    ("商人", ("crowd", 39)),
    ("力持ち", ("crowd", 24)),
    ("サンタさん", ("crowd", 38)),
    ("カイゾク見習い", ("crowd", 45)),
    ("魚神の使い", ("crowd", 48)),
    ("町の人", ("crowd", 31)),
    ("釣り人", ("crowd", 34)),
    ("店員", ("crowd", 44)),
    ("店員さん", ("crowd", 46)),
    ("えび", ("creature", "ebi")),
    ("えび天", ("creature", "ebiten")),
    ("たこ", ("creature", "tako")),
    ("たこ天", ("creature", "takoten")),
    ("カジキ", ("marlin",)),
    ("ウツボ", ("moray",)),
    ("ホオジロサメ", ("shark",)),
    ("タテガミクラゲ", ("jelly",)),
    ("ヌシ", ("lord",)),
    ("魚神さま", ("fishgod",)),
    ("アカメ", ("akame",)),
    ("看板", ("sign",)),
]

SIZE = 64


def icon_numbers():
    """Speaker -> icon number, counted from 1 in the order above."""
    return {name: k + 1 for k, (name, _) in enumerate(SPEAKERS)}


def icon_of(speaker):
    """The icon number of a speaker, or "" (no face) for narration and unknown names."""
    return icon_numbers().get(speaker, "")


def _hsv(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return "#%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))


def _backdrop(n):
    # A soft disc of its own tint behind every face, so that two faces side by side differ at once.
    # The hues go round by the golden angle; the depth of the tint steps through four levels, so
    # that two numbers whose hues come close still differ.
    hue = (n * 0.618034) % 1.0
    tint, light = [(0.16, 0.99), (0.34, 0.93), (0.10, 0.96), (0.26, 0.86)][n % 4]
    return [{"fill": _hsv(hue, 0.55, 0.62)}, {"roundRect": [0, 0, SIZE, SIZE, 16, 16]},
            {"fill": _hsv(hue, tint, light)}, {"roundRect": [3, 3, SIZE - 6, SIZE - 6, 13, 13]}]


def _moved(draw, f, fx, fy, tx, ty):
    """A drawing scaled by f about the point (fx, fy), which lands on (tx, ty)."""
    X = lambda x: round(tx + (x - fx) * f, 2)  # noqa: E731
    Y = lambda y: round(ty + (y - fy) * f, 2)  # noqa: E731
    out = []
    for c in draw:
        c = dict(c)
        if "ellipse" in c:
            x, y, w, h = c["ellipse"]
            c["ellipse"] = [X(x), Y(y), round(w * f, 2), round(h * f, 2)]
        elif "circle" in c:
            x, y, r = c["circle"]
            c["circle"] = [X(x), Y(y), round(r * f, 2)]
        elif "rect" in c:
            x, y, w, h = c["rect"]
            c["rect"] = [X(x), Y(y), round(w * f, 2), round(h * f, 2)]
        elif "roundRect" in c:
            v = c["roundRect"]
            c["roundRect"] = [X(v[0]), Y(v[1])] + [round(q * f, 2) for q in v[2:]]
        elif "poly" in c:
            v = c["poly"]
            c["poly"] = [X(v[i]) if i % 2 == 0 else Y(v[i]) for i in range(len(v))]
        elif "line" in c:
            c["line"] = [round(c["line"][0] * f, 2)] + list(c["line"][1:])
        out.append(c)
    return out


def _person(look):
    import gen_cast
    frame = gen_cast.person_frames(look)[1]  # the front stand
    s = 0.74 if look["age"] == "child" else 1.0
    head_y = gen_cast.FOOT_Y + gen_cast.HEAD_Y * s
    # The head 31 across, a little below the middle: tall hats and the shoulders both show.
    f = 15.5 / (gen_cast.HEAD_R * s)
    return _moved(frame, f, 48, head_y, 32, 38)


def _creature(kind):
    import gen_cast
    frame = gen_cast.creature_frames(kind)[1]
    head_y = 146 - (112 if kind in ("ebi", "ebiten") else 96)
    return _moved(frame, 1.15, 48, head_y, 32, 34)


def _eye(x, y, r, iris="#101418", white="#FFFFFF", glint=True):
    d = [{"fill": white}, {"circle": [x, y, r]}, {"fill": iris}, {"circle": [x - r * 0.15, y, r * 0.55]}]
    if glint:
        d += [{"fill": "#FFFFFF"}, {"circle": [x - r * 0.35, y - r * 0.3, r * 0.2]}]
    return d


def _turtle():
    skin, shell, rim = "#86C98A", "#3F7F5A", "#2E5E42"
    return [{"fill": rim}, {"ellipse": [6, 42, 52, 30]}, {"fill": shell}, {"ellipse": [9, 44, 46, 26]},
            {"fill": "#5FA272"}, {"poly": [20, 50, 32, 46, 44, 50, 40, 60, 24, 60]},
            {"fill": skin}, {"ellipse": [12, 8, 40, 38]},
            {"fill": "#A9DCA9"}, {"ellipse": [20, 30, 24, 12]}] + \
        _eye(23, 22, 6) + _eye(41, 22, 6) + \
        [{"fill": "#2E5E42"}, {"circle": [29, 33, 1.2]}, {"circle": [35, 33, 1.2]},
         {"fill": "#C0605A"}, {"poly": [26, 37, 38, 37, 32, 41]}]


def _fish(body, belly, fin, eye_at, extra=(), iris="#101418", eye_r=6, mouth=None):
    # A fish's head turned to the left, the body running off to the right edge.
    d = [{"fill": fin}, {"poly": [30, 14, 52, 6, 58, 22]}, {"poly": [34, 50, 52, 60, 46, 46]},
         {"fill": body}, {"ellipse": [6, 14, 64, 38]}, {"fill": belly}, {"ellipse": [10, 34, 52, 16]}]
    d += list(extra)
    d += _eye(eye_at[0], eye_at[1], eye_r, iris=iris)
    if mouth:
        d += mouth
    else:
        d += [{"fill": "#5A2A2A"}, {"poly": [6, 34, 16, 32, 14, 37]}]
    return d


def _marlin():
    return _fish("#3A6FA8", "#DDE8F2", "#24487A", (22, 28),
                 extra=[{"fill": "#24487A"}, {"poly": [14, 30, -2, 32, 14, 34]},
                        {"poly": [26, 16, 34, -2, 50, 2, 56, 16]},
                        {"fill": "#7FB2E0"}, {"rect": [40, 24, 3, 18]}, {"rect": [48, 24, 3, 18]}])


def _moray():
    teeth = [{"fill": "#FFFFFF"}] + [{"poly": [8 + 5 * i, 38, 10 + 5 * i, 42, 12 + 5 * i, 38]} for i in range(4)]
    return [{"fill": "#6E7A2E"}, {"ellipse": [4, 12, 70, 36]}, {"fill": "#9AA84A"},
            {"circle": [40, 20, 2]}, {"circle": [52, 30, 2.5]}, {"circle": [30, 34, 2]},
            {"fill": "#3A1A1A"}, {"poly": [4, 36, 30, 34, 26, 46, 6, 44]}] + teeth + _eye(22, 24, 5, iris="#C0A020")


def _shark():
    teeth = [{"fill": "#FFFFFF"}] + [{"poly": [10 + 6 * i, 40, 13 + 6 * i, 45, 16 + 6 * i, 40]} for i in range(5)]
    return [{"fill": "#5C6E7E"}, {"poly": [30, 16, 44, 0, 54, 18]}, {"ellipse": [2, 12, 72, 42]},
            {"fill": "#EEF2F4"}, {"poly": [4, 40, 40, 38, 62, 50, 20, 54]},
            {"fill": "#3A2020"}, {"poly": [8, 38, 44, 38, 38, 48, 12, 47]}] + teeth + \
        [{"fill": "#44535F"}, {"rect": [44, 24, 2, 12]}, {"rect": [49, 24, 2, 12]}, {"rect": [54, 24, 2, 12]}] + \
        _eye(24, 26, 4, iris="#0A0A0A", glint=False)


def _jelly():
    d = [{"fill": "#E8794A"}]
    for i in range(7):
        x = 10 + i * 7
        d += [{"poly": [x, 34, x + 4, 34, x + 3 + (i % 2) * 4, 62, x - 1 + (i % 2) * 4, 62]}]
    d += [{"fill": "#F2A25A"}, {"ellipse": [6, 6, 52, 36]}, {"fill": "#FFD08A"}, {"ellipse": [14, 10, 36, 16]},
          {"fill": "#C8502A"}, {"rect": [8, 30, 48, 5]}]
    return d + _eye(24, 22, 4.5) + _eye(40, 22, 4.5) + [{"fill": "#8A2A1A"}, {"ellipse": [28, 28, 8, 4]}]


def _lord():
    return _fish("#3A2E5C", "#6E5E9A", "#24193E", (20, 26), eye_r=7, iris="#E0C020",
                 extra=[{"fill": "#B8A0E0"}, {"poly": [30, 18, 40, 30, 36, 32, 27, 20]},  # the old scar
                        {"fill": "#24193E"}, {"poly": [8, 36, -4, 48, 10, 40]}, {"poly": [10, 38, 2, 56, 14, 42]}])


def _fishgod():
    crown = [{"fill": "#F2D04A"}, {"poly": [16, 14, 18, 0, 24, 8, 30, -2, 36, 8, 42, 0, 44, 14]},
             {"fill": "#E0483E"}, {"circle": [30, 7, 2.5]}, {"fill": "#4AA0E0"}, {"circle": [21, 9, 1.8]},
             {"circle": [39, 9, 1.8]}]
    return _fish("#E8B830", "#FFF2B0", "#C08A1A", (22, 30), eye_r=6,
                 extra=[{"fill": "#FFF8D0", "alpha": 0.5}, {"circle": [44, 30, 12]}]) + crown


def _akame():
    return _fish("#B8C4CC", "#F0F4F6", "#7F8C96", (22, 28), eye_r=8, iris="#D8202A",
                 extra=[{"fill": "#98A6B0"}, {"rect": [34, 18, 2, 26]}, {"rect": [42, 18, 2, 26]}])


def _sign():
    return [{"fill": "#7A5A3A"}, {"rect": [29, 36, 6, 28]},
            {"fill": "#5A3E24"}, {"roundRect": [6, 8, 52, 32, 6, 6]},
            {"fill": "#C89A62"}, {"roundRect": [9, 11, 46, 26, 4, 4]},
            {"fill": "#5A3E24"}, {"rect": [15, 18, 34, 3]}, {"rect": [15, 25, 26, 3]},
            {"fill": "#3A2A1A"}, {"circle": [12, 14, 1.5]}, {"circle": [52, 14, 1.5]}]


# What a face adds to its figure so that it is known at once in the small picture: the
# researcher's thick round glasses and the pencil behind the ear.
def _lab():
    rim = "#202428"
    return [{"line": [2, rim, 1]}, {"fill": "#FFFFFF", "alpha": 0.25}, {"circle": [26.5, 39, 5]},
            {"circle": [37.5, 39, 5]}, {"noLine": True}, {"fill": rim}, {"rect": [31, 38, 2, 1.5]},
            {"fill": "#F2C94A"}, {"poly": [44, 22, 48, 20, 54, 34, 50, 36]}, {"fill": "#E0868A"},
            {"poly": [44, 22, 48, 20, 47, 18, 43, 20]}, {"fill": "#303030"}, {"poly": [54, 34, 50, 36, 53, 38]}]


EXTRAS = {"lab": _lab}

DRAWN_HERE = {"turtle": _turtle, "marlin": _marlin, "moray": _moray, "shark": _shark, "jelly": _jelly,
              "lord": _lord, "fishgod": _fishgod, "akame": _akame, "sign": _sign}


def face(n):
    """The drawing of icon number n (1-based), on its backdrop."""
    _, what = SPEAKERS[n - 1]
    kind = what[0]
    if kind in ("named", "crowd"):
        import gen_cast
        looks = gen_cast.named_looks() if kind == "named" else gen_cast.crowd_looks()
        figure = _person(looks[what[1]])
        for extra in what[2:]:
            figure += EXTRAS[extra]()
    elif kind == "creature":
        figure = _creature(what[1])
    else:
        figure = DRAWN_HERE[kind]()
    return _backdrop(n) + figure


def all_faces():
    """(icon number, drawing) of every face."""
    return [(k + 1, face(k + 1)) for k in range(len(SPEAKERS))]


if __name__ == "__main__":
    for n, d in all_faces():
        print(n, SPEAKERS[n - 1][0], len(d))
