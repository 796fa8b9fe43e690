// Acting in the first seabed layer as a player does, on the real root with the drawn layer and
// the shipped tables: the pad walks the diver up to a person, the action button talks to him; up
// to a fish, the button hunts it through the mark and the wipe into a battle that is won, and
// the field comes back with that fish gone; up to a price gate, whose confirmation charges the
// money and whose show opens it; up to a chest, which opens and then waits on its countdown; and,
// with the story at key 15, up to the market's man, whose talk leads into the quest tutorial.
// Besides: the guide arrow circling the diver towards the waiting event's pin, and the tutorial
// hunt starting the story's tutorial battles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/ItemShopKakuninPop.h"
#include "Pop/ItemShopMoriKakuninPop.h"
#include "Pop/ItemShopPop.h"
#include "Pop/KaihouEnsyutuPop.h"
#include "Pop/KaihouKakuninPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "Pop/QuestPop.h"
#include "Pop/TakarabakoPop.h"
#include "building/BuildingMCBase.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Symbol.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldClasses.h"
#include "lib/BitmapDataMaster.h"
#include "lib/CurveAnimHelper.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/EnemyMC.h"
#include "mc/FishElementMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/MapRewardMC.h"
#include "mc/Op3MC.h"
#include "mc/PlayerMC.h"
#include "mc/QuestContainerMC.h"
#include "mc/ShopItemContainerMC.h"
#include "mc/ShopItemContainersMC.h"
#include "npc/NpcMCBase.h"
#include "npc/NpcPlayerIn_002.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneFieldScene.h"
#include "scene/hosting/MainSceneStory.h"
#include "support/GameWorld.h"
#include "support/PadWalk.h"
#include "support/Taps.h"
#include "support/WeakFish.h"
#include "system/SaveValue.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
using BP = BattlePop;
using testsupport::tapOn;

// The fish of area 4 (the first list of its row), made weak so that one critical throw wins.
constexpr int AREA4_FISH[] = {15, 32, 33, 34, 35, 39, 41, 43, 40, 42, 28, 30};

class FieldActingE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        w.tables["FishData.txt"] =
            testsupport::weakFishData(std::vector<int>(std::begin(AREA4_FISH), std::end(AREA4_FISH)));
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        w.passTheOpening();
    }
    // The scene of play on layer 1 with the diver at (x, y) of the field, in an area.
    void playAt(double x, double y, int area) {
        w.pro().moveSelectField(1, {320 - x, 530 - y, x, y, x, y});
        w.pro().changeArea(area);
        w.pro().currentBGMName = "BGM_MAIN";
        w.root->sceneController->toScene(w.root->mainSceneClass);
        scene = w.startedScene<MainScene>();
        ASSERT_NE(scene, nullptr);
        field = dynamic_cast<FIELD_KAITEI*>(scene->fieldMC.get());
        ASSERT_NE(field, nullptr);
        w.h.step(30);  // past the first cool-down
    }
    // Holds the pad and leans it towards a point of the field until `done` or `frames` pass.
    template <class Done>
    bool walkTowards(double tx, double ty, Done done, int frames = 120) {
        return testsupport::walkTowards(w.h, *field, tx, ty, done, frames);
    }
    void tap(const rt::DisplayObject& node) {
        tapOn(w.h, node);
        w.h.step();
    }
    void pressAction() { tap(*scene->ketteiBtn->getChildByName("tapArea")); }
    // Plays conversation `id` to its end by tapping its box, taking the first choice; stops when
    // that box is gone, also when another conversation opens at once after it.
    void playTalk(int id) {
        const auto open = [&] { return scene->kaiwaBoxPop && scene->kaiwaBoxPop->kaiwaId == id; };
        for (int i = 1; i <= 720 && open(); ++i) {
            w.h.step();
            if (i % 12 != 0 || !open()) continue;
            KaiwaBoxPop& box = *scene->kaiwaBoxPop;
            if (box.choices1Btn && box.choices1Btn->visible())
                tap(*box.choices1Btn);
            else
                tap(*box.kaiwaBoxMC);
        }
    }
    // The story with `key` waiting: every row before it ended, the rest not begun.
    void waitingAt(int key) {
        auto& st = w.sm().eventStatusVec;
        const auto at = static_cast<std::size_t>(w.sm().getEventNoIndex(key));
        for (std::size_t r = 1; r < st.size(); ++r)
            st[r] = r < at ? SM::EVENT_STAT_END : r == at ? SM::EVENT_STAT_HASSEI : SM::EVENT_STAT_HASSEIMAE;
        w.sm().review = 1;
    }
    // Plays the layer with the diver beside person n (below him, then to his sides), until the
    // action button offers to talk to him; false when no side does.
    bool standBesidePerson(int n, int area) {
        const auto& who = *field->characterVec.at(static_cast<std::size_t>(n));
        const double px = who.x(), py = who.y();
        for (auto [dx, dy] : {std::pair{0.0, 60.0}, {-60.0, 0.0}, {60.0, 0.0}}) {
            playAt(px + dx, py + dy, area);
            w.h.step(3);
            if (field->standByKaiwaIdx == n) return true;
        }
        return false;
    }
    // Whether the analytics sent the once-only event `name` exactly once.
    bool sentOnce(const std::string& name) const {
        const auto sent = w.sentUniqueEvents();
        return std::count(sent.begin(), sent.end(), name) == 1;
    }
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "field-acting-screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer.savePng((dir / name).string()));
    }

    testsupport::GameWorld w;
    MainScene* scene = nullptr;
    FIELD_KAITEI* field = nullptr;
};

TEST_F(FieldActingE2E, WalkingUpToAPersonTheButtonTalksToHim) {
    // Person 41 of area 4 stands at (7862.9, 3561.3).
    playAt(7700, 3561, 4);
    ASSERT_TRUE(walkTowards(7862.9, 3561.3, [&] { return field->standByKaiwaIdx == 41; }));
    w.h.step();
    EXPECT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_TALK);
    EXPECT_EQ(scene->ketteiBtn->ketteiText().text(), "話す");
    shot("person-in-reach.png");
    const int clicks = w.soundsPlayed("SE_BUTTON");
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    KaiwaBoxPop& box = *scene->kaiwaBoxPop;
    EXPECT_EQ(box.syutokusakiNo, KaiwaBoxPop::KAIWA_MOBU);
    EXPECT_EQ(box.kaiwaId, 41);
    EXPECT_GE(w.soundsPlayed("SE_BUTTON"), clicks + 1);
    EXPECT_EQ(field->currentKaiwaChu, 41);
    for (int i = 0; i < 30 && scene->kaiwaBoxPop; ++i) {
        w.h.step(12);
        if (scene->kaiwaBoxPop) tap(*scene->kaiwaBoxPop->kaiwaBoxMC);
    }
    for (int i = 0; i < 40 && scene->kaiwaBoxPop; ++i) w.h.step();
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(field->currentKaiwaChu, 0) << "the conversation's end let the person go";
    EXPECT_TRUE(scene->footerMC->visible());
}

