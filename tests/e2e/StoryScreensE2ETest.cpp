// Conversations as a player meets them on the real root, the drawn places and the shipped tables,
// each screen written as a PNG under build/test-tmp/screens/ (story-*.png) and checked for what it
// must show: the hunt shop's counter and its closed door on the first layer, a key door of the
// scale laboratory; a row half typed, a row fully typed with its speaker, a choice with both
// answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FIELD_BASE.h"
#include "field/FieldClasses.h"
#include "field/FieldMoves.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FadeMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KaiwaPictureMC.h"
#include "mc/KetteiBtnMC.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/PadWalk.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
using testsupport::tapOn;

// One row of an examination's conversation as the shipped check table holds it.
struct CheckRow {
    std::string name, text, action, choice1, choice2;
};

// The rows of examination `id` on field `fieldNo` (a fixed id's rows name no field).
std::vector<CheckRow> checkRows(int fieldNo, int id) {
    std::vector<CheckRow> out;
    const auto rows = testsupport::shippedRows("KaiwaCheckData.txt");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& c = rows[r];
        if (c.size() < 15 || c[2] != std::to_string(id)) continue;
        if (!c[1].empty() && c[1] != std::to_string(fieldNo)) continue;
        // The speaker: the display name, or the character's own name where none is given.
        out.push_back({c[7].empty() ? c[6] : c[7], c[8], c[9], c[13], c[14]});
    }
    return out;
}

// A row's text as the box shows it: the "@" line breaks and the field's own breaks left out.
std::string flat(std::string s) {
    std::string out;
    for (char ch : s)
        if (ch != '@' && ch != '\n' && ch != '\r') out += ch;
    return out;
}

