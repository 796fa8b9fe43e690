#include "lib/EventController.h"

#include <cstdlib>
#include <string>

#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "corvane/core/Log.h"
#include "lib/EventControllerScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"

namespace {

constexpr const char* NAME = "EventController";

// The scene as the open conversation box sees it (its field's characters and figures), or null.
KaiwaBoxOwner* boxOwner(EventControllerScene* scene) {
    KaiwaBoxPop* box = scene ? scene->openKaiwaBox() : nullptr;
    return box ? box->mainScene : nullptr;
}

}  // namespace

EventController::EventController() : main(Main::root()), statusManager(Main::root().pro->statusManager) {
    installStagings();
    installConsequences();
}

void EventController::installStagings() {
    auto scene = [this] { return mainScene; };
    auto hide = [scene](std::initializer_list<int> characters, std::initializer_list<int> objects,
                        bool hidden) {
        std::vector<int> c(characters), o(objects);
        return [scene, c, o, hidden](EventController&) {
            for (int n : c) scene()->setCharacterHidden(n, hidden);
            for (int n : o) scene()->setCheckObjectHidden(n, hidden);
        };
    };
    // Placed with the player and the companion facing up, the companion held, the guides away.
    auto placeFacingUp = [scene](std::array<double, 8> pos, int frontCharacter) {
        return [scene, pos, frontCharacter](EventController&) {
            scene()->setWarpPosSitei(pos);
            if (KaiwaBoxPop* box = scene()->openKaiwaBox()) {
                box->setFaceMuki(box->player.lock(), 1);
                box->setFaceMuki(box->friend_.lock(), 1);
            }
            scene()->friendStop(true);
            if (frontCharacter > 0) scene()->faceCharacter(frontCharacter, 3);
            scene()->hideStoryGuides();
        };
    };
    setStaging(1019, 1,
               placeFacingUp({-7968.45, -678.35, 8308.15, 1208.95, 8308.15, 1208.95, 8209.05, 1181.25}, 0));
    setStaging(1022, 1,
               placeFacingUp({-5430.1, -2408.65, 5809.85, 2938.65, 5809.85, 2938.6, 5709.4, 2908.65}, 8));
    setStaging(1020, 1, [scene](EventController&) {
        scene()->moveCharacter(3, StatusManager::BLANK_NO, 883);
        scene()->faceCharacter(3, 2);
    });
    setStaging(1040, 1, [](EventController& ec) {
        KaiwaBoxPop* box = ec.mainScene->openKaiwaBox();
        if (auto npc6 = box ? box->npc[6].lock() : nullptr) npc6->setVisible(false);
    });
    // The errand's fish is brought to the town at the first fade of the fallen clerk's rescue; she
    // gets up at the second and is back in her shop at the third, where the townsman by the
    // drugstore looks about again; the market's goods are back at the second fade of the
    // stallholder's thanks.
    setStaging(1017, 1, [scene](EventController&) { scene()->areaBannerStart(1, 1, 3); });
    setStaging(1017, 2, [scene](EventController&) { scene()->callFieldHook("changeOtasukeTarget1Disp"); });
    setStaging(1017, 3, [scene](EventController&) {
        scene()->callFieldHook("changeOtasukeTarget1DispEnd");
        scene()->characterKyoroMugen(6);
    });
    setStaging(1019, 2, [scene](EventController&) { scene()->callFieldHook("changeOtasukeTarget2DispEnd"); });
    setStaging(2013, 2, hide({12, 13}, {14}, true));
    setStaging(2014, 2, hide({5}, {}, true));
    setStaging(2016, 2, hide({1}, {}, true));
    setStaging(3001, 1, [scene](EventController&) {
        scene()->moveCharacter(1, 1122.5, 799.8);
        scene()->moveCharacter(2, 1122.5, 901.45);
        scene()->faceCharacter(1, 4);
        scene()->faceCharacter(2, 4);
    });
    setStaging(4025, 2, [scene](EventController&) {
        scene()->setCheckObjectHidden(19, true);
        scene()->setCheckObjectHidden(20, false);
    });
    setStaging(4032, 0, [scene](EventController&) { scene()->friendStop(false); });
    setStaging(5027, 2, hide({}, {34, 35}, false));
    setStaging(5027, 3, hide({50, 51, 52, 53, 54, 55, 56}, {34, 35}, true));
    setStaging(5032, 2, hide({1}, {}, true));
    setStaging(6002, 3, hide({2}, {}, true));
    // The treasure hunter takes the fourth son's place behind the cover, facing front, marked as
    // shown but unseen until the story brings him out; the guides go for the scene.
    setStaging(1026, 1, [scene](EventController&) {
        constexpr int TAKARA = 30, YONNAN = 8;
        KaiwaBoxOwner* owner = boxOwner(scene());
        scene()->faceCharacter(TAKARA, 3);
        if (auto stand = owner ? owner->kaiwaFieldCharacter(YONNAN) : nullptr)
            scene()->moveCharacter(TAKARA, stand->x(), stand->y());
        scene()->setCharacterHidden(TAKARA, false);
        if (auto takara = owner ? owner->kaiwaFieldCharacter(TAKARA) : nullptr) takara->setVisible(false);
        scene()->hideStoryGuides();
    });
    // The beaten diver is carried off by the companion, which faces front with its load; at the
    // next conversation's fade it wears its own outfit again.
    setStaging(5035, 2, [scene](EventController&) {
        scene()->setCharacterHidden(29, true);
        KaiwaBoxPop* box = scene()->openKaiwaBox();
        auto companion = box ? box->friend_.lock() : nullptr;
        if (auto* turtle = dynamic_cast<FriendMC*>(companion.get()))
            turtle->reloadKisekae(StatusManager::BLANK_NO, 1);
        if (box) box->setFaceMuki(companion, 3);
    });
    setStaging(5036, 1, [scene](EventController& ec) {
        KaiwaBoxPop* box = scene()->openKaiwaBox();
        auto companion = box ? box->friend_.lock() : nullptr;
        if (auto* turtle = dynamic_cast<FriendMC*>(companion.get()))
            turtle->reloadKisekae(ec.statusManager.playerSoubiFriend);
    });
}

