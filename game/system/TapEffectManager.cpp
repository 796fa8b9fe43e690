#include "system/TapEffectManager.h"

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/input/MouseEvent.h"

TapEffectManager::TapEffectManager(rt::DisplayObjectContainer& root, Covers covers, bool enable)
    : root_(std::static_pointer_cast<rt::DisplayObjectContainer>(root.sharedSelf())),
      covers_(std::move(covers)) {
    for (int i = 1; i <= TAP_EFFECT_MAX; ++i) {
        effects[i] = std::make_shared<EffectMC>();
        effects[i]->stopAnim();
        root.addChild(effects[i]);
    }
    if (enable) effectEnable();
}

TapEffectManager::~TapEffectManager() {
    if (auto root = root_.lock())
        root->removeEventListener(rt::MouseEvent::CLICK, rt::ListenerKey::of(this, &TapEffectManager::onTap));
    if (auto* r = rt::Runtime::currentOrNull())
        r->frameEvents().removeEventListener(rt::EventType::ENTER_FRAME,
                                             rt::ListenerKey::of(this, &TapEffectManager::playLoop));
}

void TapEffectManager::effectEnable() {
    _isEffectEnabled = true;
    auto root = root_.lock();
    if (!root) return;
    auto tapOpts = rt::ListenerOptions::keyed(rt::ListenerKey::of(this, &TapEffectManager::onTap));
    tapOpts.lifetime(alive_.watch());
    root->addEventListener(
        rt::MouseEvent::CLICK, [this](rt::Event& e) { onTap(e); }, std::move(tapOpts));
    auto frameOpts = rt::ListenerOptions::keyed(rt::ListenerKey::of(this, &TapEffectManager::playLoop));
    frameOpts.lifetime(alive_.watch());
    rt::Runtime::current().frameEvents().addEventListener(
        rt::EventType::ENTER_FRAME, [this](rt::Event& e) { playLoop(e); }, std::move(frameOpts));
}

void TapEffectManager::effectDisable() {
    _isEffectEnabled = false;
    if (auto root = root_.lock())
        root->removeEventListener(rt::MouseEvent::CLICK, rt::ListenerKey::of(this, &TapEffectManager::onTap));
    rt::Runtime::current().frameEvents().removeEventListener(
        rt::EventType::ENTER_FRAME, rt::ListenerKey::of(this, &TapEffectManager::playLoop));
    effectAllStop();
}

void TapEffectManager::effectAllStop() {
    for (int i = 1; i <= TAP_EFFECT_MAX; ++i) effects[i]->stopAnim();
}

bool TapEffectManager::checkEffectDispCondition() const {
    for (const auto* hook :
         {&covers_.isLoadingShown, &covers_.isShownInterAdMC, &covers_.isShownJishaZengamen,
          &covers_.isShownJishaWall, &covers_.isPlayingVideoAd})
        if (*hook && (*hook)()) return false;
    return true;
}

void TapEffectManager::onTap(rt::Event& e) {
    auto* me = dynamic_cast<rt::MouseEvent*>(&e);
    if (!me) return;
    _tapFlg = TAP_CLICK;
    tapPos = me->stagePoint();
}

void TapEffectManager::playLoop(rt::Event&) {
    const int tap = _tapFlg;
    _tapFlg = 0;
    for (int i = 1; i <= TAP_EFFECT_MAX; ++i) effects[i]->playLoop();
    if (tap != TAP_CLICK || !checkEffectDispCondition()) return;
    for (int i = 1; i <= TAP_EFFECT_MAX; ++i) {
        if (!effects[i]->isDisp()) {
            effects[i]->startAnim(tapPos.x, tapPos.y);
            return;
        }
    }
}
