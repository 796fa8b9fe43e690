// Movement, collision and camera of FIELD_BASE: the pad's step with its blockers, the culling
// to the 3 x 3 tiles around the diver, the hit and distance tests, and the facing at talk.
#include <cmath>
#include <numbers>

#include "building/BuildingMCBase.h"
#include "field/FIELD_BASE.h"
#include "field/FieldScene.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;

struct Diff {
    double dx, dy;
};
// Cuts the difference, not the coordinates, towards zero: 2.9 becomes 2 and -2.9 becomes -2. The
// hit tests therefore compare whole pixels.
Diff cut(const rt::Point& a, const rt::Point& b) {
    return {std::trunc(a.x - b.x), std::trunc(a.y - b.y)};
}

// Tiles count from 1 and the right edge belongs to the tile: with a unit of 640, 640 gives 1 and
// 641 gives 2, while exactly 0 gives 0.
int tileOf(double v, double unit) {
    return static_cast<int>(std::ceil(v / unit));
}

const rt::DisplayObject* child(const rt::DisplayObject& n, std::string_view name) {
    const auto* c = n.asContainer();
    return c ? c->getChildByName(name) : nullptr;
}
}  // namespace

// The node's origin after the scale and rotation of its ancestors, in contrast to summedPos.
rt::Point FIELD_BASE::screenPos(const rt::DisplayObject& n) {
    return n.localToGlobal({0, 0});
}

// Adds up plain offsets and ignores scale and rotation. A node at 10 in a parent at 100 with scale
// 2 gives 110 here, where a full transform gives 120, so both sides of a comparison must use the
// same method.
rt::Point FIELD_BASE::summedPos(const rt::DisplayObject& n) {
    rt::Point p{0, 0};
    for (const rt::DisplayObject* at = &n; at; at = at->parent()) {
        p.x += at->x();
        p.y += at->y();
    }
    return p;
}

bool FIELD_BASE::inBlock(int col, int row, int c, int r) const {
    return std::abs(col - c) <= 1 && std::abs(row - r) <= 1;
}

// Tells whether the diver, at the current position, touches anything solid. playerMC must be set;
// moveField checks that before it calls. The answer holds for the position already applied, so the
// caller moves first and undoes on a hit.
bool FIELD_BASE::blockedByAny() const {
    const rt::DisplayObject* hit = child(*playerMC, "_hitArea");
    // A diver without a separate hit area is tested with the whole clip.
    if (!hit) hit = playerMC;
    for (std::size_t i = 1; i < characterVec.size(); ++i) {
        const auto& c = characterVec[i];
        if (!c || !c->visible()) continue;
        if (const auto* fc = dynamic_cast<const FieldCharacter*>(c.get()); fc && fc->passesThrough())
            continue;
        if (checkCollisionCharacter(*hit, *c)) return true;
    }
    for (std::size_t i = 1; i < otherObjectVec.size(); ++i) {
        const auto& o = otherObjectVec[i];
        if (!o || !o->visible() || !child(*o, "_hitArea")) continue;
        if (checkCollisionOtherObject(*hit, *o, CHECK_COLL_OTHER_2SOU)) return true;
    }
    for (std::size_t i = 1; i < gateVec.size(); ++i) {
        const auto& g = gateVec[i];
        if (!g || !g->visible() || !g->hitAreaKabe) continue;
        if (checkCollisionOtherGate(*hit, *g)) return true;
    }
    return false;
}

void FIELD_BASE::moveParallax(double bubbleStep, double particleStep, bool horizontal) {
    if (!mainScene) return;
    auto shift = [horizontal](rt::DisplayObject* n, double by) {
        if (!n) return;
        if (horizontal)
            n->setX(n->x() + by);
        else
            n->setY(n->y() + by);
    };
    for (auto* b : mainScene->bubbleClips()) shift(b, bubbleStep);
    for (auto* p : mainScene->particleClips()) shift(p, particleStep);
}

