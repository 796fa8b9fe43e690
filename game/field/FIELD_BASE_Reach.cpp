// What the action button can reach, kind by kind, with the one check mark on the thing found
// last, and the story events fired by a place or an area.
#include "Main.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/core/Log.h"
#include "field/FIELD_BASE.h"
#include "field/FieldScene.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;
// Lift of the mark above a character that is not fish-shaped and whose table offset is 0.
constexpr int CHARA_HEIGHT = 80;
constexpr int KEY_GATES_OPEN = 6;       // gates are in reach once the tutorial battle is over
constexpr int KEY_KAITEI_HOUSE_5 = 60;  // building 5 of the first layer waits for it
// The one event of kind "other" that checkStoryTrigger handles; it waits for checkCompZukan
// instead of a place.
constexpr int KEY_ZUKAN_COMPLETE = 100;

}  // namespace

// Compares with >=, so a status beyond EVENT_STAT_END also counts as ended.
bool FIELD_BASE::eventEnded(int eventKey) const {
    return statusManager.getEventStat(eventKey) >= SM::EVENT_STAT_END;
}

// The mark is one shared figure: a later call in the same frame simply moves it to the newer find.
// Kind 2 is passed for buildings and gates, kind 1 for everything else.
void FIELD_BASE::showCheckMark(int kind, double px, double py) {
    if (!checkDispMC) return;
    checkDispMC->setVisible(true);
    // A mark of another class is still shown and moved, just without a kind.
    if (auto* m = dynamic_cast<FieldCheckMark*>(checkDispMC)) m->setDisp(kind);
    checkDispMC->setX(px);
    checkDispMC->setY(py);
}

// Callers have to know that nothing else has taken the mark over, because hiding it hides it for
// every kind of find. Several release paths below therefore drop their index without calling this.
void FIELD_BASE::hideCheckMark() {
    if (checkDispMC) checkDispMC->setVisible(false);
}

// The reach methods dereference playerMC unchecked and rely on the test here. Their order matters
// as well: objects yield to a building found a moment earlier, and chests come last because they
// read the indices that the first three steps have just settled. Each method either searches,
// while its index is 0, or checks whether the thing it holds has been left.
void FIELD_BASE::checkProximity() {
    if (!playerMC) return;
    reachTatemono();
    reachCheckObject();
    reachCharacter();
    reachKoteiFish();
    reachBonusSpots();
    reachChests();
}

