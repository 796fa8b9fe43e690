// The human figure: identity from names, the look from the bitmap store, the 24-count cycle
// with its harpoon holds, the turning sequences, lying down, stopping and scripted moves.
#include <gtest/gtest.h>

#include <cmath>

#include "TextManager.h"
#include "lib/StatusManager.h"
#include "npc/NpcCast.h"
#include "npc/NpcPlayerIn_002.h"
#include "npc/NpcSensuikan_001.h"
#include "support/CastWorld.h"
#include "support/TableText.h"

namespace {

using N = NpcMCBase;

class NpcMCBaseTest : public casttest::CastWorld {
  protected:
    // The body frame (1 to 16) of its own kind that the figure shows, 0 for none.
    int bodyFrame(const N& f, int npcMode = 0) {
        const int mode = npcMode ? npcMode : f.npcStatus;
        for (int k = 1; k <= 16; ++k) {
            auto want = mode == N::NPC_MOBU    ? store().getSoubiBodyMob(f.bodyNo, k)
                        : mode == N::NPC_NAMED ? store().getSoubiBodyNamed(f.bodyNo, k)
                                               : store().getSoubiBodySh(status().playerSoubiBody, k);
            if (f.bodyBmp && want && f.bodyBmp->bitmapData() == want) return k;
        }
        return 0;
    }
    static rt::DisplayObjectContainer* layer(N& f, const char* name) {
        return f.getChildByName(name)->asContainer();
    }
    // A figure holding harpoon 1 (the table gives the cast none).
    std::shared_ptr<N> armed(const std::string& symbol) {
        auto f = place<N>(symbol, "");
        f->setElement(f->headNo, f->bodyNo, layer(*f, "head"), layer(*f, "body"), 1, layer(*f, "mori"));
        return f;
    }
    static void steps(N& f, int n) {
        for (int i = 0; i < n; ++i) f.animSyori();
    }
};

TEST_F(NpcMCBaseTest, IdentityComesFromTheInstanceAndClassNames) {
    struct Case {
        const char* symbol;
        const char* instance;
        int charaNo, status, sprite, child;
    } cases[] = {
        {"mobu_013", "character_7", 7, N::NPC_MOBU, 13, 1},
        {"mobu_014", "character_40", 40, N::NPC_MOBU, 14, 0},
        {"NpcGonan_006", "character_8", 8, N::NPC_NAMED, 6, 1},
        {"NpcAkoya_004", "character_49", 49, N::NPC_NAMED, 4, 0},
        {"named_ebi_025", "character_1", 1, N::NPC_NAMED, 25, 0},
        {"NpcPlayerIn_002", "portrait", 0, N::NPC_NAMED, 2, 0},
        {"mobu_009", "", 0, N::NPC_MOBU, 9, 0},
        {"mobu_021", "character_x", 0, N::NPC_MOBU, 21, 1},
    };
    for (const auto& c : cases) {
        auto f = place<N>(c.symbol, c.instance);
        ASSERT_TRUE(f) << c.symbol;
        EXPECT_EQ(f->charaNo, c.charaNo) << c.symbol;
        EXPECT_EQ(f->npcStatus, c.status) << c.symbol;
        EXPECT_EQ(f->headNo, c.sprite) << c.symbol;
        EXPECT_EQ(f->bodyNo, c.sprite) << c.symbol;
        EXPECT_EQ(f->childFlg, c.child) << c.symbol;
        // Without a number there is no row and no harpoon (the display figure is built with 1).
        if (c.charaNo == 0) {
            EXPECT_EQ(f->moriNo, std::string(c.symbol) == "NpcPlayerIn_002" ? 1 : -1) << c.symbol;
        }
    }
    auto clerk = place<N>("mobu_013", "character_7");
    clerk->changeVectorUdeAge();
    clerk->animSyori();
    EXPECT_EQ(bodyFrame(*clerk), 16);
}

TEST_F(NpcMCBaseTest, PlacedCharacterTakesItsRowAndAMissingRowTakesTheFirst) {
    // Field 1: character 3 faces right and stands still; character 2 paces.
    auto still = place<N>("mobu_001", "character_3", 500, 900);
    EXPECT_EQ(still->defHoukou, "right");
    EXPECT_EQ(still->scaleX(), -1);
    EXPECT_EQ(still->stopFlg(), -1);
    EXPECT_EQ(still->xIndex, 1);
    EXPECT_EQ(still->yIndex, 1);
    auto pacer = place<N>("mobu_003", "character_2", 700, 1500);
    EXPECT_EQ(pacer->xIndex, 2);
    EXPECT_EQ(pacer->yIndex, 2);
    ASSERT_TRUE(pacer->mobuAnimHelper);
    EXPECT_EQ(pacer->mobuAnimHelper->setAnimNo, MobuAnimHelper::ANIM_SAYU);
    // No row of field 1 has character 500: every value is row 1's (the submarine's).
    auto stray = place<N>("mobu_005", "character_500");
    stray->setPropertyInfo(500);
    EXPECT_EQ(stray->defHoukou, tables().getFieldCharacterDataDefHoukou(1));
    EXPECT_EQ(stray->moriNo, tables().getFieldCharacterDataMori(1));
    EXPECT_EQ(stray->stopFlg(), -1);
}

TEST_F(NpcMCBaseTest, CyclePositionsShowTheSwimFramesWithEveryHarpoonHold) {
    struct Pos {
        int position, body;
        double ax, ay, cx, cy;  // harpoon of an adult and of a child
    };
    struct Case {
        const char* name;
        void (N::*start)();
        Pos at[4];
    } cases[] = {
        {"towards the viewer",
         &N::moveStartShita,
         {{1, 7, -44, -129, -38.75, -131.25},
          {7, 8, -44, -129, -38.75, -128.25},
          {13, 7, -44, -129, -38.75, -131.25},
          {19, 9, -44, -133, -38.75, -133.25}}},
        {"away",
         &N::moveStartUe,
         {{1, 10, 10, -126, 4.3, -121.85},
          {7, 11, 10, -132, 4.3, -124.85},
          {13, 10, 10, -126, 4.3, -121.85},
          {19, 12, 10, -124, 4.3, -118.85}}},
        {"sideways",
         &N::moveStartYoko,
         {{1, 13, -7, -123, -7, -123},
          {7, 14, -7, -123, -7, -123},
          {13, 13, -7, -123, -7, -123},
          {19, 15, -7, -123, -7, -123}}},
    };
    for (const auto& c : cases) {
        for (const char* symbol : {"mobu_004", "mobu_013"}) {
            auto f = armed(symbol);
            const bool child = f->childFlg == 1;
            (f.get()->*c.start)();  // draws position 1 at once
            int at = 1;
            for (const auto& p : c.at) {
                steps(*f, p.position - at);
                at = p.position;
                EXPECT_EQ(bodyFrame(*f), p.body) << c.name << " " << symbol << " at " << p.position;
                EXPECT_DOUBLE_EQ(f->mori->x(), child ? p.cx : p.ax) << c.name << " " << symbol << " " << at;
                EXPECT_DOUBLE_EQ(f->mori->y(), child ? p.cy : p.ay) << c.name << " " << symbol << " " << at;
            }
        }
    }
    // Front standing draws at 1 and 13 only; the harpoon goes in front, the back pose behind it.
    auto f = armed("mobu_004");
    f->changeVectorUe();
    steps(*f, 1);
    EXPECT_EQ(f->getChildIndex(f->mori), 0);
    f->changeVectorTaiki();
    steps(*f, 1);
    EXPECT_EQ(bodyFrame(*f), 1);
    f->bodyBmp->setBitmapData(nullptr);
    steps(*f, 11);
    EXPECT_EQ(bodyFrame(*f), 0);
    steps(*f, 1);
    EXPECT_EQ(bodyFrame(*f), 1);
    EXPECT_EQ(f->getChildIndex(f->mori), f->numChildren() - 1);
}

TEST_F(NpcMCBaseTest, StoppedSwimmerShowsItsStandingPictureAndGoesOnWhereTheCounterIs) {
    auto f = armed("mobu_004");
    f->moveStartShita();
    steps(*f, 5);
    f->setStop();
    steps(*f, 1);
    EXPECT_EQ(bodyFrame(*f), 1);
    f->setMove();
    EXPECT_EQ(f->moveFlg, N::STEP_SHITA);
    steps(*f, 1);  // position 8: nothing new yet
    EXPECT_EQ(bodyFrame(*f), 1);
    f->frameCnt = 18;
    steps(*f, 1);
    EXPECT_EQ(bodyFrame(*f), 9);
}

TEST_F(NpcMCBaseTest, TurningSequencesDrawTheirPosesAtTheirCounts) {
    using T = std::pair<int, int>;  // count, body frame (1 front, 4 side, 10 back, 16 arm up)
    auto run = [&](void (N::*start)(), int count) {
        auto f = armed("mobu_004");
        (f.get()->*start)();
        steps(*f, count);
        return f;
    };
    struct Case {
        const char* name;
        void (N::*start)();
        std::vector<T> poses;
    } cases[] = {
        {"one turn", &N::changeKaiten1, {{1, 1}, {3, 4}, {5, 10}, {7, 4}, {9, 1}}},
        {"three turns", &N::changeKaiten3, {{11, 4}, {17, 1}, {23, 4}, {25, 1}}},
        {"drum", &N::changeKaitenDrum, {{25, 1}, {29, 1}, {30, 16}, {43, 16}}},
        {"celebration", &N::changeKaitenClear, {{17, 1}, {18, 1}, {19, 16}, {73, 16}}},
        {"endless", &N::changeKaitenMugen, {{9, 1}, {11, 4}, {17, 1}}},
    };
    for (const auto& c : cases)
        for (auto [count, body] : c.poses)
            EXPECT_EQ(bodyFrame(*run(c.start, count)), body) << c.name << " " << count;
    // The right pose mirrors; one turn ends standing front with the counter back at 0.
    EXPECT_EQ(run(&N::changeKaiten1, 7)->scaleX(), -1);
    auto one = run(&N::changeKaiten1, 9);
    EXPECT_EQ(one->kaitenCnt, 0);
    EXPECT_EQ(one->moveFlg, N::STEP_TAIKI);
    EXPECT_EQ(one->scaleX(), 1);
    EXPECT_EQ(run(&N::changeKaiten3, 25)->kaitenCnt, 0);
    // The holds count on: the drum reads 43 thirteen steps after its arm-up, the celebration
    // passes 72 on its 73rd step; the endless turn counts back to 1 after each pass.
    EXPECT_EQ(run(&N::changeKaitenDrum, 43)->kaitenCnt, 43);
    EXPECT_EQ(run(&N::changeKaitenClear, 73)->kaitenCnt, 73);
    EXPECT_EQ(run(&N::changeKaitenMugen, 9)->kaitenCnt, 1);
    EXPECT_EQ(run(&N::changeKaitenMugen, 17)->kaitenCnt, 1);
    // The celebration holds its harpoon at its own place, child or adult.
    auto kid = armed("mobu_013");
    kid->changeKaitenClear();
    steps(*kid, 19);
    EXPECT_DOUBLE_EQ(kid->mori->x(), -40);
    EXPECT_DOUBLE_EQ(kid->mori->y(), -130.65);
}

TEST_F(NpcMCBaseTest, TheOutfitTurnDressesAtNineAndSeventeen) {
    status().playerSoubiHead = 2;
    status().playerSoubiBody = 3;
    status().playerSoubiMori = -1;
    auto f = armed("mobu_004");
    f->changeKaiten();
    steps(*f, 8);
    EXPECT_EQ(bodyFrame(*f), 4);  // its own side picture
    steps(*f, 1);
    EXPECT_EQ(bodyFrame(*f, N::NPC_PLAYER), 1);
    EXPECT_EQ(f->headBmp->bitmapData(), store().getSoubiHeadSh(2, 1));
    status().playerSoubiBody = 4;
    steps(*f, 8);
    EXPECT_EQ(bodyFrame(*f, N::NPC_PLAYER), 1);
    EXPECT_EQ(f->npcStatus, N::NPC_MOBU);
    steps(*f, 13);
    EXPECT_EQ(bodyFrame(*f, N::NPC_PLAYER), 16);
}

TEST_F(NpcMCBaseTest, LookingAroundHasAPeriodOfTwentyThreeSteps) {
    auto f = armed("mobu_004");
    f->changeKyoroMugen();
    std::vector<double> scale;
    for (int i = 0; i < 50; ++i) {
        f->animSyori();
        scale.push_back(f->scaleX());
    }
    // right (mirrored) from step 1, left from 12, right again from 24, left from 35, right at 47
    EXPECT_EQ(scale[0], -1);
    EXPECT_EQ(scale[10], -1);
    EXPECT_EQ(scale[11], 1);
    EXPECT_EQ(scale[22], 1);
    EXPECT_EQ(scale[23], -1);
    EXPECT_EQ(scale[33], -1);
    EXPECT_EQ(scale[34], 1);
    EXPECT_EQ(scale[46], -1);
    EXPECT_EQ(bodyFrame(*f), 4);
}

TEST_F(NpcMCBaseTest, ArmUpWaitsForTheNextStep) {
    auto f = armed("mobu_004");
    f->changeVectorLeft();
    f->changeVectorUdeAge();
    EXPECT_EQ(bodyFrame(*f), 4);
    f->animSyori();
    EXPECT_EQ(bodyFrame(*f), 16);
    EXPECT_DOUBLE_EQ(f->mori->y(), -127.35);
}

TEST_F(NpcMCBaseTest, ScriptedMoveArrivesOnItsLastFrameAndStaysReported) {
    auto f = place<N>("mobu_007", "character_5", 300, 800);
    f->setStop();
    f->setAutoMove(2, 2, 2, 400, 24);
    EXPECT_EQ(f->scaleX(), -1);
    EXPECT_EQ(f->moveFlg, N::STEP_YOKO);
    for (int i = 1; i < 24; ++i) {
        f->play_loop();
        ASSERT_EQ(f->autoMoveFlg, 1) << i;
    }
    f->play_loop();
    EXPECT_EQ(f->autoMoveFlg, 2);
    EXPECT_DOUBLE_EQ(f->x(), 700);
    EXPECT_DOUBLE_EQ(f->y(), 800);
    EXPECT_EQ(f->moveFlg, N::STEP_YOKO);  // still swimming in place
    for (int i = 0; i < 30; ++i) f->play_loop();
    EXPECT_EQ(f->autoMoveFlg, 2);
    EXPECT_DOUBLE_EQ(f->x(), 700);  // the wander it had is gone
    // A move of fewer than one frame arrives on the next step.
    f->autoMoveFlg = 0;
    f->setAutoMove(3, 3, 1, 50, 0);
    f->play_loop();
    EXPECT_EQ(f->autoMoveFlg, 2);
    EXPECT_DOUBLE_EQ(f->y(), 850);
}

TEST_F(NpcMCBaseTest, StopAndMoveFollowTheConversationFlag) {
    auto f = place<N>("mobu_003", "character_2");
    f->moveStartUe();
    f->setStop(1);
    EXPECT_NE(f->stopFlg(), 1);
    f->setStop();
    EXPECT_EQ(f->stopFlg(), 1);
    f->changeVectorLeft();  // a conversation turns it
    f->setMove(1);
    EXPECT_EQ(f->stopFlg(), 0);
    EXPECT_EQ(f->moveFlg, N::STEP_YOKO_TAIKI);
    f->setStop();
    f->moveStartShita();
    f->setMove();
    EXPECT_EQ(f->moveFlg, N::STEP_YOKO_TAIKI);  // the step remembered by setStop
    f->setStop();
    f->nonStop(false);
    EXPECT_EQ(f->stopFlg(), 0);
    // A character without motion counts as free; the field still halts and frees it.
    auto still = place<N>("mobu_001", "character_3");
    EXPECT_EQ(still->stopFlg(), -1);
    still->setStop();
    EXPECT_EQ(still->stopFlg(), 1);
    still->setMove();
    EXPECT_EQ(still->stopFlg(), 0);
    for (int i = 0; i < 50; ++i) still->play_loop();
    EXPECT_DOUBLE_EQ(still->x(), 320);
}

TEST_F(NpcMCBaseTest, AStoppedWandererDoesNotMoveButKeepsHopping) {
    auto f = place<N>("mobu_003", "character_2", 400, 700);
    f->setStop();
    for (int i = 0; i < 10; ++i) f->play_loop();
    EXPECT_DOUBLE_EQ(f->x(), 400);
    f->motion().setAnimJump(f, 1, 3);
    f->play_loop();
    EXPECT_LT(f->y(), 700);
}

TEST_F(NpcMCBaseTest, WandererWalksThreePixelsAFrame) {
    // Field 1's wanderers; whatever their speed column says, a walk covers 3 px a frame.
    int checked = 0;
    for (int n = 1; n <= 71 && checked < 3; ++n) {
        if (tables().getFieldCharacterDataDefAnimPattern(n) != "random") continue;
        auto f = place<N>("mobu_004", "character_" + std::to_string(n), 1000, 2000);
        f->play_loop();  // choose
        f->play_loop();  // the first frame also walks off the fraction of the distance
        const double x0 = f->x(), y0 = f->y();
        f->play_loop();
        const double d = std::hypot(f->x() - x0, f->y() - y0);
        if (f->mobuAnimHelper->moveNokori > 3) {
            EXPECT_NEAR(d, 3, 0.08) << n;  // positions are kept to twentieths
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(NpcMCBaseTest, LyingStaysThroughTurnsAndTheRowLaysItDownAgain) {
    auto f = armed("mobu_004");
    f->taoreStartRight();
    EXPECT_EQ(f->bodyBmp->rotation(), 90);
    EXPECT_DOUBLE_EQ(f->bodyBmp->x(), 80);
    EXPECT_DOUBLE_EQ(f->bodyBmp->y(), 10);
    EXPECT_EQ(f->mori->alpha(), 0);
    f->changeVectorRight();
    f->moveStartShita();
    steps(*f, 30);
    EXPECT_EQ(f->bodyBmp->rotation(), 90);
    f->taoreEnd();
    EXPECT_EQ(f->bodyBmp->rotation(), 0);
    EXPECT_EQ(f->mori->alpha(), 1);
    f->taoreStartLeft();
    EXPECT_EQ(f->bodyBmp->rotation(), -90);
    EXPECT_DOUBLE_EQ(f->bodyBmp->y(), 100);
    // A lying character dressed anew keeps its harpoon hidden.
    f->charactetTaoreteiru = 2;
    f->changeElement(4, 4, layer(*f, "head"), layer(*f, "body"), 1, layer(*f, "mori"), N::NPC_MOBU);
    EXPECT_EQ(f->mori->alpha(), 0);
    EXPECT_EQ(f->bodyBmp->rotation(), 0);  // a new look stands up
}

TEST_F(NpcMCBaseTest, KindTwoIsPassableAndTheRowsSwitchesAreCopied) {
    auto f = place<N>("mobu_004", "character_45");
    f->setPropertyInfo(45);  // field 1's fish shadow row: kind 2, column 27 empty
    EXPECT_EQ(f->characterSyubetu(), 2);
    EXPECT_EQ(f->ataranaiFlg, 1);
    auto p = place<N>("mobu_002", "character_6");
    p->setPropertyInfo(6);
    EXPECT_EQ(p->kaiwaPatternFlg[2], 15);
    EXPECT_EQ(p->kaiwaPatternFlg[3], 16);
    auto borrower = place<N>("mobu_002", "character_22");
    borrower->setPropertyInfo(22);
    EXPECT_EQ(borrower->kaiwaTukaimawashiFlg, 99);
}

TEST_F(NpcMCBaseTest, NamesRevealWhenTheirEventHasEndedAtTheNextReload) {
    struct Case {
        const char* symbol;
        int key;
        const char* name;
    } cases[] = {{"NpcTakara_005", 20, "タカラ"},      {"NpcGonan_006", 18, "四男"},
                 {"NpcYonnan_008", 32, "三男"},        {"NpcMiru_011", 51, "ミル"},
                 {"NpcTubu_012", 48, "ツブ"},          {"NpcSanjo_013", 52, "次女"},
                 {"NpcChonan_014", 76, "長男"},        {"NpcMeito_019", 116, "メイト"},
                 {"NpcMeito2_020", 69, "凍ったメイト"}};
    for (const auto& c : cases) {
        for (int state : {0, 1, 2, 4}) {
            eventState(c.key, state);
            EXPECT_EQ(place<N>(c.symbol, "character_1")->nameStr, "???") << c.symbol << " state " << state;
        }
        eventState(c.key, StatusManager::EVENT_STAT_KAISHI);
        auto f = place<N>(c.symbol, "character_1");
        eventState(c.key, StatusManager::EVENT_STAT_END);
        EXPECT_EQ(f->nameStr, "???");
        f->setPropertyInfo(1);
        EXPECT_EQ(f->nameStr, c.name) << c.symbol;
        EXPECT_EQ(place<N>(c.symbol, "character_1")->nameStr, c.name);
        eventState(c.key, 0);
    }
    EXPECT_EQ(place<N>("mobu_041")->nameStr, "研究員");
    // The action button prefers the row's name: the townsman placed as character 31 is Takara's father.
    EXPECT_EQ(place<N>("mobu_006", "character_31")->nameStr, "おじさん");
    EXPECT_EQ(tables().getFieldCharacterDataCharacterName(31), "タカラパパ");
    EXPECT_EQ(place<N>("mobu_029")->nameStr, "女の子");
    EXPECT_EQ(place<N>("NpcPlayerIn_002")->nameStr, "---");
}

TEST_F(NpcMCBaseTest, TheHarpoonSageAndTheDisplayFigureHoldTheirOwnHarpoons) {
    selectField(14);  // the first ladder: its two sages' rows name harpoon 12
    ASSERT_EQ(tables().getFieldCharacterDataMori(1), 12);
    auto sage = place<N>("NpcMoriSen_007", "character_1");
    EXPECT_EQ(sage->moriFlg, 1);
    EXPECT_EQ(sage->moriBmp->bitmapData(), store().getSoubiMori(1));
    EXPECT_EQ(sage->nameStr, "モリ仙人");
    auto shown = place<NpcPlayerIn_002>("NpcPlayerIn_002", "portrait");
    EXPECT_EQ(shown->getChildByName("mori")->asContainer()->numChildren(), 0);
    EXPECT_EQ(bodyFrame(*shown), 1);
    shown->changeElement(3, 3, layer(*shown, "head"), layer(*shown, "body"), 2, layer(*shown, "mori"),
                         N::NPC_PLAYER);
    EXPECT_EQ(shown->moriBmp->bitmapData(), store().getSoubiMori(2));
    EXPECT_EQ(shown->headBmp->bitmapData(), store().getSoubiHeadSh(3, 1));
    // Harpoon 0 shows harpoon 001.
    shown->changeElement(3, 3, layer(*shown, "head"), layer(*shown, "body"), 0, layer(*shown, "mori"),
                         N::NPC_PLAYER);
    EXPECT_EQ(shown->moriBmp->bitmapData(), store().getSoubiMori(1));
    const double x0 = shown->x();
    shown->motion().setAnimRandom(shown, 100);
    for (int i = 0; i < 60; ++i) shown->play_loop();
    EXPECT_DOUBLE_EQ(shown->x(), x0);
}

TEST_F(NpcMCBaseTest, TheSubmarineTurnsTheDoctorOnly) {
    auto sub = place<NpcSensuikan_001>("NpcSensuikan_001", "character_1");
    ASSERT_TRUE(sub->hakase && sub->sh);
    EXPECT_TRUE(sub->passesThrough());
    EXPECT_FALSE(sub->sh->visible());
    EXPECT_EQ(sub->nameStr, "おさかな博士");
    sub->changeVectorRight();
    EXPECT_EQ(sub->hakase->scaleX(), -1);
    EXPECT_EQ(sub->scaleX(), 1);
    EXPECT_EQ(sub->sh->scaleX(), 1);
    EXPECT_EQ(bodyFrame(*sub), 4);
    sub->setEnding();
    EXPECT_EQ(sub->hakase->scaleX(), 1);
    EXPECT_TRUE(sub->sh->visible());
    EXPECT_DOUBLE_EQ(sub->sh->x(), 11.95);
    EXPECT_DOUBLE_EQ(sub->hakase->x(), -50.25);
    // The farewell glide runs on the submarine's own tween, stepped with it.
    const double x0 = sub->x();
    sub->easingAnimHelper.setEaseInOutSine(sub, 120, {x0, sub->y()}, {x0 - 600, sub->y()});
    for (int i = 0; i < 60; ++i) sub->play_loop();
    EXPECT_NEAR(sub->x(), x0 - 300, 0.05);
    for (int i = 0; i < 60; ++i) sub->play_loop();
    EXPECT_DOUBLE_EQ(sub->x(), x0 - 600);
}

}  // namespace

namespace {

// Field 1's character 5 lies to the right in this copy of the table.
class LyingRowTest : public casttest::CastWorld {
  protected:
    void adjust(MainSettings& s) override {
        auto shipped = TextManager::installationDirectoryReader();
        s.tables = [shipped](const std::string& path) -> std::optional<std::string> {
            auto text = shipped(path);
            if (!text || path.find("FieldCharacterData") == std::string::npos) return text;
            auto rows = testsupport::splitRows(*text);
            for (auto& r : rows)
                if (r.size() > 29 && r[1] == "1" && r[4] == "5") r[29] = "2";
            return testsupport::joinRows(rows);
        };
    }
};

TEST_F(LyingRowTest, TheRowLaysTheFigureDownAgainAtEveryReload) {
    auto f = place<NpcMCBase>("mobu_007", "character_5");
    f->setPropertyInfo(5);
    EXPECT_EQ(f->taoreFlg, 1);
    EXPECT_EQ(f->bodyBmp->rotation(), 90);
    f->taoreEnd();  // a conversation stands it up
    EXPECT_EQ(f->bodyBmp->rotation(), 0);
    f->setPropertyInfo(5);
    EXPECT_EQ(f->bodyBmp->rotation(), 90);
    // A row that says nothing of lying never stands a figure up.
    auto g = place<NpcMCBase>("mobu_007", "character_6");
    g->taoreStartLeft();
    g->setPropertyInfo(6);
    EXPECT_EQ(g->bodyBmp->rotation(), -90);
}

}  // namespace