// The button draws the person in reach in his own figure: two townsmen of different looks, the
// old man (crowd figure 8) and the policeman (crowd figure 11), give two pictures of their own.
TEST_F(FieldActingE2E, TheActionButtonDrawsEachPersonInReachInHisOwnFigure) {
    playAt(1623.65, 3420, 3);
    BitmapDataMaster& bmp = *w.root->bitmapDataMaster;
    std::vector<std::shared_ptr<rt::BitmapData>> drawn;
    for (int n : {37, 46}) {
        auto* person = dynamic_cast<NpcMCBase*>(field->characterVec.at(static_cast<std::size_t>(n)).get());
        ASSERT_NE(person, nullptr) << n;
        ASSERT_EQ(person->npcStatus, SM::NPC_MOBU) << n;
        // Beside him, then up to him.
        field->playerMC->setX(person->x() + 90);
        field->playerMC->setY(person->y());
        w.h.step(2);
        ASSERT_TRUE(walkTowards(person->x(), person->y(), [&] { return field->standByKaiwaIdx == n; })) << n;
        w.h.step();
        ASSERT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_TALK) << n;
        KetteiBtnMC& btn = *scene->ketteiBtn;
        ASSERT_TRUE(btn.targetElement().visible()) << n;
        auto* body = dynamic_cast<rt::DisplayObjectContainer*>(btn.figureClip().getChildByName("body"));
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->numChildren(), 1);
        auto* picture = dynamic_cast<rt::Bitmap*>(body->getChildAt(0));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->bitmapData(), bmp.getSoubiBodyMob(person->bodyNo, 1)) << "his own look, " << n;
        drawn.push_back(picture->bitmapData());
        shot("action-button-person-" + std::to_string(n) + ".png");
    }
    EXPECT_NE(drawn[0], drawn[1]) << "two looks, two pictures";
}

TEST_F(FieldActingE2E, APersonWhoBorrowsAConversationPlaysTheLendersAndTheLenderActs) {
    // Person 26 of area 3 reuses person 2's conversation (its redirect row names "2,1").
    playAt(4844, 3860, 3);
    ASSERT_TRUE(walkTowards(4844, 3771.5, [&] { return field->standByKaiwaIdx == 26; }));
    w.h.step();
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    KaiwaBoxPop& box = *scene->kaiwaBoxPop;
    EXPECT_EQ(box.syutokusakiNo, KaiwaBoxPop::KAIWA_MOBU);
    EXPECT_EQ(box.kaiwaId, 2);
    EXPECT_EQ(box.kaiwaPatternNo, 1);
    EXPECT_EQ(field->currentKaiwaChu, 2) << "the lender is the one spoken to";
    for (int i = 0; i < 30 && scene->kaiwaBoxPop; ++i) {
        w.h.step(12);
        if (scene->kaiwaBoxPop) tap(*scene->kaiwaBoxPop->kaiwaBoxMC);
    }
    for (int i = 0; i < 40 && scene->kaiwaBoxPop; ++i) w.h.step();
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(field->currentKaiwaChu, 0);
}

TEST_F(FieldActingE2E, AFishOfTheAreaIsHuntedWonAndGoneFromTheField) {
    playAt(7090, 2900, 4);  // above spawn point 4
    // The area's fish stand at their points.
    int fish = 0;
    for (std::size_t i = 1; i < field->enemyVec.size(); ++i) fish += field->enemyVec[i] ? 1 : 0;
    ASSERT_EQ(fish, 9);
    auto* prey = dynamic_cast<EnemyMC*>(field->enemyVec[1].get());
    ASSERT_NE(prey, nullptr);
    EXPECT_EQ(prey->syozokuEnemyPointNo, 4);
    ASSERT_TRUE(walkTowards(
        prey->x(), prey->y(), [&] { return field->enemyStanbyFlg != 0; }, 200));
    w.h.step();
    const int slot = field->enemyStanbyFlg;
    ASSERT_GT(slot, 0);
    const auto huntedNode = field->enemyVec[static_cast<std::size_t>(slot)];  // kept past its release
    auto* hunted = dynamic_cast<EnemyMC*>(huntedNode.get());
    ASSERT_NE(hunted, nullptr);
    EXPECT_TRUE(hunted->fishElementMC->scopeDispMC->visible()) << "the nearest fish carries the scope";
    ASSERT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_HUNT);
    shot("fish-in-reach.png");
    const int huntedNo = hunted->enemyNo;
    // The header counts the area's different fish the encyclopedia knows; this one is new.
    ASSERT_TRUE(scene->checkFishInArea(huntedNo));
    ASSERT_TRUE(scene->completeTextMC->visible());
    const int known = scene->taisyouWatchNum;
    auto& completeText = dynamic_cast<rt::TextField&>(*scene->completeText);
    EXPECT_EQ(completeText.text(),
              std::to_string(known) + "/" + std::to_string(scene->taisyouSousuNum) + "種類");

    pressAction();
    ASSERT_EQ(scene->battleStartFlg, 1);
    ASSERT_NE(field->encountMark(), nullptr) << "the encounter mark stands over the diver";
    EXPECT_NEAR(field->encountMark()->x(), field->playerX() - 20, 0.01);
    EXPECT_EQ(field->enemyStanbyFlg, 0);
    for (int i = 0; i < 120 && !scene->battlePop; ++i) w.h.step();
    ASSERT_NE(scene->battlePop, nullptr);
    BattlePop& battle = *scene->battlePop;
    EXPECT_EQ(battle.enemyNo, huntedNo);
    // The slot already holds a new draw from the same point; the hunted figure left the field.
    auto* fresh = dynamic_cast<EnemyMC*>(field->enemyVec[static_cast<std::size_t>(slot)].get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, hunted);
    EXPECT_EQ(fresh->syozokuEnemyPointNo, hunted->syozokuEnemyPointNo);
    EXPECT_EQ(field->getChildIndex(hunted), -1);

    // One critical throw.
    bool thrown = false;
    for (int i = 0; i < 600 && !thrown; ++i) {
        auto& f = *battle.battleFieldMC;
        auto& path = *f.curveAnimHelper;
        if (battle.hanteiStat == BP::HANTEI_TAIKI && battle.tapBtn->mouseEnabled()) {
            const rt::Point next = CurveAnimHelper::pathPoint(
                path.setAnimNo, path.currentTime + CurveAnimHelper::timeStep(path.setAnimNo), path.speed,
                {f.fishMC->x(), f.fishMC->y()});
            if (std::hypot(next.x, next.y) <= f.criticalCircleR + f.gosaNum) {
                const rt::Point at = testsupport::centreOf(*battle.tapBtn);
                w.h.pointerDown(at.x, at.y);
                w.h.step();
                w.h.pointerUp(at.x, at.y);
                thrown = true;
            }
        }
        w.h.step();
    }
    ASSERT_TRUE(thrown);
    for (int i = 0; i < 160 && !scene->battleResultPop; ++i) w.h.step();
    ASSERT_NE(scene->battleResultPop, nullptr);
    EXPECT_EQ(w.sm().cntIkesuFishNum(huntedNo), 1);
    EXPECT_EQ(scene->taisyouWatchNum, known + 1) << "a first catch of the area's fish counts at once";
    EXPECT_EQ(completeText.text(),
              std::to_string(known + 1) + "/" + std::to_string(scene->taisyouSousuNum) + "種類");
    for (int i = 0; i < 400 && !scene->battleResultPop->closeBtn->visible(); ++i) {
        if (scene->levelUpPop && scene->levelUpPop->closeBtn->visible() && scene->levelUpPop->stat == 1)
            tap(*scene->levelUpPop->closeBtn);
        w.h.step();
    }
    for (int i = 0; i < 40 && scene->levelUpPop; ++i) w.h.step();
    ASSERT_TRUE(scene->battleResultPop->closeBtn->visible());
    tap(*scene->battleResultPop->closeBtn);
    for (int i = 0; i < 200 && (scene->battlePop || scene->battleResultPop); ++i) w.h.step();
    EXPECT_EQ(scene->battlePop, nullptr);
    // Back on the field: the diver is shown, the new fish fades in at the point, the hunted is gone.
    EXPECT_TRUE(field->playerMC->visible());
    EXPECT_TRUE(fresh->visible());
    EXPECT_EQ(field->getChildIndex(hunted), -1);
    for (std::size_t i = 1; i < field->enemyVec.size(); ++i) EXPECT_NE(field->enemyVec[i].get(), hunted);
    w.h.step(15);
    EXPECT_GT(fresh->alpha(), 0);
}

