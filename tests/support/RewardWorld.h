#pragma once
// The reward dialogs over the real root (an in-memory save, the shipped tables and symbols),
// hosted by a small scene that records what the dialogs ask of it, with the draws scripted by
// the r each one should return and the rewarded video answering when the test says.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Pop/RewardScene.h"
#include "engine/core/Random.h"
#include "support/CollectionWorld.h"
#include "support/LateAds.h"

namespace testsupport {

class StubRewardScene : public RewardScene {
  public:
    void questHousyuGetStart(int kakuteiNo, int quePowUpFlg) override {
        receipts.emplace_back(kakuteiNo, quePowUpFlg);
    }
    void powerUpStart(int code, int questSlot) override { powerUps.emplace_back(code, questSlot); }
    std::vector<std::pair<int, int>> receipts;
    std::vector<std::pair<int, int>> powerUps;
};

class RewardWorld : public CollectionWorld {
  protected:
    Main& startRewards(bool pictures = false) {
        Main& root = start(pictures);
        auto lateAds = std::make_unique<LateAds>();
        ads = lateAds.get();
        w.root->adManager = std::move(lateAds);
        sm().randomSource = &random;
        return root;
    }
    // The values that make Tutility::getRandom(min, max) return each r in turn.
    struct Draw {
        int r, min, max;
    };
    void script(const std::vector<Draw>& draws) {
        std::vector<double> v;
        for (const Draw& d : draws) v.push_back((d.r - d.min + 0.5) / (d.max - d.min + 1));
        random.set(v);
    }
    template <class P, class... A>
    std::shared_ptr<P> open(A... args) {
        auto pop = place(std::make_shared<P>());
        pop->startPop(args...);
        return pop;
    }

    rt::ScriptedRandom random{{0.0}};
    StubRewardScene rewardScene;
    LateAds* ads = nullptr;
};

}  // namespace testsupport
