/*
 * Runs the aiming, the throw and the victory scene of one battle. setBattle sizes the circles from
 * the fish's table row and caches their radii, play_loop moves the fish, and checkHantei turns its
 * distance from the origin into a judgement code. animMoriStart takes such a code into
 * battleMoriFlg and aims the harpoon; playAnimMori then advances one frame per call, counted in
 * moriAnimCnt, until endThrow clears the flag or stepVictory reaches its last state. Rescaling a
 * circle changes no judgement until computeRadii has run again.
 */
#include "mc/BattleFieldMC.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/FishElementMC.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(BattleFieldMC, "BattleFieldMC");

namespace {
constexpr double GYOEI_X = -39.6;
constexpr double GYOEI_Y = -25.5;
constexpr int GYOEI_NO = 2;
constexpr double DEG = 180.0 / std::numbers::pi;
// Where the skewered fish rides on the harpoon during the carry and the return.
constexpr double FISH_ON_MORI = 173;
constexpr double UOGAMI_DX = 220;
constexpr double UOGAMI_DY = -203;

// Gives null both when the child is missing and when it is not a MovieClip.
std::shared_ptr<rt::MovieClip> clipNamed(const rt::DisplayObjectContainer& parent, const char* name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(parent.childByName(name));
}

rt::DisplayObject* innerDisc(const std::shared_ptr<rt::MovieClip>& circle) {
    return circle ? circle->getChildByName("_in") : nullptr;
}

// Sizes the disc inside the circle and leaves the circle's own scale free for the power factor. A
// disc of 100 in a circle scaled 0.8 shows 80 wide, which makes a radius of 40.
void setDisc(const std::shared_ptr<rt::MovieClip>& circle, double size) {
    if (auto* in = innerDisc(circle)) {
        in->setWidth(size);
        in->setHeight(size);
    }
}

// Moves a child to just below a marker of the same parent.
void belowMarker(rt::DisplayObjectContainer& parent, rt::DisplayObject* child,
                 const rt::DisplayObject* marker) {
    if (!child || !marker) return;
    const int from = parent.getChildIndex(child);
    int at = parent.getChildIndex(marker);
    if (from < 0 || at < 0) return;
    // Taking out a child that lies below the marker shifts the marker down by one. With the child
    // at 2 and the marker at 5 the child goes to 4 and the marker ends at 5, directly above it.
    if (from < at) --at;
    parent.setChildIndex(child, at);
}
}  // namespace

BattleFieldMC::BattleFieldMC() : rt::MovieClip("BattleFieldMC") {
    niceCircleMC = clipNamed(*this, "niceCircleMC");
    goodCircleMC = clipNamed(*this, "goodCircleMC");
    criticalCircleMC = clipNamed(*this, "criticalCircleMC");
    badCircleMC = clipNamed(*this, "badCircleMC");
    goodCircle2MC = clipNamed(*this, "goodCircle2MC");
    circleDummy = childByName("circleDummy");
    fishMC = clipNamed(*this, "fishMC");
    // fishMC and the clips below are used without a null check, so the drawing must contain them.
    fishEnsyutuMC = clipNamed(*fishMC, "fishEnsyutuMC");
    Tutility::_playAllMovieClips(*fishEnsyutuMC);
    for (const char* n : {"nice", "good", "critical"}) fishEnsyutuMC->getChildByName(n)->setVisible(false);

    auto& root = Main::root();
    battleMoriMC = clipNamed(*this, "battleMoriMC");
    battleMoziMC = clipNamed(*this, "battleMoziMC");
    auto* mori = battleMoriMC->getChildByName("mori")->asContainer();
    // The drawing's own harpoon gives way to the picture of the one the player has equipped.
    mori->removeChildren();
    moriBitmap = std::make_shared<rt::Bitmap>(
        root.bitmapDataMaster->getSoubiMori(root.pro->statusManager.playerSoubiMori));
    moriBitmap->setScale(2);
    moriBitmap->setX(MORI_X);
    moriBitmap->setY(MORI_Y);
    mori->addChild(moriBitmap);

    ensyutuUrokoMC = childByName("ensyutuUrokoMC");
    ensyutuUroko2MC = childByName("ensyutuUroko2MC");
    ensyutuUroko3MC = childByName("ensyutuUroko3MC");
    for (auto* u : {ensyutuUrokoMC.get(), ensyutuUroko2MC.get(), ensyutuUroko3MC.get()}) {
        u->setVisible(false);
        Tutility::toEnabled(*u, false);
    }
    // The placed position is the harpoon's home: endThrow returns it there and the victory's
    // return is measured from it. moriStartPoint begins as the same point but is overwritten
    // during the victory.
    moriDefPoint = {battleMoriMC->x(), battleMoriMC->y()};
    moriStartPoint = moriDefPoint;
    moriDefRotate = 0;
    battleMoziMC->setVisible(false);
    // Both clips stand still until a throw starts them with gotoAndPlay(2).
    Tutility::_stopAllMovieClips(*battleMoriMC);
    Tutility::_stopAllMovieClips(*battleMoziMC);

    curveAnimHelper = std::make_unique<CurveAnimHelper>();
}

