/*
 * Keeps one list of records per event type and calls those that match an event, highest priority
 * first. Removal marks a record and drops its function; compact() erases marked records and sorts
 * the list again, but only when no dispatch is walking it, so running loops keep valid indices.
 * Each TypeList sits behind its own unique_ptr and is not erased before the dispatcher goes, so a
 * pointer from find() survives listeners that add new types.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <atomic>

namespace rt {

namespace {
// Shared by all dispatchers, so an id handed out by one does not match a listener of another.
std::atomic<ListenerId> nextListenerId{1};
}

EventDispatcher::TypeList* EventDispatcher::find(std::string_view type) {
    for (auto& l : lists_)
        if (l->type == type) return l.get();
    return nullptr;
}

const EventDispatcher::TypeList* EventDispatcher::find(std::string_view type) const {
    for (const auto& l : lists_)
        if (l->type == type) return l.get();
    return nullptr;
}

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener fn, ListenerOptions opts) {
    TypeList* list = find(type);
    if (!list) {
        lists_.push_back(std::make_unique<TypeList>());
        list = lists_.back().get();
        list->type = std::string(type);
    }
    // Without a key nothing is compared, and a function added twice is called twice.
    if (!opts.key.empty()) {
        for (const auto& r : list->records)
            if (!r.removed && r.capture == opts.capture && r.key == opts.key) return r.id;
    }
    Record rec{nextListenerId++, std::make_shared<Listener>(std::move(fn)),
               opts.key,         std::move(opts.life),
               opts.hasLife,     opts.capture,
               opts.priority};
    ListenerId id = rec.id;
    // Higher priority first; equal priorities keep the order of registration.
    auto pos = std::find_if(list->records.begin(), list->records.end(),
                            [&](const Record& r) { return r.priority < rec.priority; });
    if (list->dispatching > 0) {
        // Inserting in the middle would shift the indices a running dispatch walks;
        // appending keeps them stable and the new listener is beyond that dispatch's end.
        list->records.push_back(std::move(rec));
        // The flag also brings on the sort: with priorities 5 and 1 in place, an appended 3 gives
        // 5, 1, 3 until compact() makes it 5, 3, 1.
        list->needsCompaction = true;
    } else {
        list->records.insert(pos, std::move(rec));
    }
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& l : lists_) {
        for (auto& r : l->records) {
            if (r.id == id && !r.removed) {
                r.removed = true;
                r.fn = nullptr;
                l->needsCompaction = true;
                // This may erase the record r refers to, so the method returns without touching it
                // again.
                if (l->dispatching == 0) compact(*l);
                return true;
            }
        }
    }
    return false;
}

bool EventDispatcher::removeEventListener(std::string_view type, const ListenerKey& key, bool capture) {
    TypeList* list = find(type);
    if (!list) return false;
    for (auto& r : list->records) {
        if (!r.removed && r.capture == capture && r.key == key) {
            r.removed = true;
            r.fn = nullptr;
            list->needsCompaction = true;
            if (list->dispatching == 0) compact(*list);
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : lists_) {
        for (auto& r : l->records) {
            r.removed = true;
            r.fn = nullptr;
        }
        l->needsCompaction = true;
        // A list in the middle of a dispatch keeps its marked records until that dispatch ends;
        // the others are emptied at once.
        if (l->dispatching == 0) compact(*l);
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return listenerCount(type) > 0;
}

bool EventDispatcher::hasListener(ListenerId id) const {
    for (const auto& l : lists_)
        for (const auto& r : l->records)
            if (r.id == id) return !r.removed;
    return false;
}

std::size_t EventDispatcher::listenerCount(std::string_view type) const {
    const TypeList* list = find(type);
    if (!list) return 0;
    // Records of expired owners stay in the list until a dispatch or a removal marks them, so they
    // are left out of the count here.
    std::size_t n = 0;
    for (const auto& r : list->records)
        if (!r.removed && !(r.hasLife && r.life.expired())) ++n;
    return n;
}

void EventDispatcher::compact(TypeList& list) {
    if (!list.needsCompaction) return;
    std::erase_if(list.records, [](const Record& r) { return r.removed; });
    // Listeners appended during a dispatch take their place by priority now.
    std::stable_sort(list.records.begin(), list.records.end(),
                     [](const Record& a, const Record& b) { return a.priority > b.priority; });
    list.needsCompaction = false;
}

void EventDispatcher::invokeListeners(Event& e, bool capturePhase) {
    TypeList* list = find(e.type());
    if (!list || list->records.empty()) return;
    e.setCurrentTarget(this);
    // A count, not a flag: a listener may dispatch the same type on this object again, and only
    // the outermost call may compact.
    ++list->dispatching;
    const std::size_t end = list->records.size();
    for (std::size_t i = 0; i < end; ++i) {
        // This reference is good only until the listener is called, since a listener that adds
        // another can make the vector reallocate.
        Record& r = list->records[i];
        if (r.removed || r.capture != capturePhase) continue;
        if (r.hasLife && r.life.expired()) {
            r.removed = true;
            r.fn = nullptr;
            list->needsCompaction = true;
            continue;
        }
        // Hold a reference: the listener may remove itself (resetting its slot) while running.
        std::shared_ptr<Listener> fn = r.fn;
        (*fn)(e);
        if (e.immediatePropagationStopped()) break;
    }
    --list->dispatching;
    if (list->dispatching == 0) compact(*list);
}

bool EventDispatcher::dispatchEvent(Event& e) {
    e.setTarget(this);
    e.setPhase(EventPhase::AtTarget);
    // Passing false skips the records registered for capture.
    invokeListeners(e, false);
    e.setPhase(EventPhase::None);
    return !e.isDefaultPrevented();
}

}  // namespace rt
