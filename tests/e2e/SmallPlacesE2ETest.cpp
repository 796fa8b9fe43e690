// The small places and the seabed's area lines as a player meets them, on the real root with the
// drawn places and the shipped tables: the pad walked across every area line of every layer; the
// ladder that stops the diver at its warning line until the way below is safe; the second shrine's
// whole boss road from the layer's building to the return, with a restart before the victory's
// end; the laboratory's researchers talked to in every story state without the diver ever being
// stuck.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "Pop/TakarabakoKakuninPop.h"
#include "Pop/TeikiBonusPop.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/display/TextField.h"
#include "field/FieldClasses.h"
#include "field/FieldFigures.h"
#include "field/FieldMoves.h"
#include "lib/CurveAnimHelper.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/CurrentLocationMC.h"
#include "mc/FadeMC.h"
#include "mc/MapDispMC.h"
#include "scene/hosting/MainSceneStory.h"
#include "support/PlaceWorld.h"
#include "support/TableText.h"

namespace {

using SM = StatusManager;

class SmallPlacesE2E : public testsupport::PlaceWorld {
  protected:
    void SetUp() override {
        startGame();
        sm().haveFriend = 1;  // past the opening, the companion swims along
    }
    std::string bannerText() {
        auto* banner = dynamic_cast<CurrentLocationMC*>(scene->currentLocationMC.get());
        return banner && banner->locationText() ? banner->locationText()->text() : "";
    }
    int bossStat(int boss) { return sm().bossStatVec.at(static_cast<std::size_t>(boss)); }
    // In the laboratory: up to researcher n, straight or round by either side.
    bool upToResearcher(int n) {
        const rt::DisplayObject& who = *field->characterVec.at(static_cast<std::size_t>(n));
        auto near = [&] { return field->standByKaiwaIdx == n; };
        // The back of the room is reached by the lane above the shops and the gold chest: up by
        // the circle, then along under the back wall.
        constexpr double MIDDLE_Y = 735, BACK_Y = 640;
        declineTheGoldChest();
        if (who.y() < MIDDLE_Y) {
            walkNear(600, BACK_Y, 20);
            declineTheGoldChest();
            walkNear(who.x(), BACK_Y, 20);
        }
        for (double side : {0.0, -120.0, 120.0}) {
            if (side != 0) walkNear(who.x() + side, who.y() + 60, 20);
            declineTheGoldChest();
            if (walkTo(who.x(), who.y() + 40, near, 400)) return true;
        }
        return near();
    }
    // The gold chest offers itself while the diver stands at it; passing by, he says no.
    void declineTheGoldChest() {
        if (!scene->takarabakoKakuninPop || !scene->takarabakoKakuninPop->noWatchBtn) return;
        w.h.step(10);
        tap(*scene->takarabakoKakuninPop->noWatchBtn);
        for (int i = 0; i < 60 && scene->takarabakoKakuninPop; ++i) w.h.step();
        EXPECT_EQ(scene->takarabakoKakuninPop, nullptr) << "the gold chest's offer does not close";
    }
};

// ---- Area lines ----

TEST_F(SmallPlacesE2E, APadWalkAcrossEveryAreaLineOfEveryLayerTurnsTheAreaBannerMusicAndSave) {
    storyAt(99, 5);
    // Every price gate paid.
    for (auto& paid : sm().areaKaihouVec) paid = SM::AREA_KAIHOU_ATO;
    Tables& t = pro().dataTables;
    // Where the lines without a gate cross their band.
    auto bandY = [](int area) {
        for (int a : {14, 15, 41, 42})
            if (a == area) return 730.0;
        return 2060.0;
    };
    int walked = 0;
    for (int layer : {1, 8, 16, 26, 35}) {
        const auto& rows = FieldLayer::crossings(layer);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            pro().moveSelectField(layer, {});  // the gate rows are read for the selected field
            const double line = r.gate > 0 ? static_cast<double>(t.getLockDataKYOUKAI_X(r.gate)) : r.fixed;
            const double dir = r.greater ? 1 : -1;
            double y = bandY(r.current);
            if (r.gate > 0) {
                // Through the gap that the open gate stands in.
                playAt(layer, line - dir * 150, 1000, r.current);
                if (HasFatalFailure()) return;
                y = field->gateVec.at(static_cast<std::size_t>(r.gate))->y() - 50;
            }
            const std::string at = "layer field " + std::to_string(layer) + " area " +
                                   std::to_string(r.current) + " -> " + std::to_string(r.next) + " over x " +
                                   std::to_string(line);
            // From a little way off the line, at its gap's middle or, with something standing
            // there, a little above it.
            bool crossed = false;
            for (double back : {150.0, 300.0})
                for (double up : {0.0, 40.0, 80.0}) {
                    if (crossed) break;
                    playAt(layer, line - dir * back, y - up, r.current);
                    if (HasFatalFailure()) return;
                    ASSERT_EQ(pro().getCurrentAreaNo(), r.current) << at;
                    crossed = walkTo(line + dir * 150, y - up,
                                     [&] { return pro().getCurrentAreaNo() != r.current; });
                }
            EXPECT_TRUE(crossed) << at << ", the diver stands at " << field->playerX() << ","
                                 << field->playerY();
            if (!crossed) continue;
            ++walked;
            EXPECT_EQ(pro().getCurrentAreaNo(), r.next) << at;
            EXPECT_TRUE(dir > 0 ? field->playerX() > line : field->playerX() < line) << at;
            const int row = t.getFieldAreaDataAreaNoMatchIndex(r.next);
            EXPECT_EQ(bannerText(), t.getFieldAreaDataName(row)) << at;
            EXPECT_EQ(pro().currentBGMName, t.getFieldAreaDataBGM(row)) << at;
            EXPECT_EQ(sm().areaToutatsuVec.at(static_cast<std::size_t>(row)), 1) << at;
            if (t.getFieldAreaDataWarpNo(row) > 0 && r.next != CurrentLocationMC::AREA_NO_NOT_START) {
                EXPECT_EQ(sm().playerAreaNo, r.next) << at << ": the restart spot follows the area";
                EXPECT_EQ(sm().playerFieldNo, layer) << at;
            }
            // Walking on, no further line of the row's chain turns the area again.
            w.h.step(10);
            EXPECT_EQ(pro().getCurrentAreaNo(), r.next) << at;
        }
    }
    EXPECT_EQ(walked, 48);
}

