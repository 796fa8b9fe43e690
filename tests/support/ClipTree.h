#pragma once
// A small tree of clips for the clip helpers' tests:
//   root (clip, 5 frames)
//     box (sprite)          -> inBox (clip, 5 frames)
//     child (clip, 5 frames) -> grandchild (clip, 5 frames)
//     label (text field)
// Every clip stands on frame 3 and plays. Needs a current runtime.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Symbol.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"

namespace cliptree {

inline std::shared_ptr<rt::MovieClip> clip(const std::string& name, int frames = 5) {
    auto s = std::make_shared<rt::Symbol>();
    s->name = name;
    s->frames = frames;
    s->frameLabels.assign(frames, "");
    s->scripts.assign(frames, {});
    auto mc = std::make_shared<rt::MovieClip>(std::shared_ptr<const rt::Symbol>(s));
    mc->setName(name);
    return mc;
}

struct ClipTree {
    explicit ClipTree(rt::Headless& h) {
        h.runtime().provide(std::make_shared<rt::Library>());
        root = clip("root");
        box = std::make_shared<rt::Sprite>();
        box->setName("box");
        inBox = clip("inBox");
        child = clip("child");
        grandchild = clip("grandchild");
        label = std::make_shared<rt::TextField>();
        root->addChild(box);
        box->addChild(inBox);
        root->addChild(child);
        child->addChild(grandchild);
        root->addChild(label);
        for (auto* mc : clips()) mc->gotoAndPlay(3);
    }
    std::vector<rt::MovieClip*> clips() const {
        return {root.get(), inBox.get(), child.get(), grandchild.get()};
    }

    std::shared_ptr<rt::MovieClip> root, inBox, child, grandchild;
    std::shared_ptr<rt::Sprite> box;
    std::shared_ptr<rt::TextField> label;
};

}  // namespace cliptree
