/*
 * Joins the sound switches and volume sliders of the menu to the settings in StatusManager. The
 * constructor builds the sliders from drawn parts and shows the stored settings; the first
 * startPop connects touches. A press on a switch only latches a bit, and the owner then calls
 * bgmSwitchSyori or seSwitchSyori to make the change. The touch handlers read the settings at
 * every event, so a change holds from the next touch.
 */
#include "Pop/MenuPop.h"

#include <stdexcept>
#include <string>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/input/MouseEvent.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/SoundBgmSlider.h"
#include "mc/SoundSeSlider.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(MenuPop, "MenuPop");

namespace {

// The drawn parts of a slider move into the slider's own clip, which takes the parts' place.
template <class S>
std::shared_ptr<S> sliderFrom(rt::DisplayObjectContainer& in, const std::string& name, SoundMaster* sound) {
    // Adding a child to the slider takes it out of parts, which is what ends the loop below.
    // Taking child 0 each time keeps the drawing order.
    auto parts = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(in.childByName(name));
    if (!parts) throw std::logic_error("MenuPop: no " + name);
    auto slider = std::make_shared<S>(sound);
    slider->setName(name);
    slider->setX(parts->x());
    slider->setY(parts->y());
    while (parts->numChildren() > 0) slider->addChild(parts->getChildAt(0)->shared_from_this());
    // Read before the removal, so the slider lands at the same depth as the parts it replaces.
    const int at = in.getChildIndex(parts.get());
    in.removeChild(parts.get());
    in.addChildAt(slider, at);
    slider->checkAlreadyInstalled();
    slider->refreshVol();
    return slider;
}

}  // namespace

int MenuPop::firstEntry(int flags) {
    // BTN_CLOSE is not in the list, so flags of 1 give 0, and 1 + 8 + 16 = 25 gives 8. The owner
    // tests the close bit separately.
    for (int bit : ENTRY_ORDER)
        if (flags & bit) return bit;
    return 0;
}

MenuPop::MenuPop() : BasePop("MenuPop") {
    Main& root = Main::root();
    bgmSwitchBtn = mcChild<rt::DisplayObjectContainer>("bgmSwitchBtn");
    seSwitchBtn = mcChild<rt::DisplayObjectContainer>("seSwitchBtn");
    // Both switches are dereferenced below without a check.
    if (!bgmSwitchBtn || !seSwitchBtn) throw std::logic_error("MenuPop: the switches are not drawn");
    soundBgmSlider = sliderFrom<SoundBgmSlider>(*_mc, "soundBgmSlider", root.soundMaster.get());
    soundSeSlider = sliderFrom<SoundSeSlider>(*_mc, "soundSeSlider", root.soundMaster.get());
    soundSeSlider->setTouchSe("SE_BUTTON");

    const StatusManager& sm = root.pro->statusManager;
    // Needs the sliders made above, since showSwitch also sets their disabled bars.
    showSwitch(*bgmSwitchBtn, *soundBgmSlider, sm.soundBgmFlg == StatusManager::SOUND_ON);
    showSwitch(*seSwitchBtn, *soundSeSlider, sm.soundSeFlg == StatusManager::SOUND_ON);

    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("sonotaBtn", 0.9, BTN_SONOTA);
    registButton("reviewBtn", 0.9, BTN_REVIEW);
    registButton("gameSyokaiBtn", 0.9, BTN_GAME_SYOKAI);
    registButton("lineBtn", 0.9, BTN_LINE);
    registButton("shareBtn", 0.9, BTN_SHARE);
    MyClickManager& clicks = *root.myClickManager;
    for (auto& [sw, bit] : {std::pair{bgmSwitchBtn, BTN_BGM}, std::pair{seSwitchBtn, BTN_SE}}) {
        // With its children out of the way, a press anywhere on the drawing counts as one on the
        // switch itself.
        sw->setMouseChildren(false);
        clicks.addEventListenerDown(sw.get(), latch(bit));
        buttons_.push_back(sw);
    }
}

MenuPop::~MenuPop() = default;

void MenuPop::startPop() {
    BasePop::startPop();
    listenSliders();
}

void MenuPop::listenSliders() {
    // A second opening must not register again, or each touch would reach the sliders twice.
    if (listening_) return;
    listening_ = true;
    // Touches anywhere on the menu reach a slider only while its sound is on.
    auto forward = [this](void (BaseSoundSlider::*fn)(const rt::PointerEvent&)) {
        return alive_.wrap([this, fn](rt::MouseEvent& e) {
            const StatusManager& sm = Main::root().pro->statusManager;
            if (sm.soundBgmFlg == StatusManager::SOUND_ON) (soundBgmSlider.get()->*fn)(e);
            if (sm.soundSeFlg == StatusManager::SOUND_ON) (soundSeSlider.get()->*fn)(e);
        });
    };
    MyClickManager& clicks = *Main::root().myClickManager;
    // Registered on the whole dialog, not on the sliders; each slider gets the event and has to
    // judge the position itself.
    clicks.addEventListenerDown(this, forward(&BaseSoundSlider::onDown));
    clicks.addEventListenerUP(this, forward(&BaseSoundSlider::onUp));
    clicks.addEventListenerMove(this, forward(&BaseSoundSlider::onMove));
    clicks.addEventListenerOut(this, forward(&BaseSoundSlider::onOut));
}

void MenuPop::showSwitch(rt::DisplayObjectContainer& sw, BaseSoundSlider& slider, bool on) {
    // Exactly one of the on and off looks is shown; a part that is not drawn is skipped.
    if (auto c = sw.childByName("_on")) c->setVisible(on);
    if (auto c = sw.childByName("onText")) c->setVisible(on);
    if (auto c = sw.childByName("_off")) c->setVisible(!on);
    if (auto c = sw.childByName("offText")) c->setVisible(!on);
    if (auto bar = slider.childByName("disabledBar")) bar->setVisible(!on);
}

void MenuPop::play_loop() {
    BasePop::play_loop();
    if (soundBgmSlider) soundBgmSlider->play_loop();
    if (soundSeSlider) soundSeSlider->play_loop();
}

void MenuPop::bgmSwitchSyori() {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    root.soundMaster->playSE("SE_BUTTON");
    // This is the new state: whatever is not SOUND_ON turns on.
    const bool on = sm.soundBgmFlg != StatusManager::SOUND_ON;
    sm.changeSoundModeBGM(on ? StatusManager::SOUND_ON : StatusManager::SOUND_OFF);
    showSwitch(*bgmSwitchBtn, *soundBgmSlider, on);
}

void MenuPop::seSwitchSyori() {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    // The click is requested before the setting changes, so when effects are being switched off it
    // is still asked for while they are on.
    root.soundMaster->playSE("SE_BUTTON");
    const bool on = sm.soundSeFlg != StatusManager::SOUND_ON;
    sm.changeSoundModeSE(on ? StatusManager::SOUND_ON : StatusManager::SOUND_OFF);
    showSwitch(*seSwitchBtn, *soundSeSlider, on);
}

void MenuPop::_delete() {
    // Ended first, because the touch handlers use the sliders without a null check and the sliders
    // are dropped below.
    alive_.end();
    if (soundBgmSlider) soundBgmSlider->remove();
    if (soundSeSlider) soundSeSlider->remove();
    soundBgmSlider.reset();
    soundSeSlider.reset();
    bgmSwitchBtn.reset();
    seSwitchBtn.reset();
    BasePop::_delete();
}
