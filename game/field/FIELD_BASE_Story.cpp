// The story's hold on what stands in FIELD_BASE: every character's and examinable object's
// conversation pattern and presence follow the waiting event's row, the action button reads
// the figure and the names of what it offers, and a conversation gets the figures its rows move.
#include <cstdlib>

#include "Main.h"
#include "Tables.h"
#include "check/CheckMCBase.h"
#include "engine/core/Log.h"
#include "field/FIELD_BASE.h"
#include "field/FieldScene.h"
#include "lib/StatusManager.h"
#include "npc/NpcCharacter.h"
#include "npc/NpcFriendBase.h"
#include "npc/NpcFriendFishBase.h"
#include "npc/NpcMCBase.h"

namespace {
using SM = StatusManager;
constexpr int RAW_ROW_ABOVE = 10000;  // an appear value above it is a row, not a key
constexpr int VANISH_BELOW = 10000;   // only vanish values below it count

// The presence rules shared by characters and objects: shown, unless the appear event's row lies
// after the waiting row or the vanish event is reached.
template <class Thing, class Reached>
void applyPresence(Thing& thing, int waitingRow, Reached&& reached, StatusManager& sm) {
    // Presence is worked out afresh on each reload, so an earlier hiding has to be undone first.
    thing.nonDisp(false);
    if (const int a = thing.syutugenEventFlg; a != 0) {
        // A value of 45 is a key and is looked up, while 10012 is taken as row 10012 as it stands;
        // exactly 10000 still goes through the lookup.
        const int row = a > RAW_ROW_ABOVE ? a : sm.getEventNoIndex(a);
        // The appear event's own row is enough: with row 20 waiting, a thing that appears at row
        // 20 is shown and one at row 21 is hidden. The return leaves the vanish rule out, since
        // the thing is hidden already.
        if (row > waitingRow) {
            thing.nonDisp(true);
            return;
        }
    }
    if (const int v = thing.kieruEventFlg; v != 0 && v < VANISH_BELOW && reached(v)) thing.nonDisp(true);
}
}  // namespace

// Safe to repeat after each story step is not assumed by callers of the getters below, which
// simply read the pattern numbers chosen here; they stay as they are until the next reload.
void FIELD_BASE::reloadCharacterAndCheckObj() {
    const int w = statusManager.getCurrentEventHassei();
    if (w == SM::BLANK_NO) {
        const auto& st = statusManager.eventStatusVec;
        // Looks for an event that has started while none waits and reports just the first, as one
        // is enough to explain the state of the field.
        for (std::size_t r = 1; r < st.size(); ++r)
            if (st[r] == SM::EVENT_STAT_KAISHI) {
                rt::Log::warning("FIELD_BASE: field " + std::to_string(fieldNo) +
                                 " reloads its story while event row " + std::to_string(r) +
                                 " runs and none waits; what has an appear event is hidden");
                break;
            }
    }
    // A key counts as reached once its row is at or before the waiting one.
    auto reached = [this, w](int key) {
        // Without a waiting row no key counts as reached, so no higher pattern is chosen and
        // nothing vanishes.
        return w != SM::BLANK_NO && statusManager.getEventNoIndex(key) <= w;
    };

    for (std::size_t i = 0; i < characterVec.size(); ++i) {
        auto* c = dynamic_cast<NpcCharacter*>(characterVec[i].get());
        if (!c) continue;
        // Comes before the flags are read, so the rules below work on whatever it sets.
        c->setPropertyInfo(static_cast<int>(i));
        bool chosen = false;
        // Searched from the top, so the latest slot wins: if the keys in slots 3 and 5 are both
        // reached, pattern 5 is chosen. Empty slots hold 0 and are skipped.
        for (int k = 11; k >= 2 && !chosen; --k) {
            const int key = c->kaiwaPatternFlg[k];
            if (key != 0 && reached(key)) {
                c->currentKaiwaPatternNo = k;
                chosen = true;
            }
        }
        // Falls back to pattern 1 only if slot 2 is in use; otherwise the number the character
        // already has is left alone.
        if (!chosen && c->kaiwaPatternFlg[2] != 0) c->currentKaiwaPatternNo = 1;
        applyPresence(*c, w, reached, statusManager);
        // These two flags only switch the behaviour on; a 0 does not switch it off again.
        if (c->hurimukanaiFlg != 0) c->nonHurimuki(true);
        if (c->ataranaiFlg != 0) c->nonButukari(true);
    }
    for (std::size_t i = 0; i < checkObjectVec.size(); ++i) {
        auto* o = dynamic_cast<CheckMCBase*>(checkObjectVec[i].get());
        if (!o) continue;
        o->setPropertyInfo(static_cast<int>(i));
        // Objects start from pattern 1 unconditionally, and the loop overrides it with the highest
        // reached slot from 7 down to 2.
        o->currentKaiwaPatternNo = 1;
        for (int k = 7; k >= 2; --k) {
            const int key = o->kaiwaPatternFlg[k];
            if (key != 0 && reached(key)) {
                o->currentKaiwaPatternNo = k;
                break;
            }
        }
        applyPresence(*o, w, reached, statusManager);
    }
}

