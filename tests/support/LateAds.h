#pragma once
// An advert manager whose rewarded video answers when the test says.
#include <string>

#include "system/Ad/AdManager.h"

namespace testsupport {

class LateAds : public AdManager {
  public:
    void playRewardedAd(const std::string& name, const VideoCallback& cb) override {
        placement = name;
        pending = cb;
        ++requests;
    }
    void answer(const std::string& r) {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb(r);
    }
    std::string placement;
    VideoCallback pending;
    int requests = 0;
};

}  // namespace testsupport
