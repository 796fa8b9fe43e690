#include "lib/EventController.h"

#include <string>

#include "Main.h"
#include "Tables.h"
#include "corvane/core/Log.h"
#include "lib/EventControllerScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

namespace {

constexpr const char* NAME = "EventController";

}  // namespace

EventController::EventController() : main(Main::root()), statusManager(Main::root().pro->statusManager) {}

void EventController::startStorySyori(int row) {
    if (!mainScene) {
        corvane::Log::logError(NAME, "startStorySyori @ no scene of play for row " + std::to_string(row));
        return;
    }
    // A row marked started with no conversation to play could never end.
    if (mainScene->isKaiwaBoxOpen()) {
        corvane::Log::logWarning(NAME, "startStorySyori @ a conversation box is open; row " +
                                           std::to_string(row) + " left as it was");
        return;
    }
    Tables& tables = main.pro->dataTables;
    const int id = tables.getEventDataEventId(row);
    statusManager.setStoryEvent(row, StatusManager::EVENT_STAT_KAISHI);
    mainScene->kaiwaStartStory(id, [this] { endEventStoryCallBack(); });
    mainScene->kaiwaSetNpc(tables.getEventDataNextEventAnimationShitei(row));
    mainScene->hideStoryGuides();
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
