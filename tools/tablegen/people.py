"""Who and what stands in the fields: FieldCharacterData, FieldCheckObjectData, EnemyPointData, EventPointData."""
from common import rng

# Placed characters per field: class -> numbers (the drawn clips' children "character_N").
PLACED = {
    1: {"NpcSensuikan_001": [1], "mobu_001": [3], "mobu_002": [32, 56, 67], "mobu_003": [2, 18, 26, 66],
        "mobu_004": [4, 24, 39, 43, 64, 65], "mobu_005": [6, 10, 27, 29], "mobu_006": [25, 31, 44],
        "mobu_007": [5, 35, 42, 69], "mobu_008": [7, 23, 34, 37], "NpcGonan_006": [8], "mobu_011": [46],
        "mobu_012": [13], "mobu_013": [14], "mobu_014": [40], "mobu_015": [9, 20], "mobu_016": [19, 36],
        "mobu_017": [41, 58, 68], "mobu_018": [28, 38], "mobu_021": [33], "mobu_022": [21], "mobu_025": [22],
        "mobu_031": [17], "mobu_041": [59], "mobu_047": [71], "NpcSio_016": [11], "NpcHuguoji_015": [12],
        "NpcUmi_018": [15], "NpcTetora_017": [16], "NpcTakara_005": [30, 48, 70], "NpcFriendFish_005": [45],
        "NpcFriendFish_006": [47], "NpcAkoya_004": [49], "NpcKaizoku_009": [50, 51, 52, 61, 62],
        "NpcKaizoku02_010": [53, 54, 55, 60, 63], "NpcFriendKame_001": [57]},
    2: {"NpcAkoya_004": [1, 4, 5, 6], "NpcPolice_003": [2, 3], "NpcKaizoku02_010": [7], "NpcKaizoku_009": [8]},
    3: {"mobu_004": [1]},
    4: {"mobu_006": [1, 7], "mobu_012": [2, 5], "mobu_005": [3, 6], "NpcTakara_005": [4]},
    5: {"NpcFriendFish_006": [1, 2]},
    6: {"mobu_011": [1], "mobu_010": [2]},
    7: {"NpcAkoya_004": [1, 2]},
    8: {"mobu_001": [26, 37], "mobu_002": [22, 25, 29, 36], "mobu_003": [13, 34, 44], "mobu_004": [12, 33, 45, 66],
        "mobu_007": [43], "mobu_008": [42], "mobu_012": [23, 32, 61], "mobu_013": [6, 21], "mobu_014": [35],
        "mobu_015": [47], "mobu_016": [7, 20], "mobu_018": [31, 40], "mobu_019": [19, 41], "mobu_023": [11],
        "mobu_024": [10], "mobu_029": [8, 27], "mobu_030": [4, 14, 28], "mobu_031": [16, 24], "mobu_032": [1, 68],
        "mobu_033": [2, 9, 30, 38, 58], "mobu_034": [3, 15, 18, 39], "mobu_035": [17], "mobu_036": [46],
        "mobu_039": [49, 50, 56, 70], "mobu_041": [63], "mobu_045": [48, 51, 69], "mobu_047": [71, 72, 73],
        "NpcYonnan_008": [5, 59], "NpcTakara_005": [52, 60, 64], "NpcKaizoku_009": [53, 62],
        "NpcKaizoku02_010": [54], "NpcPolice_003": [55], "NpcFriendFish_005": [57], "NpcMeito_019": [65, 67]},
    9: {"mobu_029": [1]},
    10: {"mobu_032": [1]},
    11: {"NpcYonnan_008": [1]},
    12: {"mobu_011": [1], "mobu_010": [2]},
    13: {"NpcFriendFish_007": [1, 2]},
    14: {"NpcMoriSen_007": [1, 2]},
    15: {"NpcMoriSen_007": [1, 2]},
    16: {"NpcKaizoku02_010": [1], "NpcKaizoku_009": [2], "mobu_008": [3], "mobu_018": [4], "mobu_003": [5, 18],
         "mobu_014": [6, 20], "mobu_015": [7], "mobu_016": [8], "mobu_006": [9, 16], "mobu_001": [10],
         "mobu_002": [11], "mobu_007": [12], "mobu_019": [13], "mobu_005": [14], "mobu_012": [15], "mobu_013": [17],
         "mobu_004": [19], "NpcTubu_012": [21, 24, 37], "mobu_010": [22, 36], "mobu_017": [23], "NpcMiru_011": [25],
         "NpcSanjo_013": [26, 27], "NpcFriendFish_008": [28], "NpcFriendFish_005": [29, 30, 31, 32, 33, 34, 35],
         "NpcAkoya_004": [38], "mobu_041": [39], "NpcTakara_005": [40], "NpcMeito_019": [41], "mobu_047": [42, 43]},
    17: {"mobu_004": [1]},
    18: {"mobu_012": [1], "mobu_007": [2]},
    19: {"mobu_004": [1], "mobu_015": [2]},
    20: {"mobu_008": [1]},
    21: {"NpcTubu_012": [1], "NpcMiru_011": [2], "mobu_006": [3], "NpcAkoya_004": [4, 7], "mobu_004": [5],
         "mobu_003": [6]},
    22: {"mobu_020": [1, 3], "mobu_009": [2, 4]},
    23: {"mobu_011": [1], "mobu_010": [2]},
    24: {"NpcFriendFish_008": [1, 4], "NpcMiru_011": [2], "NpcTubu_012": [3]},
    25: {"NpcMoriSen_007": [1, 2], "NpcMeito_019": [3], "NpcAkoya_004": [4]},
    26: {"NpcKaizoku_009": [1], "NpcKaizoku02_010": [2], "NpcFriendFish_005": [3, 32], "NpcMeito2_020": [4],
         "mobu_024": [5, 31], "NpcMasso_021": [6], "NpcMeito_019": [7], "NpcAkoya_004": [8], "NpcChonan_014": [9, 10],
         "mobu_022": [11, 18, 23], "mobu_026": [12, 26], "mobu_023": [13, 30], "mobu_021": [14, 24],
         "mobu_028": [15, 28], "mobu_025": [16, 25], "mobu_027": [17, 27], "mobu_038": [19, 20, 21, 22],
         "NpcTakara_005": [29], "mobu_041": [33], "mobu_047": [34, 35, 36]},
    27: {"mobu_027": [1], "mobu_028": [2]},
    28: {"mobu_038": [1]},
    29: {"mobu_038": [1, 2]},
    30: {"mobu_021": [1], "mobu_022": [2], "mobu_026": [3], "mobu_027": [4], "mobu_023": [5]},
    31: {"NpcMasso_021": [1, 2], "NpcMeito_019": [3], "mobu_024": [4], "mobu_023": [5], "mobu_027": [6],
         "mobu_025": [7]},
    32: {"mobu_011": [1], "mobu_010": [2]},
    33: {"NpcFriendFish_009": [1, 2]},
    35: {"NpcFriendFish_005": [1, 2], "NpcFriendFish_010": [3, 19], "NpcFriendFish_011": [4],
         "NpcTakara_005": [5, 8, 18, 20], "NpcAkoya_004": [6], "NpcAkoya2_022": [7, 9, 25, 26],
         "NpcFriendFish_006": [10, 14, 21], "NpcFriendFish_007": [11, 15, 22], "NpcFriendFish_008": [12, 16, 23],
         "NpcFriendFish_009": [13, 17, 24], "mobu_048": [27, 28]},
    37: {"mobu_041": [1, 2, 3, 4, 5, 6]},
    43: {"mobu_013": [1], "mobu_019": [2]},
    44: {"NpcKaizoku02_010": [1]},
    46: {"NpcFriendFish_012": [1]},
    47: {"mobu_032": [1, 5], "mobu_031": [2], "mobu_034": [3], "mobu_036": [4]},
    48: {"mobu_001": [1], "mobu_013": [2], "mobu_002": [3], "mobu_021": [4], "mobu_029": [5], "mobu_022": [6],
         "mobu_012": [7], "mobu_030": [8]},
    49: {"named_ebi_025": [1, 6], "named_ebiten_024": [2, 5, 7], "named_takoten_027": [3, 8], "named_tako_026": [4]},
}

