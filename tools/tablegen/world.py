"""The world: fields, areas, gates, buildings (FieldData, FieldAreaData, LockData, FieldTatemonoData)."""
from common import num, pos6, write_table

# (no, tag, name, display name, tiles x, tiles y)
FIELDS = [
    (1, "KAITEI", "1層", "", 16, 3),
    (2, "UNIQUE_SONCHO", "1層：町長の家", "", 2, 1),
    (3, "ROOM_01", "1層：モブ家_1", "", 2, 1),
    (4, "UNIQUE_TAKARA", "1層：タカラの家", "", 2, 1),
    (5, "HOKORA_01", "1層：アクアのホコラ", "アクアのホコラ", 3, 1),
    (6, "UNIQUE_POLICE_01", "1層：交番_1", "", 2, 1),
    (7, "DOUKUTSU", "1層：洞窟", "", 3, 1),
    (8, "KAITEI_02", "2層", "", 16, 2),
    (9, "ROOM_02", "2層：モブ家_2", "", 2, 1),
    (10, "ROOM_03", "2層：モブ家_3", "", 2, 1),
    (11, "UNIQUE_YONNAN", "2層：四男の部屋", "秘密のお部屋", 2, 1),
    (12, "UNIQUE_POLICE_02", "2層：交番_2", "", 2, 1),
    (13, "HOKORA_02", "2層：コーラルのホコラ", "コーラルのホコラ", 3, 1),
    (14, "HASIGO_01", "1層：ハシゴ", "海底2層への道", 1, 3),
    (15, "HASIGO_02", "2層：ハシゴ", "海底3層への道", 1, 3),
    (16, "KAITEI_03", "3層", "", 16, 2),
    (17, "ROOM_04", "3層：モブ家_4", "", 2, 1),
    (18, "ROOM_05", "3層：モブ家_5", "", 2, 1),
    (19, "ROOM_06", "3層：モブ家_6", "", 2, 1),
    (20, "ROOM_07", "3層：モブ家_7", "", 2, 1),
    (21, "UNIQUE_CAFE", "3層：カフェ", "", 2, 1),
    (22, "DOUKUTSU_02", "3層：洞窟", "", 3, 1),
    (23, "UNIQUE_POLICE_03", "3層：交番_3", "", 2, 1),
    (24, "HOKORA_03", "3層：エメラルのホコラ", "エメラルのホコラ", 3, 1),
    (25, "HASIGO_03", "3層：ハシゴ", "海底4層への道", 1, 3),
    (26, "KAITEI_04", "4層", "", 16, 2),
    (27, "ROOM_08", "4層：モブ家_8", "", 2, 1),
    (28, "ROOM_09", "4層：モブ家_9", "", 2, 1),
    (29, "ROOM_10", "4層：モブ家_10", "", 2, 1),
    (30, "ROOM_11", "4層：モブ家_11", "", 2, 1),
    (31, "UNIQUE_ZIMU", "4層：ジム", "", 2, 1),
    (32, "UNIQUE_POLICE_04", "4層：交番_4", "", 2, 1),
    (33, "HOKORA_04", "4層：アイスのホコラ", "アイスのホコラ", 3, 1),
    (34, "HASIGO_04", "4層：ハシゴ", "海底5層への道", 1, 3),
    (35, "KAITEI_05", "5層", "", 16, 2),
    (36, "ROOM_12", "5層：モブ家_12", "", 2, 1),
    (37, "UNIQUE_UROKO", "ウロコ研究所", "ウロコ研究所", 4, 1),
    (38, "UNIQUE_MIDBOSS_01", "実験部屋", "", 2, 1),
    (39, "UNIQUE_MIDBOSS_02", "実験部屋", "", 2, 1),
    (40, "UNIQUE_MIDBOSS_03", "実験部屋", "", 2, 1),
    (41, "UNIQUE_MIDBOSS_04", "実験部屋", "", 2, 1),
    (42, "UNIQUE_MIDBOSS_05", "実験部屋", "", 2, 1),
    (43, "ROOM_13", "1層：モブ家_13", "", 2, 1),
    (44, "ROOM_14", "3層：モブ家_14", "", 2, 1),
    (45, "HASIGO_05", "1層：20万のはしご", "", 1, 3),
    (46, "ROOM_15", "1層：アカメの家", "アカメの家", 2, 1),
    (47, "ROOM_16", "2層：不良のたまり場", "裏路地", 3, 1),
    (48, "ROOM_17", "3層：ひみつきち", "ひみつきち", 3, 1),
    (49, "ROOM_18", "4層：てんあげ海域", "てんあげ海域", 4, 1),
]
LAYERS = [1, 8, 16, 26, 35]
LAYER_OF_FIELD = {1: 1, 8: 2, 16: 3, 26: 4, 35: 5}