// Buildings and gates share standByTatemonoId, and gateTaikiFlg tells which list the number
// belongs to: 0 for tatemonoVec, 1 for gateVec. The first half searches while neither a character
// nor a building is held; the second half decides when to let go.
void FIELD_BASE::reachTatemono() {
    Tables& tables = pro.dataTables;
    if (standByKaiwaIdx == 0 && standByTatemonoId == 0) {
        bool found = false;
        // Entry 0 is passed over here and in the other searches, since index 0 means nothing is in
        // reach. The loop does not stop at a hit, so with buildings 2 and 4 both touched, 4 is the
        // one kept and marked.
        for (std::size_t i = 1; i < tatemonoVec.size(); ++i) {
            auto& b = *tatemonoVec[i];
            const int n = static_cast<int>(i);
            if (!b.visible() || b.noCheckFlg || !checkCollisionTatemono(*playerMC, b)) continue;
            if (fieldNo == SM::FIELD_KAITEI && n == 5 && !eventEnded(KEY_KAITEI_HOUSE_5)) continue;
            standByTatemonoId = n;
            gateTaikiFlg = 0;
            showCheckMark(2, b.x() + tables.getFieldTatemonoDataCheckDispX(n),
                          b.y() + tables.getFieldTatemonoDataCheckDispY(n));
            found = true;
        }
        // A building in reach takes precedence over gates, which are not even looked at in that
        // frame.
        if (found || !eventEnded(KEY_GATES_OPEN)) return;
        for (std::size_t i = 1; i < gateVec.size(); ++i) {
            auto& g = *gateVec[i];
            const int n = static_cast<int>(i);
            if (!g.visible() || g.noCheckFlg || g.nonDispFlg || !checkCollisionTatemono(*playerMC, g))
                continue;
            // A locked gate gets the scene's confirmation instead of a check mark. Storing the
            // number ends the search from the next frame on, so the confirmation is not started
            // again while the diver stays there.
            if (g.stat == BuildingMCBase::STAT_LOCK) {
                standByTatemonoId = n;
                gateTaikiFlg = 1;
                if (mainScene) mainScene->kaihouKakuninStart(n, g.kaihouIndex);
            } else if (!g.gateIwaFlg) {
                standByTatemonoId = n;
                gateTaikiFlg = 1;
                showCheckMark(2, g.x() + tables.getLockDataCheckDispX(n),
                              g.y() + tables.getLockDataCheckDispY(n));
            } else {
                // An unlocked gate with gateIwaFlg set is not offered, so nothing stays held and
                // the cancel flag is reset for the next confirmation.
                standByTatemonoId = 0;
                gateTaikiFlg = 0;
                if (mainScene) mainScene->kaihouKakuninCancelFlg() = 0;
            }
        }
        return;
    }
    // While a passage is running the held gate is kept, even though the diver is moving away from
    // it.
    if (standByTatemonoId <= 0 || warpMoveFlg > 0) return;
    // A character in reach outranks the building and ends its hold at once, whatever the distance.
    bool end = standByKaiwaIdx > 0;
    const auto id = static_cast<std::size_t>(standByTatemonoId);
    if (gateTaikiFlg == 1) {
        if (id < gateVec.size()) {
            const auto& g = *gateVec[id];
            // Besides leaving the box, a gate is let go once it is no longer locked while
            // gateIwaFlg is still set, the same state the search above refuses to offer.
            end = end || !checkCollisionTatemono(*playerMC, g) ||
                  (g.gateIwaFlg && g.stat != BuildingMCBase::STAT_LOCK);
        } else {
            end = true;
        }
    } else {
        // The range test comes before the element access, so a number beyond the list is released
        // instead of read.
        end = end || id >= tatemonoVec.size() || !checkCollisionTatemono(*playerMC, *tatemonoVec[id]);
    }
    if (!end) return;
    standByTatemonoId = 0;
    gateTaikiFlg = 0;
    if (mainScene) mainScene->kaihouKakuninCancelFlg() = 0;
    // If a character caused the release, the mark may already stand on him and has to stay.
    if (standByKaiwaIdx == 0) hideCheckMark();
}

// Objects have the lowest claim of the first three kinds: they are searched for only when no
// character and no building is held, and they give way as soon as one is.
void FIELD_BASE::reachCheckObject() {
    // The object's own mode selects the collision test, and the same test serves for finding and
    // for leaving, so both happen at the same border.
    auto near = [this](const rt::DisplayObject& o, const FieldCheckObject& c) {
        return c.hanteiMode() == FieldCheckObject::HANTEI_MODE_HURE
                   ? checkCollisionCheckObjectHure(*playerMC, o)
                   : checkCollisionCheck(*playerMC, o);
    };
    if (standByCheckObjectIdx == 0) {
        if (standByKaiwaIdx != 0 || standByTatemonoId != 0) return;
        for (std::size_t i = 1; i < checkObjectVec.size(); ++i) {
            const auto& o = checkObjectVec[i];
            const auto* c = dynamic_cast<const FieldCheckObject*>(o.get());
            // The cast result is tested first because the remaining conditions read through it.
            if (!c || !o->visible() || c->nonCheck() != 0 || c->storyHidden() || !near(*o, *c)) continue;
            const int n = static_cast<int>(i);
            standByCheckObjectIdx = n;
            // With a conversation open the object is still held, but the mark stays away.
            if (!kaiwaOpen()) {
                Tables& tables = pro.dataTables;
                showCheckMark(1, o->x() + tables.getFieldCheckObjectDataCheckDispX(n),
                              o->y() + tables.getFieldCheckObjectDataCheckDispY(n));
            }
            // Unlike buildings, the first match in list order wins.
            return;
        }
        return;
    }
    if (standByKaiwaIdx > 0 || standByTatemonoId > 0) {
        // The mark is not hidden here because the character or building may be using it.
        standByCheckObjectIdx = 0;
        return;
    }
    const auto idx = static_cast<std::size_t>(standByCheckObjectIdx);
    const auto* o = idx < checkObjectVec.size() ? checkObjectVec[idx].get() : nullptr;
    const auto* c = dynamic_cast<const FieldCheckObject*>(o);
    // An index outside the list or an entry of another class leaves c null and falls through to
    // the release.
    if (c && near(*o, *c)) return;
    standByCheckObjectIdx = 0;
    hideCheckMark();
}

