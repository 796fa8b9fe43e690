"""Fish species and where they swim: FishData, FishEyeData, FishZukanSortData, EnemySyutugenData, EnemyPointData."""
from common import rng
from fishnames import NAMES, GROUND_KINDS
from world import AREA_NAME, AREA_FIELD, LAYER_OF_FIELD

LAYER_FISH = {
    1: list(range(1, 46)) + list(range(205, 231)) + [202, 203, 204],
    2: list(range(46, 101)) + list(range(231, 257)),
    3: list(range(101, 131)) + list(range(257, 283)),
    4: list(range(131, 167)) + list(range(283, 309)),
    5: list(range(167, 190)) + list(range(309, 332)),
}
SPECIAL_LAYER = {190: 1, 191: 1, 192: 2, 193: 3, 194: 4, 195: 1, 196: 2, 197: 3, 198: 4, 199: 5, 200: 5, 201: 1}
# Fought only as bosses or fixed fish: no area lists them.
BATTLE_ONLY = {50, 121, 126, 127, 128, 167, 185, 295} | set(SPECIAL_LAYER)
LEVEL_RANGE = {1: (1, 14), 2: (12, 30), 3: (28, 48), 4: (45, 68), 5: (65, 95)}
SPECIAL_LEVEL = {190: 22, 191: 12, 192: 28, 193: 46, 194: 66, 195: 30, 196: 45, 197: 60, 198: 75, 199: 95,
                 200: 99, 201: 110, 50: 24, 121: 40, 126: 38, 127: 39, 128: 41, 167: 82, 185: 88, 295: 62,
                 1: 1, 2: 2, 202: 13, 203: 14, 204: 14}
# Picture keys differ from the fish number for these (the others use their own number).
PICTURE_KEYS = {3: 167, 167: 3, 4: 169, 169: 4, 195: 9991, 196: 9992, 197: 9993, 198: 9994, 199: 9995, 200: 9998,
                201: 9999, 190: 99910, 202: 99911, 203: 99912, 204: 99913}

# The areas of each layer with fish, in the order a diver reaches them.
LAYER_AREAS = {
    1: [1, 3, 5, 6, 4, 7, 8, 9, 10],
    2: [11, 12, 17, 13, 16, 15, 14, 18, 19],
    3: [20, 21, 22, 23, 27, 26, 24, 25],
    4: [30, 31, 32, 34, 35, 36, 37, 38],
    5: [40, 46, 41, 42, 43, 44, 45],
}
# Fish that the story asks for stand in these areas' first lists.
FORCED = {4: [15], 8: [16], 14: [55], 32: [134, 135], 36: [148, 143], 35: [143], 1: [1, 2]}
ONLY_IN = {134: 32, 135: 32}

WEIGHT_BY_RANK = {1: 70, 2: 60, 3: 40, 4: 25, 5: 12, 6: 6, 7: 2}


def layer_of(no):
    if no in SPECIAL_LAYER:
        return SPECIAL_LAYER[no]
    for layer, nos in LAYER_FISH.items():
        if no in nos:
            return layer
    raise KeyError(no)


def is_ground(no):
    return NAMES[no][1] in GROUND_KINDS


class Fish:
    pass


def build_fish():
    fish = {}
    for layer, nos in LAYER_FISH.items():
        lo, hi = LEVEL_RANGE[layer]
        for i, no in enumerate(nos):
            f = Fish()
            f.no, f.layer = no, layer
            f.level = SPECIAL_LEVEL.get(no, lo + round((hi - lo) * i / max(1, len(nos) - 1)) + rng.randint(-1, 1))
            f.level = max(1, f.level)
            fish[no] = f
    for no, layer in SPECIAL_LAYER.items():
        f = Fish()
        f.no, f.layer, f.level = no, layer, SPECIAL_LEVEL[no]
        fish[no] = f
    sevens = {202, 203, 204, 63, 100, 129, 161, 331, 176, 248, 22}
    for no, f in fish.items():
        name, kind = NAMES[no]
        f.name, f.kind = name, kind
        if no in (191, 192, 193, 194, 190):
            f.rank = 6
        elif no in SPECIAL_LAYER or no in sevens or no in (167, 185):
            f.rank = 7
        elif no in BATTLE_ONLY:
            f.rank = 5
        elif no in (1, 2):
            f.rank = 1
        else:
            f.rank = rng.choices([1, 2, 3, 4, 5, 6], weights=[26, 25, 20, 15, 9, 5])[0]
        f.key = PICTURE_KEYS.get(no, no)
        f.ground = is_ground(no)
    return fish