# Field -> (money/pearl bonus no, chest no, light, particle, chest name)
FIELD_EXTRAS = {
    1: (1, 1, 1, 0, "金の宝箱"),
    8: (2, 2, 1, 0, "おしゃれな宝箱"),
    16: (3, 3, 3, 0, "玉手箱"),
    26: (4, 4, 0, 3, "氷の宝箱"),
    35: (None, 5, 3, 0, "金の宝箱"),
    37: (None, 6, 0, 0, "金の宝箱"),
    5: (None, None, 3, 0, ""),
    13: (None, None, 3, 0, ""),
    24: (None, None, 3, 0, ""),
    33: (None, None, 0, 3, ""),
    45: (None, None, 1, 0, ""),
}
ENEMY_FIELDS = set(LAYERS) | {38, 39, 40, 41, 42}


def field_rows():
    rows = []
    for no, tag, name, disp, tx, ty in FIELDS:
        bonus, chest, light, particle, chest_name = FIELD_EXTRAS.get(no, (None, None, 0, 0, ""))
        rows.append([no, tag, name, disp, tx, ty, bonus, bonus, chest, chest, light or "", particle or "",
                     1 if no in ENEMY_FIELDS else "", chest_name])
    return rows


FIELD_HEADER = ["No", "Tag", "名前", "表示名", "maxTileX", "maxTileY", "定期ボーナスNo_お金", "定期ボーナスNo_真珠",
                "たからばこ_ノーマル", "たからばこNo_ゴールド", "光出す", "パーティクル", "敵出現", "宝箱名"]

