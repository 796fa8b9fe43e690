// The dress-up screen drawn headless in the states worth looking at, saved as pictures for
// review under the test folder (collection/dressup-*.png).
#include <memory>

#include "Pop/KisekaePop.h"
#include "Pop/KisekaeScene.h"
#include "Pop/LicensePop.h"
#include "mc/KisekaeContainerMC.h"
#include "mc/KisekaeContainersMC.h"
#include "mc/ProfileMC.h"
#include "mc/ZissekiMC.h"
#include "support/CollectionWorld.h"

namespace {

class NoField : public KisekaeScene {
  public:
    PlayerMC* fieldPlayerMC() override { return nullptr; }
    FriendMC* fieldFriendMC() override { return nullptr; }
};

class DressupRenderTest : public testsupport::CollectionWorld {
  protected:
    void SetUp() override {
        start(true);
        for (int i = 1; i <= 111; ++i) {
            sm().getKisekaeHeadVec[static_cast<std::size_t>(i)] = i % 3 != 0 && i < 100 ? 1 : 0;
            sm().getKisekaeBodyVec[static_cast<std::size_t>(i)] = i % 2 == 1 ? 1 : 0;
        }
        for (int i = 1; i <= 107; ++i) sm().getMoriVec[static_cast<std::size_t>(i)] = i < 30 ? 1 : 0;
        for (int i = 1; i <= 17; ++i) sm().getKisekaeFriendVec[static_cast<std::size_t>(i)] = i < 8 ? 1 : 0;
        sm().getKisekaeHeadVec[110] = 1;
        sm().setSoubi(4, 5, 2, 3);
    }
    std::shared_ptr<KisekaePop> open() {
        auto pop = place(std::make_shared<KisekaePop>());
        pop->startPop(&scene_);
        settle(*pop);
        return pop;
    }
    NoField scene_;
};

TEST_F(DressupRenderTest, EveryTab) {
    auto pop = open();
    EXPECT_EQ(pop->stat, 1);
    shot("dressup-heads");
    for (int tab : {2, 3, 4}) {
        pop->changeTab(tab);
        frame(*pop);
        shot("dressup-tab" + std::to_string(tab));
    }
    EXPECT_EQ(pop->kisekaeContainersMC->kisekaeStat, 4);
}

TEST_F(DressupRenderTest, TurnedPreviewAndScrolledList) {
    auto pop = open();
    pop->kaitenKisekae();
    frame(*pop);
    shot("dressup-left");
    pop->kaitenKisekae();
    frame(*pop);
    shot("dressup-back");
    auto& list = *pop->kisekaeContainersMC;
    list.container->setY(list.container->y() - 3000);
    for (int i = 0; i < 40; ++i) frame(*pop);
    shot("dressup-heads-end");
    EXPECT_EQ(pop->rotateStat, 3);
}

TEST_F(DressupRenderTest, CompanionAway) {
    setEvent(102, StatusManager::EVENT_STAT_HASSEI);
    auto pop = open();
    EXPECT_TRUE(pop->fuzai);
    shot("dressup-away");
}

TEST_F(DressupRenderTest, LicenceCardStatusesAwardAndAchievements) {
    sm().setPlayerName("ミナト");
    sm().bossStatVec[StatusManager::BOSS_HOKORA_1] = StatusManager::BOSS_STAT_END;
    sm().bossStatVec[StatusManager::BOSS_HOKORA_2] = StatusManager::BOSS_STAT_END;
    const auto card = [&](const char* name) {
        auto pop = place(std::make_shared<LicensePop>());
        pop->startPop(0);
        settle(*pop);
        shot(name);
        pop->closePop();
        frames(*pop, 8);
        pop->_delete();
        pop->setVisible(false);
    };
    card("license-taiho");
    setEvent(16, StatusManager::EVENT_STAT_END);
    card("license-kigaeru");
    setEvent(71, StatusManager::EVENT_STAT_END);
    card("license-cook");

    auto award = place(std::make_shared<LicensePop>());
    award->startPop(3);
    settle(*award);
    frames(*award, 20);
    shot("license-award-landing");
    frames(*award, 22);
    shot("license-award-title");
    EXPECT_GT(award->profileMC->stampEnsyutuStat, 1);
    award->setVisible(false);

    for (int n : {1, 2, 5, 9, 10, 12}) sm().zissekiStatusVec[static_cast<std::size_t>(n)] = 2;
    auto pages = place(std::make_shared<LicensePop>());
    pages->startPop(0);
    settle(*pages);
    pages->changeMode(LicensePop::MODE_ZISSEKI);
    frame(*pages);
    shot("license-zisseki-locked");
    pages->zissekiMC->rightBtnSyori();
    pages->zissekiMC->selectContainerSyori(2);
    frame(*pages);
    shot("license-zisseki-earned");
    EXPECT_EQ(pages->zissekiMC->selectZissekiNo, 10);
}

}  // namespace
