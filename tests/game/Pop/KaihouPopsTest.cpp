// The gate unlock confirmation and the unlock show over the real root, with a lock table of the
// first layer whose gates carry the prices worth checking: the place and the price shown, yes
// offered only when the money covers the price, the greyed button that answers nothing, the
// nine-frame timeline; the show's charge and record at its start, its light, and the sounds of
// its labelled effect frames.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Main.h"
#include "Pop/KaihouEnsyutuPop.h"
#include "Pop/KaihouKakuninPop.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
#include "support/StubScene.h"
#include "support/Taps.h"

namespace {

using SM = StatusManager;

// Gates of field 1 by their number in the field: place, price, FIELD_X (0: an obstacle).
struct GateRow {
    // The values replace columns 1, 2 and 5 of the matching lock row. The position stays text
    // because it goes into the cell unchanged.
    const char* name;
    int price;
    const char* fieldX;
};
// The key is matched against column 4 of the lock rows. Two prices need a thousands separator and
// one does not, and gate 3 has the position "0" that the light test relies on.
const std::map<int, GateRow> GATES{
    {1, {"ためしの土管", 16000, "-1303.65"}},
    {2, {"深い穴", 999999, "-1382.4"}},
    {3, {"大きな岩", 50, "0"}},
};

// The fixture starts a game on a patched lock table and keeps at most one popup of each kind.
// Popups are added to the root directly, and their frames are driven by the test.
class KaihouPops : public ::testing::Test {
  protected:
    void SetUp() override {
        // The shipped rows are the base, so rows of other fields and gates not listed in GATES
        // keep their own values.
        auto rows = testsupport::shippedRows("LockData.txt");
        for (auto& row : rows) {
            // The length is tested first because columns 3, 4 and 5 are read or written below,
            // which needs at least six cells.
            if (row.size() < 6 || row[3] != "1") continue;
            auto it = GATES.find(std::atoi(row[4].c_str()));
            if (it == GATES.end()) continue;
            row[1] = it->second.name;
            row[2] = std::to_string(it->second.price);
            row[5] = it->second.fieldX;
        }
        // The patched table has to be in place before the game is started.
        w.tables["LockData.txt"] = testsupport::joinRows(rows);
        MainSettings s;
        s.titleSceneClass = SceneClass::of<testsupport::StubScene>("TitleScene");
        w.start(s);
        ASSERT_NE(w.startedScene<testsupport::StubScene>(), nullptr);
        // startPop is given a gate number but no field, so the field has to be selected
        // beforehand.
        w.pro().moveSelectField(SM::FIELD_KAITEI, {});
    }
    void TearDown() override {
        // A test that deletes its popup also resets the pointer, so this reaches only popups that
        // are still open, including those left by a failed assertion.
        for (auto* p : {static_cast<BasePop*>(confirm.get()), static_cast<BasePop*>(show.get())})
            if (p) p->_delete();
    }
    KaihouKakuninPop& openConfirm(int gate, double money) {
        // The money is set before startPop, since the choice between the yes and the greyed button
        // depends on it.
        w.sm().money = money;
        confirm = std::make_shared<KaihouKakuninPop>();
        w.root->addChild(confirm);
        // The second number differs from the gate number, so swapped arguments would show: gate 2
        // must give lockIdxNo 2 and lockNo 42.
        confirm->startPop(gate, 40 + gate);
        frames(confirm.get(), 8);
        return *confirm;
    }
    // Each frame is one step of the world followed by one play_loop of the popup, in that order.
    void frames(BasePop* pop, int n) {
        for (int i = 0; i < n; ++i) {
            w.h.step();
            pop->play_loop();
        }
    }

