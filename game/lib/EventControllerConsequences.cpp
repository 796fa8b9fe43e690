// The consequences of the story's event keys: what ending each event changes beyond the end
// handler's common steps. Each key's steps run in the order listed here.
#include <array>
#include <string>

#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "corvane/core/Log.h"
#include "lib/EventController.h"
#include "lib/EventControllerScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/StoryConsequenceScene.h"
#include "system/Ad/AdManager.h"
#include "system/Loading.h"
#include "system/SceneController.h"
#include "system/Utils/SysUtil.h"

namespace {

constexpr const char* NAME = "EventController";
using Position = Pro::Position;

// Where the level-1 shrine's exit leaves the diver, and the café's entrance on level 3.
constexpr Position WARP_POS_BACK_HOKORA_01{-5445.35, -2375.75, 5759.6, 2905.7, 5759.6, 2905.7};
constexpr Position WARP_POS_IRIGUCHI_CAFE{-96.25, -421.5, 416.25, 951.5, 416.25, 951.5};

// The steps that the consequences are written in.
class Steps {
  public:
    explicit Steps(EventController& ec) : ec(ec), sm(ec.statusManager), main(ec.main) {}

    StoryConsequenceScene* scene() const {
        if (!ec.storyScene)
            corvane::Log::logWarning(NAME, "consequence @ no scene of play to show the step on");
        return ec.storyScene;
    }
    Tables& tables() const { return main.pro->dataTables; }

    void objective(bool sound = true) {
        if (auto* s = scene()) s->nextEvent(sound);
    }
    void stage(int n) {
        SysUtil::sendStageClearEvent(n, true);
        SysUtil::sendStageStartEvent(n + 1, true);
    }
    void boss(int b, int stat) { sm.setBossStat(b, stat); }
    void allTreasure(int i) { sm.addItem4(i, -sm.getItem4Vec[static_cast<std::size_t>(i)]); }
    void fullLife() { sm.addPlayerDamage(sm.playerLifeMax); }
    void targetName(const std::string& name) {
        if (auto* s = scene()) s->setTargetName(name);
    }
    void guideAlphaOne() {
        if (auto* s = scene()) s->setGuideAlpha(1);
    }
    void skip() {
        const int r = sm.getCurrentEventHassei();
        if (r == StatusManager::BLANK_NO) {
            corvane::Log::logWarning(NAME, "skip @ no waiting event to skip");
            return;
        }
        sm.setStoryEvent(r, StatusManager::EVENT_STAT_END, 1);
        sm.setStoryEvent(r + 1, StatusManager::EVENT_STAT_HASSEI);
        objective();
    }
    void rearm(int row) {
        sm.setStoryEvent(row, StatusManager::EVENT_STAT_HASSEI, 1);
        sm.setStoryEvent(row + 1, StatusManager::EVENT_STAT_HASSEIMAE, 1);
    }
    void fieldChange(int field, const Position& pos) {
        main.pro->moveSelectField(field, pos);
        main.sceneController->toScene(main.mainSceneClass);
    }
    void shrineReturn(int b, int title, int stageNo, int field, const Position& pos, int area) {
        objective(false);
        boss(b, StatusManager::BOSS_STAT_VICTORY);
        sm.setSyougou(title);
        stage(stageNo);
        main.soundMaster->playSE("SE_moguru");
        main.pro->currentBGMName = "BGM_town01";
        main.pro->currentAreaNo = area;
        main.soundMaster->stopFadeBGM(1000);
        fieldChange(field, pos);
    }

