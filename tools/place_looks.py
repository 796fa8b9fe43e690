"""The looks of the small places: for each indoor field its floor, walls, rug and furniture, so that a
house on one layer is not the house of another, the cafe has its counter and tables, the gym its mats,
the church its pews, the laboratory's five rooms the colour of their key, and so on.

`look(tag, kind)` gives the look of a field (by its FieldData tag; the kind of gen_fields.py is the
fallback); `furniture(name, x, y, rng)` and `centre(name, x0, y0, x1, y1, rng)` give the drawing
commands of one piece. Used by gen_fields.py. Python 3 standard library only; deterministic."""

# Floor patterns: planks, tiles (checker of two shades), stone, tatami, canvas (tent stripes),
# carpet (plain with a border), mats (a court), sand.
BASE = {
    "house": dict(floor="#B88A5A", wall="#7A5634", wl="#E8D8B0", pattern="planks", rug="#A0483A",
                  furniture=["shelf", "table_lamp", "drawers", "plant"]),
    "police": dict(floor="#9DA7B0", wall="#3D4E66", wl="#C9D6E6", pattern="tiles", rug="#3A5A8A",
                   furniture=["desk", "board", "lockers", "plant"]),
    "shrine": dict(floor="#8A8F9E", wall="#3C3550", wl="#B9A6D8", pattern="stone", rug=None,
                   furniture=["candles", "pillar"]),
    "lab": dict(floor="#BFD3D8", wall="#44606A", wl="#E2F1F4", pattern="tiles", rug=None,
                furniture=["tank", "machine", "shelf_glass"]),
    "cave": dict(floor="#7E705C", wall="#3E3528", wl="#5E523F", pattern="sand", rug=None, furniture=[]),
    "ladder": dict(floor="#6E8A9A", wall="#2E3E4A", wl="#94AAB8", pattern="rungs", rug=None, furniture=[]),
    "secret": dict(floor="#A08C78", wall="#4C3C46", wl="#C8A8B0", pattern="planks", rug="#6A3A6A",
                   furniture=["crates", "lantern"]),
}


def _l(kind, **over):
    d = dict(BASE[kind])
    d.update(over)
    d["kind"] = kind
    return d


# The rooms of the key doors take the colour of their key: blue, green, red, silver, gold.
KEY_COLOURS = ["#3A6AD0", "#3AA05A", "#C83A3A", "#B8C0C8", "#E0B030"]

