// The first chapter's story played from a new game on the shipped field and content, by taps and
// pad drags only: the title, the terms, the name entry, the sea-surface conversation and the
// outfit, then each story event in the event table's order, reached on foot and started as a
// player starts it (a trigger point swum into, the action button on what is in reach). After
// each event the save database on disk holds it ended and the next one armed; the music and
// what the event's consequences change are seen on the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/FirstSoubiKakuninPop.h"
#include "Pop/FirstSoubiPop.h"
#include "Pop/HelpPop.h"
#include "Pop/IkesuPop.h"
#include "Pop/KaihouKakuninPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Tables.h"
#include "TitleScene.h"
#include "building/BuildingMCBase.h"
#include "common/TextWrite.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/storage/SqlConnection.h"
#include "field/FIELD_BASE.h"
#include "field/FieldKaitei.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/FadeMC.h"
#include "mc/FishElementMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/Op3MC.h"
#include "scene/MainScene.h"
#include "support/ShellWorld.h"
#include "support/StoryPlayWorld.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/Loading.h"
#include "system/OneSQL.h"
#include "system/SaveValue.h"
#include "system/SceneController.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
using SM = StatusManager;
using testsupport::tapNamed;
using testsupport::tapOn;

class StoryEventsE2E : public testsupport::StoryPlayWorld {};