// ---- What the small places look like ----

TEST_F(SmallPlacesE2E, AHouseOnEachLayerInAndOutTheChiefsGateAndTheSecretAreasBanners) {
    storyAt(99, 5);
    // A house of each layer: in through its building, out through its door, back in front of it.
    struct House {
        int layer, building, area, room;
        const char* name;
    };
    Tables& tables = pro().dataTables;
    for (const House& h : {House{1, 6, 3, 3, "layer1-room01"}, House{8, 6, 12, 9, "layer2-room02"},
                           House{16, 2, 21, 17, "layer3-room04"}, House{26, 2, 31, 27, "layer4-room08"},
                           House{35, 1, 46, 36, "layer5-room12"}}) {
        const std::string at = "house " + std::to_string(h.room);
        const auto front =
            fieldmoves::resolve({fieldmoves::Source::Building, h.layer, h.building, {}}, tables);
        playAt(h.layer, front[2], front[3], h.area, "BGM_town02");
        BuildingMCBase& door = *field->tatemonoVec.at(static_cast<std::size_t>(h.building));
        ASSERT_TRUE(walkTo(door.x(), door.y(), [&] { return field->standByTatemonoId == h.building; })) << at;
        w.h.step();
        pressAction();
        arrived(h.room);
        EXPECT_FALSE(scene->mapDispMC->visible()) << at;
        EXPECT_EQ(pro().currentBGMName, "BGM_town02") << at << ": the layer's music goes on";
        shot("small-places-screens", std::string(h.name) + ".png");
        const rt::DisplayObject& out = *field->getChildByName("outMC");
        FieldPlace* room = field;
        ASSERT_TRUE(walkTo(out.x(), out.y() + 40, [&] { return room->leaving(); }))
            << at << ": the diver stands at " << field->playerX() << "," << field->playerY()
            << ", the door at " << out.x() << "," << out.y() << (scene->kaiwaBoxPop ? ", talking" : "");
        arrived(h.layer);
        const auto back = h.room == 3 ? *fieldmoves::warpPos(1, "WARP_POS_BACK_ROOM_01") : front;
        EXPECT_NEAR(field->playerX(), back[2], 0.01) << at;
        EXPECT_NEAR(field->playerY(), back[3], 0.01) << at;
        EXPECT_EQ(pro().getCurrentAreaNo(), h.area) << at;
    }
    // The chief's house from key 99 on shows the way down to the cave.
    playAt(SM::FIELD_UNIQUE_SONCHO, 781.8, 958.9, 3);
    ASSERT_EQ(field->gateVec.size(), 2u);
    EXPECT_TRUE(field->gateVec[1]->visible());
    EXPECT_FALSE(field->gateVec[1]->nonDispFlg);
    // Walked up to, it offers the way down, which leads into the cave below.
    const rt::DisplayObject& down = *field->gateVec[1];
    ASSERT_TRUE(walkTo(down.x(), down.y() + 60,
                       [&] { return field->standByTatemonoId == 1 && field->gateTaikiFlg == 1; }))
        << "the diver stands at " << field->playerX() << "," << field->playerY();
    w.h.step(2);
    shot("small-places-screens", "chief-house-gate.png");
    pressAction();
    arrived(SM::FIELD_DOUKUTSU);
    EXPECT_EQ(field->playerX(), 1631);
    EXPECT_EQ(field->playerY(), 568);
    // The secret areas: their banner at once with the layer and the name, their own music, and
    // the first arrival counted once.
    struct Secret {
        int field, layer;
        const char* name;
        const char* bgm;
    };
    Tables& t = tables;
    for (const Secret& c :
         {Secret{46, 1, "アカメの家", "BGM_hokora"}, Secret{47, 2, "裏路地", "BGM_itazura"},
          Secret{48, 3, "ひみつきち", "BGM_gacha"}, Secret{49, 4, "てんあげ海域", "BGM_tenage"}}) {
        const int before = sm().zissekiCntVec.at(52);
        const Pro::Position in = fieldmoves::resolve({fieldmoves::Source::Gate, c.field, 1, {}}, t);
        for (int visit = 1; visit <= 2; ++visit) {
            playAt(c.field, in[2], in[3], 7, "BGM_town02");
            EXPECT_EQ(bannerText(), c.name) << c.field;
            auto* banner = dynamic_cast<CurrentLocationMC*>(scene->currentLocationMC.get());
            ASSERT_NE(banner, nullptr);
            EXPECT_NE(banner->kaisouText()->text().find(std::to_string(c.layer)), std::string::npos)
                << c.field;
            EXPECT_EQ(music(), c.bgm) << c.field;
            EXPECT_EQ(pro().currentBGMName, "BGM_town02") << c.field << ": the music name stays the layer's";
            EXPECT_EQ(sm().zissekiCntVec.at(52), before + 1) << c.field << " visit " << visit;
            if (visit == 1) shot("small-places-screens", "secret-" + std::to_string(c.field) + "-banner.png");
        }
    }
}

