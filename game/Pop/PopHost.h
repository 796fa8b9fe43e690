#pragma once
// The owner's side of the dialog protocol (see BasePop.h), written once for every owner of
// dialogs. The owner keeps one member per dialog slot and lists the slots here in the order its
// frame visits them; poll() then visits each slot once a frame:
//   empty: nothing;
//   stat above 0: beforeStep, the dialog's play_loop, act, buttonFlg cleared;
//   stat 0: the teardown (every clip stopped, hidden, _delete, off the display, the slot
//           emptied), then followUp.
// So a dialog whose close ends in frame n goes in frame n + 1, and a dialog opened during the
// visits of a frame is first visited in that frame when its slot comes later in the order.
//
//     host.add(backKeyMsgPop, {.act = [this](BackKeyMsgPop& p) {
//         if (p.buttonFlg & BackKeyMsgPop::BTN_CLOSE) p.closePop();
//     }});
//     if (auto* pop = host.open(backKeyMsgPop, [] { return std::make_shared<BackKeyMsgPop>(); }))
//         pop->startPop();
//     host.poll();  // in the owner's frame step
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "lib/Tutility.h"

class PopHost {
  public:
    // Puts a dialog the host opens on the display, where the owner keeps its dialogs.
    using Place = std::function<void(const std::shared_ptr<rt::DisplayObject>&)>;

    // What the owner does with the dialog of one slot; every part may be empty.
    template <class P>
    struct Slot {
        std::function<void(P&)> beforeStep{};      // bits acted on before the dialog's own step
        std::function<void(P&)> act{};             // bits acted on after it
        std::function<void(P&)> beforeTeardown{};  // reads what _delete would clear
        std::function<void()> followUp{};          // the owner's reaction to the dialog having gone
    };

    explicit PopHost(Place place) : place_(std::move(place)) {}
    PopHost(const PopHost&) = delete;
    PopHost& operator=(const PopHost&) = delete;

    // Adds a slot after those added before. `ref` is the owner's member for the slot; it must
    // live as long as the host (both are members of the owner).
    template <class P>
    void add(std::shared_ptr<P>& ref, Slot<P> slot) {
        slots_.push_back(std::make_unique<TypedSlot<P>>(ref, std::move(slot)));
    }

    // Creates the slot's dialog when the slot is empty and places it; nullptr when the slot
    // already holds one or `make` gives none. The caller starts the dialog.
    template <class P, class Make>
    P* open(std::shared_ptr<P>& ref, Make&& make) {
        if (ref) return nullptr;
        std::shared_ptr<P> pop = make();
        if (!pop) return nullptr;
        ref = pop;
        if (place_) place_(pop);
        return pop.get();
    }

    // Visits every slot once, in the order added.
    void poll() {
        // A follow-up may add slots; indices stay valid where iterators would not.
        for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->poll();
    }

    // The teardown of one dialog, for a dialog that leaves outside the polling.
    template <class P>
    static void teardown(std::shared_ptr<P>& ref) {
        if (!ref) return;
        std::shared_ptr<P> pop = std::move(ref);
        Tutility::_stopAllMovieClips(*pop);
        pop->setVisible(false);
        pop->_delete();
        if (auto* parent = pop->parent()) parent->removeChild(pop.get());
    }

  private:
    struct AnySlot {
        virtual ~AnySlot() = default;
        virtual void poll() = 0;
    };

    template <class P>
    struct TypedSlot final : AnySlot {
        TypedSlot(std::shared_ptr<P>& r, Slot<P> s) : ref(r), slot(std::move(s)) {}
        void poll() override {
            if (!ref) return;
            // An action may reach the scene switcher or empty the slot; the dialog stays alive
            // until its visit is over.
            std::shared_ptr<P> pop = ref;
            if (pop->stat > 0) {
                ++pop->polls;
                if (slot.beforeStep) slot.beforeStep(*pop);
                pop->play_loop();
                if (slot.act) slot.act(*pop);
                pop->buttonFlg = 0;
                return;
            }
            if (slot.beforeTeardown) slot.beforeTeardown(*pop);
            teardown(ref);
            if (slot.followUp) slot.followUp();
        }
        std::shared_ptr<P>& ref;
        Slot<P> slot;
    };

    Place place_;
    std::vector<std::unique_ptr<AnySlot>> slots_;
};