// Moves the diver by one pad step, x first and then y, each undone on its own when blocked, so
// that the diver slides along walls. The field scrolls against the movement to keep the diver in
// place on screen.
void FIELD_BASE::moveField(double distance, double radian) {
    if (!playerMC || !player) return;
    // The pad distance is capped and then divided by 8: a distance of 80 below the cap at angle 0
    // gives dx 10 and dy 0.
    distance = std::min(distance, static_cast<double>(SM::FIELD_MOVE_MAX));
    const double dx = distance * std::cos(radian) / 8;
    const double dy = distance * std::sin(radian) / 8;

    // The ranges below expect 0 to 360 degrees, with 90 pointing down because y grows downward. An
    // angle in none of them leaves the pose unchanged.
    const double a = radian * 180 / std::numbers::pi;
    auto both = [this](void (FieldWalker::*start)()) {
        (player->*start)();
        if (companion) (companion->*start)();
    };
    // Each start is skipped when the diver is already in that pose, so holding a direction does
    // not restart the animation.
    const int step = player->currentStep();
    if (step != FieldWalker::STEP_SHITA && a >= 46 && a <= 135)
        both(&FieldWalker::moveStartShita);
    else if (step != FieldWalker::STEP_UE && a >= 226 && a <= 315)
        both(&FieldWalker::moveStartUe);
    else if (step != FieldWalker::STEP_YOKO &&
             ((a >= 0 && a <= 45) || (a >= 136 && a <= 225) || (a >= 316 && a <= 360)))
        both(&FieldWalker::moveStartYoko);

    auto face = [this](double s) {
        playerMC->setScaleX(s);
        if (friendMC) friendMC->setScaleX(s);
    };
    // The step is read anew because the start above may just have changed it. Only the sideways
    // pose is mirrored; the others return to scale 1.
    if (player->currentStep() == FieldWalker::STEP_YOKO) {
        if (dx < 0)
            face(1);
        else if (dx > 0)
            face(-1);
    } else {
        face(1);
    }

    bool left = false, right = false, top = false, bottom = false;
    // At the end of its travel the field stops scrolling and the diver swims off centre.
    // PLAYER_DEF_X and PLAYER_DEF_Y hold the diver position at which scrolling resumes on the way
    // back.
    if (!allFieldMoveFlg) {
        if (x() >= FIELD_MAX_X && dx < 0) {
            left = true;
            PLAYER_DEF_X = 320;
        } else if (x() <= FIELD_MIN_X && dx > 0) {
            right = true;
            // With a tile width of 640 and 3 columns this is 320 + 1280 - 3 = 1597.
            PLAYER_DEF_X = 320 + SM::HAIKEI_WIDTH * (maxTileX - 1) - maxTileX;
        }
        if (y() >= FIELD_MAX_Y && dy < 0) {
            top = true;
            PLAYER_DEF_Y = 680;
        } else if (y() <= FIELD_MIN_Y && dy > 0) {
            bottom = true;
            PLAYER_DEF_Y = 680 + SM::HAIKEI_HEIGHT * (maxTileY - 1) - maxTileY;
        }
    }

    // Diver and field positions are kept so that a blocked step can be taken back completely.
    const double px = playerMC->x(), py = playerMC->y();
    const double fx = x(), fy = y();

    bool scrolledX = false;
    if (left) {
        if (!(px <= PLAYER_MIN_X)) playerMC->setX(px + dx);
    } else if (right) {
        if (!(px >= PLAYER_MAX_X)) playerMC->setX(px + dx);
    } else if (px != PLAYER_DEF_X) {
        playerMC->setX(px + dx);
        // Snaps onto the resume position within 5 pixels, because the comparison above is exact
        // and uneven steps would miss it: for a position of 320, 312 plus 5 gives 317 and becomes
        // 320.
        if (std::abs(playerMC->x() - PLAYER_DEF_X) < 5) playerMC->setX(PLAYER_DEF_X);
    } else {
        // Diver and field move by opposite amounts, and the resume position travels with the
        // diver.
        playerMC->setX(px + dx);
        PLAYER_DEF_X = playerMC->x();
        setX(fx - dx);
        scrolledX = true;
        if (!allFieldMoveFlg) {
            if (x() <= FIELD_MIN_X)
                setX(FIELD_MIN_X);
            else if (x() >= FIELD_MAX_X)
                setX(FIELD_MAX_X);
        }
    }
    // Noted before the undo, so that the resume position goes back together with the diver.
    const bool onDefX = playerMC->x() == PLAYER_DEF_X;
    if (blockedByAny()) {
        playerMC->setX(px);
        setX(fx);
        if (onDefX) PLAYER_DEF_X = playerMC->x();
        scrolledX = false;
    }
    // Bubbles and particles shift only once the step has proved free, so they do not drift while
    // the diver pushes against a wall.
    if (scrolledX) moveParallax(-1.2 * dx, -1.1 * dx, true);

    bool scrolledY = false;
    // Vertical movement is suspended while kaizyouMoveStat is 0 or more.
    if (kaizyouMoveStat < 0) {
        if (top) {
            if (!(py <= PLAYER_MIN_Y)) playerMC->setY(py + dy);
        } else if (bottom) {
            if (!(py >= PLAYER_MAX_Y)) playerMC->setY(py + dy);
        } else if (py != PLAYER_DEF_Y) {
            playerMC->setY(py + dy);
            if (std::abs(playerMC->y() - PLAYER_DEF_Y) < 5) playerMC->setY(PLAYER_DEF_Y);
        } else if (py + dy < PLAYER_MAX_Y) {
            playerMC->setY(py + dy);
            PLAYER_DEF_Y = playerMC->y();
            setY(fy - dy);
            scrolledY = true;
            if (!allFieldMoveFlg) {
                if (y() <= FIELD_MIN_Y)
                    setY(FIELD_MIN_Y);
                else if (y() >= FIELD_MAX_Y)
                    setY(FIELD_MAX_Y);
            }
        }
    }
    const bool onDefY = playerMC->y() == PLAYER_DEF_Y;
    // x is already settled here, so a hit is due to the vertical step and only that one is undone.
    if (blockedByAny()) {
        playerMC->setY(py);
        setY(fy);
        if (onDefY) PLAYER_DEF_Y = playerMC->y();
        scrolledY = false;
    }
    if (scrolledY) moveParallax(-dy, -dy, false);

    // Unless kaizyouFlg is 2, the field's final position follows from the diver's alone and
    // replaces what the steps above set.
    if (kaizyouFlg != 2) {
        setX(SM::CENTER_KEISAN_X - playerMC->x());
        setY(SM::CENTER_KEISAN_Y - playerMC->y());
    }
}