MOB_NAMES = {
    1: "女の子", 2: "男の子", 3: "おばさん", 4: "お兄さん", 5: "漁師さん", 6: "おじさん", 7: "おばあさん", 8: "おじいさん",
    9: "探検家", 10: "ポリスさん", 11: "ポリスさん", 12: "女の子", 13: "男の子", 14: "お姉さん", 15: "お兄さん",
    16: "おじいさん", 17: "少年", 18: "お姉さん", 19: "おじいさん", 20: "探検家", 21: "女の子", 22: "男の子",
    23: "お姉さん", 24: "力持ち", 25: "お兄さん", 26: "おじさん", 27: "おばあさん", 28: "おじいさん", 29: "女の子",
    30: "男の子", 31: "お姉さん", 32: "お兄さん", 33: "子ども", 34: "おじさん", 35: "おばあさん", 36: "おじいさん",
    38: "サンタさん", 39: "商人", 41: "研究員", 45: "カイゾク見習い", 47: "旅人", 48: "魚神の使い",
}
NPC_NAMES = {
    "NpcSensuikan_001": "博士の潜水艦", "NpcAkoya_004": "アコヤ町長", "NpcAkoya2_022": "アコヤ町長",
    "NpcTakara_005": "タカラ", "NpcGonan_006": "四男", "NpcYonnan_008": "三男", "NpcPolice_003": "ポリスメン",
    "NpcKaizoku_009": "カイゾク団員", "NpcKaizoku02_010": "カイゾク団員", "NpcMoriSen_007": "モリ職人",
    "NpcMeito_019": "メイト", "NpcMeito2_020": "凍ったメイト", "NpcChonan_014": "長男", "NpcMasso_021": "マッソ",
    "NpcTubu_012": "ツブ", "NpcMiru_011": "ミル", "NpcSanjo_013": "三女", "NpcSio_016": "シオ",
    "NpcHuguoji_015": "フグおじ", "NpcUmi_018": "ウミ", "NpcTetora_017": "テトラ", "NpcFriendKame_001": "カメきち",
    "NpcFriendFish_005": "魚影", "NpcFriendFish_006": "カジキ", "NpcFriendFish_007": "ウツボ",
    "NpcFriendFish_008": "ホオジロサメ", "NpcFriendFish_009": "タテガミクラゲ", "NpcFriendFish_010": "ヌシ",
    "NpcFriendFish_011": "魚神さま", "NpcFriendFish_012": "アカメ", "named_ebi_025": "えび",
    "named_ebiten_024": "えび天", "named_takoten_027": "たこ天", "named_tako_026": "たこ",
}

