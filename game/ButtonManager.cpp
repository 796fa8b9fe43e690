/*
 * Keeps two maps: one record per hit area with the handler and scales, one per button with its
 * sound and press times. Registration fills both and hooks the hit area to the touch registry; a
 * touch then finds the hit record and, through its weak link, the button. onDown shrinks the
 * button, while onUp and onOut go through releasable before they restore it. A refused press sets
 * a cancel mark that the next release or out consumes.
 */
#include "ButtonManager.h"

#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/MovieClip.h"

namespace {

// Only the rectangle of the image matters; a transparent pixel serves when the library
// declares no image of that name.
std::shared_ptr<rt::BitmapData> dummyBitmap() {
    auto& lib = rt::Library::current();
    if (lib.hasBitmap("scrollDummyBmp")) return lib.bitmapData("scrollDummyBmp");
    return std::make_shared<rt::BitmapData>(1, 1, true, 0x00000000);
}

}  // namespace

ButtonManager::ButtonManager(MyClickManager& clicks, PlaySE playSE)
    : clicks_(clicks), playSE_(std::move(playSE)) {}

// Null gives an empty key. The maps order keys by owner, so a key keeps its place after its object
// has died.
ButtonManager::Key ButtonManager::keyOf(const rt::DisplayObject* o) {
    return o ? Key(const_cast<rt::DisplayObject*>(o)->sharedSelf()) : Key();
}

int64_t ButtonManager::now() {
    return rt::Runtime::current().clock().monotonicMs();
}

void ButtonManager::forgetDead() {
    std::erase_if(hitAreas_, [](const auto& kv) { return kv.first.expired() || kv.second.button.expired(); });
    std::erase_if(buttons_, [](const auto& kv) { return kv.first.expired(); });
}

void ButtonManager::addEventListenerDownUp(rt::DisplayObjectContainer* _buttonMC, Handler _function,
                                           double _scale, int _key, const rt::DisplayObject* _hitArea,
                                           int _center) {
    if (!_buttonMC) return;
    forgetDead();
    const rt::DisplayObject& sizeOf = _hitArea ? *_hitArea : *_buttonMC;
    // A child is sized in the button's own coordinates, so the button's scale is divided out: a
    // button 200 wide at scale 0.5 needs 400 to cover it.
    const double w = sizeOf.width() / _buttonMC->scaleX();
    const double h = sizeOf.height() / _buttonMC->scaleY();

    auto hitArea = std::make_shared<rt::MovieClip>();
    hitArea->setName("hitArea");
    hitArea->setMouseChildren(false);
    auto bmp = std::make_shared<rt::Bitmap>(dummyBitmap());
    bmp->setWidth(w);
    bmp->setHeight(h);
    double x = 0, y = 0;
    // _center tells where the button's origin lies: 1 centre, 2 middle of the right edge, 3 of the
    // left, 4 of the top, 5 of the bottom, else the top left corner. At 200 x 80, case 1 starts
    // the rectangle at -100, -40.
    switch (_center) {
        case 1:
            x = -w / 2, y = -h / 2;
            break;
        case 2:
            x = -w, y = -h / 2;
            break;
        case 3:
            x = 0, y = -h / 2;
            break;
        case 4:
            x = -w / 2, y = 0;
            break;
        case 5:
            x = -w / 2, y = -h;
            break;
        default:
            break;
    }
    bmp->setX(x);
    bmp->setY(y);
    hitArea->addChild(bmp);
    _buttonMC->addChild(hitArea);

    std::weak_ptr<rt::DisplayObject> weakHit = hitArea;
    clicks_.addEventListenerDownUp(hitArea.get(),
                                   alive_.wrap([this, weakHit](rt::MouseEvent&) { onDown(weakHit); }),
                                   alive_.wrap([this, weakHit](rt::MouseEvent& e) { onUp(weakHit, e); }));
    clicks_.addEventListenerOut(hitArea.get(),
                                alive_.wrap([this, weakHit](rt::MouseEvent&) { onOut(weakHit); }));

    HitRecord r;
    r.button = std::static_pointer_cast<rt::DisplayObjectContainer>(_buttonMC->sharedSelf());
    r.function = std::move(_function);
    r.effectScale = _scale;
    // The resting scale is taken once, here; a later press or release writes it back over any
    // scale set since.
    r.stdScaleX = _buttonMC->scaleX();
    r.stdScaleY = _buttonMC->scaleY();
    hitAreas_[Key(hitArea)] = std::move(r);
    ButtonRecord& b = buttons_[keyOf(_buttonMC)];
    // The guard starts at registration, so a press in the first 100 ms is refused too.
    b.oldTapTime = now();
    b.oldTapChancelFlg = 0;
    changeSoundEfect(_buttonMC);

    if (_key != NO_KEY) clicks_.setKey(hitArea.get(), _key);
}