# ---------------------------------------------------------------------------------------------
# Areas. (area no, name, field, warp no, exist_spot, player x, player y, BGM)
AREAS = [
    (1, "博士の潜水艦", 1, 1, "", 1143.1, 690.0, "BGM_MAIN"),
    (2, "はしご前広場", 1, 2, "3", 980.0, 3300.0, "BGM_MAIN"),
    (3, "アクアタウン", 1, 3, "1,2,4", 4000.0, 3400.0, "BGM_town01"),
    (4, "大土管の向こう", 1, 4, "", None, None, "BGM_MAIN"),
    (5, "サンゴのこみち", 1, None, "", 1800.0, 2200.0, "BGM_map03_mori"),
    (6, "ゆらゆら海藻林", 1, None, "", 3800.0, 2100.0, "BGM_map03_mori"),
    (7, "ひみつの入り江", 1, None, "", 5600.0, 2300.0, "BGM_MAIN"),
    (8, "イソギンチャク原", 1, 5, "", 7200.0, 2000.0, "BGM_MAIN"),
    (9, "岩かげの谷", 1, None, "", 9600.0, 2100.0, "BGM_MAIN"),
    (10, "東の砂地", 1, 6, "", 9700.0, 3300.0, "BGM_MAIN"),
    (11, "2層はしご下", 8, 7, "", 641.0, 480.0, "BGM_main_2"),
    (12, "コーラルシティ", 8, 8, "1,2,4", 3000.0, 2200.0, "BGM_town02"),
    (13, "ホネ貝の丘", 8, None, "", 6500.0, 2200.0, "BGM_map01_itiba"),
    (14, "マンボウ通り", 8, 9, "3", 8200.0, 900.0, "BGM_main_2"),
    (15, "ワカメの小道", 8, None, "", 6700.0, 800.0, "BGM_main_2"),
    (16, "ヒトデ広場", 8, 10, "", 5100.0, 900.0, "BGM_map02_ningyo"),
    (17, "西のワカメ林", 8, None, "", 3000.0, 800.0, "BGM_main_2"),
    (18, "沈没船の入口", 8, 11, "", 9600.0, 700.0, "BGM_main_2"),
    (19, "カイゾクの隠れ家", 8, None, "", 9600.0, 2200.0, "BGM_main_2"),
    (20, "3層はしご下", 16, 12, "", 636.0, 449.0, "BGM_main_3"),
    (21, "エメラル村", 16, 13, "1,2,4", 4500.0, 800.0, "BGM_town03"),
    (22, "クラゲの洞", 16, None, "", 2200.0, 2000.0, "BGM_main_3"),
    (23, "西の岩場", 16, None, "", 800.0, 2000.0, "BGM_main_3"),
    (24, "東の崖", 16, 14, "3", 9000.0, 600.0, "BGM_main_3"),
    (25, "3層はしご前", 16, None, "", 8947.2, 2068.05, "BGM_main_3"),
    (26, "ホコラ入口", 16, 15, "", 6000.0, 2100.0, "BGM_main_3"),
    (27, "南の砂丘", 16, None, "", 3500.0, 2200.0, "BGM_main_3"),
    (28, "マボロシの浅瀬", 16, None, "", 9500.0, 2500.0, "BGM_main_3"),
    (29, "4層はしご下", 26, 16, "", 8899.0, 446.0, "BGM_main_4"),
    (30, "つらら峠", 26, None, "", 9000.0, 2200.0, "BGM_main_4"),
    (31, "氷の回廊", 26, 17, "", 6500.0, 2100.0, "BGM_main_4"),
    (32, "マグロ漁場", 26, None, "3", 4183.0, 1930.0, "BGM_main_4"),
    (33, "凍てつく淵", 26, None, "", 9800.0, 1500.0, "BGM_main_4"),
    (34, "サンタ村", 26, 18, "1,2,4", 5500.0, 850.0, "BGM_town04"),
    (35, "しろくま岩", 26, None, "", 2300.0, 800.0, "BGM_main_4"),
    (36, "ヒトデの浜", 26, 19, "", 700.0, 800.0, "BGM_main_4"),
    (37, "4層はしご前", 26, None, "", 1918.65, 2119.0, "BGM_main_4"),
    (38, "氷河の果て", 26, None, "", 700.0, 2100.0, "BGM_main_4"),
    (40, "5層はしご下", 35, 20, "", 1933.0, 446.0, "BGM_main_5"),
    (41, "深淵の入口", 35, None, "", 5500.0, 500.0, "BGM_main_5"),
    (42, "黒潮の谷", 35, 21, "1,2", 8800.0, 600.0, "BGM_main_5"),
    (43, "光る海溝", 35, None, "", 8800.0, 2100.0, "BGM_main_5"),
    (44, "沈黙の森", 35, 22, "", 5000.0, 2100.0, "BGM_main_5"),
    (45, "魚神の祭壇", 35, None, "", 1600.0, 2200.0, "BGM_uogami"),
    (46, "西の最果て", 35, 23, "", 700.0, 500.0, "BGM_main_5"),
]

# Single places: (field, name, BGM, position or None, hide banner)
SHRINE_IRIGUCHI = [52.55, -417.15, 266.9, 947.15, 266.9, 947.15]
LADDER_IRIGUCHI = [0, 328, 320, 202, 320, 202]
MIDBOSS_POS = [-324.15, -375.85, 644.15, 905.85, 644.15, 905.85]
SINGLE = {
    5: ("アクアのホコラ", "BGM_hokora", SHRINE_IRIGUCHI, 0),
    7: ("地下室", "BGM_hokora", [-1311, -38, 1631, 568, 1631, 568], 0),
    13: ("コーラルのホコラ", "BGM_hokora", SHRINE_IRIGUCHI, 0),
    11: ("秘密のお部屋", "BGM_tekoteko", [10, -20.85, 310, 550.85, 310, 550.85], 0),
    24: ("エメラルのホコラ", "BGM_hokora", SHRINE_IRIGUCHI, 0),
    22: ("洞窟", "BGM_tekoteko", [-400, -60, 720, 590, 720, 590], 0),
    33: ("アイスのホコラ", "BGM_hokora", SHRINE_IRIGUCHI, 0),
    14: ("海底2層へのはしご", "BGM_bukubuku", LADDER_IRIGUCHI, 1),
    15: ("海底3層へのはしご", "BGM_bukubuku", LADDER_IRIGUCHI, 1),
    25: ("海底4層へのはしご", "BGM_bukubuku", LADDER_IRIGUCHI, 1),
    34: ("海底5層へのはしご", "BGM_bukubuku", LADDER_IRIGUCHI, 1),
    45: ("20万のはしご", "BGM_uogami", [0, -2185, 320, 2715, 320, 2715], 0),
    46: ("アカメの家", "BGM_hokora", [-48, -287, 368, 817, 368, 817], 0),
    47: ("裏路地", "BGM_itazura", [-646, 9, 966, 520, 966, 520], 0),
    48: ("ひみつきち", "BGM_gacha", [-1293, -260, 1613, 790, 1613, 790], 0),
    49: ("てんあげ海域", "BGM_tenage", [-950, 164, 1270, 365, 1270, 365], 0),
    37: ("ウロコ研究所", "BGM_hokora", None, 0),
}
for n in range(1, 6):
    SINGLE[37 + n] = (f"研究所の部屋奥_{n}", "BGM_hokora", MIDBOSS_POS, 0)