// While the basement is the objective, its pin in the chief's house stands on the way down, not
// on a person of the house.
TEST_F(SmallPlacesE2E, TheBasementsObjectivePinStandsOnTheChiefsGateDown) {
    storyAt(99, 5);
    playAt(SM::FIELD_UNIQUE_SONCHO, 781.8, 958.9, 3);
    ASSERT_NE(scene->mokutekiPinMC, nullptr) << "the objective has a pin in the house";
    const rt::DisplayObject& pin = *scene->mokutekiPinMC;
    EXPECT_EQ(pin.parent(), field) << "the pin rides on the house";
    const rt::DisplayObject& down = *field->gateVec.at(1);
    auto apart = [&pin](const rt::DisplayObject& o) { return std::hypot(o.x() - pin.x(), o.y() - pin.y()); };
    // The pin's place is the table's, cut to whole numbers: within a unit of the gate's foot.
    EXPECT_LT(apart(down), 1.5) << "pin at " << pin.x() << "," << pin.y() << ", gate at " << down.x() << ","
                                << down.y();
    for (std::size_t n = 1; n < field->characterVec.size(); ++n) {
        const auto& who = field->characterVec[n];
        if (!who || !who->visible()) continue;
        EXPECT_GT(apart(*who), 150) << "person " << n << " stands at the pin";
    }
}

// ---- The chief's officers ----