# ---------------------------------------------------------------------------------------------
# Spawn points: (field, area, count, x spread, y spread, kind 1 swim / 2 ground, second list, limited, events)
def sp(area, count, kind=1, second=0, limit="", events="", dx=None, dy=None):
    return (area, count, dx or rng.choice([120, 150, 180]), dy or rng.choice([60, 80, 100]), kind, second, limit,
            events)


POINTS = {
    1: [sp(3, 2), sp(3, 2), sp(3, 2, 2), sp(4, 3), sp(4, 3), sp(4, 3, 2), sp(8, 3), sp(8, 3), sp(8, 2, 2),
        sp(9, 3), sp(9, 2, 2), sp(10, 3), sp(10, 2, 2), sp(5, 3), sp(6, 3), sp(6, 2, 2), sp(7, 3), sp(1, 2),
        sp(1, 2), sp(3, 2, 1, 1)],
    8: [sp(11, 3), sp(11, 2, 2), sp(12, 2), sp(12, 2), sp(13, 3), sp(13, 2, 2), sp(13, 2), sp(14, 3), sp(14, 3),
        sp(15, 3), sp(15, 2, 2), sp(16, 3), sp(16, 2, 2), sp(17, 3), sp(17, 2), sp(18, 3), sp(18, 2, 2),
        sp(19, 3, 1, 0, 1, "24,25"), sp(19, 2, 2), sp(14, 2, 2)],
    16: [sp(20, 4), sp(20, 4), sp(20, 4, 2), sp(21, 3), sp(21, 2, 1, 1), sp(21, 2, 2), sp(22, 3), sp(22, 2, 2),
         sp(23, 3), sp(23, 2, 2), sp(24, 3), sp(24, 3), sp(25, 3), sp(26, 3, 1, 0, 1, "51"), sp(26, 2, 2, 0, 1, "51"),
         sp(27, 3), sp(27, 2, 2), sp(25, 2, 2)],
    26: [sp(30, 3), sp(30, 2, 2), sp(31, 3), sp(31, 3), sp(31, 2, 2), sp(32, 3), sp(32, 3), sp(32, 2, 2),
         sp(34, 3), sp(34, 3), sp(34, 2, 2), sp(35, 3), sp(35, 2, 2), sp(34, 2, 1, 1), sp(34, 2, 2, 1), sp(38, 3),
         sp(37, 3), sp(37, 2, 2), sp(36, 2), sp(36, 3, 2), sp(38, 3), sp(30, 2), sp(38, 2, 2)],
    35: [sp(40, 3), sp(40, 2, 2), sp(41, 3), sp(41, 2, 2), sp(42, 3), sp(43, 3), sp(43, 2, 2), sp(44, 3),
         sp(44, 3), sp(45, 3), sp(45, 2, 2), sp(46, 3), sp(46, 2, 2), sp(42, 2, 2), sp(44, 2, 2)],
}
MIDBOSS_FIELDS = [38, 39, 40, 41, 42]


def point_rows():
    rows = []
    for field in (1, 8, 16, 26, 35):
        for p, (area, count, dx, dy, kind, second, limit, events) in enumerate(POINTS[field], start=1):
            rows.append([len(rows) + 1, field, p, area, AREA_NAME[area], count, dx, dy, kind, second or "",
                         limit, events, ""])
    for field in MIDBOSS_FIELDS:
        rows.append([len(rows) + 1, field, 1, "", "実験部屋", 1, 0, 0, 1, "", "", "", ""])
    return rows