# Areas in which the people of a layer stand: (first character, last character, area); later lines override.
LAYER_AREAS = {
    1: [(1, 71, 3), (1, 1, 1), (28, 28, 9), (33, 33, 5), (35, 35, 8), (36, 36, 10), (38, 38, 6), (40, 40, 7),
        (41, 41, 4), (42, 42, 2), (43, 43, 1), (45, 45, 9), (57, 57, 1), (71, 71, 8)],
    8: [(1, 73, 12), (5, 5, 17), (13, 16, 14), (17, 20, 16), (48, 51, 19), (52, 54, 19), (57, 57, 19), (59, 59, 17),
        (62, 62, 19), (65, 67, 18), (71, 73, 13)],
    16: [(1, 43, 21), (1, 2, 20), (22, 23, 22), (24, 24, 26), (26, 27, 27), (28, 28, 24), (29, 35, 27),
         (35, 35, 20), (42, 43, 20)],
    26: [(1, 36, 34), (1, 3, 30), (4, 4, 38), (9, 10, 36), (19, 22, 35), (32, 32, 32), (34, 36, 31)],
    35: [(1, 28, 42), (1, 1, 41), (2, 2, 43), (3, 4, 45), (5, 9, 45), (10, 17, 45), (19, 24, 45), (27, 27, 41), (28, 28, 43)],
}

# Characters kept hidden by the appear rule; the fields show them in their own scenes.
HIDDEN = {(1, n) for n in (30, 47, 48, 50, 51, 52, 53, 54, 55, 60, 61, 62, 63, 70)} | \
         {(8, n) for n in (60, 64)} | {(16, n) for n in (40,)} | \
         {(26, n) for n in (29,)} | {(35, n) for n in (5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                              21, 22, 23, 24, 25, 26)} | {(2, n) for n in (4, 5, 6, 7, 8)}
# The pirate gangs of layers 2 to 4 stand from their battle's event (talking to one of them opens
# the battle) until the event after it, when they have run away.
PIRATES = {(8, 52): (25, 26), (8, 53): (25, 26), (8, 54): (25, 26), (16, 1): (38, 39), (16, 2): (38, 39),
           (26, 1): (68, 69), (26, 2): (68, 69)}
# Layer 3's fish shapes leave for good with their story: the three shadows once the seaweeds are
# in (after event 44), the three fixed fish once all are won (after event 45), the pirates' fish
# with the pirates (after event 38). Standing on they would keep taking the action button from
# the people of the dunes.
FISH_GONE = {(16, 29): 45, (16, 30): 45, (16, 31): 45, (16, 32): 46, (16, 33): 46, (16, 34): 46, (16, 35): 39}
# Fixed fish and fish shadows: hunted from the action button, never talked to.
FISH_FIGURES = {(1, 45), (8, 57), (16, 29), (16, 30), (16, 31), (16, 32), (16, 33), (16, 34), (16, 35), (26, 3),
                (26, 32), (35, 1), (35, 2)}
