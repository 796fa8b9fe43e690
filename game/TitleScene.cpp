#include "TitleScene.h"

#include <cmath>

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/LineAtPop.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Pop/SharePop.h"
#include "Pop/TitleMsgErrorRetryPop.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/EnemyMC.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "system/Ad/AdManager.h"
#include "system/Loading.h"
#include "system/MyClickManager.h"
#include "system/SceneController.h"
#include "system/ServerAccess/ApiRequestInfo.h"
#include "system/ServerAccess/ServerAccessManager.h"
#include "system/Utils/SysUtil.h"

namespace {

constexpr int EVENT_STAT_END = StatusManager::EVENT_STAT_END;
constexpr int SYOUGOU_GOLD = 4;
constexpr int SYOUGOU_PLATINUM = 5;
constexpr int SYOUGOU_LEGEND = 6;
// Rows of the fish table whose recommended area is none: they never swim in the title.
constexpr int OSUSUME_NONE = 9999;
// Fish that live on the sea floor stay out of the title's open water.
constexpr int HOUKOU_SEA_FLOOR = 3;
constexpr int HOUKOU_TATE = 2;

template <class T>
std::shared_ptr<T> child(rt::DisplayObjectContainer& parent, std::string_view name) {
    auto c = std::dynamic_pointer_cast<T>(parent.childByName(name));
    if (!c) throw std::logic_error("TitleScene: the drawn title has no " + std::string(name));
    return c;
}

// The state of the story event in `row` of the event table; 0 for a row outside it.
int eventStatOfRow(const StatusManager& sm, int row) {
    return row >= 0 && row < static_cast<int>(sm.eventStatusVec.size()) ? sm.eventStatusVec[row] : 0;
}

bool eventEnded(const StatusManager& sm, int key) {
    return sm.getEventStat(key) == EVENT_STAT_END;
}

}  // namespace

TitleScene::TitleScene()
    : pops_([this](const std::shared_ptr<rt::DisplayObject>& pop) {
          titleMC->addChildAt(pop, titleMC->getChildIndex(popDummy.get()));
      }) {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    root.soundMaster->playBGM("BGM_title");
    root.sceneController->loading().reloadCMHaikei();
    sm.rollbackEvent();
    sm.subRusubanEndFlg = 0;
    sm.onFlush();

    titleMC = rt::Library::current().createAs<rt::MovieClip>("TitleMC");
    addChild(titleMC);
    haikeiMC = child<rt::DisplayObjectContainer>(*titleMC, "haikeiMC");
    enemyPointMC = child<rt::DisplayObject>(*titleMC, "enemyPointMC");
    playerMC = child<rt::DisplayObject>(*titleMC, "playerMC");
    kameMC = child<rt::DisplayObject>(*titleMC, "kameMC");
    effectParticle3MC = child<rt::DisplayObject>(*titleMC, "effectParticle3MC");
    popDummy = child<rt::DisplayObject>(*titleMC, "popDummy");
    startButton = child<rt::DisplayObjectContainer>(*titleMC, "startButton");
    privacyPolicyButton = child<rt::DisplayObjectContainer>(*titleMC, "privacyPolicyButton");
    lineAtBtn = child<rt::DisplayObjectContainer>(*titleMC, "lineAtBtn");
    shareBtn = child<rt::DisplayObjectContainer>(*titleMC, "shareBtn");

    enemyPointMC->setVisible(false);
    root.pro->titleToMainSceneFlg = true;
    sm.changeSoundModeBGM(sm.soundBgmFlg, 0);
    sm.changeSoundModeSE(sm.soundSeFlg, 0);
    repairs();
    addPopSlots();
}

TitleScene::~TitleScene() {
    listenFrame(false);
}

void TitleScene::repairs() {
    StatusManager& sm = Main::root().pro->statusManager;
    const bool gold = sm.playerSyougou == StatusManager::PLAYER_SYOUGOU_VEC[SYOUGOU_GOLD];
    if (eventEnded(sm, 103) && gold) sm.setSyougou(SYOUGOU_LEGEND);
    // The legend title is no longer gold, so at most one repair applies.
    if (eventEnded(sm, 93) && sm.playerSyougou == StatusManager::PLAYER_SYOUGOU_VEC[SYOUGOU_GOLD])
        sm.setSyougou(SYOUGOU_PLATINUM);
    if (sm.playerLevel > StatusManager::LEVEL_MAX) sm.FixTheLevel();
    if (sm.guideEnd == 1 && !eventEnded(sm, 18)) sm.setGuideRestart();
}

int TitleScene::random(int min, int max) {
    rt::Random& r = randomSource ? *randomSource : rt::Runtime::current().random();
    return Tutility::getRandom(r, min, max);
}

