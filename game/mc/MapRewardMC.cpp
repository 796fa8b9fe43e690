/*
 * Switches chests and bonus spots between offering and waiting by the countdown stored under their
 * number. Setting the number picks the countdown and refreshes the display at once. From then on a
 * waiting chest checks its countdown in play_loop, while a spot changes state only through
 * updateDisp. Nothing here pays out: an opening chest just raises a flag that the caller reads by
 * reference.
 */
#include "mc/MapRewardMC.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(MapTakarabakoMC, "map_takarabakoMC");
RT_BIND_CLASS(MapTakarabakoGoldMC, "map_takarabakoGoldMC");
RT_BIND_CLASS(MapBonusMoneyMC, "map_BonusMoneyMC");
RT_BIND_CLASS(MapBonusPearlMC, "map_BonusPearlMC");

namespace {
constexpr int LOOKS = 6;

// A number without a countdown gives -1, which counts as run out, so the object shows as
// available.
int timerOf(const std::vector<int>& timers, int no) {
    return no >= 0 && static_cast<std::size_t>(no) < timers.size() ? timers[static_cast<std::size_t>(no)]
                                                                   : -1;
}
StatusManager& status() {
    return Main::root().pro->statusManager;
}
void playSE(const char* name) {
    Main::root().soundMaster->playSE(name);
}
}  // namespace

// Chests.

MapTakarabakoMC::MapTakarabakoMC(std::string_view symbol) : rt::MovieClip(symbol) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

int MapTakarabakoMC::countdown() const {
    return timerOf(status().takarabakoNormalTimeVec, takarabakoNo_);
}

void MapTakarabakoMC::showClosed() {
    stat = STAT_ENABLED;
    setVisible(true);
    gotoAndStop(1);
}

void MapTakarabakoMC::updateDisp() {
    if (countdown() > 0) {
        stat = STAT_DISABLED;
        setVisible(false);
    } else {
        showClosed();
    }
}

void MapTakarabakoMC::setTakarabakoNo(int no) {
    takarabakoNo_ = no;
    updateDisp();
}

// The chest stays in the open state until updateDisp or a new number resets it.
void MapTakarabakoMC::openStart() {
    stat = STAT_OPEN;
    gotoAndPlay(2);
}

// True only while the playhead stands on the label's exact frame, so play_loop has to run once per
// frame: a skipped frame loses the sound or the flag, a repeated one plays the sound twice.
bool MapTakarabakoMC::onLabel(std::string_view label) const {
    const int at = frameOfLabel(label);
    return at > 0 && at == currentFrame();
}

void MapTakarabakoMC::play_loop() {
    if (stat == STAT_DISABLED) {
        if (countdown() <= 0) showClosed();
    } else if (stat == STAT_OPEN) {
        if (onLabel("SE_koton") || onLabel("SE_koton_2")) playSE("SE_koton");
        if (onLabel("SE_kiraan")) playSE("SE_kiraan");
        // Never lowered here. The caller clears it through the reference popOpenFlg returns.
        if (onLabel("pop")) popOpenFlg_ = 1;
    }
}

void MapTakarabakoMC::_delete() {
    stop();
    removeChildren();
}

int MapTakarabakoGoldMC::countdown() const {
    return timerOf(status().takarabakoGoldTimeVec, takarabakoNo());
}

void MapTakarabakoGoldMC::setTakarabakoNo(int no) {
    // Both the closed and the open art are set, so the look holds through the opening. A number
    // outside 1 to 6 hides all six.
    for (const char* holder : {"closeMC", "openMC"}) {
        auto* h = getChildByName(holder);
        auto* c = h ? h->asContainer() : nullptr;
        if (!c) continue;
        for (int k = 1; k <= LOOKS; ++k)
            if (auto* look = c->getChildByName("_" + std::to_string(k))) look->setVisible(k == no);
    }
    // The base class refreshes through the virtual countdown, so the gold timers are used here.
    MapTakarabakoMC::setTakarabakoNo(no);
}

// Bonus spots.

MapBonusSpotMC::MapBonusSpotMC(std::string_view symbol, bool money) : rt::MovieClip(symbol), money_(money) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

rt::DisplayObject* MapBonusSpotMC::part(std::string_view name) const {
    return getChildByName(name);
}

int MapBonusSpotMC::countdown() const {
    StatusManager& sm = status();
    return timerOf(money_ ? sm.teikiBonusMoneyTimeVec : sm.teikiBonusPearlTimeVec, bonusNo_);
}

void MapBonusSpotMC::setBonusNo(int no) {
    bonusNo_ = no;
    updateDisp();
}

// Unlike a chest, a waiting spot stays on screen and shows its nothingMC art instead.
void MapBonusSpotMC::updateDisp() {
    const bool waiting = countdown() > 0;
    stat = waiting ? STAT_DISABLED : STAT_ENABLED;
    for (const char* name : {"light1", "light2", "enabledDispMC", "gokou"})
        if (auto* p = part(name)) p->setVisible(!waiting);
    if (auto* p = part("nothingMC")) p->setVisible(waiting);
    if (!waiting && money_)
        if (auto* halo = part("gokou")) halo->setRotation(0);
}

void MapBonusSpotMC::play_loop() {
    // A waiting spot does not watch its countdown here, so updateDisp must be called once it has
    // run out.
    if (stat != STAT_ENABLED) return;
    // Swings between scale 1 and 1.2 in steps of 0.01, about 20 frames each way, rising some 4
    // units as it grows.
    if (auto* l = part("light1")) {
        if (light1Stat == 1) {
            l->setY(l->y() - 0.2);
            l->setScaleX(l->scaleX() + 0.01);
            l->setScaleY(l->scaleY() + 0.01);
            if (l->scaleX() >= 1.2) light1Stat = 2;
        } else {
            l->setY(l->y() + 0.2);
            l->setScaleX(l->scaleX() - 0.01);
            l->setScaleY(l->scaleY() - 0.01);
            if (l->scaleX() <= 1) light1Stat = 1;
        }
    }
    // Runs opposite to the first glow, shrinking to 0.8 and sinking while the other grows.
    if (auto* l = part("light2")) {
        if (light2Stat == 1) {
            l->setY(l->y() + 0.2);
            l->setScaleX(l->scaleX() - 0.01);
            l->setScaleY(l->scaleY() - 0.01);
            if (l->scaleX() <= 0.8) light2Stat = 2;
        } else {
            l->setY(l->y() - 0.2);
            l->setScaleX(l->scaleX() + 0.01);
            l->setScaleY(l->scaleY() + 0.01);
            if (l->scaleX() >= 1) light2Stat = 1;
        }
    }
    if (auto* halo = part("gokou")) halo->setRotation(halo->rotation() + addRotate);
    if (!money_) return;
    if (auto* art = part("enabledDispMC")) {
        art->setY(art->y() + (kingyoStat == 1 ? -0.2 : 0.2));
        // Turns round every 24 frames, a swing of 24 * 0.2 = 4.8 units. The count starts at 1, so
        // the first rise takes 23.
        if (++kingyoAnimCnt >= 24) {
            kingyoAnimCnt = 0;
            kingyoStat = kingyoStat == 1 ? 2 : 1;
        }
    }
}

void MapBonusSpotMC::_delete() {
    removeChildren();
}
