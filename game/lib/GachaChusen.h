#pragma once
// The draws of the two gacha machines, apart from their shows: the normal machine's three
// battle items or scales, and the dress-up machine's three harpoons or dress items with their
// duplicates turned into gacha tickets, the ticket spin's guarantee of one new item and the
// levels a new top harpoon brings. Every draw grants at once through the game state; the
// random source is handed in (whole numbers from min to max, both ends included).
#include <array>
#include <functional>
#include <vector>

class StatusManager;
class Tables;

namespace gacha {

using Random = std::function<int(int min, int max)>;
// The game's random source (Tutility::getRandom over the runtime's generator).
Random gameRandom();

constexpr int TOUSEN_1 = 1, TOUSEN_2 = 2, TOUSEN_3 = 3;
constexpr int KIND_HEAD = 1, KIND_BODY = 2, KIND_FRIEND = 3;
constexpr int KAKURITSU_MORI_LV = 1, KAKURITSU_MORI_NORMAL = 21;
constexpr int LEVELS_PER_TOP_HARPOON = 3;
constexpr int PEARL_PRICE = 10, TICKET_PRICE = 5;

// Battle items and treasures of the normal machine.
constexpr int ITEM_BATTLE_UOBITAN_1 = 1, ITEM_BATTLE_UOBITAN_2 = 2, ITEM_BATTLE_HERU_1 = 4,
              ITEM_BATTLE_HERU_2 = 5, ITEM_BATTLE_OMAMORI_3 = 9;
constexpr int ITEM_TAKARAMONO_UROKO_1 = 1, ITEM_TAKARAMONO_UROKO_2 = 2;

struct NormalSpin {
    std::array<int, 3> tousenNoVec{};  // tiers 1 to 3
    std::array<int, 3> itemNoVec{};    // battle item (tiers 1, 2) or treasure (tier 3)
};
// One capsule by the table of its kind, r and (where the table splits) r2 drawn from 1 to 100.
// Capsule 1 of a miracle spin is always the revival charm.
void normalPrize(int miracleFlg, int capsule, int r, const Random& random, int& tier, int& item);
// Starts the cool-down, draws the three capsules (the very first spin of a game gives the
// revival charm in capsule 1) and puts them in the bag.
NormalSpin drawNormal(StatusManager& sm, int miracleFlg, const Random& random);

// The dress-up pools, in row order: items in stock at the current stage (owned or not, or only
// those not owned).
struct Pools {
    std::vector<int> mori1, mori2, head, body, friends;
    const std::vector<int>& ofKind(int kind) const;
};
Pools buildPools(const StatusManager& sm, Tables& t, bool unownedOnly);

struct KisekaeSpin {
    std::array<int, 3> tousenNoVec{};
    std::array<int, 3> itemNoVec{};
    std::array<int, 3> checkNewVec{};
    std::array<int, 3> itemSyubetuVec{};  // dress kind of a tier-3 capsule
    int newTopHarpoons = 0;               // new tier-1 prizes (3 levels each)
    int ticketsGained = 0;                // net tickets the spin gave back
};
// Draws and grants the three capsules; a ticket spin that brings nothing new redraws one of
// them among the items not owned. A draw into an empty pool gives one ticket and nothing.
KisekaeSpin drawKisekae(StatusManager& sm, Tables& t, int useTiketFlg, const Random& random);
// The levels one new tier-1 harpoon brings: the same share of level L + 3 as was held of L;
// from 197 only the levels left to 200, the experience kept.
void gainTopHarpoonLevels(StatusManager& sm, Tables& t);

// Items of a prize class (1 tier-1 harpoons, 2 tier-2 harpoons, 3 dress items) in stock and not
// owned.
int unownedInClass(const StatusManager& sm, Tables& t, int syubetu);
// What the dress-up machine can still give: 0 some class has stock, 1 every class waits for
// stock (below the last stage), 2 all complete (at the last stage).
enum class Stock { Some, Waiting, Complete };
Stock stockOf(const StatusManager& sm, Tables& t);

}  // namespace gacha
