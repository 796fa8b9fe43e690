#pragma once
// Listener lists by event type. A listener may carry a key (adding the same key twice
// counts once) and a lifetime (a listener whose owner is gone is never called).
// The list tolerates additions and removals during dispatch: listeners added during a
// dispatch are not called by it, listeners removed during it are not called after.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace rt {

using ListenerId = uint64_t;

// Identifies a listener for de-duplication and removal: an object and a tag
// (usually the member function it calls).
struct ListenerKey {
    const void* object = nullptr;
    std::array<unsigned char, 16> tag{};

    bool empty() const { return object == nullptr; }
    bool operator==(const ListenerKey&) const = default;

    template <class T, class M>
    static ListenerKey of(const T* obj, M method) {
        static_assert(sizeof(M) <= 16, "member pointer too large for a listener key");
        ListenerKey k;
        k.object = obj;
        std::memcpy(k.tag.data(), &method, sizeof(M));
        return k;
    }
    static ListenerKey of(const void* obj, uint64_t tag = 0) {
        ListenerKey k;
        k.object = obj;
        std::memcpy(k.tag.data(), &tag, sizeof(tag));
        return k;
    }
};

struct ListenerOptions {
    ListenerKey key;
    std::weak_ptr<const void> life;  // empty: lives until removed
    bool hasLife = false;
    bool capture = false;
    int priority = 0;

    static ListenerOptions keyed(ListenerKey k) {
        ListenerOptions o;
        o.key = k;
        return o;
    }
    template <class T>
    ListenerOptions& lifetime(const std::shared_ptr<T>& owner) {
        life = std::static_pointer_cast<const void>(std::shared_ptr<const T>(owner));
        hasLife = true;
        return *this;
    }
    template <class T>
    ListenerOptions& lifetime(const std::weak_ptr<T>& owner) {
        return lifetime(owner.lock());
    }
};

class EventDispatcher {
  public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Returns the listener's id; with a key already registered for the type and phase,
    // returns the existing id and changes nothing.
    virtual ListenerId addEventListener(std::string_view type, Listener fn, ListenerOptions opts = {});
    virtual bool removeEventListener(ListenerId id);
    virtual bool removeEventListener(std::string_view type, const ListenerKey& key, bool capture = false);
    virtual void removeAllEventListeners();
    bool hasEventListener(std::string_view type) const;
    bool hasListener(ListenerId id) const;
    std::size_t listenerCount(std::string_view type) const;

    // Calls a member function of an object held by shared_ptr, keyed by that pair and
    // living as long as the object.
    template <class T, class E = Event>
    ListenerId listen(std::string_view type, const std::shared_ptr<T>& obj, void (T::*method)(E&),
                      bool capture = false, int priority = 0) {
        ListenerOptions o = ListenerOptions::keyed(ListenerKey::of(obj.get(), method));
        o.lifetime(obj).capture = capture;
        o.priority = priority;
        std::weak_ptr<T> weak = obj;
        return addEventListener(
            type,
            [weak, method](Event& e) {
                if (auto self = weak.lock()) ((*self).*method)(static_cast<E&>(e));
            },
            std::move(o));
    }
    template <class T, class E = Event>
    bool unlisten(std::string_view type, const T* obj, void (T::*method)(E&), bool capture = false) {
        return removeEventListener(type, ListenerKey::of(obj, method), capture);
    }

    // Calls this dispatcher's listeners only (no tree). Returns false when the default
    // was prevented.
    virtual bool dispatchEvent(Event& e);

    // Runs the listeners of one phase on this dispatcher as the current target.
    void invokeListeners(Event& e, bool capturePhase);

  private:
    struct Record {
        ListenerId id;
        std::shared_ptr<Listener> fn;
        ListenerKey key;
        std::weak_ptr<const void> life;
        bool hasLife;
        bool capture;
        int priority;
        bool removed = false;
    };
    struct TypeList {
        std::string type;
        std::vector<Record> records;
        int dispatching = 0;
        bool needsCompaction = false;
    };

    TypeList* find(std::string_view type);
    const TypeList* find(std::string_view type) const;
    void compact(TypeList& list);

    std::vector<std::unique_ptr<TypeList>> lists_;
};

}  // namespace rt
