// The conversation box's branches on the diver's holdings, outfits, harpoons, encyclopedia,
// preserve, order quests and the field's chests, its recovery gifts, and the cursed and
// legendary harpoons' grants on written tables.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaBoxWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;
using SM = StatusManager;

// A scene double whose field has treasure chests to look at.
class ChestOwner : public KaiwaOwnerDouble {
  public:
    // The question is recorded before it is answered, so a test can check what was asked as well
    // as the result. Only chest number 1 can be visible; any other number gives false.
    bool kaiwaTakarabakoVisible(bool gold, int n) const override {
        asked.push_back({gold, n});
        return n == 1 && (gold ? goldChest : chest);
    }
    bool chest = false;
    bool goldChest = false;
    // It is mutable because the const query above appends to it.
    mutable std::vector<std::pair<bool, int>> asked;
};

// The tag row carries this sound in each conversation built by open, so its play count tells
// whether the row's sound ran or was passed over.
constexpr const char* SE_ROW = "SE_doramuroru";
// Seeing this text means the tag row displayed itself; the branch cases expect a label, the
// following row or nothing instead.
constexpr const char* TAG_TEXT = "みえない";
constexpr const char* NEXT_TEXT = "つぎ";

// The storyNo labels any branch here may land on; label s shows "sN".
constexpr int LABELS[] = {1, 2, 3, 4, 5, 7, 10, 11, 12, 14, 15, 27, 31, 43, 46, 52, 56, 61, 888};

// The fixture builds one small conversation around a tag and lets the box run it, so the text on
// show tells where the tag led.
class BranchTags : public KaiwaBoxWorld<ChestOwner> {
  protected:
    // Conversation 1001: the tag row (with a sound effect), the following row, then one row
    // per label; the box opens and runs its first row.
    void open(const std::string& tag, const std::string& arg = "", int jump1 = 0, int jump2 = 0,
              const std::function<void(SM&)>& prepare = {}) {
        KaiwaRow first{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, tag}, {K_TEXT, TAG_TEXT}, {K_EVENT, arg}}};
        first.cells[K_SE] = SE_ROW;
        // A jump of 0 leaves the cell out altogether rather than writing "0" into it.
        if (jump1) first.cells[K_JUMP1] = std::to_string(jump1);
        if (jump2) first.cells[K_JUMP2] = std::to_string(jump2);
        // The following row has no storyNo, so its text shows that the box simply went on to the
        // next row and did not jump to a label.
        std::vector<KaiwaRow> rows{first, {{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, NEXT_TEXT}}}};
        for (int s : LABELS)
            rows.push_back({{{K_FIELD, "1"},
                             {K_ID, "1001"},
                             {K_TEXT, "s" + std::to_string(s)},
                             {K_STORYNO, std::to_string(s)}}});
        // The base call is qualified because this class's own open hides the one it inherits.
        KaiwaBoxWorld::open(rows, prepare);
    }
};

void seeFish(SM& sm, int from, int to) {
    // Both ends are included, so 1 to 19 marks nineteen fish. An index outside the vector throws
    // through at().
    for (int i = from; i <= to; ++i) sm.watchFishVec.at(static_cast<std::size_t>(i)) = 1;
}

// What the row leads to: "sN" the label N, NEXT_TEXT the following row, "" nothing (the box
// waits without text and a tap runs the following row).
struct BranchCase {
    const char* tag;
    const char* arg;
    std::function<void(SM&)> prepare;
    const char* shown;
    // True when the tag row's sound has been played by the time the target text shows, false when
    // the branch leaves without it.
    bool soundFirst = false;
};