// The cast drops the fraction: power 0 gives 5, and power 5 gives 2 from 2.5.
int BattleFieldMC::gosaOf(int power) {
    const double f = 1 - power / 10.0;
    return static_cast<int>(5 * f);
}

// The first matching test wins, so the order of the tests is the order of the rings from the
// centre outward. The tolerance widens hit rings and narrows the bad one, both in the player's
// favour. An unknown layout is a miss without an effect.
BattleFieldMC::Judgement BattleFieldMC::judge(int layout, double d, const Radii& r, int gosa, bool useGood2,
                                              bool kaishi3) {
    const double g = gosa;
    switch (layout) {
        case 1:
            if (d <= r.critical + g) return {HANTEI_CRITICAL, true};
            if (d <= r.good + g) return {HANTEI_GOOD, true};
            if (d <= r.nice + g) return {HANTEI_NICE, true};
            // While the event runs, a throw outside every ring still counts as nice, but without
            // the hit effect.
            if (kaishi3) return {HANTEI_NICE, false};
            return {HANTEI_BAD, false};
        // A critical spot lies inside a bad disc. With critical 6.5, bad 50 and tolerance 2, a
        // distance of 8 is critical, 30 is bad, and 49 is already past the bad limit of 48 and
        // goes on to the good test.
        case 3:
            if (d <= r.critical + g) return {HANTEI_CRITICAL, true};
            if (d <= r.bad - g) return {HANTEI_BAD, false};
            if (d <= r.good) return {HANTEI_GOOD, true};
            if (d <= r.nice + g) return {HANTEI_NICE, true};
            return {HANTEI_BAD, false};
        // Here the centre itself is bad and critical is a ring around it. Once useGood2 is set,
        // distances between the bad limit and good2 count as good before the critical test is
        // reached.
        case 2:
            if (d <= r.bad - g) return {HANTEI_BAD, false};
            if (useGood2 && d <= r.good2 - g) return {HANTEI_GOOD, true};
            if (d <= r.critical + g) return {HANTEI_CRITICAL, true};
            if (d <= r.good + g) return {HANTEI_GOOD, true};
            if (d <= r.nice + g) return {HANTEI_NICE, true};
            return {HANTEI_BAD, false};
        default:
            return {HANTEI_BAD, false};
    }
}

