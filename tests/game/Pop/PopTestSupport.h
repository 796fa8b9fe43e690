/*
 * Records what a dialog asks of its input and scroll helpers. FakeInput::input() builds the
 * callbacks a dialog receives; they write to the FakeInput's lists and to a log shared with each
 * FakeScroll. The callbacks point back to the FakeInput, so it must stay in place and outlive the
 * dialog's listeners.
 */
#pragma once
// Stand-ins for the touch registry and the button manager: registrations become real click
// listeners, so taps go through the runtime's hit testing and the dialogs' tap switches.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Pop/BasePop.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/input/MouseEvent.h"
#include "engine/platform/headless/Headless.h"
#include "support/Taps.h"

struct FakeScroll : PopScroll {
    // The log is held apart from the scroll because the dialog owns the scroll and may destroy it;
    // the counts can still be read afterwards. The weak target doesn't keep the scrolled sprite
    // alive.
    struct Log {
        int created = 0, started = 0, removed = 0, steps = 0;
        std::weak_ptr<rt::Sprite> lastTarget;
    };
    explicit FakeScroll(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void _start() override { ++log->started; }
    void play_loop() override { ++log->steps; }
    void _remove() override { ++log->removed; }
    std::shared_ptr<Log> log;
};

struct FakeInput {
    struct Registration {
        std::string kind;  // "button" or "click"
        double scale = 1;
        std::weak_ptr<rt::DisplayObject> obj;
    };
    std::vector<Registration> registrations;
    std::vector<const rt::DisplayObject*> removedUnder;
    std::vector<std::string> sounds;
    std::shared_ptr<FakeScroll::Log> scroll = std::make_shared<FakeScroll::Log>();

    PopInput input() {
        PopInput in;
        in.addButton = [this](rt::DisplayObjectContainer& b, double scale, PopInput::Handler fn) {
            registrations.push_back({"button", scale, b.weak_from_this()});
            b.addEventListener(rt::MouseEvent::CLICK, [this, fn](rt::Event&) {
                // The sound is noted before the handler runs, and only for buttons; a plain click
                // below leaves no sound.
                sounds.push_back("SE_BUTTON");
                fn();
            });
        };
        in.addClick = [this](rt::DisplayObject& o, PopInput::Handler fn) {
            registrations.push_back({"click", 1, o.weak_from_this()});
            o.addEventListener(rt::MouseEvent::CLICK, [fn](rt::Event&) { fn(); });
        };
        // Only notes the node; the listeners added above stay attached.
        in.removeAll = [this](const rt::DisplayObject& n) { removedUnder.push_back(&n); };
        in.createScroll = [log = scroll](const std::shared_ptr<rt::Sprite>& c) {
            ++log->created;
            log->lastTarget = c;
            return std::make_unique<FakeScroll>(log);
        };
        return in;
    }
    // Returns the first match, as a pointer into the list, which a later registration may
    // invalidate.
    const Registration* find(const rt::DisplayObject* o) const {
        for (auto& r : registrations)
            if (r.obj.lock().get() == o) return &r;
        return nullptr;
    }
};

using testsupport::tapOn;
