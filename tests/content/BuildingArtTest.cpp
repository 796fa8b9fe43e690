// The drawn clips of the sixty built kinds and the encounter mark carry the children the code
// reaches by name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"

namespace {

std::set<std::string> childrenOf(const rt::Symbol& s) {
    std::set<std::string> names;
    for (const auto& c : s.children) names.insert(c.name);
    return names;
}

TEST(BuildingArt, EveryKindHasTheChildrenItsCodeReads) {
    rt::Headless h;
    auto& lib = rt::Library::of(h.runtime());
    struct Kind {
        std::vector<std::string> names;
        std::vector<std::string> children;
    };
    const std::vector<std::string> priceGates = {
        "gate_01_lock",         "gate_02_lock",       "gate_03_lock",       "gate_04_lock",
        "gate_13_lockgray",     "gate_14_lockgray_b", "gate_15_lockgray_c", "gate_16_lockgray_d",
        "gate_17_door",         "gate_18_tenpura",    "gate_19_tenpura_b",  "gate_20_door_b",
        "gate_09_hashigo_lock", "gate_12_warp",       "gate_12_warp_b",     "gate_06_gomi_lock",
        "gate_06_wakame_lock",  "gate_08_dokan_lock", "gate_10_ice_lock",   "gate_11_tsurara_lock",
        "gate_iwa_05_lock"};
    const std::vector<Kind> kinds = {
        {priceGates, {"_hitArea", "unlock", "lock", "moneyDisp", "mejirusi", "_hitAreaKabe"}},
        {{"gate_12_warp"}, {"kanban"}},
        {{"gate_01", "gate_02"}, {"_hitArea", "unlock"}},
        {{"hokora_01"}, {"_hitArea", "unLock", "lock"}},
        {{"hokora_02", "hokora_03", "hokora_04", "tatemono_02"}, {"_hitArea", "kagi"}},
        {{"shop_01", "shop_02"}, {"_hitArea", "kagi", "character", "character2"}},
        {{"shop_03"}, {"_hitArea", "character", "shutter"}},
        {{"tatemono_23", "tatemono_24"}, {"_hitArea", "character"}},
        {{"tatemono_10"}, {"_hitArea", "kagi", "unLock"}},
        {{"tatemono_08"}, {"syouhin", "syohin"}},
        {{"uroko_door_01", "uroko_door_02", "uroko_door_03", "uroko_door_04", "uroko_door_05"},
         {"_hitArea", "kagi", "kagiAke"}},
        {{"tatemono_01", "tatemono_06", "tatemono_14", "tatemono_16", "tatemono_17", "tatemono_19",
          "tatemono_20", "tatemono_22", "tatemono_25", "tatemono_26", "nextFieldhasigo", "tatemono_03",
          "tatemono_11", "tatemono_15"},
         {"_hitArea"}},
        {{"tatemono_07", "tatemono_09", "tatemono_18", "tatemono_21", "tatemono_28", "tatemono_29"}, {}},
    };
    std::set<std::string> all;
    for (const auto& k : kinds) {
        for (const auto& n : k.names) {
            all.insert(n);
            ASSERT_TRUE(lib.hasSymbol(n)) << n;
            const auto have = childrenOf(*lib.symbol(n));
            for (const auto& c : k.children) EXPECT_TRUE(have.count(c)) << n << " lacks " << c;
        }
    }
    EXPECT_EQ(all.size(), 60u);
    const auto sign = childrenOf(*lib.symbol("gate_moneyDisp"));
    EXPECT_TRUE(sign.count("moneyText"));
}

TEST(BuildingArt, TheEncounterMarkStopsOnItsLastFrame) {
    rt::Headless h;
    auto mark = rt::Library::of(h.runtime()).createAs<rt::MovieClip>("mc.EncountMarkMC");
    rt::Stage::of(h.runtime()).addChild(mark);
    h.step(mark->totalFrames() + 3);
    EXPECT_EQ(mark->currentFrame(), mark->totalFrames());
    EXPECT_FALSE(mark->isPlaying());
}

}  // namespace