// Shows what lies in the diver's tile and its eight neighbours and hides the rest: in column 3,
// row 2 that is columns 2 to 4 and rows 1 to 3.
void FIELD_BASE::dispControl(bool executionFlg) {
    if (!playerMC) return;
    const int c = tileOf(playerMC->x(), SM::HAIKEI_WIDTH);
    const int r = tileOf(playerMC->y(), SM::HAIKEI_HEIGHT);
    // Nothing is recomputed while the diver stays in one tile. After a change to what may be
    // shown, pass executionFlg to force it.
    if (c == lastMoveX && r == lastMoveY && !executionFlg) return;
    lastMoveX = c;
    lastMoveY = r;

    for (int i = 1; i <= maxTileY; ++i) {
        for (int j = 1; j <= maxTileX; ++j) {
            const bool show = inBlock(j, i, c, r);
            const auto ii = static_cast<std::size_t>(i), jj = static_cast<std::size_t>(j);
            if (const auto& t = haikei2Vec[ii][jj]) t->setVisible(show);
            if (const auto& t = haikei3Vec[ii][jj]) t->setVisible(show);
        }
    }
    for (std::size_t i = 1; i < haikeiUnderVec.size(); ++i)
        if (const auto& u = haikeiUnderVec[i])
            u->setVisible(inBlock(haikeiUnderIndexXVec[i], haikeiUnderIndexYVec[i], c, r));
    for (std::size_t i = 1; i < characterVec.size(); ++i) {
        const auto& ch = characterVec[i];
        if (!ch) continue;
        // Being hidden by the story outranks being near, so such a character does not reappear
        // when the diver comes close.
        if (const auto* fc = dynamic_cast<const FieldCharacter*>(ch.get()))
            ch->setVisible(!fc->storyHidden() && inBlock(fc->tileX(), fc->tileY(), c, r));
        else
            ch->setVisible(
                inBlock(tileOf(ch->x(), SM::HAIKEI_WIDTH), tileOf(ch->y(), SM::HAIKEI_HEIGHT), c, r));
    }
    for (std::size_t i = 1; i < tatemonoVec.size(); ++i) {
        auto& b = *tatemonoVec[i];
        b.setVisible(inBlock(b.xIndex, b.yIndex, c, r));
    }
    for (std::size_t i = 1; i < gateVec.size(); ++i) {
        auto& g = *gateVec[i];
        // A gate with gateIwaFlg set is shown only as long as it is locked.
        const bool shown = !g.gateIwaFlg || g.stat == BuildingMCBase::STAT_LOCK;
        g.setVisible(!g.nonDispFlg && shown && inBlock(g.xIndex, g.yIndex, c, r));
    }
    for (std::size_t i = 1; i < otherObjectVec.size(); ++i) {
        const auto& o = otherObjectVec[i];
        if (!o) continue;
        const auto* h = dynamic_cast<const StoryHidden*>(o.get());
        o->setVisible(!(h && h->storyHidden()) &&
                      inBlock(otherObjectIndexXVec[i], otherObjectIndexYVec[i], c, r));
    }
    for (auto* list : {&takarabakoVec, &takarabakoGoldVec}) {
        for (std::size_t i = 1; i < list->size(); ++i) {
            const auto& t = (*list)[i];
            if (!t) continue;
            // Chests are not culled by tile; this only hides the disabled ones and does not show
            // any again.
            if (const auto* chest = dynamic_cast<const FieldChest*>(t.get()); chest && chest->disabled())
                t->setVisible(false);
        }
    }
}

