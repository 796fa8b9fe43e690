#!/usr/bin/env python3
"""Writes tools/field_cast.json: which class stands at each row of the field character table
("<fieldNo>:<characterNo>") and of the field check-object table ("obj:<fieldNo>:<objectNo>"), from
the cast's placements, and checks that every row of both tables has exactly one class and that
every placement has its row. Exits non-zero on a gap or a clash."""
import os
import re
import sys
import content_writer

ROOT = os.path.join(os.path.dirname(__file__), "..")
OUT = os.path.join(os.path.dirname(__file__), "field_cast.json")

CHARACTERS = """
NpcSensuikan_001: KAITEI 1
NpcPolice_003: KAITEI_02 55; UNIQUE_SONCHO 2, 3
NpcAkoya_004: DOUKUTSU 1, 2; HASIGO_03 4; KAITEI 49; KAITEI_03 38; KAITEI_04 8; KAITEI_05 6; UNIQUE_CAFE 4, 7; UNIQUE_SONCHO 1, 4, 5, 6
NpcTakara_005: KAITEI 30, 48, 70; KAITEI_02 52, 60, 64; KAITEI_03 40; KAITEI_04 29; KAITEI_05 5, 8, 18, 20; UNIQUE_TAKARA 4
NpcGonan_006: KAITEI 8
NpcMoriSen_007: HASIGO_01 1, 2; HASIGO_02 1, 2; HASIGO_03 1, 2
NpcYonnan_008: KAITEI_02 5, 59; UNIQUE_YONNAN 1
NpcKaizoku_009: KAITEI 50, 51, 52, 61, 62; KAITEI_02 53, 62; KAITEI_03 2; KAITEI_04 1; UNIQUE_SONCHO 8
NpcKaizoku02_010: KAITEI 53, 54, 55, 60, 63; KAITEI_02 54; KAITEI_03 1; KAITEI_04 2; ROOM_14 1; UNIQUE_SONCHO 7
NpcMiru_011: HOKORA_03 2; KAITEI_03 25; UNIQUE_CAFE 2
NpcTubu_012: HOKORA_03 3; KAITEI_03 21, 24, 37; UNIQUE_CAFE 1
NpcSanjo_013: KAITEI_03 26, 27
NpcChonan_014: KAITEI_04 9, 10
NpcHuguoji_015: KAITEI 12
NpcSio_016: KAITEI 11
NpcTetora_017: KAITEI 16
NpcUmi_018: KAITEI 15
NpcMeito_019: HASIGO_03 3; KAITEI_02 65, 67; KAITEI_03 41; KAITEI_04 7; UNIQUE_ZIMU 3
NpcMeito2_020: KAITEI_04 4
NpcMasso_021: KAITEI_04 6; UNIQUE_ZIMU 1, 2
NpcAkoya2_022: KAITEI_05 7, 9, 25, 26
named_ebiten_024: ROOM_18 2, 5, 7
named_ebi_025: ROOM_18 1, 6
named_tako_026: ROOM_18 4
named_takoten_027: ROOM_18 3, 8
mobu_001: KAITEI 3; KAITEI_02 26, 37; KAITEI_03 10; ROOM_17 1
mobu_002: KAITEI 32, 56, 67; KAITEI_02 22, 25, 29, 36; KAITEI_03 11; ROOM_17 3
mobu_003: KAITEI 2, 18, 26, 66; KAITEI_02 13, 34, 44; KAITEI_03 5, 18; UNIQUE_CAFE 6
mobu_004: KAITEI 4, 24, 39, 43, 64, 65; KAITEI_02 12, 33, 45, 66; KAITEI_03 19; ROOM_01 1; ROOM_04 1; ROOM_06 1; UNIQUE_CAFE 5
mobu_005: KAITEI 6, 10, 27, 29; KAITEI_03 14; UNIQUE_TAKARA 3, 6
mobu_006: KAITEI 25, 31, 44; KAITEI_03 9, 16; UNIQUE_CAFE 3; UNIQUE_TAKARA 1, 7
mobu_007: KAITEI 5, 35, 42, 69; KAITEI_02 43; KAITEI_03 12; ROOM_05 2
mobu_008: KAITEI 7, 23, 34, 37; KAITEI_02 42; KAITEI_03 3; ROOM_07 1
mobu_009: DOUKUTSU_02 2, 4
mobu_010: KAITEI_03 22, 36; UNIQUE_POLICE_01 2; UNIQUE_POLICE_02 2; UNIQUE_POLICE_03 2; UNIQUE_POLICE_04 2
mobu_011: KAITEI 46; UNIQUE_POLICE_01 1; UNIQUE_POLICE_02 1; UNIQUE_POLICE_03 1; UNIQUE_POLICE_04 1
mobu_012: KAITEI 13; KAITEI_02 23, 32, 61; KAITEI_03 15; ROOM_05 1; ROOM_17 7; UNIQUE_TAKARA 2, 5
mobu_013: KAITEI 14; KAITEI_02 6, 21; KAITEI_03 17; ROOM_13 1; ROOM_17 2
mobu_014: KAITEI 40; KAITEI_02 35; KAITEI_03 6, 20
mobu_015: KAITEI 9, 20; KAITEI_02 47; KAITEI_03 7; ROOM_06 2
mobu_016: KAITEI 19, 36; KAITEI_02 7, 20; KAITEI_03 8
mobu_017: KAITEI 41, 58, 68; KAITEI_03 23
mobu_018: KAITEI 28, 38; KAITEI_02 31, 40; KAITEI_03 4
mobu_019: KAITEI_02 19, 41; KAITEI_03 13; ROOM_13 2
mobu_020: DOUKUTSU_02 1, 3
mobu_021: KAITEI 33; KAITEI_04 14, 24; ROOM_11 1; ROOM_17 4
mobu_022: KAITEI 21; KAITEI_04 11, 18, 23; ROOM_11 2; ROOM_17 6
mobu_023: KAITEI_02 11; KAITEI_04 13, 30; ROOM_11 5; UNIQUE_ZIMU 5
mobu_024: KAITEI_02 10; KAITEI_04 5, 31; UNIQUE_ZIMU 4
mobu_025: KAITEI 22; KAITEI_04 16, 25; UNIQUE_ZIMU 7
mobu_026: KAITEI_04 12, 26; ROOM_11 3
mobu_027: KAITEI_04 17, 27; ROOM_08 1; ROOM_11 4; UNIQUE_ZIMU 6
mobu_028: KAITEI_04 15, 28; ROOM_08 2
mobu_029: KAITEI_02 8, 27; ROOM_02 1; ROOM_17 5
mobu_030: KAITEI_02 4, 14, 28; ROOM_17 8
mobu_031: KAITEI 17; KAITEI_02 16, 24; ROOM_16 2
mobu_032: KAITEI_02 1, 68; ROOM_03 1; ROOM_16 1, 5
mobu_033: KAITEI_02 2, 9, 30, 38, 58
mobu_034: KAITEI_02 3, 15, 18, 39; ROOM_16 3
mobu_035: KAITEI_02 17
mobu_036: KAITEI_02 46; ROOM_16 4
mobu_038: KAITEI_04 19, 20, 21, 22; ROOM_09 1; ROOM_10 1, 2
mobu_039: KAITEI_02 49, 50, 56, 70
mobu_041: KAITEI 59; KAITEI_02 63; KAITEI_03 39; KAITEI_04 33; UNIQUE_UROKO 1 to 6
mobu_045: KAITEI_02 48, 51, 69
mobu_047: KAITEI 71; KAITEI_02 71, 72, 73; KAITEI_03 42, 43; KAITEI_04 34, 35, 36
mobu_048: KAITEI_05 27, 28
NpcFriendFish_005: KAITEI 45; KAITEI_02 57; KAITEI_03 29 to 35; KAITEI_04 3, 32; KAITEI_05 1, 2
NpcFriendFish_006: HOKORA_01 1, 2; KAITEI 47; KAITEI_05 10, 14, 21
NpcFriendFish_007: HOKORA_02 1, 2; KAITEI_05 11, 15, 22
NpcFriendFish_008: HOKORA_03 1, 4; KAITEI_03 28; KAITEI_05 12, 16, 23
NpcFriendFish_009: HOKORA_04 1, 2; KAITEI_05 13, 17, 24
NpcFriendFish_010: KAITEI_05 3, 19
NpcFriendFish_011: KAITEI_05 4
NpcFriendFish_012: ROOM_15 1
NpcFriendKame_001: KAITEI 57
"""