TEST_F(FieldActingE2E, TheGuideArrowCirclesTheDiverTowardsTheWaitingEventsPin) {
    // Key 7 waits; its pin stands on this layer, by the town's entrance.
    for (int key = 7; key <= 16; ++key)
        w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))] =
            key == 7 ? SM::EVENT_STAT_HASSEI : 0;
    w.sm().guideDisp = 1;
    w.sm().guideEnd = 0;
    playAt(1623.65, 3420, 3);
    auto* arrow = dynamic_cast<rt::DisplayObject*>(field->guideYajirushiMC);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->visible());
    Tables& tables = w.pro().dataTables;
    const int row = w.sm().getEventNoIndex(7);
    ASSERT_EQ(tables.getEventDataMapTag(row), "KAITEI");
    const rt::Point pin{static_cast<double>(tables.getEventDataPinX(row)),
                        static_cast<double>(tables.getEventDataPinY(row))};
    // At rest the arrow stands on its circle of 120 round the diver (40 above his feet) towards
    // the pin; while he walks it follows within a step (the field turns it before it moves him).
    auto offCircle = [&](double& angle) {
        const double px = field->playerX(), py = field->playerY() - 40;
        const double ax = arrow->x() - px, ay = arrow->y() - py;
        angle = std::remainder(std::atan2(ay, ax) - std::atan2(pin.y - py, pin.x - px), 2 * M_PI);
        return std::abs(std::hypot(ax, ay) - 120);
    };
    auto atRest = [&] {
        w.h.step(2);
        double angle = 0;
        EXPECT_LT(offCircle(angle), 0.1);
        EXPECT_NEAR(angle, 0, 0.01);
    };
    int walking = 0;
    auto whileWalking = [&] {
        double angle = 0;
        EXPECT_LT(offCircle(angle), 20);
        EXPECT_NEAR(angle, 0, 0.2);
        ++walking;
        return false;
    };
    atRest();
    const rt::Point start{field->playerX(), field->playerY()};
    const double before = std::atan2(pin.y - start.y, pin.x - start.x);
    // Walking right and then down, the arrow keeps turning to the pin.
    walkTowards(field->playerX() + 400, field->playerY(), whileWalking, 30);
    atRest();
    walkTowards(field->playerX(), field->playerY() + 300, whileWalking, 30);
    atRest();
    EXPECT_GT(walking, 50);
    EXPECT_GT(field->playerX() - start.x, 50) << "he walked";
    EXPECT_GT(field->playerY() - start.y, 50);
    const double after = std::atan2(pin.y - field->playerY(), pin.x - field->playerX());
    EXPECT_GT(std::abs(after - before), 0.1) << "the arrow turned";
    EXPECT_GT(arrow->alpha(), 0.5) << "far from the pin the arrow shows";
}

TEST_F(FieldActingE2E, APriceGateOpensForMoneyThroughItsConfirmationAndShow) {
    // Gate 1 of the layer, a broken pipe priced 50 in the lock table (lock 1).
    playAt(1623.65, 3420, 3);
    BuildingMCBase& gate = *field->gateVec.at(1);
    ASSERT_EQ(gate.stat, BuildingMCBase::STAT_LOCK);
    w.sm().money = 80;
    ASSERT_TRUE(walkTowards(gate.x(), gate.y(), [&] { return scene->kaihouKakuninPop != nullptr; }));
    KaihouKakuninPop& confirm = *scene->kaihouKakuninPop;
    EXPECT_EQ(confirm.money, 50);
    EXPECT_EQ(confirm.nameText->text(), "壊れた土管");
    EXPECT_EQ(confirm.moneyText->text(), "50");
    EXPECT_TRUE(confirm.yesBtn->visible());
    EXPECT_FALSE(confirm.disnabledBtn->visible());
    EXPECT_FALSE(scene->footerMC->visible());
    EXPECT_TRUE(scene->headerMC->visible());
    EXPECT_EQ(scene->notEncountTimeFlg, 1) << "no fish meets the diver while he decides";
    EXPECT_EQ(field->standByTatemonoId, 1);
    w.h.step(10);
    shot("gate-confirmation.png");
    tap(*confirm.yesBtn);
    w.h.step();
    ASSERT_NE(scene->kaihouEnsyutuPop, nullptr);
    // Charged and recorded before the show plays.
    EXPECT_EQ(w.sm().money, 30);
    EXPECT_EQ(w.sm().areaKaihouVec.at(1), 1);
    for (int i = 0; i < 400 && scene->kaihouEnsyutuPop; ++i) {
        if (scene->kaihouEnsyutuPop->kaihouAnimStat == 2 && i % 20 == 0) shot("gate-show.png");
        w.h.step();
    }
    EXPECT_EQ(scene->kaihouEnsyutuPop, nullptr);
    EXPECT_NE(gate.stat, BuildingMCBase::STAT_LOCK);
    EXPECT_TRUE(scene->headerMC->visible());
    EXPECT_TRUE(scene->footerMC->visible());
    EXPECT_EQ(scene->kaihouKakuninPop, nullptr) << "an open gate asks nothing more";
    EXPECT_TRUE(sentOnce("Unlock-001-001")) << "the analytics heard of the unlock";
    // The save file holds the opened gate and the lower money.
    const SaveValue& opened = w.save->disk.get("areaKaihouVec");
    ASSERT_TRUE(opened.is<SaveValue::VI>());
    EXPECT_EQ(opened.as<SaveValue::VI>().at(1), SM::AREA_KAIHOU_ATO);
    EXPECT_EQ(w.save->disk.get("money"), SaveValue(30));
}

