/*
 * Stands in for a real field under the scene of play: it draws a plain sea with a diver, and turns
 * the scene's calls into simple state changes and text entries in a call log. The constructor
 * reads the arrival point from the root's Pro, so the root must exist before a seabed is made.
 * Movement changes the diver's position and then shifts the whole field the opposite way. Only the
 * hunt and the conversation start call back into the scene, and both do nothing until the scene
 * has been set.
 */
#include "support/SmallSeabed.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/Shape.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

namespace testsupport {

namespace {

// A long session keeps only the recent calls.
constexpr std::size_t CALLS_MAX = 4096;
// At 4096 entries the oldest 1024 are dropped in one go, leaving 3072 before the new one is added.
// An index or size taken from the log earlier may therefore no longer fit after a long run.
void record(std::vector<std::string>& calls, std::string call) {
    if (calls.size() >= CALLS_MAX)
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(CALLS_MAX / 4));
    calls.push_back(std::move(call));
}
}  // namespace

std::shared_ptr<MainSceneField> SmallSeabed::make(const std::string&) {
    return std::make_shared<SmallSeabed>();
}

SmallSeabed::SmallSeabed() {
    Pro& pro = *Main::root().pro;
    fieldNo = pro.getSelectFieldNo();
    const Pro::Position& pos = pro.afterEventPosVec;
    // Elements 2 and 3 are the diver's position. Both zero counts as no arrival point, and the
    // default (320, 530) stays.
    if (pos[2] != 0 || pos[3] != 0) {
        px_ = pos[2];
        py_ = pos[3];
    }
    // The seabed: water darkening with depth over three screens, sand at the bottom.
    auto sea = std::make_shared<rt::Shape>();
    auto& g = sea->graphics();
    for (int i = 0; i < 30; ++i) {
        // The shade stops at 20 steps. Each step takes 2 from green and 3 from blue, so the
        // darkest band has green 90 - 40 = 50 and blue 134 - 60 = 74, and no channel borrows from
        // the next.
        const auto shade = static_cast<uint32_t>(std::min(i, 20));
        g.beginFill(0x1a5a86 - shade * 0x000203);
        g.drawRect(-640, i * 142.0, 1920, 142);
        g.endFill();
    }
    // Drawn after the water because the last band reaches down to 4260 and the sand has to cover
    // it from 4200.
    g.beginFill(0xc2a66b);
    g.drawRect(-640, 4200, 1920, 400);
    g.endFill();
    for (int i = 0; i < 12; ++i) {
        g.beginFill(0x2f8f5a);
        g.drawEllipse(-600 + i * 160.0, 4140, 40, 90);
        g.endFill();
    }
    sea->setMouseEnabled(false);
    addChild(sea);
    auto diver = std::make_shared<rt::Shape>();
    auto& d = diver->graphics();
    d.beginFill(0xf2d2a0);
    d.drawCircle(0, -30, 18);
    d.endFill();
    d.beginFill(0x204080);
    d.drawRoundRect(-20, -12, 40, 60, 16, 16);
    d.endFill();
    diver->setName("player");
    diver->setMouseEnabled(false);
    diver_ = diver;
    addChild(diver);
    setMouseChildren(false);
    setMouseEnabled(false);
    follow();
}

// Must run after every change of px_ or py_. With px_ at 500 the field moves to x = -180, which
// puts the diver at 320 again.
void SmallSeabed::follow() {
    diver_->setX(px_);
    diver_->setY(py_);
    setX(320 - px_);
    setY(530 - py_);
}