class StoryScreensE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        w.passTheOpening();
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "screens";
        std::filesystem::create_directories(shots);
    }
    // The story's rows ended up to and with `key`'s.
    void endedUpTo(int key) {
        for (int r = 1; r <= w.sm().getEventNoIndex(key); ++r)
            w.sm().eventStatusVec[static_cast<std::size_t>(r)] = SM::EVENT_STAT_END;
    }
    // Key `key` waiting, the story's next step.
    void armed(int key) {
        w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))] = SM::EVENT_STAT_HASSEI;
    }
    // The scene of play on a field with the diver at (x, y) of it.
    void playAt(int fieldNo, double x, double y, int area) {
        playAt(fieldNo, {320 - x, 530 - y, x, y, x, y}, area);
    }
    void playAt(int fieldNo, const Pro::Position& at, int area) {
        w.pro().moveSelectField(fieldNo, at);
        w.pro().changeArea(area);
        w.pro().currentBGMName = "BGM_MAIN";
        w.root->sceneController->toScene(w.root->mainSceneClass);
        for (int i = 0; i < 600 && !field; ++i) {
            auto* s = dynamic_cast<MainScene*>(w.root->sceneController->getStartScene());
            auto* f = s ? dynamic_cast<FieldPlace*>(s->fieldMC.get()) : nullptr;
            if (f && f->fieldNo == fieldNo && !w.root->sceneController->loading().isShown()) {
                scene = s;
                field = f;
            } else {
                w.h.step();
            }
        }
        ASSERT_NE(field, nullptr) << "field " << fieldNo << " was not reached";
        w.h.step(30);
    }
    int row(int key) { return w.sm().getEventNoIndex(key); }
    int stat(int key) { return w.sm().eventStatusVec[static_cast<std::size_t>(row(key))]; }
    Tables& tables() { return w.pro().dataTables; }
    BuildingMCBase& building(int n) { return *field->tatemonoVec.at(static_cast<std::size_t>(n)); }
    // Up to building n until the action button offers it, then the button pressed.
    void examineBuilding(int n) {
        BuildingMCBase& b = building(n);
        ASSERT_TRUE(testsupport::walkAround(
            w.h, *field, b.x(), b.y(), [&] { return field->standByTatemonoId == n; }, 300))
            << "building " << n << " never came in reach; the diver stands at " << field->playerX() << ","
            << field->playerY();
        w.h.step();
        tap(*scene->ketteiBtn->getChildByName("tapArea"));
        ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "building " << n << " opened no conversation";
    }
    // Up to person n until the action button offers to talk, then the button pressed.
    void talkTo(int n) {
        const auto& who = *field->characterVec.at(static_cast<std::size_t>(n));
        ASSERT_TRUE(testsupport::walkAround(
            w.h, *field, who.x(), who.y() + 60, [&] { return field->standByKaiwaIdx == n; }, 400))
            << "person " << n << " never came in reach; the diver stands at " << field->playerX() << ","
            << field->playerY();
        w.h.step();
        tap(*scene->ketteiBtn->getChildByName("tapArea"));
        ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "person " << n << " said nothing";
    }
    void tap(const rt::DisplayObject& node) {
        tapOn(w.h, node);
        w.h.step();
    }
    KaiwaBoxPop& box() { return *scene->kaiwaBoxPop; }
    std::string shownText() { return box().kaiwaBoxMC->honbunText->text(); }
    std::string shownName() { return box().kaiwaBoxMC->nameText->text(); }
    std::string choiceText(const rt::DisplayObjectContainer& button) {
        auto* t = dynamic_cast<const rt::TextField*>(button.getChildByName("_text"));
        return t ? t->text() : "";
    }
    // Steps until the row's typing has ended; false when it runs on past `limit` frames.
    bool typed(int limit = 240) {
        for (int i = 0; i < limit && scene->kaiwaBoxPop; ++i) {
            if (!box().textWrite->isStart() && box().storyStat == KaiwaBoxPop::STAT_TAIKI) return true;
            w.h.step();
        }
        return scene->kaiwaBoxPop && !box().textWrite->isStart();
    }
    // Taps typed rows on until the box shows its two answers; false when it never does.
    bool onToTheChoice(int limit = 40) {
        for (int i = 0; i < limit && scene->kaiwaBoxPop; ++i) {
            if (box().storyStat == KaiwaBoxPop::STAT_CHOICES && box().choices1Btn->alpha() >= 1) return true;
            w.h.step(12);
            if (scene->kaiwaBoxPop && box().storyStat == KaiwaBoxPop::STAT_TAIKI) tap(*box().kaiwaBoxMC);
        }
        return false;
    }
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        EXPECT_TRUE(renderer.savePng((shots / name).string()));
    }

    testsupport::GameWorld w;
    MainScene* scene = nullptr;
    FieldPlace* field = nullptr;
    std::filesystem::path shots;
};

// The hunt shop on the first layer once the story sends the diver there: the clerk's greeting types
// from its first characters to the whole row, under the clerk's name.
TEST_F(StoryScreensE2E, TheHuntShopCounterGreetsWithItsRowTypedOutUnderTheClerksName) {
    endedUpTo(19);
    armed(20);          // the harpoon to buy at the hunt shop
    w.sm().review = 1;  // the review request answered at its time
    playAt(1, 3320.4, 3150.25, 3);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(building(4).kagiKakaruFlg) << "the shop is open once its key event waits";
    examineBuilding(4);
    if (HasFatalFailure()) return;
    EXPECT_EQ(box().syutokusakiNo, KaiwaBoxPop::KAIWA_CHECK);
    EXPECT_EQ(box().kaiwaId, SM::SHOP_CHK_KAIWA_ID_HUNT);
    const auto rows = checkRows(1, box().kaiwaId);
    ASSERT_FALSE(rows.empty());
    const std::string full = flat(rows[0].text);

    // Mid-typing: a start of the row shows, not all of it.
    w.h.step(4);
    ASSERT_TRUE(box().textWrite->isStart()) << "the row is still typing";
    const std::string part = flat(shownText());
    EXPECT_FALSE(part.empty()) << "the first characters show";
    EXPECT_LT(part.size(), full.size()) << "not the whole row yet";
    EXPECT_EQ(full.rfind(part, 0), 0u) << "what shows is the row's start: " << part;
    shot("story-counter-typing.png");

    ASSERT_TRUE(typed());
    EXPECT_EQ(flat(shownText()), full);
    EXPECT_EQ(shownName(), rows[0].name);
    EXPECT_TRUE(box().kaiwaBoxMC->visible());
    shot("story-hunt-shop-counter.png");
}

