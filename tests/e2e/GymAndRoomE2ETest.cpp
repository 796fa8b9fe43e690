// The two small rooms of the middle layers, played on the real root with the drawn places and the
// shipped tables: layer 4's gym, entered by its building and left by its exit zone into the same
// area and music; layer 2's fourth son's room behind its broken pipe, arriving facing front under
// its own banner and music, its one story talk, and left silently through its gate.
#include <gtest/gtest.h>

#include <string>

#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/display/TextField.h"
#include "field/FieldFigures.h"
#include "field/FieldMoves.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/CurrentLocationMC.h"
#include "mc/MapDispMC.h"
#include "npc/NpcCharacter.h"
#include "scene/MainScene.h"
#include "support/PlaceWorld.h"

namespace {

using SM = StatusManager;
using fieldmoves::Source;

class GymAndRoomE2E : public testsupport::PlaceWorld {
  protected:
    void SetUp() override {
        startGame();
        for (int l = 1; l <= 60; ++l)
            sm().areaKaihouVec.at(static_cast<std::size_t>(l)) = SM::AREA_KAIHOU_ATO;
    }
    Pro::Position spot(Source source, int fieldNo, int n) {
        return fieldmoves::resolve({source, fieldNo, n, {}}, pro().dataTables);
    }
    std::string bannerText() {
        auto* banner = dynamic_cast<CurrentLocationMC*>(scene->currentLocationMC.get());
        return banner && banner->locationText() ? banner->locationText()->text() : "";
    }
    std::string bannerLayer() {
        auto* banner = dynamic_cast<CurrentLocationMC*>(scene->currentLocationMC.get());
        return banner && banner->kaisouText() ? banner->kaisouText()->text() : "";
    }
    // Frames until the action button offers what `inReach` asks for, standing still.
    template <class Done>
    bool settleUntil(Done inReach, int frames = 20) {
        for (int i = 0; i < frames && !inReach(); ++i) w.h.step();
        return inReach();
    }
};

// Into the gym through layer 4's building 4 and straight back out through its exit zone: the
// diver stands in front of building 4 again, in the area and with the music he left, with the
// door's sound; inside there is no banner and no minimap, and its people are there to talk to.
TEST_F(GymAndRoomE2E, TheGymIsEnteredByItsBuildingAndLeftIntoTheSameAreaAndMusic) {
    storyAt(72, 4);
    const Pro::Position front = spot(Source::Building, SM::FIELD_KAITEI_04, 4);
    playAt(SM::FIELD_KAITEI_04, front[2], front[3], 34, "BGM_town04");
    const int area = pro().getCurrentAreaNo();
    const std::string bgm = pro().currentBGMName;
    ASSERT_TRUE(settleUntil([&] { return field->standByTatemonoId == 4 && field->gateTaikiFlg == 0; }));
    pressAction();
    arrived(SM::FIELD_UNIQUE_ZIMU);
    EXPECT_DOUBLE_EQ(field->playerX(), 416.25);
    EXPECT_DOUBLE_EQ(field->playerY(), 951.5);
    EXPECT_EQ(field->player->currentStep(), FieldWalker::STEP_UE_TAIKI) << "facing up";
    EXPECT_FALSE(scene->mapDispMC->visible());
    EXPECT_EQ(bannerText(), "") << "the gym has no banner";
    EXPECT_EQ(music(), bgm) << "the layer's music goes on";
    for (int n = 1; n <= 7; ++n) {
        auto* who = dynamic_cast<FieldCharacter*>(field->characterVec.at(static_cast<std::size_t>(n)).get());
        ASSERT_NE(who, nullptr) << "person " << n;
        EXPECT_FALSE(who->storyHidden()) << "person " << n;
    }
    shot("gym-room-screens", "gym.png");

    const int doors = w.soundsPlayed("SE_doashimeru");
    const rt::DisplayObject& out = *field->getChildByName("outMC");
    FieldPlace* gym = field;
    ASSERT_TRUE(walkTo(out.x(), out.y() + 40, [&] { return gym->leaving(); }));
    arrived(SM::FIELD_KAITEI_04);
    EXPECT_NEAR(field->playerX(), front[2], 0.01);
    EXPECT_NEAR(field->playerY(), front[3], 0.01);
    EXPECT_EQ(pro().getCurrentAreaNo(), area);
    EXPECT_EQ(pro().currentBGMName, bgm);
    EXPECT_EQ(music(), bgm);
    EXPECT_EQ(w.soundsPlayed("SE_doashimeru"), doors + 1);
}

// A gym person talked to plays his own conversation of the gym.
TEST_F(GymAndRoomE2E, TheGymsPeopleTalkThroughTheirOwnConversations) {
    storyAt(72, 4);
    playAt(SM::FIELD_UNIQUE_ZIMU, 416.25, 951.5, 34, "BGM_town04");
    const auto& who = *field->characterVec.at(4);
    ASSERT_TRUE(walkTo(who.x(), who.y() + 60, [&] { return field->standByKaiwaIdx == 4; }));
    pressAction();
    for (int i = 0; i < 10 && !scene->kaiwaBoxPop; ++i) w.h.step();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    const KaiwaBoxPop& box = *scene->kaiwaBoxPop;
    EXPECT_EQ(box.syutokusakiNo, KaiwaBoxPop::KAIWA_MOBU);
    EXPECT_EQ(box.kaiwaId, 4);
    EXPECT_EQ(pro().dataTables.getKaiwaMobuDataFieldNo(box.currentKaiwaNo), SM::FIELD_UNIQUE_ZIMU);
    EXPECT_EQ(talkThrough(), (std::vector<int>{4}));
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
}

// Through layer 2's broken pipe into the fourth son's room: the diver faces front, the minimap
// is hidden, the banner of layer 2 names the room at once and the music fades over to the room's
// while the music name stays the layer's; the room is left through its gate onto layer 2 at the
// pipe, without a sound.
TEST_F(GymAndRoomE2E, TheFourthSonsRoomIsEnteredThroughThePipeAndLeftSilentlyThroughItsGate) {
    storyAt(33, 2);
    const Pro::Position pipe = spot(Source::Gate, SM::FIELD_KAITEI_02, 8);
    playAt(SM::FIELD_KAITEI_02, pipe[2], pipe[3], 14, "BGM_town02");
    ASSERT_TRUE(settleUntil([&] { return field->standByTatemonoId == 8 && field->gateTaikiFlg == 1; }));
    const std::string layerMusic = pro().currentBGMName;
    pressAction();
    arrived(SM::FIELD_UNIQUE_YONNAN, 40);
    EXPECT_DOUBLE_EQ(field->playerX(), 310);
    EXPECT_DOUBLE_EQ(field->playerY(), 550.85);
    EXPECT_EQ(field->player->currentStep(), FieldWalker::STEP_TAIKI) << "facing front";
    EXPECT_FALSE(scene->mapDispMC->visible());
    EXPECT_EQ(bannerText(), "秘密のお部屋");
    EXPECT_NE(bannerLayer().find('2'), std::string::npos) << bannerLayer();
    EXPECT_EQ(music(), "BGM_tekoteko");
    EXPECT_EQ(pro().currentBGMName, layerMusic) << "the music name stays the layer's";
    shot("gym-room-screens", "fourth-son-room.png");

    // The room's one story moment: talking to the fourth son starts key 33.
    const auto& son = *field->characterVec.at(1);
    ASSERT_TRUE(walkTo(son.x(), son.y() + 60, [&] { return field->standByKaiwaIdx == 1; }));
    pressAction();
    for (int i = 0; i < 10 && !scene->kaiwaBoxPop; ++i) w.h.step();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_NE(stat(33), SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, pro().dataTables.getEventDataEventId(sm().getEventNoIndex(33)));
    talkThrough();
    w.h.step(5);
    ASSERT_EQ(field->fieldNo, SM::FIELD_UNIQUE_YONNAN);

    // Out through the gate, silently.
    const auto& gate = *field->gateVec.at(1);
    ASSERT_TRUE(walkTo(gate.x(), gate.y() + 40, [&] {
        return field->standByTatemonoId == 1 && field->gateTaikiFlg == 1 && field->standByKaiwaIdx == 0;
    }));
    const int doors = w.soundsPlayed("SE_doashimeru"), dives = w.soundsPlayed("SE_moguru");
    pressAction();
    arrived(SM::FIELD_KAITEI_02, 2);
    EXPECT_NEAR(field->playerX(), pipe[2], 0.01);
    EXPECT_NEAR(field->playerY(), pipe[3], 0.01);
    EXPECT_EQ(w.soundsPlayed("SE_doashimeru"), doors);
    EXPECT_EQ(w.soundsPlayed("SE_moguru"), dives);
}

}  // namespace
