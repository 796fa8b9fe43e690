#include "system/Ad/AdManager.h"

#include "engine/core/Runtime.h"

AdManager::AdManager(std::string) {
    lastInterMs_ = nowMs();
    lastRewardMs_ = lastInterMs_;
}

int64_t AdManager::nowMs() const {
    rt::Runtime* r = rt::Runtime::currentOrNull();
    return r ? r->clock().monotonicMs() : 0;
}

void AdManager::useJishaZengamen(double) {
    useZengamen_ = true;
}
void AdManager::useJishaWall() {
    jishaWallEnabled_ = true;
}

void AdManager::showJishaWall() {
    if (jishaWallEnabled_) shownJishaWall_ = true;
}
void AdManager::useInterAdMC(InterCallback start, InterCallback end) {
    interStart_ = std::move(start);
    interEnd_ = std::move(end);
}

void AdManager::setHouchiOn(bool on, int sec) {
    houchiOn_ = on && !isSinsaMode() && !isNoAdMode();
    if (sec != -1) houchiSec_ = sec;
}

void AdManager::closeInterAdMC() {
    if (!shownInterAdMC_) return;
    shownInterAdMC_ = false;
    callInterAdEndCallback();
    resetInterAdCondition();
}

int AdManager::getLastInterSec() const {
    return static_cast<int>((nowMs() - lastInterMs_) / 1000);
}
int AdManager::getLastRewardVideoSec() const {
    return static_cast<int>((nowMs() - lastRewardMs_) / 1000);
}

void AdManager::closeAllAdsAndJisha() {
    shownJishaZengamen_ = false;
    shownJishaWall_ = false;
    if (shownInterAdMC_) closeInterAdMC();
}

void AdManager::reset() {
    zengamenCnt = 0;
    resetInterAdCondition();
}

void AdManager::setup(const std::string&, bool) {}

void AdManager::playInterstitial(const std::string&, const VideoCallback& callback, const std::string&) {
    if (callback) callback(VideoAdResult::FAILED);
}

bool AdManager::showInterAdMC(const std::string&) {
    return false;
}

void AdManager::playRewardedAd(const std::string&, const VideoCallback& callback) {
    if (callback) callback(VideoAdResult::FAILED);
}

void AdManager::callInterAdEndCallback() {
    if (interEnd_ && !lastTrigger_.empty()) interEnd_(lastWasVideo_, lastTrigger_);
    lastTrigger_.clear();
}

void AdManager::resetInterAdCondition() {
    sceneChangeCnt_ = 0;
    lastInterMs_ = nowMs();
}

void AdManager::_start_jishaZengamen() {
    if (!useZengamen_) return;
    shownInterAdMC_ = false;
    shownJishaWall_ = false;
    ++zengamenCnt;
    shownJishaZengamen_ = true;
}