TEST_F(FieldActingE2E, OneBelowThePriceOffersOnlyTheGreyedButtonAndNoWaitsUntilHeLeaves) {
    playAt(1623.65, 3420, 3);
    BuildingMCBase& gate = *field->gateVec.at(1);
    w.sm().money = 49;
    ASSERT_TRUE(walkTowards(gate.x(), gate.y(), [&] { return scene->kaihouKakuninPop != nullptr; }));
    KaihouKakuninPop& confirm = *scene->kaihouKakuninPop;
    EXPECT_FALSE(confirm.yesBtn->visible());
    ASSERT_TRUE(confirm.disnabledBtn->visible());
    w.h.step(10);
    shot("gate-confirmation-short.png");
    // The greyed button answers nothing; no closes, charging nothing.
    tap(*confirm.disnabledBtn);
    w.h.step(3);
    ASSERT_NE(scene->kaihouKakuninPop, nullptr);
    EXPECT_EQ(scene->kaihouEnsyutuPop, nullptr);
    tap(*confirm.noBtn);
    for (int i = 0; i < 10 && scene->kaihouKakuninPop; ++i) w.h.step();
    EXPECT_EQ(scene->kaihouKakuninPop, nullptr);
    EXPECT_EQ(scene->kaihouEnsyutuPop, nullptr);
    EXPECT_EQ(w.sm().money, 49);
    EXPECT_EQ(w.sm().areaKaihouVec.at(1), 0);
    EXPECT_TRUE(scene->footerMC->visible());
    EXPECT_EQ(scene->notEncountTimeFlg, 0);
    EXPECT_EQ(scene->ketteiBtn->kaihouKakuninCancelFlg, 1);
    EXPECT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_NONE) << "nothing offered while he stays";
    // Standing on at the gate asks nothing again; leaving and coming back asks once more.
    w.sm().money = 50;
    EXPECT_FALSE(walkTowards(
        gate.x(), gate.y(), [&] { return scene->kaihouKakuninPop != nullptr; }, 20));
    ASSERT_TRUE(walkTowards(gate.x(), gate.y() + 400, [&] { return field->standByTatemonoId == 0; }));
    EXPECT_EQ(scene->ketteiBtn->kaihouKakuninCancelFlg, 0);
    ASSERT_TRUE(walkTowards(gate.x(), gate.y(), [&] { return scene->kaihouKakuninPop != nullptr; }));
    EXPECT_TRUE(scene->kaihouKakuninPop->yesBtn->visible()) << "the price held now";
}

// The unlock of a gate whose list number differs from its gate number (gate 3 of the layer is a
// gate_04 pipe) and of an obstacle (gate 12, a rock): the analytics name the list number, the art
// the gate number; an obstacle gets no light and no art and is gone at the end.
struct UnlockCase {
    int gate;
    int price;
    const char* event;
    const char* art;  // nullptr: none
};
void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << "gate " << c.gate;
}
class FieldActingUnlockE2E : public FieldActingE2E, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(FieldActingUnlockE2E, TheShowNamesTheListNumberAndShowsTheGatesOwnArt) {
    const UnlockCase c = GetParam();
    playAt(1500, 2500, 3);
    BuildingMCBase& gate = *field->gateVec.at(static_cast<std::size_t>(c.gate));
    ASSERT_EQ(gate.stat, BuildingMCBase::STAT_LOCK);
    ASSERT_EQ(gate.gateIwaFlg, c.art == nullptr);
    w.sm().money = c.price;
    scene->kaihouKakuninStart(c.gate, gate.kaihouIndex);
    ASSERT_NE(scene->kaihouKakuninPop, nullptr);
    EXPECT_EQ(scene->kaihouKakuninPop->money, c.price);
    w.h.step(8);
    tap(*scene->kaihouKakuninPop->yesBtn);
    ASSERT_NE(scene->kaihouEnsyutuPop, nullptr);
    EXPECT_EQ(w.sm().money, 0) << "money equal to the price leaves none";
    KaihouEnsyutuPop& show = *scene->kaihouEnsyutuPop;
    ASSERT_NE(show._hikari, nullptr);
    EXPECT_EQ(show._hikari->visible(), c.art != nullptr);
    std::string placed;
    for (int i = 0; i < 400 && scene->kaihouEnsyutuPop && scene->kaihouEnsyutuPop->kaihouAnimStat < 3; ++i) {
        w.h.step();
        if (scene->kaihouEnsyutuPop && placed.empty() && show.kaihouObjectDummy->numChildren() > 0)
            if (auto* art = dynamic_cast<rt::MovieClip*>(show.kaihouObjectDummy->getChildAt(0)))
                placed = art->symbol() ? art->symbol()->name : "?";
    }
    EXPECT_EQ(placed, c.art ? c.art : "");
    for (int i = 0; i < 200 && scene->kaihouEnsyutuPop; ++i) w.h.step();
    EXPECT_EQ(scene->kaihouEnsyutuPop, nullptr);
    EXPECT_EQ(w.sm().areaKaihouVec.at(static_cast<std::size_t>(gate.kaihouIndex)), SM::AREA_KAIHOU_ATO);
    EXPECT_EQ(gate.visible(), c.art != nullptr) << "an opened obstacle is gone";
    EXPECT_TRUE(sentOnce(c.event)) << "the analytics name the list number";
}

// While the pipe is still blocked (key 6 waits), an unlock hides the guide arrow, which points at
// the pipe, and the objective's first pin, for the show.
TEST_F(FieldActingE2E, AnUnlockWhileThePipeIsBlockedHidesTheGuideArrowAndTheFirstPin) {
    w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(6))] = SM::EVENT_STAT_HASSEI;
    w.sm().guideDisp = 1;
    w.sm().guideEnd = 0;
    playAt(1500, 2500, 3);
    auto* arrow = dynamic_cast<rt::DisplayObject*>(field->guideYajirushiMC);
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->visible());
    ASSERT_GT(arrow->alpha(), 0);
    BuildingMCBase& gate = *field->gateVec.at(3);
    w.sm().money = 120;
    scene->kaihouKakuninStart(3, gate.kaihouIndex);
    ASSERT_NE(scene->kaihouKakuninPop, nullptr);
    w.h.step(8);
    tap(*scene->kaihouKakuninPop->yesBtn);
    ASSERT_NE(scene->kaihouEnsyutuPop, nullptr);
    EXPECT_DOUBLE_EQ(arrow->alpha(), 0);
    if (scene->mokutekiPinMC) {
        EXPECT_FALSE(scene->mokutekiPinMC->visible());
    }
    shot("unlock-guide-hidden.png");
}

