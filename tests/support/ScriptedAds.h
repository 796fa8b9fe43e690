#pragma once
// An advert manager whose rewarded videos answer with the answer the test sets: at once, or, while
// `deferred`, when the test calls `answerPending`. It records the placements asked, in order.
#include <string>
#include <vector>

#include "system/Ad/AdManager.h"

namespace testsupport {

class ScriptedAds : public AdManager {
  public:
    void playRewardedAd(const std::string& placement, const VideoCallback& cb) override {
        asked.push_back(placement);
        if (deferred)
            pending = cb;
        else if (cb)
            cb(answer);
    }
    // The waiting video ends with this answer.
    void answerPending(const std::string& result) {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb(result);
    }
    std::string answer = "finished";
    bool deferred = false;
    VideoCallback pending;
    std::vector<std::string> asked;
};

}  // namespace testsupport
