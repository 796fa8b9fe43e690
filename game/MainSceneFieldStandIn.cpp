/*
 * Puts up a simple field of plain shapes, with water, sand, plants, a diver and gates, and answers
 * the scene's calls on it. Most calls do little more than append their name and arguments to
 * calls, so the list shows what was asked and in which order. px_ and py_ hold the diver's
 * position; follow() turns them into the scroll of the whole field. Battles and conversations go
 * back to the scene through scene_, so setMainScene has to come before huntStart and ketteiStart
 * for them to reach it.
 */
#include "MainSceneFieldStandIn.h"

#include <algorithm>
#include <cmath>

#include "Main.h"
#include "MainScene.h"
#include "engine/assets/Library.h"
#include "engine/display/Shape.h"
#include "field/FieldTags.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

namespace {
template <class T>
struct BindField {
    BindField() {
        // Every field tag gets its own symbol but the same class, so whichever field is asked for
        // by symbol, a T is made.
        for (std::string_view tag : FIELD_TAGS)
            rt::ClassRegistry::instance().bind(T::symbolOf(std::string(tag)), [] {
                return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<T>());
            });
    }
};
// Constructing this constant during static initialization does the registration; the object is not
// used afterwards.
const BindField<MainSceneFieldStandIn> bindFields;
}  // namespace