// Prepares the field for one fish. The circles' current scales are read and multiplied, so a
// second call would start from the already reduced ones.
void BattleFieldMC::setBattle(int enemyNoTemp, int tutFlg, int bossFlg) {
    auto& root = Main::root();
    Tables& tables = root.pro->dataTables;
    enemyNo = enemyNoTemp;
    int speed = tables.getFishDataSpeed(enemyNo);
    const int power = tables.getFishDataPower(enemyNo);
    const int layout = tables.getFishDataPower2(enemyNo);

    // Every fish swims as the same shadow during the battle.
    if (auto gyoei = fishMC->childByName("gyoeiDummy")) fishMC->removeChild(gyoei.get());
    auto shadow = std::make_shared<rt::Bitmap>(root.bitmapDataMaster->getBattleGyoei(GYOEI_NO));
    shadow->setName("gyoei");
    shadow->setX(GYOEI_X);
    shadow->setY(GYOEI_Y);
    // The shadow takes the index of "dummy" and so lies directly below it; a negative index is
    // raised to 0, the bottom.
    const int dummyAt = std::max(0, fishMC->getChildIndex(fishMC->getChildByName("dummy")));
    fishMC->addChildAt(shadow, dummyAt);

    movePatternNo = tables.getFishDataPattern(enemyNo);
    // This boss ignores its table row for movement and gets the final pattern at a fixed speed.
    if (bossFlg == StatusManager::BOSS_UOGAMI_2) {
        movePatternNo = CurveAnimHelper::ANIM_FINAL;
        speed = 19;
    }
    setCurveAnim(speed);

    hanteiJunNo = layout;
    // The stronger the fish, the smaller the circles: power 5 halves a scale of 1.0 to 0.5.
    const double f = 1 - power / 10.0;
    const double sn = niceCircleMC->scaleX(), sg = goodCircleMC->scaleX();
    const double sc = criticalCircleMC->scaleX(), sb = badCircleMC->scaleX();
    const double s2 = goodCircle2MC->scaleX();
    if (layout == 1) {
        goodCircle2MC->setVisible(false);
        // With tutFlg 1 the nice circle has a fixed size that the fish's power does not reduce.
        niceCircleMC->setScale(tutFlg == 1 ? 1.83 : sn * f);
        goodCircleMC->setScale(sg * f);
        // Only the inner disc is set and the circle keeps its scale, so this critical spot does
        // not shrink with power.
        setDisc(criticalCircleMC, 13);
        badCircleMC->setScale(sn * f);
    } else if (layout == 3 || layout == 2) {
        const bool two = layout == 2;
        std::vector<rt::DisplayObject*> order = {niceCircleMC.get(), goodCircleMC.get()};
        if (two)
            order.insert(order.end(), {criticalCircleMC.get(), goodCircle2MC.get(), badCircleMC.get()});
        else
            order.insert(order.end(), {badCircleMC.get(), criticalCircleMC.get()});
        // Each circle is put directly below the marker and so above those moved before it. The
        // list therefore runs from back to front: the bad disc ends on top in layout 2, the
        // critical spot in layout 3.
        for (auto* c : order) belowMarker(*this, c, circleDummy.get());
        goodCircle2MC->setVisible(two);
        // The additions come before the power factor and shrink with it: a scale of 1.0 at power 5
        // becomes 1.083 x 0.5 = 0.5415.
        niceCircleMC->setScale((sn + 0.083) * f);
        goodCircleMC->setScale((sg + 0.462) * f);
        setDisc(criticalCircleMC, two ? 120 : 13);
        if (two) criticalCircleMC->setScale(sc * f);
        setDisc(badCircleMC, 100);
        if (two) {
            badCircleMC->setScale(sb * f);
            setDisc(goodCircle2MC, 100);
            goodCircle2MC->setScale(s2 * f);
        }
    }
    if (layout >= 1 && layout <= 3) gosaNum = gosaOf(power);
    // Has to come last, because the radii are taken from the displayed widths set above.
    computeRadii();
}

void BattleFieldMC::computeRadii() {
    niceCircleR = niceCircleMC->width() / 2;
    goodCircleR = goodCircleMC->width() / 2;
    criticalCircleR = criticalCircleMC->width() / 2;
    badCircleR = badCircleMC->width() / 2;
    goodCircle2R = goodCircle2MC->width() / 2;
}

void BattleFieldMC::setCurveAnim(int speedTemp) {
    curveAnimHelper->setAnim(movePatternNo, fishMC, speedTemp);
}