TEST_F(SmallPlacesE2E, TheChiefsOfficersComeInWithTheTalkAndFollowTheStorysCallsInAnyOrder) {
    storyAt(10, 1);
    playAt(SM::FIELD_UNIQUE_SONCHO, 781.8, 958.9, 3);
    auto shown = [this](int n) {
        rt::DisplayObject* who = field->characterVec.at(static_cast<std::size_t>(n)).get();
        auto* h = dynamic_cast<StoryHidden*>(who);
        return who && h && who->visible() && !h->storyHidden();
    };
    EXPECT_FALSE(shown(2)) << "officer 2 waits outside";
    EXPECT_FALSE(shown(3)) << "officer 3 comes with a later key";

    // The chief's talk: an officer bursts in while it plays.
    const rt::DisplayObject& chief = *field->characterVec.at(1);
    ASSERT_TRUE(walkTo(chief.x(), chief.y() + 60, [&] { return field->standByKaiwaIdx == 1; }))
        << "the diver stands at " << field->playerX() << "," << field->playerY();
    w.h.step();
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    bool burstIn = false;
    for (int i = 0; i < 3000 && scene->kaiwaBoxPop && !burstIn; ++i) {
        KaiwaBoxPop& box = *scene->kaiwaBoxPop;
        if (box.storyStat == KaiwaBoxPop::STAT_EVENT_AKOYA_POLICE_TOJO)
            burstIn = true;
        else if (box.storyStat == KaiwaBoxPop::STAT_TAIKI && box.visible() && !scene->fadeMC)
            tap(*box.kaiwaBoxMC);
        else
            w.h.step();
    }
    ASSERT_TRUE(burstIn) << "the chief's talk never let the officer in";
    EXPECT_TRUE(shown(2));
    EXPECT_EQ(w.soundsPlayed("SE_doakeyaburu"), 1);
    talkThrough();
    for (int i = 0; i < 600 && (scene->fadeMC || scene->kaiwaBoxPop); ++i) w.h.step();
    EXPECT_EQ(stat(10), SM::EVENT_STAT_END);
    // The end of the arrest swaps the officers.
    EXPECT_FALSE(shown(2));
    EXPECT_TRUE(shown(3));
    // The view between the officers' two places, so that both are in the pictures.
    field->setWarpPosSitei(320 - 710, 530 - 900, 710, 900, 710, 900, 650, 850);
    w.h.step(2);
    shot("small-places-screens", "chief-house-officer-3.png");

    // The story's three calls on the house, in the orders a story can make them.
    enum Call { TOJO, END8, END14 };
    struct Case {
        std::vector<Call> calls;
        bool two, three;
    };
    const std::vector<Case> cases{
        {{TOJO}, true, false},         {{END8}, false, true},       {{END8, TOJO}, true, true},
        {{END8, END14}, false, false}, {{TOJO, END8}, false, true}, {{END8, TOJO, END14}, false, false},
        {{END14}, false, false},
    };
    for (const Case& c : cases) {
        std::string seq;
        for (int n : {2, 3})
            dynamic_cast<StoryHidden&>(*field->characterVec.at(static_cast<std::size_t>(n))).nonDisp(true);
        for (Call call : c.calls) {
            if (call == TOJO) {
                scene->story->kaiwaPoliceTojo();
                seq += " policeTojo";
            } else if (call == END8) {
                scene->story->setEndEvent8();
                seq += " setEndEvent8";
            } else {
                scene->story->setEndEvent14();
                seq += " setEndEvent14";
            }
        }
        EXPECT_EQ(shown(2), c.two) << seq;
        EXPECT_EQ(shown(3), c.three) << seq;
        if (c.two && c.three) {
            w.h.step(2);
            shot("small-places-screens", "chief-house-both-officers.png");
        }
    }
}

// ---- Ladder 3's warning ----

TEST_F(SmallPlacesE2E, LadderThreeStopsTheDiverAtItsWarningAndHeWalksOffTheLadder) {
    storyAt(65, 4);  // key 58 has ended, key 65 waits
    playAt(SM::FIELD_HASIGO_03, 320, 202, 25);
    ASSERT_EQ(field->eventPointVec.size(), 2u);
    const rt::DisplayObject& point = *field->eventPointVec[1];
    for (int round = 1; round <= 2; ++round) {
        const int bisi = w.soundsPlayed("SE_bisi");
        walkTo(
            point.x(), point.y() + 400, [] { return false; }, 600);
        ASSERT_NE(scene->kaiwaBoxPop, nullptr)
            << "round " << round << ": the diver walked past the line to " << field->playerY();
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 4032);
        EXPECT_EQ(w.soundsPlayed("SE_bisi"), bisi + 1);
        EXPECT_LT(std::abs(field->playerY() - point.y()), 50) << "stopped at the line";
        EXPECT_EQ(scene->moveFlg, 0) << "the pad was let go";
        if (round == 1) shot("small-places-screens", "ladder3-warning.png");
        talkThrough();
        ASSERT_EQ(scene->kaiwaBoxPop, nullptr);
        // The warning's fade put the diver and the companion up the ladder, out of the band.
        EXPECT_DOUBLE_EQ(field->playerY(), 1300);
        EXPECT_GE(std::abs(field->friendMC->y() - point.y()), 50) << "the companion, following again, too";
        w.h.step(5);
        EXPECT_EQ(scene->kaiwaBoxPop, nullptr) << "standing off the band, nothing more is said";
        EXPECT_FALSE(field->leaving());
    }
    // Up the ladder and off it, back to layer 3 in front of its ladder building.
    const rt::DisplayObject& out = *field->getChildByName("outMC");
    FieldPlace* ladder = field;
    EXPECT_TRUE(walkTo(out.x(), out.y() - 40, [&] { return ladder->leaving(); }));
    arrived(SM::FIELD_KAITEI_03);
    EXPECT_NEAR(field->playerX(), 8947.2, 0.01);
    EXPECT_NEAR(field->playerY(), 2068.05, 0.01);
    EXPECT_EQ(pro().getCurrentAreaNo(), 25);
}

