/*
 * Draws a prize first and then dresses the wheel to match it. setHousyu stores the prize code, the
 * slot that carries it and the angle at which that slot counts as reached, and setElements fills
 * the other slots with random icons. The owner then turns the wheel and asks checkStop whether it
 * is near the stored angle, so turning has no influence on the prize.
 */
#include "mc/RouletteMC.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "lib/WeightedDraw.h"

RT_BIND_CLASS(RouletteMC, "RouletteMC");

namespace {

// A random source set in the game state takes precedence over the runtime's own, and both the draw
// and the filler icons go through it.
rt::Random& gameRandom() {
    StatusManager& sm = Main::root().pro->statusManager;
    return sm.randomSource ? *sm.randomSource : rt::Runtime::current().random();
}

}  // namespace

int RouletteMC::powUpWeightOf(int hazureCnt) {
    if (hazureCnt >= 15) return 120;
    if (hazureCnt >= 10) return 80;
    if (hazureCnt >= 5) return 40;
    return KAKURITU_VEC[5];
}

// Results 1 to 5 are prize codes as they stand, while 6 only means some power-up and leads to a
// second weighted draw for its kind. With fewer than 5 misses the sixth weight is 4 of 264 in
// total; from 15 misses it is 120 of 380.
RouletteMC::Draw RouletteMC::chusen(rt::Random& random, int hazureCnt, int countAll) {
    std::array<int, 6> weights = KAKURITU_VEC;
    weights[5] = powUpWeightOf(hazureCnt);
    int result = weightedDraw::pick(weights, Tutility::getRandom(random, 0, weightedDraw::total(weights)));
    // The forced result replaces the first draw only after it was made, so the random sequence has
    // moved on by that draw either way.
    if (countAll == 0 || countAll == 2) result = 6;
    Draw d;
    if (result == 6) {
        const int r = Tutility::getRandom(random, 0, weightedDraw::total(KAKURITU_POWUP_VEC));
        // pick counts from 1, hence the - 1: the first kind lands exactly on
        // QUE_ROULETTE_POWUP_SUTAMINA.
        d.kakuteiNo =
            StatusManager::QUE_ROULETTE_POWUP_SUTAMINA - 1 + weightedDraw::pick(KAKURITU_POWUP_VEC, r);
    } else {
        d.kakuteiNo = result;
    }
    d.perElementNo = Tutility::getRandom(random, 1, 8);
    return d;
}

std::string RouletteMC::iconOf(int code) {
    static const char* const icons[] = {"",
                                        "quest_hosyu_sinzyu",
                                        "quest_hosyu_uobitan1",
                                        "quest_hosyu_heru1",
                                        "quest_hosyu_esa1",
                                        "quest_hosyu_loupe1",
                                        "quest_hosyu_UP_sutamina_5",
                                        "quest_hosyu_UP_turiun_5",
                                        "quest_hosyu_UP_takarabako_5",
                                        "quest_hosyu_UP_uri_5"};
    return code >= 1 && code <= 9 ? icons[code] : "";
}

// 190 becomes -170, and -180 becomes 180, so each direction has a single value that can be
// compared with HOSYU_ROTATE_VEC.
double RouletteMC::normalize(double angle) {
    while (angle > 180) angle -= 360;
    while (angle <= -180) angle += 360;
    return angle;
}

RouletteMC::RouletteMC() : rt::MovieClip("RouletteMC") {
    for (int n = 1; n <= 8; ++n) {
        auto holder =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("hosyu_" + std::to_string(n)));
        // A missing holder is stored as null, so that slot n stays at index n - 1.
        hosyuElementVec.push_back(holder);
    }
}

void RouletteMC::setHousyu() {
    const StatusManager& sm = Main::root().pro->statusManager;
    const Draw d = chusen(gameRandom(), sm.rouletteHazureCnt, sm.rouletteCountAll);
    kakuteiNo = d.kakuteiNo;
    perElementNo = d.perElementNo;
    perElementRotate = HOSYU_ROTATE_VEC[static_cast<std::size_t>(perElementNo - 1)];
    setElements();
}

void RouletteMC::setElements() {
    for (int n = 1; n <= 8; ++n) {
        auto& holder = hosyuElementVec[static_cast<std::size_t>(n - 1)];
        // Code 0 asks for a random filler, which may happen to show the same icon as the prize.
        if (holder) setElement(*holder, n == perElementNo ? kakuteiNo : 0);
    }
}

void RouletteMC::setElement(rt::DisplayObjectContainer& element, int siteiNo) {
    element.removeChildren();
    const int code = siteiNo == 0 ? Tutility::getRandom(gameRandom(), 1, 9) : siteiNo;
    auto icon = rt::Library::current().create(iconOf(code));
    icon->setX(-icon->width() / 2);
    icon->setY(-icon->height() / 2);
    element.addChild(icon);
}

bool RouletteMC::checkStop(double sabun) const {
    // Both bounds are exclusive: for slot 2 at 45 degrees and a sabun of 5, angles above 40 and
    // below 50 match.
    return angle_ > perElementRotate - sabun && angle_ < perElementRotate + sabun;
}

void RouletteMC::turn(double deg) {
    setAngle(angle_ + deg);
}

void RouletteMC::setAngle(double deg) {
    angle_ = normalize(deg);
    setRotation(angle_);
}

void RouletteMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    for (auto& h : hosyuElementVec)
        if (h) h->removeChildren();
    // setElements indexes eight entries, so the wheel cannot be laid out again after this.
    hosyuElementVec.clear();
    removeChildren();
}