INSTANTIATE_TEST_SUITE_P(Gates, FieldActingUnlockE2E,
                         ::testing::Values(UnlockCase{3, 120, "Unlock-001-003", "gate_04_b"},
                                           UnlockCase{12, 400, "Unlock-001-012", nullptr}));

// The tutorial hunt: with the story's tutorial fish in reach the button offers it; pressed, the
// waiting key (4 the turtle rescue, else 6 the pipe fish) goes to started and its battle begins.
class FieldActingTutorialE2E : public FieldActingE2E, public ::testing::WithParamInterface<int> {};

TEST_P(FieldActingTutorialE2E, TheTutorialHuntStartsTheStorysTutorialBattle) {
    const int startedKey = GetParam();
    const int fish = startedKey == 4 ? 1 : 2;  // the special battle's fish
    for (int key = 1; key <= 16; ++key)
        w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))] =
            key < startedKey    ? SM::EVENT_STAT_END
            : key == startedKey ? SM::EVENT_STAT_HASSEI
                                : 0;
    // Key 4's fish waits by the turtle near the submarine (approached from the open water to
    // its right, above the rocks), key 6's at the top of the way down.
    if (startedKey == 4)
        playAt(1450, 1250, 2);
    else
        playAt(700, 1480, 1);
    ASSERT_NE(startedKey == 4 ? field->op3MC : field->op4MC, nullptr) << "the layer places the fish";
    FishElementMC* target = startedKey == 4
                                ? field->op3MC->sakanaMCVec[0].get()
                                : dynamic_cast<FishElementMC*>(field->op4MC->getChildByName("fish1"));
    ASSERT_NE(target, nullptr);
    const auto at = field->playerMC->parent()->globalToLocal(target->localToGlobal({0, 0}));
    EXPECT_EQ(field->standByOpFishIdx, 0) << "out of reach the fish wears no ring";
    ASSERT_TRUE(walkTowards(
        at.x, at.y, [&] { return scene->ketteiBtnStat == KetteiBtnMC::STAT_HUNT_TUT; }, 240))
        << "walking up to the fish offers its tutorial hunt";
    EXPECT_EQ(field->standByOpFishIdx, 1);
    if (startedKey == 6) scene->encountCoolTimeCnt = 12;  // the pipe fish's start runs past it
    pressAction();
    EXPECT_EQ(w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(startedKey))],
              SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(field->standByOpFishIdx, 0);
    EXPECT_EQ(scene->battleStartFlg, 1);
    EXPECT_EQ(scene->encountEnemyNo, fish);
    ASSERT_NE(field->encountMark(), nullptr) << "the encounter mark stands over the diver";
    if (startedKey == 6)
        for (auto* pin :
             {scene->mokutekiPinMC.get(), scene->mokutekiPin2MC.get(), scene->mokutekiPin3MC.get()})
            if (pin) {
                EXPECT_FALSE(pin->visible());
            }
    for (int i = 0; i < 120 && !scene->battlePop; ++i) w.h.step();
    ASSERT_NE(scene->battlePop, nullptr);
    EXPECT_EQ(scene->battlePop->enemyNo, fish);
}

INSTANTIATE_TEST_SUITE_P(Keys, FieldActingTutorialE2E, ::testing::Values(4, 6));

// After the turtle rescue's battle, the fade's middle and end (what closing its result runs)
// hide the beaten fish and let the rescue clip play the turtle's thanks, whose end ends key 4.
TEST_F(FieldActingE2E, AfterTheTurtleRescuesBattleTheTurtleThanksTheDiverAndKey4Ends) {
    for (int key = 1; key <= 5; ++key)
        w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))] =
            key < 4    ? SM::EVENT_STAT_END
            : key == 4 ? SM::EVENT_STAT_KAISHI
                       : 0;
    playAt(1092, 1850, 2);
    ASSERT_NE(field->op3MC, nullptr);
    FishElementMC* fish = field->op3MC->sakanaMCVec[0].get();
    ASSERT_NE(fish, nullptr);
    ASSERT_TRUE(fish->visible());
    scene->story->endHelpKameChukanCallBack();
    EXPECT_FALSE(fish->visible()) << "the beaten fish stays by the turtle";
    scene->story->endHelpKameEndCallBack();
    for (int i = 0; i < 240 && !scene->kaiwaBoxPop; ++i) w.h.step();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the turtle never spoke";
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 1007);
    playTalk(1007);
    EXPECT_EQ(w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(4))], SM::EVENT_STAT_END);
    EXPECT_EQ(w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(5))],
              SM::EVENT_STAT_HASSEI);
}

TEST_F(FieldActingE2E, AChestOpensAndThenWaitsOnItsCountdown) {
    // Chest 1 of the layer (number 1 in the field table) at (377.5, 2282.4).
    w.sm().takarabakoNormalTimeVec.at(1) = -1;
    playAt(377.5, 2440, 2);
    auto* chest = dynamic_cast<MapTakarabakoMC*>(field->takarabakoVec.at(1).get());
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->takarabakoNo(), 1);
    ASSERT_TRUE(chest->visible());
    ASSERT_TRUE(walkTowards(chest->x(), chest->y(), [&] { return field->takarabakoFlg != 0; }));
    w.h.step();
    EXPECT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_CHECK);
    pressAction();
    EXPECT_EQ(chest->stat, MapTakarabakoMC::STAT_OPEN);
    EXPECT_FALSE(scene->headerMC->visible());
    const int koton = w.soundsPlayed("SE_koton");
    // At its "pop" the chest hands over: the chest dialog opens for a plain chest.
    for (int i = 0; i < 90 && !scene->takarabakoPop; ++i) w.h.step();
    ASSERT_NE(scene->takarabakoPop, nullptr);
    EXPECT_EQ(scene->takarabakoPop->goldFlg, 0);
    EXPECT_EQ(w.soundsPlayed("SE_koton"), koton + 2);
    // It waits: hidden, its countdown running to the next noon or midnight.
    EXPECT_TRUE(chest->disabled());
    EXPECT_FALSE(chest->visible());
    const int wait = w.sm().takarabakoNormalTimeVec.at(1);
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, 12 * 3600);
    w.h.step(60);
    EXPECT_FALSE(chest->visible());
    EXPECT_LT(w.sm().takarabakoNormalTimeVec.at(1), wait) << "the one-second clock counts it down";
    w.sm().takarabakoNormalTimeVec.at(1) = 0;
    w.h.step(2);
    EXPECT_TRUE(chest->visible()) << "run out, the chest stands closed again";
    EXPECT_EQ(chest->currentFrame(), 1);
}