// Before its key event the same shop stands locked: its door's conversation, not the greeting.
TEST_F(StoryScreensE2E, TheClosedHuntShopAnswersWithItsLockedDoorsRow) {
    armed(19);  // key 17 waiting would start its talk on arriving; the shop opens with key 20
    playAt(1, 3320.4, 3150.25, 3);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(building(4).kagiKakaruFlg) << "the shop is locked before its key event";
    examineBuilding(4);
    if (HasFatalFailure()) return;
    EXPECT_EQ(box().kaiwaId, building(4).kagiTextId);
    const auto rows = checkRows(1, box().kaiwaId);
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(typed());
    EXPECT_EQ(flat(shownText()), flat(rows[0].text));
    EXPECT_EQ(scene->itemShopPop, nullptr);
    shot("story-locked-door.png");
}

// A key door of the laboratory with its key in the bag: the shut door's first row, then the
// question whether to use the key with both answers on their buttons.
TEST_F(StoryScreensE2E, ALaboratoryKeyDoorSaysItIsShutAndOffersItsKey) {
    constexpr int KEY_RED = 11;  // the treasure that opens door 3
    w.sm().getItem4Vec.at(KEY_RED) = 1;
    playAt(SM::FIELD_UNIQUE_UROKO, 2182.6, 880, 0);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(building(3).kagiKakaruFlg);
    examineBuilding(3);
    if (HasFatalFailure()) return;
    const auto rows = checkRows(SM::FIELD_UNIQUE_UROKO, box().kaiwaId);
    ASSERT_GE(rows.size(), 4u);
    ASSERT_TRUE(typed());
    EXPECT_EQ(flat(shownText()), flat(rows[0].text));
    shot("story-key-door.png");

    ASSERT_TRUE(onToTheChoice()) << "no choice came";
    const auto ask =
        std::find_if(rows.begin(), rows.end(), [](const CheckRow& r) { return r.action == "choices"; });
    ASSERT_NE(ask, rows.end());
    EXPECT_EQ(flat(shownText()), flat(ask->text));
    EXPECT_EQ(choiceText(*box().choices1Btn), ask->choice1);
    EXPECT_EQ(choiceText(*box().choices2Btn), ask->choice2);
    EXPECT_TRUE(box().choices1Btn->visible());
    EXPECT_TRUE(box().choices2Btn->visible());
    shot("story-key-door-choice.png");
    EXPECT_EQ(w.sm().getTobiraKagi(3), 0) << "nothing opens before the answer";
}

