#pragma once
// Shows a short effect wherever the player taps, above everything the application root
// holds, from a pool of 30 clips; at most one starts per frame, at the last tap latched.
// Not displayed itself: it listens to the frame event and to taps on the root while on.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Weak.h"
#include "engine/geom/Geom.h"
#include "system/EffectMC.h"

namespace rt {
class DisplayObjectContainer;
class Event;
}  // namespace rt

class TapEffectManager {
  public:
    static constexpr int TAP_CLICK = 1;
    static constexpr int TAP_EFFECT_MAX = 30;

    // What hides effects: each hook true while its cover is shown (the loading curtain,
    // the still interstitial, the maker's full-screen advert and app wall, a video advert).
    struct Covers {
        std::function<bool()> isLoadingShown;
        std::function<bool()> isShownInterAdMC;
        std::function<bool()> isShownJishaZengamen;
        std::function<bool()> isShownJishaWall;
        std::function<bool()> isPlayingVideoAd;
    };

    TapEffectManager(rt::DisplayObjectContainer& root, Covers covers, bool enable = true);
    ~TapEffectManager();
    TapEffectManager(const TapEffectManager&) = delete;
    TapEffectManager& operator=(const TapEffectManager&) = delete;

    void effectEnable();
    void effectDisable();
    bool isEffectEnabled() const { return _isEffectEnabled; }
    void effectAllStop();
    bool checkEffectDispCondition() const;

    // Entries 1 to TAP_EFFECT_MAX; entry 0 stays empty.
    EffectMC* effect(int i) const { return effects[i].get(); }

  private:
    void onTap(rt::Event& e);
    void playLoop(rt::Event& e);

    std::weak_ptr<rt::DisplayObjectContainer> root_;
    Covers covers_;
    std::array<std::shared_ptr<EffectMC>, TAP_EFFECT_MAX + 1> effects;
    int _tapFlg = 0;
    bool _isEffectEnabled = true;
    rt::Point tapPos;
    rt::Liveness alive_;
};
