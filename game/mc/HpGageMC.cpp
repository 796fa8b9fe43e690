/*
 * Keeps a main bar and a trailing bar in step with one hp value. setHp puts both at the same
 * length, addDamage shortens only the main one, and play_loop, called each frame, draws the trail
 * after it.
 */
#include "mc/HpGageMC.h"

#include <algorithm>

#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Tutility.h"

RT_BIND_CLASS(HpGageMC, "HpGageMC");

HpGageMC::HpGageMC() : rt::MovieClip("HpGageMC") {
    hpText = std::dynamic_pointer_cast<rt::TextField>(childByName("hpText"));
    hpBar = std::dynamic_pointer_cast<rt::MovieClip>(childByName("hpBar"));
    hpBarHeruMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("hpBarHeruMC"));
    hpBar->getChildByName("red")->setVisible(false);
}

double HpGageMC::share() const {
    // A maximum of 0 or less gives an empty bar instead of a division by zero.
    if (hpMax_ <= 0 || hp <= 0) return 0;
    return static_cast<double>(hp) / hpMax_;
}

double HpGageMC::trailScale() const {
    return hpBarHeruMC->scaleX();
}

void HpGageMC::updateText() {
    if (hpText) hpText->setText(std::to_string(hp) + "/" + std::to_string(hpMax_));
}

void HpGageMC::showTrail(const std::string& color) {
    if (color != "green" && color != "yellow" && color != "red") return;
    for (const char* c : {"green", "yellow", "red"}) hpBarHeruMC->getChildByName(c)->setVisible(color == c);
}

void HpGageMC::setHp(int hpMaxTemp, int hpTemp) {
    hpMax_ = hpMaxTemp;
    hp = hpTemp;
    updateText();
    hpBar->setScaleX(share());
    hpBarHeruMC->setScaleX(share());
    for (const char* c : {"green", "yellow", "red"}) hpBarHeruMC->getChildByName(c)->setVisible(false);
    // Integer form of the 10 % test: with a maximum of 100, 10 hp turns the bar red and 11 does
    // not.
    const bool pinch = hpDispMode == MODE_PINCHI && hp * 10 <= hpMax_;
    hpBar->getChildByName("red")->setVisible(pinch);
    hpBar->getChildByName("blue")->setVisible(!pinch);
}

void HpGageMC::addDamage(int damage, const std::string& damageColor) {
    hp = std::max(0, hp - damage);
    showTrail(damageColor);
    updateText();
    hpBar->setScaleX(share());
}

void HpGageMC::play_loop() {
    const double main = hpBar->scaleX(), trail = hpBarHeruMC->scaleX();
    // With the main bar at 0.4 and the trail at 1.0, the next length is 0.9, then about 0.82, so
    // the trail slows as it closes in.
    if (main < trail) {
        hpBarHeruMC->setScaleX(trail - (trail - main) / 6);
    } else if (main > trail) {
        // A main bar longer than the trail means hp went up: the trail jumps to it and loses its
        // colour.
        hpBarHeruMC->setScaleX(main);
        for (const char* c : {"green", "yellow", "red"}) hpBarHeruMC->getChildByName(c)->setVisible(false);
    }
}

void HpGageMC::hiddenHpText() {
    if (hpText) hpText->setVisible(false);
}

// The bars are released here, so setHp, addDamage and play_loop must not be called afterwards.
void HpGageMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    if (hpBar) hpBar->removeChildren();
    if (hpBarHeruMC) hpBarHeruMC->removeChildren();
    removeChildren();
    hpBar.reset();
    hpBarHeruMC.reset();
    hpText.reset();
}