    // The six numbers of a building's row; a building the table lacks places at the field's
    // first area row, since the table's search answers its first row on a miss.
    Position buildingPos(int building, int field) {
        Tables& t = tables();
        bool found = false;
        for (int r = 1; r < 10000; ++r) {
            const int f = t.getFieldTatemonoDataFieldNo(r);
            if (f == 0) break;
            if (f == field && t.getFieldTatemonoDataTatemonoNo(r) == building) {
                found = true;
                break;
            }
        }
        if (!found) {
            corvane::Log::logError(NAME, "building " + std::to_string(building) + " of field " +
                                             std::to_string(field) +
                                             " is not in the table; placed at the field's start");
            return areaPos(t.getFieldAreaDataFieldNoMatchIndex(field));
        }
        return {t.getFieldTatemonoDataFieldX(building, field),
                t.getFieldTatemonoDataFieldY(building, field),
                t.getFieldTatemonoDataPlayerX(building, field),
                t.getFieldTatemonoDataPlayerY(building, field),
                t.getFieldTatemonoDataPlayerDefX(building, field),
                t.getFieldTatemonoDataPlayerDefY(building, field)};
    }
    Position lockPos(int gate, int field) {
        Tables& t = tables();
        bool found = false;
        for (int r = 1; r < 10000; ++r) {
            const int f = t.getLockDataFieldNo(r);
            if (f == 0) break;
            if (f == field && t.getLockDataFieldGateNo(r) == gate) {
                found = true;
                break;
            }
        }
        if (!found) {
            corvane::Log::logError(NAME, "gate " + std::to_string(gate) + " of field " +
                                             std::to_string(field) +
                                             " is not in the table; placed at the field's start");
            return areaPos(t.getFieldAreaDataFieldNoMatchIndex(field));
        }
        return {double(t.getLockDataFIELD_X(gate, field)),  double(t.getLockDataFIELD_Y(gate, field)),
                double(t.getLockDataPLAYER_X(gate, field)), double(t.getLockDataPLAYER_Y(gate, field)),
                double(t.getLockDataDEF_X(gate, field)),    double(t.getLockDataDEF_Y(gate, field))};
    }
    // The first area row of a warp number, checked: a miss logs and takes the field's first row.
    int warpAreaRow(int warpNo, int field) {
        Tables& t = tables();
        const int r = t.getFieldAreaDataWarpNoMatchIndex(warpNo);
        if (t.getFieldAreaDataWarpNo(r) == warpNo) return r;
        corvane::Log::logError(
            NAME, "no area row has warp " + std::to_string(warpNo) + "; placed at the field's start");
        return t.getFieldAreaDataFieldNoMatchIndex(field);
    }
    Position areaPos(int r) {
        Tables& t = tables();
        if (r == StatusManager::BLANK_NO) r = 1;
        return {t.getFieldAreaDataFieldX(r),  t.getFieldAreaDataFieldY(r), t.getFieldAreaDataPlayerX(r),
                t.getFieldAreaDataPlayerY(r), t.getFieldAreaDataDefX(r),   t.getFieldAreaDataDefY(r)};
    }
    void reloadCurtain() { main.sceneController->loading().reloadCMHaikei(); }

    EventController& ec;
    StatusManager& sm;
    Main& main;
};

}  // namespace