// The search does not ask whether a building or an object is held. A character found beside
// building 3 takes the mark now, and on the next frame reachTatemono and reachCheckObject drop
// their own finds because standByKaiwaIdx is set.
void FIELD_BASE::reachCharacter() {
    Tables& tables = pro.dataTables;
    auto fixedFish = [](const CharacterKind& k) {
        return k.character && k.character->characterSyubetu() == 2;
    };
    auto hidden = [](const CharacterKind& k) { return k.hidden && k.hidden->storyHidden(); };
    // Uses half the character's size as the box, for fish-shaped figures only; the others go
    // through checkCollisionCharacterWide.
    auto halfBox = [this](const rt::DisplayObject& c) {
        return checkCollision(*playerMC, c, c.width() / 2, c.height() / 2);
    };
    if (standByKaiwaIdx == 0) {
        for (std::size_t i = 1; i < characterVec.size(); ++i) {
            const auto& c = characterVec[i];
            if (!c) continue;
            const CharacterKind kind = characterKind(i);
            const int n = static_cast<int>(i);
            const int offY = tables.getFieldCharacterDataCheckDispY(n);
            if (!kind.fishShaped) {
                if (!c->visible() || hidden(kind) || !checkCollisionCharacterWide(*playerMC, *c)) continue;
                standByKaiwaIdx = n;
                // A table offset of 0 means none is given. For a character at y 500, an offset of
                // -60 puts the mark at 440, while 0 falls back to 80 above him, at 420.
                if (!kaiwaOpen()) showCheckMark(1, c->x(), offY != 0 ? c->y() + offY : c->y() - CHARA_HEIGHT);
                return;
            }
            if (hidden(kind) || !halfBox(*c)) continue;
            if (fixedFish(kind)) return;  // a fixed fish over the diver ends the search with nothing
            standByKaiwaIdx = n;
            if (!kaiwaOpen()) showCheckMark(1, c->x(), offY != 0 ? c->y() + offY : c->y() - c->height() / 2);
            return;
        }
        return;
    }
    // The scene may set the index itself; one that names no character is let go.
    const auto idx = static_cast<std::size_t>(standByKaiwaIdx);
    // A negative index becomes a huge unsigned number in the cast and so fails this range test
    // too.
    const auto* c = idx < characterVec.size() ? characterVec[idx].get() : nullptr;
    bool gone = !c;
    if (c) {
        const CharacterKind kind = characterKind(idx);
        // A fixed fish held through an index set elsewhere is not released by distance; the search
        // itself never holds one.
        gone = kind.fishShaped ? (!fixedFish(kind) && !halfBox(*c))
                               : !checkCollisionCharacterWide(*playerMC, *c);
    }
    if (!gone) return;
    standByKaiwaIdx = 0;
    hideCheckMark();
}

// Handles the characters whose characterSyubetu is 2, which reachCharacter refuses to hold. They
// are targeted from a distance, measured from the diver's child "enemyHantei", whose width is the
// limit.
void FIELD_BASE::reachKoteiFish() {
    const auto* reach =
        playerMC->asContainer() ? playerMC->asContainer()->getChildByName("enemyHantei") : nullptr;
    if (!reach) return;
    if (standByKoteiFishIdx == 0) {
        // An open conversation blocks a new target but does not stop the release below.
        if (kaiwaOpen()) return;
        for (std::size_t i = 1; i < characterVec.size(); ++i) {
            const auto& node = characterVec[i];
            if (!node) continue;
            auto* c = characterKind(i).character;
            if (!c || !node->visible() || c->characterSyubetu() != 2 || c->storyHidden() ||
                c->hideTargetFlg())
                continue;
            // Exactly the width still counts as in reach, here and in the release test. With a
            // width of 120, a fish at 120 is targeted and stays so, and one at 121 is let go, so
            // the border causes no flicker.
            if (checkKyoriAttack(*reach, *node) > reach->width()) continue;
            // Paired with endTarget in the release: a fish marked here has to be the one unmarked
            // there, which is why its index is stored.
            c->setTarget();
            standByKoteiFishIdx = static_cast<int>(i);
            showCheckMark(1, node->x(), node->y() - node->height() / 2);
            return;
        }
        return;
    }
    const auto idx = static_cast<std::size_t>(standByKoteiFishIdx);
    auto* node = idx < characterVec.size() ? characterVec[idx].get() : nullptr;
    auto* c = node ? characterKind(idx).character : nullptr;
    if (c && checkKyoriAttack(*reach, *node) <= reach->width() && !c->hideTargetFlg()) return;
    // The entry may have gone from the list, in which case only the index and the mark are
    // cleared.
    if (c) c->endTarget();
    standByKoteiFishIdx = 0;
    hideCheckMark();
}