// Fills a target for the action button. A bad index returns it with its default values, so the
// caller gets no separate sign of failure.
KetteiTarget FIELD_BASE::kaiwaTarget(int idx) const {
    KetteiTarget t;
    if (idx < 1 || static_cast<std::size_t>(idx) >= characterVec.size()) return t;
    const auto* node = characterVec[static_cast<std::size_t>(idx)].get();
    // Name and status are read independently of the figure's class below, where just one of the
    // three kinds supplies its numbers.
    if (const auto* c = dynamic_cast<const NpcCharacter*>(node)) {
        t.npcStatus = c->npcStatus;
        t.nameStr = c->nameStr;
    }
    if (const auto* h = dynamic_cast<const NpcMCBase*>(node)) {
        t.headNo = h->headNo;
        t.bodyNo = h->bodyNo;
        t.moriNo = h->moriNo;
    } else if (const auto* f = dynamic_cast<const NpcFriendBase*>(node)) {
        t.friendNo = f->friendNo;
    } else if (const auto* fish = dynamic_cast<const NpcFriendFishBase*>(node)) {
        t.fishNo = fish->fishNo;
    }
    return t;
}

// Object counterpart of kaiwaTarget; it has texts only and sets no figure numbers.
KetteiTarget FIELD_BASE::checkObjectTarget(int idx) const {
    KetteiTarget t;
    if (idx < 1 || static_cast<std::size_t>(idx) >= checkObjectVec.size()) return t;
    if (const auto* o =
            dynamic_cast<const CheckMCBase*>(checkObjectVec[static_cast<std::size_t>(idx)].get())) {
        t.nameStr = o->nameStr;
        t.checkStr = o->checkStr;
    }
    return t;
}

// Pattern 1 is the answer for a bad index or a figure without patterns, the same number the reload
// falls back to.
int FIELD_BASE::characterPatternNo(int idx) const {
    if (idx < 1 || static_cast<std::size_t>(idx) >= characterVec.size()) return 1;
    const auto* c = dynamic_cast<const NpcCharacter*>(characterVec[static_cast<std::size_t>(idx)].get());
    return c ? c->currentKaiwaPatternNo : 1;
}

int FIELD_BASE::characterTukaimawashiFlg(int idx) const {
    if (idx < 1 || static_cast<std::size_t>(idx) >= characterVec.size()) return 0;
    const auto* c = dynamic_cast<const NpcCharacter*>(characterVec[static_cast<std::size_t>(idx)].get());
    return c ? c->kaiwaTukaimawashiFlg : 0;
}

int FIELD_BASE::checkObjectPatternNo(int idx) const {
    if (idx < 1 || static_cast<std::size_t>(idx) >= checkObjectVec.size()) return 1;
    const auto* o = dynamic_cast<const CheckMCBase*>(checkObjectVec[static_cast<std::size_t>(idx)].get());
    return o ? o->currentKaiwaPatternNo : 1;
}

// The list keeps ownership, so the pointer is good only as long as the entry stays in
// characterVec.
rt::DisplayObject* FIELD_BASE::characterAt(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) >= characterVec.size()) return nullptr;
    return characterVec[static_cast<std::size_t>(n)].get();
}

// Builds the ten places a conversation can move: the companion first, then the figure if there is
// one, then the listed characters. Without a figure, "12,,7" gives companion, character 12,
// character 7 and seven nulls.
std::vector<rt::DisplayObject*> FIELD_BASE::figuresFor(rt::DisplayObject* figure,
                                                       const std::string& list) const {
    constexpr std::size_t SLOTS = 10;
    std::vector<rt::DisplayObject*> out{friendMC};
    if (figure) out.push_back(figure);
    std::size_t at = 0;
    for (;;) {
        const auto comma = list.find(',', at);
        const std::string item = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        // An empty item takes no place, but a number without a character does: characterAt returns
        // null for it and the later figures keep their positions. Text that is no number reads as
        // 0 and ends up the same way.
        if (!item.empty()) {
            // Tested before adding, so the list never exceeds the ten places and the resize at the
            // end can only pad it.
            if (out.size() == SLOTS) {
                rt::Log::warning("FIELD_BASE: the conversation's figures \"" + list + "\" do not fit into " +
                                 std::to_string(SLOTS) + " places; the rest stay unbound");
                break;
            }
            out.push_back(characterAt(std::atoi(item.c_str())));
        }
        // No further comma means the item just handled was the last one.
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    out.resize(SLOTS, nullptr);
    return out;
}

// The figures are looked up again on each call, and without a scene nothing is bound.
void FIELD_BASE::kaiwaSetNpc(rt::DisplayObject* figure, const std::string& list) {
    if (mainScene) mainScene->kaiwaBoxSetNpc(figuresFor(figure, list));
}