MainSceneFieldStandIn::MainSceneFieldStandIn() {
    Pro& pro = *Main::root().pro;
    fieldNo = pro.getSelectFieldNo();
    const Pro::Position& pos = pro.afterEventPosVec;
    // Both values at zero mean that no position was left behind, and px_ and py_ keep their
    // defaults. One non-zero coordinate is enough to take the pair.
    if (pos[2] != 0 || pos[3] != 0) {
        px_ = pos[2];
        py_ = pos[3];
    }
    // The seabed: water darkening with depth over three screens, sand at the bottom.
    auto sea = std::make_shared<rt::Shape>();
    auto& g = sea->graphics();
    for (int i = 0; i < 30; ++i) {
        // The shade stops growing at 20, so band 20 and the bands below it share the colour
        // 0x1a324a.
        const auto shade = static_cast<uint32_t>(std::min(i, 20));
        g.beginFill(0x1a5a86 - shade * 0x000203);
        g.drawRect(-640, i * 142.0, 1920, 142);
        g.endFill();
    }
    g.beginFill(0xc2a66b);
    // The bands end at 30 * 142 = 4260, so the sand, drawn later, covers their last 60 units.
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

void MainSceneFieldStandIn::follow() {
    diver_->setX(px_);
    diver_->setY(py_);
    // The field moves against the diver, which keeps the diver at (320, 530) in the parent. At px_
    // 1000 and py_ 2000 the field sits at (-680, -1470).
    setX(320 - px_);
    setY(530 - py_);
}

void MainSceneFieldStandIn::setMainScene(MainScene& scene) {
    scene_ = &scene;
    calls.push_back("setMainScene");
}
void MainSceneFieldStandIn::play_loop() {}
void MainSceneFieldStandIn::dispControl(bool) {}
void MainSceneFieldStandIn::locationDispStartKoyu() {
    calls.push_back("locationDispStartKoyu");
}
void MainSceneFieldStandIn::moveStartPlayerFirst() {
    walking = 1;
    calls.push_back("moveStartPlayerFirst");
}
void MainSceneFieldStandIn::moveField(double distance, double angleRadians) {
    // One call covers an eighth of the capped distance: with a distance of 80 under the cap and
    // angle 0, the diver moves 10 to the right.
    const double step = std::min(distance, FIELD_MOVE_MAX) / 8;
    px_ += step * std::cos(angleRadians);
    py_ += step * std::sin(angleRadians);
    follow();
    calls.push_back("moveField");
}
void MainSceneFieldStandIn::moveStopPlayer() {
    walking = 0;
    calls.push_back("moveStopPlayer");
}
void MainSceneFieldStandIn::createEncountMark() {
    mark_ = rt::Library::current().createAs<rt::MovieClip>("mc.EncountMarkMC");
    mark_->setX(px_);
    mark_->setY(py_ - 60);
    // The mark is a child of the field, so it scrolls along and stays until dispBattleMode removes
    // it.
    addChild(mark_);
    mark_->play();
    Main::root().soundMaster->playSE("SE_encount");
    calls.push_back("createEncountMark");
}
void MainSceneFieldStandIn::dispBattleMode() {
    diver_->setVisible(false);
    // A battle can begin without an encounter mark, so there may be nothing to remove.
    if (mark_) {
        removeChild(mark_.get());
        mark_.reset();
    }
    calls.push_back("dispBattleMode");
}
void MainSceneFieldStandIn::reCreateEnemy(int index) {
    calls.push_back("reCreateEnemy " + std::to_string(index));
}
void MainSceneFieldStandIn::huntStart() {
    calls.push_back("huntStart");
    if (scene_) scene_->battleStart(enemyStanbyFlg);
}
void MainSceneFieldStandIn::ketteiStart() {
    calls.push_back("ketteiStart");
    // Index 0 stands for no waiting conversation; the request is then logged and goes no further.
    if (scene_ && standByKaiwaIdx > 0) scene_->kaiwaStart(standByKaiwaIdx);
}
void MainSceneFieldStandIn::endBattleMode() {
    diver_->setVisible(true);
    calls.push_back("endBattleMode");
}
void MainSceneFieldStandIn::loseBoss(int bossNo, int hpLeft) {
    calls.push_back("loseBoss " + std::to_string(bossNo) + " " + std::to_string(hpLeft));
}
bool MainSceneFieldStandIn::checkWinBossBattle(int bossNo) {
    calls.push_back("checkWinBossBattle " + std::to_string(bossNo));
    return std::find(wonBosses.begin(), wonBosses.end(), bossNo) != wonBosses.end();
}
void MainSceneFieldStandIn::winBossStart(int bossNo) {
    calls.push_back("winBossStart " + std::to_string(bossNo));
}
void MainSceneFieldStandIn::hideCheckDisp() {
    calls.push_back("hideCheckDisp");
}
void MainSceneFieldStandIn::tutBattleKameHelpStart() {
    calls.push_back("tutBattleKameHelpStart");
}
void MainSceneFieldStandIn::tutBattleTosenboStart() {
    calls.push_back("tutBattleTosenboStart");
}
void MainSceneFieldStandIn::reloadGuide() {
    calls.push_back("reloadGuide");
}
void MainSceneFieldStandIn::itemUpEffectSyori() {}
int MainSceneFieldStandIn::enemyNoAt(int index) const {
    // Any index outside the list, negative ones included, gives 0 instead of an enemy number.
    if (index < 0 || index >= static_cast<int>(enemyNos.size())) return 0;
    return enemyNos[static_cast<std::size_t>(index)];
}

rt::DisplayObject* MainSceneFieldStandIn::gateFigure(int n) const {
    auto it = gates_.find(n);
    // The pointer is borrowed from gates_, which shares ownership of the figure; an unknown gate
    // number gives null.
    return it == gates_.end() ? nullptr : it->second.first.get();
}
bool MainSceneFieldStandIn::gateIwaFlg(int n) const {
    auto it = gates_.find(n);
    return it != gates_.end() && it->second.second;
}
void MainSceneFieldStandIn::gateSetUnLock(int n) {
    calls.push_back("gate.setUnLock " + std::to_string(n));
}
void MainSceneFieldStandIn::addGate(int n, double x, double y, bool iwa) {
    auto gate = std::make_shared<rt::Shape>();
    gate->graphics().beginFill(iwa ? 0x807060 : 0x405878);
    // The rectangle is centred on the origin, so x and y name the middle of the gate.
    gate->graphics().drawRect(-40, -60, 80, 120);
    gate->graphics().endFill();
    gate->setName("gate_" + std::to_string(n));
    gate->setX(x);
    gate->setY(y);
    addChild(gate);
    gates_[n] = {gate, iwa};
}