# The table's order: each layer's areas, then the single places of that layer, ladders and the rest last.
AREA_ORDER = (
    [("a", n) for n in range(1, 11)] + [("s", 5), ("s", 7)]
    + [("a", n) for n in range(11, 20)] + [("s", 13), ("s", 11)]
    + [("a", n) for n in range(20, 29)] + [("s", 24), ("s", 22)]
    + [("a", n) for n in range(29, 39)] + [("s", 33)]
    + [("a", n) for n in range(40, 47)]
    + [("s", f) for f in (14, 15, 25, 34, 45, 46, 47, 48, 49, 37, 38, 39, 40, 41, 42)]
)

AREA_HEADER = ["No", "エリアNo", "名前", "FIELDNo", "振り分けNo", "warpNo", "exist_spot", "FIELD_X", "FIELD_Y",
               "PLAYER_X", "PLAYER_Y", "DEF_X", "DEF_Y", "BGM", "表示しない", "map_X", "map_Y", "マップ付属番号",
               "実績カウント"]


def area_rows():
    by_no = {a[0]: a for a in AREAS}
    rows, running = [], {}
    for kind, key in AREA_ORDER:
        r = len(rows) + 1
        if kind == "a":
            no, name, field, warp, spot, px, py, bgm = by_no[key]
            running[field] = running.get(field, 0) + 1
            p = pos6(px, py) if px is not None else [None] * 6
            map_x = round((px or 0) * 0.05625, 1)
            map_y = round((py or 0) * 0.05625 + 240 * (LAYER_OF_FIELD[field] - 1), 1)
            rows.append([r, no, name, field, running[field], warp, spot] + p + [bgm, "", map_x, map_y, no, 1])
        else:
            name, bgm, p, hide = SINGLE[key]
            p = p if p is not None else [None] * 6
            rows.append([r, "", name, key, 1, "", ""] + list(p) + [bgm, hide or "", "", "", "", ""])
    return rows


AREA_POS = {a[0]: (a[5], a[6]) for a in AREAS}
AREA_FIELD = {a[0]: a[2] for a in AREAS}
AREA_NAME = {a[0]: a[1] for a in AREAS}

# ---------------------------------------------------------------------------------------------
# Gates. Each: (gate, place, price, (px, py) or explicit six numbers or None, appear key,
#               move gate, move area, move field, boundary x, area 1, area 2, check x, check y)
P = "pos"


def gate(g, name, price, at=None, appear=0, mg=0, ma=0, mf=0, kx=None, a1=None, a2=None, cx=0, cy=-80):
    return dict(g=g, name=name, price=price, at=at, appear=appear, mg=mg, ma=ma, mf=mf, kx=kx, a1=a1, a2=a2,
                cx=cx, cy=cy)


def barrier(g, name, price, kx=None, a1=None, a2=None, cy=-95.5):
    return gate(g, name, price, None, kx=kx, a1=a1, a2=a2, cy=cy)