void EventController::endFadeChukanCallBack() {
    KaiwaBoxPop* box = mainScene ? mainScene->openKaiwaBox() : nullptr;
    if (!box) return;
    if (!box->fadeStartPos.empty()) {
        auto num = [](const std::vector<std::string>& v, std::size_t i) {
            return i < v.size() ? std::atof(v[i].c_str()) : 0.0;
        };
        std::array<double, 8> pos{};
        for (std::size_t i = 0; i < 8; ++i) pos[i] = num(box->fadeStartPosArr, i);
        pos[0] += num(box->fadeCameraZurashiArr, 0);
        pos[1] += num(box->fadeCameraZurashiArr, 1);
        mainScene->setWarpPosSitei(pos);
        mainScene->friendStop(true);
        mainScene->endWarpGlide();
        if (box->fadeMuki[0] > 0) box->setFaceMuki(box->player.lock(), box->fadeMuki[0]);
        for (std::size_t k = 1; k < box->npc.size(); ++k)
            if (box->fadeMuki[k] > 0) box->setFaceMuki(box->npc[k].lock(), box->fadeMuki[k]);
        box->checkSE();
        box->checkBGM();
    }
    box->otherStep = 2;
    for (int cnt : {box->fadeCnt, 0}) {
        auto it = stagings.find({box->kaiwaId, cnt});
        if (it != stagings.end() && it->second) it->second(*this);
    }
}

int EventController::storyRowOfKey(int key) {
    Tables& tables = main.pro->dataTables;
    // The key search answers row 1 when it finds nothing; row 1 counts only when it holds the key.
    const int row = statusManager.getEventNoIndex(key);
    if (tables.getEventDataKey(row) != key) {
        corvane::Log::logWarning(NAME, "storyRowOfKey @ no event row has key " + std::to_string(key));
        return 0;
    }
    return row;
}

void EventController::bossWinFadeEndCallBack() {
    if (mainScene) mainScene->releaseFadeLayer();
    const int key = main.pro->dataTables.getBattleEventDataHasseiEventNo(winBossFlg);
    if (const int row = storyRowOfKey(key)) startStorySyori(row);
}

void EventController::fadeLoseEventEndCallBack() {
    if (mainScene) mainScene->releaseFadeLayer();
    if (const int row = storyRowOfKey(90)) startStorySyori(row);
}

void EventController::endShutterCallBack() {
    if (mainScene) mainScene->releaseFadeLayer();
}