# Characters that borrow another's conversation (their mob row of pattern 99 names it).
BORROWERS = {(1, 22), (1, 26), (1, 66), (8, 33), (8, 45), (16, 18), (26, 23)}
# Conversation patterns: (field, character) -> keys of patterns 2, 3, ...
PATTERNS = {
    (1, 6): [15, 16], (1, 2): [8, 22], (1, 3): [12, 60], (1, 4): [22], (1, 5): [19, 22], (1, 49): [16, 22, 93],
    (1, 65): [115, 22], (1, 14): [22, 36], (1, 17): [21], (1, 44): [16],
    (8, 1): [25, 36], (8, 2): [25], (8, 12): [36, 109], (8, 55): [25], (16, 3): [45, 57], (16, 10): [51, 55],
    (16, 25): [57], (16, 38): [57, 63], (26, 8): [73, 80], (26, 12): [68], (26, 14): [80], (35, 6): [90, 99],
    (21, 1): [57], (21, 2): [57], (2, 1): [16, 93, 101], (11, 1): [32, 33],
}
MOTIONS = ["none"] * 6 + ["random", "random", "sayu"]
FACINGS = ["front", "front", "front", "left", "right", "back"]


def _area_of(field, no):
    if field not in LAYER_AREAS:
        return ""
    area = ""
    for first, last, a in LAYER_AREAS[field]:
        if first <= no <= last:
            area = a
    return area


def _layer_name(field):
    from world import FIELDS
    return {f[0]: f[2] for f in FIELDS}[field]


CHARA_HEADER = ["No", "fieldNo", "areaNo", "areaName", "characterNo", "★名前メモ", "CharaName", "parts_mori_",
                "デフォルトの向き", "動きパターン", "動く範囲(半径)", "スピード", "使用No", "使いまわし会話"] + \
               [f"会話パターン{k}" for k in range(2, 12)] + \
               ["記入イベントNoから出現", "記入イベントNoから消滅", "アニメーション対象", "当たらない", "振り向かない",
                "倒れてる", "キャラ種別", "クエストキャラグラNo", "チェックアイコン座標_x", "チェックアイコン座標_y"]


def character_rows():
    from world import AREA_NAME
    rows = []
    for field in sorted(PLACED):
        cls_of = {}
        for cls, nos in PLACED[field].items():
            for n in nos:
                if n in cls_of:
                    raise ValueError(f"field {field}: character {n} placed twice")
                cls_of[n] = cls
        count = max(cls_of)
        if sorted(cls_of) != list(range(1, count + 1)):
            raise ValueError(f"field {field}: characters not numbered 1..{count}")
        for n in range(1, count + 1):
            cls = cls_of[n]
            area = _area_of(field, n)
            mob = cls.startswith("mobu_")
            mob_no = int(cls[5:]) if mob else 0
            memo = (MOB_NAMES.get(mob_no, "町の人") if mob else NPC_NAMES.get(cls, cls)) + f"（{cls}）"
            facing = rng.choice(FACINGS)
            motion = rng.choice(MOTIONS) if mob else "none"
            radius = rng.choice([80, 100, 120, 150]) if motion != "none" else ""
            speed = rng.choice([1, 2, 3]) if motion == "sayu" else ""
            name, mori, check_y, kind = "", -1, "", ""
            if cls.startswith("NpcMoriSen"):
                mori = 12
            if cls == "NpcPolice_003" or cls in ("mobu_010", "mobu_011"):
                mori = -1
            # The mayor at the fish god's altar holds a harpoon until the lost battle breaks it.
            if (field, n) == (35, 9):
                mori = 12
            if (field, n) in FISH_FIGURES:
                kind, facing, motion, radius, speed = 2, "left", "none", "", ""
            patterns = PATTERNS.get((field, n), [])
            appear = 99999 if (field, n) in HIDDEN else ""
            vanish = ""
            if (field, n) in PIRATES:
                appear, vanish = PIRATES[(field, n)]
            if (field, n) in FISH_GONE:
                vanish = FISH_GONE[(field, n)]
            tukai = 99 if (field, n) in BORROWERS else ""
            anim = ""
            if (field, n) == (1, 1):
                name, facing, motion, radius, speed, check_y = "おさかな博士", "front", "none", "", "", -200
            elif (field, n) == (1, 2):
                facing, motion, radius, speed = "front", "sayu", 120, 2
            elif (field, n) == (1, 3):
                facing, motion, radius, speed = "right", "none", "", ""
            elif (field, n) == (1, 31):
                name = "タカラパパ"
            elif (field, n) == (1, 57):
                appear, vanish, name = 102, 104, "カメきち"
            elif (field, n) == (1, 44):
                anim = "43"
            elif cls.startswith("NpcFriendFish") and kind != 2:
                check_y = -150
            if cls.startswith("named_"):
                motion, radius, speed = "random", 60, ""
            if field == 37:
                name = "研究員"
            if (field, n) == (2, 2) or (field, n) == (2, 3):
                # The chief's officers: the first bursts in during key 10 (nothing shows him by the
                # table), the second stands from the end of key 10; both leave at key 16.
                appear, vanish = (99999, 16) if n == 2 else (11, 16)
            quest_no = mob_no if mob else ""
            if field in (1, 8, 16, 26, 35) and mob and rng.random() < 0.25:
                check_y = rng.choice([-110, -120, -140])
            pat_cells = (patterns + [""] * 10)[:10]
            area_name = AREA_NAME.get(area, "") if area != "" else _layer_name(field)
            rows.append([len(rows) + 1, field, area, area_name, n, memo, name, mori, facing, motion, radius, speed,
                         "", tukai] + pat_cells + [appear, vanish, anim, "", 1 if kind == 2 else "", "", kind,
                                                    quest_no, "", check_y])
    return rows