// Judges the fish where it is now, using the cached radii, and starts the matching effect on the
// fish. The returned code is the one animMoriStart expects.
int BattleFieldMC::checkHantei() {
    const double d = std::hypot(fishMC->x(), fishMC->y());
    auto& sm = Main::root().pro->statusManager;
    const bool kaishi3 = sm.getEventStat(3) == StatusManager::EVENT_STAT_KAISHI;
    const Judgement j = judge(hanteiJunNo, d, radii(), gosaNum, useGood2Flg == 1, kaishi3);
    if (j.effect) {
        const char* name = j.hantei == HANTEI_CRITICAL ? "critical"
                           : j.hantei == HANTEI_GOOD   ? "good"
                                                       : "nice";
        if (auto* fx = fishEnsyutuMC->getChild<rt::MovieClip>(name)) {
            fx->setVisible(true);
            fx->gotoAndPlay(2);
        }
    }
    return j.hantei;
}

// Only sets targets; play_loop carries out the change. Rank 1 adds 0.2 to the nice and good
// scales, rank 3 adds 0.6, within the limits. The bad circle shrinks by the same amount, except in
// layout 1, which does not judge by it.
void BattleFieldMC::useUobitan(int rank) {
    Main::root().soundMaster->playSE("SE_item_use_uo");
    uobitanFlg = 1;
    // Unlike uobitanFlg, this is not cleared when the circles have finished growing, so layout 2
    // goes on counting good2.
    useGood2Flg = 1;
    // Targets on the grid the clips store scales on, so that a circle can stand exactly at one.
    const double grow = (rank + rank) * 0.1;
    scaleMokuhyouNice = rt::roundFine(std::min(niceCircleMC->scaleX() + grow, CIRCLE_SCALE_MAX));
    scaleMokuhyouGood = rt::roundFine(std::min(goodCircleMC->scaleX() + grow, CIRCLE_SCALE_MAX));
    if (hanteiJunNo == 2 || hanteiJunNo == 3)
        scaleMokuhyouBad = rt::roundFine(std::max(badCircleMC->scaleX() - grow, CIRCLE_SCALE_MIN));
}

// One aiming frame: moves the fish, then steps the circles by 0.1 towards the targets of
// useUobitan. Throws made while they grow are still judged by the old radii.
void BattleFieldMC::play_loop() {
    curveAnimHelper->play_loop();
    if (enemyInMC) enemyInMC->play_loop();
    if (uobitanFlg <= 0 || hanteiJunNo < 1 || hanteiJunNo > 3) return;
    auto grow = [](rt::MovieClip& c, double target) {
        if (c.scaleX() == target) return true;
        c.setScale(c.scaleX() + 0.1);
        // Stops exactly on the target, since the equality tests would fail on a step that went
        // past it.
        if (c.scaleX() >= target) c.setScale(target);
        return c.scaleX() == target;
    };
    bool done = grow(*niceCircleMC, scaleMokuhyouNice);
    // The call stands before "&& done" so that the good circle takes its step even while the nice
    // one is unfinished.
    done = grow(*goodCircleMC, scaleMokuhyouGood) && done;
    if (hanteiJunNo != 1) {
        bool bad = badCircleMC->scaleX() == scaleMokuhyouBad;
        if (!bad) {
            badCircleMC->setScale(badCircleMC->scaleX() - 0.1);
            if (badCircleMC->scaleX() <= scaleMokuhyouBad) badCircleMC->setScale(scaleMokuhyouBad);
            bad = badCircleMC->scaleX() == scaleMokuhyouBad;
        }
        done = done && bad;
    }
    if (done) {
        niceCircleMC->setScale(scaleMokuhyouNice);
        goodCircleMC->setScale(scaleMokuhyouGood);
        if (hanteiJunNo != 1) badCircleMC->setScale(scaleMokuhyouBad);
        computeRadii();
        uobitanFlg = 0;
    }
}

