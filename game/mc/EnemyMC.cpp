/*
 * Builds and animates one fish from the data tables. setElement chooses the glow, the silhouette
 * or full picture and the sway values, and play_loop then fades the fish in, keeps the eye on the
 * current picture and runs the swims and rests. animStat links the two halves of the motion:
 * startSwim arms a tween, and the tween's end callback moves animStat on to the next rest. States
 * 1 and 3 are swims, 2 and 4 rests, and 0 is the wait before the first swim.
 */
#include "mc/EnemyMC.h"

#include <cmath>
#include <string>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "lib/FrameFade.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/FishElementMC.h"

RT_BIND_CLASS(EnemyMC, "EnemyMC");

namespace {
constexpr const char* LIGHT_HEAD = "fish_gyoei_light_0";
constexpr const char* LIGHT_TOP_HEAD = "fish_gyoei_light_top_0";
constexpr const char* EYE_SYMBOL_HEAD = "fishEyeMC";

// Stops the whole subtree, since stopping a clip by itself may leave nested clips playing.
void stopAll(rt::DisplayObject& node) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(&node)) clip->stop();
    if (auto* c = node.asContainer())
        for (const auto& child : c->children()) stopAll(*child);
}

// Moves a child to the depth a marker holds, pushing the marker up.
void toDepthOf(rt::DisplayObjectContainer& parent, rt::DisplayObject& child,
               const rt::DisplayObject* marker) {
    if (!marker) return;
    const int at = parent.getChildIndex(marker);
    if (at >= 0) parent.setChildIndex(&child, at);
}
}  // namespace

EnemyMC::EnemyMC() : rt::MovieClip("EnemyMC") {
    fishElementMC = std::dynamic_pointer_cast<FishElementMC>(childByName("fishElementMC"));
    // Invisible until play_loop sees the picture loaded and starts the fade.
    setAlpha(0);
    // The light markers are hidden but stay in the child list, because setElement reads their
    // depth to place the glow.
    for (const char* name : {"lightDummy", "lightUeDummy"}) {
        if (auto* d = getChildByName(name)) {
            d->setVisible(false);
            d->setMouseEnabled(false);
            if (auto* c = d->asContainer()) c->setMouseChildren(false);
            stopAll(*d);
        }
    }
}

int EnemyMC::fps() const {
    return Main::root().fps;
}

// Empties the two light holders but leaves the holders themselves in place; setElement and _remove
// deal with those.
void EnemyMC::removeLights() {
    if (lightMC && lightInMC) lightMC->removeChild(lightInMC.get());
    if (lightUeMC && lightUeInMC) lightUeMC->removeChild(lightUeInMC.get());
    lightInMC.reset();
    lightUeInMC.reset();
}