// Turns diver and character towards each other. Sideways distance is judged first, vertical only
// within 30 pixels of it; closer than both limits, neither turns.
void FIELD_BASE::kaiwaFurimukiSyori(int charaNoId, int kyouseiFurimukiFlg) {
    if (!playerMC || !player || charaNoId < 1 || static_cast<std::size_t>(charaNoId) >= characterVec.size())
        return;
    const auto& node = characterVec[static_cast<std::size_t>(charaNoId)];
    if (!node) return;
    auto* chara = dynamic_cast<FieldCharacter*>(node.get());
    // A character that keeps its facing turns only when kyouseiFurimukiFlg is 1.
    const bool turns = chara && (kyouseiFurimukiFlg == 1 || !chara->keepsFacing());
    const double sx = playerMC->x() - node->x();
    const double sy = playerMC->y() - node->y();
    // A positive value puts the diver to the right: diver at 500 and character at 440 give 60, so
    // the diver looks left and the character right.
    if (sx > 30) {
        player->changeVectorLeft();
        if (turns) chara->changeVectorRight();
    } else if (sx < -30) {
        player->changeVectorRight();
        if (turns) chara->changeVectorLeft();
    } else if (sy > 20) {
        player->changeVectorUe();
        if (turns) chara->changeVectorTaiki();
    } else if (sy < -20) {
        player->changeVectorTaiki();
        if (turns) chara->changeVectorUe();
    }
}

bool FIELD_BASE::checkCollision(const rt::DisplayObject& a, const rt::DisplayObject& b, double w, double h) {
    const auto d = cut(screenPos(a), screenPos(b));
    return std::abs(d.dx) < w && std::abs(d.dy) < h;
}