LOOKS = {
    # Layer 1: warm wood, the sandy town.
    "ROOM_01": _l("house", floor="#C08E5C", rug="#A0483A", furniture=["shelf", "table_lamp", "drawers", "plant"]),
    "ROOM_13": _l("house", floor="#A8784C", wall="#5E4024", rug="#3E7A4E", rug_shape="round",
                  furniture=["shelf", "shelf", "rocking_chair", "drawers"]),
    "UNIQUE_SONCHO": _l("house", floor="#9A6A44", wall="#4E3220", wl="#F0D890", pattern="parquet", rug="#C8A040",
                        rug_size=1.5, furniture=["portrait", "plant", "vase", "portrait", "plant"]),
    "UNIQUE_TAKARA": _l("house", floor="#8E7456", wall="#4A3A28", pattern="planks", rug="#2E5E7A",
                        furniture=["maps", "chest", "globe", "maps", "barrels"]),
    "UNIQUE_POLICE_01": _l("police"),
    # Layer 2: coral pinks and sea greens.
    "ROOM_02": _l("house", floor="#E0AFA4", wall="#8A4A52", wl="#F8E0E0", pattern="tiles", rug="#E878A0",
                  rug_shape="round", furniture=["mirror", "plant", "drawers", "bed"]),
    "ROOM_03": _l("house", floor="#8FB8B0", wall="#3A6460", wl="#D8F0EA", rug="#3A5AA0",
                  furniture=["shelf", "desk_plain", "plant", "shelf"]),
    "UNIQUE_YONNAN": _l("house", floor="#C8A0D0", wall="#5A3A6A", wl="#F0D8F8", pattern="carpet", rug="#F0C040",
                        rug_shape="star", furniture=["poster", "tv", "bed", "poster", "toys"], centre="toys"),
    "UNIQUE_POLICE_02": _l("police", floor="#A8B4A8", wall="#3E5A4E"),
    # Layer 3: emerald village, tents.
    "ROOM_04": _l("house", floor="#A8B878", wall="#56663A", wl="#E8F0C8", pattern="tatami", rug=None,
                  furniture=["scroll", "low_table", "plant", "scroll"], centre="low_table"),
    "ROOM_05": _l("house", floor="#B89A68", wall="#6A5030", rug="#D07A30", furniture=["drawers", "spinning", "plant", "bed"]),
    "ROOM_06": _l("house", floor="#C8B48A", wall="#B89858", wl="#F0E4C0", pattern="canvas", rug="#8A6A3A",
                  furniture=["bedroll", "lantern", "crates", "bedroll"]),
    "ROOM_07": _l("house", floor="#B4A07A", wall="#8E7A4E", wl="#E8DAB0", pattern="canvas", rug="#5A7A4A",
                  rug_shape="round", furniture=["lantern", "pot", "bedroll"], centre="campfire"),
    "ROOM_14": _l("house", floor="#7A6A4A", wall="#3A2E1E", wl="#A89070", pattern="canvas", rug="#2A2A2A",
                  furniture=["skull_flag", "barrels", "chest", "barrels"]),
    "UNIQUE_CAFE": _l("house", floor="#E8E0D0", floor2="#6A4E3A", wall="#4A3426", wl="#F8E8C8", pattern="checker",
                      rug=None, furniture=["counter", "menu_board", "counter", "plant"], centre="cafe_tables"),
    "UNIQUE_POLICE_03": _l("police", floor="#9CB09A", wall="#3A5A3A"),
    # Layer 4: ice town, Santa's houses, the church, the gym.
    "ROOM_08": _l("house", floor="#C8D4DC", wall="#5A6A80", wl="#F0F8FF", rug="#8A2A3A",
                  furniture=["fireplace", "rocking_chair", "shelf"]),
    "ROOM_09": _l("house", floor="#C8B090", wall="#6A3030", wl="#F8E8D8", rug="#2E7A3E",
                  furniture=["xmas_tree", "presents", "fireplace", "presents"]),
    "ROOM_10": _l("house", floor="#D0B894", wall="#2E5A3A", wl="#F8F0D8", rug="#C83A3A", rug_shape="round",
                  furniture=["presents", "xmas_tree", "presents", "drawers"]),
    "ROOM_11": _l("house", floor="#D0D4DC", wall="#6A6E88", wl="#FFFFFF", pattern="stone", rug=None,
                  furniture=["candles", "altar", "candles"], centre="pews"),
    "UNIQUE_ZIMU": _l("house", floor="#5A8AC8", wall="#2E3E5A", wl="#C8D8F0", pattern="mats", rug=None,
                      furniture=["dumbbells", "punching_bag", "bench", "dumbbells"], centre="ring"),
    "UNIQUE_POLICE_04": _l("police", floor="#B8C4D4", wall="#34465E"),
    # Layer 5: the deep: a dark tent.
    "ROOM_12": _l("house", floor="#5A4E6A", wall="#2A2238", wl="#8A7AA8", pattern="canvas", rug="#3A3050",
                  furniture=["lantern", "book_stand", "lantern"]),
    # Secret areas.
    "ROOM_15": _l("secret", floor="#B86A5A", wall="#5A2A2A", rug="#E8C040", furniture=["shelf", "plant", "vase"]),
    "ROOM_16": _l("secret", floor="#8A8A8A", wall="#3A3A44", pattern="stone", rug=None,
                  furniture=["crates", "barrels", "lantern", "crates"]),
    "ROOM_17": _l("secret", floor="#A0885A", wall="#4A5A3A", pattern="planks", rug="#E85A3A", rug_shape="star",
                  furniture=["flag", "crates", "toys", "flag"]),
    "ROOM_18": _l("secret", floor="#E0C890", wall="#A0602A", pattern="sand", rug=None,
                  furniture=["pot", "pot"], centre="tempura"),
    # Shrines in the colour of their layer.
    "HOKORA_01": _l("shrine", floor="#8AAAB8", wall="#2E4A5A", wl="#A8E0F0"),
    "HOKORA_02": _l("shrine", floor="#B8909A", wall="#5A2E3E", wl="#F0B8C8"),
    "HOKORA_03": _l("shrine", floor="#88A890", wall="#2E4A36", wl="#A8E8B8"),
    "HOKORA_04": _l("shrine", floor="#B0C0D8", wall="#3A4A6A", wl="#E0F0FF"),
    # Caves and ladders.
    "DOUKUTSU": _l("cave"),
    "DOUKUTSU_02": _l("cave", floor="#5E7A64", wall="#24382A", wl="#44604C"),
    "HASIGO_01": _l("ladder", floor="#7A9AAA"),
    "HASIGO_02": _l("ladder", floor="#9A8090", wall="#3E2A36"),
    "HASIGO_03": _l("ladder", floor="#6E9078", wall="#26402E"),
    "HASIGO_04": _l("ladder", floor="#8EA4C0", wall="#2A3650"),
    "HASIGO_05": _l("ladder", floor="#7A6A50", wall="#3A2E1E", wl="#C8A040"),
    # The laboratory.
    "UNIQUE_UROKO": _l("lab"),
}
def look(tag, kind):
    d = dict(LOOKS.get(tag) or _l(kind if kind in BASE else "house"))
    d.setdefault("rug_shape", "rect")
    d.setdefault("rug_size", 1.0)
    d.setdefault("centre", None)
    d.setdefault("accent", d["wall"])
    return d