OBJECTS = """
check_map_00_gacha: KAITEI 38; KAITEI_02 18; KAITEI_03 43; KAITEI_04 31; KAITEI_05 14
map_00_daikon: ROOM_18 1
map_00_morigold: HASIGO_05 1
map_2_syudan: KAITEI_02 14
map_Sensuikan: KAITEI 36
map_ataranai_check: KAITEI_02 17; UNIQUE_SONCHO 2, 3, 4
map_atari_check: KAITEI_03 39; KAITEI_05 9, 10
map_check_masin: KAITEI_05 11
map_check_noroi: KAITEI_05 12
map_densetsu: DOUKUTSU 1
map_furniture_bed_03: UNIQUE_TAKARA 1, 3
map_furniture_bed_03_b: UNIQUE_TAKARA 2
map_furniture_book_03: ROOM_12 1; ROOM_13 1; ROOM_15 1; ROOM_18 2, 3
map_item_takaramono_14: KAITEI_03 35
map_item_takaramono_15: KAITEI_03 18 to 23, 40 to 42
map_kanban_01: HASIGO_05 2; KAITEI 1, 2, 5, 6, 8, 9, 11, 12, 27; KAITEI_02 3, 5, 7, 8, 9, 15; KAITEI_03 1, 5, 7, 9, 10, 11; KAITEI_04 7, 8, 10, 11, 14, 15, 16; KAITEI_05 4, 5, 6, 7, 13
map_kanban_02: KAITEI 3, 4, 7, 10; KAITEI_02 1, 2, 4, 6; KAITEI_03 2, 3, 4, 6, 8; KAITEI_04 9, 12, 13, 17, 18; KAITEI_05 8
map_monument_02: KAITEI_02 21
map_monument_02_b: KAITEI_02 22
map_monument_02_c: KAITEI_02 20
map_popechi_6: KAITEI 20
map_soncho_bed: UNIQUE_SONCHO 1
map_takarabako_gold_kara: UNIQUE_UROKO 2
map_takarabako_kara: UNIQUE_UROKO 1
map_tosenbo: KAITEI 33; KAITEI_02 19; KAITEI_03 36, 37; KAITEI_04 1
map_tosenbo_wakame: KAITEI_05 15, 16
map_tree: KAITEI_04 19
map_tree_b: KAITEI_04 20
map_tukodome: HASIGO_01 1; HASIGO_02 1; HASIGO_03 1
map_tukodome_02: HASIGO_04 1
map_turibito_01: KAITEI 14
map_turibito_02: KAITEI 13
map_turibito_03: KAITEI 16
map_turibito_04: KAITEI 15
map_turibito_05: KAITEI 17
map_turibito_06: KAITEI 18
map_turibito_07: KAITEI 19
map_warppoint: KAITEI 31, 32; KAITEI_02 10 to 13; KAITEI_03 12 to 17; KAITEI_04 2 to 6; KAITEI_05 1 to 3
map_zihanki: KAITEI 29, 30
effect_particle_anime_4: KAITEI_04 22 to 30
map_check_mob_01: KAITEI 34
map_check_mob_02: KAITEI 35
map_check_zizou_01: KAITEI 37
map_check_zizou_02: KAITEI_02 16
map_check_zizou_03: KAITEI_03 38
map_check_zizou_04: KAITEI_04 21
map_gomi: KAITEI_03 24, 26, 29, 30, 32, 34
map_gomi_02: KAITEI_03 25, 27, 28, 31, 33
map_shop_taore: KAITEI 26
map_turi_esa_01: KAITEI 21 to 25, 28
"""