// Without fishElementMC nothing is set, not even enemyNo. Otherwise the order matters: the element
// gets its fish before it is darkened, and the depth moves come after the children they move
// exist.
void EnemyMC::setElement(int enemyNoTemp, int syozokuEnemyPointNoTemp) {
    if (!fishElementMC) return;
    Tables& tables = Main::root().pro->dataTables;
    StatusManager& sm = Main::root().pro->statusManager;
    auto& library = rt::Library::current();

    syozokuEnemyPointNo = syozokuEnemyPointNoTemp;
    enemyNo = enemyNoTemp;

    rank = tables.getFishDataRank(enemyNo);
    removeLights();
    if (rank == FISH_RANK_S) {
        // On a repeated call the old holders leave the display list first, or their replacements
        // would be added beside them.
        if (lightMC) removeChild(lightMC.get());
        if (lightUeMC) removeChild(lightUeMC.get());
        lightMC = std::make_shared<rt::Sprite>();
        lightUeMC = std::make_shared<rt::Sprite>();
        const int kind = tables.getFishDataHikariSyurui(enemyNo);
        // Kinds 1 to 4 form a symbol name, so kind 2 asks for "fish_gyoei_light_02" and its top
        // counterpart. Another kind, or a symbol the library lacks, leaves the holder empty.
        if (kind >= 1 && kind <= 4) {
            const std::string under = LIGHT_HEAD + std::to_string(kind);
            const std::string over = LIGHT_TOP_HEAD + std::to_string(kind);
            if (library.hasSymbol(under)) lightMC->addChild(lightInMC = library.create(under));
            if (library.hasSymbol(over)) lightUeMC->addChild(lightUeInMC = library.create(over));
        }
        auto placeAt = [this](const std::shared_ptr<rt::Sprite>& light, const char* marker) {
            const auto* m = getChildByName(marker);
            // A missing marker puts the light on top of all children.
            const int at = m ? getChildIndex(m) : numChildren();
            addChildAt(light, at);
        };
        placeAt(lightUeMC, "lightUeDummy");
        placeAt(lightMC, "lightDummy");
    }

    fishElementMC->setElement(enemyNo, 1);

    // A number outside the catch list counts as never caught, and the range test has to come
    // before the lookup.
    const bool neverCaught = enemyNo < 0 || static_cast<std::size_t>(enemyNo) >= sm.watchFishVec.size() ||
                             sm.watchFishVec[static_cast<std::size_t>(enemyNo)] == 0;
    if (neverCaught) {
        fishElementMC->dispModeChangeShadow();
        // A fish whose key has no picture shows nothing at all, not a lone eye.
        if (tables.getFishEyeDataBlankEye(enemyNo) != 1 && !fishElementMC->fishBmdVec.empty()) {
            const std::string name = EYE_SYMBOL_HEAD + std::to_string(tables.getFishEyeDataSyurui(enemyNo));
            // A kind the library lacks leaves the silhouette without an eye.
            if (library.hasSymbol(name)) {
                if (fishEyeMC) removeChild(fishEyeMC.get());
                fishEyeMC = library.create(name);
                addChild(fishEyeMC);
                currentEyeKomaCnt = 1;
                placeEye(1);
                fishEyeMC->setVisible(true);
            }
        }
    } else {
        // Takes away the eye left from the silhouette when the fish was caught while swimming
        // here.
        FishEyeNonDisp();
    }

    fishElementMC->setScaleX(-1);
    toDepthOf(*this, *fishElementMC, getChildByName("fishDummy"));
    if (fishEyeMC) toDepthOf(*this, *fishEyeMC, getChildByName("fishEyeDummy"));

    rt::Random& r = random ? *random : rt::Runtime::current().random();
    animStat = 0;
    // The random start shortens the first wait so that fish do not all set off together. At an fps
    // of 24, a start of 24 swims on the next step and a start of 1 on the 24th.
    delayCnt = Tutility::getRandom(r, 1, 24);
    animHelper = std::make_unique<EasingAnimHelper>();
    animHelper->changeAngleHantei(enemyNo == FISH_NO_KAREI || enemyNo == FISH_NO_OHYOU ? 0 : 1);
    moveNum = tables.getFishDataAnimMoveNum(enemyNo);
    // The sign decides which way the first swim goes; later swims alternate from it.
    if (Tutility::getRandom(r, 1, 2) == 1) moveNum = -moveNum;
    moveTime = tables.getFishDataAnimMoveFrameNum(enemyNo);
    moveHoukou = tables.getFishDataAnimMoveHoukou(enemyNo);
}

void EnemyMC::placeEye(int koma) {
    if (!fishEyeMC) return;
    Tables& tables = Main::root().pro->dataTables;
    // The table's positions are for the mirrored picture, which is how the field shows it.
    fishEyeMC->setX(tables.getFishEyeDataEyeX(enemyNo, koma));
    fishEyeMC->setY(tables.getFishEyeDataEyeY(enemyNo, koma));
}