def _mix(a, b, t):
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(pa, pb))


for _n, _c in enumerate(KEY_COLOURS, 1):
    LOOKS["UNIQUE_MIDBOSS_%02d" % _n] = _l("lab", floor="#A8BCC4", wall=_mix(_c, "#2A3440", 0.4), wl=_c, accent=_c,
                                          furniture=["machine", "number", "machine"], centre="pool", number=_n)


def floor(lk, x0, y0, x1, y1):
    """The floor of one ground rectangle with its pattern."""
    f = lk["floor"]
    d = [{"fill": f}, {"rect": [x0, y0, x1 - x0, y1 - y0]}]
    p = lk["pattern"]
    dark, light = _mix(f, "#000000", 0.22), _mix(f, "#FFFFFF", 0.18)
    if p == "planks":
        d.append({"line": [2, dark, 0.6]})
        y = y0 + 60
        while y < y1:
            d.append({"poly": [x0, y, x1, y, x1, y + 1, x0, y + 1]})
            y += 60
        d.append({"noLine": True})
    elif p == "parquet":
        for yy in range(int(y0), int(y1), 80):
            for xx in range(int(x0), int(x1), 80):
                d += [{"fill": dark if (xx // 80 + yy // 80) % 2 else light, "alpha": 0.45},
                      {"rect": [xx + 3, yy + 3, 74, 74]}]
    elif p in ("tiles", "checker"):
        second = lk.get("floor2") or light
        step = 80 if p == "tiles" else 100
        for yy in range(int(y0), int(y1), step):
            for xx in range(int(x0), int(x1), step):
                if (xx // step + yy // step) % 2:
                    d += [{"fill": second, "alpha": 0.55 if p == "tiles" else 0.9},
                          {"rect": [xx, yy, min(step, x1 - xx), min(step, y1 - yy)]}]
    elif p == "stone":
        for yy in range(int(y0), int(y1), 80):
            for xx in range(int(x0) + (40 if (yy // 80) % 2 else 0), int(x1), 80):
                d += [{"fill": light}, {"rect": [xx + 2, yy + 2, 36, 36]}]
    elif p == "tatami":
        for yy in range(int(y0), int(y1), 180):
            for xx in range(int(x0), int(x1), 360):
                d += [{"line": [3, dark, 0.7]}, {"fill": light, "alpha": 0.3},
                      {"rect": [xx + 4, yy + 4, 352, 172]}, {"noLine": True}]
    elif p == "canvas":
        for xx in range(int(x0), int(x1), 120):
            d += [{"fill": dark, "alpha": 0.25}, {"rect": [xx, y0, 60, y1 - y0]}]
    elif p == "carpet":
        d += [{"fill": light, "alpha": 0.35}, {"rect": [x0 + 20, y0 + 20, x1 - x0 - 40, y1 - y0 - 40]}]
    elif p == "mats":
        d += [{"line": [6, "#FFFFFF", 0.7]}, {"fill": _mix(f, "#FFFFFF", 0.08)},
              {"rect": [x0 + 40, y0 + 40, x1 - x0 - 80, y1 - y0 - 80]}, {"noLine": True}]
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        d += [{"line": [6, "#FFFFFF", 0.7]}, {"fill": f}, {"circle": [cx, cy, 90]}, {"noLine": True}]
    elif p == "sand":
        d.append({"line": [2, light, 0.4]})
        for yy in range(int(y0) + 40, int(y1), 90):
            for xx in range(int(x0) + 20, int(x1) - 120, 260):
                d.append({"poly": [xx, yy, xx + 60, yy - 6, xx + 120, yy, xx + 120, yy + 2, xx + 60, yy - 4, xx, yy + 2]})
        d.append({"noLine": True})
    elif p == "rungs":
        d += [{"fill": "#8A6A3A"}, {"rect": [x0 + 60, y0, 14, y1 - y0]}, {"rect": [x1 - 74, y0, 14, y1 - y0]}]
        for yy in range(int(y0) + 20, int(y1), 60):
            d.append({"rect": [x0 + 60, yy, x1 - x0 - 120, 10]})
    return d


def rug(lk, cx, cy):
    c = lk["rug"]
    if not c:
        return []
    s = lk["rug_size"]
    w, h = 360 * s, 200 * s
    shape = lk["rug_shape"]
    if shape == "round":
        return [{"fill": c, "alpha": 0.85}, {"ellipse": [cx - w / 2, cy - h / 2, w, h]},
                {"fill": "#F8F0D8", "alpha": 0.35}, {"ellipse": [cx - w / 2 + 30, cy - h / 2 + 20, w - 60, h - 40]},
                {"fill": c, "alpha": 0.9}, {"ellipse": [cx - w / 2 + 50, cy - h / 2 + 34, w - 100, h - 68]}]
    if shape == "star":
        pts = []
        import math
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = (110 if i % 2 == 0 else 48) * s
            pts += [round(cx + rr * math.cos(a) * 1.4, 1), round(cy + rr * math.sin(a), 1)]
        return [{"fill": c, "alpha": 0.85}, {"poly": pts}]
    return [{"fill": c, "alpha": 0.8}, {"roundRect": [cx - w / 2, cy - h / 2, w, h, 30, 30]},
            {"fill": "#F0D890", "alpha": 0.5}, {"roundRect": [cx - w / 2 + 30, cy - h / 2 + 26, w - 60, h - 52, 20, 20]},
            {"fill": c, "alpha": 0.9}, {"roundRect": [cx - w / 2 + 50, cy - h / 2 + 44, w - 100, h - 88, 16, 16]}]


def furniture(name, x, y, rng, lk):
    """One piece along the back wall, its left edge at x, the wall's foot at y. Width about 120."""
    acc = lk["accent"]
    if name == "shelf":
        d = [{"fill": "#6A4424"}, {"rect": [x, y - 10, 120, 90]}]
        for b in range(6):
            d += [{"fill": ["#C84A3A", "#3A7AC8", "#E8C04A", "#4AA86A"][b % 4]}, {"rect": [x + 8 + b * 18, y + 4, 14, 30]}]
        return d
    if name == "shelf_glass":
        d = [{"fill": "#8AA0A8"}, {"rect": [x, y - 10, 120, 90]}]
        for b in range(4):
            d += [{"fill": ["#7FE0C0", "#E07FC0", "#C0E07F", "#7FC0E0"][b]}, {"roundRect": [x + 10 + b * 27, y + 8, 18, 34, 8, 8]}]
        return d
    if name == "table_lamp":
        return [{"fill": "#8A5A34"}, {"roundRect": [x, y + 30, 110, 50, 10, 10]}, {"fill": "#F8E8A0", "alpha": 0.9},
                {"circle": [x + 30, y + 34, 12]}]
    if name == "drawers":
        return [{"fill": "#7A4E2C"}, {"rect": [x, y - 6, 90, 80]}, {"fill": "#C8A060"}, {"rect": [x + 10, y + 12, 70, 4]},
                {"rect": [x + 10, y + 40, 70, 4]}]
    if name == "plant":
        return [{"fill": "#5A9A4A"}, {"circle": [x + 40, y + 20, 30]}, {"fill": "#A05A3A"}, {"rect": [x + 24, y + 40, 32, 36]}]
    if name == "bed":
        return [{"fill": "#6A4A30"}, {"rect": [x, y - 6, 130, 130]}, {"fill": "#F0F0F8"}, {"rect": [x + 8, y + 2, 114, 36]},
                {"fill": acc, "alpha": 0.8}, {"rect": [x + 8, y + 40, 114, 80]}]
    if name == "mirror":
        return [{"fill": "#C8A060"}, {"ellipse": [x + 20, y - 20, 70, 100]}, {"fill": "#D8F0F8"}, {"ellipse": [x + 28, y - 12, 54, 84]}]
    if name == "desk_plain":
        return [{"fill": "#6A4A30"}, {"rect": [x, y + 20, 130, 50]}, {"fill": "#F8F8F0"}, {"rect": [x + 20, y + 10, 40, 28]}]
    if name == "desk":
        return [{"fill": "#4A5A6A"}, {"rect": [x, y + 20, 140, 56]}, {"fill": "#202020"}, {"rect": [x + 90, y + 8, 30, 20]},
                {"fill": "#F8F8F0"}, {"rect": [x + 20, y + 12, 50, 16]}]
    if name == "board":
        d = [{"fill": "#C8B080"}, {"rect": [x, y - 40, 130, 90]}]
        for i in range(4):
            d += [{"fill": "#F8F8F0"}, {"rect": [x + 10 + (i % 2) * 60, y - 30 + (i // 2) * 40, 50, 32]}]
        return d
    if name == "lockers":
        d = []
        for i in range(3):
            d += [{"fill": "#7A8A9A"}, {"rect": [x + i * 42, y - 30, 40, 110]}, {"fill": "#3A4A5A"}, {"rect": [x + i * 42 + 16, y, 8, 20]}]
        return d
    if name == "candles":
        d = []
        for i in range(3):
            d += [{"fill": "#F0E8D0"}, {"rect": [x + 20 + i * 36, y + 10, 14, 50]}, {"fill": "#F8C040", "alpha": 0.9},
                  {"ellipse": [x + 21 + i * 36, y - 8, 12, 20]}]
        return d
    if name == "pillar":
        return [{"fill": _mix(lk["wall"], "#FFFFFF", 0.3)}, {"rect": [x + 30, y - 40, 60, 140]},
                {"fill": lk["wl"], "alpha": 0.5}, {"rect": [x + 20, y - 50, 80, 20]}]
    if name == "altar":
        return [{"fill": "#F0F0F8"}, {"rect": [x - 20, y + 10, 170, 70]}, {"fill": "#C8A040"}, {"rect": [x + 55, y - 60, 20, 70]},
                {"rect": [x + 35, y - 40, 60, 16]}]
    if name == "tank":
        return [{"fill": "#4A6A7A"}, {"rect": [x, y - 20, 110, 100]}, {"fill": "#7FD8F0", "alpha": 0.7}, {"rect": [x + 8, y - 12, 94, 84]},
                {"fill": "#F8A040"}, {"ellipse": [x + 40, y + 20, 34, 18]}]
    if name == "machine":
        return [{"fill": "#5A6A78"}, {"rect": [x, y - 20, 110, 100]}, {"fill": "#20E080", "alpha": 0.9}, {"circle": [x + 30, y + 10, 10]},
                {"fill": "#E04040", "alpha": 0.9}, {"circle": [x + 60, y + 10, 10]}, {"fill": acc}, {"rect": [x + 14, y + 40, 82, 20]}]
    if name == "number":
        n = lk.get("number", 1)
        d = [{"fill": acc}, {"circle": [x + 60, y + 20, 50]}, {"fill": "#FFFFFF"}]
        for i in range(n):  # one bar per number: the door's mark
            d.append({"rect": [x + 60 - n * 9 + i * 18 + 2, y - 4, 12, 48]})
        return d
    if name == "rocking_chair":
        return [{"fill": "#8A5A34"}, {"rect": [x + 20, y - 10, 70, 70]}, {"fill": "#6A4424"}, {"ellipse": [x + 10, y + 56, 90, 20]}]
    if name == "portrait":
        return [{"fill": "#C8A040"}, {"rect": [x + 10, y - 50, 100, 110]}, {"fill": "#6A8AA8"}, {"rect": [x + 20, y - 40, 80, 90]},
                {"fill": "#F0C8A0"}, {"circle": [x + 60, y - 4, 22]}]
    if name == "vase":
        return [{"fill": "#3A6AA8"}, {"ellipse": [x + 30, y + 10, 60, 70]}, {"fill": "#E85A7A"}, {"circle": [x + 60, y, 18]}]
    if name == "maps":
        return [{"fill": "#E8D8A8"}, {"rect": [x, y - 40, 130, 90]}, {"line": [3, "#A04030", 0.8]},
                {"poly": [x + 20, y + 20, x + 60, y - 10, x + 100, y + 10, x + 100, y + 12, x + 60, y - 8, x + 20, y + 22]},
                {"noLine": True}, {"fill": "#C83A3A"}, {"circle": [x + 100, y + 10, 8]}]
    if name == "chest":
        return [{"fill": "#8A5A24"}, {"roundRect": [x + 10, y + 10, 100, 60, 14, 14]}, {"fill": "#E8C040"},
                {"rect": [x + 10, y + 30, 100, 8]}, {"rect": [x + 54, y + 26, 12, 20]}]
    if name == "globe":
        return [{"fill": "#6A4A30"}, {"rect": [x + 50, y + 40, 20, 40]}, {"fill": "#3A8AC8"}, {"circle": [x + 60, y + 10, 40]},
                {"fill": "#5AA85A"}, {"ellipse": [x + 40, y - 10, 30, 24]}]
    if name == "barrels":
        d = []
        for i in range(2):
            d += [{"fill": "#8A5A34"}, {"ellipse": [x + i * 60, y - 10, 56, 90]}, {"fill": "#3A2A1A"},
                  {"rect": [x + i * 60 + 2, y + 10, 52, 6]}, {"rect": [x + i * 60 + 2, y + 50, 52, 6]}]
        return d
    if name == "crates":
        return [{"fill": "#A07A4A"}, {"rect": [x, y, 70, 70]}, {"rect": [x + 60, y + 20, 60, 60]}, {"fill": "#6A4A2A"},
                {"poly": [x, y, x + 70, y + 70, x + 66, y + 70, x, y + 4]}]
    if name == "lantern":
        return [{"fill": "#3A3A3A"}, {"rect": [x + 56, y - 30, 8, 30]}, {"fill": "#F8D060", "alpha": 0.9},
                {"roundRect": [x + 40, y, 40, 50, 10, 10]}]
    if name == "bedroll":
        return [{"fill": acc, "alpha": 0.9}, {"roundRect": [x, y + 10, 140, 60, 26, 26]}, {"fill": "#F0E8D0"},
                {"ellipse": [x + 6, y + 18, 40, 44]}]
    if name == "pot":
        return [{"fill": "#4A4A4A"}, {"ellipse": [x + 20, y + 10, 90, 60]}, {"fill": "#E8B040", "alpha": 0.8},
                {"ellipse": [x + 30, y + 12, 70, 20]}]
    if name == "skull_flag":
        return [{"fill": "#4A3A2A"}, {"rect": [x + 10, y - 60, 8, 140]}, {"fill": "#1A1A1A"}, {"rect": [x + 18, y - 60, 100, 64]},
                {"fill": "#F0F0F0"}, {"circle": [x + 68, y - 34, 16]}, {"rect": [x + 50, y - 16, 36, 6]}]
    if name == "flag":
        return [{"fill": "#6A4A30"}, {"rect": [x + 10, y - 60, 8, 140]}, {"fill": acc}, {"poly": [x + 18, y - 60, x + 110, y - 36, x + 18, y - 12]}]
    if name == "toys":
        return [{"fill": "#E84A4A"}, {"circle": [x + 20, y + 50, 16]}, {"fill": "#4A8AE8"}, {"rect": [x + 44, y + 36, 30, 30]},
                {"fill": "#F0C040"}, {"poly": [x + 84, y + 66, x + 100, y + 30, x + 116, y + 66]}]
    if name == "poster":
        return [{"fill": "#F8F0E0"}, {"rect": [x + 10, y - 60, 90, 110]}, {"fill": acc}, {"circle": [x + 55, y - 20, 26]},
                {"fill": "#3A3A6A"}, {"rect": [x + 20, y + 20, 70, 12]}]
    if name == "tv":
        return [{"fill": "#2A2A2A"}, {"rect": [x, y - 10, 130, 80]}, {"fill": "#6AC8F0"}, {"rect": [x + 8, y - 2, 114, 58]},
                {"fill": "#2A2A2A"}, {"rect": [x + 50, y + 70, 30, 10]}]
    if name == "scroll":
        return [{"fill": "#F0E8D0"}, {"rect": [x + 30, y - 60, 60, 130]}, {"fill": "#3A3A3A"}, {"rect": [x + 52, y - 40, 16, 80]}]
    if name == "low_table":
        return [{"fill": "#6A4A30"}, {"rect": [x, y + 30, 130, 40]}]
    if name == "spinning":
        return [{"fill": "#8A5A34"}, {"circle": [x + 60, y + 10, 44]}, {"fill": _mix("#8A5A34", "#FFFFFF", 0.4)},
                {"circle": [x + 60, y + 10, 30]}, {"fill": "#8A5A34"}, {"rect": [x + 56, y + 40, 8, 40]}]
    if name == "counter":
        d = [{"fill": "#5A3A24"}, {"rect": [x - 20, y + 10, 180, 70]}, {"fill": "#C8946A"}, {"rect": [x - 20, y + 4, 180, 14]}]
        for i in range(3):
            d += [{"fill": "#F8F8F0"}, {"ellipse": [x + 10 + i * 50, y - 8, 26, 16]}]
        return d
    if name == "menu_board":
        d = [{"fill": "#2A3A2A"}, {"rect": [x, y - 50, 120, 100]}, {"fill": "#F8F8F0", "alpha": 0.8}]
        for i in range(4):
            d.append({"rect": [x + 14, y - 36 + i * 22, 60 + (i % 2) * 24, 6]})
        return d
    if name == "xmas_tree":
        return [{"fill": "#2E7A3E"}, {"poly": [x + 60, y - 80, x + 120, y + 50, x, y + 50]}, {"fill": "#6A4A30"},
                {"rect": [x + 50, y + 50, 20, 26]}, {"fill": "#F8D040"}, {"circle": [x + 60, y - 80, 12]},
                {"fill": "#E84A4A"}, {"circle": [x + 40, y + 10, 8]}, {"circle": [x + 80, y + 30, 8]}]
    if name == "presents":
        return [{"fill": "#E84A4A"}, {"rect": [x, y + 30, 50, 46]}, {"fill": "#4A8AE8"}, {"rect": [x + 56, y + 40, 44, 36]},
                {"fill": "#F8D040"}, {"rect": [x + 22, y + 30, 6, 46]}, {"rect": [x + 76, y + 40, 6, 36]}]
    if name == "fireplace":
        return [{"fill": "#8A4A3A"}, {"rect": [x - 10, y - 40, 150, 120]}, {"fill": "#2A1A14"}, {"roundRect": [x + 20, y, 90, 80, 30, 30]},
                {"fill": "#F88A30", "alpha": 0.9}, {"ellipse": [x + 40, y + 40, 50, 36]}]
    if name == "dumbbells":
        return [{"fill": "#3A3A3A"}, {"rect": [x + 10, y + 40, 100, 10]}, {"rect": [x, y + 26, 20, 38]}, {"rect": [x + 100, y + 26, 20, 38]}]
    if name == "punching_bag":
        return [{"fill": "#3A3A3A"}, {"rect": [x + 56, y - 60, 8, 40]}, {"fill": "#C83A3A"}, {"roundRect": [x + 30, y - 24, 60, 100, 26, 26]}]
    if name == "bench":
        return [{"fill": "#8A8A9A"}, {"rect": [x, y + 30, 140, 20]}, {"rect": [x + 10, y + 50, 10, 26]}, {"rect": [x + 120, y + 50, 10, 26]}]
    if name == "book_stand":
        return [{"fill": "#5A3A24"}, {"rect": [x + 50, y + 20, 20, 60]}, {"fill": "#E8D8B0"},
                {"poly": [x + 20, y + 20, x + 60, y + 4, x + 100, y + 20, x + 60, y + 30]}]
    return []


def centre(name, x0, y0, x1, y1, rng, lk):
    """A piece in the middle of the largest floor."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2 + 40
    acc = lk["accent"]
    if name == "cafe_tables":
        d = []
        for dx, dy in ((-170, -60), (170, -60), (0, 120)):
            tx, ty = cx + dx, cy + dy
            d += [{"fill": "#7A4E2C"}, {"circle": [tx - 70, ty, 22]}, {"circle": [tx + 70, ty, 22]},
                  {"fill": "#F8F0E0"}, {"circle": [tx, ty, 52]}, {"fill": "#8A5A34"}, {"ellipse": [tx - 12, ty - 8, 24, 16]}]
        return d
    if name == "pews":
        d = [{"fill": "#A02A3A", "alpha": 0.85}, {"rect": [cx - 50, y0 + 60, 100, y1 - y0 - 60]}]
        for i in range(4):
            yy = y0 + 160 + i * 110
            if yy > y1 - 40:
                break
            d += [{"fill": "#6A4A30"}, {"rect": [x0 + 60, yy, cx - 80 - x0 - 60, 34]}, {"rect": [cx + 80, yy, x1 - 60 - cx - 80, 34]}]
        return d
    if name == "ring":
        return [{"line": [8, "#F8F8F8", 0.9]}, {"fill": "#C83A3A", "alpha": 0.35},
                {"rect": [cx - 160, cy - 110, 320, 220]}, {"noLine": True}]
    if name == "pool":
        return [{"fill": _mix(acc, "#000000", 0.3), "alpha": 0.8}, {"ellipse": [cx - 230, cy - 150, 460, 260]},
                {"fill": "#7FD8F0", "alpha": 0.55}, {"ellipse": [cx - 200, cy - 130, 400, 220]}]
    if name == "low_table":
        return [{"fill": "#6A4A30"}, {"roundRect": [cx - 90, cy - 40, 180, 80, 10, 10]}, {"fill": "#F8F8F0"},
                {"circle": [cx - 40, cy, 12]}, {"circle": [cx + 40, cy, 12]}]
    if name == "campfire":
        return [{"fill": "#6A6A6A"}, {"ellipse": [cx - 60, cy - 20, 120, 50]}, {"fill": "#F88A30", "alpha": 0.9},
                {"poly": [cx - 30, cy, cx, cy - 70, cx + 30, cy]}, {"fill": "#F8D040", "alpha": 0.9},
                {"poly": [cx - 14, cy, cx, cy - 40, cx + 14, cy]}]
    if name == "toys":
        d = []
        for _ in range(6):
            tx, ty = rng.uniform(cx - 200, cx + 200), rng.uniform(cy - 100, cy + 120)
            d += [{"fill": rng.choice(["#E84A4A", "#4A8AE8", "#F0C040", "#4AC870"])}, {"circle": [tx, ty, rng.uniform(10, 18)]}]
        return d
    if name == "tempura":
        return [{"fill": "#3A3A3A"}, {"ellipse": [cx - 120, cy - 50, 240, 110]}, {"fill": "#E8B040"},
                {"ellipse": [cx - 100, cy - 40, 200, 70]}, {"fill": "#F8E0A0"}, {"ellipse": [cx - 50, cy - 30, 40, 24]},
                {"ellipse": [cx + 10, cy - 20, 44, 24]}]
    return []