// Until the photo is shown, the people the story sends the diver to on ladder 3 wait above its
// warning line: each is reached from the ladder's top, and his talk is the event's own.
TEST_F(SmallPlacesE2E, LadderThreesStoryPeopleAreReachedAboveItsWarning) {
    Tables& t = pro().dataTables;
    for (int key : {58, 61, 65}) {
        SCOPED_TRACE("key " + std::to_string(key));
        storyAt(key, 4);
        const int row = sm().getEventNoIndex(key);
        ASSERT_EQ(t.getEventDataNextEventKidouStatus(row), "talk");
        ASSERT_EQ(t.getEventDataNextEventKidouStatusFieldNo(row), SM::FIELD_HASIGO_03);
        const int n = t.getEventDataNextEventKidouNo(row);
        playAt(SM::FIELD_HASIGO_03, 320, 202, 25);
        const rt::DisplayObject& who = *field->characterVec.at(static_cast<std::size_t>(n));
        ASSERT_TRUE(walkTo(
            who.x(), who.y() - 60, [&] { return field->standByKaiwaIdx == n; }, 900))
            << "character " << n << " at " << who.x() << "," << who.y()
            << " not reached; the diver stands at " << field->playerY()
            << (scene->kaiwaBoxPop ? ", stopped by a talk" : "");
        EXPECT_LT(who.y(), field->eventPointVec.at(1)->y()) << "above the warning line";
        w.h.step();
        pressAction();
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, t.getEventDataEventId(row));
        talkThrough();
        w.h.step(5);
        EXPECT_EQ(stat(key), SM::EVENT_STAT_END);
    }
}

// Layer 1's secret valley as the story leads there: through the passage from beyond the big
// pipe the diver arrives in the valley, where the companion speaks; the woman there tells of its
// master, whose fish shape then shows where it swims and stays in reach from below it.
TEST_F(SmallPlacesE2E, TheSecretValleyByItsPassageItsRumourAndItsMastersShape) {
    Tables& t = pro().dataTables;
    storyAt(62, 4);
    const int arrival = sm().getEventNoIndex(62);
    ASSERT_EQ(t.getEventDataNextEventKidouStatus(arrival), "area");
    const int valley = t.getEventDataNextEventKidouNo(arrival);
    constexpr int GATE = 10;
    playAt(SM::FIELD_KAITEI, 8300, 3300, 4);
    const rt::DisplayObject& gate = *field->gateVec.at(GATE);
    ASSERT_TRUE(walkTo(
        gate.x(), gate.y() + 40, [&] { return field->standByTatemonoId == GATE; }, 900));
    w.h.step();
    pressAction();
    for (int i = 0; i < 120 && !scene->kaiwaBoxPop; ++i) w.h.step();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the valley's arrival talk";
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, t.getEventDataEventId(arrival));
    EXPECT_EQ(pro().getCurrentAreaNo(), valley);
    EXPECT_EQ(field->warpMoveFlg, 0) << "the talk opens once the passage has landed the diver";
    const rt::Point seen = FIELD_BASE::screenPos(*field->playerMC);
    EXPECT_GT(seen.x, 0);
    EXPECT_LT(seen.x, 640);
    EXPECT_GT(seen.y, 0);
    EXPECT_LT(seen.y, 1136) << "the diver is on the screen beside his companion's words";
    talkThrough();
    w.h.step(5);
    ASSERT_EQ(stat(62), SM::EVENT_STAT_END);

    // The rumour.
    const int rumour = sm().getEventNoIndex(63);
    const int woman = t.getEventDataNextEventKidouNo(rumour);
    const rt::DisplayObject& who = *field->characterVec.at(static_cast<std::size_t>(woman));
    ASSERT_TRUE(walkTo(
        who.x(), who.y() - 60, [&] { return field->standByKaiwaIdx == woman; }, 1200));
    w.h.step();
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, t.getEventDataEventId(rumour));
    talkThrough();
    w.h.step(5);
    ASSERT_EQ(stat(64), SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(sm().bossStatVec.at(SM::BOSS_KOTEI_FISH_4), SM::BOSS_STAT_STANDBY);

    // The master's shape: drawn, and in reach from below it while the diver stands still.
    const int shape = t.getEventDataNextEventKidouNo(sm().getEventNoIndex(64));
    const rt::DisplayObject& fish = *field->characterVec.at(static_cast<std::size_t>(shape));
    ASSERT_TRUE(walkTo(
        fish.x(), fish.y() + 110, [&] { return field->standByKoteiFishIdx == shape; }, 1200))
        << "the shape at " << fish.x() << "," << fish.y() << " was not reached from " << field->playerX()
        << "," << field->playerY();
    EXPECT_TRUE(fish.visible());
    const rt::Rectangle b = fish.getBounds(&rt::Stage::of(w.h.runtime()));
    EXPECT_GT(b.width * b.height, 0) << "drawn";
    w.h.step(3);
    ASSERT_EQ(field->standByKoteiFishIdx, shape) << "still in reach when the diver stands still";
    const auto* fishBox = fish.asContainer();
    const rt::DisplayObject* sight = fishBox ? fishBox->getChildByName("scopeDispMC") : nullptr;
    ASSERT_NE(sight, nullptr);
    EXPECT_TRUE(sight->visible()) << "the sight over the fish in reach";

    // The action button hunts it, once the pearl bonus the diver may stand on is let be: the
    // master's battle begins.
    if (scene->teikiBonusPearlPop) {
        testsupport::tapNamed(w.h, *scene->teikiBonusPearlPop->bonusBoxMC, "noWatchBtn");
        for (int i = 0; i < 120 && scene->teikiBonusPearlPop; ++i) w.h.step();
        ASSERT_EQ(scene->teikiBonusPearlPop, nullptr) << "the bonus let be";
        ASSERT_EQ(field->standByKoteiFishIdx, shape);
    }
    pressAction();
    for (int i = 0; i < 240 && !scene->battlePop; ++i) w.h.step();
    EXPECT_EQ(sm().bossStatVec.at(SM::BOSS_KOTEI_FISH_4), SM::BOSS_STAT_BATTLE);
    EXPECT_NE(scene->battlePop, nullptr) << "the master's battle";
}