TEST_F(BranchTags, EachBranchLandsOnItsLabelForTheGameState) {
    // The helpers return lambdas that capture by value, because they run later, when the world is
    // prepared, and the helper's arguments are gone by then.
    auto item4 = [](int item, int n) { return [=](SM& sm) { sm.getItem4Vec.at(item) = n; }; };
    // Both kinds are needed and neither makes up for the other: 10 normal and 1 rare reach s52,
    // while 9 with 5 and 30 with 0 both fall back to s46.
    auto scales = [](int normal, int rare) {
        return [=](SM& sm) {
            sm.getItem4Vec.at(SM::ITEM_TAKARAMONO_UROKO_1) = normal;
            sm.getItem4Vec.at(SM::ITEM_TAKARAMONO_UROKO_2) = rare;
        };
    };
    // The fish fill the preserve from slot 0 in the order given; the other slots are left alone.
    auto preserve = [](std::vector<int> fish) {
        return [=](SM& sm) {
            for (std::size_t k = 0; k < fish.size(); ++k) sm.ikesuVec.at(k) = fish[k];
        };
    };
    auto seen = [](int count) { return [=](SM& sm) { seeFish(sm, 1, count); }; };
    const std::function<void(SM&)> none = [](SM&) {};
    // Thresholds are tested on both sides. With "10,3,4", level 9 goes to label 3 and level 10 to
    // label 4. For event_bunki_hakase, 19 fish give s2, 20 to 59 give s12, 60 gives s31, 180 to
    // 249 give s46 and 250 gives s61.
    const BranchCase cases[] = {
        {"event_check_taiya", "", item4(SM::ITEM_TAKARAMONO_POPECHI_2, 1), "s7"},
        {"event_check_taiya", "", item4(SM::ITEM_TAKARAMONO_POPECHI_3, 1), NEXT_TEXT},
        {"event_check_dori", "", item4(SM::ITEM_TAKARAMONO_POPECHI_3, 2), "s11"},
        {"event_check_dori", "", none, NEXT_TEXT},
        {"event_check_kusa", "", item4(SM::ITEM_TAKARAMONO_POPECHI_4, 1), "s15"},
        {"event_check_kusa", "", item4(SM::ITEM_TAKARAMONO_POPECHI_2, 1), NEXT_TEXT},
        {"event_masso_bunki", "", none, "s2"},
        {"event_masso_bunki", "", item4(SM::ITEM_TAKARAMONO_SUSHI, 1), "s3"},
        {"event_masso_bunki", "", item4(SM::ITEM_TAKARAMONO_SUSHI, 2), "s4"},
        {"event_masso_bunki", "", item4(SM::ITEM_TAKARAMONO_SUSHI, 3), ""},
        {"event_bunki_hoshi", "", preserve({SM::OTUKAI_OOKI_HITODE_NO, SM::OTUKAI_TISAI_HITODE_NO}), "s5"},
        {"event_bunki_hoshi", "", preserve({SM::OTUKAI_TISAI_HITODE_NO}), "s7"},
        {"event_bunki_hoshi", "", preserve({SM::OTUKAI_OOKI_HITODE_NO}), "s27"},
        {"event_bunki_hoshi", "", preserve({SM::OTUKAI_AJI_NO}), ""},
        {"event_quest_bunki", "", [](SM& sm) { sm.orderQuestVec.at(1).at(0) = SM::QUEST_STAT_IRAIMAE; },
         "s12"},
        {"event_quest_bunki", "", [](SM& sm) { sm.orderQuestVec.at(1).at(0) = SM::QUEST_STAT_IRAIMAE + 1; },
         "s14"},
        {"event_BunkiUranai", "10,3,4", [](SM& sm) { sm.playerLevel = 9; }, "s3"},
        {"event_BunkiUranai", "10,3,4", [](SM& sm) { sm.playerLevel = 10; }, "s4"},
        {"event_bunki_hakase", "", seen(19), "s2"},
        {"event_bunki_hakase", "", seen(20), "s12"},
        {"event_bunki_hakase", "", seen(59), "s12"},
        {"event_bunki_hakase", "", seen(60), "s31"},
        {"event_bunki_hakase", "", seen(180), "s46"},
        {"event_bunki_hakase", "", seen(249), "s46"},
        {"event_bunki_hakase", "", seen(250), "s61"},
        // Fish 331 is not counted, fish 201 is.
        {"event_bunki_hakase", "",
         [](SM& sm) {
             // Twenty fish are seen in all, which would reach s12 if 331 counted; landing on s2
             // shows that it does not.
             seeFish(sm, 1, 19);
             seeFish(sm, 331, 331);
         },
         "s2"},
        {"event_bunki_hakase", "",
         [](SM& sm) {
             // The same nineteen plus fish 201 make a counted twenty, so this one does reach s12.
             seeFish(sm, 1, 19);
             seeFish(sm, 201, 201);
         },
         "s12"},
        {"event_doukutu_bunki", "", [](SM& sm) { sm.getKisekaeBodyVec.at(108) = 1; }, "s14", true},
        {"event_doukutu_bunki", "", [](SM& sm) { sm.getKisekaeBodyVec.at(107) = 1; }, "s1", true},
        {"event_himitukiti_bunki", "", [](SM& sm) { sm.getKisekaeBodyVec.at(56) = 1; }, "s43", true},
        {"event_himitukiti_bunki", "", none, "s1", true},
        {"event_tenage_bunki", "", [](SM& sm) { sm.getKisekaeBodyVec.at(64) = 1; }, "s10", true},
        {"event_tenage_bunki", "", none, "s1", true},
        {"event_bunki_uroken", "", [](SM& sm) { sm.getMoriVec.at(10) = 1; }, "s56", true},
        {"event_bunki_uroken", "", none, "s43", true},
        {"event_bunki_uroken_Tarin", "", scales(10, 1), "s52", true},
        {"event_bunki_uroken_Tarin", "", scales(9, 5), "s46", true},
        {"event_bunki_uroken_Tarin", "", scales(30, 0), "s46", true},
        {"event_check_get_kaihuku", "3", [](SM& sm) { sm.getKaihukuItemVec.at(3) = 1; }, "s888"},
        {"event_check_get_kaihuku", "3", [](SM& sm) { sm.getKaihukuItemVec.at(2) = 1; }, NEXT_TEXT},
    };
    for (const BranchCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " -> " + c.shown);
        // Every case gets the jumps 12 and 14. A result such as s7 or s888 therefore shows a label
        // that comes from the tag itself, not from the jump cells.
        open(c.tag, c.arg, 12, 14, c.prepare);
        EXPECT_EQ(typed(), c.shown);
        // The count is compared with a plain 0 or 1 and not with an earlier reading, so it depends
        // on the fresh() call that ends each round.
        EXPECT_EQ(world->soundsPlayed(SE_ROW), c.soundFirst ? 1 : 0);
        if (std::string(c.shown).empty()) {
            tapNext();
            EXPECT_EQ(typed(), NEXT_TEXT) << "a row that matched nothing waits for a tap";
        }
        fresh();
    }
}

