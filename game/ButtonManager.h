#pragma once
// Turns a drawn clip into a push button: an invisible hit rectangle on top of it, a
// shrink while pressed, a 100 ms guard after the previous accepted press, and on release
// the owner's handler followed by the button's click sound. Touches go through the touch
// registry; the hit area is what the registry sees.
//
// Records are kept by identity without owning the button or its hit area; a record of a
// destroyed button is never used and goes at the next registration.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "system/MyClickManager.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

class ButtonManager {
  public:
    using Handler = MyClick::Handler;
    using PlaySE = std::function<void(const std::string&)>;

    static constexpr int NO_KEY = 99999;

    // clicks: the application's touch registry; playSE: the sound catalogue's playSE.
    ButtonManager(MyClickManager& clicks, PlaySE playSE);

    void addEventListenerDownUp(rt::DisplayObjectContainer* _buttonMC, Handler _function, double _scale = 1,
                                int _key = NO_KEY, const rt::DisplayObject* _hitArea = nullptr,
                                int _center = 1);
    // The empty text silences the button. Registration resets the sound, so call it after.
    void changeSoundEfect(const rt::DisplayObject* button, std::string se = "SE_BUTTON");
    // Milliseconds of the last completed press; 0 during a press; nothing before the first.
    std::optional<int64_t> getTimeSa(const rt::DisplayObject* button) const;
    void removeEventListenerAll(const rt::DisplayObject* container);

    // Buttons that hold records.
    std::size_t buttonCount() const { return buttons_.size(); }

  private:
    using Key = std::weak_ptr<const rt::DisplayObject>;
    struct HitRecord {
        std::weak_ptr<rt::DisplayObjectContainer> button;
        Handler function;
        double effectScale = 1;
        double stdScaleX = 1, stdScaleY = 1;
    };
    struct ButtonRecord {
        std::string sound = "SE_BUTTON";
        int64_t downTime = 0;
        std::optional<int64_t> downTimeSa;
        int64_t oldTapTime = 0;
        int oldTapChancelFlg = 0;
    };

    void onDown(const std::weak_ptr<rt::DisplayObject>& hitArea);
    void onUp(const std::weak_ptr<rt::DisplayObject>& hitArea, rt::MouseEvent& e);
    void onOut(const std::weak_ptr<rt::DisplayObject>& hitArea);
    // The hit area's record when its button is alive and its release is not cancelled
    // (a cancelled release clears the cancel and gives none).
    HitRecord* releasable(const std::shared_ptr<rt::DisplayObject>& hit,
                          std::shared_ptr<rt::DisplayObjectContainer>& button);
    void restore(rt::DisplayObject& hitArea, const HitRecord& r);
    void forgetDead();
    static Key keyOf(const rt::DisplayObject* o);
    static int64_t now();

    MyClickManager& clicks_;
    PlaySE playSE_;
    std::map<Key, HitRecord, std::owner_less<Key>> hitAreas_;
    std::map<Key, ButtonRecord, std::owner_less<Key>> buttons_;
    rt::Liveness alive_;  // the touch registry may outlive the manager
};
