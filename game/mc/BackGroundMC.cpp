#include "mc/BackGroundMC.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(BackGroundMC, "BackGroundMC");

namespace {
rt::DisplayObjectContainer* layerIn(rt::DisplayObjectContainer& clip, const char* name) {
    auto* layer = clip.getChildByName(name);
    auto* in = layer && layer->asContainer() ? layer->asContainer()->getChildByName("_in") : nullptr;
    if (!in || !in->asContainer())
        throw std::logic_error(std::string("BackGroundMC: the drawing has no ") + name + "._in");
    return in->asContainer();
}
}  // namespace

BackGroundMC::BackGroundMC() : rt::MovieClip("BackGroundMC") {
    setMouseEnabled(false);
    setMouseChildren(false);
    frontIn_ = layerIn(*this, "frontHaikei");
    backIn_ = layerIn(*this, "backHaikei");
    frontIn_->removeChildren();
    backIn_->removeChildren();
    gotoAndStop(totalFrames());
}

void BackGroundMC::setBackGroundVec(Grid tempVec) {
    backGroundVec = std::move(tempVec);
}

std::shared_ptr<rt::DisplayObject> BackGroundMC::cell(int y, int x) const {
    if (y < 1 || x < 1 || static_cast<std::size_t>(y) >= backGroundVec.size()) return nullptr;
    const auto& row = backGroundVec[static_cast<std::size_t>(y)];
    if (static_cast<std::size_t>(x) >= row.size()) return nullptr;
    return row[static_cast<std::size_t>(x)];
}

int BackGroundMC::haikeiRow(double y) {
    return static_cast<int>(std::ceil(y / StatusManager::HAIKEI_HEIGHT));
}

int BackGroundMC::haikeiColumn(double x) {
    return static_cast<int>(std::ceil(x / StatusManager::HAIKEI_WIDTH));
}

std::string BackGroundMC::haikeiName(const rt::DisplayObject* picture) {
    const auto* clip = dynamic_cast<const rt::MovieClip*>(picture);
    return clip && clip->symbol() ? clip->symbol()->name : std::string();
}

void BackGroundMC::changeBackGround(int YIndex, int XIndex) {
    auto next = cell(YIndex, XIndex);
    // A cell outside the grid has no picture to show: nothing changes.
    if (!next) return;
    if (currentYIndex == -1) {
        backIn_->addChild(next);
        gotoAndStop(totalFrames());
    } else {
        auto current = cell(currentYIndex, currentXIndex);
        frontIn_->removeChildren();
        backIn_->removeChildren();
        // The picture of the current cell may be the one fading in: it moves to the front.
        if (current) frontIn_->addChild(current);
        backIn_->addChild(next);
        gotoAndPlay(1);
    }
    currentYIndex = YIndex;
    currentXIndex = XIndex;
}

void BackGroundMC::checkChangeHaikei(int YIndex, int XIndex) {
    if (YIndex == currentYIndex && XIndex == currentXIndex) return;
    if (!cell(YIndex, XIndex)) return;
    if (currentYIndex == -1 || checkBackGroundHaikeiName() != checkBackGroundHaikeiNameShitei(YIndex, XIndex))
        changeBackGround(YIndex, XIndex);
}

std::string BackGroundMC::checkBackGroundHaikeiName() const {
    if (currentYIndex == -1) return "";
    return checkBackGroundHaikeiNameShitei(currentYIndex, currentXIndex);
}

std::string BackGroundMC::checkBackGroundHaikeiNameShitei(int yTemp, int xTemp) const {
    return haikeiName(cell(yTemp, xTemp).get());
}