// ---- The second shrine's boss road ----

class ShrineTwoE2E : public SmallPlacesE2E {
  protected:
    void SetUp() override {
        // The boss fish as a weak, slow fish: one good throw wins, it never hurts the diver.
        testsupport::Rows rows = testsupport::shippedRows("FishData.txt");
        for (auto& row : rows)
            if (!row.empty() && row[0] == "192") {
                row[3] = "1";   // level
                row[6] = "10";  // life
                row[7] = "0";   // power
                row[8] = "1";   // circle layout
                row[9] = "18";  // speed
                row[10] = std::to_string(CurveAnimHelper::ANIM_CENTER_STOP_8);
            }
        w.tables["FishData.txt"] = testsupport::joinRows(rows);
        SmallPlacesE2E::SetUp();
    }
    // Walks up to the boss until the action button offers him.
    void upToTheBoss() {
        const rt::DisplayObject& boss = *field->characterVec.at(1);
        ASSERT_TRUE(walkTo(boss.x(), boss.y(), [&] { return field->standByKaiwaIdx == 1; }))
            << "the boss was not reached from " << field->playerX() << "," << field->playerY();
        w.h.step();
    }
    // One critical throw once the fish heads for the centre.
    void throwACritical() {
        for (int i = 0; i < 600; ++i) {
            BattlePop* battle = scene->battlePop.get();
            ASSERT_NE(battle, nullptr);
            auto& f = *battle->battleFieldMC;
            auto& path = *f.curveAnimHelper;
            if (battle->hanteiStat == BattlePop::HANTEI_TAIKI && battle->tapBtn->mouseEnabled()) {
                const rt::Point next = CurveAnimHelper::pathPoint(
                    path.setAnimNo, path.currentTime + CurveAnimHelper::timeStep(path.setAnimNo), path.speed,
                    {f.fishMC->x(), f.fishMC->y()});
                if (std::hypot(next.x, next.y) <= f.criticalCircleR + f.gosaNum) {
                    const rt::Point p = testsupport::centreOf(*battle->tapBtn);
                    w.h.pointerDown(p.x, p.y);
                    w.h.step();
                    w.h.pointerUp(p.x, p.y);
                    w.h.step();
                    return;
                }
            }
            w.h.step();
        }
        FAIL() << "the fish never came to the centre";
    }
    void untilBattle() {
        for (int i = 0; i < 200 && !scene->battlePop; ++i) w.h.step();
        ASSERT_NE(scene->battlePop, nullptr);
        w.h.step(30);
    }
};