void FIELD_BASE::reachBonusSpots() {
    auto inBox = [this](const rt::DisplayObject& s) {
        return checkCollision(*playerMC, s, playerMC->width(), playerMC->height());
    };
    // One routine serves pearls and money; the member pointers name the scene's pair of open and
    // close calls, and flag is the field's own index for that list, changed through the reference.
    auto spots = [&](std::vector<Node>& list, int& flag, void (FieldScene::*open)(int),
                     void (FieldScene::*close)(int)) {
        if (flag == 0) {
            for (std::size_t i = 1; i < list.size(); ++i) {
                auto* s = dynamic_cast<FieldBonusSpot*>(list[i].get());
                if (!s || !list[i]->visible() || !inBox(*list[i])) continue;
                flag = static_cast<int>(i);
                if (mainScene) (mainScene->*open)(s->bonusNo());
            }
        } else if (static_cast<std::size_t>(flag) >= list.size()) {
            // The spot no longer exists, so there is no bonus number to close with and only the
            // index is reset.
            flag = 0;
        } else if (!inBox(*list[static_cast<std::size_t>(flag)])) {
            if (auto* s = dynamic_cast<FieldBonusSpot*>(list[static_cast<std::size_t>(flag)].get());
                s && mainScene)
                (mainScene->*close)(s->bonusNo());
            // Cleared even without a scene or a matching class, so that the next frame can search
            // again.
            flag = 0;
        }
    };
    spots(teikiBonusPearlVec, teikiBonusPearlFlg, &FieldScene::openTeikiBonusPearlPop,
          &FieldScene::closeTeikiBonusPearlPop);
    spots(teikiBonusMoneyVec, teikiBonusMoneyFlg, &FieldScene::openTeikiBonusMoneyPop,
          &FieldScene::closeTeikiBonusMoneyPop);
}

void FIELD_BASE::reachChests() {
    auto inBox = [this](const rt::DisplayObject& s) {
        return checkCollision(*playerMC, s, playerMC->width(), playerMC->height());
    };
    // Taken once, before either chest list is handled, so both kinds judge by the same state.
    // Chests yield to characters, buildings and objects.
    const bool othersInReach = standByKaiwaIdx != 0 || standByTatemonoId != 0 || standByCheckObjectIdx != 0;
    auto search = [&](std::vector<Node>& list, int& flag, bool gold) {
        for (std::size_t i = 1; i < list.size(); ++i) {
            auto* c = dynamic_cast<FieldChest*>(list[i].get());
            if (!c || !list[i]->visible() || !inBox(*list[i])) continue;
            flag = static_cast<int>(i);
            // The scene is told when the chest becomes held, not on every frame of contact,
            // because a nonzero flag skips the search.
            if (mainScene) {
                if (gold)
                    mainScene->openTakarabakoPop(c->takarabakoNo());
                else
                    mainScene->openTakarabako(c->takarabakoNo());
            }
            showCheckMark(1, list[i]->x(), list[i]->y() - list[i]->height() / 2);
        }
    };
    // Returns 0 for an entry that is not a chest.
    auto numberOf = [](const Node& n) {
        const auto* c = dynamic_cast<const FieldChest*>(n.get());
        return c ? c->takarabakoNo() : 0;
    };
    if (takarabakoFlg == 0) {
        if (!othersInReach) search(takarabakoVec, takarabakoFlg, false);
    } else if (static_cast<std::size_t>(takarabakoFlg) >= takarabakoVec.size()) {
        takarabakoFlg = 0;
    } else {
        const auto& chest = takarabakoVec[static_cast<std::size_t>(takarabakoFlg)];
        if (othersInReach || !inBox(*chest)) {
            if (mainScene) mainScene->closetakarabako(numberOf(chest));
            takarabakoFlg = 0;
            // When something else is in reach the mark belongs to that thing and is left alone.
            if (!othersInReach) hideCheckMark();
        }
    }
    if (takarabakoGoldFlg == 0) {
        if (!othersInReach) search(takarabakoGoldVec, takarabakoGoldFlg, true);
    } else if (static_cast<std::size_t>(takarabakoGoldFlg) >= takarabakoGoldVec.size()) {
        takarabakoGoldFlg = 0;
    } else {
        const auto& chest = takarabakoGoldVec[static_cast<std::size_t>(takarabakoGoldFlg)];
        if (othersInReach || !inBox(*chest)) {
            if (mainScene) mainScene->closeTakarabakoPop(numberOf(chest));
            takarabakoGoldFlg = 0;
            takarabakoFlg = 0;
            hideCheckMark();
        }
    }
}