def field_numbers():
    nos = {}
    with open(os.path.join(ROOT, "content", "textfile", "FieldData.txt"), encoding="utf-8") as f:
        for i, line in enumerate(f):
            cells = line.rstrip("\n").split("\t")
            if i and len(cells) > 1:
                nos[cells[1]] = int(cells[0])
    return nos


def placements(text, fields):
    out = {}
    for line in text.strip().splitlines():
        cls, rest = line.split(":", 1)
        for part in rest.split(";"):
            m = re.match(r"\s*(\S+)\s+(.*)", part)
            tag, nums = m.group(1), m.group(2)
            for item in nums.split(","):
                item = item.strip()
                if " to " in item:
                    a, b = item.split(" to ")
                    ns = range(int(a), int(b) + 1)
                else:
                    ns = [int(item)]
                for n in ns:
                    key = (fields[tag], n)
                    if key in out:
                        raise SystemExit(f"{tag} {n} placed twice: {out[key]} and {cls}")
                    out[key] = cls.strip()
    return out


def table_keys(name, no_col):
    keys = []
    with open(os.path.join(ROOT, "content", "textfile", name), encoding="utf-8") as f:
        for i, line in enumerate(f):
            cells = line.rstrip("\n").split("\t")
            if i and len(cells) > no_col:
                keys.append((int(cells[1]), int(cells[no_col])))
    return keys


def main():
    fields = field_numbers()
    chars = placements(CHARACTERS, fields)
    objs = placements(OBJECTS, fields)
    problems = []
    result = {}
    rows = table_keys("FieldCharacterData.txt", 4)
    for key in rows:
        if key not in chars:
            problems.append(f"character row {key} has no placed class")
        else:
            result["%d:%d" % key] = chars[key]
    for key in set(chars) - set(rows):
        problems.append(f"character {key} ({chars[key]}) has no row")
    orows = table_keys("FieldCheckObjectData.txt", 2)
    for key in orows:
        if key not in objs:
            problems.append(f"object row {key} has no placed class")
        else:
            result["obj:%d:%d" % key] = objs[key]
    for key in set(objs) - set(orows):
        problems.append(f"object {key} ({objs[key]}) has no row")
    content_writer.write_json(OUT, result)
    for p in problems:
        print(p)
    print(f"{len(result)} placements written; {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