// Key 2: the doctor's first word over the radio, as the diver swims into the trigger point the
// row names, the doctor's name over his typed row.
TEST_F(StoryScreensE2E, TheDoctorSpeaksInChapterOneAtTheFirstTriggerPoint) {
    endedUpTo(1);
    for (int k = 2; k <= 16; ++k) w.sm().eventStatusVec[static_cast<std::size_t>(row(k))] = 0;
    armed(2);
    Tables& t = tables();
    const int r = t.getFieldAreaDataAreaNoMatchIndex(1);
    playAt(1,
           {t.getFieldAreaDataFieldX(r), t.getFieldAreaDataFieldY(r), t.getFieldAreaDataPlayerX(r),
            t.getFieldAreaDataPlayerY(r), t.getFieldAreaDataDefX(r), t.getFieldAreaDataDefY(r)},
           1);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 60 && scene->helpPop; ++i) {
        if (auto* close = scene->helpPop->_mc->getChildByName("closeBtn")) tapOn(w.h, *close);
        w.h.step();
    }
    const int point = t.getEventDataNextEventKidouNo(row(2));
    ASSERT_LT(static_cast<std::size_t>(point), field->eventPointVec.size());
    const auto& at = *field->eventPointVec[static_cast<std::size_t>(point)];
    ASSERT_TRUE(testsupport::walkAround(
        w.h, *field, at.x(), at.y(), [&] { return scene->kaiwaBoxPop != nullptr; }, 1500))
        << "the diver stands at " << field->playerX() << "," << field->playerY();
    EXPECT_EQ(box().kaiwaId, t.getEventDataEventId(row(2)));
    ASSERT_TRUE(typed());
    const auto rows = testsupport::shippedRows("KaiwaStory1Data.txt");
    const auto first = std::find_if(rows.begin(), rows.end(), [&](const std::vector<std::string>& c) {
        return c.size() > 9 && c[2] == std::to_string(box().kaiwaId);
    });
    ASSERT_NE(first, rows.end());
    EXPECT_EQ(flat(shownText()), flat((*first)[8]));
    EXPECT_EQ(shownName(), (*first)[7].empty() ? (*first)[6] : (*first)[7]);
    shot("story-doctor-talk.png");
}

// Key 10: the chief spoken to in his house. The conversation's end blacks the screen out; at
// full black the room is restaged behind it, and once the fade has gone the diver stands at the
// restaged spot with the header back.
TEST_F(StoryScreensE2E, TheChiefsTalkFadesToFullBlackAndTheRoomIsRestagedBehindIt) {
    endedUpTo(9);
    for (int k = 10; k <= 16; ++k) w.sm().eventStatusVec[static_cast<std::size_t>(row(k))] = 0;
    w.sm().eventStatusVec[static_cast<std::size_t>(row(10))] = SM::EVENT_STAT_HASSEI;
    w.sm().haveFriend = 1;
    const int house = tables().getEventDataNextEventKidouStatusFieldNo(row(10));
    const Pro::Position* door = fieldmoves::warpPos(house, "WARP_POS_IRIGUCHI");
    ASSERT_NE(door, nullptr);
    playAt(house, *door, 3);
    if (HasFatalFailure()) return;
    talkTo(tables().getEventDataNextEventKidouNo(row(10)));
    if (HasFatalFailure()) return;
    EXPECT_EQ(box().kaiwaId, tables().getEventDataEventId(row(10)));
    EXPECT_EQ(stat(10), SM::EVENT_STAT_KAISHI);
    ASSERT_TRUE(typed());
    EXPECT_FALSE(flat(shownText()).empty());
    shot("story-chief-talk.png");

    // Tapped on to the end; the black comes up over the whole screen.
    for (int i = 0; i < 3000 && scene->kaiwaBoxPop && !scene->fadeMC; ++i) {
        if (box().storyStat == KaiwaBoxPop::STAT_CHOICES && box().choices1Btn->alpha() >= 1)
            tap(*box().choices1Btn);
        else if (box().storyStat == KaiwaBoxPop::STAT_TAIKI && box().visible())
            tap(*box().kaiwaBoxMC);
        else
            w.h.step();
    }
    ASSERT_NE(scene->fadeMC, nullptr) << "no fade after the chief's conversation";
    bool black = false;
    for (int i = 0; i < 200 && scene->fadeMC && !black; ++i) {
        const rt::DisplayObject* dark = scene->fadeMC->dark();
        black = dark && dark->visible() && dark->alpha() >= 1;
        if (!black) w.h.step();
    }
    ASSERT_TRUE(black) << "the fade never reached full black";
    shot("story-fade-black.png");

    for (int i = 0; i < 600 && (scene->fadeMC || scene->kaiwaBoxPop); ++i) {
        if (scene->kaiwaBoxPop && box().storyStat == KaiwaBoxPop::STAT_TAIKI && box().visible() &&
            !scene->fadeMC)
            tap(*box().kaiwaBoxMC);
        else
            w.h.step();
    }
    ASSERT_EQ(scene->fadeMC, nullptr);
    EXPECT_NEAR(field->playerX(), 912.95, 0.05);
    EXPECT_NEAR(field->playerY(), 897.25, 0.05);
    EXPECT_TRUE(scene->headerMC->visible());
    EXPECT_EQ(stat(10), SM::EVENT_STAT_END);
    w.h.step(10);
    auto* objective = dynamic_cast<rt::TextField*>(scene->mokutekiMC->getChildByName("inText"));
    ASSERT_NE(objective, nullptr);
    EXPECT_EQ(objective->text(), tables().getEventDataMapHonbun(row(11))) << "the next objective shows";
    shot("story-chief-restaged.png");
}