TEST_F(StoryEventsE2E, TheFirstEventsPlayedFromANewGameByTapsAndThePad) {
    newGameToTheField();
    if (HasFatalFailure()) return;

    // Key 1, the opening: ended with the objective of key 2 shown, the banner and the HUD back.
    endedAndNextArmed(1, 2);
    EXPECT_TRUE(scene->headerMC->visible());
    EXPECT_TRUE(scene->footerMC->visible());
    EXPECT_TRUE(root->adManager->isShownFooter());
    EXPECT_EQ(scene->tapEnabledFlg, 0);
    EXPECT_EQ(root->pro->currentBGMName,
              tables().getFieldAreaDataBGM(tables().getFieldAreaDataAreaNoMatchIndex(1)));

    // Key 2: the diver swims from the submarine into the first trigger point; the doctor speaks.
    const int point = tables().getEventDataNextEventKidouNo(row(2));
    ASSERT_LT(static_cast<std::size_t>(point), field().eventPointVec.size());
    const auto& at = *field().eventPointVec[static_cast<std::size_t>(point)];
    ASSERT_TRUE(walkTo(at.x(), at.y(), [&] { return scene->kaiwaBoxPop != nullptr; }))
        << "the diver did not reach the trigger point; he stands at " << field().playerX() << ","
        << field().playerY();
    EXPECT_EQ(stat(2), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(2))}));
    endedAndNextArmed(2, 3);

    // Key 3: the harpoon on the sea floor; in reach the action button offers to pick it up.
    FIELD_BASE& f = field();
    ASSERT_EQ(f.standByCheckExIdx, 0);
    auto* layer = dynamic_cast<FieldKaitei*>(&f);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->op3MoriMC, nullptr);
    ASSERT_TRUE(layer->op3MoriMC->visible()) << "the harpoon lies on the sand after the opening";
    const rt::Point harpoon{layer->op3MoriMC->x(), layer->op3MoriMC->y()};
    // From the right, away from the turtle's fish, which pushes back a diver without harpoon.
    ASSERT_TRUE(walkTo(harpoon.x + 100, harpoon.y, [&] { return f.standByCheckExIdx > 0; }))
        << "the harpoon never came in reach; the diver stands at " << f.playerX() << "," << f.playerY();
    steps(2);
    EXPECT_EQ(scene->ketteiBtn->btnStat, KetteiBtnMC::STAT_CHECK);
    EXPECT_EQ(sm().getMoriVec.at(1), 0);
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the harpoon opened no conversation";
    EXPECT_EQ(stat(3), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(sm().getMoriVec.at(1), 1) << "the harpoon is owned";
    EXPECT_EQ(sm().playerSoubiMori, 1) << "and held";
    EXPECT_EQ(talkThrough(), (std::vector<int>{1006}));
    endedAndNextArmed(3, 4);
    EXPECT_EQ(f.standByCheckExIdx, 0);

    // Key 4: the fish that bumps the turtle is hunted; the turtle thanks the diver and joins.
    ASSERT_NE(layer->op3MC, nullptr);
    ASSERT_TRUE(layer->op3MC->visible());
    ASSERT_NE(layer->op3MC->sakanaMCVec[0], nullptr);
    ASSERT_TRUE(walkUpToTutorialFish(*layer->op3MC->sakanaMCVec[0]))
        << "the turtle's fish never came in reach; the diver stands at " << f.playerX() << "," << f.playerY();
    EXPECT_EQ(sm().haveFriend, 0);
    pressAction();
    EXPECT_EQ(stat(4), SM::EVENT_STAT_KAISHI);
    ASSERT_TRUE(fightTheBattle()) << "the turtle's fish was not beaten";
    // The result closes behind a black fade; once it clears the turtle comes out and speaks.
    ASSERT_NE(scene->fadeMC, nullptr);
    ASSERT_TRUE(fadeGone());
    EXPECT_EQ(scene->battlePop, nullptr);
    EXPECT_FALSE(layer->op3MC->sakanaMCVec[0]->visible()) << "the beaten fish has gone";
    for (int i = 0; i < 300 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the turtle never spoke after the battle";
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(4))}));
    // The companion joins behind a black fade of a second; the objective follows it.
    EXPECT_EQ(sm().haveFriend, 1);
    EXPECT_EQ(sm().warpKaihouVec.at(1), 1) << "the first warp point is open";
    ASSERT_NE(scene->fadeMC, nullptr) << "no fade as the companion joins";
    ASSERT_TRUE(fadeGone());
    EXPECT_FALSE(layer->op3MC->visible()) << "the turtle of the rescue scene gave way to the companion";
    ASSERT_NE(f.friendFigure(), nullptr);
    EXPECT_TRUE(f.friendFigure()->visible());
    EXPECT_EQ(layer->tutorialFlg, 0);
    EXPECT_EQ(scene->tapEnabledFlg, 0);
    endedAndNextArmed(4, 5);

    // Key 5: the way to the town, a trigger point swum into.
    const int point5 = tables().getEventDataNextEventKidouNo(row(5));
    ASSERT_LT(static_cast<std::size_t>(point5), f.eventPointVec.size());
    const auto& at5 = *f.eventPointVec[static_cast<std::size_t>(point5)];
    ASSERT_TRUE(walkTo(at5.x(), at5.y(), [&] { return scene->kaiwaBoxPop != nullptr; }))
        << "the diver stands at " << f.playerX() << "," << f.playerY();
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(5))}));
    endedAndNextArmed(5, 6);

    // Key 6: the fish before the pipe is hunted; the conversation after it gives a scale.
    ASSERT_NE(layer->op4MC, nullptr);
    ASSERT_TRUE(layer->op4MC->visible());
    auto* pipeFish = layer->op4MC->getChildByName("fish1");
    ASSERT_NE(pipeFish, nullptr);
    ASSERT_TRUE(walkUpToTutorialFish(*pipeFish))
        << "the pipe fish never came in reach; the diver stands at " << f.playerX() << "," << f.playerY();
    const auto scales = sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_UROKO_1);
    pressAction();
    EXPECT_EQ(stat(6), SM::EVENT_STAT_KAISHI);
    ASSERT_TRUE(fightTheBattle()) << "the pipe fish was not beaten";
    for (int i = 0; i < 600 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the pipe fish's defeat started no conversation";
    EXPECT_FALSE(layer->op4MC->visible()) << "the pipe is free";
    // Placed behind the fade above the way down, facing front.
    EXPECT_NEAR(f.playerX(), 265.85, 0.05);
    EXPECT_NEAR(f.playerY(), 1408.9, 0.05);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(6))}));
    endedAndNextArmed(6, 7);
    EXPECT_EQ(sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_UROKO_1), scales + 1) << "one scale given";
}

