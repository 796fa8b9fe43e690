/*
 * Builds the card once from the status manager, then runs two separate things on it. Name entry
 * collects typed text in a private buffer while a key listener sits on the application, and
 * closing the keyboard puts that buffer through the profileName rules. The stamp award is a small
 * state machine: stampEnsyutuMode arms it and play_loop moves it on by one step per call until
 * ENSYUTU_END. The name is never written back to the status manager here, so storing it is left to
 * the caller.
 */
#include "mc/ProfileMC.h"

#include <algorithm>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "mc/ProfileName.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(ProfileMC, "ProfileMC");

namespace {

constexpr uint32_t BACKSPACE = 8;

}  // namespace

// Event 71 has to be tested before event 16: with 16 and 71 both ended and 106 still open the
// result is STATUS_COOK, and once 106 ends the same call falls through to STATUS_KIGAERU.
int ProfileMC::statusOf(int event16, int event71, int event106) {
    constexpr int END = StatusManager::EVENT_STAT_END;
    if (event71 == END && event106 != END) return STATUS_COOK;
    if (event16 == END) return STATUS_KIGAERU;
    return STATUS_TAIHO;
}

// Needs the library symbol to place the children under exactly these names and types, since they
// are used straight after the lookup.
ProfileMC::ProfileMC() : rt::MovieClip("ProfileMC") {
    Main& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    nameText = std::dynamic_pointer_cast<rt::TextField>(childByName("nameText"));
    syougouText = std::dynamic_pointer_cast<rt::TextField>(childByName("syougouText"));
    kigaeruBtn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("kigaeruBtn"));
    kigaerenaiBtn = childByName("kigaerenaiBtn");
    statusDisp = childByName("statusDisp");
    statusText = std::dynamic_pointer_cast<rt::TextField>(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(statusDisp)->childByName("statusText"));
    nameHitArea = childByName("nameHitArea");
    playerMC = std::dynamic_pointer_cast<PlayerMC>(childByName("playerMC"));
    friendMC = std::dynamic_pointer_cast<FriendMC>(childByName("friendMC"));
    for (int n = 1; n <= STAMP_NUM; ++n)
        stamps[static_cast<std::size_t>(n)] = childByName("stamp" + std::to_string(n));

    nameText->setText(sm.playerName);
    syougouText->setText(sm.playerSyougou);
    // The figures stand still on this card: their clips are stopped and a single pose is set, with
    // no play_loop call for them.
    Tutility::_stopAllMovieClips(*playerMC);
    Tutility::_stopAllMovieClips(*friendMC);
    reloadFigures();
    friendMC->setVisible(!root.pro->checkKameFuzai());
    for (int n = 1; n <= STAMP_NUM; ++n) {
        // Stamps count from 1 and STAMP_BOSS from 0, so stamp 3 reads entry 2, which is boss 8.
        const int boss = STAMP_BOSS[static_cast<std::size_t>(n - 1)];
        // A boss number beyond the end of bossStatVec counts as not beaten, and its stamp stays
        // hidden.
        const bool won = static_cast<std::size_t>(boss) < sm.bossStatVec.size() &&
                         sm.bossStatVec[static_cast<std::size_t>(boss)] == StatusManager::BOSS_STAT_END;
        stamps[static_cast<std::size_t>(n)]->setVisible(won);
    }
    status = statusOf(sm.getEventStat(16), sm.getEventStat(71), sm.getEventStat(106));
    switch (status) {
        case STATUS_COOK:
            statusDisp->setVisible(true);
            statusText->setText("コック中");
            kigaeruBtn->setVisible(false);
            kigaerenaiBtn->setVisible(true);
            break;
        case STATUS_KIGAERU:
            statusDisp->setVisible(false);
            kigaerenaiBtn->setVisible(false);
            kigaeruBtn->setVisible(true);
            break;
        default:
            statusDisp->setVisible(true);
            statusText->setText("タイホ中");
            kigaeruBtn->setVisible(false);
            kigaerenaiBtn->setVisible(true);
            break;
    }
    Tutility::toEnabled(*kigaerenaiBtn, false);
    // Taps on the name count only before an award has begun; every later award state, ENSYUTU_END
    // included, keeps the keyboard shut.
    root.myClickManager->addEventListener(nameHitArea.get(), alive_.wrap([this](rt::MouseEvent&) {
        if (!keyboardOpen_ && stampEnsyutuStat == ENSYUTU_NONE) keyboardOpened();
    }));
    // This listener stays on for the card's whole life; typed() itself drops text that arrives
    // while the keyboard is closed.
    nameText->addEventListener(rt::TextEvent::TEXT_INPUT, alive_.wrap([this](rt::Event& e) {
        if (auto* t = dynamic_cast<rt::TextEvent*>(&e)) typed(t->text);
    }));
}