    // Members are destroyed in reverse order, so the world, declared first, outlives both popup
    // pointers.
    testsupport::GameWorld w;
    std::shared_ptr<KaihouKakuninPop> confirm;
    std::shared_ptr<KaihouEnsyutuPop> show;
};

TEST_F(KaihouPops, TheConfirmationShowsPlaceAndPriceAndOffersYesOnlyWhenTheMoneyCoversIt) {
    struct Case {
        int gate;
        double money;
        const char* priceText;
        bool yes;
    };
    // Each price is tried with exactly enough money and with less. The limit is inclusive: 16000
    // covers a price of 16,000 and 15999 does not.
    for (const Case c :
         {Case{1, 16000, "16,000", true}, Case{1, 15999, "16,000", false}, Case{2, 999999, "999,999", true},
          Case{2, 0, "999,999", false}, Case{3, 50, "50", true}, Case{3, 49, "50", false}}) {
        SCOPED_TRACE(testing::Message() << "gate " << c.gate << ", money " << c.money);
        KaihouKakuninPop& pop = openConfirm(c.gate, c.money);
        EXPECT_EQ(pop.lockIdxNo, c.gate);
        EXPECT_EQ(pop.lockNo, 40 + c.gate);
        EXPECT_EQ(pop.money, GATES.at(c.gate).price);
        EXPECT_EQ(pop.nameText->text(), GATES.at(c.gate).name);
        EXPECT_EQ(pop.moneyText->text(), c.priceText);
        EXPECT_EQ(pop.yesBtn->visible(), c.yes);
        EXPECT_EQ(pop.disnabledBtn->visible(), !c.yes);
        EXPECT_TRUE(pop.noBtn->visible());
        EXPECT_EQ(pop.stat, 1);
        EXPECT_EQ(w.sm().money, c.money) << "the confirmation charges nothing";
        pop._delete();
        w.root->removeChild(confirm.get());
        // The pointer is reset after the popup is deleted and taken off the root, so TearDown does
        // not delete it again.
        confirm.reset();
    }
}

TEST_F(KaihouPops, TapsLatchNoAndYesAndTheGreyedButtonAnswersNothing) {
    struct Case {
        double money;
        const char* button;
        int bits;
    };
    // Gate 1 costs 16000, so 20000 brings up the yes button and 100 the greyed one. No has to work
    // in both situations.
    for (const Case c :
         {Case{20000, "noBtn", KaihouKakuninPop::BTN_NO}, Case{20000, "yesBtn", KaihouKakuninPop::BTN_YES},
          Case{100, "disnabledBtn", 0}, Case{100, "noBtn", KaihouKakuninPop::BTN_NO}}) {
        SCOPED_TRACE(testing::Message() << c.button << " with money " << c.money);
        KaihouKakuninPop& pop = openConfirm(1, c.money);
        const int clicks = w.soundsPlayed("SE_BUTTON");
        testsupport::tapOn(w.h, *pop._mc->getChildByName(c.button));
        frames(&pop, 2);
        EXPECT_EQ(pop.buttonFlg, c.bits);
        // A click sound is expected exactly when a bit is latched, counted from just before the
        // tap.
        EXPECT_EQ(w.soundsPlayed("SE_BUTTON") - clicks, c.bits ? 1 : 0);
        pop._delete();
        w.root->removeChild(confirm.get());
        confirm.reset();
    }
}

TEST_F(KaihouPops, TheConfirmationOpensToFrameSixAndClosesToNineWithoutTouch) {
    KaihouKakuninPop& pop = openConfirm(1, 20000);
    EXPECT_EQ(pop.currentFrame(), 6);
    frames(&pop, 5);
    EXPECT_EQ(pop.currentFrame(), 6) << "open holds";
    pop.closePop();
    // The money covers the price, so yes was on offer until closePop. A bit latched here could
    // only come from a tap taken during the closing.
    testsupport::tapOn(w.h, *pop.yesBtn);
    int n = 0;
    // The cap of 20 ends the loop if stat never reaches 0. The closing runs from frame 6 to 9 and
    // may take at most four frames.
    while (pop.stat != 0 && n < 20) {
        frames(&pop, 1);
        ++n;
    }
    EXPECT_EQ(pop.buttonFlg, 0) << "a closing dialog takes no tap";
    EXPECT_EQ(pop.stat, 0);
    EXPECT_EQ(pop.currentFrame(), 9);
    EXPECT_FALSE(pop.visible());
    EXPECT_LE(n, 4);
}

TEST_F(KaihouPops, TheShowChargesAndRecordsTheGateAsItStarts) {
    struct Case {
        double money;
        int price;
        double left;
    };
    // The last case cannot arise through the confirmation; the money still stays at 0.
    for (const Case c : {Case{80, 50, 30}, Case{16000, 16000, 0}, Case{20, 50, 0}}) {
        SCOPED_TRACE(testing::Message() << c.money << " less " << c.price);
        w.sm().money = c.money;
        // The previous round left this lock open and the flush flag set, so both are put back;
        // otherwise the checks below would pass without startPop doing anything.
        w.sm().areaKaihouVec.at(7) = SM::AREA_KAIHOU_MAE;
        w.sm().soFlushFlg = 0;
        show = std::make_shared<KaihouEnsyutuPop>();
        w.root->addChild(show);
        // The arguments are gate 1, lock 7 and the price. The charge follows the price passed in,
        // not the 16000 in the table. No frame runs before the checks, so charge and record must
        // happen inside startPop.
        show->startPop(1, 7, c.price);
        EXPECT_EQ(w.sm().money, c.left);
        EXPECT_EQ(w.sm().areaKaihouVec.at(7), SM::AREA_KAIHOU_ATO);
        EXPECT_EQ(w.sm().soFlushFlg, 1) << "written at the end of the frame";
        EXPECT_EQ(show->stat, 1);
        EXPECT_EQ(show->kaihouAnimStat, 1);
        EXPECT_EQ(show->buttonFlg, 0);
        EXPECT_FALSE(show->_mc->visible()) << "the effect waits for the camera";
        frames(show.get(), 5);
        EXPECT_EQ(show->_mc->currentFrame(), 1) << "and stands still";
        show->_delete();
        w.root->removeChild(show.get());
        show.reset();
    }
}

TEST_F(KaihouPops, TheLightShowsOnlyForAGateThatLeadsSomewhere) {
    // Gate 1 has the position "-1303.65" and is lit; gate 3 has "0" and is not.
    for (const auto& [gate, lit] : {std::pair{1, true}, std::pair{3, false}}) {
        SCOPED_TRACE(testing::Message() << "gate " << gate);
        show = std::make_shared<KaihouEnsyutuPop>();
        w.root->addChild(show);
        w.sm().money = 1000000;
        show->startPop(gate, 1, 0);
        ASSERT_NE(show->_hikari, nullptr);
        EXPECT_EQ(show->_hikari->visible(), lit);
        show->_delete();
        w.root->removeChild(show.get());
        show.reset();
    }
}

TEST_F(KaihouPops, TheEffectSoundsEachLabelOnceOnItsFrameStartsItsFishAndHoldsItsLastFrame) {
    show = std::make_shared<KaihouEnsyutuPop>();
    w.root->addChild(show);
    show->startPop(1, 1, 0);
    frames(show.get(), 3);
    // Without this call the effect stays hidden on its first frame, as the charge test checks.
    show->animStart();
    EXPECT_TRUE(show->_mc->visible());
    // Each of these names is both a frame label on the effect's timeline and the name of the sound
    // it plays.
    const char* labels[] = {"SE_mokumoku", "SE_pan", "SE_kiraan"};
    std::map<std::string, std::vector<int>> heard;
    std::map<std::string, int> count;
    for (const char* l : labels) count[l] = w.soundsPlayed(l);
    auto* fish1 = dynamic_cast<rt::MovieClip*>(show->_mc->timelineChild("sakana1"));
    auto* fish2 = dynamic_cast<rt::MovieClip*>(show->_mc->timelineChild("sakana2"));
    ASSERT_NE(fish1, nullptr);
    ASSERT_NE(fish2, nullptr);
    int fishFrameAt63 = -1, fishFrameAt64 = -1;
    // 130 frames are more than the 106 of the timeline, so the rest of the loop shows that the
    // last frame holds and no sound repeats.
    for (int i = 0; i < 130; ++i) {
        frames(show.get(), 1);
        const int f = show->_mc->currentFrame();
        for (const char* l : labels) {
            const int now = w.soundsPlayed(l);
            // One entry is added per play, with the frame it was heard on. A sound played twice
            // gives two entries and fails the comparison with the single label frame below.
            for (; count[l] < now; ++count[l]) heard[l].push_back(f);
        }
        if (f == 63) fishFrameAt63 = fish1->currentFrame();
        if (f == 64) fishFrameAt64 = fish1->currentFrame();
    }
    for (const char* l : labels) {
        SCOPED_TRACE(l);
        EXPECT_EQ(heard[l], std::vector<int>{show->_mc->frameOfLabel(l)});
    }
    EXPECT_GT(show->_mc->frameOfLabel("hidden_obj"), show->_mc->frameOfLabel("SE_mokumoku"));
    EXPECT_EQ(show->_mc->totalFrames(), 106);
    EXPECT_EQ(show->_mc->currentFrame(), 106);
    EXPECT_EQ(fishFrameAt63, 1) << "the fish wait";
    EXPECT_EQ(fishFrameAt64, 2) << "and start from their frame 2 at frame 64";
    EXPECT_GT(fish2->currentFrame(), 2);
    EXPECT_EQ(show->stat, 1) << "the show ends only once closed";
    show->closePop();
    frames(show.get(), 4);
    EXPECT_EQ(show->stat, 0);
    EXPECT_FALSE(show->visible());
}

}  // namespace