void TitleScene::listenFrame(bool on) {
    if (on == listening_) return;
    auto& fe = rt::Runtime::current().frameEvents();
    if (on) {
        fe.addEventListener(rt::EventType::ENTER_FRAME, alive_.wrap([this](rt::Event& e) { play_loop(e); }),
                            rt::ListenerOptions::keyed(rt::ListenerKey::of(this, &TitleScene::play_loop)));
    } else {
        fe.removeEventListener(rt::EventType::ENTER_FRAME, rt::ListenerKey::of(this, &TitleScene::play_loop));
    }
    listening_ = on;
}

void TitleScene::_start() {
    listenFrame(true);
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    auto latch = [this](int bit) { return alive_.wrap([this, bit](rt::MouseEvent&) { buttonFlg |= bit; }); };
    root.myClickManager->addEventListener(privacyPolicyButton.get(),
                                          alive_.wrap([](rt::MouseEvent&) { SysUtil::openPrivacyPolicy(); }));
    root.myClickManager->addEventListener(startButton.get(), latch(BTN_START));
    root.buttonManager->addEventListenerDownUp(lineAtBtn.get(), latch(BTN_LINE_AT), 1);
    root.buttonManager->addEventListenerDownUp(shareBtn.get(), latch(BTN_SHARE), 1);
    // The development row and its guide are drawn but have no use in the game.
    for (const char* name : {"devBtn1", "devBtn2", "guideText"})
        if (auto* o = titleMC->getChildByName(name)) o->setVisible(false);

    setPoses(TitleFigurePose::Ue, TitleFigurePose::Ue);
    if (eventStatOfRow(sm, 1) != EVENT_STAT_END) {
        playerMC->setVisible(false);
        root.soundMaster->playBGM("BGM_bukubuku");
    }
    if (sm.haveFriend != 1 || sm.kameRidatsuFlg == StatusManager::KAME_RIDATSU) kameMC->setVisible(false);

    titlePosStat = random(1, 5);
    applyPose();

    currentFieldNo = root.pro->getSelectFieldNo();
    FieldChoice choice = fieldChoice(currentFieldNo);
    if (choice.particle) {
        effectParticle3MC->setVisible(true);
    } else {
        Tutility::_stopAllMovieClips(*effectParticle3MC);
        effectParticle3MC->setVisible(false);
    }
    collectFish(choice.fishField);

    auto picture = rt::Library::current().create(choice.haikei);
    haikeiMC->removeChildren();
    haikeiMC->addChild(picture);

    placeFish();

    privacyPolicyButton->setY(privacyPolicyButton->y() - root.adjY);
    AdManager& ad = *root.adManager;
    ad.setHouchiOn(false);
    ad.setChudanFukkiOn(false);
    if (ad.zengamenCnt == 0) ad._start_jishaZengamen();
}
TitleScene::FieldChoice TitleScene::fieldChoice(int fieldNo) {
    switch (fieldNo) {
        case StatusManager::FIELD_KAITEI_02:
            return {"title_field_2", false, StatusManager::FIELD_KAITEI_02};
        case StatusManager::FIELD_KAITEI_03:
            return {"title_field_3", true, StatusManager::FIELD_KAITEI_03};
        case StatusManager::FIELD_KAITEI_04:
            return {"title_field_4", false, StatusManager::FIELD_KAITEI_04};
        case StatusManager::FIELD_KAITEI_05:
            return {"title_field_5", false, StatusManager::FIELD_KAITEI_05};
        // the first layer, and rooms, caves and the like
        default:
            return {"title_field_1", false, StatusManager::FIELD_KAITEI};
    }
}

void TitleScene::applyPose() {
    struct Pose {
        double px, py;
        TitleFigurePose player;
        double kx, ky;
        TitleFigurePose kame;
    };
    static constexpr Pose poses[] = {
        {274, 694.15, TitleFigurePose::Taiki, 380.75, 654.15, TitleFigurePose::Taiki},
        {274, 694.15, TitleFigurePose::Right, 380.75, 654.15, TitleFigurePose::Left},
        {321.1, 686.65, TitleFigurePose::Right, 557.2, 574.05, TitleFigurePose::Taiki},
        {423.75, 690.95, TitleFigurePose::Taiki, 423.75, 620, TitleFigurePose::Taiki},
    };
    if (titlePosStat < 1 || titlePosStat > 4) return;  // 5 keeps the drawn places in the back view
    const Pose& p = poses[titlePosStat - 1];
    playerMC->setX(p.px);
    playerMC->setY(p.py);
    kameMC->setX(p.kx);
    kameMC->setY(p.ky);
    setPoses(p.player, p.kame);
}