// The action button's dispatch run again while the chest is opening (the opening hides the
// button, but the gold chest's paid confirmation starts a chest the same way) leaves the opening
// to play on: its timeline is not started again and the bars and taps are left as they are.
TEST_F(FieldActingE2E, AChestAlreadyOpeningIsNotOpenedAgain) {
    w.sm().takarabakoNormalTimeVec.at(1) = -1;
    playAt(377.5, 2440, 2);
    auto* chest = dynamic_cast<MapTakarabakoMC*>(field->takarabakoVec.at(1).get());
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(walkTowards(chest->x(), chest->y(), [&] { return field->takarabakoFlg != 0; }));
    w.h.step();
    pressAction();
    ASSERT_EQ(chest->stat, MapTakarabakoMC::STAT_OPEN);
    w.h.step(10);
    const int frame = chest->currentFrame();
    ASSERT_GT(frame, 2);
    scene->tapEnabledFlg = 0;  // as if the scene had let go of the taps
    field->ketteiStart();
    EXPECT_EQ(chest->currentFrame(), frame) << "the opening was started again";
    EXPECT_EQ(scene->tapEnabledFlg, 0);
    for (int i = 0; i < 90 && !scene->takarabakoPop; ++i) w.h.step();
    EXPECT_NE(scene->takarabakoPop, nullptr) << "the one opening hands over at its pop";
}

// A chest the diver overlaps is offered on the button as the field reports it, and withdrawn when
// he walks off it.
TEST_F(FieldActingE2E, AChestInReachIsOfferedOnTheButtonAndWithdrawnWhenHeLeavesIt) {
    w.sm().takarabakoNormalTimeVec.at(1) = -1;
    playAt(377.5, 2440, 2);
    auto* chest = dynamic_cast<MapTakarabakoMC*>(field->takarabakoVec.at(1).get());
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(walkTowards(chest->x(), chest->y(), [&] { return field->takarabakoFlg != 0; }));
    KetteiBtnMC& btn = *scene->ketteiBtn;
    EXPECT_EQ(btn.btnStat, KetteiBtnMC::STAT_CHECK);
    EXPECT_EQ(btn.takarabakoNoId, 1);
    EXPECT_EQ(btn.ketteiText().text(), "調べる");
    EXPECT_EQ(btn.targetName().text(), "宝箱");
    EXPECT_TRUE(btn.tapArea().mouseEnabled());
    ASSERT_TRUE(walkTowards(chest->x(), chest->y() + 400, [&] { return field->takarabakoFlg == 0; }));
    EXPECT_EQ(btn.btnStat, KetteiBtnMC::STAT_NONE);
    EXPECT_EQ(btn.takarabakoNoId, 0);
    EXPECT_EQ(btn.ketteiText().text(), "ハント");
    EXPECT_FALSE(btn.tapArea().mouseEnabled()) << "nothing to press once he has left it";
}

TEST_F(FieldActingE2E, WalkingUpToTheHuntShopTheButtonOpensItAndBaitIsBought) {
    // The hunt shop is building 4 of the town, its door at (3320.4, 3110.25); the diver starts at
    // the town's own spot. The shop's key opens with a later story key; here it is opened as that
    // key would.
    w.sm().money = 1000;
    w.sm().getItem1Vec.at(1) = 0;
    playAt(4000, 3400, 3);
    field->tatemonoVec.at(4)->buildingKagiAke();
    ASSERT_EQ(scene->kaiwaBoxPop, nullptr);
    ASSERT_TRUE(walkTowards(
        3320.4, 3110.25, [&] { return field->standByTatemonoId == 4; }, 600))
        << "the diver stopped at (" << field->playerX() << ", " << field->playerY() << ")";
    w.h.step();
    EXPECT_NE(scene->ketteiBtnStat, KetteiBtnMC::STAT_HUNT);
    pressAction();
    // The keeper's greeting first, then the shop.
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->itemShopPop, nullptr);
    for (int i = 0; i < 30 && !scene->itemShopPop; ++i) {
        w.h.step(12);
        if (scene->kaiwaBoxPop) tap(*scene->kaiwaBoxPop->kaiwaBoxMC);
    }
    ASSERT_NE(scene->itemShopPop, nullptr);
    for (int i = 0; i < 40 && scene->kaiwaBoxPop; ++i) w.h.step();
    w.h.step(8);
    ItemShopPop& shop = *scene->itemShopPop;
    EXPECT_EQ(shop.shopNo, 1);
    auto& entries = shop.shopItemContainersMC->shopItemContainerVec;
    ASSERT_GE(entries.size(), 2u);
    // Every entry shows its picture.
    for (const auto& e : entries) EXPECT_GT(e->itemElement->numChildren(), 0) << e->itemNo;
    shot("hunt-shop-reached.png");
    const int price = w.pro().dataTables.getItem1DataPrice(1);
    tap(*entries[1]);  // bait 1, after the harpoon
    w.h.step();
    ASSERT_NE(scene->itemShopKakuninPop, nullptr);
    w.h.step(8);
    tap(*scene->itemShopKakuninPop->buyBtn);
    EXPECT_EQ(w.sm().getItem1Vec.at(1), 1);
    EXPECT_EQ(w.sm().money, 1000 - price);
    for (int i = 0; i < 60 && scene->itemShopKakuninPop; ++i) w.h.step();
    tap(*shop.closeBtn);
    for (int i = 0; i < 60 && scene->itemShopPop; ++i) w.h.step();
    EXPECT_EQ(scene->itemShopPop, nullptr);
    EXPECT_TRUE(scene->footerMC->visible());
    EXPECT_TRUE(scene->headerMC->mouseChildren());
}