void EnemyMC::play_loop() {
    if (alpha() < 1 && fishElementMC && fishElementMC->loadOk == 1) {
        setAlpha(FrameFade::next(alpha(), 0, 1, FADE_IN_FRAMES));
    }
    if (animHelper) animHelper->play_loop();
    if (fishElementMC) fishElementMC->play_loop();
    // The eye is moved just when the picture number changes, which spares the table lookups on
    // other frames.
    if (fishEyeMC && fishElementMC && fishElementMC->currentkomaNum != currentEyeKomaCnt) {
        currentEyeKomaCnt = fishElementMC->currentkomaNum;
        // Table positions are numbered one above currentkomaNum: picture 2 takes position 3.
        placeEye(currentEyeKomaCnt + 1);
    }
    switch (animStat) {
        case 0:
            ++delayCnt;
            if (delayCnt > fps()) {
                delayCnt = 0;
                // The first swim covers half the distance in half the time, rounded half up (25
                // frames give 13), so the sway centres on the starting place. With moveNum 40 from
                // x 100 the fish goes to 120, then 80, then 120 again.
                startSwim(moveNum / 2, static_cast<int>(std::floor(moveTime / 2.0 + 0.5)));
                animStat = 1;
            }
            break;
        case 2:
            ++delayCnt;
            // The end callback goes on raising animStat during a rest, so delayCnt grows just on
            // the passes through 2 and 4. At an fps of 24 the rest takes 13 counts; being odd, the
            // last falls on the state the rest began in, and the fish turns back. Changing the
            // length can change that state and with it the direction.
            if (delayCnt > fps() * 0.5) {
                delayCnt = 0;
                startSwim(-moveNum, moveTime);
                animStat = 3;
            }
            break;
        case 4:
            ++delayCnt;
            if (delayCnt > fps() * 0.5) {
                delayCnt = 0;
                startSwim(moveNum, moveTime);
                animStat = 1;
            }
            break;
        default:
            break;
    }
}

// Swims from the present position, so distances add up from swim to swim. HOUKOU_YOKO and
// HOUKOU_KAITEI both move along x, HOUKOU_TATE along y, and another value arms no tween.
void EnemyMC::startSwim(double distance, int frames) {
    if (!animHelper) return;
    const bool yoko = moveHoukou == HOUKOU_YOKO || moveHoukou == HOUKOU_KAITEI;
    if (!yoko && moveHoukou != HOUKOU_TATE) return;
    startPoint = rt::Point{x(), y()};
    endPoint = yoko ? rt::Point{x() + distance, y()} : rt::Point{x(), y() + distance};
    animHelper->resetAnim();
    // The callback holds a weak pointer so that it does not itself keep the fish alive; once the
    // fish is gone the lock fails and nothing is called.
    std::weak_ptr<rt::DisplayObject> weak = sharedSelf();
    animHelper->setEaseInOutSine(sharedSelf(), frames, startPoint, endPoint, [weak] {
        if (auto self = std::static_pointer_cast<EnemyMC>(weak.lock())) self->changeAnimStep();
    });
}

// Wraps from 4 to 1, so the initial wait in state 0 returns only through setElement.
void EnemyMC::changeAnimStep() {
    ++animStat;
    if (animStat == 5) animStat = 1;
}

void EnemyMC::FishEyeNonDisp() {
    if (fishEyeMC) fishEyeMC->setVisible(false);
}

// The helper is shut down and dropped before the children go. The null checks in play_loop and
// startSwim then find nothing left to animate.
void EnemyMC::_remove() {
    if (fishElementMC) {
        fishElementMC->_delete();
        fishElementMC.reset();
    }
    if (animHelper) {
        animHelper->_remove();
        animHelper.reset();
    }
    removeLights();
    if (lightMC) lightMC->removeChildren();
    lightMC.reset();
    if (lightUeMC) lightUeMC->removeChildren();
    lightUeMC.reset();
    if (auto* in = getChildByName("_in"); in && in->asContainer()) in->asContainer()->removeChildren();
    fishEyeMC.reset();
    removeChildren();
}