bool FIELD_BASE::checkCollisionCharacter(const rt::DisplayObject& a, const rt::DisplayObject& c) {
    const auto d = cut(screenPos(a), screenPos(c));
    // The vertical range is lopsided: a may be up to 55 pixels above c but only 27 below it.
    return std::abs(d.dx) < SM::CHARA_HANTEI_WIDTH && d.dy > -56 && d.dy < 28;
}

bool FIELD_BASE::checkCollisionCharacterWide(const rt::DisplayObject& a, const rt::DisplayObject& c) {
    const auto d = cut(summedPos(a), summedPos(c));
    return std::abs(d.dx) <= 80 && std::abs(d.dy) <= 80;
}

bool FIELD_BASE::checkCollisionTatemono(const rt::DisplayObject& a, const BuildingMCBase& b) {
    const auto* area = b.hitArea();
    if (b.hariboteFlg || !area) return false;
    const auto d = cut(screenPos(a), screenPos(*area));
    // Reaches slightly beyond the area's half size: for a width of 100, less than 60 pixels to
    // either side.
    return std::abs(d.dx) < 0.6 * area->width() && std::abs(d.dy) < 0.6 * area->height();
}

bool FIELD_BASE::checkCollisionCheck(const rt::DisplayObject& a, const rt::DisplayObject& o) {
    const auto d = cut(screenPos(a), screenPos(o));
    return std::abs(d.dx) < o.width() && std::abs(d.dy) < o.height();
}

// The coarse distance test comes first; an object without "_hure" cannot be touched.
bool FIELD_BASE::checkCollisionCheckObjectHure(const rt::DisplayObject& a, const rt::DisplayObject& o) {
    if (!checkCollisionCheck(a, o)) return false;
    const auto* hure = child(o, "_hure");
    return hure && hure->hitTestObject(a);
}

bool FIELD_BASE::checkCollisionOtherObject(const rt::DisplayObject& s, const rt::DisplayObject& o,
                                           int /*mode*/) {
    const auto d = cut(summedPos(s), summedPos(o));
    // Rules out distant objects by size before the costlier shape tests. Any one of the up to
    // three areas is enough for a hit.
    if (std::abs(d.dx) > o.width() || std::abs(d.dy) > o.height()) return false;
    if (const auto* h = child(o, "_hitArea"); h && h->hitTestObject(s)) return true;
    if (const auto* h = child(o, "_hitArea2"); h && h->hitTestObject(s)) return true;
    if (const auto* h = child(o, "_hitArea3")) {
        // The third area is tested at a single point, the height of s above its origin, instead of
        // with the whole shape.
        const auto at = screenPos(s);
        if (h->hitTestPoint(at.x, at.y - s.height(), true)) return true;
    }
    return false;
}

bool FIELD_BASE::checkCollisionOtherGate(const rt::DisplayObject& s, const BuildingMCBase& g) {
    const auto d = cut(screenPos(s), screenPos(g));
    return std::abs(d.dx) < g.width() && std::abs(d.dy) < g.height() && g.hitAreaKabe &&
           g.hitAreaKabe->hitTestObject(s);
}

int FIELD_BASE::checkKyoriAttack(const rt::DisplayObject& m, const rt::DisplayObject& t) {
    const auto d = cut(screenPos(m), screenPos(t));
    return static_cast<int>(std::sqrt(d.dx * d.dx + d.dy * d.dy));
}

// Distance to a fish, or -1 beyond 0.8 of its size on either axis. For a fish of 100 by 50 the
// limits are 80 and 40: an offset of 60 and 30 gives 67, an offset of 81 gives -1.
int FIELD_BASE::checkKyoriAttack2(const rt::DisplayObject& m, const rt::DisplayObject& f) {
    const auto d = cut(summedPos(m), summedPos(f));
    if (std::abs(d.dx) > 0.8 * f.width() || std::abs(d.dy) > 0.8 * f.height()) return -1;
    return static_cast<int>(std::sqrt(d.dx * d.dx + d.dy * d.dy));
}