// Compares heights only and ignores the argument: true once the fish is level with the harpoon's
// tip or below it. An upright harpoon at y 300 has its tip at 128, so a fish at y 130 counts.
bool BattleFieldMC::checkCollision(const rt::DisplayObject*) const {
    const double a = battleMoriMC->rotation() / DEG;
    const double tipY = battleMoriMC->y() - MORI_TIP * std::cos(a);
    return fishMC->y() >= tipY;
}

void BattleFieldMC::showWord(int hantei) {
    auto* mozi = battleMoziMC->getChild<rt::MovieClip>("mozi");
    // The judgement codes double as frame numbers of the word clip.
    if (mozi) mozi->gotoAndStop(hantei);
    rt::Point at{fishMC->x(), fishMC->y()};
    if (battleMoziMC->parent() != this) at = {at.x + x(), at.y + y()};
    battleMoziMC->setX(at.x);
    battleMoziMC->setY(at.y);
    battleMoziMC->setVisible(true);
    battleMoziMC->gotoAndPlay(2);
}

// Aims so that the tip, not the harpoon's origin, lands on the target. From a start at (0, 300) to
// a fish at (0, 0) the angle is 90 degrees, the rotation 0 and the end point (0, 172). For a
// victory the real judgement is kept aside, because hitFlight still needs it to choose the word.
void BattleFieldMC::animMoriStart(int hanteiStat, int victoryFlgTemp) {
    battleMoriFlg = hanteiStat;
    moriAnimCnt = 0;
    if (victoryFlgTemp == 1) {
        hanteiBeforeVictory = hanteiStat;
        battleMoriFlg = HANTEI_VICTORY;
    }
    rt::Point target{fishMC->x(), fishMC->y()};
    const bool bad = battleMoriFlg == HANTEI_BAD;
    // A miss is aimed 60 to the right of the fish.
    if (bad) target.x += 60;
    const double a = std::atan2(moriStartPoint.y - target.y, moriStartPoint.x - target.x);
    moriRotate = a * DEG - 90;
    battleMoriMC->setRotation(moriRotate);
    moriEndPoint = {target.x + MORI_TIP * std::cos(a), target.y + MORI_TIP * std::sin(a)};
    // A miss shows its word at once; a hit waits until hitFlight brings the harpoon to its end
    // point.
    if (bad) showWord(HANTEI_BAD);
}

// Clearing the flag makes playAnimMori idle again. The alpha is not touched here, so the miss
// branch restores it itself.
void BattleFieldMC::endThrow() {
    battleMoriFlg = 0;
    battleMoriMC->gotoAndStop(1);
    battleMoriMC->setRotation(moriDefRotate);
    battleMoriMC->setX(moriDefPoint.x);
    battleMoriMC->setY(moriDefPoint.y);
    battleMoziMC->setVisible(false);
}

// Frames 1 to 4 of a hit: three quarters of the way, then onto the end point, the hit
// animation and the word.
void BattleFieldMC::hitFlight() {
    const int hantei = battleMoriFlg == HANTEI_VICTORY ? hanteiBeforeVictory : battleMoriFlg;
    if (moriAnimCnt >= 1 && moriAnimCnt <= 3) {
        battleMoriMC->setX(battleMoriMC->x() + (moriEndPoint.x - moriStartPoint.x) / 4);
        battleMoriMC->setY(battleMoriMC->y() + (moriEndPoint.y - moriStartPoint.y) / 4);
    } else if (moriAnimCnt == 4) {
        // Set directly and not by a fourth quarter step, so rounding cannot leave the harpoon
        // beside its end point.
        battleMoriMC->setX(moriEndPoint.x);
        battleMoriMC->setY(moriEndPoint.y);
        battleMoriMC->gotoAndPlay(2);
        showWord(hantei);
    }
}