void TitleScene::setPoses(TitleFigurePose player, TitleFigurePose kame) {
    playerPose = player;
    kamePose = kame;
    // Both turn to the back view first; a layout that places other clips keeps them as drawn.
    auto* diver = dynamic_cast<PlayerMC*>(playerMC.get());
    auto* turtle = dynamic_cast<FriendMC*>(kameMC.get());
    if (diver) {
        diver->changeVectorUe();
        switch (player) {
            case TitleFigurePose::Taiki:
                diver->changeVectorTaiki();
                break;
            case TitleFigurePose::Right:
                diver->changeVectorRight();
                break;
            case TitleFigurePose::Left:
                diver->changeVectorLeft();
                break;
            case TitleFigurePose::Ue:
                break;
        }
    }
    if (turtle) {
        turtle->changeVectorUe();
        switch (kame) {
            case TitleFigurePose::Taiki:
                turtle->changeVectorTaiki();
                break;
            case TitleFigurePose::Right:
                turtle->changeVectorRight();
                break;
            case TitleFigurePose::Left:
                turtle->changeVectorLeft();
                break;
            case TitleFigurePose::Ue:
                break;
        }
    }
}

void TitleScene::collectFish(int field) {
    taisyouFishNoVec.clear();
    Tables& t = Main::root().pro->dataTables;
    for (int i = 1; i < FISH_DATA_ROW; ++i) {
        int area = t.getFishDataOsusumeAreaNo(i);
        if (area == OSUSUME_NONE) continue;
        if (t.getFieldAreaDataFieldNo(t.getFieldAreaDataAreaNoMatchIndex(area)) != field) continue;
        if (t.getFishDataAnimMoveHoukou(i) == HOUKOU_SEA_FLOOR) continue;
        taisyouFishNoVec.push_back(i);
    }
}

void TitleScene::placeFish() {
    // A layer without a single candidate shows an empty sea rather than reading before the list.
    if (taisyouFishNoVec.empty()) return;
    Tables& t = Main::root().pro->dataTables;
    double w = enemyPointMC->width();
    double h = enemyPointMC->height();
    auto cut = [](double v) { return static_cast<int>(std::trunc(v)); };
    for (int i = 0; i < DISP_FISH_MAX; ++i) {
        int fishNo = taisyouFishNoVec[random(0, static_cast<int>(taisyouFishNoVec.size()) - 1)];
        auto fish = std::make_shared<EnemyMC>();
        fish->setElement(fishNo, 1);
        int quadrant = i % 4 + 1;
        bool left = quadrant == 1 || quadrant == 3;
        bool upper = quadrant <= 2;
        int ox = left ? random(cut(-w / 2), 0) : random(0, cut(w / 2));
        bool tate = t.getFishDataAnimMoveHoukou(fishNo) == HOUKOU_TATE;
        int oy = upper ? random(cut(tate ? -h / 3 : -h / 2), 0) : random(0, cut(h / 2));
        fish->setX(enemyPointMC->x() + ox);
        fish->setY(enemyPointMC->y() + oy);
        titleMC->addChildAt(fish, titleMC->getChildIndex(enemyPointMC.get()));
        fishVec[i] = fish;
    }
}

void TitleScene::onBackKey() {
    if (auto* pop = pops_.open(backKeyMsgPop, [] { return std::make_shared<BackKeyMsgPop>(); }))
        pop->startPop();
}

void TitleScene::kiyakuDouiStart() {
    auto* pop = pops_.open(riyouKiyakuKakuninPop, [] { return std::make_shared<RiyouKiyakuKakuninPop>(); });
    if (!pop) return;
    pop->startPop();
    Main::root().soundMaster->playSE("SE_BUTTON");
}

void TitleScene::kiyakuStart(int kind) {
    if (auto* pop = pops_.open(riyouKiyakuPop, [] { return std::make_shared<RiyouKiyakuPop>(); }))
        pop->startPop(kind);
}

void TitleScene::startTitleMsgError(int code) {
    if (auto* pop =
            pops_.open(titleMsgErrorRetryPop, [] { return std::make_shared<TitleMsgErrorRetryPop>(); }))
        pop->startPop(code);
}

void TitleScene::launchCheck() {
    Main::root().serverAccess->appLaunchApiRequest(
        alive_.wrap([](const std::string&) {
            Main& root = Main::root();
            root.sceneController->toScene(root.mainSceneClass);
        }),
        // The failure hands on the HTTP status of the last attempt (-1 when none arrived).
        alive_.wrap([this](const std::string&, const ApiRequestInfo& info) {
            startTitleMsgError(info.responseCode);
        }));
}

