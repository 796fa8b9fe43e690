#!/usr/bin/env python3
"""Writes content/library/fields.json: the drawn layouts of the game's 49 fields, each a clip bound
for "FIELD_" + its tag, with the clips only the layouts use (the world art of every tile, the walls'
hit pieces, the exit zones, the trigger and spawn markers, the chests and bonus spots, the stand-in
figures of people and examinable objects) and the backdrop tiles the layouts name beyond figures.json.

The numbered things follow the tables: a building per FieldTatemonoData row, a gate per LockData row,
a person per FieldCharacterData row, an object per FieldCheckObjectData row, a trigger point per
EventPointData row and a spawn point per EnemyPointData row of the field, numbered as their rows.
Buildings and gates stand so that their row's player spot is in front of them (in reach): 40 below
a building's or a pipe's foot. Obstacle gates stand in the gap of their boundary line's wall.

The walkable ground of each field is carved on a raster of 40-unit cells from rectangles per area;
the ground's edges become invisible wall pieces (`map_kabe`, a centred 100 x 100 `_hitArea` scaled
to the piece) no larger than a tile, so that culling never hides a wall the diver touches. A layer's
areas meet only where its pipes lead, where an obstacle gate closes the gap of its boundary line, and
on the boundary lines that have no gate. The world art of a tile (rock, sand, coral, seaweed,
ripples; floors and walls indoors) is one prop per tile, `haikei2_R_C`, drawn as vector shapes.

People and objects take the class that tools/field_cast.json maps them to
({"<field>:<character>": symbol, "obj:<field>:<object>": symbol}); without an entry they are the
stand-ins `NpcMCBase` and `CheckMCBase`, declared here unless another library file declares them.

Python 3 standard library only; deterministic (seeded by field number)."""
import csv
import glob
import json
import os
import random
import content_writer

import place_looks

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
TEXT = os.path.join(ROOT, "content", "textfile")
LIB = os.path.join(ROOT, "content", "library")
OUT = os.path.join(LIB, "fields.json")
CAST = os.path.join(HERE, "field_cast.json")

TW, TH = 640, 1420
CELL = 40


# ---------------------------------------------------------------------------------------------
# Tables


def table(name):
    with open(os.path.join(TEXT, name + ".txt"), encoding="utf-8") as f:
        rows = [r for r in csv.reader(f, delimiter="\t") if r and any(c.strip() for c in r)]
    head = rows[0]
    return [dict(zip(head, r + [""] * (len(head) - len(r)))) for r in rows[1:]]


def num(s, default=None):
    try:
        return float(s)
    except (TypeError, ValueError):
        return default


def inum(s, default=0):
    v = num(s)
    return int(v) if v is not None else default


FIELD = {inum(r["No"]): r for r in table("FieldData")}
TATEMONO = table("FieldTatemonoData")
LOCK = table("LockData")
AREA = table("FieldAreaData")
EVENTPT = table("EventPointData")
ENEMYPT = table("EnemyPointData")
CHARA = table("FieldCharacterData")
CHECKOBJ = table("FieldCheckObjectData")


def event_rows():
    """The story's event rows, each padded to the table's 18 columns."""
    with open(os.path.join(TEXT, "EventData.txt"), encoding="utf-8") as f:
        rows = [r for r in csv.reader(f, delimiter="\t") if r and any(c.strip() for c in r)]
    return [r + [""] * (18 - len(r)) for r in rows[1:]]


EVENT_ROWS = event_rows()
FIELD_TAGS = {r["Tag"]: inum(r["No"]) for r in FIELD.values()}


def trigger_pins(trigger):
    """(field, point, object or person) -> the objective pin of the first event row that the
    trigger of that kind ("distance", "check", "talk") starts, when the pin stands on the same
    field: the trigger is drawn where the pin shows."""
    pins = {}
    for r in EVENT_ROWS:
        if r[13] != trigger or FIELD_TAGS.get(r[4]) != inum(r[14]):
            continue
        x, y = num(r[5]), num(r[6])
        if x is not None and y is not None:
            pins.setdefault((inum(r[14]), inum(r[16])), (x, y))
    return pins


DISTANCE_PINS = trigger_pins("distance")
CHECK_PINS = trigger_pins("check")
TALK_PINS = trigger_pins("talk")
# Ladder 3's bar: the road block and the warning line below it, and who waits above it.
LADDER_BAR_Y = 1500
ABOVE_THE_BAR = {25: [4]}


def offering_pins():
    """field -> {figure name: pin} for the offerings of the shrine's master (story key 19) that
    lie about: the bait with the snack (collectible 1) under pin 1, the snack on the sand
    (collectible 3) under pin 2. The townsperson who gives hers (collectible 2) keeps her place
    in the town, among the people of her area."""
    tags = FIELD_TAGS
    pins = {}
    for r in EVENT_ROWS:
        if inum(r[1]) != 19:
            continue
        for figure, (tag, x, y) in zip(("checkObject_28", "checkObject_20"), ((r[4], r[5], r[6]), (r[7], r[8], r[9]))):
            if tags.get(tag) is not None and num(x) is not None and num(y) is not None:
                pins.setdefault(tags[tag], {})[figure] = (num(x), num(y))
    return pins


OFFERING_PINS = offering_pins()
# The open sea (no area), the submarine's sea, the ladder plaza and the town.
OFFERING_AREAS = (None, 1, 2, 3)

BATTLE = {inum(r["バトルイベントNo"]): r for r in table("BattleEventData")}


def event_pins(key):
    """The objective pins (x, y) of a story key's event row, in their order, with their map tags."""
    for r in EVENT_ROWS:
        if inum(r[1]) != key:
            continue
        pins = []
        for tag, x, y in (r[4:7], r[7:10], r[10:13]):
            if tag and num(x) is not None and num(y) is not None:
                pins.append((tag, num(x), num(y)))
        return pins
    return []


# A pirate gang waits on the stage of its victory: the diver's spot of its battle row's win columns,
# which the victory scene turns the gang to face. field -> (battle row, {character: offset from the
# diver's spot}); the gang stands to his right, its fish behind it.
GANG_STAGES = {16: (4, {1: (200, 40), 2: (240, 210), 35: (420, 120)})}


def stage_spot(no):
    r = BATTLE[GANG_STAGES[no][0]]
    return num(r["win_PLAYER_X"]), num(r["win_PLAYER_Y"])


# Battles won on the field itself, whose victory set-up puts the diver back where its row says:
# field -> battle-event rows. Nothing may stand on those spots, or the diver starts inside it.
FIELD_VICTORY_STAGES = {35: [12, 13, 14, 15]}


def victory_spots(no):
    return [(num(BATTLE[b]["win_PLAYER_X"]), num(BATTLE[b]["win_PLAYER_Y"])) for b in FIELD_VICTORY_STAGES.get(no, [])]


# Fixed fish that stand where their quest's objective pins show (the pins go as each is won):
# field -> (story key, characters in the order of the pins). The seaweed each of them guards,
# which vanishes with it, lies beside it: (field, object) -> character.
FIXED_FISH_PINS = {16: (45, [32, 33, 34])}
GUARDED_BY_FISH = {(16, 40): 32, (16, 41): 33, (16, 42): 34}
# The fixed fish of layers 4 and 5, each a battle of its own: no reward spot opens beside them either.
LONE_FIXED_FISH = {26: [32], 35: [1, 2]}
# The fish that blocks the way down from the submarine's sea to the town, at the top of the shaft
# where the pipe fish's objective pin (story key 6) stands; the diver is placed above it after the
# battle.
PIPE_FISH = (420, 1700)


def rows_of(tab, field_col, field):
    return [r for r in tab if inum(r[field_col]) == field]


def spot(r):
    x, y = num(r.get("PLAYER_X")), num(r.get("PLAYER_Y"))
    return (x, y) if x is not None and y is not None else None


# ---------------------------------------------------------------------------------------------
# Classes the Parts name for the numbered buildings and gates


def expand(spec):
    out = {}
    for cls, nums in spec.items():
        for n in nums:
            out[n] = cls
    return out


BUILDING_CLASS = {
    1: expand({"tatemono_03": [1, 3, 7], "tatemono_01": [2], "shop_01": [4], "shop_02": [5],
               "tatemono_02": [6, 8, 22], "hokora_01": [9], "tatemono_09": [10, 13, 14, 15],
               "tatemono_07": [11, 16, 17], "tatemono_08": [12, 18], "nextFieldhasigo": [19],
               "shop_03": [20], "tatemono_19": [21]}),
    8: expand({"tatemono_11": [1, 2, 5, 9, 10], "shop_02": [3], "shop_01": [4], "tatemono_10": [6, 8],
               "tatemono_19": [7], "hokora_02": [11], "nextFieldhasigo": [12], "tatemono_28": [13]}),
    16: expand({"tatemono_16": [1], "tatemono_14": [2, 7], "tatemono_15": [3, 4, 6], "tatemono_19": [5],
                "shop_01": [8], "shop_02": [9], "shop_03": [10], "hokora_03": [11],
                "tatemono_18": [12, 14, 16], "tatemono_17": [13, 15, 18], "nextFieldhasigo": [17]}),
    26: expand({"tatemono_21": [1, 3], "tatemono_20": [2], "tatemono_22": [4], "shop_01": [5],
                "shop_02": [6], "tatemono_29": [7], "tatemono_26": [8, 14], "hokora_04": [9],
                "tatemono_25": [10], "shop_03": [11], "tatemono_19": [12], "nextFieldhasigo": [13]}),
    35: expand({"tatemono_17": [1], "shop_01": [2], "shop_02": [3]}),
    37: expand({"uroko_door_01": [1], "uroko_door_02": [2], "uroko_door_03": [3], "uroko_door_04": [4],
                "uroko_door_05": [5], "tatemono_23": [6], "tatemono_24": [7]}),
}

