#pragma once
// The quest board: the three order quests with their cards, the stamp card and the roulette.
// Opening it stamps each slot found handed over (state 2 → 3, one stamp each while the stock is
// below three; a slot found with the stock full stays handed over for a later opening, so no stamp
// is lost); the stamp flies in, and at three stamps the cut-in bounces in and the roulette opens
// two seconds later. A card's accept, claim and detail buttons act here; the board's own bits
// are 1 close and 2 redraw, which its owner answers. The tutorial opening (firstFlg 1) shows slot
// 1 alone and starts talk 1042 after half a second.
#include <memory>

#include "Pop/BasePop.h"
#include "engine/core/Weak.h"
#include "lib/EasingAnimHelper.h"

class QuestContainersMC;
class QuestScene;

class QuestPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_RESET = 2;
    static constexpr int ANIM_STAT_TAIKI = 99;
    static constexpr int ANIM_STAT_DELAY = 1;
    static constexpr int ANIM_STAT_STUMP = 2;
    static constexpr int ANIM_STAT_CHK_ROULETTE = 3;
    static constexpr int ANIM_STAT_ROULETTE_START = 4;
    static constexpr int ANIM_STAT_ROULETTE_CHU = 5;
    static constexpr int ANIM_STAT_DELAY_2 = 6;
    static constexpr double STUMP_X_1 = 465.55, STUMP_X_2 = 521.55, STUMP_X_3 = 580.5;
    static constexpr double STUMP_REST_X = 686, STUMP_Y = 210.7, STUMP_Y_PUSH = 233.7;
    static constexpr int STUMP_MAX = 3;
    static constexpr int STUMP_FLY_FRAMES = 16, STUMP_PUSH_FRAMES = 3, CUT_IN_FRAMES = 24;
    static constexpr int KAIWA_TUT_1 = 1042, KAIWA_TUT_2 = 1043;

    QuestPop();
    void startPop(QuestScene* scene, int firstFlgTemp = 0);
    void play_loop() override;
    void questStart(int orderQuestNo);
    void questHoushuGet(int orderQuestNo);
    void setRefresh(int orderQuestNo);
    void setRefreshAll();
    void reloadStumpDisp();
    void animChuDisp(bool on);
    void changeDispRouletteNum(int n);
    void firstQuestTutFunction();
    void _delete() override;

    int firstFlg = 0;
    int animStat = ANIM_STAT_TAIKI;
    int delayCnt = 0;
    int delayCnt2 = 0;
    int reloadQuestIndex = 0;
    int refreshNo = 0;
    int refreshStat = 0;
    int refreshAllStat = 0;
    std::shared_ptr<QuestContainersMC> questContainersMC;
    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, resetBtn, rouletteNumMC, questCutInMC;
    std::shared_ptr<rt::DisplayObject> stumpAnimMC, stump1MC, stump2MC, stump3MC;

  private:
    void stumpSequence();
    void stumpLanded();
    void fades();
    void cardButtons();
    double stumpX() const;
    QuestScene* scene_ = nullptr;
    EasingAnimHelper stumpEasing_, cutInEasing_;
    rt::Liveness life_;
};