# ---------------------------------------------------------------------------------------------
# Examinable objects per field: number -> (class, name, action or "", non-check, appear, vanish, patterns)
def _objs(spec):
    out = {}
    for nos, cls, name, *rest in spec:
        extra = dict(rest[0]) if rest else {}
        for n in nos:
            out[n] = (cls, name, extra)
    return out


R = range
OBJECTS = {
    1: _objs([((1, 2, 5, 6, 8, 9, 11, 12, 27), "map_kanban_01", "看板"), ((3, 4, 7, 10), "map_kanban_02", "看板"),
              ((13, 14, 15, 16, 17, 18, 19), "map_turibito", "釣り人", {"action": "話す"}),
              ((20,), "map_popechi_6", "???"), ((21, 22, 23, 24, 25, 28), "map_turi_esa_01", "釣りエサ"),
              ((26,), "map_shop_taore", "倒れた店員", {"vanish": 60}),
              ((29, 30), "map_zihanki", "自動販売機"), ((31, 32), "map_warppoint", "ワープ像"),
              ((33,), "map_tosenbo", "通せんぼ", {"vanish": 6}),
              ((34, 35), "map_check_mob", "町の人たち", {"appear": 99999}), ((36,), "map_Sensuikan", "潜水艦"),
              ((37,), "map_check_zizou_01", "おじぞうさん"), ((38,), "check_map_00_gacha", "ガチャガチャ")]),
    2: _objs([((1,), "map_soncho_bed", "ベッド", {"noncheck": 1, "vanish": 99}),
              ((2, 3, 4), "map_ataranai_check", "本棚")]),
    4: _objs([((1,), "map_furniture_bed_03", "ベッド", {"noncheck": 1, "vanish": 110}),
              ((2,), "map_furniture_bed_03_b", "ねむるタカラ", {"appear": 110, "vanish": 91}),
              ((3,), "map_furniture_bed_03", "ベッド", {"noncheck": 1, "appear": 91})]),
    7: _objs([((1,), "map_densetsu", "伝説のモリ", {"patterns": [100], "vanish": 102})]),
    8: _objs([((1, 2, 4, 6), "map_kanban_02", "看板"), ((3, 5, 7, 8, 9, 15), "map_kanban_01", "看板"),
              ((10, 11, 12, 13), "map_warppoint", "ワープ像"), ((14,), "map_2_syudan", "人だかり"),
              ((16,), "map_check_zizou_02", "おじぞうさん"), ((17,), "map_ataranai_check", "???"),
              ((18,), "check_map_00_gacha", "ガチャガチャ"), ((19,), "map_tosenbo", "通せんぼ", {"vanish": 25}),
              ((20, 21, 22), "map_monument_02", "石碑")]),
    14: _objs([((1,), "map_tukodome", "通行止め", {"noncheck": 1, "vanish": 23})]),
    15: _objs([((1,), "map_tukodome", "通行止め", {"noncheck": 1, "vanish": 37})]),
    16: _objs([((1, 5, 7, 9, 10, 11), "map_kanban_01", "看板"), ((2, 3, 4, 6, 8), "map_kanban_02", "看板"),
               ((12, 13, 14, 15, 16, 17), "map_warppoint", "ワープ像"),
               (tuple(R(18, 24)), "map_item_takaramono_15", "エメラルワカメ", {"vanish": 45}),
               (tuple(R(24, 35)), "map_gomi", "ゴミ", {"noncheck": 1, "vanish": 55}),
               ((35,), "map_item_takaramono_14", "リュック", {"vanish": 50}),
               ((36, 37), "map_tosenbo", "通せんぼ", {"vanish": 38}),
               ((38,), "map_check_zizou_03", "おじぞうさん"), ((39,), "map_atari_check", "???"),
               ((40, 41, 42), "map_item_takaramono_15", "エメラルワカメ", {"vanish": 46}),
               ((43,), "check_map_00_gacha", "ガチャガチャ")]),
    25: _objs([((1,), "map_tukodome", "通行止め", {"noncheck": 1, "vanish": 66})]),
    26: _objs([((1,), "map_tosenbo", "通せんぼ", {"vanish": 68}), ((2, 3, 4, 5, 6), "map_warppoint", "ワープ像"),
               ((7, 8, 10, 11, 14, 15, 16), "map_kanban_01", "看板"), ((9, 12, 13, 17, 18), "map_kanban_02", "看板"),
               ((19, 20), "map_tree", "氷の木"), ((21,), "map_check_zizou_04", "おじぞうさん"),
               (tuple(R(22, 31)), "effect_particle_anime_4", "キラキラ", {"noncheck": 1}),
               ((31,), "check_map_00_gacha", "ガチャガチャ")]),
    34: _objs([((1,), "map_tukodome_02", "とびら", {"vanish": 84})]),
    35: _objs([((1, 2, 3), "map_warppoint", "ワープ像"), ((4, 5, 6, 7, 13), "map_kanban_01", "看板"),
               ((8,), "map_kanban_02", "看板"), ((9, 10), "map_atari_check", "???"),
               ((11,), "map_check_masin", "ふしぎな機械"), ((12,), "map_check_noroi", "あやしいモリ", {"vanish": 94}),
               ((14,), "check_map_00_gacha", "ガチャガチャ"),
               ((15, 16), "map_tosenbo_wakame", "わかめの壁", {"vanish": 86})]),
    36: _objs([((1,), "map_furniture_book_03", "本")]),
    37: _objs([((1,), "map_takarabako_kara", "からっぽ"), ((2,), "map_takarabako_gold_kara", "からっぽ")]),
    43: _objs([((1,), "map_furniture_book_03", "本")]),
    45: _objs([((1,), "map_00_morigold", "金のモリ"), ((2,), "map_kanban_01", "看板")]),
    46: _objs([((1,), "map_furniture_book_03", "本")]),
    49: _objs([((1,), "map_00_daikon", "だいこん"), ((2, 3), "map_furniture_book_03", "本")]),
}