// Puts the fish on the harpoon's axis, turned the same way. At rotation 0 it sits "along" units
// above the harpoon's origin, at 90 degrees the same distance to its right.
void BattleFieldMC::placeFishOnHarpoon(double along) {
    const double a = battleMoriMC->rotation() / DEG;
    fishMC->setRotation(battleMoriMC->rotation());
    fishMC->setX(battleMoriMC->x() + along * std::sin(a));
    fishMC->setY(battleMoriMC->y() - along * std::cos(a));
}

void BattleFieldMC::playAnimMori() {
    switch (battleMoriFlg) {
        case HANTEI_NICE:
        case HANTEI_GOOD:
        case HANTEI_CRITICAL:
            ++moriAnimCnt;
            hitFlight();
            // The hit animation starts at count 4, so the test for its last frame waits until 5.
            if (moriAnimCnt >= 5 && battleMoriMC->currentFrame() == battleMoriMC->totalFrames()) endThrow();
            break;
        case HANTEI_BAD: {
            ++moriAnimCnt;
            const double fy = fishMC->y();
            // The share is added every frame without a stop at the end point, so a missed harpoon
            // flies on past it. At 0.25 it gets there in four frames; for a fish low on the field,
            // at 1.4, it passes it in the first.
            const double share = fy >= 210 ? 1.4 : fy >= 180 ? 1.2 : fy >= 100 ? 0.5 : 0.25;
            battleMoriMC->setX(battleMoriMC->x() + (moriEndPoint.x - moriStartPoint.x) * share);
            battleMoriMC->setY(battleMoriMC->y() + (moriEndPoint.y - moriStartPoint.y) * share);
            // From full alpha the harpoon is gone after five steps, at count 14, but the throw
            // lasts until the word's animation has ended.
            if (moriAnimCnt >= 10) battleMoriMC->setAlpha(battleMoriMC->alpha() - 0.2);
            if (battleMoziMC->currentFrame() == battleMoziMC->totalFrames()) {
                endThrow();
                battleMoriMC->setAlpha(1);
            }
            break;
        }
        case HANTEI_VICTORY:
            ++moriAnimCnt;
            stepVictory();
            break;
        default:
            break;
    }
}