void EventController::installConsequences() {
    using SM = StatusManager;
    auto add = [this](int key, std::function<void(Steps&, int row)> steps) {
        setConsequence(key, [steps](EventController& ec, int row) {
            Steps s(ec);
            steps(s, row);
        });
    };

    for (int key : {2,  3,  7,  13, 17, 19, 23, 26, 28, 29, 30, 33, 34, 39, 42, 43, 45,  47,
                    48, 52, 54, 58, 61, 62, 69, 70, 71, 72, 75, 77, 82, 84, 97, 98, 108, 109})
        add(key, [](Steps& s, int) { s.objective(); });
    for (auto [key, n] :
         {std::pair{5, 1}, {11, 2}, {27, 5}, {40, 8}, {66, 11}, {74, 12}, {81, 14}, {100, 17}})
        add(key, [n = n](Steps& s, int) {
            s.objective();
            s.stage(n);
        });
    for (auto [key, b] : {std::pair{24, 2}, {37, 4}, {63, 9}, {67, 10}, {85, 12}, {87, 13}, {102, 16}})
        add(key, [b = b](Steps& s, int) {
            s.objective();
            s.boss(b, SM::BOSS_STAT_STANDBY);
        });
    for (auto [key, b] : {std::pair{86, 12}, {88, 13}})
        add(key, [b = b](Steps& s, int) {
            s.objective();
            s.boss(b, SM::BOSS_STAT_END);
        });
    for (int key : {20, 41, 76, 95}) add(key, [](Steps& s, int) { s.skip(); });

    add(1, [](Steps& s, int) {
        s.objective();
        if (auto* sc = s.scene()) sc->setTutorialFlg(0);
        s.main.adManager->showFooter();
    });
    add(4, [](Steps& s, int) {
        s.sm.haveFriend = 1;
        s.sm.setWarpKaihouVec(1);
        EventController& ec = s.ec;
        auto* sc = s.scene();
        if (!sc) return;
        // The companion joins behind a black fade; the objective comes once it has cleared.
        sc->fadeStart(1, 1.0, ec.liveness.wrap([&ec] {
            StoryConsequenceScene* f = ec.storyScene;
            if (!f) return;
            f->setRescueClipVisible(false);
            f->setFriendVisible(true);
            f->restartEnemyCreate();
            f->setPipeFishClipVisible(true);
            f->moveFieldMoment(ec.main.pro->afterEventPosVec);
            f->setHeaderFooterVisible(true);
        }),
                      ec.liveness.wrap([&ec] {
                          StoryConsequenceScene* f = ec.storyScene;
                          if (!f) return;
                          if (ec.mainScene) ec.mainScene->setTapEnabledFlg(0);
                          f->setTutorialFlg(0);
                          if (ec.mainScene) ec.mainScene->releaseFadeLayer();
                          f->showPins();
                          f->nextEvent(true);
                      }));
    });
    add(6, [](Steps& s, int) {
        s.sm.addItem4(SM::ITEM_TAKARAMONO_UROKO_1, 1);
        s.objective();
    });
    add(8, [](Steps& s, int) {
        s.objective();
        s.guideAlphaOne();
    });
    add(9, [](Steps& s, int) {
        s.objective(false);
        s.guideAlphaOne();
    });
    add(10, [](Steps& s, int) {
        EventController& ec = s.ec;
        auto* sc = s.scene();
        if (sc)
            sc->fadeStart(1, 1.0, ec.liveness.wrap([&ec] {
                StoryConsequenceScene* f = ec.storyScene;
                if (!f) return;
                if (ec.mainScene)
                    ec.mainScene->setWarpPosSitei(
                        {-591.5, -367.25, 912.95, 897.25, 912.95, 897.25, 965.9, 846.4});
                if (ec.mainScene) ec.mainScene->friendStop(false);
                f->facePlayer(4);
                f->friendFace(4);
                f->setEndEvent8();
                ec.main.soundMaster->playFadeBGM(ec.main.pro->currentBGMName, 1000);
                f->showLicenseButton();
            }),
                          ec.liveness.wrap([&ec] {
                              StoryConsequenceScene* f = ec.storyScene;
                              if (!f) return;
                              f->nextEvent(true);
                              if (f->hasFadeLayer()) {
                                  if (ec.mainScene) ec.mainScene->releaseFadeLayer();
                                  f->setHeaderFooterVisible(true);
                              }
                          }));
        s.main.soundMaster->stopBGM();
        if (ec.mainScene)
            if (KaiwaBoxPop* box = ec.mainScene->openKaiwaBox()) box->headerFooterVisible(false);
        if (sc) sc->setHeaderFooterVisible(false);
    });
    add(12, [](Steps& s, int) {
        s.objective();
        if (auto* sc = s.scene()) sc->friendFace(2);
        s.sm.addAdSkipTicketOtameshi(2);
        if (auto* sc = s.scene()) sc->startSkipTicketSyoukai();
    });
    add(14, [](Steps& s, int) {
        s.objective();
        if (s.ec.mainScene)
            if (KaiwaBoxPop* box = s.ec.mainScene->openKaiwaBox())
                if (auto npc2 = box->npc[2].lock(); npc2 && box->mainScene)
                    box->mainScene->kaiwaFigureOp(npc2, KaiwaFigureOp::changeVectorTaiki);
        s.sm.addItem4(SM::ITEM_TAKARAMONO_DAIJISYOHIN, 1);
    });
    add(15, [](Steps& s, int) {
        s.objective();
        s.sm.addItem4(SM::ITEM_TAKARAMONO_DAIJISYOHIN, -1);
        s.sm.addItem4(SM::ITEM_TAKARAMONO_POPECHI_1, 1);
        s.sm.reloadQuestFirst();
        if (auto* sc = s.scene()) {
            sc->openQuestPopFirst();
            sc->showQuestButton();
        }
    });
    add(16, [](Steps& s, int) {
        s.objective();
        if (auto* sc = s.scene()) {
            sc->setEndEvent14();
            sc->showGachaButton();
        }
        s.sm.addPearl(10);
        if (auto* sc = s.scene()) sc->showPearlCount(static_cast<long long>(s.sm.pearl));
        s.stage(3);
    });
    add(18, [](Steps& s, int) {
        s.sm.addItem4(SM::ITEM_TAKARAMONO_POPECHI_1, -1);
        s.sm.setGuideEnd();
        if (auto* sc = s.scene()) sc->hideGuideButton();
        s.objective();
        const int row19 = s.sm.getEventNoIndex(19);
        const auto& flags = s.sm.collectPopechiFlgVec;
        if (s.tables().getEventDataKey(row19) == 19 && s.sm.eventStatusVec[row19] == SM::EVENT_STAT_HASSEI &&
            flags.size() > 3 && flags[1] == 1 && flags[2] == 1 && flags[3] == 1)
            if (auto* sc = s.scene()) sc->setPopechiFastFlg(1);
    });
    add(21, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_HOKORA_1, SM::BOSS_STAT_STANDBY);
        s.targetName("カジキ");
        if (s.ec.mainScene) s.ec.mainScene->friendStop(false);
        s.fullLife();
    });
    add(22, [](Steps& s, int) {
        s.shrineReturn(SM::BOSS_HOKORA_1, 1, 4, SM::FIELD_KAITEI, WARP_POS_BACK_HOKORA_01, 3);
    });
    add(25, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_KAIZOKU_2, SM::BOSS_STAT_VICTORY);
        if (auto* sc = s.scene()) sc->setGateNoCheckFlg(1, false);
        s.sm.addItem2(SM::ITEM_BATTLE_OMAMORI_3, 1);
    });
    add(31, [](Steps& s, int) {
        s.objective();
        s.sm.addItem1(SM::ITEM_BENRI_ESA_1, 1);
        s.stage(6);
    });
    add(32, [](Steps& s, int) {
        s.objective();
        if (auto* sc = s.scene()) sc->setStandByCheckObjectIdx(0);
    });
    add(35, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_HOKORA_2, SM::BOSS_STAT_STANDBY);
        s.targetName("ウツボ");
    });
    add(36, [](Steps& s, int) {
        s.shrineReturn(SM::BOSS_HOKORA_2, 2, 7, SM::FIELD_KAITEI_02, s.buildingPos(11, SM::FIELD_KAITEI_02),
                       12);
    });
    add(38, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_KAIZOKU_3, SM::BOSS_STAT_END);
        s.sm.addItem2(SM::ITEM_BATTLE_OMAMORI_3, 1);
    });
    add(44, [](Steps& s, int) {
        if (s.ec.mainScene)
            for (int n : {29, 30, 31}) s.ec.mainScene->setCharacterHidden(n, true);
        s.allTreasure(SM::ITEM_TAKARAMONO_EMERARUWAKAME);
        s.boss(SM::BOSS_KOTEI_FISH_1, SM::BOSS_STAT_STANDBY);
        s.boss(SM::BOSS_KOTEI_FISH_2, SM::BOSS_STAT_STANDBY);
        s.boss(SM::BOSS_KOTEI_FISH_3, SM::BOSS_STAT_STANDBY);
        s.objective();
    });
    add(46, [](Steps& s, int) {
        s.objective();
        s.allTreasure(SM::ITEM_TAKARAMONO_EMERARUWAKAME);
        s.stage(9);
    });
    add(49, [](Steps& s, int) {
        s.objective();
        s.sm.addItem4(SM::ITEM_TAKARAMONO_RYUKKU, 1);
    });
    add(50, [](Steps& s, int) {
        s.objective();
        s.sm.addItem4(SM::ITEM_TAKARAMONO_RYUKKU, -1);
    });
    add(51, [](Steps& s, int) {
        if (auto* sc = s.scene()) sc->createEnemy(26);
        s.objective();
        if (auto* sc = s.scene()) {
            sc->taoreStartRight(24);
            sc->nonHurimuki(24, true);
        }
    });
    add(53, [](Steps& s, int) {
        s.objective();
        if (auto* sc = s.scene()) sc->kaishiGomihiroi();
    });
    add(55, [](Steps& s, int) {
        s.objective();
        s.sm.addItem3(SM::ITEM_KAIHUKU_5, 1);
        s.allTreasure(SM::ITEM_TAKARAMONO_GOMI);
    });
    add(56, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_HOKORA_3, SM::BOSS_STAT_STANDBY);
        s.targetName("ホオジロサメ");
    });
    add(57, [](Steps& s, int) {
        s.shrineReturn(SM::BOSS_HOKORA_3, 3, 10, SM::FIELD_UNIQUE_CAFE, WARP_POS_IRIGUCHI_CAFE, 21);
    });
    add(60, [](Steps& s, int) {
        s.objective();
        s.sm.addItem2(1, 1);
        if (auto* sc = s.scene()) sc->removeFishOtasukeTarget1();
    });
    add(64, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_KOTEI_FISH_4, SM::BOSS_STAT_END);
        s.sm.addItem4(SM::ITEM_TAKARAMONO_MABOPHOTO, 1);
    });
    add(65, [](Steps& s, int) {
        s.objective();
        s.sm.addItem4(SM::ITEM_TAKARAMONO_MABOPHOTO, -1);
        s.sm.addItem4(SM::ITEM_TAKARAMONO_KAIRO, 1);
    });
    // The boss ends before the objective, so the field's reload already sees it beaten.
    add(68, [](Steps& s, int) {
        s.boss(SM::BOSS_KAIZOKU_4, SM::BOSS_STAT_END);
        s.objective();
        s.sm.addItem2(SM::ITEM_BATTLE_OMAMORI_3, 1);
    });
    add(73, [](Steps& s, int) {
        s.objective();
        s.sm.addItem4(SM::ITEM_TAKARAMONO_SUSHI, 1);
        s.sm.minusFish(SM::OTUKAI_MAGURO_NO, 1);
        s.boss(SM::BOSS_KOTEI_FISH_MAGURO, SM::BOSS_STAT_STANDBY);
    });
    add(78, [](Steps& s, int row) {
        KaiwaBoxPop* box = s.ec.mainScene ? s.ec.mainScene->openKaiwaBox() : nullptr;
        if (box && s.tables().getKaiwaStoryDataKaiwaId(box->currentKaiwaNo) == 8888) {
            s.rearm(row);
            return;
        }
        s.objective();
        s.sm.minusFish(SM::OTUKAI_OOKI_HITODE_NO, 1);
        if (auto* sc = s.scene()) sc->setStandByKaiwaIdx(0);
    });
    add(79, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_HOKORA_4, SM::BOSS_STAT_STANDBY);
        s.targetName("タテガミクラゲ");
    });
    add(80, [](Steps& s, int) {
        s.shrineReturn(SM::BOSS_HOKORA_4, 4, 13, SM::FIELD_KAITEI_04, s.buildingPos(9, SM::FIELD_KAITEI_04),
                       34);
    });
    add(83, [](Steps& s, int) {
        s.sm.addItem4(SM::ITEM_TAKARAMONO_POPECHI_2, -1);
        s.sm.addItem4(SM::ITEM_TAKARAMONO_POPECHI_3, -1);
        s.sm.addItem4(SM::ITEM_TAKARAMONO_POPECHI_4, -1);
        s.sm.addMoney(500);
        if (auto* sc = s.scene()) {
            sc->showMoneyText(MyUtil::numberFormat(static_cast<long long>(s.sm.money)));
            sc->openShop(4);
        }
        s.objective();
    });
    add(89, [](Steps& s, int) {
        s.objective(false);
        if (auto* sc = s.scene()) sc->battleStartLoseEvent();
        if (s.ec.mainScene)
            if (KaiwaBoxPop* box = s.ec.mainScene->openKaiwaBox()) box->headerFooterVisible(false);
        s.stage(15);
    });
    add(90, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_UOGAMI, SM::BOSS_STAT_STANDBY);
        s.fullLife();
        if (auto* sc = s.scene()) {
            sc->setHpGage(s.sm.playerLifeMax, s.sm.playerLife);
            sc->setStandByKaiwaIdx(0);
        }
    });
    add(91, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_UOGAMI, SM::BOSS_STAT_END);
        s.boss(SM::BOSS_UOGAMI_2, SM::BOSS_STAT_STANDBY);
        s.fullLife();
    });
    add(92, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_UOGAMI_2, SM::BOSS_STAT_END);
        s.main.pro->currentBGMName = "BGM_bukubuku";
        s.main.soundMaster->playBGM("BGM_bukubuku");
    });
    add(93, [](Steps& s, int) {
        s.objective(false);
        s.main.soundMaster->playSE("SE_moguru");
        s.sm.setSyougou(5);
        const Position pos = s.buildingPos(9, SM::FIELD_KAITEI);
        s.main.pro->changeArea(3);
        s.sm.nextStartPos(SM::FIELD_KAITEI, 3);
        s.main.soundMaster->stopFadeBGM(1000);
        s.fieldChange(SM::FIELD_KAITEI, pos);
    });
    add(94, [](Steps& s, int) {
        s.objective();
        s.sm.addZissekiCnt(10, 1);
    });
    add(99, [](Steps& s, int) {
        s.objective();
        s.sm.setGgachaKaihouStat(6);
        s.stage(16);
    });
    add(101, [](Steps& s, int) {
        s.sm.changekameRidatsuFlg(SM::KAME_RIDATSU);
        s.objective();
        s.reloadCurtain();
    });
    add(103, [](Steps& s, int) {
        s.objective();
        s.boss(SM::BOSS_LAST_KAME, SM::BOSS_STAT_END);
        s.sm.setSyougou(6);
        s.reloadCurtain();
    });
    add(104, [](Steps& s, int) {
        s.main.pro->afterEndingStep = 1;
        s.main.sceneController->toScene(s.main.mainSceneClass);
    });
    add(105, [](Steps& s, int) {
        s.objective(false);
        s.main.soundMaster->playSE("SE_moguru");
        s.main.pro->afterEndingStep = 0;
        s.sm.addZissekiCnt(55, 1);
        SysUtil::sendStageClearEvent(18, true);
        const int r = s.warpAreaRow(1, SM::FIELD_KAITEI);
        const Position pos = s.areaPos(r);
        s.main.pro->currentAreaNo = 1;
        s.main.soundMaster->stopFadeBGM(1000);
        s.main.pro->currentBGMName = s.tables().getFieldAreaDataBGM(1);
        s.fieldChange(SM::FIELD_KAITEI, pos);
    });
    add(106, [](Steps& s, int) {
        s.objective();
        s.sm.addItem4(SM::ITEM_TAKARAMONO_SUSHI, -100);
    });
    add(110, [](Steps& s, int) {
        s.objective();
        for (int i = SM::ITEM_TAKARAMONO_IMOUTO_1; i <= SM::ITEM_TAKARAMONO_IMOUTO_4; ++i)
            s.sm.addItem4(i, -1);
    });
    add(111, [](Steps& s, int) {
        s.objective(false);
        const Position pos = s.lockPos(1, SM::FIELD_UNIQUE_UROKO);
        s.main.pro->urokenMaeFieldNo = SM::FIELD_KAITEI;
        s.fieldChange(SM::FIELD_UNIQUE_UROKO, pos);
    });
    add(112, [](Steps& s, int) {
        s.objective();
        s.sm.addItem1(SM::ITEM_BENRI_LOUPE_1, 1);
    });
    add(113, [](Steps& s, int) {
        s.objective();
        s.sm.addItem4(SM::ITEM_TAKARAMONO_SUSHI, 97);
        s.sm.minusFish(SM::OTUKAI_MAGURO_NO_2, 1);
        s.boss(SM::BOSS_KOTEI_FISH_MAGURO, SM::BOSS_STAT_END);
    });
    add(114, [](Steps& s, int row) {
        StoryConsequenceScene* sc = s.scene();
        if (!sc) return;
        if (sc->questTutSinkouFlg() == 0) {
            s.rearm(row);
            sc->toEnabledGuide(s.sm.guideDisp == 1);
            sc->showFirstPin();
            return;
        }
        s.sm.questClearSyori(1);
        sc->questClearStart(1, 1);
        s.objective(false);
    });
    add(115, [](Steps& s, int) {
        s.objective();
        s.sm.questTutorialFlg = SM::STAT_QUEST_TUT_HASSEIOWARI;
        s.sm.reloadQuestOne(2, 1);
        s.sm.reloadQuestOne(3, 1);
        if (auto* sc = s.scene()) {
            sc->setUpQuest();
            sc->openQuestPop();
        }
    });
    add(116, [](Steps& s, int) {
        s.sm.setSupportMoriGachaFlg(1);
        s.sm.addGachaTicket(15);
        s.objective();
        if (auto* sc = s.scene()) {
            sc->openGachaKisekaeStart();
            sc->setGachaYudou();
        }
    });
    add(117, [](Steps& s, int) {
        s.objective();
        s.sm.addItem4(SM::ITEM_TAKARAMONO_HEART_ROCK, 1);
    });
    add(118, [](Steps& s, int) {
        s.objective();
        s.sm.addItem4(SM::ITEM_TAKARAMONO_HEART_ROCK, -1);
    });
}
