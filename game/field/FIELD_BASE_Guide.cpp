// The guide arrow's rebuild: a new arrow for each occurred objective whose pin 1, else pin 2,
// lies on this field, each replacing the one before.
#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "field/FIELD_BASE.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;
constexpr char GUIDE_SYMBOL[] = "GuideYajirushiMC";
}  // namespace

// Runs after a change of objectives or of the guide setting; play_loop then keeps the arrow
// pointing as the diver moves.
void FIELD_BASE::reloadGuide() {
    const auto& st = statusManager.eventStatusVec;
    // The guide stays off until the event in row 1 has ended; the size test covers a status list
    // that is still too short.
    const bool firstEnded = st.size() > 1 && st[1] == SM::EVENT_STAT_END;
    if (statusManager.guideEnd == 1 || statusManager.guideDisp != 1 || !firstEnded) {
        // The arrow is only hidden, not removed, so guideYajirushiMC stays valid.
        if (auto* arrow = dynamic_cast<rt::DisplayObject*>(guideYajirushiMC)) arrow->setVisible(false);
        return;
    }
    rt::Library& lib = rt::Library::current();
    if (!lib.hasSymbol(GUIDE_SYMBOL)) return;
    Tables& tables = pro.dataTables;
    for (std::size_t r = 0; r < st.size(); ++r) {
        if (st[r] != SM::EVENT_STAT_HASSEI) continue;
        const int row = static_cast<int>(r);
        // Pin 1 is tested first, so an objective with both pins on this field points to pin 1.
        int pin = 0;
        if (tables.getEventDataMapTag(row) == fieldTag)
            pin = 1;
        else if (tables.getEventDataMapTag2(row) == fieldTag)
            pin = 2;
        if (pin == 0) {
            if (guideYajirushiMC) guideYajirushiMC->toEnabledGuide(false);
            continue;
        }
        auto node = lib.create(GUIDE_SYMBOL);
        auto* arrow = dynamic_cast<FieldGuideArrow*>(node.get());
        if (!arrow) return;
        // The arrow it replaces is off and hidden for good: dropped, so that toggling the guide
        // does not pile arrows up in the field.
        if (auto* old = dynamic_cast<rt::DisplayObject*>(guideYajirushiMC); old && old->parent() == this)
            removeChild(old);
        // Cleared together with the removal, since removeChild may have destroyed the arrow this
        // raw pointer led to.
        guideYajirushiMC = nullptr;
        addChild(node);
        // Neither the arrow nor its children take input, so taps reach what lies beneath.
        node->setMouseEnabled(false);
        if (auto* c = node->asContainer()) c->setMouseChildren(false);
        arrow->toEnabledGuide(true);
        // Row and pin are handed to the arrow because play_loop asks it for them each frame to
        // find the target's coordinates.
        arrow->setMokuteki(row, pin);
        guideYajirushiMC = arrow;
        // Aims the arrow at once instead of waiting for the next frame.
        if (playerMC)
            arrow->updateGuidePos(pin == 2 ? tables.getEventDataPin2X(row) : tables.getEventDataPinX(row),
                                  pin == 2 ? tables.getEventDataPin2Y(row) : tables.getEventDataPinY(row),
                                  playerMC->x(), playerMC->y());
    }
}

// Shows an aura at the diver while any item effect runs and removes it when the last one ends. It
// is created once and afterwards only moved.
void FIELD_BASE::itemUpEffectSyori() {
    const StatusManager& sm = statusManager;
    // An interval of -1 means that effect is not running; one differing value is enough to keep
    // the aura.
    const bool inForce = sm.esaInterval != -1 || sm.loupeInterval != -1 || sm.powerUpMamoriInterval != -1 ||
                         sm.powerUpTuriunInterval != -1 || sm.powerUpTakarabakoInterval != -1 ||
                         sm.powerUpSellInterval != -1;
    if (!inForce) {
        if (itemUpEffectMC) {
            if (auto* p = itemUpEffectMC->parent()) p->removeChild(itemUpEffectMC.get());
            if (auto* c = itemUpEffectMC->asContainer()) c->removeChildren();
            itemUpEffectMC.reset();
        }
        return;
    }
    if (!playerMC) return;
    if (!itemUpEffectMC) {
        static constexpr char AURA[] = "ItemUpEffectMC";
        auto& lib = rt::Library::current();
        // Without the symbol an empty clip stands in, so the code below needs no special case and
        // the creation is not tried again on each call.
        itemUpEffectMC = lib.hasSymbol(AURA) ? lib.create(AURA) : std::make_shared<rt::MovieClip>();
        itemUpEffectMC->setMouseEnabled(false);
        if (auto* c = itemUpEffectMC->asContainer()) c->setMouseChildren(false);
        // The aura sits directly above the diver in depth, or on top of everything if the diver is
        // not a direct child of the field.
        const int under = playerMC->parent() == this ? getChildIndex(playerMC) : -1;
        if (under >= 0)
            addChildAt(itemUpEffectMC, under + 1);
        else
            addChild(itemUpEffectMC);
    }
    itemUpEffectMC->setX(playerMC->x());
    itemUpEffectMC->setY(playerMC->y());
}
