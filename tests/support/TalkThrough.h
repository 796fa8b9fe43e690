#pragma once
// Tapping an open conversation through as a player does: a tap once a row has typed, the first
// answer of a choice, the close button of a help the conversation opened; other waits run on by
// frames. Gives the conversation ids the box showed, in order.
#include <vector>

#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "engine/platform/headless/Headless.h"
#include "mc/KaiwaBoxMC.h"
#include "scene/MainScene.h"
#include "support/Taps.h"

namespace testsupport {

// Taps until the box has closed or `limit` frames have passed; `onFrame` runs before each frame
// with the box still open (a test looks at the state in the middle of a conversation with it).
template <class OnFrame>
std::vector<int> talkThrough(rt::Headless& h, MainScene& scene, OnFrame&& onFrame, int limit = 4000) {
    std::vector<int> ids;
    for (int i = 0; i < limit && scene.kaiwaBoxPop; ++i) {
        KaiwaBoxPop& box = *scene.kaiwaBoxPop;
        if (ids.empty() || ids.back() != box.kaiwaId) ids.push_back(box.kaiwaId);
        onFrame(box);
        if (scene.helpPop) {
            if (auto* close = scene.helpPop->_mc->getChildByName("closeBtn")) tapOn(h, *close);
        } else if (box.storyStat == KaiwaBoxPop::STAT_CHOICES && box.choices1Btn &&
                   box.choices1Btn->alpha() >= 1) {
            tapOn(h, *box.choices1Btn);
        } else if (box.storyStat == KaiwaBoxPop::STAT_TAIKI && box.kaiwaBoxMC) {
            tapOn(h, *box.kaiwaBoxMC);
        }
        h.step();
    }
    return ids;
}

inline std::vector<int> talkThrough(rt::Headless& h, MainScene& scene, int limit = 4000) {
    return talkThrough(
        h, scene, [](KaiwaBoxPop&) {}, limit);
}

}  // namespace testsupport
