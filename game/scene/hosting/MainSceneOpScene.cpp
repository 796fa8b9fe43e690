/*
 * Carries the requests of the opening's clips into the scene: conversations go to the scene's own
 * starter, and the rest reach the open conversation box, the field or the story. A request for a
 * box that is not open does nothing. The end of a view move lands in `nextRow`, which lets the
 * waiting box go on.
 */
#include "scene/hosting/MainSceneOpScene.h"

#include "Pop/KaiwaBoxPop.h"
#include "field/MainSceneField.h"
#include "lib/EventController.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneStory.h"

void MainSceneOpScene::opKaiwaStartStory(int kaiwaId, bool storyEnd) {
    std::function<void()> end;
    // The box is the scene's child, so its end callback never outlives the scene.
    if (storyEnd)
        end = [scene = &scene_] {
            // The controller is looked up when the conversation ends, not when it starts.
            if (scene->eventController) scene->eventController->endEventStoryCallBack();
        };
    scene_.kaiwaStartStory(kaiwaId, std::move(end));
}

bool MainSceneOpScene::opKaiwaBoxOpen() const {
    return scene_.kaiwaBoxPop != nullptr;
}

void MainSceneOpScene::opKaiwaBoxSetNpc(rt::DisplayObject* first, rt::DisplayObject* second) {
    if (!scene_.kaiwaBoxPop) return;
    // The figures come as raw pointers, so each must already be held by a `shared_ptr`; a null one
    // is passed on as null.
    scene_.kaiwaBoxPop->setNpc(first ? first->shared_from_this() : nullptr,
                               second ? second->shared_from_this() : nullptr);
}

void MainSceneOpScene::opKaiwaBoxHeaderFooterVisible(bool shown) {
    if (scene_.kaiwaBoxPop) scene_.kaiwaBoxPop->headerFooterVisible(shown);
}

void MainSceneOpScene::nextRow() {
    KaiwaBoxPop* box = scene_.kaiwaBoxPop.get();
    // A story that has ended is left alone, so a late clip cannot set it running again.
    if (!box || box->storyStat == KaiwaBoxPop::STAT_END) return;
    box->storyStat = KaiwaBoxPop::STAT_TAIKI;
    box->nextText();
}

void MainSceneOpScene::opUmiMieruEnd() {
    nextRow();
}

void MainSceneOpScene::opUmiModoruEnd() {
    nextRow();
}

rt::DisplayObject* MainSceneOpScene::opFieldMC() {
    return scene_.fieldMC.get();
}

rt::DisplayObject* MainSceneOpScene::opFieldPlayer() {
    return scene_.fieldMC ? scene_.fieldMC->playerFigure().get() : nullptr;
}

void MainSceneOpScene::opKaiwaStartStoryWith(int kaiwaId, std::function<void()> end) {
    scene_.kaiwaStartStory(kaiwaId, std::move(end));
}

void MainSceneOpScene::opSameTojoEnd() {
    if (scene_.kaiwaBoxPop) scene_.kaiwaBoxPop->sameTojoEnd();
}

void MainSceneOpScene::opSensuiTutukuEnd() {
    if (scene_.kaiwaBoxPop) scene_.kaiwaBoxPop->sensuiTutukuEnd();
}

void MainSceneOpScene::opEscapeFadeStart() {
    if (scene_.story) scene_.story->opEscapeFade();
}