// Only the event that is waiting now can fire. Its row gives the kind of trigger, the field and a
// number that means a trigger point for "distance" and an area for "area"; any other combination
// does nothing.
void FIELD_BASE::checkStoryTrigger() {
    const int row = statusManager.getCurrentEventHassei();
    if (row == SM::BLANK_NO || !playerMC) return;
    // A gate's passage names its new area as it starts: a conversation opened while the map
    // glides would leave the diver at the gate he left, off the screen. The place triggers wait
    // for the passage to land him.
    if (warpMoveFlg != 0) return;
    Tables& tables = pro.dataTables;
    const std::string kind = tables.getEventDataNextEventKidouStatus(row);
    const int triggerField = tables.getEventDataNextEventKidouStatusFieldNo(row);
    const int n = tables.getEventDataNextEventKidouNo(row);
    if (kind == "distance" && triggerField == fieldNo) {
        if (n < 1 || static_cast<std::size_t>(n) >= eventPointVec.size()) {
            // The check runs again and again while the row waits, so the row is remembered to keep
            // the log to one warning.
            if (missingPointRow_ != row)
                rt::Log::warning("FIELD_BASE: event row " + std::to_string(row) + " names trigger point " +
                                 std::to_string(n) + ", which this field does not place");
            missingPointRow_ = row;
            return;
        }
        const auto& point = *eventPointVec[static_cast<std::size_t>(n)];
        // The box around the point comes from the table, not from the size of the point's figure.
        if (checkCollision(*playerMC, point, tables.getEventPointDataDisX(n),
                           tables.getEventPointDataDisY(n)))
            startPlaceEvent(row);
    } else if (kind == "area" && triggerField == fieldNo && n == pro.getCurrentAreaNo()) {
        startPlaceEvent(row);
    } else if (kind == "other" && tables.getEventDataKey(row) == KEY_ZUKAN_COMPLETE) {
        // The complete-collection test comes last, so it is made only when no battle pop and no
        // conversation box is open. Nothing is stored on failure, and a later call tries again.
        if (mainScene && !mainScene->battlePopOpen() && !mainScene->kaiwaBoxOpen() &&
            statusManager.checkCompZukan())
            mainScene->startStorySyori(row);
    }
}

// Shared by the distance and area triggers; the "other" kind goes through startStorySyori instead.
void FIELD_BASE::startPlaceEvent(int row) {
    // A box still open would swallow the conversation and leave the event started for good:
    // the trigger waits for the first frame without one.
    if (!mainScene || mainScene->kaiwaBoxOpen()) return;
    Tables& tables = pro.dataTables;
    // The event is marked as started only after the guard above, so it cannot be started without a
    // scene to hold its conversation.
    statusManager.setStoryEvent(row, SM::EVENT_STAT_KAISHI);
    mainScene->kaiwaStartStory(tables.getEventDataEventId(row));
    mainScene->latchTouchReleased();
    mainScene->hideMokutekiPins();
    if (guideYajirushiMC) guideYajirushiMC->toEnabledGuide(false);
    // The companion and the row's characters are the figures its conversation moves.
    kaiwaSetNpc(nullptr, tables.getEventDataNextEventAnimationShitei(row));
}