void TitleScene::addPopSlots() {
    // Both bits of the messenger and share dialogs act when both are set; either stays open
    // for another page or share.
    pops_.add(lineAtPop, {.act = [](LineAtPop& p) {
                  if (p.buttonFlg & LineAtPop::BTN_CLOSE) p.closePop();
                  if (p.buttonFlg & LineAtPop::BTN_LINE_AT) SysUtil::openLineFriend();
              }});
    pops_.add(sharePop, {.act = [](SharePop& p) {
                  if (p.buttonFlg & SharePop::BTN_CLOSE) p.closePop();
                  if (p.buttonFlg & SharePop::BTN_SHARE) p.shareStart();
              }});
    pops_.add(riyouKiyakuKakuninPop, {.act = [this](RiyouKiyakuKakuninPop& p) {
                  if (p.buttonFlg & RiyouKiyakuKakuninPop::BTN_CLOSE) {
                      p.closePop();
                  } else if (p.buttonFlg & RiyouKiyakuKakuninPop::BTN_DOUI) {
                      // The consent dialog stays open under the connecting overlay while the check runs.
                      Pro& pro = *Main::root().pro;
                      pro.statusManager.checkKiyakuDoui();
                      pro.setFirstMove();
                      launchCheck();
                  } else if (p.buttonFlg & RiyouKiyakuKakuninPop::BTN_KIYAKU) {
                      kiyakuStart(KIYAKU_KIYAKU);
                  }
              }});
    pops_.add(riyouKiyakuPop, {.act = [](RiyouKiyakuPop& p) {
                  if (p.buttonFlg & RiyouKiyakuPop::BTN_TOJIRU) {
                      p.closePop();
                  } else if (p.buttonFlg & RiyouKiyakuPop::BTN_KIYAKU) {
                      Main::root().soundMaster->playSE("SE_BUTTON");
                      p.reloadPop(KIYAKU_KIYAKU);
                  } else if (p.buttonFlg & RiyouKiyakuPop::BTN_TOKUSYOU) {
                      Main::root().soundMaster->playSE("SE_BUTTON");
                      p.reloadPop(KIYAKU_KOSU);
                  }
              }});
    pops_.add(backKeyMsgPop, {.act = [](BackKeyMsgPop& p) {
                  if (p.buttonFlg & BackKeyMsgPop::BTN_CLOSE) p.closePop();
                  // Nothing is written first.
                  else if (p.buttonFlg & BackKeyMsgPop::BTN_YES)
                      rt::Runtime::current().requestExit(0);
              }});
    pops_.add(titleMsgErrorRetryPop, {.act = [this](TitleMsgErrorRetryPop& p) {
                  if (p.buttonFlg & TitleMsgErrorRetryPop::BTN_CLOSE) {
                      // Not closed: the new title replaces the whole scene.
                      Main& root = Main::root();
                      root.sceneController->toScene(root.titleSceneClass);
                  } else if (p.buttonFlg & TitleMsgErrorRetryPop::BTN_RETRY) {
                      p.closePop();
                      launchCheck();
                  }
              }});
}

void TitleScene::play_loop(rt::Event&) {
    Main& root = Main::root();
    if (++playTimeCnt > root.fps) {
        playTimeCnt = 0;
        root.pro->statusManager.timeUpdate();
    }

    for (int i = 0; i < DISP_FISH_MAX; ++i)
        if (fishVec[i]) fishVec[i]->play_loop();
    // The diver and the turtle breathe in their standing cycle.
    for (auto* figure : {dynamic_cast<FigureMC*>(playerMC.get()), dynamic_cast<FigureMC*>(kameMC.get())})
        if (figure) figure->play_loop();

    if (buttonFlg & BTN_LINE_AT) {
        if (auto* pop = pops_.open(lineAtPop, [] { return std::make_shared<LineAtPop>(); })) pop->startPop();
    } else if (buttonFlg & BTN_SHARE) {
        // The title's occasion; no rectangle advert is wanted once the dialog has closed.
        if (auto* pop = pops_.open(sharePop, [] { return std::make_shared<SharePop>(); }))
            pop->startPop(SharePop::SHARE_TAG_TITLE, false);
    } else if (buttonFlg & BTN_START) {
        if (root.pro->statusManager.kiyakuDouiFlg == 0) {
            kiyakuDouiStart();
        } else {
            root.pro->setFirstMove();
            launchCheck();
        }
    }
    buttonFlg = 0;

    pops_.poll();
}

void TitleScene::_remove() {
    listenFrame(false);
    // The manager's sweep goes through the touch registry too.
    Main::root().buttonManager->removeEventListenerAll(this);
}

void TitleScene::_delete() {
    // A late server answer or tap finds nothing to call.
    alive_.end();
}

void TitleScene::_taiki() {
    listenFrame(false);
}

void TitleScene::_fukki() {
    listenFrame(true);
}