GATE_CLASS = {
    1: expand({"gate_01_lock": [1, 6, 7], "gate_02_lock": [2, 5, 8], "gate_04_lock": [3, 10, 15],
               "gate_03_lock": [4, 11, 14, 17], "gate_08_dokan_lock": [9], "gate_iwa_05_lock": [12, 13],
               "gate_12_warp": [16], "gate_17_door": [18]}),
    8: expand({"gate_01_lock": [1, 6], "gate_02_lock": [2, 11], "gate_iwa_05_lock": [3],
               "gate_04_lock": [4, 13], "gate_06_wakame_lock": [5, 9, 10], "gate_08_dokan_lock": [7],
               "gate_03_lock": [8, 12, 17], "gate_09_hashigo_lock": [14], "gate_12_warp": [15],
               "gate_13_lockgray": [16]}),
    16: expand({"gate_06_wakame_lock": [1, 6], "gate_03_lock": [2, 7], "gate_04_lock": [3, 8],
                "gate_iwa_05_lock": [4, 5, 12], "gate_06_gomi_lock": [9, 10], "gate_13_lockgray": [11],
                "gate_09_hashigo_lock": [13], "gate_12_warp": [14], "gate_15_lockgray_c": [15]}),
    26: expand({"gate_03_lock": [1, 6], "gate_04_lock": [2, 5], "gate_11_tsurara_lock": [3, 4, 7, 8, 10],
                "gate_10_ice_lock": [9], "gate_09_hashigo_lock": [11], "gate_12_warp": [12],
                "gate_18_tenpura": [13]}),
    35: expand({"gate_iwa_05_lock": [1, 4, 5], "gate_03_lock": [2], "gate_04_lock": [3],
                "gate_09_hashigo_lock": [6]}),
    2: {1: "gate_03_lock"}, 7: {1: "gate_04_lock"}, 22: {1: "gate_04_lock"}, 45: {1: "gate_04_lock"},
    11: {1: "gate_04_lock"}, 46: {1: "gate_20_door_b"}, 47: {1: "gate_14_lockgray_b"},
    48: {1: "gate_16_lockgray_d"}, 49: {1: "gate_19_tenpura_b"}, 37: {1: "gate_12_warp_b"},
}

# The backdrop tile symbol of each cell, by field: a list per row, or one symbol for all cells.
TILES = {
    1: [["haikei_003"] * 16, ["haikei_014"] * 8 + ["haikei_005"] * 8, ["haikei_005"] * 6 + ["haikei_016"] * 10],
    8: [["haikei_005"] * 8 + ["haikei_011"] * 8, ["haikei_014"] * 8 + ["haikei_016"] * 8],
    16: [["haikei_006"] * 8 + ["haikei_007"] * 8, ["haikei_010"] * 16],
    26: [["haikei_008"] * 8 + ["haikei_009"] * 8, ["haikei_009"] * 8 + ["haikei_012"] * 8],
    35: [["haikei_012"] * 8 + ["haikei_013"] * 8, ["haikei_015"] * 16],
    14: [["haikei_003"], ["haikei_014"], ["haikei_014"]],
    15: [["haikei_014"], ["haikei_006"], ["haikei_006"]],
    25: [["haikei_006"], ["haikei_008"], ["haikei_008"]],
    34: [["haikei_009"], ["haikei_012"], ["haikei_012"]],
    45: [["haikei_003"], ["haikei_013"], ["haikei_006"]],
    48: "haikei_903",
    49: "haikei_904",
}

# ---------------------------------------------------------------------------------------------
# Palettes of the world art

LAYER_LOOK = {
    # sand, rock, rock light, weed, coral
    1: ("#D8C48E", "#5B5348", "#7D7263", "#3E9A52", "#F08A7A"),
    8: ("#D3B98A", "#5A4A52", "#7A6670", "#3C8F5B", "#F36FA0"),
    16: ("#C9C08A", "#47584A", "#657A66", "#2F8A3E", "#E8C65A"),
    26: ("#DCE6EE", "#6E8496", "#9AB0C2", "#5E9EA0", "#B8E4F4"),
    35: ("#8C8AA6", "#2E2D44", "#4A4866", "#3F6E7A", "#9A7BE0"),
}

ROOM_LOOK = {
    "house": ("#B88A5A", "#7A5634", "#E8D8B0"),  # floor, wall, wall light
    "police": ("#9DA7B0", "#3D4E66", "#C9D6E6"),
    "shrine": ("#8A8F9E", "#3C3550", "#B9A6D8"),
    "lab": ("#BFD3D8", "#44606A", "#E2F1F4"),
    "cave": ("#7E705C", "#3E3528", "#5E523F"),
    "ladder": ("#6E8A9A", "#2E3E4A", "#94AAB8"),
    "secret": ("#A08C78", "#4C3C46", "#C8A8B0"),
}


SHAPES = ("rect", "roundRect", "circle", "ellipse", "poly")


def solo(draw):
    """Gives every shape its own fill: the shapes of one fill are filled together by the even-odd
    rule, so overlapping lumps of one fill would leave holes."""
    out, fill, fresh = [], None, False
    for c in draw:
        if "fill" in c:
            fill, fresh = c, True
            out.append(c)
            continue
        if any(k in c for k in SHAPES) and fill is not None:
            if not fresh:
                out.append(dict(fill))
            fresh = False
        out.append(c)
    return out


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(x + (y - x) * t) for x, y in zip(ca, cb))


# ---------------------------------------------------------------------------------------------
# A layout under construction