// An open keyboard's key listener is removed by _delete; one left behind by a card never torn
// down dies with the card's liveness and touches nothing.
ProfileMC::~ProfileMC() = default;

// Each reload must be followed by a pose call, because the diver's holders keep the old outfit's
// pictures until a pose is set again.
void ProfileMC::reloadFigures() {
    const int friendNo = Main::root().pro->statusManager.playerSoubiFriend;
    playerMC->reloadKisekae();
    playerMC->changeVectorTaiki();
    friendMC->reloadKisekae(friendNo);
    friendMC->changeVectorTaiki();
}

std::string ProfileMC::nameShown() const {
    return keyboardOpen_ ? editing_ : std::string(nameText->text());
}

// Editing starts from the text the field shows now, so typing appends to the current name. The
// listener id is kept because keyboardClosed and _delete need it to take the listener off the
// application again.
void ProfileMC::keyboardOpened() {
    keyboardOpen_ = true;
    editing_ = std::string(nameText->text());
    rt::Stage::of(rt::Runtime::current()).setFocus(nameText);
    keyListener_ = rt::Runtime::current().application().addEventListener(
        rt::EventType::KEY_DOWN, alive_.wrap([this](rt::Event& e) {
            auto* k = dynamic_cast<rt::KeyboardEvent*>(&e);
            if (!k || !keyboardOpen_) return;
            if (k->keyCode == rt::Keyboard::ENTER)
                keyboardClosed();
            else if (k->keyCode == BACKSPACE)
                backspace();
        }));
}

void ProfileMC::typed(const std::string& utf8) {
    if (!keyboardOpen_) return;
    editing_ += utf8;
    nameText->setText(editing_);
}

// Takes back one whole code point, not one byte. UTF-8 continuation bytes have the top bits 10, so
// the loop steps left over them to the lead byte: for E3 81 82 it goes from 82 past 81 to E3 and
// erases all three.
void ProfileMC::backspace() {
    if (editing_.empty()) return;
    std::size_t at = editing_.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(editing_[at]) & 0xC0) == 0x80) --at;
    editing_.erase(at);
    nameText->setText(editing_);
}

// Closing twice is harmless, as the second call returns at the flag. The cleaned name goes only to
// the field; an entry with nothing left after cleaning brings the stored name back.
void ProfileMC::keyboardClosed() {
    if (!keyboardOpen_) return;
    keyboardOpen_ = false;
    if (keyListener_ != 0) rt::Runtime::current().application().removeEventListener(keyListener_);
    keyListener_ = 0;
    auto& stage = rt::Stage::of(rt::Runtime::current());
    // Focus is given up only if the name field still holds it, so another field that took it
    // meanwhile keeps it.
    if (stage.focus() == nameText) stage.setFocus(nullptr);
    nameText->setText(profileName::onKeyboardClosed(editing_, Main::root().pro->statusManager.playerName));
    editing_.clear();
}