// A harpoon bought at the hunt shop and equipped from its confirmation is worn by the diver of
// the field: the figure's harpoon layer shows the new harpoon's picture at its next pose.
TEST_F(FieldActingE2E, AHarpoonBoughtAndEquippedAtTheShopIsWornByTheDiver) {
    w.sm().money = 100000;
    w.sm().getMoriVec.at(2) = 0;
    w.sm().setSoubi(SM::BLANK_NO, SM::BLANK_NO, 1, SM::BLANK_NO);
    playAt(4000, 3400, 3);
    auto* diver = dynamic_cast<PlayerMC*>(field->playerMC);
    ASSERT_NE(diver, nullptr);
    BitmapDataMaster& pictures = *w.root->bitmapDataMaster;
    ASSERT_NE(pictures.getSoubiMori(1), pictures.getSoubiMori(2));
    w.h.step(8);
    ASSERT_EQ(diver->moriShown(), pictures.getSoubiMori(1));

    MainSceneFieldScene(*scene).shopStart(1);
    ASSERT_NE(scene->itemShopPop, nullptr);
    w.h.step(8);
    tap(*scene->itemShopPop->shopItemContainersMC->shopItemContainerVec.at(0));
    w.h.step();
    ASSERT_NE(scene->itemShopKakuninPop, nullptr);
    w.h.step(8);
    tap(*scene->itemShopKakuninPop->buyBtn);
    ASSERT_NE(scene->itemShopMoriKakuninPop, nullptr);
    ASSERT_EQ(scene->itemShopMoriKakuninPop->itemNo, 2);
    w.h.step(8);
    tap(*scene->itemShopMoriKakuninPop->_mc->getChildByName("soubiBtn"));
    EXPECT_EQ(w.sm().playerSoubiMori, 2);
    for (int i = 0; i < 60 && scene->itemShopMoriKakuninPop; ++i) w.h.step();
    w.h.step(6);
    EXPECT_EQ(diver->moriShown(), pictures.getSoubiMori(2));
}

// The quest tutorial as the story brings it: with key 15 waiting, the market's man (person 44 of
// the town) takes the grand prize and gives the shell charm in his talk; its end opens the first
// board with slot 1 alone and no way out, half a second later talk 1042 explains it, and taking
// the quest marks its field and starts talk 1043.
TEST_F(FieldActingE2E, TheMarketMansTalkAtKey15LeadsThroughTheFirstBoardToTalk1043) {
    StatusManager& sm = w.sm();
    for (int key : {15, 16})
        sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(key))] = SM::EVENT_STAT_HASSEIMAE;
    sm.setStoryEvent(sm.getEventNoIndex(15), SM::EVENT_STAT_HASSEI, 1);
    sm.getItem4Vec.at(SM::ITEM_TAKARAMONO_DAIJISYOHIN) = 1;
    sm.getItem4Vec.at(SM::ITEM_TAKARAMONO_POPECHI_1) = 0;
    ASSERT_EQ(sm.questTutorialFlg, SM::STAT_QUEST_TUT_HASSEIMAE);
    playAt(5420, 3563.6, 3);
    const auto person = [&]() -> const rt::DisplayObject* {
        for (const auto& c : field->characterVec)
            if (c && c->name() == "character_44") return c.get();
        return nullptr;
    };
    ASSERT_NE(person(), nullptr);
    ASSERT_TRUE(walkTowards(
        person()->x(), person()->y(), [&] { return field->standByKaiwaIdx == 44; }, 240));
    w.h.step();
    EXPECT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_TALK);
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->syutokusakiNo, KaiwaBoxPop::KAIWA_STORY);
    const int talk = w.pro().dataTables.getEventDataEventId(sm.getEventNoIndex(15));
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, talk);
    playTalk(talk);
    ASSERT_FALSE(scene->kaiwaBoxPop && scene->kaiwaBoxPop->kaiwaId == talk);
    EXPECT_EQ(sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(15))], SM::EVENT_STAT_END);
    EXPECT_EQ(sm.getItem4Vec.at(SM::ITEM_TAKARAMONO_DAIJISYOHIN), 0);
    EXPECT_EQ(sm.getItem4Vec.at(SM::ITEM_TAKARAMONO_POPECHI_1), 1);

    // The first board: slot 1 alone, no close, no redraw; then its explanation.
    for (int i = 0; i < 90 && !scene->questPop; ++i) w.h.step();
    ASSERT_NE(scene->questPop, nullptr);
    QuestPop& board = *scene->questPop;
    EXPECT_EQ(sm.questTutorialFlg, SM::STAT_QUEST_TUT_HASSEICHU);
    EXPECT_TRUE(scene->questBtn->visible());
    EXPECT_FALSE(board.closeBtn->visible());
    EXPECT_FALSE(board.resetBtn->visible());
    QuestContainerMC& first = *board.questContainersMC->questConteinerVec[1];
    EXPECT_TRUE(first.visible());
    EXPECT_FALSE(board.questContainersMC->questConteinerVec[2]->visible());
    EXPECT_EQ(sm.orderQuestVec[1][0], SM::QUEST_STAT_IRAIMAE);
    const auto talking = [&](int id) { return scene->kaiwaBoxPop && scene->kaiwaBoxPop->kaiwaId == id; };
    for (int i = 0; i < 2 * w.root->fps && !talking(QuestPop::KAIWA_TUT_1); ++i) w.h.step();
    ASSERT_TRUE(talking(QuestPop::KAIWA_TUT_1));
    shot("quest-tutorial-talk.png");
    playTalk(QuestPop::KAIWA_TUT_1);
    for (int i = 0; i < 20 && scene->kaiwaBoxPop; ++i) w.h.step();
    ASSERT_EQ(scene->kaiwaBoxPop, nullptr);
    for (int i = 0; i < 20 && !board.questContainersMC->tutYajirushiMC->visible(); ++i) w.h.step();
    EXPECT_TRUE(board.questContainersMC->tutYajirushiMC->visible());
    EXPECT_FALSE(board.resetBtn->visible());
    shot("quest-tutorial-board.png");

    // Taking the quest: in progress, the arrow gone, and the second talk.
    tap(*first.ukeruBtn);
    EXPECT_EQ(sm.orderQuestVec[1][0], SM::QUEST_STAT_SINKOU);
    EXPECT_FALSE(board.questContainersMC->tutYajirushiMC->visible());
    for (int i = 0; i < 10 && !talking(QuestPop::KAIWA_TUT_2); ++i) w.h.step();
    ASSERT_TRUE(talking(QuestPop::KAIWA_TUT_2));
    playTalk(QuestPop::KAIWA_TUT_2);
    for (int i = 0; i < 20 && scene->kaiwaBoxPop; ++i) w.h.step();
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    EXPECT_TRUE(board.closeBtn->visible()) << "the close button comes back";
}

// The guide arrow stands while the waiting event's talk is ahead; talking to the person the event
// names starts its conversation, and with it the arrow goes from the field.
TEST_F(FieldActingE2E, TheGuideArrowGoesWhenTheWaitingEventsTalkStarts) {
    waitingAt(7);  // a talk with person 3 of this layer
    w.sm().guideDisp = 1;
    w.sm().guideEnd = 0;
    playAt(4000, 3400, 3);
    auto* arrow = dynamic_cast<rt::DisplayObject*>(field->guideYajirushiMC);
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->visible());
    ASSERT_TRUE(standBesidePerson(3, 3));
    arrow = dynamic_cast<rt::DisplayObject*>(field->guideYajirushiMC);
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->visible());
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, w.pro().dataTables.getEventDataEventId(w.sm().getEventNoIndex(7)));
    w.h.step(2);
    EXPECT_FALSE(arrow->visible()) << "the arrow over the conversation";
    EXPECT_FALSE(field->guideYajirushiMC->guideFlg());
}