GATES = {
    1: [
        gate(1, "壊れた土管", 50, (1623.65, 3250.35), mg=2, ma=5, cy=-87.55),
        gate(2, "--", 0, (1702.4, 2300.15), mg=1, ma=3),
        gate(3, "壊れた土管", 120, (3301.25, 3352.8), mg=4, ma=6),
        gate(4, "--", 0, (3705.6, 2150.45), mg=3, ma=3),
        gate(5, "--", 0, (5212.3, 2248.9), mg=6, ma=7),
        gate(6, "壊れた土管", 300, (5503.75, 2351.2), mg=5, ma=6),
        gate(7, "壊れた土管", 500, (6001.15, 3300.6), mg=8, ma=8),
        gate(8, "--", 0, (7003.9, 2052.35), mg=7, ma=3),
        barrier(9, "大きな土管", 250, kx=6406.5, a1=3, a2=4),
        gate(10, "--", 0, (8502.45, 3351.7), mg=11, ma=9),
        gate(11, "--", 0, (9498.2, 2051.25), mg=10, ma=4),
        barrier(12, "岩", 400, kx=8955.35, a1=8, a2=9),
        barrier(13, "岩", 800, kx=8954.6, a1=4, a2=10),
        gate(14, "--", 0, (9801.3, 3251.45), mg=15, ma=1),
        gate(15, "壊れた土管", 1500, (1502.85, 801.2), mg=14, ma=10),
        gate(16, "魔法陣", 0, (640.35, 3167.4), appear=111, mg=888, mf=37, cy=-70),
        # arriving back from the 200,000 ladder lands in the town (the gate stands elsewhere)
        gate(17, "古いはしご", 200000, (4462, 3532), mg=1, mf=45),
        gate(18, "扉", 1000, (9919.55, 2215.3), mg=1, mf=46),
    ],
    2: [gate(1, "地下への階段", 0, (273.7, 741.45), appear=99, mg=1, mf=7)],
    7: [gate(1, "--", 0, [-1311.2, -38.4, 1631.2, 568.4, 1631.2, 568.4], mg=1, mf=2)],
    45: [gate(1, "--", 0, (321.3, 389.65), mg=17, mf=1)],
    46: [gate(1, "扉", 0, [-48.5, -287.25, 368.5, 817.25, 368.5, 817.25], mg=18, mf=1)],
    8: [
        gate(1, "--", 0, (9301.6, 2250.3), mg=2, ma=12),
        gate(2, "--", 0, (3602.15, 2251.85), mg=1, ma=19),
        barrier(3, "岩", 300, kx=5112.4, a1=12, a2=13),
        gate(4, "壊れた土管", 600, (6302.7, 2200.55), mg=13, ma=15),
        barrier(5, "わかめ", 400),
        gate(6, "壊れた土管", 900, (2501.35, 2300.2), mg=11, ma=17),
        barrier(7, "大きな土管", 1200, kx=5761.5, a1=15, a2=16),
        gate(8, "かくし扉", 5500, (1300.45, 2301.1), mg=1, mf=11),
        barrier(9, "わかめ", 700, kx=4458.2, a1=16, a2=17),
        barrier(10, "わかめ", 1000, kx=8936.7, a1=14, a2=18),
        gate(11, "--", 0, (2801.2, 700.65), mg=6, ma=12),
        gate(12, "--", 0, (9202.55, 800.4), mg=17, ma=19),
        gate(13, "--", 0, (6801.9, 701.35), mg=4, ma=13),
        gate(14, "はしご", 0, (641.3, 480.25), mg=999, mf=1),
        gate(15, "魔法陣", 0, (8455.6, 1810.45), mg=888, mf=37, cy=-70),
        gate(16, "壊れた土管", 800, (2728.4, 2055.15), mg=1, mf=47),
        gate(17, "--", 0, (8801.75, 2250.9), mg=12, ma=18),
    ],
    11: [gate(1, "--", 0, [10, -20.85, 310, 550.85, 310, 550.85], mg=8, mf=8)],
    47: [gate(1, "土管", 0, [-646.3, 9.15, 966.3, 520.85, 966.3, 520.85], mg=16, mf=8)],
    16: [
        barrier(1, "わかめ", 500, kx=2563.3, a1=20, a2=21),
        gate(2, "壊れた土管", 700, (3001.45, 850.3), mg=3, ma=22),
        gate(3, "--", 0, (2302.2, 2050.75), mg=2, ma=21),
        barrier(4, "岩", 800, kx=1267.8, a1=22, a2=23),
        barrier(5, "岩", 1000),
        barrier(6, "わかめ", 1500, kx=7662.5, a1=21, a2=24),
        gate(7, "壊れた土管", 1500, (8501.3, 700.85), mg=8, ma=25),
        gate(8, "--", 0, (8702.65, 2100.4), mg=7, ma=24),
        barrier(9, "ゴミ", 900, kx=7032.4, a1=25, a2=26),
        barrier(10, "ゴミ", 1200, kx=5109.9, a1=26, a2=27),
        # out of the cave the diver comes up on the southern dunes, far from its mouth
        gate(11, "洞窟", 0, (3476, 2105), mg=1, mf=22),
        barrier(12, "岩", 2000),
        gate(13, "はしご", 0, (636.45, 449.3), mg=999, mf=15),
        gate(14, "魔法陣", 0, [-9287.2, 136, 9607.2, 394.65, 9607.2, 394.65], mg=888, mf=37, cy=-70),
        gate(15, "壊れた土管", 30000, (307.4, 2218.8), mg=1, mf=48),
    ],
    22: [gate(1, "--", 0, (353.4, 640.6), mg=11, mf=16)],
    48: [gate(1, "土管", 0, [-1293.4, -260.2, 1613.4, 790.2, 1613.4, 790.2], mg=15, mf=16)],
    26: [
        gate(1, "--", 0, (9502.35, 2200.6), mg=2, ma=34),
        gate(2, "--", 0, (5801.15, 900.45), mg=1, ma=30),
        barrier(3, "つらら", 800, kx=8320.2, a1=30, a2=31),
        barrier(4, "つらら", 1500, kx=5103.5, a1=31, a2=32),
        gate(5, "壊れた土管", 2000, (4801.6, 2100.3), mg=6, ma=35),
        gate(6, "--", 0, (2602.25, 850.75), mg=5, ma=32),
        barrier(7, "つらら", 2500),
        barrier(8, "つらら", 3000, kx=3199.8, a1=34, a2=35),
        barrier(9, "氷", 5000, kx=1290.4, a1=35, a2=36),
        barrier(10, "つらら", 3500, kx=1277.7, a1=37, a2=38),
        gate(11, "はしご", 0, (8899.3, 446.6), mg=999, mf=25),
        gate(12, "魔法陣", 0, (4183.45, 1930.2), mg=888, mf=37, cy=-70),
        gate(13, "壊れた土管", 4000, (488.7, 2124.35), mg=1, mf=49),
    ],
    49: [gate(1, "土管", 0, [-950.35, 164.8, 1270.35, 365.2, 1270.35, 365.2], mg=13, mf=26)],
    35: [
        barrier(1, "岩", 3000, kx=3806.6, a1=40, a2=41),
        gate(2, "--", 0, (9001.25, 700.3), mg=3, ma=43),
        gate(3, "壊れた土管", 5000, (9002.4, 2100.55), mg=2, ma=42),
        barrier(4, "岩", 6000, kx=2489.3, a1=44, a2=45),
        barrier(5, "岩", 4000, kx=1287.9, a1=40, a2=46),
        gate(6, "はしご", 0, (1933.35, 446.4), mg=999, mf=34),
    ],
    37: [gate(1, "魔法陣", 0, [-131.4, -450.6, 451.4, 980.6, 451.4, 980.6], mg=888, mf=999, cx=0, cy=-70)],
}
# The order of the rows (field by field as the unlock numbers run).
LOCK_ORDER = [1, 2, 7, 45, 46, 8, 11, 47, 16, 22, 48, 26, 49, 35, 37]