class Layout:
    def __init__(self, no):
        row = FIELD[no]
        self.no = no
        self.tag = row["Tag"]
        self.cols = inum(row["maxTileX"])
        self.rows = inum(row["maxTileY"])
        self.w = self.cols * TW
        self.h = self.rows * TH
        self.gw = self.w // CELL
        self.gh = self.h // CELL
        self.walk = [[False] * self.gw for _ in range(self.gh)]
        self.area_rects = {}  # area -> rectangles of its ground
        self.blocks = []  # extra wall rectangles (x0, y0, x1, y1): line walls, building bodies
        self.children = []
        self.occupied = []  # (x, y, r): spots kept free of further placements
        self.rng = random.Random(no * 7919)
        self.decor_extra = []  # (x, y, kind) drawn into the tile art

    # -- ground --
    def carve(self, x0, y0, x1, y1, area=None):
        if area is not None:
            self.area_rects.setdefault(area, []).append((x0, y0, x1, y1))
        for gy in range(max(0, int(y0 // CELL)), min(self.gh, int(-(-y1 // CELL)))):
            for gx in range(max(0, int(x0 // CELL)), min(self.gw, int(-(-x1 // CELL)))):
                self.walk[gy][gx] = True

    def fill(self, x0, y0, x1, y1):
        for gy in range(max(0, int(y0 // CELL)), min(self.gh, int(-(-y1 // CELL)))):
            for gx in range(max(0, int(x0 // CELL)), min(self.gw, int(-(-x1 // CELL)))):
                self.walk[gy][gx] = False

    def walkable(self, x, y):
        gx, gy = int(x // CELL), int(y // CELL)
        return 0 <= gx < self.gw and 0 <= gy < self.gh and self.walk[gy][gx]

    def free(self, x, y, r):
        return all((x - ox) ** 2 + (y - oy) ** 2 >= (r + orad) ** 2 for ox, oy, orad in self.occupied)

    def box_walkable(self, x, y, hw, up, down=0):
        for px in (x - hw, x, x + hw):
            for py in (y - up, y - up / 2, y, y + down):
                if not self.walkable(px, py):
                    return False
        return True

    def area_spot(self, area, r=90, tries=400, margin=80):
        rects = self.area_rects.get(area) or [rc for rs in self.area_rects.values() for rc in rs]
        for _ in range(tries):
            x0, y0, x1, y1 = self.rng.choice(rects)
            if x1 - x0 < 2 * margin or y1 - y0 < 2 * margin + 80:
                continue
            x = self.rng.uniform(x0 + margin, x1 - margin)
            y = self.rng.uniform(y0 + margin + 80, y1 - margin)
            if self.box_walkable(x, y, 70, 140, 60) and self.free(x, y, r):
                return round(x, 1), round(y, 1)
        # crowded: take the freest cell of the area
        best, bd = None, -1
        for x0, y0, x1, y1 in rects:
            for x in range(int(x0) + 60, int(x1) - 60, 40):
                for y in range(int(y0) + 140, int(y1) - 40, 40):
                    if not self.box_walkable(x, y, 40, 100, 20):
                        continue
                    d = min([((x - ox) ** 2 + (y - oy) ** 2) ** 0.5 - orad for ox, oy, orad in self.occupied] or [1e9])
                    if d > bd:
                        best, bd = (x, y), d
        return best or (rects[0][0] + 100, rects[0][1] + 200)

    def spread_open(self, x, y, dx, dy):
        """Every cell of the box (x - dx, y - dy)-(x + dx, y + dy) is open water."""
        gx0, gx1 = int((x - dx) // CELL), int((x + dx) // CELL)
        gy0, gy1 = int((y - dy) // CELL), int((y + dy) // CELL)
        return all(0 <= gx < self.gw and 0 <= gy < self.gh and self.walk[gy][gx]
                   for gx in range(gx0, gx1 + 1) for gy in range(gy0, gy1 + 1))

    def open_spread_spot(self, area, pin, dx, dy, reach=1600):
        """The spot of the area nearest the pin whose spread box is open water, or None."""
        for d in range(CELL, reach + 1, CELL):
            ring = [(ox, oy) for ox in range(-d, d + 1, CELL) for oy in range(-d, d + 1, CELL)
                    if max(abs(ox), abs(oy)) == d]
            ring.sort(key=lambda o: (o[0] ** 2 + o[1] ** 2, o))
            for ox, oy in ring:
                x, y = pin[0] + ox, pin[1] + oy
                if (area is None or self.area_of_rects(area, x, y)) and self.spread_open(x, y, dx, dy):
                    return round(x, 1), round(y, 1)
        return None

    def area_of_rects(self, area, x, y):
        return any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in self.area_rects.get(area, []))

    def near_spot(self, pin, area, reach=200, r=90):
        """The walkable, free spot of the area nearest the pin within the reach, or None."""
        rings = [(dx, dy) for d in range(0, reach + 1, 20) for dx in range(-d, d + 1, 20)
                 for dy in range(-d, d + 1, 20) if max(abs(dx), abs(dy)) == d]
        for dx, dy in rings:
            x, y = pin[0] + dx, pin[1] + dy
            if self.area_of_rects(area, x, y) and self.box_walkable(x, y, 70, 140, 60) and self.free(x, y, r):
                return round(x, 1), round(y, 1)
        return None

    # -- children --
    def add(self, name, symbol=None, x=0, y=0, **kw):
        c = {"name": name}
        if symbol:
            c["symbol"] = symbol
        c["x"] = round(x, 2)
        c["y"] = round(y, 2)
        c.update(kw)
        self.children.append(c)
        return c


# ---------------------------------------------------------------------------------------------
# Ground plans


def plan_layer1(L):
    # the open sea under the surface with the doctor's submarine (area 1): the diver rises to 670,
    # so the water reaches up to the sky; the shaft goes down past the coral lane
    L.carve(120, 0, 10200, 1380)
    # people, objects and fish of area 1 stay in the water near the submarine, below the surface
    L.carve(120, 760, 2600, 1380, 1)
    L.carve(120, 1380, 2400, 1600, 1)
    L.carve(160, 1600, 1000, 2880, 2)
    # lower band: the ladder plaza, the town, beyond the big pipe, the eastern sands
    L.carve(120, 2880, 1400, 3860, 2)
    L.carve(1400, 2880, 6406, 3860, 3)
    L.carve(6406, 2880, 8954, 3860, 4)
    L.carve(8954, 2880, 10200, 3860, 10)
    # upper band: five pockets joined only by pipes and the rock of gate 12
    L.carve(1200, 1760, 2720, 2720, 5)
    L.carve(2920, 1720, 5320, 2720, 6)
    L.carve(5400, 1760, 6280, 2720, 7)
    L.carve(6480, 1720, 8955, 2720, 8)
    L.carve(8955, 1720, 10200, 2720, 9)
    # the shrine's forecourt reaches up into the ridge
    L.carve(5560, 2760, 5960, 2880, 3)


def plan_two_bands(L, a_parts, b_parts, extra=()):
    """Layers of 2 rows: an upper band (row 1) and a lower band (row 2), each cut into areas along x.
    a_parts / b_parts: (x0, x1, area) ground pieces; pieces of one band that touch are joined."""
    for x0, x1, area in a_parts:
        L.carve(x0, 300, x1, 1160, area)
    for x0, x1, area in b_parts:
        L.carve(x0, 1680, x1, 2440, area)
    for x0, y0, x1, y1, area in extra:
        L.carve(x0, y0, x1, y1, area)


def plan_layer2(L):
    plan_two_bands(L, [(120, 1480, 11), (1640, 4458, 17), (4458, 5761, 16), (5761, 7670, 15),
                       (7670, 8936, 14), (8936, 10200, 18)],
                   [(120, 5112, 12), (5112, 8560, 13), (8700, 10200, 19)],
                   [(160, 1160, 900, 1680, 11), (2020, 1280, 2460, 1680, 12)])


def plan_layer3(L):
    plan_two_bands(L, [(120, 2563, 20), (2563, 7662, 21), (7662, 10200, 24)],
                   [(120, 1267, 23), (1267, 3000, 22), (3200, 5109, 27), (5109, 7032, 26), (7032, 10200, 25)],
                   [])


def plan_layer4(L):
    plan_two_bands(L, [(120, 1290, 36), (1290, 3199, 35), (3199, 7960, 34), (8120, 10200, 29)],
                   [(120, 1277, 38), (1277, 2879, 37), (2879, 5103, 32), (5103, 8320, 31), (8320, 10200, 30)],
                   [(9240, 1160, 10160, 1680, 33)])


def plan_layer5(L):
    plan_two_bands(L, [(120, 1287, 46), (1287, 3806, 40), (3806, 7347, 41), (7347, 10200, 42)],
                   [(120, 2489, 45), (2489, 7347, 44), (7347, 10200, 43)])


LAYER_PLANS = {1: plan_layer1, 8: plan_layer2, 16: plan_layer3, 26: plan_layer4, 35: plan_layer5}
LAYER_NUMBER = {1: 1, 8: 2, 16: 3, 26: 4, 35: 5}

# Fixed area lines without gates (x, the band's y range) stay open: nothing to do. Obstacle gates
# with a boundary line get a wall across their band with a gap the gate closes.

# ---------------------------------------------------------------------------------------------
# Kinds of small place


def kind_of(no, tag):
    if tag.startswith("ROOM_1") and no >= 46:
        return "secret"
    if tag.startswith("ROOM") or tag in ("UNIQUE_SONCHO", "UNIQUE_TAKARA", "UNIQUE_CAFE", "UNIQUE_ZIMU",
                                         "UNIQUE_YONNAN"):
        return "house"
    if tag.startswith("UNIQUE_POLICE"):
        return "police"
    if tag.startswith("HOKORA"):
        return "shrine"
    if tag.startswith("UNIQUE_UROKO") or tag.startswith("UNIQUE_MIDBOSS"):
        return "lab"
    if tag.startswith("DOUKUTSU"):
        return "cave"
    if tag.startswith("HASIGO"):
        return "ladder"
    return "house"


# The field engine keeps the diver's origin above the field's height less half his drawn height
# and a margin of 250 (the ladders drop the margin).
DIVER_HALF_H = 150.35
PLAYER_BOTTOM_MARGIN = 250
# A gold chest or bonus spot is touched while the diver's origin is nearer than his drawn width
# (300) across and his drawn height (300) down; these open a dialog at the touch.
TOUCH_REACH = 301
TOUCH_DIALOGS = ("takarabakoGold_", "teikiBonusPearl_", "teikiBonusMoney_")
PLACED_FIGURES = ("character_", "checkObject_", "gate_", "tatemono_", "takarabako", "teikiBonus",
                  "enemyPoint_", "eventPoint_")

# The places left only by their gate: their exit clip must never fire.
EXIT_NEVER_FIRES = ("DOUKUTSU", "DOUKUTSU_02", "HASIGO_05", "ROOM_15", "ROOM_16", "ROOM_17", "ROOM_18",
                    "UNIQUE_YONNAN")

# Where the diver arrives in each small place (the position constants of the field classes).
IRIGUCHI = {}
for _f in (3, 9, 10, 17, 18, 27, 28, 29, 6, 12, 23, 32):
    IRIGUCHI[_f] = (316.9, 947.15)
for _f in (19, 20, 30, 36, 43, 44):
    IRIGUCHI[_f] = (318, 879)
for _f in (5, 13, 24, 33):
    IRIGUCHI[_f] = (266.9, 947.15)
for _f in (14, 15, 25, 34):
    IRIGUCHI[_f] = (320, 202)
IRIGUCHI[11] = (310, 550.85)
IRIGUCHI[21] = IRIGUCHI[31] = (416.25, 951.5)
IRIGUCHI[2] = IRIGUCHI[4] = (781.8, 958.9)
# The foot of the ladders (arrival from the layer below).
LADDER_FOOT = (320, 2715)

# Positions of layer 1 that the other fields and the story send the diver to.
LAYER1_SPOTS = [(2918.5, 3082.75), (4257.2, 3722.2), (3534.4, 3107.65), (5759.6, 2905.7), (979.65, 3519.9),
                (1203.7, 1385.65), (966.25, 1391.1), (1061.15, 1510.95), (1062.8, 1290.35), (1143.1, 768.15)]
LAYER_IRIGUCHI = (9584.5, 389.5)  # layers 2 to 4, the scene's boss redirection

# Gates whose row's arrival is not in front of the gate: the diver comes back through them at the
# far spot the row gives, while the gate itself stands here (its foot's spot, as a row spot reads).
GATE_STAND = {(1, 17): (8700.4, 3302.25),  # the 200,000 ladder; its way back lands in the town
              (16, 11): (6201.35, 900.6)}  # layer 3's cave, left on the southern dunes

# People whose talk pin lies on an arrival spot, where no spot of their area in reach is free (or
# above their area, on the surface): they stand here, beside the pin, clear of the arrival and of
# the others.
TALK_STAND = {(1, 1): (943.3, 870.9),  # the professor, below the submarine's warp spot
              (1, 14): (4180.4, 3320.8)}  # the boy who cheers the diver home, by the broken pipe


def arrivals(L):
    """Every spot of this field that some move or table lands the diver on."""
    pts = []
    for r in rows_of(TATEMONO, "fieldNo", L.no):
        s = spot(r)
        if s:
            pts.append(s)
    for r in rows_of(LOCK, "fieldTag", L.no):
        s = spot(r)
        if s and (L.no, inum(r["gateNo"])) not in GATE_STAND:
            pts.append(s)
    for r in rows_of(AREA, "FIELDNo", L.no):
        s = spot(r)
        # on the layers only the areas with a warp number are restart spots
        if s and (L.no not in LAYER_PLANS or r["warpNo"].strip()):
            pts.append(s)
    if L.no in IRIGUCHI:
        pts.append(IRIGUCHI[L.no])
    if L.no in (14, 15, 25, 34, 45):
        pts.append(LADDER_FOOT)
    if L.no == 1:
        pts += LAYER1_SPOTS
    if L.no in (8, 16, 26):
        pts.append(LAYER_IRIGUCHI)
    return pts


def plan_small(L, kind):
    w, h = L.w, L.h
    pts = arrivals(L)
    if kind == "ladder":
        L.carve(160, 80, 480, 3060, 1)
        return
    top = 420 if kind != "cave" else 360
    bottom = 1080
    ys = [p[1] for p in pts]
    if ys:
        top = min(top, min(ys) - 140)
        bottom = max(bottom, max(ys) + 120)
    top = max(CELL * 2, top)
    if kind == "cave":
        # a winding cave: three chambers joined by low passages
        seg = w / 3
        for i in range(3):
            y0 = top + (60 if i % 2 else 0)
            L.carve(seg * i + 80, y0, seg * (i + 1) - 40, bottom - (0 if i % 2 else 60), 1)
        L.carve(80, (top + bottom) / 2 - 120, w - 80, (top + bottom) / 2 + 120, 1)
    else:
        L.carve(80, top, w - 80, bottom, 1)
    # every arrival stands on ground with room around it
    for x, y in pts:
        if kind != "ladder":
            L.carve(x - 120, y - 160, x + 120, y + 60, 1)
    if kind == "shrine":
        # the hall narrows toward the master's pool at the far end
        L.fill(w * 0.45, top, w * 0.52, (top + bottom) / 2 - 140)
        L.fill(w * 0.45, (top + bottom) / 2 + 140, w * 0.52, bottom)


# ---------------------------------------------------------------------------------------------
# Walls from the raster


def wall_rects(L):
    """Rectangles of the cells that are not ground but touch ground (8-neighbourhood), merged along
    rows and then down columns, no piece wider than 600 or taller than 1400."""
    wall = [[False] * L.gw for _ in range(L.gh)]
    for gy in range(L.gh):
        for gx in range(L.gw):
            if L.walk[gy][gx]:
                continue
            near = False
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    yy, xx = gy + dy, gx + dx
                    if 0 <= yy < L.gh and 0 <= xx < L.gw and L.walk[yy][xx]:
                        near = True
            wall[gy][gx] = near
    # the map's own edge: ground that reaches it is closed there too
    runs = {}
    maxw, maxh = 600 // CELL, 1400 // CELL
    for gy in range(L.gh):
        gx = 0
        while gx < L.gw:
            if not wall[gy][gx]:
                gx += 1
                continue
            s = gx
            while gx < L.gw and wall[gy][gx] and gx - s < maxw:
                gx += 1
            runs.setdefault((s, gx), []).append(gy)
    rects = []
    for (s, e), ys in runs.items():
        ys.sort()
        start = prev = ys[0]
        for y in ys[1:] + [None]:
            if y is not None and y == prev + 1 and y - start < maxh:
                prev = y
                continue
            rects.append((s * CELL, start * CELL, e * CELL, (prev + 1) * CELL))
            if y is not None:
                start = prev = y
    return rects


def add_wall(L, idx, x0, y0, x1, y1):
    w, h = x1 - x0, y1 - y0
    L.add("kabe_%d" % idx, "map_kabe", (x0 + x1) / 2, (y0 + y1) / 2, scaleX=round(w / 100, 4), scaleY=round(h / 100, 4))


# ---------------------------------------------------------------------------------------------
# Art of the tiles


def bumps(rng, x0, y0, x1, y1, colour, light, open_at=None):
    """A rock mass over a rectangle: a solid body with lumps along the edges that face open ground
    (`open_at(x, y)` in tile coordinates; every edge without it) and lit stones on its top."""
    d = [{"fill": colour}, {"rect": [x0, y0, x1 - x0, y1 - y0]}]
    edge = open_at or (lambda x, y: True)
    step = 60
    lit = []
    x = x0
    while x < x1:
        r = rng.uniform(20, 40)
        cx = x + rng.uniform(0, step)
        if edge(cx, y0 - 20):
            d.append({"circle": [cx, y0 + rng.uniform(4, 16), r]})
            lit.append((cx, y0 + 6, r))
        if edge(cx, y1 + 20):
            d.append({"circle": [cx, y1 - rng.uniform(4, 16), r]})
        x += step
    y = y0
    while y < y1:
        r = rng.uniform(20, 40)
        cy = y + rng.uniform(0, step)
        if edge(x0 - 20, cy):
            d.append({"circle": [x0 + rng.uniform(4, 16), cy, r]})
        if edge(x1 + 20, cy):
            d.append({"circle": [x1 - rng.uniform(4, 16), cy, r]})
        y += step
    d += [{"fill": light, "alpha": 0.55}]
    for cx, cy, r in lit:
        d.append({"ellipse": [cx - r * 0.7, cy - r * 0.8, r * 1.4, r * 0.6]})
    # cracks and pebbles inside big masses
    if (x1 - x0) * (y1 - y0) > 60000:
        d += [{"fill": mix(colour, "#000000", 0.25), "alpha": 0.6}]
        for _ in range(int((x1 - x0) * (y1 - y0) / 50000)):
            px, py = rng.uniform(x0 + 20, x1 - 60), rng.uniform(y0 + 20, y1 - 30)
            d.append({"ellipse": [px, py, rng.uniform(20, 60), rng.uniform(8, 20)]})
    return d


def solid_rects_in_tile(L, c, r):
    """The tile's non-ground cells merged into rectangles, in tile coordinates."""
    gx0, gy0 = c * TW // CELL, r * TH // CELL
    gw, gh = TW // CELL, -(-((r + 1) * TH) // CELL) - gy0  # the tile's rows of cells, partial ones too
    out = []
    for gy in range(gy0, gy0 + gh):
        gx = gx0
        while gx < gx0 + gw:
            if gy < L.gh and gx < L.gw and not L.walk[gy][gx]:
                s = gx
                while gx < gx0 + gw and not L.walk[gy][gx]:
                    gx += 1
                out.append([s, gy, gx, gy + 1])
            else:
                gx += 1
    merged = []
    for rc in out:
        for m in merged:
            if m[0] == rc[0] and m[2] == rc[2] and m[3] == rc[1]:
                m[3] = rc[3]
                break
        else:
            merged.append(rc)
    def grow(v, hi):  # a mass that meets the tile's edge reaches just over it (no seam)
        return -2 if v <= 0 else (hi + 2 if v >= hi else v)
    oy = r * TH - gy0 * CELL  # the tile's top within its first row of cells
    return [(grow((a - gx0) * CELL, TW), grow((b - gy0) * CELL - oy, TH), grow((e - gx0) * CELL, TW),
             grow((f - gy0) * CELL - oy, TH)) for a, b, e, f in merged]


def ground_rects_in_tile(L, c, r):
    gx0, gy0 = c * TW // CELL, r * TH // CELL
    gy1 = -(-((r + 1) * TH) // CELL)
    out = []
    for gy in range(gy0, gy1):
        gx = gx0
        while gx < gx0 + TW // CELL:
            if gy < L.gh and gx < L.gw and L.walk[gy][gx]:
                s = gx
                while gx < gx0 + TW // CELL and gy < L.gh and L.walk[gy][gx]:
                    gx += 1
                out.append([s, gy, gx, gy + 1])
            else:
                gx += 1
    merged = []
    for rc in out:
        for m in merged:
            if m[0] == rc[0] and m[2] == rc[2] and m[3] == rc[1]:
                m[3] = rc[3]
                break
        else:
            merged.append(rc)
    oy = r * TH - gy0 * CELL
    return [((a - gx0) * CELL, max(0, (b - gy0) * CELL - oy), (e - gx0) * CELL, min(TH, (f - gy0) * CELL - oy))
            for a, b, e, f in merged]


def seaweed(x, y, hgt, colour, rng):
    d = [{"fill": colour}]
    for k in range(3):
        bx = x + (k - 1) * 10
        sway = rng.uniform(-18, 18)
        d.append({"poly": [bx - 5, y, bx + 5, y, bx + 8 + sway, y - hgt * 0.5, bx + 3 + sway * 1.6, y - hgt,
                           bx - 3 + sway * 1.4, y - hgt, bx - 2 + sway, y - hgt * 0.5]})
    return d


def coral(x, y, colour, rng):
    d = [{"fill": colour}]
    d.append({"poly": [x - 6, y, x + 6, y, x + 4, y - 30, x - 4, y - 30]})
    for k in range(4):
        a = -0.9 + k * 0.6
        tx, ty = x + 36 * a, y - 30 - rng.uniform(14, 30)
        d.append({"poly": [x - 3, y - 26, x + 3, y - 26, tx + 4, ty, tx - 4, ty]})
        d.append({"circle": [tx, ty, 7]})
    return d


def shell(x, y, rng):
    return [{"fill": "#F4E6D0"}, {"ellipse": [x - 12, y - 8, 24, 14]}, {"fill": "#D9B99A"},
            {"poly": [x - 8, y - 2, x, y - 9, x + 8, y - 2]}]


def layer_tile_art(L, c, r):
    sand, rock, light, weed, cor = LAYER_LOOK[L.no]
    rng = random.Random(L.no * 1000 + r * 37 + c)
    d = []
    ground = ground_rects_in_tile(L, c, r)
    if L.no == 1 and r == 0:
        # open water under the surface: the floor shows only along the ridge below
        ground = [(x0, max(y0, 1180), x1, y1) for x0, y0, x1, y1 in ground if y1 > 1240]
    # sand floor with ripples
    for x0, y0, x1, y1 in ground:
        d += [{"fill": sand, "alpha": 0.34}, {"rect": [x0, y0, x1 - x0, y1 - y0]}]
    d.append({"line": [2, mix(sand, "#FFFFFF", 0.35), 0.35]})
    for x0, y0, x1, y1 in ground:
        if (x1 - x0) * (y1 - y0) < 40000:
            continue
        for _ in range(int((x1 - x0) * (y1 - y0) / 60000) + 1):
            x = rng.uniform(x0 + 20, x1 - 140)
            y = rng.uniform(y0 + 30, y1 - 20)
            d.append({"poly": [x, y, x + 40, y - 6, x + 80, y, x + 120, y - 6, x + 120, y - 4, x + 80, y + 2,
                               x + 40, y - 4, x, y + 2]})
    d.append({"noLine": True})
    if L.no == 1 and r == 0:
        # above the surface: the sky and a few clouds
        d += [{"fill": "#9ED8F4"}, {"rect": [0, 0, TW, 695]}, {"fill": "#C8ECFA"}, {"rect": [0, 420, TW, 275]}]
        for _ in range(2):
            cx, cy = rng.uniform(60, 580), rng.uniform(120, 360)
            d += [{"fill": "#FFFFFF", "alpha": 0.85}, {"ellipse": [cx - 70, cy - 18, 140, 36]},
                  {"ellipse": [cx - 30, cy - 38, 80, 44]}]
    # rock masses
    def open_at(x, y):
        return L.walkable(c * TW + x, r * TH + y)

    for x0, y0, x1, y1 in solid_rects_in_tile(L, c, r):
        d += bumps(rng, x0, y0, x1, y1, rock, light, open_at)
    # life along the ground: seaweed and coral near the rock, shells and stones on the sand
    for x0, y0, x1, y1 in ground:
        if x1 - x0 < 120 or y1 - y0 < 120:
            continue
        n = int((x1 - x0) / 150) + 1
        for _ in range(n):
            x = rng.uniform(x0 + 30, x1 - 30)
            y = y0 + rng.uniform(30, 80)
            k = rng.random()
            if k < 0.45:
                d += seaweed(x, y, rng.uniform(60, 120), weed, rng)
            elif k < 0.7:
                d += coral(x, y, cor, rng)
            elif k < 0.85:
                d += shell(x, rng.uniform(y0 + 40, y1 - 20), rng)
            else:
                sy = rng.uniform(y0 + 40, y1 - 20)
                d += [{"fill": mix(rock, sand, 0.4)}, {"ellipse": [x - 18, sy - 10, 36, 18]}]
        for _ in range(int((x1 - x0) / 400)):
            x = rng.uniform(x0 + 30, x1 - 30)
            d += seaweed(x, y1 - rng.uniform(0, 10), rng.uniform(40, 80), mix(weed, "#FFFFFF", 0.15), rng)
    return d


def floor_box(L):
    """The bounding box of the field's ground, in field coordinates."""
    boxes = []
    for rr in range(L.rows):
        for cc in range(L.cols):
            for x0, y0, x1, y1 in ground_rects_in_tile(L, cc, rr):
                boxes.append((x0 + cc * TW, y0 + rr * TH, x1 + cc * TW, y1 + rr * TH))
    if not boxes:
        return 0, 0, 0, 0
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def room_tile_art(L, c, r, kind):
    lk = place_looks.look(L.tag, kind)
    floor_c, wall, wl = lk["floor"], lk["wall"], lk["wl"]
    rng = random.Random(L.no * 1000 + r * 37 + c)
    d = []
    ground = ground_rects_in_tile(L, c, r)
    for x0, y0, x1, y1 in ground:
        d += place_looks.floor(lk, x0, y0, x1, y1)
    for x0, y0, x1, y1 in solid_rects_in_tile(L, c, r):
        if kind in ("cave", "ladder"):
            d += bumps(rng, x0, y0, x1, y1, wall, wl, lambda x, y: L.walkable(c * TW + x, r * TH + y))
        else:
            d += [{"fill": wall}, {"rect": [x0, y0, x1 - x0, y1 - y0]}, {"fill": wl, "alpha": 0.35},
                  {"rect": [x0, y1 - 24, x1 - x0, 24]}]
    if not ground or kind in ("cave", "ladder"):
        if kind == "cave":
            for x0, y0, x1, y1 in ground:
                for _ in range(int((x1 - x0) / 320)):
                    d += coral(rng.uniform(x0 + 60, x1 - 60), y0 + 60, mix(floor_c, "#FFFFFF", 0.2), rng)
        return d
    # one rug or centre piece in the middle of the whole floor (drawn by each tile it crosses, in
    # the tile's own coordinates), the furniture along the back wall of the tile's largest floor
    fx0, fy0, fx1, fy1 = floor_box(L)
    if fx1 - fx0 > 400 and fy1 - fy0 > 400:
        ox, oy = c * TW, r * TH
        piece_rng = random.Random(L.no)
        if lk["centre"]:
            d += place_looks.centre(lk["centre"], fx0 - ox, fy0 - oy, fx1 - ox, fy1 - oy, piece_rng, lk)
        else:
            d += place_looks.rug(lk, (fx0 + fx1) / 2 - ox, (fy0 + fy1) / 2 + 40 - oy)
    x0, y0, x1, y1 = max(ground, key=lambda g: (g[2] - g[0]) * (g[3] - g[1]))
    pieces = lk["furniture"]
    if pieces:
        fx, i = x0 + 70, c * 2
        while fx < x1 - 160:
            d += place_looks.furniture(pieces[i % len(pieces)], fx, y0, rng, lk)
            fx += 220
            i += 1
    return d


# ---------------------------------------------------------------------------------------------
# Placement helpers


# Buildings of drawn art only (no hit area): never in reach, walked past.
NO_REACH = ("tatemono_07", "tatemono_09", "tatemono_18", "tatemono_21", "tatemono_28", "tatemono_29")


def place_building(L, n, cls, at, spotted, scale_x=1.0):
    x, y = at
    c = L.add("tatemono_%d" % n, cls, x, y - 40 if spotted else y)
    if scale_x != 1.0:
        c["scaleX"] = scale_x
    by = y - 40 if spotted else y
    L.occupied.append((x, by - 100, 150 * scale_x))
    L.occupied.append((x, by + 40, 70))
    return c


def place_gate(L, n, cls, x, y, spotted=True):
    # a pipe or door keeps its wall (the upper 100 of its 160) open or not: the spot in front of it
    # is 40 below its foot, in reach and clear of the wall
    gy = y - 40 if spotted else y
    L.add("gate_%d" % n, cls, x, gy)
    L.occupied.append((x, gy - 80, 110))
    L.occupied.append((x, gy + 40, 70))
    return gy


def free_band_spot(L, area, y_off=300):
    """A spot for a building without a row spot: along the top of its area's ground."""
    rects = L.area_rects.get(area) or [rc for rs in L.area_rects.values() for rc in rs]
    for _ in range(600):
        x0, y0, x1, y1 = L.rng.choice(rects)
        if x1 - x0 < 300:
            continue
        x = L.rng.uniform(x0 + 150, x1 - 150)
        y = y0 + min(y_off, (y1 - y0) * 0.45)
        if L.free(x, y - 100, 150) and L.free(x, y + 40, 80):
            return x, y
    return L.area_spot(area)


def area_of_point(L, x, y):
    for a, rects in L.area_rects.items():
        for x0, y0, x1, y1 in rects:
            if x0 <= x <= x1 and y0 <= y <= y1:
                return a
    return None


# ---------------------------------------------------------------------------------------------
# Building one field


def build(no, cast, out_symbols):
    L = Layout(no)
    layer = no in LAYER_PLANS
    kind = "layer" if layer else kind_of(no, L.tag)
    if layer:
        LAYER_PLANS[no](L)
    else:
        plan_small(L, kind)

    # Obstacle gates on a boundary line: a wall across the band with the gate in its gap.
    lock_rows = rows_of(LOCK, "fieldTag", no)
    line_gates = {}
    for r in lock_rows:
        kx = num(r["KYOUKAI_X"])
        if kx is None:
            continue
        a1, a2 = inum(r["areaNo1"]), inum(r["areaNo2"])
        ys = [y for a in (a1, a2) for (_, y0, _, y1) in L.area_rects.get(a, []) for y in (y0, y1)]
        y0, y1 = (min(ys), max(ys)) if ys else (300, 1160)
        # the gap is exactly the gate's wall (160 high above its foot), on cell edges
        gy = int(round(((y0 + y1) / 2 + 80) / CELL)) * CELL
        line_gates[inum(r["gateNo"])] = (kx, gy)
        L.blocks.append((kx - 40, y0 - CELL, kx + 40, gy - 160))
        L.blocks.append((kx - 40, gy, kx + 40, y1 + CELL))

    # Pockets behind the obstacle gates that close no line: a nook off the band with a reward.
    pocket_gates = [inum(r["gateNo"]) for r in lock_rows
                    if num(r["KYOUKAI_X"]) is None and spot(r) is None and inum(r["解放金額"]) > 0]
    pockets = {}
    for g in pocket_gates:
        for _ in range(200):
            area = L.rng.choice(sorted(L.area_rects))
            x0, y0, x1, y1 = L.rng.choice(L.area_rects[area])
            if x1 - x0 < 700 or y0 < 700:
                continue
            x = round(L.rng.uniform(x0 + 250, x1 - 250) / CELL) * CELL
            # the nook opens from the band's top edge into the rock above it
            top = y0 - 420
            if any(abs(x - px) < 400 for px, _ in pockets.values()):
                continue
            if not all(not L.walkable(xx, yy) for xx in (x - 160, x, x + 160) for yy in (top, y0 - 80)):
                continue
            L.carve(x - 120, top, x + 120, y0 + CELL, area)
            L.area_rects[area].pop()  # the nook is not ground for others to use
            pockets[g] = (x, y0)
            # the gate stands in the nook's mouth; rock on both sides of it
            L.blocks.append((x - 160, y0 - 200, x - 60, y0 + 2))
            L.blocks.append((x + 60, y0 - 200, x + 160, y0 + 2))
            break

    # Blocks become rock: take them out of the ground (for the art) and make wall pieces of them.
    for x0, y0, x1, y1 in L.blocks:
        L.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1)

    # ---- the backdrop tiles ----
    tiles = TILES.get(no)
    for rr in range(1, L.rows + 1):
        for cc in range(1, L.cols + 1):
            if isinstance(tiles, list):
                sym = tiles[rr - 1][min(cc - 1, len(tiles[rr - 1]) - 1)]
            elif isinstance(tiles, str):
                sym = tiles
            else:
                sym = "haikei_901"
            L.add("haikei_%d_%d" % (rr, cc), sym, 0, 0)

    # ---- buildings, numbered as their rows ----
    brow = {inum(r["TatemonoNo"]): r for r in rows_of(TATEMONO, "fieldNo", no)}
    for n in range(1, (max(brow) if brow else 0) + 1):
        r = brow.get(n, {})
        cls = BUILDING_CLASS.get(no, {}).get(n, "tatemono_03")
        s = spot(r)
        scale_x = 0.4 if cls.startswith("uroko_door") else 1.0
        if s:
            place_building(L, n, cls, s, True, scale_x)
        else:
            if no == 37:
                at = (800 + (n - 6) * 360, 700)
            else:
                area = 3 if no == 1 else (12 if no == 8 else (21 if no == 16 else (34 if no == 26 else None)))
                at = free_band_spot(L, area if area in L.area_rects else sorted(L.area_rects)[0])
            place_building(L, n, cls, at, False)
        # the building's body: rock the diver walks around (the talk stalls and the doors of the
        # hub stay open to walk past)
        b = L.children[-1]
        bx, by = b["x"], b["y"]
        if not cls.startswith("uroko_door") and cls not in NO_REACH:
            L.blocks.append((bx - 100, by - 220, bx + 100, by - 100))

    # ---- gates, numbered as their rows ----
    grow = {inum(r["gateNo"]): r for r in lock_rows}
    for n in range(1, (max(grow) if grow else 0) + 1):
        r = grow.get(n, {})
        cls = GATE_CLASS.get(no, {}).get(n, "gate_03_lock")
        s = spot(r)
        if n in line_gates:
            kx, gy = line_gates[n]
            place_gate(L, n, cls, kx, gy, spotted=False)
        elif n in pockets:
            x, y0 = pockets[n]
            place_gate(L, n, cls, x, y0 + 10, spotted=False)
            # the reward behind it
            L.decor_extra.append((x, y0 - 200, n))
        elif (no, n) in GATE_STAND:
            place_gate(L, n, cls, *GATE_STAND[(no, n)])
        elif s:
            place_gate(L, n, cls, s[0], s[1])
        else:
            x, y = L.area_spot(None)
            place_gate(L, n, cls, x, y)

    # building bodies are walls too; the art keeps the ground under them (the building covers it)
    L.art_walk = [row[:] for row in L.walk]
    for x0, y0, x1, y1 in L.blocks:
        L.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1)

    # keep the arrival spots free
    for p in arrivals(L):
        L.occupied.append((p[0], p[1], 130))

    # ---- exits ----
    exits = []
    if not layer and no != 37:
        ent = IRIGUCHI.get(no) or (arrivals(L) or [None])[0]
        if L.tag in EXIT_NEVER_FIRES:
            # a place left by its gate: the exit clip is never tested; it lies in the rock
            L.add("outMC", "field_outMC", 40, 40)
        elif kind == "ladder":
            L.add("outMC", "field_outMC", 320, 20)
            exits.append((320, 20))
            if no != 45:
                L.add("out2MC", "field_outMC", 320, 2950)
                exits.append((320, 2950))
        elif ent:
            # below the entrance, but where the exit's box (30 above its origin) meets the lowest
            # line the diver can walk to
            ey = min(ent[1] + 110, L.h - DIVER_HALF_H - PLAYER_BOTTOM_MARGIN + 15)
            L.add("outMC", "field_outMC", ent[0], ey)
            exits.append((ent[0], ey))
        else:
            L.add("outMC", "field_outMC", 40, 40)
    # the door's mat under the exit, drawn into the art
    for ex, ey in exits:
        L.decor_extra.append((ex, ey, "door"))

    # ---- chests and bonus spots ----
    f = FIELD[no]
    rewards = []
    if layer or no == 37:
        rewards = [("takarabako_1", "map_takarabakoMC"), ("takarabakoGold_1", "map_takarabakoGoldMC")]
        if layer:
            rewards += [("teikiBonusMoney_1", "map_BonusMoneyMC"), ("teikiBonusPearl_1", "map_BonusPearlMC")]
    pocket_spots = [(x, y) for (x, y, k) in L.decor_extra if isinstance(k, int)]
    for name, cls in rewards:
        if pocket_spots:
            x, y = pocket_spots.pop(0)
        else:
            x, y = L.area_spot(None, r=100)
        L.add(name, cls, x, y)
        L.occupied.append((x, y, 100))

    # ---- trigger points and spawn points ----
    for r in sorted(rows_of(EVENTPT, "fieldNo", no), key=lambda r: inum(r["pointNo"])):
        n = inum(r["pointNo"])
        if kind == "ladder":
            x, y = 320, 1600
        elif kind == "shrine":
            x, y = L.w * 0.35, 760
        else:
            x, y = L.area_spot(None, r=60)
            pin = DISTANCE_PINS.get((no, n))
            if pin and L.box_walkable(pin[0], pin[1], 70, 140, 60):
                x, y = pin
        L.add("eventPoint_%d" % n, "field_pointMC", x, y)
    for r in sorted(rows_of(ENEMYPT, "FIELD_TAG", no), key=lambda r: inum(r["pointNo"])):
        n = inum(r["pointNo"])
        area = inum(r["areaNo"]) if r["areaNo"] else None
        if area not in L.area_rects:
            area = None
        if not layer:
            x, y = L.w / 2, 760
        else:
            x, y = L.area_spot(area, r=80)
            # A fish lands anywhere within the point's spread: none may land in the rock, where
            # the diver cannot come near it. A point whose spread reaches a wall goes to the
            # nearest spot of its area whose spread is open water.
            dx, dy = float(r["X差分"] or 0), float(r["Y差分"] or 0)
            if not L.spread_open(x, y, dx, dy):
                x, y = L.open_spread_spot(area, (x, y), dx, dy) or (x, y)
        L.add("enemyPoint_%d" % n, "field_pointMC", x, y)
        L.occupied.append((x, y, 60))

    # ---- people and objects ----
    for r in sorted(rows_of(CHARA, "fieldNo", no), key=lambda r: inum(r["characterNo"])):
        n = inum(r["characterNo"])
        area = inum(r["areaNo"]) if r["areaNo"] else None
        if area not in L.area_rects:
            area = None
        if kind == "shrine" and n == 1:
            x, y = L.w - 320, 720  # the master waits at the far end of the hall
        else:
            x, y = L.area_spot(area)
        L.occupied.append((x, y, 70))
        cls = cast.get("%d:%d" % (no, n), "NpcMCBase")
        L.add("character_%d" % n, cls, x, y)
    # the laboratory's empty-chest markers stand in the place of their chests
    chest_spot = {c["name"]: (c["x"], c["y"]) for c in L.children if c["name"].startswith("takarabako")}
    markers = {1: "takarabako_1", 2: "takarabakoGold_1"} if no == 37 else {}
    for r in sorted(rows_of(CHECKOBJ, "fieldNo", no), key=lambda r: inum(r["objectNo"])):
        n = inum(r["objectNo"])
        if markers.get(n) in chest_spot:
            x, y = chest_spot[markers[n]]
            L.add("checkObject_%d" % n, cast.get("obj:%d:%d" % (no, n), "CheckMCBase"), x, y)
            continue
        x, y = L.area_spot(None)
        pin = CHECK_PINS.get((no, n))
        if pin:
            # on the pin, or the nearest walkable spot in reach of it
            near = [(dx, dy) for r in range(0, 141, 20) for dx in range(-r, r + 1, 20) for dy in range(-r, r + 1, 20)
                    if max(abs(dx), abs(dy)) == r]
            for dx, dy in near:
                if L.box_walkable(pin[0] + dx, pin[1] + dy, 70, 140, 60):
                    x, y = round(pin[0] + dx, 2), round(pin[1] + dy, 2)
                    break
        L.occupied.append((x, y, 70))
        cls = cast.get("obj:%d:%d" % (no, n), "CheckMCBase")
        L.add("checkObject_%d" % n, cls, x, y)

    # A person that a talk event names waits where the event's pin shows, when the pin stands in
    # the person's area: on it, or the nearest free walkable spot in reach of it. Moved after the
    # rest is placed, so that nothing else of the field moves for them.
    for r in sorted(rows_of(CHARA, "fieldNo", no), key=lambda r: inum(r["characterNo"])):
        n = inum(r["characterNo"])
        area = inum(r["areaNo"]) if r["areaNo"] else None
        pin = TALK_PINS.get((no, n))
        stand = TALK_STAND.get((no, n))
        if not stand and (not pin or area not in L.area_rects or not L.area_of_rects(area, pin[0], pin[1])):
            continue
        c = next(c for c in L.children if c["name"] == "character_%d" % n)
        mine = (c["x"], c["y"], 70)
        if mine in L.occupied:
            L.occupied.remove(mine)
        at = stand or L.near_spot(pin, area)
        if at:
            c["x"], c["y"] = at
        L.occupied.append((c["x"], c["y"], 70))

    # On ladder 3 the way down stays barred (the road block, the companion's warning line) until
    # the photo is shown: the people the story sends the diver to before then wait above the bar,
    # beside the girl who tells of her brother. Moved after the rest is placed.
    for n in ABOVE_THE_BAR.get(no, ()):
        c = next(c for c in L.children if c["name"] == "character_%d" % n)
        if c["y"] < LADDER_BAR_Y:
            continue
        mine = (c["x"], c["y"], 70)
        if mine in L.occupied:
            L.occupied.remove(mine)
        girl = next(g for g in L.children if g["name"] == "character_3")
        rings = [(dx, dy) for d in range(140, 401, 20) for dx in range(-d, d + 1, 20)
                 for dy in range(-d, d + 1, 20) if max(abs(dx), abs(dy)) == d]
        for dx, dy in rings:
            x, y = girl["x"] + dx, girl["y"] + dy
            if y < LADDER_BAR_Y - 250 and L.box_walkable(x, y, 70, 140, 60) and L.free(x, y, 90):
                c["x"], c["y"] = round(x, 1), round(y, 1)
                break
        else:
            raise SystemExit("%s: no spot above the bar for character_%d" % (L.tag, n))
        L.occupied.append((c["x"], c["y"], 70))

    # The offerings that lie about wait where their pins show (on the pin, or the nearest free
    # walkable spot in reach of it, whatever area it is in), so that a diver can gather them
    # before he can pay for any pipe. Moved after the rest is placed, so that nothing else of the field moves.
    for name, pin in sorted(OFFERING_PINS.get(no, {}).items()):
        c = next((c for c in L.children if c["name"] == name), None)
        if not c:
            continue
        mine = (c["x"], c["y"], 70)
        if mine in L.occupied:
            L.occupied.remove(mine)
        rings = [(dx, dy) for d in range(0, 501, 20) for dx in range(-d, d + 1, 20)
                 for dy in range(-d, d + 1, 20) if max(abs(dx), abs(dy)) == d]
        for dx, dy in rings:
            x, y = pin[0] + dx, pin[1] + dy
            # with water below (a diver comes up to a thing to examine it), on the open sea or
            # ground reached before any pipe is paid for
            if area_of_point(L, x, y) in OFFERING_AREAS and L.box_walkable(x, y, 70, 140, 60) and \
                    L.box_walkable(x, y + 200, 70, 140, 60) and L.free(x, y, 90):
                c["x"], c["y"] = round(x, 1), round(y, 1)
                break
        else:
            raise SystemExit("%s: no spot in reach of the pin %s for %s" % (L.tag, pin, name))
        L.occupied.append((c["x"], c["y"], 70))

    def move_child(name, at):
        c = next(c for c in L.children if c["name"] == name)
        mine = (c["x"], c["y"], 70)
        if mine in L.occupied:
            L.occupied.remove(mine)
        if at:
            c["x"], c["y"] = at
        L.occupied.append((c["x"], c["y"], 70))
        return c

    def chara_area(n):
        r = next((r for r in rows_of(CHARA, "fieldNo", no) if inum(r["characterNo"]) == n), None)
        area = inum(r["areaNo"]) if r and r["areaNo"] else None
        return area if area in L.area_rects else None

    # A pirate gang waits on its victory's stage, moved last like the people above.
    stages = []
    if no in GANG_STAGES:
        sx, sy = stage_spot(no)
        stages.append((sx, sy))
        for n, (dx, dy) in GANG_STAGES[no][1].items():
            area = chara_area(n)
            if area is not None and L.area_of_rects(area, sx + dx, sy + dy):
                move_child("character_%d" % n, L.near_spot((sx + dx, sy + dy), area))

    # The far arrivals of GATE_STAND gates and the victory stages were not kept free while the rest
    # was placed (so that nothing else of the field moves for them): a person or object standing on
    # one steps aside.
    far = [spot(r) for r in lock_rows if spot(r) and (no, inum(r["gateNo"])) in GATE_STAND] + stages
    far += victory_spots(no)
    for at in far:
        figures = [c for c in L.children if c["name"].startswith(("character_", "checkObject_"))]
        for c in figures:
            if (c["x"] - at[0]) ** 2 + (c["y"] - at[1]) ** 2 >= 130 ** 2:
                continue
            others = [o for o in figures if o is not c]
            steps = [(dx, dy) for d in (160, 240, 320, 400) for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d))]
            for dx, dy in steps:
                x, y = c["x"] + dx, c["y"] + dy
                if (x - at[0]) ** 2 + (y - at[1]) ** 2 >= 130 ** 2 and L.box_walkable(x, y, 70, 140, 60) and \
                        all((x - o["x"]) ** 2 + (y - o["y"]) ** 2 >= 140 ** 2 for o in others):
                    c["x"], c["y"] = round(x, 1), round(y, 1)
                    break
            else:
                raise SystemExit("%s: nothing found beside the arrival %s for %s" % (L.tag, at, c["name"]))

    # Fixed fish stand on their quest's pins, each with the seaweed it guards beside it, clear of the
    # far arrivals.
    L.occupied += [(x, y, 130) for x, y in far]
    fixed_fish = {}
    if no in FIXED_FISH_PINS:
        key, fish = FIXED_FISH_PINS[no]
        pins = [(x, y) for tag, x, y in event_pins(key) if tag == L.tag]
        for n, pin in zip(fish, pins):
            area = chara_area(n)
            c = move_child("character_%d" % n, L.near_spot(pin, area) if area is not None else None)
            fixed_fish[n] = (c["x"], c["y"], area)
    for (f, obj), n in GUARDED_BY_FISH.items():
        if f != no or n not in fixed_fish:
            continue
        fx, fy, area = fixed_fish[n]
        c = next(c for c in L.children if c["name"] == "checkObject_%d" % obj)
        mine = (c["x"], c["y"], 70)
        if mine in L.occupied:
            L.occupied.remove(mine)
        beside = [(dx, dy) for d in range(100, 241, 20) for dx in range(-d, d + 1, 20) for dy in range(-d, d + 1, 20)
                  if max(abs(dx), abs(dy)) == d]
        for dx, dy in beside:
            x, y = fx + dx, fy + dy
            if (area is None or L.area_of_rects(area, x, y)) and L.box_walkable(x, y, 70, 140, 60) and \
                    L.free(x, y, 30):
                c["x"], c["y"] = round(x, 1), round(y, 1)
                break
        else:
            raise SystemExit("%s: no spot beside character_%d for %s" % (L.tag, n, c["name"]))
        L.occupied.append((c["x"], c["y"], 70))

    # A gold chest or bonus spot opens its dialog as soon as the diver comes within his own size
    # of it, and the dialog holds the pad: one whose reach covers the way through a line's gap or
    # an arrival would stop every diver there. Such a one moves (last, so nothing else of the
    # field moves for it) to the nearest free spot of its own ground that covers none of them.
    ways = [(kx + d, gy - 40) for kx, gy in line_gates.values() for d in (-300, -150, -50, 50, 150, 300)]
    ways += arrivals(L) + stages
    # on the layer of a fish quest, the spots its fish shapes are hunted from: on one and a diver's
    # width round it
    shapes = set(LONE_FIXED_FISH.get(no, ()))
    if no in FIXED_FISH_PINS:
        shapes = {inum(r["characterNo"]) for r in rows_of(CHARA, "fieldNo", no) if inum(r["キャラ種別"]) == 2}
    if shapes:
        for c in L.children:
            if c["name"].startswith("character_") and inum(c["name"][10:]) in shapes:
                ways += [(c["x"] + dx, c["y"] + dy) for dx in (-150, 0, 150) for dy in (-100, 0, 100)]

    def covers(x, y):
        return any(abs(int(x - wx)) < TOUCH_REACH and abs(int(y - wy)) < TOUCH_REACH for wx, wy in ways)

    for c in L.children:
        if not c["name"].startswith(TOUCH_DIALOGS) or not covers(c["x"], c["y"]):
            continue
        area = area_of_point(L, c["x"], c["y"])
        others = [o for o in L.children if o is not c and o["name"].startswith(PLACED_FIGURES)]
        rings = [(dx, dy) for r in range(CELL, 3001, CELL) for dx in range(-r, r + 1, CELL)
                 for dy in range(-r, r + 1, CELL) if max(abs(dx), abs(dy)) == r]
        # on its own ground if it can; else on the nearest other ground
        for same in (True, False):
            spot_at = next(((c["x"] + dx, c["y"] + dy) for dx, dy in rings
                            if (area_of_point(L, c["x"] + dx, c["y"] + dy) == area) == same and
                            area_of_point(L, c["x"] + dx, c["y"] + dy) is not None and
                            not covers(c["x"] + dx, c["y"] + dy) and
                            L.box_walkable(c["x"] + dx, c["y"] + dy, 70, 140, 60) and
                            all((c["x"] + dx - o["x"]) ** 2 + (c["y"] + dy - o["y"]) ** 2 >= 160 ** 2
                                for o in others)), None)
            if spot_at:
                c["x"], c["y"] = round(spot_at[0], 1), round(spot_at[1], 1)
                break
        else:
            raise SystemExit("%s: no spot off the ways for %s" % (L.tag, c["name"]))

    # ---- the world art of each tile (under everything placed) and the walls ----
    walls_walk, L.walk = L.walk, L.art_walk
    art = []
    for rr in range(L.rows):
        for cc in range(L.cols):
            sym = "map_haikei2_%s_%d_%d" % (L.tag, rr + 1, cc + 1)
            draw = layer_tile_art(L, cc, rr) if layer else room_tile_art(L, cc, rr, kind)
            for x, y, k in L.decor_extra:
                lx, ly = x - cc * TW, y - rr * TH
                if -200 < lx < TW + 200 and -200 < ly < TH + 200:
                    if k == "door":
                        draw += [{"fill": "#3A2A1A", "alpha": 0.7}, {"roundRect": [lx - 70, ly - 30, 140, 50, 16, 16]},
                                 {"fill": "#F0E0B0", "alpha": 0.5}, {"poly": [lx - 20, ly - 24, lx + 20, ly - 24, lx, ly]}]
            out_symbols.append({"name": sym, "frames": 1, "draw": solo(draw)})
            art.append({"name": "haikei2_%d_%d" % (rr + 1, cc + 1), "symbol": sym,
                        "x": cc * TW, "y": rr * TH})
    L.walk = walls_walk
    walls = []
    for i, (x0, y0, x1, y1) in enumerate(wall_rects(L), 1):
        walls.append({"name": "kabe_%d" % i, "symbol": "map_kabe", "x": (x0 + x1) / 2, "y": (y0 + y1) / 2,
                      "scaleX": round((x1 - x0) / 100, 4), "scaleY": round((y1 - y0) / 100, 4)})

    # ---- the figures, on top ----
    ent = IRIGUCHI.get(no) or (arrivals(L) or [(320, 680)])[0]
    figures = [{"name": "_effectAwaMC", "symbol": "PlayerAwaMC", "x": ent[0], "y": ent[1]},
               {"name": "_friendMC", "symbol": "FriendMC", "x": ent[0], "y": ent[1] - 100},
               {"name": "_playerMC", "symbol": "PlayerMC", "x": ent[0], "y": ent[1]}]
    tiles_first = [c for c in L.children if c["name"].startswith("haikei_")]
    rest = [c for c in L.children if not c["name"].startswith("haikei_")]
    # people and objects stand in front of the buildings: sort the rest by their feet
    rest.sort(key=lambda c: c["y"])
    extra = []
    if no == 1:
        # the surface: the wave row at height 0 (moved by the layer), one tile per column
        for cc in range(1, L.cols + 1):
            extra.append({"name": "haikei3_1_%d" % cc, "symbol": "field_wave", "x": (cc - 1) * TW, "y": 0})
    ops = []
    if no == 1:
        # the opening's clips: the submarine on the surface, its deck where the diver surfaces
        # (1329.25, 664.25); the turtle pestered by its fish between the four push-back spots, each
        # of them out of the harpoon's reach of the fish; the harpoon under the check mark at
        # (1389.25, 1434.5); the fish that blocks the big pipe
        ops = [{"name": "op2MC", "symbol": "Op2MC", "x": 1375.95, "y": 718.9},
               {"name": "op3MC", "symbol": "Op3MC", "x": 1149.9, "y": 1360},
               {"name": "op3MoriMC", "symbol": "OpMoriLying", "x": 1389.25, "y": 1520},
               {"name": "op4MC", "symbol": "OpPipeFish", "x": PIPE_FISH[0], "y": PIPE_FISH[1]}]
        # the rods of the fishing scenes, each at the surface above its bait, its line hanging
        # down to it (the rod scene lifts the view 1000 to the surface)
        placed = {c["name"]: c for c in rest}
        for n in (21, 22, 23, 24, 28):
            bait = placed.get("checkObject_%d" % n)
            if bait:
                ops.append({"name": "turizaoAnimMC%d" % n, "symbol": "map_turizao_01_b",
                            "x": round(bait["x"], 2), "y": round(bait["y"] - 1000, 2)})
    children = tiles_first + art + extra + walls + rest + ops + figures
    return {"name": "FIELD_" + L.tag, "frames": 1, "children": children}


# ---------------------------------------------------------------------------------------------
# The clips only the layouts use


def parts_symbols(declared):
    s = []
    s.append({"name": "map_kabe", "frames": 1, "children": [
        {"name": "_hitArea", "shape": [{"fill": "#000000", "alpha": 0}, {"rect": [-50, -50, 100, 100]}]}]})
    s.append({"name": "field_outMC", "frames": 1, "draw": [
        {"fill": "#FFFFFF", "alpha": 0}, {"rect": [-60, -20, 120, 40]}]})
    s.append({"name": "field_pointMC", "frames": 1, "draw": [
        {"fill": "#FF00FF", "alpha": 0.4}, {"rect": [-20, -20, 40, 40]}]})
    s.append({"name": "field_wave", "frames": 1, "draw": [
        {"fill": "#BFE8FF", "alpha": 0.55}, {"rect": [0, 640, 640, 56]},
        {"fill": "#FFFFFF", "alpha": 0.6},
        {"poly": [0, 690] + [v for k in range(17) for v in (k * 40, 682 + (8 if k % 2 else 0))] + [640, 700, 0, 700]}]})
    # chests: rest at 1, open from 2, stop at 72
    def chest(name, body, lid, gold=False):
        ch = [{"name": "_hitArea", "shape": [{"fill": "#000000", "alpha": 0}, {"rect": [-40, -50, 80, 50]}]},
              {"name": "base", "shape": [{"fill": body}, {"roundRect": [-36, -40, 72, 40, 8, 8]},
                                         {"fill": "#F6D25A"}, {"rect": [-6, -30, 12, 14]}]},
              {"name": "lid", "shape": [{"fill": lid}, {"roundRect": [-38, -58, 76, 22, 14, 14]}],
               "keys": [{"frame": 2, "tween": True}, {"frame": 20, "y": -14, "rotation": -20}]}]
        if gold:
            for part in ("closeMC", "openMC"):
                ch.append({"name": part, "symbol": "map_takarabakoGold_" + part})
        return {"name": name, "frames": 72, "labels": {"SE_koton": 4, "SE_koton_2": 16, "SE_kiraan": 30, "pop": 60},
                "scripts": {"1": ["stop"], "72": ["stop"]}, "children": ch}
    for part in ("closeMC", "openMC"):
        s.append({"name": "map_takarabakoGold_" + part, "frames": 1, "children": [
            {"name": "_%d" % k, "shape": [{"fill": "#F8E070", "alpha": 0.9},
                                          {"circle": [-30 + k * 10, -64, 3]}], "visible": k == 1} for k in range(1, 7)]})
    s.append(chest("map_takarabakoMC", "#9A6A3A", "#B8844A"))
    s.append(chest("map_takarabakoGoldMC", "#C8A040", "#E8C050", gold=True))
    for name, colour in (("map_BonusMoneyMC", "#F2C94C"), ("map_BonusPearlMC", "#F4F0FF")):
        s.append({"name": name, "frames": 1, "children": [
            {"name": "_hitArea", "shape": [{"fill": "#000000", "alpha": 0}, {"rect": [-40, -50, 80, 60]}]},
            {"name": "light1", "shape": [{"fill": colour, "alpha": 0.35}, {"ellipse": [-46, -16, 92, 32]}]},
            {"name": "light2", "shape": [{"fill": "#FFFFFF", "alpha": 0.5}, {"circle": [0, -20, 14]}]},
            {"name": "enabledDispMC", "shape": [{"fill": colour}, {"circle": [0, -18, 10]},
                                                 {"fill": "#FFFFFF", "alpha": 0.8}, {"circle": [-3, -22, 3]}]},
            {"name": "gokou", "shape": [{"fill": colour, "alpha": 0.25}, {"circle": [0, -18, 34]}]},
            {"name": "nothingMC", "shape": [{"fill": "#6A6A6A", "alpha": 0.4}, {"ellipse": [-24, -8, 48, 14]}],
             "visible": False}]})
    # stand-ins for people and examinable objects
    if "NpcMCBase" not in declared:
        s.append({"name": "NpcMCBase", "frames": 1, "children": [
            {"name": "body", "shape": [{"fill": "#4F7FB0"}, {"roundRect": [-22, -74, 44, 74, 18, 18]}]},
            {"name": "head", "shape": [{"fill": "#F2D2B0"}, {"circle": [0, -92, 20]}, {"fill": "#3A2A20"},
                                       {"ellipse": [-20, -116, 40, 18]}]},
            {"name": "mori"}]})
    if "CheckMCBase" not in declared:
        s.append({"name": "CheckMCBase", "frames": 1, "children": [
            {"name": "_hitArea", "shape": [{"fill": "#000000", "alpha": 0}, {"rect": [-30, -60, 60, 60]}]},
            {"name": "art", "shape": [{"fill": "#8A6A44"}, {"rect": [-5, -60, 10, 60]}, {"fill": "#C8A878"},
                                      {"roundRect": [-34, -84, 68, 40, 8, 8]}]}]})
    return s


def backdrop(n, top, bottom, kind):
    """A backdrop tile in the style of figures.json: the stage is 640 wide, shown from y -75."""
    draw = []
    for i in range(12):
        draw += [{"fill": mix(top, bottom, i / 11)}, {"rect": [0, -75 + i * 106, 640, 107]}]
    if kind == "room":
        draw += [{"fill": "#000000", "alpha": 0.15}, {"rect": [0, -75, 640, 1270]}]
        for x in range(0, 640, 80):
            draw += [{"fill": "#FFFFFF", "alpha": 0.04}, {"rect": [x, -75, 40, 1270]}]
    else:
        draw += [{"fill": "#FFFFFF", "alpha": 0.05}, {"poly": [120, -75, 220, -75, 60, 800, -40, 800]}]
        for k in range(9):
            x = 40 + k * 70
            draw += [{"fill": mix(top, "#FFFFFF", 0.3), "alpha": 0.25}, {"circle": [x, 200 + (k * 131) % 700, 4 + k % 3]}]
    return {"name": "haikei_%03d" % n, "frames": 1, "draw": draw}


def declared_elsewhere():
    names = set()
    for path in glob.glob(os.path.join(LIB, "*.json")):
        if os.path.basename(path).startswith("fields"):
            continue
        with open(path, encoding="utf-8") as f:
            names.update(s["name"] for s in json.load(f).get("symbols", []))
    return names


def main():
    cast = {}
    if os.path.exists(CAST):
        with open(CAST, encoding="utf-8") as f:
            cast = json.load(f)
    declared = declared_elsewhere()
    symbols = parts_symbols(declared)
    for n, top, bottom, kind in ((16, "#2A78A8", "#0C3656", "sea"), (901, "#5A4A3A", "#2A2018", "room"),
                                 (903, "#4A5A3A", "#1E2A14", "room"), (904, "#D08A4A", "#6A3418", "sea")):
        if "haikei_%03d" % n not in declared:
            symbols.append(backdrop(n, top, bottom, kind))
    for no in sorted(FIELD):
        symbols.append(build(no, cast, symbols))
    content_writer.write_json(OUT, {"symbols": symbols})


if __name__ == "__main__":
    main()