// The first shrine's master on stand-by: the diver swims across the hall to him, the action
// button offers him, and his challenge ends on its question with both answers on their buttons.
// Nothing is fought before the answer.
TEST_F(StoryScreensE2E, TheFirstShrinesMasterAsksForTheChallengeWithBothAnswersOnScreen) {
    constexpr int BOSS = SM::BOSS_HOKORA_1;
    endedUpTo(21);
    armed(22);  // the challenge of the shrine's master
    w.sm().setBossStat(BOSS, SM::BOSS_STAT_STANDBY);
    w.sm().haveFriend = 1;
    w.sm().playerLife = w.sm().playerLifeMax;
    w.sm().review = 1;  // the review request answered at its time
    playAt(SM::FIELD_HOKORA_01, 266.9, 947.15, 3);
    if (HasFatalFailure()) return;
    Tables& t = tables();
    const int master = t.getBattleEventDataCharaNo1(BOSS);
    ASSERT_GT(master, 0);
    const auto& who = *field->characterVec.at(static_cast<std::size_t>(master));
    EXPECT_GT(who.x(), field->playerX() + 640) << "he waits across the hall, out of the first view";
    // A fish-shaped master is met at his own place: the diver's box must overlap half of his.
    ASSERT_TRUE(testsupport::walkAround(
        w.h, *field, who.x(), who.y(), [&] { return field->standByKaiwaIdx == master; }, 600))
        << "the master never came in reach; the diver stands at " << field->playerX() << ","
        << field->playerY();
    EXPECT_TRUE(who.visible()) << "the master is drawn once in view";
    w.h.step();
    tap(*scene->ketteiBtn->getChildByName("tapArea"));
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the master said nothing";
    EXPECT_EQ(box().kaiwaId, t.getBattleEventDataSaisyo(BOSS));
    ASSERT_TRUE(onToTheChoice()) << "the challenge asked nothing";

    std::vector<std::vector<std::string>> rows;
    for (const auto& c : testsupport::shippedRows("KaiwaStory1Data.txt"))
        if (c.size() > 14 && c[9] == "choices") rows.push_back(c);
    const auto ask = std::find_if(rows.begin(), rows.end(), [&](const std::vector<std::string>& c) {
        return flat(c[8]) == flat(shownText());
    });
    ASSERT_NE(ask, rows.end()) << "the question shown is no choice row: " << shownText();
    EXPECT_EQ(choiceText(*box().choices1Btn), (*ask)[13]);
    EXPECT_EQ(choiceText(*box().choices2Btn), (*ask)[14]);
    EXPECT_TRUE(box().choices1Btn->visible());
    EXPECT_TRUE(box().choices2Btn->visible());
    EXPECT_TRUE(box().kaiwaBoxMC->visible());
    EXPECT_EQ(shownName(), (*ask)[7].empty() ? (*ask)[6] : (*ask)[7]);
    shot("story-boss-challenge.png");
    EXPECT_EQ(w.sm().bossStatVec.at(BOSS), SM::BOSS_STAT_STANDBY) << "nothing starts before the answer";
    EXPECT_EQ(scene->battlePop, nullptr);
}

