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

// Each answer a rewarded video can give, whether it pays, and whether the player is told that no
// video came (only "finished", in lower case, pays; a cancel is the player's own and says nothing).
struct VideoAnswer {
    const char* answer;
    bool paid;
    bool notice;
};
inline const std::vector<VideoAnswer> VIDEO_ANSWERS{{"finished", true, false},
                                                    {"canceled", false, false},
                                                    {"failed", false, true},
                                                    {"timeout", false, true},
                                                    {"FINISHED", false, true}};

}  // namespace testsupport
