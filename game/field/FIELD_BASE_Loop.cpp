// The frame step of FIELD_BASE: what it steps, in which order, and what goes on while the battle
// dialog or the world map pauses the field.
#include <cmath>

#include "Main.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/core/Runtime.h"
#include "field/FIELD_BASE.h"
#include "field/FieldScene.h"
#include "lib/StatusManager.h"
#include "lib/Utility.h"
#include "mc/EnemyMC.h"

namespace {
using SM = StatusManager;

// Visits the entries that are really a T, starting at slot 1. The cast gives null for empty slots
// and other types, so both are passed over.
template <class T, class F>
void each(const std::vector<std::shared_ptr<rt::DisplayObject>>& list, F&& fn) {
    for (std::size_t i = 1; i < list.size(); ++i)
        if (auto* t = dynamic_cast<T*>(list[i].get())) fn(*t);
}
}  // namespace

bool FIELD_BASE::kaiwaOpen() const {
    return mainScene && mainScene->kaiwaBoxOpen();
}

bool FIELD_BASE::companionTravels() const {
    return statusManager.haveFriend == 1 && statusManager.kameRidatsuFlg == SM::KAME_NAKAMA;
}

void FIELD_BASE::moveStartPlayerFirst() {
    if (player) player->moveStartFirst();
    if (companion) companion->moveStartFirst();
}

void FIELD_BASE::moveStopPlayer() {
    if (player) player->moveStop();
    if (companion) companion->moveStop();
}

// Advances the field by one frame. Wave, hunting reach, second counter and story trigger go on
// while paused; movement, characters, buildings, fish, chests and the warp stand still.
void FIELD_BASE::play_loop() {
    // Pause and talk are read once, so the parts of this frame agree even if a step changes the
    // state on the way.
    const bool paused = checkFieldEnterFrameStop();
    const bool talk = kaiwaOpen();
    if (!paused) {
        if (player) player->play_loop();
        if (companion) companion->play_loop();
        for (const auto& m : mokutekitiQuestVec)
            if (auto* q = dynamic_cast<QuestMarker*>(m.get())) q->play_loop(talk);
        if (checkDispMC && checkDispMC->visible()) {
            if (auto* s = dynamic_cast<FieldCheckMark*>(checkDispMC)) s->play_loop();
            // The mark is hidden through alpha, not visibility, because the visible test above
            // would otherwise keep this block from bringing it back after the talk.
            if (checkDispMC->alpha() == 1 && talk)
                checkDispMC->setAlpha(0);
            else if (checkDispMC->alpha() == 0 && !talk)
                checkDispMC->setAlpha(1);
        }
        if (guideYajirushiMC && guideYajirushiMC->guideFlg() && playerMC) {
            Tables& tables = pro.dataTables;
            const int row = guideYajirushiMC->mokutekiIndex();
            const bool second = guideYajirushiMC->mokutekiNo() == 2;
            guideYajirushiMC->updateGuidePos(
                second ? tables.getEventDataPin2X(row) : tables.getEventDataPinX(row),
                second ? tables.getEventDataPin2Y(row) : tables.getEventDataPinY(row), playerMC->x(),
                playerMC->y());
        }
        for (std::size_t i = 1; i < characterVec.size(); ++i)
            if (characterVec[i]) stepCharacter(i);
        for (std::size_t i = 1; i < tatemonoVec.size(); ++i) tatemonoVec[i]->play_loop();
        // Fish alone also wait while the recovery pop-up is open.
        if (!(mainScene && mainScene->hpKaihukuPopOpen()))
            for (const auto& e : enemyVec)
                if (auto* fish = dynamic_cast<EnemyMC*>(e.get())) fish->play_loop();
        each<FieldBonusSpot>(teikiBonusPearlVec, [](FieldBonusSpot& s) { s.play_loop(); });
        each<FieldBonusSpot>(teikiBonusMoneyVec, [](FieldBonusSpot& s) { s.play_loop(); });
        each<FieldChest>(takarabakoVec, [this](FieldChest& c) {
            c.play_loop();
            chestFollowUp(c, false);
        });
        each<FieldChest>(takarabakoGoldVec, [this](FieldChest& c) {
            c.play_loop();
            chestFollowUp(c, true);
        });
        stepWarp();
    }
    stepWave();
    if (!paused) {
        // These follow the steps above because they work from the diver's new position.
        stepGlide();
        followCompanion();
        checkProximity();
    }
    // Placed after the movement so that the stored target matches the positions of this frame.
    enemyStanbyFlg = checkAttackHantei();
    secondTick();
    checkStoryTrigger();
}