void ButtonManager::changeSoundEfect(const rt::DisplayObject* button, std::string se) {
    if (!button) return;
    buttons_[keyOf(button)].sound = std::move(se);
}

std::optional<int64_t> ButtonManager::getTimeSa(const rt::DisplayObject* button) const {
    if (!button) return std::nullopt;
    auto it = buttons_.find(keyOf(button));
    return it == buttons_.end() ? std::nullopt : it->second.downTimeSa;
}

void ButtonManager::onDown(const std::weak_ptr<rt::DisplayObject>& weakHit) {
    auto hit = weakHit.lock();
    auto it = hit ? hitAreas_.find(Key(hit)) : hitAreas_.end();
    if (it == hitAreas_.end()) return;
    auto button = it->second.button.lock();
    if (!button) return;
    ButtonRecord& b = buttons_[Key(button)];
    const int64_t t = now();
    // Refused presses leave oldTapTime alone: with one accepted at 1000, presses at 1060 and 1090
    // are refused and one at 1100 is accepted.
    if (t - b.oldTapTime < 100) {
        b.oldTapChancelFlg = 1;
        return;
    }
    const double s = it->second.effectScale;
    // The hit area grows as the button shrinks, so its size on screen holds: at 0.9 it is scaled
    // by 1.11. Otherwise a finger near the edge would fall outside on pressing.
    hit->setScale(1 / s);
    button->setScaleX(it->second.stdScaleX * s);
    button->setScaleY(it->second.stdScaleY * s);
    b.downTime = t;
    b.downTimeSa = 0;
    b.oldTapTime = t;
}

void ButtonManager::restore(rt::DisplayObject& hit, const HitRecord& r) {
    hit.setScale(1);
    if (auto button = r.button.lock()) {
        button->setScaleX(r.stdScaleX);
        button->setScaleY(r.stdScaleY);
    }
}

ButtonManager::HitRecord* ButtonManager::releasable(const std::shared_ptr<rt::DisplayObject>& hit,
                                                    std::shared_ptr<rt::DisplayObjectContainer>& button) {
    auto it = hit ? hitAreas_.find(Key(hit)) : hitAreas_.end();
    if (it == hitAreas_.end()) return nullptr;
    button = it->second.button.lock();
    if (!button) return nullptr;
    ButtonRecord& b = buttons_[Key(button)];
    if (b.oldTapChancelFlg > 0) {
        b.oldTapChancelFlg = 0;
        return nullptr;
    }
    return &it->second;
}

void ButtonManager::onUp(const std::weak_ptr<rt::DisplayObject>& weakHit, rt::MouseEvent& e) {
    auto hit = weakHit.lock();
    std::shared_ptr<rt::DisplayObjectContainer> button;
    HitRecord* rec = releasable(hit, button);
    if (!rec) return;
    // Scale and press time are settled before the handler, which may read them: down at 5000 and
    // up at 5180 gives 180.
    restore(*hit, *rec);
    ButtonRecord& b = buttons_[Key(button)];
    b.downTimeSa = now() - b.downTime;
    // The handler may register or sweep buttons: keep what the sound needs first.
    Handler fn = rec->function;
    std::weak_ptr<rt::DisplayObjectContainer> weakButton = button;
    if (fn) fn(e);
    std::string sound;
    // find, unlike [], does not bring back a record the handler swept; a sound changed by the
    // handler is the one played.
    if (auto bt = buttons_.find(Key(weakButton)); bt != buttons_.end()) sound = bt->second.sound;
    if (!sound.empty() && playSE_) playSE_(sound);
}

// Leaving the hit area gives the scale back without the handler, the sound or a new press time.
void ButtonManager::onOut(const std::weak_ptr<rt::DisplayObject>& weakHit) {
    auto hit = weakHit.lock();
    std::shared_ptr<rt::DisplayObjectContainer> button;
    if (HitRecord* rec = releasable(hit, button)) restore(*hit, *rec);
}

void ButtonManager::removeEventListenerAll(const rt::DisplayObject* container) {
    if (!container) return;
    clicks_.removeEventListenerAll(container);
    auto below = [container](const rt::DisplayObject* o) {
        // The walk starts at the parent, so the container does not count as below itself.
        for (const rt::DisplayObject* p = o ? o->parent() : nullptr; p; p = p->parent())
            if (p == container) return true;
        return false;
    };
    std::erase_if(hitAreas_, [&](const auto& kv) {
        auto b = kv.second.button.lock();
        return !b || below(b.get());
    });
    std::erase_if(buttons_, [&](const auto& kv) {
        auto b = kv.first.lock();
        return !b || below(b.get());
    });
}