// States: 0 hits and holds the fish, 1 carries it off the far side, 2 brings it back as the
// revealed fish, 3 waits, 4 is the end. Each move restarts moriAnimCnt, as its steps are counted
// from 1.
void BattleFieldMC::stepVictory() {
    auto& root = Main::root();
    switch (victoryEnsyutuStat) {
        case 0:
            if (battleMoriMC->currentFrame() == 16) battleMoriMC->gotoAndStop(1);
            if (hanteiBeforeVictory == HANTEI_CRITICAL && finalUrokoFlg == 0) {
                finalUrokoFlg = 1;
                urokoEnsyutuStart();
            }
            hitFlight();
            if (moriAnimCnt == 24) {
                // The carry ends 800 beyond the fish, on the line from the old start point. The
                // angle must be taken before moriStartPoint is overwritten with the harpoon's
                // present position.
                const double a = std::atan2(moriStartPoint.y - fishMC->y(), moriStartPoint.x - fishMC->x());
                moriEndPoint = {fishMC->x() - VICTORY_R * std::cos(a), fishMC->y() - VICTORY_R * std::sin(a)};
                moriStartPoint = {battleMoriMC->x(), battleMoriMC->y()};
                placeFishOnHarpoon(FISH_ON_MORI);
                root.soundMaster->playSE("SE_kousoku");
                moriAnimCnt = 0;
                victoryEnsyutuStat = 1;
            }
            break;
        case 1:
            battleMoriMC->setX(battleMoriMC->x() + (moriEndPoint.x - moriStartPoint.x) / 12);
            battleMoriMC->setY(battleMoriMC->y() + (moriEndPoint.y - moriStartPoint.y) / 12);
            placeFishOnHarpoon(FISH_ON_MORI);
            if (moriAnimCnt == 13) {
                moriAnimCnt = 0;
                battleMoriMC->setRotation(0);
                battleMoriMC->setX(moriDefPoint.x);
                // Out of sight of the carry's path, the harpoon jumps to 1025 above its home and
                // comes down from there.
                battleMoriMC->setY(moriDefPoint.y - 1025);
                moriStartPoint = {battleMoriMC->x(), battleMoriMC->y()};
                fishMC->setScaleX(1);
                fishMC->setRotation(0);
                enemyInMC = std::make_shared<FishElementMC>();
                enemyInMC->setY(10);
                if (enemyNo == FISH_NO_UOGAMI)
                    enemyInMC->setElement(FISH_NO_UOGAMI, 0, 1);
                else
                    enemyInMC->setElement(enemyNo);
                // This also takes the shadow and the hit effects off the fish; fishEnsyutuMC stays
                // alive through its own pointer.
                fishMC->removeChildren();
                fishMC->addChild(enemyInMC);
                {
                    // Brings the fish directly above the harpoon. With the fish at 3 and the
                    // harpoon at 6, index 6 is right because the harpoon drops to 5; with the fish
                    // at 8 it has to be 7.
                    const int mori = getChildIndex(battleMoriMC.get());
                    const int fish = getChildIndex(fishMC.get());
                    setChildIndex(fishMC.get(), fish < mori ? mori : mori + 1);
                }
                victoryEnsyutuStat = 2;
            }
            break;
        case 2: {
            battleMoriMC->setX(battleMoriMC->x() + (moriDefPoint.x - moriStartPoint.x) / 6);
            // Six steps cover 1025 - 10 = 1015, about 169 each, and leave the harpoon 10 above its
            // home.
            battleMoriMC->setY(battleMoriMC->y() + (moriDefPoint.y - 10 - moriStartPoint.y) / 6);
            const bool god = enemyNo == FISH_NO_UOGAMI;
            fishMC->setX(battleMoriMC->x() + (god ? UOGAMI_DX : 0));
            fishMC->setY(battleMoriMC->y() + (god ? UOGAMI_DY : -FISH_ON_MORI));
            if (moriAnimCnt == 6) {
                root.soundMaster->playSE("SE_kiraan");
                victoryEnsyutuStat = 3;
            }
            break;
        }
        case 3:
            ++delayCnt;
            // At 30 frames per second the limit is 24, so the wait ends on the 25th step.
            if (delayCnt > root.fps * 0.8) victoryEnsyutuStat = 4;
            break;
        default:
            break;
    }
}

// The pointer is checked because _delete releases it, and the callback may come afterwards.
void BattleFieldMC::urokoEnsyutuEndCallBack() {
    if (ensyutuUrokoMC) ensyutuUrokoMC->setVisible(false);
}
void BattleFieldMC::urokoEnsyutu2EndCallBack() {
    if (ensyutuUroko2MC) ensyutuUroko2MC->setVisible(false);
}
void BattleFieldMC::urokoEnsyutu3EndCallBack() {
    if (ensyutuUroko3MC) ensyutuUroko3MC->setVisible(false);
}

// Works once; further calls return at the guard. Clips are stopped while they are still children,
// and the path helper goes before the fish it was given to move. play_loop must not run
// afterwards, since it uses the helper without a check.
void BattleFieldMC::_delete() {
    if (deleted_) return;
    deleted_ = true;
    Tutility::_stopAllMovieClips(*this);
    Main::root().myClickManager->removeEventListenerAll(this);
    if (curveAnimHelper) curveAnimHelper->_remove();
    curveAnimHelper.reset();
    if (enemyInMC) enemyInMC->_delete();
    enemyInMC.reset();
    moriBitmap.reset();
    niceCircleMC.reset();
    goodCircleMC.reset();
    criticalCircleMC.reset();
    badCircleMC.reset();
    goodCircle2MC.reset();
    fishEnsyutuMC.reset();
    circleDummy.reset();
    ensyutuUrokoMC.reset();
    ensyutuUroko2MC.reset();
    ensyutuUroko3MC.reset();
    removeChildren();
    fishMC.reset();
    battleMoriMC.reset();
    battleMoziMC.reset();
}