// The card player of the back alley stakes a suit the diver has not got: his offer names it and
// its picture fades in over the alley; it stays up through his question.
TEST_F(StoryScreensE2E, TheBackAlleysCardPlayerShowsTheSuitHeStakesAsAPicture) {
    constexpr std::size_t SUIT = 105;
    constexpr int PICTURE = 72;
    ASSERT_EQ(w.sm().getKisekaeHeadVec.at(SUIT), 0);
    ASSERT_EQ(w.sm().getKisekaeBodyVec.at(SUIT), 0);
    playAt(47, 966.3, 520.85, 0);
    if (HasFatalFailure()) return;
    talkTo(1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(typed());
    ASSERT_NE(box().kaiwaPictureMC, nullptr);
    EXPECT_FALSE(box().kaiwaPictureMC->visible()) << "no picture before the stake is named";
    tap(*box().kaiwaBoxMC);
    ASSERT_TRUE(typed());
    const std::string offer = flat(shownText());
    EXPECT_NE(offer.find("イカしたスーツ"), std::string::npos) << offer;
    EXPECT_EQ(offer.find("tag"), std::string::npos) << "the stake's word is put in: " << offer;
    w.h.step(12);  // the picture's fade-in, a tenth a frame
    const KaiwaPictureMC& picture = *box().kaiwaPictureMC;
    EXPECT_TRUE(picture.visible());
    EXPECT_GE(picture.alpha(), 1);
    ASSERT_NE(picture.pictureBmd, nullptr);
    EXPECT_EQ(picture.pictureBmd, w.root->bitmapDataMaster->getStillPicture(PICTURE));
    shot("story-picture-suit.png");

    ASSERT_TRUE(onToTheChoice()) << "the stake asked nothing";
    EXPECT_TRUE(box().kaiwaPictureMC->visible()) << "the picture stays through the question";
    EXPECT_EQ(w.sm().getKisekaeBodyVec.at(SUIT), 0) << "nothing is won before the game";
}

// The hunt shop's greeting preceded by a row that shows a picture: the greeting types over it.
class StoryPictureE2E : public StoryScreensE2E {
  protected:
    void SetUp() override {
        auto rows = testsupport::shippedRows("KaiwaCheckData.txt");
        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (rows[r].size() < 19 || rows[r][2] != std::to_string(SM::SHOP_CHK_KAIWA_ID_HUNT)) continue;
            auto picture = rows[r];
            for (std::size_t c = 3; c < picture.size(); ++c) picture[c].clear();
            picture[9] = "picture_disp";
            picture[18] = std::to_string(PICTURE);
            rows[r][2].clear();  // the greeting goes on the picture's conversation
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(r), picture);
            break;
        }
        w.tables["KaiwaCheckData.txt"] = testsupport::joinRows(rows);
        StoryScreensE2E::SetUp();
    }
    static constexpr int PICTURE = 1;
};

TEST_F(StoryPictureE2E, ARowWithAPictureShowsItBehindTheNextRowsText) {
    endedUpTo(19);
    armed(20);
    w.sm().review = 1;
    playAt(1, 3320.4, 3150.25, 3);
    if (HasFatalFailure()) return;
    examineBuilding(4);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(typed());
    ASSERT_NE(box().kaiwaPictureMC, nullptr);
    w.h.step(20);  // the picture's fade-in
    EXPECT_TRUE(box().kaiwaPictureMC->visible());
    EXPECT_GE(box().kaiwaPictureMC->alpha(), 1);
    EXPECT_EQ(flat(shownText()), flat(checkRows(1, SM::SHOP_CHK_KAIWA_ID_HUNT)[0].text));
    shot("story-picture.png");
}

}  // namespace