// The casts and the class-name search sit in the function handed to the cache, keyed by slot and
// node, to spare stepCharacter repeating them each frame. An empty or invalid slot gets the shared
// empty kind, whose null character makes the caller return.
const FIELD_BASE::CharacterKind& FIELD_BASE::characterKind(std::size_t i) {
    static const CharacterKind none;
    if (i >= characterVec.size() || !characterVec[i]) return none;
    return characterKinds_.get(i, characterVec[i], [](rt::DisplayObject& n) {
        return CharacterKind{dynamic_cast<FieldCharacter*>(&n), dynamic_cast<const StoryHidden*>(&n),
                             className(n).find("Fish") != std::string::npos};
    });
}

// Steps one character, then halts it near the diver and releases it once the diver is away.
void FIELD_BASE::stepCharacter(std::size_t i) {
    const CharacterKind kind = characterKind(i);
    FieldCharacter* c = kind.character;
    if (!c) return;
    rt::DisplayObject& node = *characterVec[i];
    c->play_loop();
    if (!playerMC) return;
    const bool fishShaped = kind.fishShaped;
    // Fish-shaped characters are tested against their own width and height, the others against a
    // fixed range of 80 pixels in both directions.
    const bool near = fishShaped ? checkCollision(*playerMC, node, node.width(), node.height())
                                 : checkCollisionCharacterWide(*playerMC, node);
    const int talk = kaiwaOpen() ? 1 : 0;
    // The stopFlg tests make setStop and setMove fire on a change only, not in every frame the
    // diver stays near or away.
    if (node.visible() && !c->nonStopFlg() && near && c->stopFlg() != 1)
        c->setStop(talk);
    else if (!near && c->stopFlg() == 1)
        c->setMove(talk);
}

// Finishes an opening once the chest raises popOpenFlg: starts the refill countdown, refreshes the
// chest and opens the pop-up.
void FIELD_BASE::chestFollowUp(FieldChest& chest, bool gold) {
    if (chest.popOpenFlg() != 1) return;
    // Lowered at once, through the reference the chest returns, so the follow-up runs a single
    // time per opening.
    chest.popOpenFlg() = 0;
    auto& rt = rt::Runtime::current();
    // The wait is computed from the clock and calendar to the next refresh; the FIELD_UNIQUE_UROKO
    // field uses its own refresh time.
    const int wait = static_cast<int>(fieldNo == SM::FIELD_UNIQUE_UROKO
                                          ? Utility::getNextRefreshTime2(rt.clock(), rt.calendar())
                                          : Utility::getNextRefreshTime(rt.clock(), rt.calendar()));
    if (gold)
        statusManager.addTakarabakoGoldInterval(chest.takarabakoNo(), wait, 1);
    else
        statusManager.addTakarabakoNormalInterval(chest.takarabakoNo(), wait, 1);
    // The setters leave the save clean; a refill countdown must survive a restart.
    statusManager.onFlush();
    chest.updateDisp();
    if (mainScene) mainScene->takarabakoPopStart(gold ? 1 : 0, chest.takarabakoNo());
}

// Moves the first row of tiles up and down by 0.2 pixels a frame, so a span of 10 pixels takes
// about 50 frames. The first tile alone decides when the whole row turns, which keeps the tiles
// level.
void FIELD_BASE::stepWave() {
    if (!waveFlg || haikei3Vec.size() < 2) return;
    auto& row = haikei3Vec[1];
    for (int j = 1; j <= maxTileX && static_cast<std::size_t>(j) < row.size(); ++j)
        if (const auto& t = row[static_cast<std::size_t>(j)]) t->setY(t->y() + (waveMode == 0 ? -0.2 : 0.2));
    const auto& first = row.size() > 1 ? row[1] : nullptr;
    if (!first) return;
    // Tested after the move, so the row may pass a limit slightly before it turns. y grows
    // downward, so waveEndY is the upper limit.
    if (first->y() <= waveEndY)
        waveMode = 1;
    else if (first->y() >= waveStartY)
        waveMode = 0;
}