void EventController::endFadeEndCallBack() {
    if (!mainScene) return;
    if (KaiwaBoxPop* box = mainScene->openKaiwaBox()) box->otherStep = 1;
    mainScene->releaseFadeLayer();
}

void EventController::startStorySyori(int row) {
    if (!mainScene) {
        corvane::Log::logError(NAME, "startStorySyori @ no scene of play for row " + std::to_string(row));
        return;
    }
    // A row marked started with no conversation to play could never end.
    if (mainScene->isKaiwaBoxOpen()) {
        corvane::Log::logWarning(NAME, "startStorySyori @ a conversation box is open; row " +
                                           std::to_string(row) + " starts once it has gone");
        deferredRow = row;
        return;
    }
    deferredRow = 0;
    Tables& tables = main.pro->dataTables;
    const int id = tables.getEventDataEventId(row);
    statusManager.setStoryEvent(row, StatusManager::EVENT_STAT_KAISHI);
    mainScene->kaiwaStartStory(id, [this] { endEventStoryCallBack(); });
    mainScene->kaiwaSetNpc(tables.getEventDataNextEventAnimationShitei(row));
    mainScene->hideStoryGuides();
}

void EventController::startDeferredStory() {
    if (deferredRow == 0 || !mainScene || mainScene->isKaiwaBoxOpen()) return;
    const int row = deferredRow;
    deferredRow = 0;
    const int stat = row > 0 && row < static_cast<int>(statusManager.eventStatusVec.size())
                         ? statusManager.eventStatusVec[static_cast<std::size_t>(row)]
                         : StatusManager::EVENT_STAT_HASSEIMAE;
    if (stat == StatusManager::EVENT_STAT_HASSEI || stat == StatusManager::EVENT_STAT_KAISHI)
        startStorySyori(row);
    else
        corvane::Log::logWarning(
            NAME, "startDeferredStory @ row " + std::to_string(row) + " no longer waits; nothing started");
}

void EventController::endEventStoryCallBack() {
    const int row = statusManager.getCurrentEventKaishi();
    if (row == StatusManager::BLANK_NO) {
        corvane::Log::logWarning(NAME, "endEventStoryCallBack @ no started event; nothing ended");
        return;
    }
    Tables& tables = main.pro->dataTables;
    statusManager.setStoryEvent(row, StatusManager::EVENT_STAT_END);
    if (tables.getEventDataNo(row + 1) == row + 1) {
        statusManager.setStoryEvent(row + 1, StatusManager::EVENT_STAT_HASSEI);
    } else {
        corvane::Log::logWarning(
            NAME, "endEventStoryCallBack @ row " + std::to_string(row) + " is the last; no event armed");
    }
    if (mainScene) {
        mainScene->friendStop(false);
        mainScene->setTapEnabledFlg(0);
    }
    const int key = tables.getEventDataKey(row);
    settleMusic(key);
    if (auto it = consequences.find(key); it != consequences.end() && it->second) it->second(*this, row);
    statusManager.onFlush("eventEnd");
}

void EventController::settleMusic(int key) {
    switch (key) {
        case 21:
        case 35:
        case 36:
        case 79:
        case 103:
        case 112:
            return;
        case 33:
        case 56:
        case 58:
        case 81:
        case 82:
        case 99: {
            Tables& tables = main.pro->dataTables;
            const int fieldNo = mainScene ? mainScene->currentFieldNo() : 0;
            const int areaRow = tables.getFieldAreaDataFieldNoMatchIndex(fieldNo);
            if (areaRow == StatusManager::BLANK_NO) {
                corvane::Log::logWarning(NAME, "settleMusic @ field " + std::to_string(fieldNo) +
                                                   " has no area row; the music goes on");
                return;
            }
            main.soundMaster->playBGM(tables.getFieldAreaDataBGM(areaRow));
            return;
        }
        case 91:
            main.soundMaster->playBGM("BGM_title");
            return;
        default:
            main.soundMaster->playBGM(main.pro->currentBGMName);
    }
}

void EventController::endEventStoryNotChangeCallBack() {
    main.soundMaster->playBGM(main.pro->currentBGMName);
    if (mainScene) {
        mainScene->friendStop(false);
        mainScene->setTapEnabledFlg(0);
        mainScene->kaiwaEndFunction();
    }
}