FIELD_NAME = {f[0]: f[2] for f in FIELDS}

LOCK_HEADER = ["No", "箇所", "解放金額", "fieldTag", "gateNo", "FIELD_X", "FIELD_Y", "PLAYER_X", "PLAYER_Y",
               "DEF_X", "DEF_Y", "出現開始", "移動先ゲート", "移動先エリア", "移動先フィールド", "移動先エリア名",
               "移動先フィールド名", "KYOUKAI_X", "KYOUKAI_Y", "areaNo1", "areaNo2", "チェックアイコン座標_x",
               "チェックアイコン座標_y"]


def lock_rows():
    rows = []
    for field in LOCK_ORDER:
        for g in GATES[field]:
            no = len(rows) + 1
            at = g["at"]
            if at is None:
                p = [None] * 6
            elif len(at) == 2:
                p = pos6(*at)
            else:
                p = list(at)
            area_name = AREA_NAME.get(g["ma"], "") if g["ma"] else ""
            field_name = FIELD_NAME.get(g["mf"], "") if g["mf"] and g["mf"] != 999 else ""
            rows.append([no, g["name"], g["price"], field, g["g"]] + p +
                        [g["appear"] or "", g["mg"] or "", g["ma"] or "", g["mf"] or "", area_name, field_name,
                         g["kx"], "", g["a1"], g["a2"], g["cx"], g["cy"]])
    return rows