TEST_F(StoryEventsE2E, Key5TheWayToTheTownIsSwumIntoFromTheCompanionsArrival) {
    savedGameAt(5, 1);
    if (HasFatalFailure()) return;
    ASSERT_EQ(scene->kaiwaBoxPop, nullptr);
    // The trigger point stands where the objective's pin shows.
    const int point = tables().getEventDataNextEventKidouNo(row(5));
    ASSERT_LT(static_cast<std::size_t>(point), field().eventPointVec.size());
    const auto& at = *field().eventPointVec[static_cast<std::size_t>(point)];
    EXPECT_NEAR(at.x(), tables().getEventDataPinX(row(5)), 1);
    EXPECT_NEAR(at.y(), tables().getEventDataPinY(row(5)), 1);
    ASSERT_TRUE(walkTo(at.x(), at.y(), [&] { return scene->kaiwaBoxPop != nullptr; }))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    EXPECT_EQ(stat(5), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(5))}));
    endedAndNextArmed(5, 6);
}

TEST_F(StoryEventsE2E, TheTownEventsFromTheGirlAtTheGateToTheChiefsHouse) {
    savedGameAt(7, 3, 80);
    if (HasFatalFailure()) return;
    const std::string townMusic = root->pro->currentBGMName;
    EXPECT_FALSE(townMusic.empty());

    // Key 7: the person the row names is talked to.
    const int girl = tables().getEventDataNextEventKidouNo(row(7));
    ASSERT_TRUE(walkUpToPerson(girl))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    steps(1);
    EXPECT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_TALK);
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(stat(7), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(7))}));
    EXPECT_TRUE(preserveShown) << "the companion shows the preserve at the town's gate";
    endedAndNextArmed(7, 8);
    EXPECT_EQ(music(), townMusic);

    // Key 8: the broken pipe, gate 1, opened for its price; the show's end starts the event.
    BuildingMCBase& gate = *field().gateVec.at(1);
    ASSERT_TRUE(walkTo(gate.x(), gate.y(), [&] { return scene->kaihouKakuninPop != nullptr; }))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    steps(10);
    KaihouKakuninPop& confirm = *scene->kaihouKakuninPop;
    ASSERT_NE(confirm.yesBtn, nullptr);
    ASSERT_TRUE(confirm.yesBtn->visible());
    tap(*confirm.yesBtn);
    steps(1);
    EXPECT_EQ(sm().money, 30);
    for (int i = 0; i < 600 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the opened pipe started no conversation";
    EXPECT_EQ(scene->kaihouEnsyutuPop, nullptr);
    EXPECT_EQ(stat(8), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(8))}));
    endedAndNextArmed(8, 9);
    EXPECT_EQ(sm().areaKaihouVec.at(1), SM::AREA_KAIHOU_ATO);

    // Key 9: a townsman tells of the chief; the guide arrow shows opaque.
    const int townsman = tables().getEventDataNextEventKidouNo(row(9));
    ASSERT_TRUE(walkUpToPerson(townsman))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    const int fanfares = soundsPlayed("SE_itemget");
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(9))}));
    endedAndNextArmed(9, 10);
    EXPECT_EQ(soundsPlayed("SE_itemget"), fanfares) << "key 9's objective comes without its sound";
    if (auto* arrow = dynamic_cast<rt::DisplayObject*>(scene->fieldMC->guideArrow())) {
        EXPECT_EQ(arrow->alpha(), 1);
    }

    // Key 10: into the chief's house, building 2, and a word with the chief.
    BuildingMCBase& house = *field().tatemonoVec.at(2);
    ASSERT_TRUE(walkTo(house.x(), house.y() + 40, [&] { return field().standByTatemonoId == 2; }))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    steps(1);
    pressAction();
    MainScene* inside = nextScene(scene);
    ASSERT_NE(inside, nullptr) << "the house was not entered";
    scene = inside;
    EXPECT_EQ(scene->currentFieldNo, tables().getEventDataNextEventKidouStatusFieldNo(row(10)));
    steps(30);
    const int chief = tables().getEventDataNextEventKidouNo(row(10));
    ASSERT_TRUE(walkUpToPerson(chief))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(stat(10), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(10))}));
    // The black fade restages the room; the objective and the header come once it has gone.
    ASSERT_NE(scene->fadeMC, nullptr) << "no fade after the chief's conversation";
    for (int i = 0; i < 400 && scene->fadeMC; ++i) steps(1);
    EXPECT_EQ(scene->fadeMC, nullptr);
    EXPECT_NEAR(field().playerX(), 912.95, 0.05);
    EXPECT_NEAR(field().playerY(), 897.25, 0.05);
    EXPECT_TRUE(scene->licenseBtn->visible());
    EXPECT_TRUE(scene->headerMC->visible());
    endedAndNextArmed(10, 11);
}

