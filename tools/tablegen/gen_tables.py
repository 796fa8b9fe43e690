#!/usr/bin/env python3
"""Writes the 39 data tables of content/textfile/ from the world, fish, goods and story definitions.

Run from anywhere: python3 tools/tablegen/gen_tables.py [--check]. The output is deterministic.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import fish  # noqa: E402
import fishdata  # noqa: E402
import goods  # noqa: E402
import kaiwa  # noqa: E402
import people  # noqa: E402
import story  # noqa: E402
import texts  # noqa: E402
import world  # noqa: E402


def main():
    os.makedirs(common.OUT_DIR, exist_ok=True)
    w = common.write_table
    counts = {}
    counts["FieldData.txt"] = w("FieldData.txt", world.FIELD_HEADER, world.field_rows())
    counts["FieldAreaData.txt"] = w("FieldAreaData.txt", world.AREA_HEADER, world.area_rows())
    species = fish.build_fish()
    lists = fish.build_area_lists(species)
    fish_rows, order = fishdata.fish_rows(species, lists)
    counts["FishData.txt"] = w("FishData.txt", fishdata.FISH_HEADER, fish_rows)
    counts["FishEyeData.txt"] = w("FishEyeData.txt", fishdata.EYE_HEADER, fishdata.eye_rows(species))
    counts["FishZukanSortData.txt"] = w("FishZukanSortData.txt", ["No", "FishNo"], fishdata.zukan_rows(order))
    counts["KaiwaMobuData.txt"] = w("KaiwaMobuData.txt", texts.kaiwa_header("mob"),
                                    kaiwa.numbered(kaiwa.crowd_rows()))
    for k in range(1, 7):
        name = f"KaiwaStory{k}Data.txt"
        counts[name] = w(name, texts.kaiwa_header("story"), kaiwa.numbered(kaiwa.story_rows(k)))
    counts["KaiwaCheckData.txt"] = w("KaiwaCheckData.txt", texts.kaiwa_header("check"),
                                     kaiwa.numbered(texts.check_rows() + kaiwa.check_rows()))
    counts["LockData.txt"] = w("LockData.txt", world.LOCK_HEADER, world.lock_rows())
    counts["RankData.txt"] = w("RankData.txt", goods.RANK_HEADER, goods.rank_rows())
    counts["FieldCharacterData.txt"] = w("FieldCharacterData.txt", people.CHARA_HEADER, people.character_rows())
    counts["FieldTatemonoData.txt"] = w("FieldTatemonoData.txt", world.TATEMONO_HEADER, world.tatemono_rows())
    counts["FieldCheckObjectData.txt"] = w("FieldCheckObjectData.txt", people.OBJECT_HEADER, people.object_rows())
    counts["Item1Data.txt"] = w("Item1Data.txt", goods.ITEM_HEADER_1, goods.item_rows(goods.ITEM1))
    counts["Item2Data.txt"] = w("Item2Data.txt", goods.ITEM_HEADER, goods.item_rows(goods.ITEM2))
    counts["Item3Data.txt"] = w("Item3Data.txt", goods.ITEM_HEADER, goods.item_rows(goods.ITEM3))
    counts["Item4Data.txt"] = w("Item4Data.txt", goods.ITEM_HEADER, goods.item_rows(goods.ITEM4, with_uroko=True))
    counts["EventData.txt"] = w("EventData.txt", story.EVENT_HEADER, story.event_rows())
    counts["ZissekiData.txt"] = w("ZissekiData.txt", goods.ZISSEKI_HEADER,
                                  [[k + 1, t, n, c] for k, (t, n, c) in enumerate(goods.ZISSEKI)])
    counts["TipsData.txt"] = w("TipsData.txt", goods.TIPS_HEADER, [[k + 1, t] for k, t in enumerate(goods.TIPS)])
    counts["ShopData.txt"] = w("ShopData.txt", goods.SHOP_HEADER, [list(s) for s in goods.SHOPS])
    counts["MoriData.txt"] = w("MoriData.txt", goods.MORI_HEADER, goods.mori_rows())
    counts["KisekaeAtamaData.txt"] = w("KisekaeAtamaData.txt", goods.KISEKAE_HEADER, goods.kisekae_rows("head"))
    counts["KisekaeKaradaData.txt"] = w("KisekaeKaradaData.txt", goods.KISEKAE_HEADER, goods.kisekae_rows("body"))
    counts["KisekaeFriendData.txt"] = w("KisekaeFriendData.txt", goods.KISEKAE_FRIEND_HEADER, goods.friend_rows())
    counts["EnemyPointData.txt"] = w("EnemyPointData.txt", fish.POINT_HEADER, fish.point_rows())
    counts["EnemySyutugenData.txt"] = w("EnemySyutugenData.txt", fish.SYUTUGEN_HEADER, fish.syutugen_rows(lists))
    by_layer = {layer: [n for a in fish.LAYER_AREAS[layer] for n, _ in lists[a][0]] for layer in fish.LAYER_AREAS}
    # Quests ask for the common fish of a layer, easiest first.
    by_layer = {k: sorted((n for n in set(v) if species[n].rank <= 4 and n not in (1, 2)),
                          key=lambda n: (species[n].level, n)) for k, v in by_layer.items()}
    area_text = {1: "海底1層", 2: "海底2層", 3: "海底3層", 4: "海底4層", 5: "海底5層"}
    quest_table = texts.quest_rows(by_layer, area_text)
    counts["QuestData.txt"] = w("QuestData.txt", texts.QUEST_HEADER, quest_table)
    names = {(r[1], r[4]): r[5] for r in people.character_rows()}
    quests = [(q[4], int(str(q[11]).split(",")[0]),
               names.get((int(str(q[11]).split(",")[0]), int(str(q[12]).split(",")[0])), "").split("（")[0],
               q[2] == texts.SAKANA) for q in sorted(quest_table, key=lambda q: q[4])]
    counts["KaiwaQuestData.txt"] = w("KaiwaQuestData.txt", texts.kaiwa_header("quest"),
                                     kaiwa.numbered(kaiwa.quest_rows(quests)))
    counts["QuestHosyuData.txt"] = w("QuestHosyuData.txt", goods.HOSYU_HEADER,
                                     [[k + 1, t, n] for k, (t, n) in enumerate(goods.HOSYU)])
    counts["EventPointData.txt"] = w("EventPointData.txt", story.EVENT_POINT_HEADER, story.event_point_rows())
    counts["BattleEventData.txt"] = w("BattleEventData.txt", story.BATTLE_HEADER, story.battle_rows())
    counts["KiyakuData.txt"] = w("KiyakuData.txt", texts.KIYAKU_HEADER, texts.kiyaku_rows(texts.KIYAKU))
    counts["Kiyaku2Data.txt"] = w("Kiyaku2Data.txt", texts.KIYAKU_HEADER, texts.kiyaku_rows(texts.KIYAKU2))
    for name, n in counts.items():
        print(f"{name:28} {n:5d} rows")
    print(f"{len(counts)} files")


if __name__ == "__main__":
    main()