// Arms the award for stamp n; a number outside 1 to STAMP_NUM changes nothing. Mouse input to the
// card is switched off here, and nothing in this class switches it on again.
void ProfileMC::stampEnsyutuMode(int n) {
    if (n < 1 || n > STAMP_NUM) return;
    setMouseChildren(false);
    setMouseEnabled(false);
    ensyutuNo = n;
    auto& stamp = *stamps[static_cast<std::size_t>(n)];
    stamp.setVisible(true);
    stamp.setScaleX(1.5);
    stamp.setScaleY(1.5);
    stamp.setAlpha(0);
    stampEnsyutuStat = ENSYUTU_WAIT;
    stampStep_ = 0;
    syougouEnsyutuStat = 1;
    delayCnt = 0;
}

// Expects one call per frame, since the waits are measured against the frame rate. Before an award
// and after its end it returns at once, so it may be called all the time.
void ProfileMC::play_loop() {
    if (stampEnsyutuStat == ENSYUTU_NONE || stampEnsyutuStat == ENSYUTU_END) return;
    const int fps = Main::root().fps;
    auto& stamp = *stamps[static_cast<std::size_t>(ensyutuNo)];
    switch (stampEnsyutuStat) {
        case ENSYUTU_WAIT:
            // The count must exceed half a second's frames: at 30 frames per second the 16th call
            // moves on.
            if (++delayCnt > fps / 2) {
                delayCnt = 0;
                stampEnsyutuStat = ENSYUTU_STAMP;
            }
            break;
        case ENSYUTU_STAMP: {
            // Counted in steps so that the 24th step lands exactly at scale 1 and opacity 1.
            ++stampStep_;
            // The stamp shrinks from 1.5 to 1 while it fades in; at step 12 it stands at scale
            // 1.25 and opacity 0.5.
            const double s = 1.5 - 0.5 / 24 * stampStep_;
            stamp.setScaleX(s);
            stamp.setScaleY(s);
            stamp.setAlpha(std::min(1.0, stampStep_ / 24.0));
            if (stampStep_ >= 24) {
                stamp.setScaleX(1);
                stamp.setScaleY(1);
                stamp.setAlpha(1);
                Main::root().soundMaster->playSE("SE_pon");
                delayCnt = 0;
                stampEnsyutuStat = ENSYUTU_SYOUGOU;
            }
            break;
        }
        case ENSYUTU_SYOUGOU:
            // Three sub-steps: 1 fades the old title out, 2 holds it blank for six calls, 3 fades
            // the new one in. The text is swapped only at opacity 0, so the change itself is not
            // seen.
            if (syougouEnsyutuStat == 1) {
                syougouText->setAlpha(syougouText->alpha() - 1.0 / 8);
                if (syougouText->alpha() <= 0) {
                    syougouText->setAlpha(0);
                    syougouText->setText(
                        StatusManager::PLAYER_SYOUGOU_VEC[static_cast<std::size_t>(ensyutuNo)]);
                    syougouEnsyutuStat = 2;
                    delayCnt = 0;
                }
            } else if (syougouEnsyutuStat == 2) {
                if (++delayCnt >= 6) {
                    delayCnt = 0;
                    syougouEnsyutuStat = 3;
                }
            } else {
                syougouText->setAlpha(syougouText->alpha() + 1.0 / 8);
                if (syougouText->alpha() >= 1) {
                    syougouText->setAlpha(1);
                    stampEnsyutuStat = ENSYUTU_CLOSE_WAIT;
                }
            }
            break;
        case ENSYUTU_CLOSE_WAIT:
            if (++delayCnt > fps) {
                delayCnt = 0;
                stampEnsyutuStat = ENSYUTU_END;
            }
            break;
        default:
            break;
    }
}

// Unlike keyboardClosed this drops an open entry without cleaning it or updating the field, so
// close the keyboard first if the typed name is to be kept.
void ProfileMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    if (keyListener_ != 0) rt::Runtime::current().application().removeEventListener(keyListener_);
    keyListener_ = 0;
    keyboardOpen_ = false;
    if (Main::running()) Main::root().myClickManager->removeEventListenerAll(this);
}
