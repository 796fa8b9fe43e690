// Rules of the field that the shipped tables leave unseen, played on the real root with the drawn
// places and tables changed in one row each: the doors of the police boxes and of the cafe set the
// diver's default on his own position whatever the building row's default columns hold; the one
// record of where a layer's people stand ends at the first person the layout lacks; a warp inside
// the fourth son's room names its area in the banner; and the characters a place-triggered story
// event names are the figures its conversation moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/display/TextField.h"
#include "field/FieldMoves.h"
#include "field/FieldPlace.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/CurrentLocationMC.h"
#include "npc/NpcMCBase.h"
#include "scene/MainScene.h"
#include "support/PlaceWorld.h"
#include "support/TableText.h"

namespace {

using SM = StatusManager;

class FieldDataRulesE2E : public testsupport::PlaceWorld {
  protected:
    // The shipped rows of a data file with one cell changed in each row that `pick` selects.
    template <class Pick, class Change>
    void changeRows(const std::string& file, Pick pick, Change change) {
        auto rows = testsupport::shippedRows(file);
        for (std::size_t r = 1; r < rows.size(); ++r)
            if (pick(rows[r])) change(rows[r]);
        w.tables[file] = testsupport::joinRows(rows);
    }
    static int num(const std::vector<std::string>& row, std::size_t col) {
        return col < row.size() ? std::atoi(row[col].c_str()) : 0;
    }
    std::string bannerText() {
        auto* banner = dynamic_cast<CurrentLocationMC*>(scene->currentLocationMC.get());
        return banner && banner->locationText() ? banner->locationText()->text() : "";
    }
};

// The doors of the four police boxes and of the cafe lead to their building's spot on the layer
// with the diver's position as his default; the gym's door keeps the row's own default. Every
// row's default columns here lie 100 off the position.
TEST_F(FieldDataRulesE2E, ThePoliceBoxesAndTheCafeLeaveWithTheDiversOwnPositionAsHisDefault) {
    struct Case {
        int room, layer, building;
        bool atPlayer;
    };
    const Case cases[] = {{SM::FIELD_UNIQUE_POLICE_01, SM::FIELD_KAITEI, 21, true},
                          {SM::FIELD_UNIQUE_POLICE_02, SM::FIELD_KAITEI_02, 7, true},
                          {SM::FIELD_UNIQUE_POLICE_03, SM::FIELD_KAITEI_03, 5, true},
                          {SM::FIELD_UNIQUE_POLICE_04, SM::FIELD_KAITEI_04, 12, true},
                          {SM::FIELD_UNIQUE_CAFE, SM::FIELD_KAITEI_03, 1, true},
                          {SM::FIELD_UNIQUE_ZIMU, SM::FIELD_KAITEI_04, 4, false}};
    changeRows(
        "FieldTatemonoData.txt",
        [&](const std::vector<std::string>& row) {
            for (const Case& c : cases)
                if (num(row, 1) == c.layer && num(row, 2) == c.building) return true;
            return false;
        },
        [](std::vector<std::string>& row) {
            row[9] = std::to_string(std::atof(row[7].c_str()) + 100);
            row[10] = std::to_string(std::atof(row[8].c_str()) + 100);
        });
    startGame();
    storyAt(72, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        const Pro::Position* entry = fieldmoves::warpPos(c.room, "WARP_POS_IRIGUCHI");
        ASSERT_NE(entry, nullptr);
        playAt(c.room, (*entry)[2], (*entry)[3], 3);
        const auto door = field->childByName("outMC");
        ASSERT_NE(door, nullptr);
        ASSERT_TRUE(walkTo(door->x(), door->y(), [&] { return field->leaving(); }));
        arrived(c.layer, 1);
        Tables& t = pro().dataTables;
        const double px = t.getFieldTatemonoDataPlayerX(c.building, c.layer);
        const double py = t.getFieldTatemonoDataPlayerY(c.building, c.layer);
        EXPECT_DOUBLE_EQ(field->playerX(), px);
        EXPECT_DOUBLE_EQ(field->playerY(), py);
        EXPECT_DOUBLE_EQ(field->PLAYER_DEF_X, c.atPlayer ? px : px + 100);
        EXPECT_DOUBLE_EQ(field->PLAYER_DEF_Y, c.atPlayer ? py : py + 100);
    }
}

// Layer 2's one record of where its people stand ends at the first of its character rows whose
// person the layout does not hold: the rows before it keep their positions, that row and those
// after it keep none, and the record is not tried again on the next build.
TEST_F(FieldDataRulesE2E, ThePositionRecordEndsAtThePersonTheLayoutLacks) {
    int missingRow = 0, seen = 0;
    changeRows(
        "FieldCharacterData.txt",
        // The fifth of layer 2's rows names a person the layout does not place.
        [&](const std::vector<std::string>& row) {
            return num(row, 1) == SM::FIELD_KAITEI_02 && ++seen == 5;
        },
        [&](std::vector<std::string>& row) {
            missingRow = num(row, 0);
            row[4] = "999";
        });
    ASSERT_GT(missingRow, 0);
    startGame();
    storyAt(60, 4);
    playAt(SM::FIELD_KAITEI_02, 4500, 800, 11);
    Tables& t = pro().dataTables;
    int before = 0, after = 0;
    for (int r = 1; r <= 363; ++r) {
        if (t.getFieldCharacterDataFieldNo(r) != SM::FIELD_KAITEI_02) continue;
        const double x = sm().charaZahyouXVec.at(static_cast<std::size_t>(r));
        if (r < missingRow) {
            ++before;
            EXPECT_NE(x, 0) << "row " << r << " before the missing person";
        } else {
            ++after;
            EXPECT_EQ(x, 0) << "row " << r << " from the missing person on";
        }
    }
    EXPECT_EQ(before, 4);
    EXPECT_GT(after, 1);
    EXPECT_EQ(sm().charaZahyouFlgVec.at(2), 1) << "the record is done, early";
}

// A gate of the fourth son's room that warps inside the room (no target field) names the target
// area in the banner under the room's layer, as the layers' own warps do.
TEST_F(FieldDataRulesE2E, AWarpInsideTheFourthSonsRoomNamesItsArea) {
    constexpr int AREA = 12;
    changeRows(
        "LockData.txt",
        [](const std::vector<std::string>& row) {
            return num(row, 3) == SM::FIELD_UNIQUE_YONNAN && num(row, 4) == 1;
        },
        [](std::vector<std::string>& row) {
            row[12] = "1";                   // to its own spot,
            row[13] = std::to_string(AREA);  // in the town's area,
            row[14] = "";                    // in this room
        });
    startGame();
    storyAt(34, 2);
    const Pro::Position* entry = fieldmoves::warpPos(SM::FIELD_UNIQUE_YONNAN, "WARP_POS_IRIGUCHI");
    ASSERT_NE(entry, nullptr);
    playAt(SM::FIELD_UNIQUE_YONNAN, (*entry)[2], (*entry)[3], 11);
    w.h.step(60);
    const auto& gate = *field->gateVec.at(1);
    ASSERT_TRUE(walkTo(gate.x(), gate.y() + 40, [&] {
        return field->standByTatemonoId == 1 && field->gateTaikiFlg == 1 && field->standByKaiwaIdx == 0;
    }));
    pressAction();
    EXPECT_EQ(field->warpMoveFlg, 1) << "the warp inside the room";
    Tables& t = pro().dataTables;
    EXPECT_EQ(bannerText(), t.getFieldAreaDataName(t.getFieldAreaDataAreaNoMatchIndex(AREA)));
    EXPECT_TRUE(scene->currentLocationMC->visible());
}

// The third shrine's words on entering (key 56, a "distance" trigger naming characters 2 and 3):
// its first row, made to turn the conversation's second figure to the front, turns character 2,
// who stands facing away, and the conversation plays to its end.
TEST_F(FieldDataRulesE2E, APlaceTriggeredConversationMovesTheCharactersItsEventNames) {
    changeRows(
        "KaiwaStory3Data.txt", [](const std::vector<std::string>& row) { return num(row, 0) == 65; },
        [](std::vector<std::string>& row) { row[9] = "npc2_mae"; });
    startGame();
    storyAt(56, 3);
    Tables& t = pro().dataTables;
    ASSERT_EQ(t.getEventDataNextEventKidouStatus(sm().getEventNoIndex(56)), "distance");
    ASSERT_EQ(t.getEventDataNextEventAnimationShitei(sm().getEventNoIndex(56)), "2,3");
    const Pro::Position* entry = fieldmoves::warpPos(SM::FIELD_HOKORA_03, "WARP_POS_IRIGUCHI");
    ASSERT_NE(entry, nullptr);
    playAt(SM::FIELD_HOKORA_03, (*entry)[2], (*entry)[3], 0);
    auto& miru = dynamic_cast<NpcMCBase&>(*field->characterVec.at(2));
    const auto& point = *field->eventPointVec.at(1);
    if (!scene->kaiwaBoxPop) {
        ASSERT_TRUE(walkTo(point.x(), point.y(), [&] { return scene->kaiwaBoxPop != nullptr; }));
    }
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 3026);
    EXPECT_EQ(scene->kaiwaBoxPop->npc[2].lock().get(), &miru);
    EXPECT_EQ(scene->kaiwaBoxPop->npc[3].lock().get(), field->characterVec.at(3).get());
    EXPECT_EQ(talkThrough(), (std::vector<int>{3026}));
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr) << "the conversation has ended";
    EXPECT_EQ(miru.moveFlg, NpcMCBase::STEP_TAIKI) << "turned to the front by its row";
    EXPECT_EQ(stat(56), SM::EVENT_STAT_END);
}

}  // namespace