POINT_HEADER = ["No", "FIELD_TAG", "pointNo", "areaNo", "areaName", "出現数", "X差分", "Y差分", "出現種別",
                "第2出現フラグ", "出現制限あり", "イベントno", "敵半減"]


def areas_needing(kind, second):
    need = set()
    for field, pts in POINTS.items():
        for area, count, dx, dy, k, sec, limit, events in pts:
            if k == kind and (sec or 0) == second:
                need.add(area)
    return need


def build_area_lists(fish):
    """Each area's first list (and the second list of areas 3, 21 and 34): (fish, weight) pairs."""
    lists = {}
    ground_first = areas_needing(2, 0)
    for layer, areas in LAYER_AREAS.items():
        pool = [n for n in LAYER_FISH[layer] if n not in BATTLE_ONLY and n not in ONLY_IN]
        pool.sort(key=lambda n: (fish[n].level, n))
        chunks = [[] for _ in areas]
        for i, n in enumerate(pool):
            chunks[min(len(areas) - 1, i * len(areas) // len(pool))].append(n)
        for k, area in enumerate(areas):
            entries = list(chunks[k])
            if k > 0:
                prev = [n for n in chunks[k - 1] if not fish[n].ground]
                entries += prev[-2:]
            for n in FORCED.get(area, []):
                if n not in entries:
                    entries.insert(0 if n in (15, 16, 55) else len(entries), n)
            if area in ground_first and not any(fish[n].ground for n in entries):
                extra = [n for n in pool if fish[n].ground]
                entries.append(extra[k % len(extra)])
            if not any(not fish[n].ground for n in entries):
                entries.append(next(n for n in pool if not fish[n].ground))
            # 135 stands right after 134.
            if 134 in entries and 135 in entries:
                entries.remove(135)
                entries.insert(entries.index(134) + 1, 135)
            lists[area] = [[(n, WEIGHT_BY_RANK[fish[n].rank]) for n in entries], []]
    # A ground fish listed where no ground point stands is never met, and the encyclopedia could
    # never be filled: it moves on to the next area of its layer that has one.
    for layer, areas in LAYER_AREAS.items():
        for k, area in enumerate(areas):
            if area in ground_first:
                continue
            stranded = [(n, w) for n, w in lists[area][0] if fish[n].ground]
            if not stranded:
                continue
            lists[area][0] = [(n, w) for n, w in lists[area][0] if not fish[n].ground]
            host = next(a for a in areas[k + 1:] + areas[:k] if a in ground_first)
            lists[host][0] += [e for e in stranded if e[0] not in [n for n, w in lists[host][0]]]
    ground_second = areas_needing(2, 1)
    for area, layer in ((3, 1), (21, 3), (34, 4)):
        base = [n for n, w in lists[area][0]]
        others = [n for n in LAYER_FISH[layer] if n not in base and n not in BATTLE_ONLY and n not in ONLY_IN]
        swim = [n for n in others if not fish[n].ground][-4:]
        ground = [n for n in others if fish[n].ground][-2:] if area in ground_second else []
        second = swim + ground
        lists[area][1] = [(n, max(2, WEIGHT_BY_RANK[fish[n].rank] // 2)) for n in second]
    return lists


SYUTUGEN_HEADER = ["No", "エリアNo", "エリア名", "出現数", "敵半減あり", "出現魚", "出現率", "出現魚2", "出現率2"]


def syutugen_rows(lists):
    totals = {}
    for field, pts in POINTS.items():
        for area, count, *_ in pts:
            totals[area] = totals.get(area, 0) + count
    rows = []
    for layer, areas in LAYER_AREAS.items():
        for area in sorted(areas):
            first, second = lists[area]
            rows.append([len(rows) + 1, area, AREA_NAME[area], totals.get(area, 0), "",
                         ",".join(str(n) for n, w in first), ",".join(str(w) for n, w in first),
                         ",".join(str(n) for n, w in second), ",".join(str(w) for n, w in second)])
    return rows