void SmallSeabed::setMainScene(FieldScene* scene) {
    scene_ = scene;
    record(calls, "setMainScene");
}
void SmallSeabed::play_loop() {}
void SmallSeabed::dispControl(bool) {}
void SmallSeabed::locationDispStartKoyu() {
    record(calls, "locationDispStartKoyu");
}
void SmallSeabed::moveStartPlayerFirst() {
    walking = 1;
    record(calls, "moveStartPlayerFirst");
}
void SmallSeabed::moveField(double distance, double angleRadians) {
    // A distance of 200 is capped to 84 and gives a step of 10.5; a distance of 40 gives 5.
    const double step = std::min(distance, FIELD_MOVE_MAX) / 8;
    px_ += step * std::cos(angleRadians);
    py_ += step * std::sin(angleRadians);
    follow();
    record(calls, "moveField");
}
void SmallSeabed::moveStopPlayer() {
    walking = 0;
    record(calls, "moveStopPlayer");
}
void SmallSeabed::createEncountMark() {
    mark_ = rt::Library::current().createAs<rt::MovieClip>("mc.EncountMarkMC");
    // The mark is a child of the field, so its place is in field coordinates, 60 above the diver.
    mark_->setX(px_);
    mark_->setY(py_ - 60);
    addChild(mark_);
    mark_->play();
    Main::root().soundMaster->playSE("SE_encount");
    record(calls, "createEncountMark");
}
void SmallSeabed::dispBattleMode() {
    diver_->setVisible(false);
    if (mark_) {
        removeChild(mark_.get());
        mark_.reset();
    }
    record(calls, "dispBattleMode");
}
void SmallSeabed::reCreateEnemy(int index) {
    record(calls, "reCreateEnemy " + std::to_string(index));
}
void SmallSeabed::huntStart() {
    // Logged before the scene is called, so that anything the scene calls back on the field comes
    // later in the log.
    record(calls, "huntStart");
    if (scene_) scene_->battleStart(enemyStanbyFlg);
}
void SmallSeabed::ketteiStart() {
    record(calls, "ketteiStart");
    // An index of 0 or less means no character is in reach, and the press is only logged.
    if (scene_ && standByKaiwaIdx > 0) scene_->kaiwaStart(standByKaiwaIdx, {}, 0);
}
void SmallSeabed::endBattleMode() {
    diver_->setVisible(true);
    record(calls, "endBattleMode");
}
void SmallSeabed::loseBoss(int bossNo, int hpLeft) {
    record(calls, "loseBoss " + std::to_string(bossNo) + " " + std::to_string(hpLeft));
}
bool SmallSeabed::checkWinBossBattle(int bossNo) {
    record(calls, "checkWinBossBattle " + std::to_string(bossNo));
    return std::find(wonBosses.begin(), wonBosses.end(), bossNo) != wonBosses.end();
}
void SmallSeabed::winBossStart(int bossNo) {
    record(calls, "winBossStart " + std::to_string(bossNo));
}
void SmallSeabed::hideCheckDisp() {
    record(calls, "hideCheckDisp");
}
void SmallSeabed::tutBattleKameHelpStart() {
    record(calls, "tutBattleKameHelpStart");
}
void SmallSeabed::tutBattleTosenboStart() {
    record(calls, "tutBattleTosenboStart");
}
void SmallSeabed::reloadGuide() {
    record(calls, "reloadGuide");
}
void SmallSeabed::itemUpEffectSyori() {}
int SmallSeabed::enemyNoAt(int index) const {
    // An index outside the list gives 0, the same value the default list holds at index 0.
    if (index < 0 || index >= static_cast<int>(enemyNos.size())) return 0;
    return enemyNos[static_cast<std::size_t>(index)];
}

rt::DisplayObject* SmallSeabed::gateFigure(int n) const {
    auto it = gates_.find(n);
    return it == gates_.end() ? nullptr : it->second.first.get();
}
bool SmallSeabed::gateIwaFlg(int n) const {
    auto it = gates_.find(n);
    return it != gates_.end() && it->second.second;
}
void SmallSeabed::gateSetUnLock(int n) {
    // Only the call is logged; the gate's figure and its rock flag stay as they were.
    record(calls, "gate.setUnLock " + std::to_string(n));
}
void SmallSeabed::addGate(int n, double x, double y, bool iwa) {
    auto gate = std::make_shared<rt::Shape>();
    gate->graphics().beginFill(iwa ? 0x807060 : 0x405878);
    // The rectangle is centred on the shape's origin, so (x, y) is the middle of the gate.
    gate->graphics().drawRect(-40, -60, 80, 120);
    gate->graphics().endFill();
    gate->setName("gate_" + std::to_string(n));
    gate->setX(x);
    gate->setY(y);
    addChild(gate);
    gates_[n] = {gate, iwa};
}

}  // namespace testsupport