// Draws the companion towards a spot beside or behind the diver, chosen by the diver's pose,
// covering a tenth of the remaining way per frame.
void FIELD_BASE::followCompanion() {
    if (friendStopFlg != 0 || !friendMC || !playerMC || !player) return;
    const double px = playerMC->x(), py = playerMC->y();
    const int step = player->currentStep();
    const double facing = playerMC->scaleX();
    bool has = true;
    rt::Point target{0, 0};
    if (step == FieldWalker::STEP_YOKO || step == FieldWalker::STEP_YOKO_TAIKI) {
        // moveField sets scaleX to 1 when swimming left, so the spot 100 to the right is behind
        // the diver. With the diver at x 500 and the companion at 300 the target is 600, and this
        // frame moves it by 30 to 330.
        if (facing == 1)
            target = {px + 100, py - 30};
        else if (facing == -1)
            target = {px - 100, py - 30};
        else
            has = false;
    } else if (step == FieldWalker::STEP_UE || step == FieldWalker::STEP_UE_TAIKI) {
        target = kaizyouFlg > 0 ? rt::Point{px - 100, py - 30} : rt::Point{px, py + 100};
    } else if (step == FieldWalker::STEP_SHITA || step == FieldWalker::STEP_TAIKI) {
        target = kaizyouFlg > 0 ? rt::Point{px - 100, py - 30} : rt::Point{px, py - 100};
    } else {
        has = false;
    }
    // Without a target both steps are 0 and the companion stays where it is.
    const double dx = has ? (target.x - friendMC->x()) / 10 : 0;
    const double dy = has ? (target.y - friendMC->y()) / 10 : 0;
    auto takeBack = [this](bool horizontal, double d) {
        for (std::size_t i = 1; i < otherObjectVec.size(); ++i) {
            const auto& o = otherObjectVec[i];
            // Objects that are invisible or have no "_hitArea" do not hold the companion up.
            if (!o || !o->visible() || !o->asContainer() || !o->asContainer()->getChildByName("_hitArea"))
                continue;
            if (const auto* h = dynamic_cast<const StoryHidden*>(o.get()); h && h->storyHidden()) continue;
            if (!checkCollisionOtherObject(*friendMC, *o)) continue;
            if (horizontal)
                friendMC->setX(friendMC->x() - d);
            else
                friendMC->setY(friendMC->y() - d);
        }
    };
    // x and y are moved and checked one after the other, so an obstacle on one axis still lets the
    // companion slide along the other.
    friendMC->setX(friendMC->x() + dx);
    takeBack(true, dx);
    friendMC->setY(friendMC->y() + dy);
    takeBack(false, dy);
    // dx and dy are tenths of the way, so this means a target more than 1000 pixels off: a gap of
    // 1200 gives 120, and the companion is put straight onto the diver.
    if (std::abs(dx) > 100 || std::abs(dy) > 100) {
        friendMC->setX(px);
        friendMC->setY(py);
    }
}

void FIELD_BASE::secondTick() {
    // With fps at 30 the first 30 calls return here and the 31st goes through and resets the
    // counter.
    if (++delayCnt <= main.fps) return;
    delayCnt = 0;
    timeUpdate();
    auto refresh = [](const std::vector<Node>& list, const std::vector<int>& timers) {
        each<FieldBonusSpot>(list, [&timers](FieldBonusSpot& s) {
            const auto n = static_cast<std::size_t>(s.bonusNo());
            // A spot is redrawn only if it is disabled and its timer has run out; the size test
            // keeps a spot number beyond the timer list from being read.
            if (s.disabled() && n < timers.size() && timers[n] <= 0) s.updateDisp();
        });
    };
    refresh(teikiBonusPearlVec, statusManager.teikiBonusPearlTimeVec);
    refresh(teikiBonusMoneyVec, statusManager.teikiBonusMoneyTimeVec);
}

bool FIELD_BASE::checkTakarabakoStart() {
    return openChest(takarabakoVec, takarabakoFlg);
}

bool FIELD_BASE::checkTakarabakoGoldStart() {
    return openChest(takarabakoGoldVec, takarabakoGoldFlg);
}

// Starts chest n of the list and reports whether it did. Number 0, meaning no chest at hand, is
// refused. The reward pop-up comes later, when chestFollowUp sees the chest's popOpenFlg.
bool FIELD_BASE::openChest(const std::vector<Node>& list, int n) {
    if (n < 1 || static_cast<std::size_t>(n) >= list.size()) return false;
    auto* chest = dynamic_cast<FieldChest*>(list[static_cast<std::size_t>(n)].get());
    // Only a closed, ready chest opens: one already opening plays on undisturbed.
    if (!chest || !chest->ready()) return false;
    chest->openStart();
    if (mainScene) {
        mainScene->tapEnabledFlg() = 1;
        mainScene->setHeaderFooterVisible(false);
    }
    return true;
}