OBJECT_HEADER = ["No", "fieldNo", "objectNo", "★名前メモ", "objectName", "動作名", "使用No"] + \
                [f"会話パターン{k}" for k in range(2, 8)] + \
                ["記入イベントNoから出現", "記入イベントNoから消滅", "アニメーション対象", "調べられない",
                 "チェックアイコン座標_x", "チェックアイコン座標_y"]


def object_rows():
    rows = []
    for field in sorted(OBJECTS):
        objs = OBJECTS[field]
        if sorted(objs) != list(range(1, max(objs) + 1)):
            raise ValueError(f"field {field}: objects not numbered 1..{max(objs)}")
        for n in range(1, max(objs) + 1):
            cls, name, extra = objs[n]
            patterns = (extra.get("patterns", []) + [""] * 6)[:6]
            anim = "1" if (field, n) == (7, 1) else ""
            cy = rng.choice([-70, -80, -85.5, -90]) if not extra.get("noncheck") else ""
            name_cell = "" if name in ("看板",) and rng.random() < 0.3 else name
            rows.append([len(rows) + 1, field, n, f"{name}（{cls}）", name_cell, extra.get("action", "")] +
                        [""] + patterns + [extra.get("appear", ""), extra.get("vanish", ""), anim,
                                           extra.get("noncheck", ""), 0 if cy != "" else "", cy])
    return rows