# ---------------------------------------------------------------------------------------------
# Buildings: (field, building, name, action, (px, py) or six numbers or None, lock text, unlock, shop, check y)
IN, SHOP, DOWN, TALK, LOOK = "入る", "ショップ", "おりる", "話す", "調べる"
PH = "---"


def b(field, no, name, action, at=None, lock=None, unlock=None, shop=None, cy=-90.5, cx=0):
    return dict(field=field, no=no, name=name, action=action, at=at, lock=lock, unlock=unlock, shop=shop, cx=cx,
                cy=cy)


BUILDINGS = [
    # Layer 1
    b(1, 1, PH, PH), b(1, 2, "アコヤの家", IN, (2918.5, 3082.75)), b(1, 3, PH, PH),
    b(1, 4, "ハントショップ", SHOP, (3320.4, 3110.25), lock=90001, unlock=20, shop=1, cy=-97.3),
    b(1, 5, "ドラッグストア", SHOP, (3980.15, 3112.6), lock=90002, unlock=14, shop=2, cy=-97.3),
    b(1, 6, "家", IN, [-3953.3, -3156.8, 4266.4, 3726.65, 4266.4, 3726.65]),
    b(1, 7, PH, PH), b(1, 8, "タカラの家", IN, (3534.4, 3107.65), lock=90003, unlock=18),
    b(1, 9, "ホコラ", IN, (5765.95, 2907.55), cy=-120.25),
    b(1, 10, PH, TALK, (4610.2, 3300.45)), b(1, 11, PH, TALK, (4950.7, 3301.2)), b(1, 12, PH, PH),
    b(1, 13, PH, TALK, (5320.35, 3350.8)), b(1, 14, PH, TALK, (2310.6, 3350.15)), b(1, 15, PH, TALK, (2650.25, 3352.4)),
    b(1, 16, PH, TALK, (5680.45, 3300.3)), b(1, 17, PH, TALK, (6000.8, 3301.75)), b(1, 18, PH, TALK, (6230.15, 3350.6)),
    b(1, 19, "はしご", DOWN, [-319.8, -2987.55, 639.8, 3517.55, 639.8, 3517.55], cy=-60.5),
    b(1, 20, "ウロコショップ", SHOP, (5050.3, 3108.45), cy=-97.3),
    b(1, 21, "交番", IN, [-2123.65, -3192, 2443.65, 3722, 2443.65, 3722]),
    b(1, 22, "家", IN, [-9692.7, -3161.65, 10012.7, 3691.65, 10012.7, 3691.65]),
    # Layer 2
    b(8, 1, "露店", LOOK, (3150.2, 2300.4)), b(8, 2, "露店", LOOK, (3400.85, 2301.3)),
    b(8, 3, "ドラッグストア", SHOP, (3650.6, 2236.85), shop=4, cy=-97.3),
    b(8, 4, "ハントショップ", SHOP, (3900.35, 2236.85), shop=3, cy=-97.3),
    b(8, 5, PH, PH),
    b(8, 6, "家", IN, [-1888.55, -1751, 2208.55, 2281, 2208.55, 2281]),
    b(8, 7, "交番", IN, [-2660.25, -1706.85, 2980.25, 2236.85, 2980.25, 2236.85]),
    b(8, 8, "家", IN, [-4061.6, -1706.85, 4381.6, 2236.85, 4381.6, 2236.85]),
    b(8, 9, PH, PH), b(8, 10, PH, PH),
    b(8, 11, "ホコラ", IN, [-1917.65, -975.1, 2237.65, 1505.1, 2237.65, 1505.1], lock=90004, unlock=35, cy=-120.25),
    b(8, 12, "はしご", DOWN, [-89.1, -1582.65, 409.1, 2112.65, 409.1, 2112.65], cy=-60.5),
    b(8, 13, PH, PH),
    # Layer 3
    b(16, 1, "カフェ", IN, (4300.45, 880.6)),
    b(16, 2, "家", IN, [-3488.25, -355.45, 3808.25, 885.45, 3808.25, 885.45]),
    b(16, 3, PH, PH), b(16, 4, PH, PH),
    b(16, 5, "交番", IN, [-6889.75, -356.8, 7209.75, 886.8, 7209.75, 886.8]),
    b(16, 6, PH, PH),
    b(16, 7, "家", IN, [-6145.75, -355.45, 6465.75, 885.45, 6465.75, 885.45]),
    b(16, 8, "ハントショップ", SHOP, (4700.3, 882.15), shop=5, cy=-97.3),
    b(16, 9, "ドラッグストア", SHOP, (5000.65, 881.4), shop=6, cy=-97.3),
    b(16, 10, "ウロコショップ", SHOP, (5300.2, 880.35), cy=-97.3),
    b(16, 11, "ホコラ", IN, [-5167.55, -1733.3, 5487.55, 2263.3, 5487.55, 2263.3], lock=90004, unlock=56, cy=-120.25),
    b(16, 12, PH, PH),
    b(16, 13, "テント", IN, [-7994.65, -279.3, 8314.65, 809.3, 8314.65, 809.3]),
    b(16, 14, PH, PH),
    b(16, 15, "テント", IN, [-9316.65, -1742, 9636.65, 2272, 9636.65, 2272]),
    b(16, 16, PH, PH),
    b(16, 17, "はしご", DOWN, [-8627.2, -1538.05, 8947.2, 2068.05, 8947.2, 2068.05], cy=-60.5),
    b(16, 18, "テント", IN, [-18.65, 127, 338.65, 403, 338.65, 403]),
    # Layer 4
    b(26, 1, PH, PH),
    b(26, 2, "家", IN, [-7105.2, -1765.55, 7425.2, 2295.55, 7425.2, 2295.55]),
    b(26, 3, PH, PH),
    b(26, 4, "ジム", IN, (5200.35, 880.15)),
    b(26, 5, "ハントショップ", SHOP, (5600.4, 882.6), shop=7, cy=-97.3),
    b(26, 6, "ドラッグストア", SHOP, (5900.75, 881.2), shop=8, cy=-97.3),
    b(26, 7, PH, PH),
    b(26, 8, "家", IN, [-6490, -353.55, 6810, 883.55, 6810, 883.55]),
    b(26, 9, "ホコラ", IN, [-7339.8, -291.95, 7659.8, 821.95, 7659.8, 821.95], lock=90004, unlock=79, cy=-120.25),
    b(26, 10, "教会", IN, [0, -348, 320, 878, 320, 878]),
    b(26, 11, "ウロコショップ", SHOP, (6200.25, 880.8), cy=-97.3),
    b(26, 12, "交番", IN, [-4347.4, -325.25, 4667.4, 855.25, 4667.4, 855.25]),
    b(26, 13, "はしご", DOWN, [-1598.65, -1589, 1918.65, 2119, 1918.65, 2119], cy=-60.5),
    b(26, 14, "家", IN, [-4037.2, -356.9, 4357.2, 886.9, 4357.2, 886.9]),
    # Layer 5
    b(35, 1, "テント", IN, [40.4, -350, 279.6, 880, 279.6, 880]),
    b(35, 2, "ハントショップ", SHOP, (8600.3, 600.45), shop=9, cy=-97.3),
    b(35, 3, "ドラッグストア", SHOP, (8900.55, 601.2), shop=10, cy=-97.3),
] + [
    b(37, n, "トビラ", LOOK, [-1662.6 - 100 * (n - 1), -313.8, 1982.6 + 100 * (n - 1), 843.8,
                            1982.6 + 100 * (n - 1), 843.8], lock=90004 + n, unlock=9990 + n, cy=-84.85)
    for n in range(1, 6)
] + [
    b(37, 6, "ウロコショップ", SHOP, None, shop=11, cy=-97.3),
    b(37, 7, "ウロコショップ", SHOP, None, shop=12, cy=-97.3),
]

TATEMONO_HEADER = ["No", "fieldNo", "TatemonoNo", "建物名", "動作名", "FIELD_X", "FIELD_Y", "PLAYER_X", "PLAYER_Y",
                   "DEF_X", "DEF_Y", "ロック中", "ロック解除", "ショップＩＤ", "チェックアイコン座標_x",
                   "チェックアイコン座標_y"]


def tatemono_rows():
    rows = []
    for k, bd in enumerate(BUILDINGS, start=1):
        # The running number repeats 52 once, as the authors' sheet did.
        running = k if k <= 52 else k - 1
        at = bd["at"]
        p = [None] * 6 if at is None else (pos6(*at) if len(at) == 2 else [round(v, 2) for v in at])
        check = [PH, PH] if bd["action"] == PH else [bd["cx"], bd["cy"]]
        rows.append([running, bd["field"], bd["no"], bd["name"], bd["action"]] + p +
                    [bd["lock"], bd["unlock"], bd["shop"]] + check)
    return rows