TEST_F(StoryEventsE2E, TheHorseMackerelInThePreserveStartsItsDeliveryAndTheClerkHandsOverTheGoods) {
    // Key 60 waits with a horse mackerel already in the preserve: the layer starts its event.
    savedGameAt(60, 3, 0, [](StatusManager& s) { s.ikesuVec[0] = SM::OTUKAI_AJI_NO; });
    if (HasFatalFailure()) return;
    for (int i = 0; i < 60 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the delivery did not start";
    EXPECT_EQ(stat(60), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(60))}));
    endedAndNextArmed(60, 14);

    // Key 14: the clerk the row names is talked to and hands over the goods.
    const int goods = static_cast<int>(sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_DAIJISYOHIN));
    const int clerk = tables().getEventDataNextEventKidouNo(row(14));
    ASSERT_TRUE(walkUpToPerson(clerk))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(stat(14), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(14))}));
    endedAndNextArmed(14, 15);
    EXPECT_EQ(sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_DAIJISYOHIN), goods + 1);
}

TEST_F(StoryEventsE2E, Key11ThePoliceBoxIsEnteredAndItsOfficerTalkedTo) {
    // Key 11: into the police box, whose officer the row names.
    savedGameAt(11, 3);
    if (HasFatalFailure()) return;
    const int box = 21;  // the police box of the town
    BuildingMCBase& police = *field().tatemonoVec.at(box);
    ASSERT_TRUE(walkTo(police.x(), police.y() + 40, [&] { return field().standByTatemonoId == box; }))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    steps(1);
    pressAction();
    MainScene* inside = nextScene(scene);
    ASSERT_NE(inside, nullptr) << "the police box was not entered";
    scene = inside;
    EXPECT_EQ(scene->currentFieldNo, tables().getEventDataNextEventKidouStatusFieldNo(row(11)));
    steps(30);
    ASSERT_TRUE(walkUpToPerson(tables().getEventDataNextEventKidouNo(row(11))))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(11))}));
    endedAndNextArmed(11, 12);
}

TEST_F(StoryEventsE2E, Key12TheClerkLyingInTheStreetIsExaminedAndTheSkipTicketsIntroduced) {
    savedGameAt(12, 3);
    if (HasFatalFailure()) return;
    // The examinable object the row names, the clerk lying by the market; its pin stands on it.
    const int clerk = tables().getEventDataNextEventKidouNo(row(12));
    ASSERT_LT(static_cast<std::size_t>(clerk), field().checkObjectVec.size());
    ASSERT_NE(field().checkObjectVec[static_cast<std::size_t>(clerk)], nullptr);
    const rt::DisplayObject& lying = *field().checkObjectVec[static_cast<std::size_t>(clerk)];
    EXPECT_NEAR(lying.x(), tables().getEventDataPinX(row(12)), 60);
    EXPECT_NEAR(lying.y(), tables().getEventDataPinY(row(12)), 60);
    ASSERT_TRUE(walkTo(lying.x(), lying.y() + 60, [&] { return field().standByCheckObjectIdx == clerk; }))
        << "the clerk never came in reach; the diver stands at " << field().playerX() << ","
        << field().playerY();
    steps(1);
    EXPECT_EQ(scene->ketteiBtn->btnStat, KetteiBtnMC::STAT_CHECK);
    const int tickets = sm().adSkipTicketOtameshi;
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "examining the clerk opened no conversation";
    EXPECT_EQ(stat(12), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(12))}));
    // Two trial skip tickets and their introduction; the companion faces right.
    EXPECT_EQ(sm().adSkipTicketOtameshi, tickets + 2);
    EXPECT_NE(scene->skipTicketSyoukaiPop, nullptr) << "the skip tickets are introduced";
    ASSERT_NE(field().friendFigure(), nullptr);
    EXPECT_EQ(field().friendFigure()->scaleX(), -1) << "the companion faces right";
    endedAndNextArmed(12, 13);
}

TEST_F(StoryEventsE2E, Key13TheTownsmanSendsTheDiverToTheNextSea) {
    savedGameAt(13, 3);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkUpToPerson(tables().getEventDataNextEventKidouNo(row(13))))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(13))}));
    endedAndNextArmed(13, 60);
}

}  // namespace
