/*
 * Takes a name from the keyboard and checks it before the owner may propose it. The field is
 * either in the placeholder state or shows typed_, and showPlaceholder and showTyped are the two
 * places that switch between them, keeping flag, text and opacity in step. Key and text listeners
 * exist only while the keyboard is up. Text is UTF-8 but limits count UTF-16 units, so the helpers
 * step over whole characters. The length is limited while typing, when the keyboard goes away and
 * again in ketteiSyori.
 */
#include "Pop/FirstSetupPop.h"

#include <stdexcept>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "mc/PlayerMC.h"
#include "system/Ad/AdManager.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(FirstSetupPop, "FirstSetupPop");

namespace {

constexpr uint32_t KEY_BACKSPACE = 8;

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The UTF-16 units of the character that starts with this byte.
std::size_t unitsOf(unsigned char lead) {
    // Lead bytes from 0xF0 start four-byte characters, which UTF-16 writes as a surrogate pair.
    return lead >= 0xF0 ? 2 : 1;
}

bool isAsciiSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string FirstSetupPop::cleanName(std::string_view s) {
    static constexpr std::string_view IDEOGRAPHIC_SPACE = "\xE3\x80\x80";
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // Near the end substr returns fewer than three bytes and simply does not match. 0xE3 can
        // only be a lead byte, so a match never starts inside another character.
        if (s.substr(i, IDEOGRAPHIC_SPACE.size()) == IDEOGRAPHIC_SPACE) {
            i += IDEOGRAPHIC_SPACE.size();
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (!isAsciiSpace(c)) out.push_back(s[i]);
        ++i;
    }
    return out;
}

std::size_t FirstSetupPop::utf16Length(std::string_view s) {
    std::size_t n = 0;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        // Only lead bytes count: the placeholder has 9 bytes in 3 characters and gives 3.
        if (!isContinuation(c)) n += unitsOf(c);
    }
    return n;
}

std::string FirstSetupPop::cutUnits(std::string_view s, std::size_t units) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (isContinuation(c)) continue;
        // A character that would pass the limit is left out whole. With a limit of 6, five letters
        // and an emoji make 5 + 2 units, so only the five letters are returned.
        if (used + unitsOf(c) > units) return std::string(s.substr(0, i));
        used += unitsOf(c);
    }
    return std::string(s);
}

FirstSetupPop::FirstSetupPop() : BasePop("FirstSetupPop") {
    ketteiBtn = mcChild<rt::DisplayObjectContainer>("ketteiBtn");
    nameBox = mcChild<rt::DisplayObjectContainer>("nameBox");
    focusOut = mcChild<rt::DisplayObjectContainer>("focusOut");
    nameDisp = mcChild<rt::TextField>("nameDisp");
    errorText = mcChild<rt::MovieClip>("errorText");
    player = mcChild<PlayerMC>("player");
    // The methods below use these clips mostly without null checks, so a missing one stops
    // construction here.
    if (!nameDisp || !errorText || !nameBox)
        throw std::logic_error("FirstSetupPop: the name field is not drawn");
    nameDisp->setWordWrap(false);
    nameDisp->setMultiline(false);
    nameDisp->setMouseEnabled(false);
    errorText->gotoAndStop(1);
    errorText->setMouseEnabled(false);
    errorText->setMouseChildren(false);
    if (player) {
        player->changeVectorTaiki();
        player->stop();
    }
    registButton("ketteiBtn", 0.9, BTN_KETTEI);
    MyClickManager& clicks = *Main::root().myClickManager;
    clicks.addEventListener(nameBox.get(), alive_.wrap([this](rt::MouseEvent&) { softKeyboardActivate(); }));
    buttons_.push_back(nameBox);
    // A tap anywhere else on the dialog puts the keyboard away; the decide button leaves it up.
    clicks.addEventListener(_mc.get(), alive_.wrap([this](rt::MouseEvent& e) {
        // The object hit may lie deep inside the field or the button, so its parents are searched
        // too.
        auto hit = e.targetObject();
        for (auto* n = hit.get(); n; n = n->parent())
            if (n == nameBox.get() || n == ketteiBtn.get()) return;
        softKeyboardDeactivate();
    }));
    showPlaceholder();
}

FirstSetupPop::~FirstSetupPop() {
    listenKeys(false);
}

void FirstSetupPop::startPop() {
    BasePop::startPop();
    Main& root = Main::root();
    if (root.adManager) root.adManager->closeFooter();
    root.KeyDownEventDisable();
}

void FirstSetupPop::closePop() {
    // The keyboard goes first, which removes its listeners and gives up the focus while the field
    // still exists.
    if (keyboard_) softKeyboardDeactivate();
    BasePop::closePop();
    Main::root().KeyDownEventEnable();
}

void FirstSetupPop::_delete() {
    // This has to come before nameDisp is reset, because removing the text listener and the focus
    // needs the field. The later call from the destructor then finds nothing to do.
    listenKeys(false);
    alive_.end();
    nameDisp.reset();
    errorText.reset();
    player.reset();
    ketteiBtn.reset();
    nameBox.reset();
    focusOut.reset();
    BasePop::_delete();
}

