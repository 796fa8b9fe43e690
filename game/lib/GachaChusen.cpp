/*
 * Draws the capsules of two gacha machines and writes each prize into the game state as soon as it
 * is drawn. The normal machine rolls against fixed tables; the dress-up machine rolls a tier
 * first, then picks from pools built out of the data tables, the release stage and the owned
 * flags. Its duplicates become tickets, and a ticket spin with nothing new gets one capsule
 * redrawn from pools of unowned items. The returned spin records only tell the caller what was
 * already granted, so granting from them again would pay twice. The stock queries at the end
 * change nothing.
 */
#include "lib/GachaChusen.h"

#include "Tables.h"
#include "engine/core/Runtime.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"

namespace gacha {

namespace {

using SM = StatusManager;

// The flags are indexed by item number, and only the value 1 means owned. A number outside the
// vector counts as not owned, so a short vector is harmless here.
bool owned(const std::vector<int>& flags, int no) {
    return no >= 0 && static_cast<std::size_t>(no) < flags.size() && flags[static_cast<std::size_t>(no)] == 1;
}

// A stage column puts an item in stock from that stage on; below 1 never.
bool inStock(int stage, int kaihou) {
    // At stage 3, for example, items marked 1 to 3 are in stock, while those marked 4 or 0 are
    // not.
    return stage >= 1 && stage <= kaihou;
}

// A random entry of a pool; 0 for an empty pool.
int pick(const std::vector<int>& pool, const Random& random) {
    // Without this check the range would run from 0 to -1. Item rows start at 1, so 0 can stand
    // for nothing drawn, and the dress-up draw tests for it.
    if (pool.empty()) return 0;
    return pool[static_cast<std::size_t>(random(0, static_cast<int>(pool.size()) - 1))];
}

// Owns a drawn item; true when it was new.
bool own(StatusManager& sm, int tier, int kind, int item) {
    // Both harpoon tiers share one set of owned flags, so the kind matters only for tier 3. There,
    // any kind other than head or body is treated as a friend item.
    if (tier == TOUSEN_1 || tier == TOUSEN_2) {
        if (owned(sm.getMoriVec, item)) return false;
        sm.setGetSoubiMori(item);
        return true;
    }
    switch (kind) {
        case KIND_HEAD:
            if (owned(sm.getKisekaeHeadVec, item)) return false;
            sm.setGetSoubiHead(item);
            return true;
        case KIND_BODY:
            if (owned(sm.getKisekaeBodyVec, item)) return false;
            sm.setGetSoubiBody(item);
            return true;
        default:
            if (owned(sm.getKisekaeFriendVec, item)) return false;
            sm.setGetSoubiFriend(item);
            return true;
    }
}

}  // namespace

// The runtime is looked up at each draw, not when the function is made, so a stored copy follows
// whichever runtime is current.
Random gameRandom() {
    return [](int min, int max) { return Tutility::getRandom(rt::Runtime::current().random(), min, max); };
}

// The limits on r are cumulative. A miracle capsule gives 5, 35 and 60 percent for its three
// branches, an ordinary one 1, 5, 10 and 84 percent. The second roll happens only in branches that
// split, so the number of random calls varies, which matters to a scripted random source.
void normalPrize(int miracleFlg, int capsule, int r, const Random& random, int& tier, int& item) {
    auto pair = [&](int lower, int upper) { return random(1, 100) <= 50 ? lower : upper; };
    if (miracleFlg == 1) {
        if (capsule == 1 || r <= 5) {
            tier = TOUSEN_1;
            item = ITEM_BATTLE_OMAMORI_3;
        } else if (r <= 40) {
            tier = TOUSEN_2;
            item = pair(ITEM_BATTLE_UOBITAN_2, ITEM_BATTLE_HERU_2);
        } else {
            tier = TOUSEN_2;
            item = pair(ITEM_BATTLE_UOBITAN_1, ITEM_BATTLE_HERU_1);
        }
        return;
    }
    if (r <= 1) {
        tier = TOUSEN_1;
        item = ITEM_BATTLE_OMAMORI_3;
    } else if (r <= 6) {
        tier = TOUSEN_2;
        item = pair(ITEM_BATTLE_UOBITAN_2, ITEM_BATTLE_HERU_2);
    } else if (r <= 16) {
        tier = TOUSEN_2;
        item = pair(ITEM_BATTLE_UOBITAN_1, ITEM_BATTLE_HERU_1);
    } else {
        tier = TOUSEN_3;
        item = random(1, 100) <= 90 ? ITEM_TAKARAMONO_UROKO_1 : ITEM_TAKARAMONO_UROKO_2;
    }
}

NormalSpin drawNormal(StatusManager& sm, int miracleFlg, const Random& random) {
    NormalSpin spin;
    sm.addGachaInterval(SM::GACHA_INTERVAL_MAX);
    for (int i = 0; i < 3; ++i) {
        int r = random(1, 100);
        // The roll above is spent even when it is replaced. An r of 1 falls in the top branch of
        // both tables, so the forced prize does not depend on miracleFlg.
        if (sm.gachaNormalFirstFlg == 0) {
            sm.setGachaNormalFirstFlg();
            r = 1;
        }
        int tier = 0, item = 0;
        normalPrize(miracleFlg, i + 1, r, random, tier, item);
        // Battle items and treasures use overlapping numbers (1 is valid in both), so the tier has
        // to decide which bag receives the item.
        if (tier == TOUSEN_3)
            sm.addItem4(item, 1);
        else
            sm.addItem2(item, 1);
        spin.tousenNoVec[static_cast<std::size_t>(i)] = tier;
        spin.itemNoVec[static_cast<std::size_t>(i)] = item;
    }
    return spin;
}

const std::vector<int>& Pools::ofKind(int kind) const {
    return kind == KIND_HEAD ? head : kind == KIND_BODY ? body : friends;
}

Pools buildPools(const StatusManager& sm, Tables& t, bool unownedOnly) {
    Pools p;
    const int kaihou = sm.gachaKaihouStat;
    // Rows are added in ascending order. With unownedOnly false, owned items stay in the pool, and
    // that is how duplicates can be drawn.
    auto add = [&](std::vector<int>& pool, int no, int stage, const std::vector<int>& flags) {
        if (inStock(stage, kaihou) && !(unownedOnly && owned(flags, no))) pool.push_back(no);
    };
    for (int no = 1; no <= SM::MORI_DATA_ROW; ++no) {
        const int stage = static_cast<int>(t.getMoriDataGachaSyubetu(no));
        const int lv = t.getMoriDataLevelUp(no);
        // The level-up column separates the harpoon pools: 3 goes to mori1 and 0 to mori2; any
        // other value goes to neither.
        if (lv == LEVELS_PER_TOP_HARPOON)
            add(p.mori1, no, stage, sm.getMoriVec);
        else if (lv == 0)
            add(p.mori2, no, stage, sm.getMoriVec);
    }
    for (int no = 1; no <= SM::KISEKAE_ATAMA_DATA_ROW; ++no)
        add(p.head, no, t.getKisekaeAtamaDataGachaSyubetu(no), sm.getKisekaeHeadVec);
    for (int no = 1; no <= SM::KISEKAE_KARADA_DATA_ROW; ++no)
        add(p.body, no, t.getKisekaeKaradaDataGachaSyubetu(no), sm.getKisekaeBodyVec);
    for (int no = 1; no <= SM::KISEKAE_FRIEND_DATA_ROW; ++no)
        add(p.friends, no, t.getKisekaeFriendDataGachaSyubetu(no), sm.getKisekaeFriendVec);
    return p;
}

// The table holds running totals of experience. Say level 10 spans 100 to 200, level 13 spans 500
// to 700, and the player has 150: the share is 0.5, the gain is (500 - 150) + 200 × 0.5 = 450, and
// the new total of 600 is again halfway.
void gainTopHarpoonLevels(StatusManager& sm, Tables& t) {
    const int level = sm.playerLevel;
    if (level >= SM::LEVEL_MAX) return;
    // From 197 on, three more levels would reach or pass the cap, leaving no full level to carry
    // the share into. At 198 this adds 2 levels.
    if (level > 196) {
        sm.levelUp(SM::LEVEL_MAX - level);
        return;
    }
    // Level 1 starts at zero experience, so row 0 is answered here and not looked up in the table.
    auto next = [&](int n) { return n <= 0 ? 0 : t.getRankDataNextLevelUpExp(n); };
    const double exp = sm.playerKeikenRui;
    const double from = next(level - 1), to = next(level);
    // Two equal thresholds would otherwise divide by zero; the share is then taken as 0.
    const double share = to > from ? (exp - from) / (to - from) : 0;
    const int gain = static_cast<int>((next(level + 2) - exp) + (next(level + 3) - next(level + 2)) * share);
    for (int i = 0; i < LEVELS_PER_TOP_HARPOON; ++i) sm.levelUp();
    sm.addKeikenVal(gain);
}

KisekaeSpin drawKisekae(StatusManager& sm, Tables& t, int useTiketFlg, const Random& random) {
    KisekaeSpin spin;
    // The pools are built once and include owned items, so all three capsules have the same odds.
    // Ownership is checked at grant time: the same new item drawn twice in one spin is new once
    // and a ticket the second time.
    const Pools pools = buildPools(sm, t, false);
    // The support flag at 1 forces tier 1 on the first capsule. With no such harpoon in stock it
    // is used up here, so that capsule keeps its ordinary roll.
    if (pools.mori1.empty() && sm.supportMoriGachaFlg == 1) sm.setSupportMoriGachaFlg(2);
    auto grant = [&](std::size_t i, int tier, int kind, int item) {
        spin.tousenNoVec[i] = tier;
        spin.itemNoVec[i] = item;
        if (tier == TOUSEN_3) spin.itemSyubetuVec[i] = kind;
        // The item test comes first so that 0, the result of an empty pool, never reaches the
        // owned flags.
        if (item > 0 && own(sm, tier, kind, item)) {
            spin.checkNewVec[i] = 1;
            if (tier == TOUSEN_1) {
                ++spin.newTopHarpoons;
                gainTopHarpoonLevels(sm, t);
            }
        } else {
            // A duplicate, or nothing to draw from: one gacha ticket instead.
            sm.addGachaTicket(1);
            ++spin.ticketsGained;
        }
    };
    for (std::size_t i = 0; i < 3; ++i) {
        int r = random(1, 100);
        if (i == 0 && sm.supportMoriGachaFlg == 1) {
            r = 1;
            sm.setSupportMoriGachaFlg(2);
        }
        // These limits give 1, 20 and 79 percent for the tiers. Within tier 3, a second roll
        // splits head, body and friend 40, 40 and 20.
        if (r <= KAKURITSU_MORI_LV) {
            grant(i, TOUSEN_1, 0, pick(pools.mori1, random));
        } else if (r <= KAKURITSU_MORI_NORMAL) {
            grant(i, TOUSEN_2, 0, pick(pools.mori2, random));
        } else {
            const int k = random(1, 100);
            const int kind = k <= 40 ? KIND_HEAD : k <= 80 ? KIND_BODY : KIND_FRIEND;
            grant(i, TOUSEN_3, kind, pick(pools.ofKind(kind), random));
        }
    }
    const bool anyNew = spin.checkNewVec[0] || spin.checkNewVec[1] || spin.checkNewVec[2];
    if (useTiketFlg == 1 && !anyNew) {
        // Only unowned items are in these pools, so the grants below cannot be duplicates and
        // their results need no check.
        const Pools left = buildPools(sm, t, true);
        const bool dressLeft = !left.head.empty() || !left.body.empty() || !left.friends.empty();
        std::vector<int> classes;
        if (!left.mori1.empty()) classes.push_back(TOUSEN_1);
        if (!left.mori2.empty()) classes.push_back(TOUSEN_2);
        if (dressLeft) classes.push_back(TOUSEN_3);
        // Nothing left to give: the three duplicates keep their tickets.
        if (!classes.empty()) {
            // One duplicate is about to be replaced, so its ticket is taken back: the spin's count
            // goes from 3 to 2.
            sm.addGachaTicket(-1);
            --spin.ticketsGained;
            const auto s = static_cast<std::size_t>(random(0, 2));
            const int r = random(1, 100);
            // The classes stand in ascending tier order. A single class is taken whatever r is; of
            // two, the rarer gets 10 percent, so with tiers 1 and 3 left an r of 10 gives tier 1
            // and 11 gives tier 3.
            int tier = classes.back();
            if (classes.size() == 3)
                tier = r <= KAKURITSU_MORI_LV       ? classes[0]
                       : r <= KAKURITSU_MORI_NORMAL ? classes[1]
                                                    : classes[2];
            else if (classes.size() == 2)
                tier = r <= 10 ? classes[0] : classes[1];
            spin.tousenNoVec[s] = tier;
            spin.checkNewVec[s] = 1;
            if (tier == TOUSEN_3) {
                // An empty kind passes to the next in the circle 1, 2, 3, 1. The search ends
                // because tier 3 is offered only when at least one dress pool has an item.
                int kind = random(1, 3);
                while (left.ofKind(kind).empty()) kind = kind % 3 + 1;
                const int item = pick(left.ofKind(kind), random);
                spin.itemNoVec[s] = item;
                spin.itemSyubetuVec[s] = kind;
                own(sm, tier, kind, item);
            } else {
                const int item = pick(tier == TOUSEN_1 ? left.mori1 : left.mori2, random);
                spin.itemNoVec[s] = item;
                own(sm, tier, 0, item);
                if (tier == TOUSEN_1) {
                    ++spin.newTopHarpoons;
                    gainTopHarpoonLevels(sm, t);
                }
            }
        }
    }
    return spin;
}

int unownedInClass(const StatusManager& sm, Tables& t, int syubetu) {
    const int kaihou = sm.gachaKaihouStat;
    int n = 0;
    if (syubetu == SM::GACHA_SYUBETU_MORI || syubetu == SM::GACHA_SYUBETU_MORI2) {
        // Harpoons that raise levels, and those that do not.
        for (int no = 1; no <= SM::MORI_DATA_ROW; ++no) {
            const bool top = t.getMoriDataLevelUp(no) > 0;
            // Skips harpoons of the class not asked for.
            if (top != (syubetu == SM::GACHA_SYUBETU_MORI)) continue;
            if (inStock(static_cast<int>(t.getMoriDataGachaSyubetu(no)), kaihou) && !owned(sm.getMoriVec, no))
                ++n;
        }
        return n;
    }
    const Pools left = buildPools(sm, t, true);
    return static_cast<int>(left.head.size() + left.body.size() + left.friends.size());
}

Stock stockOf(const StatusManager& sm, Tables& t) {
    // The loop needs the class constants to be consecutive, and it stops at the first class with
    // something left.
    for (int k = SM::GACHA_SYUBETU_MORI; k <= SM::GACHA_SYUBETU_KISEKAE; ++k)
        if (unownedInClass(sm, t, k) > 0) return Stock::Some;
    // With nothing left, stage 5 still reports Waiting and stage 6 reports Complete.
    return sm.gachaKaihouStat >= 6 ? Stock::Complete : Stock::Waiting;
}

}  // namespace gacha