// A field built while a story event runs and none waits (a rebuild in the middle of an event):
// no event key counts as reached, so every key-locked house stays shut. The hunt shop, locked
// until key 20, shows its lock and answers the action button with its locked words, not with its
// keeper's greeting and the shop.
TEST_F(FieldActingE2E, AFieldBuiltWhileAnEventRunsKeepsItsKeyLocksShut) {
    waitingAt(17);
    w.sm().eventStatusVec.at(static_cast<std::size_t>(w.sm().getEventNoIndex(17))) = SM::EVENT_STAT_KAISHI;
    ASSERT_EQ(w.sm().getCurrentEventHassei(), SM::BLANK_NO);
    playAt(4000, 3400, 3);
    BuildingMCBase& shop = *field->tatemonoVec.at(4);
    EXPECT_TRUE(shop.kagiKakaruFlg);
    ASSERT_NE(shop.getChildByName("kagi"), nullptr);
    EXPECT_TRUE(shop.getChildByName("kagi")->visible()) << "the shop shows its lock";
    ASSERT_TRUE(walkTowards(
        3320.4, 3110.25, [&] { return field->standByTatemonoId == 4; }, 600));
    w.h.step();
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 90001) << "the locked words";
    for (int i = 0; i < 30 && scene->kaiwaBoxPop; ++i) {
        w.h.step(12);
        if (scene->kaiwaBoxPop) tap(*scene->kaiwaBoxPop->kaiwaBoxMC);
    }
    for (int i = 0; i < 40 && scene->kaiwaBoxPop; ++i) w.h.step();
    EXPECT_EQ(scene->itemShopPop, nullptr) << "no shop opens";
}

// The two people of the first layer whose waiting event only asks for something else say so in
// words that move the story on by nothing: the fourth son (key 19) and the market's clerk while
// no quest is taken (key 114). Talked to from below, each turns to the diver; when the words end
// he turns back to his own facing, the field takes taps again and the waiting event still waits.
TEST_F(FieldActingE2E, WordsThatMoveNoEventEndWithThePersonTurningBack) {
    struct Case {
        int key, person, kaiwa;
    };
    for (const Case& c : {Case{19, 8, 1023}, Case{114, 65, 1041}}) {
        SCOPED_TRACE("person " + std::to_string(c.person));
        waitingAt(c.key);
        w.sm().orderQuestVec.at(1).at(0) = SM::QUEST_STAT_IRAIMAE;
        playAt(4000, 3400, 3);
        ASSERT_TRUE(standBesidePerson(c.person, 3));
        auto& person = dynamic_cast<NpcMCBase&>(*field->characterVec.at(static_cast<std::size_t>(c.person)));
        pressAction();
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, c.kaiwa);
        EXPECT_NE(person.moveFlg, NpcMCBase::STEP_UE_TAIKI) << "he turned to the diver";
        for (int i = 0; i < 30 && scene->kaiwaBoxPop; ++i) {
            w.h.step(12);
            if (scene->kaiwaBoxPop) tap(*scene->kaiwaBoxPop->kaiwaBoxMC);
        }
        ASSERT_EQ(scene->kaiwaBoxPop, nullptr);
        // Back to the facing of his table row: away from the viewer, or sideways to that side.
        const bool side = person.defHoukou == "left" || person.defHoukou == "right";
        EXPECT_EQ(person.moveFlg, side ? NpcMCBase::STEP_YOKO_TAIKI : NpcMCBase::STEP_UE_TAIKI)
            << "back to his own facing, " << person.defHoukou;
        if (side) {
            EXPECT_EQ(person.figure().scaleX(), person.defHoukou == "left" ? 1 : -1);
        }
        EXPECT_EQ(scene->tapEnabledFlg, 0);
        EXPECT_EQ(w.sm().getCurrentEventHassei(), w.sm().getEventNoIndex(c.key));
    }
}

// A quest given by a person of the first layer: its hand-over conversation gets the person and
// the people of the person's "アニメーション対象" list as its figures, as his ordinary words do
// (person 44 of the town names person 43).
TEST_F(FieldActingE2E, ALayerOneQuestTalkGetsThePersonsOwnFigures) {
    waitingAt(17);
    auto& slot = w.sm().orderQuestVec.at(1);
    slot.at(0) = SM::QUEST_STAT_SINKOU;
    slot.at(1) = 1;
    slot.at(4) = 1;
    slot.at(5) = SM::FIELD_KAITEI;
    slot.at(6) = 44;
    playAt(4000, 3400, 3);
    ASSERT_EQ(field->orderQuest1Flg, 44);
    ASSERT_TRUE(standBesidePerson(44, 3));
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    KaiwaBoxPop& box = *scene->kaiwaBoxPop;
    EXPECT_EQ(box.syutokusakiNo, KaiwaBoxPop::KAIWA_QUEST);
    EXPECT_EQ(box.npc[1].lock().get(), field->friendMC) << "the companion first";
    EXPECT_EQ(box.npc[2].lock().get(), field->characterVec.at(44).get()) << "the person";
    EXPECT_EQ(box.npc[3].lock().get(), field->characterVec.at(43).get()) << "his listed person";
    EXPECT_EQ(field->currentKaiwaChu, 44);
}

// Turning toward an examined object compares whole-number differences: 30.5 px to the right of a
// sign counts as 30 and the diver keeps his facing; 31 px turns him left to face it.
TEST_F(FieldActingE2E, TheTurnTowardAnExaminedObjectComparesWholeNumbers) {
    struct Case {
        double dx;
        bool turns;
    };
    for (const Case& c : {Case{30.5, false}, Case{31, true}}) {
        SCOPED_TRACE(c.dx);
        playAt(4000, 3400, 3);
        const auto& sign = *field->checkObjectVec.at(1);
        playAt(sign.x() + c.dx, sign.y(), 3);
        w.h.step(3);
        ASSERT_EQ(field->standByCheckObjectIdx, 1);
        ASSERT_EQ(field->standByKaiwaIdx, 0);
        auto& diver = dynamic_cast<PlayerMC&>(*field->playerMC);
        const int before = diver.moveFlg;
        ASSERT_NE(before, PlayerMC::STEP_YOKO_TAIKI);
        pressAction();
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        if (c.turns) {
            EXPECT_EQ(diver.moveFlg, PlayerMC::STEP_YOKO_TAIKI);
            EXPECT_EQ(diver.scaleX(), 1) << "facing left";
        } else {
            EXPECT_EQ(diver.moveFlg, before) << "no turn";
        }
    }
}

}  // namespace