TEST_F(BranchTags, TheChestBranchesLookAtTheFieldsFirstChestOfTheirKind) {
    struct Case {
        const char* tag;
        bool chest, goldChest;
        const char* shown;
        bool gold;
    };
    // Only one kind of chest is visible in each case, so a tag that looked at the wrong kind would
    // land on the other label.
    const Case cases[] = {{"event_chk_takara", true, false, "s12", false},
                          {"event_chk_takara", false, true, "s14", false},
                          {"event_chk_takara_gold", false, true, "s12", true},
                          {"event_chk_takara_gold", true, false, "s14", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.shown);
        owner.chest = c.chest;
        owner.goldChest = c.goldChest;
        open(c.tag, "", 12, 14);
        EXPECT_EQ(typed(), c.shown);
        // Exactly one question is expected, about chest 1 of the tag's own kind. A question left
        // over from the round before would also fail this.
        EXPECT_EQ(owner.asked, (std::vector<std::pair<bool, int>>{{c.gold, 1}}));
        fresh();
    }
}

TEST_F(BranchTags, RecoveryGiftsOneToFourAreGivenOnceAndOthersGoOnEmptyHanded) {
    // The gifts are the recovery items (the air cylinders), never the tools of the same number.
    const char* cylinders[] = {"", "ミニボンベ", "ボンベ", "ビッグボンベ", "スーパーボンベ"};
    // 5 is the first number past the gifts: its row still goes on to the next one, but nothing is
    // handed out.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        open("event_getkaihuku", std::to_string(n));
        EXPECT_EQ(typed(), NEXT_TEXT) << "the gift row goes on without its text";
        EXPECT_EQ(world->soundsPlayed(SE_ROW), 0) << "silently";
        const SM& sm = world->sm();
        for (int k = 1; k <= 5; ++k) {
            // With n = 3 only recovery item 3 is expected at 1 and the others at 0; with n = 5 all
            // of them stay at 0.
            const int expected = k == n && n <= 4 ? 1 : 0;
            EXPECT_EQ(sm.getItem3Vec.at(static_cast<std::size_t>(k)), expected) << "recovery item " << k;
            EXPECT_EQ(sm.getItem1Vec.at(static_cast<std::size_t>(k)), 0) << "tool " << k;
            if (k <= 4) {
                EXPECT_EQ(sm.getKaihukuItemVec.at(static_cast<std::size_t>(k)), expected)
                    << "gift flag " << k;
            }
        }
        if (n <= 4) {
            // The list starts with an empty entry so that the item number can be used as the index
            // directly.
            EXPECT_EQ(world->pro().dataTables.getItem3DataItemName(n), cylinders[n]);
        }
        fresh();
    }
}

