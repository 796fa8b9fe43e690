/*
 * Steps a fish figure frame by frame against the fish tables and checks its fade-in, sway, facing,
 * silhouette, eye and glow. Each fish comes from the fixture's fish(), which scripts the random
 * draws before setElement reads them, so the frame on which a swim starts and ends can be worked
 * out exactly. After that play_loop() is the clock: one call is one frame. The last fixture swaps
 * a few table cells before the world loads them, to reach branches that the shipped rows don't.
 */
#include <vector>

#include "TextManager.h"
#include "engine/core/Random.h"
#include "engine/display/Symbol.h"
#include "lib/BitmapDataMaster.h"
#include "lib/StatusManager.h"
#include "mc/EnemyMC.h"
#include "mc/FishElementMC.h"
#include "support/FishWorld.h"
#include "support/TableText.h"

namespace {

class EnemyMCTest : public fishtest::FishWorld {
  protected:
    // r = 24: the first swim is armed on the first frame; sign positive unless asked.
    std::shared_ptr<EnemyMC> fish(int fishNo, bool negative = false, double x = 300, double y = 400) {
        // setElement draws twice, in this order: the first number sets the delay (0.99 gives
        // delayCnt 24), the second the sign of the swim (0.1 makes moveNum negative, 0.9 leaves it
        // positive). A change in the number or order of draws there shifts the frames the tests
        // below count on.
        random = std::make_unique<rt::ScriptedRandom>(std::vector<double>{0.99, negative ? 0.1 : 0.9});
        auto e = std::make_shared<EnemyMC>();
        // The fish gets a bare pointer and the fixture keeps ownership. The next fish() call
        // replaces the source, so a fish made earlier must not draw from it after that.
        e->random = random.get();
        e->setX(x);
        e->setY(y);
        // Comes last, because it draws from the random source and the sway starts from the
        // position the fish has by then.
        e->setElement(fishNo, 1);
        return e;
    }
    std::unique_ptr<rt::ScriptedRandom> random;
};

TEST_F(EnemyMCTest, NewFishIsTransparentWithItsRingHiddenAndFadesInOverTwelveFrames) {
    auto e = std::make_shared<EnemyMC>();
    EXPECT_DOUBLE_EQ(e->alpha(), 0);
    ASSERT_NE(e->fishElementMC, nullptr);
    ASSERT_NE(e->fishElementMC->scopeDispMC, nullptr);
    EXPECT_FALSE(e->fishElementMC->scopeDispMC->visible());
    e->play_loop();  // no picture yet: no fade
    EXPECT_DOUBLE_EQ(e->alpha(), 0);
    e->setElement(1, 1);
    for (int i = 1; i <= 11; ++i) {
        e->play_loop();
        // Alpha grows by a twelfth per frame, so frame 3 stands at about 0.25; the tolerance
        // covers the rounding of the summed steps.
        EXPECT_NEAR(e->alpha(), i / 12.0, 1e-6) << "frame " << i;
    }
    // Whole on the twelfth frame, though twelve stored steps of 1/12 would fall a hair short.
    e->play_loop();
    EXPECT_EQ(e->alpha(), 1);
    e->play_loop();
    EXPECT_EQ(e->alpha(), 1);
    EXPECT_FALSE(e->fishElementMC->scopeDispMC->visible());
}

TEST_F(EnemyMCTest, SetElementRecordsTheFishAndItsSwimFromTheTable) {
    auto e = fish(6);
    EXPECT_EQ(e->enemyNo, 6);
    EXPECT_EQ(e->syozokuEnemyPointNo, 1);
    EXPECT_EQ(e->rank, tables().getFishDataRank(6));
    EXPECT_EQ(e->delayCnt, 24);
    EXPECT_DOUBLE_EQ(e->moveNum, tables().getFishDataAnimMoveNum(6));
    EXPECT_EQ(e->moveTime, tables().getFishDataAnimMoveFrameNum(6));
    EXPECT_EQ(e->moveHoukou, tables().getFishDataAnimMoveHoukou(6));
    // The figure inside is mirrored once and stays so; turning is done with the scaleX of the fish
    // around it.
    EXPECT_DOUBLE_EQ(e->fishElementMC->scaleX(), -1);
    EXPECT_EQ(e->fishElementMC->fishNo, 6);
    EXPECT_DOUBLE_EQ(fish(6, true)->moveNum, -tables().getFishDataAnimMoveNum(6));
}

// Fish 6 swims 80 pixels in 48 frames: a half swim of 40 in 24, then 24 still frames, then full
// swims back and forth with 24 still frames after each.
TEST_F(EnemyMCTest, SwaysHalfThenFullDistancesWithTheTablesFramesAndRestsBetween) {
    // The frame numbers and positions below are worked out from 80 pixels and 48 frames, so a
    // changed table row stops the test here instead of failing at a puzzling frame.
    ASSERT_EQ(tables().getFishDataAnimMoveNum(6), 80);
    ASSERT_EQ(tables().getFishDataAnimMoveFrameNum(6), 48);
    auto e = fish(6);
    std::vector<double> xs{e->x()};  // xs[f]: after frame f
    for (int f = 1; f <= 170; ++f) {
        e->play_loop();
        xs.push_back(e->x());
        EXPECT_DOUBLE_EQ(e->y(), 400) << f;
    }
    EXPECT_EQ(xs[1], 300);  // armed on frame 1, first step on frame 2
    EXPECT_GT(xs[2], 300);
    EXPECT_LT(xs[24], 340);
    // Frame 1 arms the swim and 24 steps follow, so the half swim ends on frame 25 at 300 + 40.
    // The exact comparison demands that the last step lands on the end without a rounding
    // remainder.
    EXPECT_EQ(xs[25], 340);
    for (int f = 25; f <= 49; ++f) EXPECT_EQ(xs[f], 340) << f;  // 24 still frames
    EXPECT_LT(xs[50], 340);
    EXPECT_GT(xs[96], 260);
    // The rest ends with frame 49 and the full swim takes 48 more: 49 + 48 = 97, and 340 - 80 =
    // 260. The next one runs likewise from 121 to 169 and returns to 340.
    EXPECT_EQ(xs[97], 260);
    for (int f = 97; f <= 121; ++f) EXPECT_EQ(xs[f], 260) << f;
    EXPECT_GT(xs[122], 260);
    EXPECT_EQ(xs[169], 340);
}

// A fish shows its direction by the sign of its own scaleX: fish 6 has 1 on the way to larger x
// and -1 on the way back, and the two flatfish numbers have the opposite signs.
TEST_F(EnemyMCTest, FacingFollowsTheSwimAndFlatfishFaceTheOtherWay) {
    struct Case {
        int fishNo;
        double forward, backward;
    };
    for (const Case& c :
         {Case{6, 1, -1}, Case{EnemyMC::FISH_NO_KAREI, -1, 1}, Case{EnemyMC::FISH_NO_OHYOU, -1, 1}}) {
        auto e = fish(c.fishNo);
        ASSERT_NE(e->moveHoukou, EnemyMC::HOUKOU_TATE) << c.fishNo;
        // The first swim takes half the table's frames, rounded up: 48 gives 24, and an odd 25
        // would give 13.
        const int half = (e->moveTime + 1) / 2;
        // One arming frame, the half swim, 24 still frames and five more. For fish 6 that is 1 +
        // 24 + 24 + 5 = 54, while the way back shows its first step on frame 50.
        const int backFrame = 1 + half + 24 + 5;  // a few frames into the swim back
        for (int f = 1; f <= backFrame; ++f) {
            e->play_loop();
            if (f == 5) {
                EXPECT_GT(e->x(), 300) << c.fishNo;
                EXPECT_EQ(e->scaleX(), c.forward) << c.fishNo;
            }
            EXPECT_DOUBLE_EQ(e->fishElementMC->scaleX(), -1);
        }
        // Proves that the fish has left the far end, so the facing checked next belongs to the
        // swim back and not to the rest.
        EXPECT_LT(e->x(), 300 + e->moveNum / 2) << c.fishNo;
        EXPECT_EQ(e->scaleX(), c.backward) << c.fishNo;
    }
}

TEST_F(EnemyMCTest, VerticalSwimmerMovesUpAndDownAndNeverTurns) {
    ASSERT_EQ(tables().getFishDataAnimMoveHoukou(95), EnemyMC::HOUKOU_TATE);
    auto e = fish(95);
    const double half = e->moveNum / 2;
    const int frames = (e->moveTime + 1) / 2;
    // The extra frame is the arming one, which moves nothing; the half swim is complete only after
    // it.
    for (int f = 1; f <= frames + 1; ++f) {
        e->play_loop();
        EXPECT_DOUBLE_EQ(e->x(), 300);
        EXPECT_EQ(e->scaleX(), 1);
    }
    EXPECT_DOUBLE_EQ(e->y(), 400 + half);
}

TEST_F(EnemyMCTest, AFishOfNoKnownAxisNeverMoves) {
    auto e = fish(6);
    // Overwrites the axis after setElement has read it from the table. In 100 frames an ordinary
    // fish 6 would have done its half swim, its rest and a full swim; this one gets from animStat
    // 0 to 1 and stays there.
    e->moveHoukou = 0;
    for (int f = 1; f <= 100; ++f) e->play_loop();
    EXPECT_DOUBLE_EQ(e->x(), 300);
    EXPECT_DOUBLE_EQ(e->y(), 400);
    EXPECT_EQ(e->animStat, 1);
}

TEST_F(EnemyMCTest, NeverCaughtFishIsASilhouetteWithAnEyeThatFollowsThePictures) {
    ASSERT_EQ(status().watchFishVec[167], 0);
    auto e = fish(167);  // key 3: two pictures with their own eye places
    const auto& shadow = root->pro->shadowColorTransform;
    EXPECT_DOUBLE_EQ(e->fishElementMC->fishMC->colorTransform().redMultiplier, shadow.redMultiplier);
    EXPECT_DOUBLE_EQ(e->fishElementMC->fishMC->colorTransform().blueOffset, shadow.blueOffset);
    ASSERT_NE(e->fishEyeMC, nullptr);
    EXPECT_TRUE(e->fishEyeMC->visible());
    EXPECT_DOUBLE_EQ(e->fishEyeMC->x(), tables().getFishEyeDataEyeX(167, 1));
    EXPECT_DOUBLE_EQ(e->fishEyeMC->y(), tables().getFishEyeDataEyeY(167, 1));
    // A higher child index is drawn later, so the eye must come after the figure or the silhouette
    // would cover it.
    EXPECT_GT(e->getChildIndex(e->fishEyeMC.get()), e->getChildIndex(e->fishElementMC.get()));
    bool sawSecond = false;
    for (int f = 1; f <= 40; ++f) {
        e->play_loop();
        const auto& f2 = *e->fishElementMC;
        // Finds which picture is showing by comparing the shown bitmap with the loaded ones. The
        // number counts from 1 like the eye table's, and 0 would mean that no loaded picture
        // matched.
        int koma = 0;
        for (std::size_t i = 0; i < f2.fishBmdVec.size(); ++i)
            if (f2.fishBmp->bitmapData() == f2.fishBmdVec[i]) koma = static_cast<int>(i) + 1;
        EXPECT_DOUBLE_EQ(e->fishEyeMC->x(), tables().getFishEyeDataEyeX(167, koma)) << f;
        EXPECT_DOUBLE_EQ(e->fishEyeMC->y(), tables().getFishEyeDataEyeY(167, koma)) << f;
        sawSecond = sawSecond || koma == 2;
    }
    // Without the second picture turning up, and without the differing eye heights checked next,
    // an eye that never moved could pass the loop above.
    EXPECT_TRUE(sawSecond);
    EXPECT_NE(tables().getFishEyeDataEyeY(167, 1), tables().getFishEyeDataEyeY(167, 2));

    // the first catch: colours back, eye hidden, the sway starts over from where it is
    status().watchFishVec[167] = 1;
    e->setX(333);
    // The same fish is set again after its catch count changed, since the silhouette is decided in
    // setElement. The 40 frames before have finished the fade, which is why alpha is expected to
    // stay at 1.
    e->setElement(167, 4);
    EXPECT_DOUBLE_EQ(e->fishElementMC->fishMC->colorTransform().redMultiplier, 1);
    EXPECT_FALSE(e->fishEyeMC->visible());
    EXPECT_EQ(e->animStat, 0);
    EXPECT_EQ(e->alpha(), 1);  // alpha is kept
    EXPECT_EQ(e->syozokuEnemyPointNo, 4);
}

TEST_F(EnemyMCTest, FishWithoutAnEyeIsAPlainSilhouette) {
    ASSERT_EQ(tables().getFishEyeDataBlankEye(97), 1);
    auto e = fish(97);
    EXPECT_EQ(e->fishEyeMC, nullptr);
    // The missing eye doesn't bring the colours back: the picture is still blacked out.
    EXPECT_DOUBLE_EQ(e->fishElementMC->fishMC->colorTransform().redMultiplier, 0);
}

TEST_F(EnemyMCTest, EveryFishOfTheTableHasAPictureToSwimWith) {
    // The fish figure draws nothing for a fish without picture 1, so the content must have one
    // for every row of the fish table.
    for (int no = 1; no < Tables::FISH_DATA_ROW; ++no) {
        const int key = tables().getFishDataFishKey(no);
        EXPECT_NE(root->bitmapDataMaster->getFishBitMap(key, 1), nullptr) << "fish " << no << " key " << key;
    }
    auto e = fish(27);
    // Twelve frames complete the fade, and the swim has been moving since frame 2, so both results
    // can be seen after 13.
    for (int f = 1; f <= 13; ++f) e->play_loop();
    EXPECT_EQ(e->alpha(), 1);
    EXPECT_NE(e->x(), 300);
}

TEST_F(EnemyMCTest, RankSFishGlowsUnderAndOverItsPicture) {
    ASSERT_EQ(tables().getFishDataRank(167), EnemyMC::FISH_RANK_S);
    const int kind = tables().getFishDataHikariSyurui(167);
    auto e = fish(167);
    ASSERT_NE(e->lightInMC, nullptr);
    ASSERT_NE(e->lightUeInMC, nullptr);
    auto* under = dynamic_cast<rt::MovieClip*>(e->lightInMC.get());
    auto* over = dynamic_cast<rt::MovieClip*>(e->lightUeInMC.get());
    ASSERT_TRUE(under && over);
    // The clip's name ends in the glow kind from the table, so kind 2 would ask for
    // fish_gyoei_light_02.
    EXPECT_EQ(under->symbol()->name, "fish_gyoei_light_0" + std::to_string(kind));
    EXPECT_EQ(over->symbol()->name, "fish_gyoei_light_top_0" + std::to_string(kind));
    EXPECT_LT(e->getChildIndex(e->lightMC.get()), e->getChildIndex(e->fishElementMC.get()));
    EXPECT_GT(e->getChildIndex(e->lightUeMC.get()), e->getChildIndex(e->fishElementMC.get()));

    auto plain = fish(6);
    EXPECT_EQ(plain->lightInMC, nullptr);
    // A fish that was never rank S has no glow containers at all, unlike one that changes from
    // rank S, which keeps them empty.
    EXPECT_EQ(plain->lightMC, nullptr);
}

TEST_F(EnemyMCTest, RemoveEmptiesTheFish) {
    auto e = fish(167);
    e->_remove();
    EXPECT_EQ(e->numChildren(), 0);
    EXPECT_EQ(e->fishElementMC, nullptr);
    EXPECT_EQ(e->lightMC, nullptr);
}

TEST_F(EnemyMCTest, ASecondSetElementRebuildsTheGlowOfRankSAndDropsItForAnotherRank) {
    auto e = fish(167);
    // Holding the old containers keeps them alive after the fish lets go of them. Their parent can
    // then be checked, and a new container can't come to lie at the same address and look like the
    // old one.
    const auto firstUnder = e->lightMC, firstOver = e->lightUeMC;
    e->setElement(167, 2);
    // One glow under and one over: the earlier containers left the fish.
    EXPECT_NE(e->lightMC, firstUnder);
    EXPECT_EQ(firstUnder->parent(), nullptr);
    EXPECT_EQ(firstOver->parent(), nullptr);
    ASSERT_NE(e->lightInMC, nullptr);
    EXPECT_EQ(e->lightMC->numChildren(), 1);
    EXPECT_EQ(e->lightUeMC->numChildren(), 1);
    EXPECT_EQ(e->syozokuEnemyPointNo, 2);
    e->setElement(6, 3);
    EXPECT_EQ(e->lightInMC, nullptr);
    EXPECT_EQ(e->lightUeInMC, nullptr);
    EXPECT_EQ(e->lightMC->numChildren(), 0);
    EXPECT_EQ(e->lightUeMC->numChildren(), 0);
}

// Tables with a rank-S fish without glow, an eye kind without a clip and a picture key without
// pictures, which the shipped content never has.
class EnemyMCOddTablesTest : public EnemyMCTest {
  protected:
    static constexpr int FISH_NO_GLOW = 22, FISH_ODD_EYE = 6, FISH_NO_PICTURE = 27;
    // Wraps the table reader, so the changed cells pass through the ordinary parsing. The shipped
    // reader is captured by value because the lambda is called after this method has returned.
    void adjust(MainSettings& s) override {
        auto shipped = TextManager::installationDirectoryReader();
        s.tables = [shipped](const std::string& path) -> std::optional<std::string> {
            auto text = shipped(path);
            if (!text) return text;
            auto rows = testsupport::splitRows(*text);
            // Overwrites one cell in the rows whose first cell is the fish number. Columns count
            // from 0, with the number itself in column 0, and the column must exist in the row.
            auto set = [&](int no, std::size_t column, const char* value) {
                for (auto& r : rows)
                    if (!r.empty() && r[0] == std::to_string(no)) r[column] = value;
            };
            if (path == "textfile/FishData.txt") {
                set(FISH_NO_GLOW, 24, "0");
                set(FISH_NO_PICTURE, 1, "7777");
            } else if (path == "textfile/FishEyeData.txt") {
                set(FISH_ODD_EYE, 3, "");
                set(FISH_ODD_EYE, 4, "9");
            } else {
                // The other tables go through as read, without being split and joined again.
                return text;
            }
            return testsupport::joinRows(rows);
        };
    }
};

TEST_F(EnemyMCOddTablesTest, RankSFishOfGlowKindZeroCarriesNoGlow) {
    ASSERT_EQ(tables().getFishDataRank(FISH_NO_GLOW), EnemyMC::FISH_RANK_S);
    ASSERT_EQ(tables().getFishDataHikariSyurui(FISH_NO_GLOW), 0);
    auto e = fish(FISH_NO_GLOW);
    // The containers are made because of the rank, but kind 0 puts no clip into them.
    ASSERT_NE(e->lightMC, nullptr);
    EXPECT_EQ(e->lightInMC, nullptr);
    EXPECT_EQ(e->lightUeInMC, nullptr);
    EXPECT_EQ(e->lightMC->numChildren(), 0);
    EXPECT_EQ(e->lightUeMC->numChildren(), 0);
}

TEST_F(EnemyMCOddTablesTest, AnEyeKindTheLibraryLacksLeavesThePlainSilhouette) {
    ASSERT_EQ(tables().getFishEyeDataSyurui(FISH_ODD_EYE), 9);
    ASSERT_EQ(tables().getFishEyeDataBlankEye(FISH_ODD_EYE), 0);
    auto e = fish(FISH_ODD_EYE);
    EXPECT_EQ(e->fishEyeMC, nullptr);
    EXPECT_DOUBLE_EQ(e->fishElementMC->fishMC->colorTransform().redMultiplier, 0);
    // Picture changes during these frames must not bring up an eye that setElement refused.
    for (int f = 0; f < 40; ++f) e->play_loop();
    EXPECT_EQ(e->fishEyeMC, nullptr);
    // The figure's own eye is refused the same way.
    auto f = std::make_shared<FishElementMC>();
    f->setElement(FISH_ODD_EYE);
    f->setEye();
    EXPECT_EQ(f->fishEyeMC, nullptr);
}

TEST_F(EnemyMCOddTablesTest, APictureKeyWithoutPictureOneShowsNothingAtAll) {
    ASSERT_EQ(tables().getFishDataFishKey(FISH_NO_PICTURE), 7777);
    auto e = fish(FISH_NO_PICTURE);
    auto& figure = *e->fishElementMC;
    EXPECT_TRUE(figure.fishBmdVec.empty());
    EXPECT_EQ(figure.fishBmp->bitmapData(), nullptr);
    EXPECT_EQ(e->fishEyeMC, nullptr);  // no lone eye over nothing
    for (int f = 0; f < 60; ++f) e->play_loop();
    EXPECT_EQ(figure.fishBmp->bitmapData(), nullptr);
    // With no pictures to change between, the figure's animation counter doesn't start either.
    EXPECT_EQ(figure.animCnt, 0);
    figure.setEye();
    EXPECT_EQ(figure.fishEyeMC, nullptr);
}

}  // namespace