TEST_F(ShrineTwoE2E, FromLayerTwoThroughStandByRefusalDefeatVictoryAndARestartBackOut) {
    Tables& t = pro().dataTables;
    constexpr int BOSS = SM::BOSS_HOKORA_2, SHRINE = SM::FIELD_HOKORA_02;
    storyAt(35, 2);
    const std::string town = t.getFieldAreaDataBGM(t.getFieldAreaDataAreaNoMatchIndex(12));

    // Layer 2 in front of its shrine building: the button leads in.
    const auto front = fieldmoves::resolve({fieldmoves::Source::Building, 8, 11, {}}, t);
    playAt(SM::FIELD_KAITEI_02, front[2], front[3] + 40, 12, town);
    BuildingMCBase& door = *field->tatemonoVec.at(11);
    ASSERT_TRUE(walkTo(door.x(), door.y(), [&] { return field->standByTatemonoId == 11; }));
    w.h.step();
    const int dives = w.soundsPlayed("SE_moguru");
    pressAction();
    arrived(SHRINE, 60);
    EXPECT_EQ(w.soundsPlayed("SE_moguru"), dives + 1);
    EXPECT_NEAR(field->playerX(), 266.9, 0.01);
    EXPECT_EQ(music(), "BGM_hokora") << "the banner fades the layer's music over";
    EXPECT_EQ(pro().currentBGMName, town) << "while the music name stays the layer's";
    EXPECT_EQ(bannerText(), "コーラルのホコラ");

    // Stand-by: near the shrine's point the story puts the boss on stand-by.
    const rt::DisplayObject& point = *field->eventPointVec.at(1);
    walkTo(point.x(), point.y(), [&] { return scene->kaiwaBoxPop != nullptr; });
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the stand-by event did not start";
    talkThrough();
    w.h.step(5);
    EXPECT_EQ(stat(35), SM::EVENT_STAT_END);
    EXPECT_EQ(stat(36), SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(bossStat(BOSS), SM::BOSS_STAT_STANDBY);

    // The challenge declined: no battle, the shrine's music again.
    upToTheBoss();
    const int buttons = w.soundsPlayed("SE_BUTTON");
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 2018);
    EXPECT_GT(w.soundsPlayed("SE_BUTTON"), buttons);
    w.root->soundMaster->playBGM("BGM_MAIN");  // whatever played meanwhile
    talkThrough(2);
    w.h.step(3);
    EXPECT_EQ(scene->battlePop, nullptr);
    EXPECT_EQ(scene->battleStartFlg, 0);
    EXPECT_EQ(bossStat(BOSS), SM::BOSS_STAT_STANDBY);
    EXPECT_EQ(music(), "BGM_hokora");

    // At exactly a tenth of his life the diver is refused.
    sm().playerLifeMax = 200;
    sm().playerLife = 20;
    upToTheBoss();
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 2021);
    talkThrough();
    w.h.step(10);
    EXPECT_EQ(scene->battleStartFlg, 0);
    EXPECT_EQ(bossStat(BOSS), SM::BOSS_STAT_STANDBY);

    // Accepted, then given up: the boss waits for a rematch with its life kept.
    sm().playerLife = 21;
    upToTheBoss();
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 2018);
    talkThrough(1);
    EXPECT_EQ(bossStat(BOSS), SM::BOSS_STAT_BATTLE);
    untilBattle();
    EXPECT_EQ(scene->battlePop->enemyNo, 192);
    ASSERT_TRUE(scene->battlePop->yameruBtn->visible());
    tap(*scene->battlePop->yameruBtn);
    for (int i = 0; i < 200 && (scene->battlePop || !scene->kaiwaBoxPop); ++i) w.h.step();
    EXPECT_EQ(scene->battlePop, nullptr);
    EXPECT_EQ(bossStat(BOSS), SM::BOSS_STAT_REVENGE_STANBY);
    EXPECT_EQ(sm().bossLifeVec.at(BOSS), 10) << "the boss's life is stored";
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the defeat conversation";
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 2019);
    talkThrough();
    w.h.step(3);
    EXPECT_EQ(music(), "BGM_hokora");
    EXPECT_EQ(stat(36), SM::EVENT_STAT_HASSEI);

    // The rematch: the again conversation, the battle won.
    sm().playerLife = sm().playerLifeMax;
    upToTheBoss();
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 2020);
    talkThrough(1);
    untilBattle();
    for (int i = 0; i < 8 && scene->battlePop && !scene->battleResultPop; ++i) {
        throwACritical();
        // The judgement, the fish's fall and the win's staging before the result.
        for (int k = 0;
             k < 240 && !scene->battleResultPop && scene->battlePop->hanteiStat != BattlePop::HANTEI_TAIKI;
             ++k)
            w.h.step();
        for (int k = 0; k < 10 && !scene->battleResultPop; ++k) w.h.step();
    }
    for (int k = 0; k < 240 && !scene->battleResultPop; ++k) w.h.step();
    ASSERT_NE(scene->battleResultPop, nullptr);
    EXPECT_EQ(bossStat(BOSS), SM::BOSS_STAT_VICTORY_MAE);
    for (int i = 0; i < 400 && !scene->battleResultPop->closeBtn->visible(); ++i) {
        if (scene->levelUpPop && scene->levelUpPop->closeBtn->visible() && scene->levelUpPop->stat == 1)
            tap(*scene->levelUpPop->closeBtn);
        w.h.step();
    }
    ASSERT_TRUE(scene->battleResultPop->closeBtn->visible());
    tap(*scene->battleResultPop->closeBtn);
    // The fade stages the victory; once it clears the victory event plays.
    for (int i = 0; i < 300 && !(scene->kaiwaBoxPop && !scene->fadeMC); ++i) w.h.step();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(stat(36), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, t.getEventDataEventId(sm().getEventNoIndex(36)));
    EXPECT_DOUBLE_EQ(field->x(), -1177);
    EXPECT_DOUBLE_EQ(field->y(), -276);
    EXPECT_DOUBLE_EQ(field->playerX(), 1447);
    EXPECT_DOUBLE_EQ(field->playerY(), 806);
    EXPECT_EQ(music(), "BGM_hokora");
    shot("small-places-screens", "shrine2-victory-fade.png");

    // A restart before the victory has ended: the same picture, no fade, the conversation open
    // as soon as the scene stands.
    sm().rollbackEvent();
    EXPECT_EQ(stat(36), SM::EVENT_STAT_HASSEI);
    pro().moveSelectField(SM::FIELD_KAITEI, {});
    w.root->sceneController->toScene(w.root->mainSceneClass);
    arrived(SHRINE, 0);
    EXPECT_EQ(scene->fadeMC, nullptr);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(stat(36), SM::EVENT_STAT_KAISHI);
    EXPECT_DOUBLE_EQ(field->x(), -1177);
    EXPECT_DOUBLE_EQ(field->y(), -276);
    EXPECT_DOUBLE_EQ(field->playerX(), 1447);
    EXPECT_DOUBLE_EQ(field->playerY(), 806);
    EXPECT_DOUBLE_EQ(field->friendMC->x(), 1347);
    EXPECT_DOUBLE_EQ(field->friendMC->y(), 776);
    w.h.step(20);
    EXPECT_EQ(music(), "BGM_hokora");
    shot("small-places-screens", "shrine2-victory-restart.png");

    // The victory's end: the title, and out to layer 2, where the town's return plays: the
    // diver stands where its conversation is staged, away from the shrine building's front.
    const int moguru = w.soundsPlayed("SE_moguru");
    talkThrough();
    arrived(SM::FIELD_KAITEI_02, 5);
    EXPECT_GT(w.soundsPlayed("SE_moguru"), moguru);
    EXPECT_EQ(stat(36), SM::EVENT_STAT_END);
    const int st = bossStat(BOSS);
    EXPECT_TRUE(st == SM::BOSS_STAT_VICTORY || st == SM::BOSS_STAT_END) << st;
    if (st == SM::BOSS_STAT_VICTORY) {
        EXPECT_NEAR(field->playerX(), 2291.65, 0.01);
        EXPECT_NEAR(field->playerY(), 1590, 0.01);
        EXPECT_NE(scene->kaiwaBoxPop, nullptr) << "the town's return conversation opens";
    } else {
        EXPECT_NEAR(field->playerX(), front[2], 0.01);
        EXPECT_NEAR(field->playerY(), front[3], 0.01);
    }
}