TEST_F(BranchTags, LegendaryAndCursedHarpoonsAreOwnedEquippedAndShownAtOnce) {
    struct Case {
        const char* tag;
        int mori;
    };
    for (const Case& c :
         {Case{"event_densetsu_soubi", SM::MORINO_DENSETSU}, Case{"event_get_noroi", SM::MORINO_NOROI}}) {
        SCOPED_TRACE(c.tag);
        // The diver starts with a different number in each place, so a grant that wrote to the
        // head, body or friend would be noticed.
        open(c.tag, "", 0, 0, [](SM& sm) { sm.setSoubi(5, 6, 1, 2); });
        EXPECT_EQ(typed(), NEXT_TEXT);
        EXPECT_EQ(world->soundsPlayed(SE_ROW), 1) << "the row's sound starts as it goes on";
        const SM& sm = world->sm();
        EXPECT_EQ(sm.getMoriVec.at(static_cast<std::size_t>(c.mori)), 1);
        EXPECT_EQ(sm.playerSoubiMori, c.mori);
        EXPECT_EQ(sm.playerSoubiHead, 5) << "only the harpoon changes";
        EXPECT_EQ(sm.playerSoubiBody, 6);
        EXPECT_EQ(sm.playerSoubiFriend, 2);
        // The figure is reloaded exactly once, so the new harpoon shows without a second redraw.
        EXPECT_EQ(owner.kisekaeReloads, 1);
        fresh();
    }
}

TEST_F(BranchTags, TheCurseSpinsTheListedFiguresWhileItsTextTypesThenWaitsForATap) {
    auto second = std::make_shared<rt::Sprite>();
    auto third = std::make_shared<rt::Sprite>();
    // The hook is set before open because open already runs the first row, and the curse needs the
    // figures by then. It captures locals by reference, which holds as long as the box is opened
    // within this test.
    beforeFirstRow = [&](KaiwaBoxPop& b) { b.setNpc(owner.friendMC, second, third); };
    // The list "0,2" picks the player and the second figure. The friend and the third figure are
    // present but must receive no operation, which the exact list below checks.
    open("event_get_noroi_2", "0,2");
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_SYAKUHOU);
    EXPECT_EQ(world->soundsPlayed("SE_clear"), 1);
    EXPECT_EQ(world->soundsPlayed(SE_ROW), 0) << "the row's own sound is not used";
    using Op = std::pair<const rt::DisplayObject*, KaiwaFigureOp>;
    EXPECT_EQ(owner.figureOps, (std::vector<Op>{{owner.playerMC.get(), KaiwaFigureOp::changeKaitenClear},
                                                {second.get(), KaiwaFigureOp::changeKaitenClear}}));
    EXPECT_EQ(typed(), TAG_TEXT);
    // The wait is counted in frames, so its length follows the game's frame rate: at 30 frames a
    // second it would be 90. The loop stops when delayCnt reaches that limit with the state
    // unchanged, and one more frame moves the box on to waiting for a tap.
    const int fps = Main::root().fps;
    while (box->storyStat == KaiwaBoxPop::STAT_EVENT_SYAKUHOU && box->delayCnt < fps * 3) frames(1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_SYAKUHOU) << "three seconds are not yet past";
    frames(1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_TAIKI);
    tapNext();
    EXPECT_EQ(typed(), NEXT_TEXT);
}

TEST_F(BranchTags, TheFortunesLastRowShowsItsText) {
    // Unlike the branch tags, this one behaves as an ordinary row: its own text and sound come
    // out, and a tap leads to the following row.
    open("event_omikuzi_end_2");
    EXPECT_EQ(typed(), TAG_TEXT);
    EXPECT_EQ(world->soundsPlayed(SE_ROW), 1);
    tapNext();
    EXPECT_EQ(typed(), NEXT_TEXT);
}

}  // namespace