void FirstSetupPop::showPlaceholder() {
    // The flag, not the text, marks this state, so a player may type the default name as a real
    // one.
    placeholder_ = true;
    typed_.clear();
    nameDisp->setText(PLACEHOLDER);
    nameDisp->setAlpha(PLACEHOLDER_ALPHA);
}

void FirstSetupPop::showTyped(std::string_view s) {
    placeholder_ = false;
    // The view may point into typed_ itself, as it does from deleteBack, so a separate string is
    // built before the assignment.
    typed_ = std::string(s);
    nameDisp->setText(typed_);
    nameDisp->setAlpha(1);
}

void FirstSetupPop::listenKeys(bool on) {
    rt::Runtime* current = rt::Runtime::currentOrNull();
    // The destructor can come here when no runtime is current; there is then nothing to unregister
    // from.
    if (!current) return;
    rt::Runtime& runtime = *current;
    // A nonzero keyListener_ doubles as the sign that the listeners are on, so repeated calls with
    // the same value change nothing.
    if (on && !keyListener_) {
        keyListener_ =
            runtime.application().addEventListener(rt::EventType::KEY_DOWN, alive_.wrap([this](rt::Event& e) {
                auto& k = static_cast<rt::KeyboardEvent&>(e);
                if (k.keyCode == KEY_BACKSPACE) {
                    deleteBack();
                } else if (k.keyCode == rt::Keyboard::ENTER || k.keyCode == rt::Keyboard::BACK) {
                    // The back key puts the keyboard away before anything else sees it.
                    e.preventDefault();
                    softKeyboardDeactivate();
                }
            }));
        textListener_ = nameDisp->addEventListener(
            rt::TextEvent::TEXT_INPUT,
            alive_.wrap([this](rt::Event& e) { inputText(static_cast<rt::TextEvent&>(e).text); }));
        rt::Stage::of(runtime).setFocus(nameDisp);
    } else if (!on && keyListener_) {
        runtime.application().removeEventListener(keyListener_);
        keyListener_ = 0;
        if (nameDisp) {
            nameDisp->removeEventListener(textListener_);
            auto& stage = rt::Stage::of(runtime);
            // The focus is cleared only if this field still holds it, so another object's focus is
            // left alone.
            if (stage.focus() == nameDisp) stage.setFocus(nullptr);
        }
        textListener_ = 0;
    }
}

void FirstSetupPop::softKeyboardActivate() {
    if (keyboard_ || stat != 1) return;
    keyboard_ = true;
    if (placeholder_) showTyped("");
    listenKeys(true);
}

void FirstSetupPop::softKeyboardDeactivate() {
    if (!keyboard_) return;
    keyboard_ = false;
    listenKeys(false);
    if (typed_.empty()) {
        showPlaceholder();
        return;
    }
    // White space still counts here: "ab cdefg" has 8 units and is cut to "ab cde", which
    // ketteiSyori later cleans to "abcde".
    if (utf16Length(typed_) > NAME_UNITS_MAX) showTyped(cutUnits(typed_, NAME_UNITS_MAX));
}

void FirstSetupPop::inputText(std::string_view s) {
    if (!keyboard_) return;
    // Line breaks never enter a one-line field.
    std::string add;
    for (char c : s)
        if (c != '\n' && c != '\r') add.push_back(c);
    // The joined text is cut from its end, so input beyond the limit loses its tail and what was
    // typed before stays.
    showTyped(cutUnits(typed_ + add, INPUT_UNITS_MAX));
}

void FirstSetupPop::deleteBack() {
    if (!keyboard_ || typed_.empty()) return;
    // Steps back to the lead byte of the last character: with two three-byte characters i goes 5,
    // 4, 3, and the first 3 bytes stay.
    std::size_t i = typed_.size() - 1;
    while (i > 0 && isContinuation(static_cast<unsigned char>(typed_[i]))) --i;
    showTyped(std::string_view(typed_).substr(0, i));
}

std::string FirstSetupPop::text() const {
    return placeholder_ ? std::string(PLACEHOLDER) : typed_;
}

std::string FirstSetupPop::errorMessage() const {
    if (!errorText) return {};
    auto in = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(errorText->childByName("_in"));
    auto msg = in ? std::dynamic_pointer_cast<rt::TextField>(in->childByName("msgText")) : nullptr;
    return msg ? msg->text() : std::string{};
}

bool FirstSetupPop::ketteiSyori() {
    // Cleaning comes before the length check, so "ab cd ef" passes with 6 units although 8 were
    // typed. The placeholder goes through the same check.
    const std::string cleaned = cleanName(text());
    if (!placeholder_) showTyped(cleaned);
    std::string_view message;
    if (cleaned.empty())
        message = MSG_EMPTY;
    else if (utf16Length(cleaned) > NAME_UNITS_MAX)
        message = MSG_TOO_LONG;
    if (message.empty()) return true;
    // The keyboard is put away by hand, since the rejected text is replaced by the placeholder
    // anyway and needs no cut.
    if (keyboard_) {
        keyboard_ = false;
        listenKeys(false);
    }
    showPlaceholder();
    auto in = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(errorText->childByName("_in"));
    if (auto msg = in ? std::dynamic_pointer_cast<rt::TextField>(in->childByName("msgText")) : nullptr)
        msg->setText(message);
    errorText->gotoAndPlay(2);
    return false;
}