// ---- The laboratory's researchers ----

TEST_F(SmallPlacesE2E, TalkingToTheResearchersInEveryStoryStateNeverLeavesTheDiverStuck) {
    // Story states around the laboratory: before it is known, the arrival event done, late story.
    for (int key : {25, 113, 99}) {
        storyAt(key, key < 60 ? 2 : 5);
        pro().urokenMaeFieldNo = SM::FIELD_KAITEI_03;
        playAt(SM::FIELD_UNIQUE_UROKO, 451, 980, 0);
        // All six researchers, the two at the back of the room behind the shops included.
        for (int n = 1; n <= 6; ++n) {
            const std::string at = "key " + std::to_string(key) + " researcher " + std::to_string(n);
            const bool reached = upToResearcher(n);
            if (!reached) {
                ADD_FAILURE() << at << " was not reached";
                continue;
            }
            w.h.step();
            pressAction();
            ASSERT_NE(scene->kaiwaBoxPop, nullptr) << at;
            // The first researcher offers the way back; declined here, he is asked again below.
            EXPECT_EQ(talkThrough(2), std::vector<int>{n}) << at << ": his own conversation";
            EXPECT_EQ(scene->kaiwaBoxPop, nullptr) << at << ": the conversation never ended";
            w.h.step(5);
            EXPECT_EQ(scene->tapEnabledFlg, 0) << at;
            EXPECT_TRUE(scene->footerMC->visible()) << at;
            // The diver walks on.
            const double x0 = field->playerX();
            walkTo(
                x0 + 80, field->playerY(), [&] { return std::abs(field->playerX() - x0) > 20; }, 60);
            EXPECT_GT(std::abs(field->playerX() - x0), 20) << at << ": the diver cannot move";
        }
    }
    // Accepting the first researcher's offer warps back to the layer of entry.
    playAt(SM::FIELD_UNIQUE_UROKO, 451, 980, 0);
    ASSERT_TRUE(upToResearcher(1));
    w.h.step();
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    talkThrough(1);
    arrived(SM::FIELD_KAITEI_03);
    EXPECT_EQ(field->playerX(), 9607);
}

}  // namespace
