/*
 * Runs the dialog that carries a save from one device to another: the sender gets a code and a
 * pin, the receiver types or pastes them. One instance in the registry owns the clip; show puts it
 * on the root with its click handlers, and closeInstance takes both away but keeps the instance.
 * Each step hides the panels and centres the next one, and answers from saveTransfer arrive in the
 * on...Result methods. The value dataikou in the save store lets a later show return to a code
 * already issued.
 */
#include "system/DataIkouPop.h"

#include <cmath>
#include <stdexcept>

#include "Main.h"
#include "corvane/utility/Str.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "system/GameDevice.h"
#include "system/Utils/SysUtil.h"

namespace {

struct Registry {
    std::shared_ptr<DataIkouPop> instance;
};
// A local static is built at the first call, so its use does not depend on the order in which
// globals are initialised.
Registry& registry() {
    static Registry r;
    return r;
}

rt::Clipboard& clipboard() {
    return GameDevice::of(rt::Runtime::current()).clipboard();
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: "aé" has
// three bytes and counts as 2.
std::size_t characters(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void DataIkouPop::reset() {
    auto& r = registry();
    // Closing comes first because the destructor removes only the key listener, not the clip from
    // the root or its click handlers.
    if (r.instance) r.instance->closeInstance();
    r.instance.reset();
}

DataIkouPop* DataIkouPop::instance() {
    return registry().instance.get();
}

void DataIkouPop::show() {
    auto& r = registry();
    // Only a save in the database can be sent or received.
    if (!Main::running() || !Main::root().saveTransfer) return;
    // If the constructor throws over a missing part, the registry stays empty and the next show
    // tries again.
    if (!r.instance) r.instance = std::make_shared<DataIkouPop>();
    r.instance->showInstance();
}

void DataIkouPop::close() {
    if (auto& r = registry(); r.instance) r.instance->closeInstance();
}

// Throws for a null container, a missing child and a child of another type alike, so the part
// pointers need no null test later.
template <class T>
T* DataIkouPop::part(rt::DisplayObjectContainer* in, std::string_view name) const {
    T* p = in ? dynamic_cast<T*>(in->getChildByName(name)) : nullptr;
    if (!p) throw std::runtime_error("DataIkouPop: the clip lacks " + std::string(name));
    return p;
}

DataIkouPop::DataIkouPop() : BaseMovieClipClass("DataIkouPop") {
    const Main& root = Main::root();
    popMc = std::make_shared<rt::MovieClip>(SYMBOL);
    auto* mc = popMc.get();
    top_in = part<rt::DisplayObjectContainer>(mc, "top_in");
    sousin_in = part<rt::DisplayObjectContainer>(mc, "sousin_in");
    sousin2_in = part<rt::DisplayObjectContainer>(mc, "sousin2_in");
    jusin_in = part<rt::DisplayObjectContainer>(mc, "jusin_in");
    jusin2_in = part<rt::DisplayObjectContainer>(mc, "jusin2_in");
    tushinchu = part(mc, "tushinchu");
    part(mc, "embeddedFonts")->setVisible(false);
    tushinchu->setX(std::trunc(root.displayWidth / 2.0));
    tushinchu->setY(std::trunc(root.displayHeight / 2.0));

    sousinNg_ = part(sousin_in, "ng_mc");
    sendBtn_ = part(sousin_in, "sendBtn");
    auto* sendOk = part<rt::DisplayObjectContainer>(sousin2_in, "send_ok_mc");
    issuedCode_ = part<rt::TextField>(sendOk, "savekey_txt");
    issuedPin_ = part<rt::TextField>(sendOk, "rand_id_txt");
    copyMC_ = part<rt::MovieClip>(sendOk, "copyMC");
    copyMC2_ = part<rt::MovieClip>(sendOk, "copyMC2");
    sousin2Ng_ = part(sousin2_in, "ng_mc");
    canBtn_ = part(sousin2_in, "canBtn");
    auto* input = part<rt::DisplayObjectContainer>(jusin_in, "input_mc");
    inputCode_ = part<rt::TextField>(input, "savekey_txt");
    inputPin_ = part<rt::TextField>(input, "rand_id_txt");
    jusinNg_ = part(jusin_in, "ng_mc");
    jusinNg2_ = part(jusin_in, "ng_mc2");
    jusinNg3_ = part(jusin_in, "ng_mc3");
    focused_ = inputCode_;

    // Typed keys reach the game as key events (letters as upper case, digits, blank and
    // backspace), so the receive panel edits its fields from them.
    keys_ = &rt::Runtime::current().application();
    keyListener_ = keys_->addEventListener(rt::EventType::KEY_DOWN, alive_.wrap([this](rt::Event& e) {
        onKey(static_cast<rt::KeyboardEvent&>(e).keyCode);
    }));
}

// keys_ is a plain pointer to the application, which therefore has to outlive this object.
DataIkouPop::~DataIkouPop() {
    alive_.end();
    keys_->removeEventListener(keyListener_);
}

std::string DataIkouPop::savedText(std::string_view key) const {
    // A missing or null value becomes an empty string here, so callers can put the result straight
    // into a text field.
    const SaveValue& v = Main::root().so->data.get(key);
    return v.isNullish() ? std::string() : v.toText();
}

void DataIkouPop::flush() {
    Main::root().so->flush();
}

void DataIkouPop::addClickHandlers() {
    auto& c = *Main::root().myClickManager;
    // Turns a member function without parameters into a click handler; the mouse event is dropped.
    auto on = [this](void (DataIkouPop::*fn)()) {
        return alive_.wrap([this, fn](rt::MouseEvent&) { (this->*fn)(); });
    };
    for (auto* panel : {top_in, sousin_in, jusin_in})
        c.addEventListener(part(panel, "closeBtn"),
                           alive_.wrap([](rt::MouseEvent&) { DataIkouPop::close(); }));
    c.addEventListener(part(top_in, "okuruBtn"), on(&DataIkouPop::onOkuru));
    c.addEventListener(part(top_in, "torikomuBtn"), on(&DataIkouPop::onTorikomu));
    c.addEventListener(sendBtn_, on(&DataIkouPop::onSend));
    c.addEventListener(canBtn_, on(&DataIkouPop::onCancel));
    c.addEventListener(part(jusin_in, "jusinBtn"), on(&DataIkouPop::onJusin));
    auto* sendOk = part<rt::DisplayObjectContainer>(sousin2_in, "send_ok_mc");
    c.addEventListener(part(sendOk, "copyBtn"),
                       alive_.wrap([this](rt::MouseEvent&) { onCopy("savekey", copyMC_); }));
    c.addEventListener(part(sendOk, "copyBtn2"),
                       alive_.wrap([this](rt::MouseEvent&) { onCopy("rand_id", copyMC2_); }));
    auto* input = part<rt::DisplayObjectContainer>(jusin_in, "input_mc");
    // With no text on the clipboard a paste empties the field.
    c.addEventListener(part(input, "haritukeBtn"),
                       alive_.wrap([this](rt::MouseEvent&) { inputCode_->setText(clipboard().text()); }));
    c.addEventListener(part(input, "haritukeBtn2"),
                       alive_.wrap([this](rt::MouseEvent&) { inputPin_->setText(clipboard().text()); }));
    // A click on a field makes it the one onKey writes to.
    for (rt::TextField* field : {inputCode_, inputPin_})
        c.addEventListener(field, alive_.wrap([this, field](rt::MouseEvent&) { focused_ = field; }));
    c.addEventListener(part(sousin2_in, "contactButton"),
                       alive_.wrap([](rt::MouseEvent&) { SysUtil::openContact(); }));
}

void DataIkouPop::showInstance() {
    Main* main = &Main::root();
    // An open dialog is taken off and added again, which brings it to the front. Its click
    // handlers are still registered then, so only a closed one gets them anew; otherwise each
    // click would run twice.
    if (popMc->parent() == main) {
        main->removeChild(popMc.get());
    } else {
        addClickHandlers();
    }
    showFlg = true;
    main->addChild(popMc);
    // After an import the panel shown last stays until the restart.
    if (Main::root().so->torikomiSaikidou) return;
    hidePanels();
    // 1 means that a code was issued and not cancelled. The dialog then opens on that code instead
    // of the choice between sending and receiving.
    if (Main::root().so->data.get("dataikou").toInt() == 1) {
        logInfo("show() @ 発行済みの引き継ぎコードを表示");
        showIssued(savedText("savekey"), savedText("rand_id"));
        canBtn_->setVisible(true);
        return;
    }
    centre(top_in);
}

void DataIkouPop::closeInstance() {
    // Does nothing when the clip is not on the root, so closing twice or after Main has gone is
    // allowed.
    if (!Main::running() || popMc->parent() != &Main::root()) return;
    Main* main = &Main::root();
    main->removeChild(popMc.get());
    showFlg = false;
    // Pairs with addClickHandlers, which the next showInstance runs again because the clip has
    // left the root.
    Main::root().myClickManager->removeEventListenerAll(popMc.get());
}

// tushinchu is in the list as well, so a result handler that calls this also ends the waiting
// display.
void DataIkouPop::hidePanels() {
    for (rt::DisplayObject* p :
         {static_cast<rt::DisplayObject*>(top_in), static_cast<rt::DisplayObject*>(sousin_in),
          static_cast<rt::DisplayObject*>(sousin2_in), static_cast<rt::DisplayObject*>(jusin_in),
          static_cast<rt::DisplayObject*>(jusin2_in), tushinchu})
        p->setVisible(false);
}

void DataIkouPop::centre(rt::DisplayObject* panel) {
    const Main& root = Main::root();
    // The panel's position is taken as its top left corner: 640 visible units and a panel 500 wide
    // give 320 - 250 = 70. trunc keeps the position on whole units.
    panel->setX(std::trunc(root.displayWidth / 2.0 - panel->width() / 2));
    panel->setY(std::trunc(root.displayHeight / 2.0 - panel->height() / 2));
    panel->setVisible(true);
}

// Leaves the other panels alone, so callers run hidePanels first.
void DataIkouPop::showIssued(const std::string& code, const std::string& pin) {
    centre(sousin2_in);
    issuedCode_->setText(code);
    issuedPin_->setText(pin);
    sousin2Ng_->setVisible(false);
}

void DataIkouPop::onOkuru() {
    hidePanels();
    centre(sousin_in);
    sendBtn_->setVisible(true);
    sousinNg_->setVisible(false);
}

void DataIkouPop::onTorikomu() {
    hidePanels();
    centre(jusin_in);
    jusinNg_->setVisible(false);
    jusinNg2_->setVisible(false);
    jusinNg3_->setVisible(false);
    inputCode_->setText("");
    inputPin_->setText("");
    focused_ = inputCode_;
}

void DataIkouPop::onKey(uint32_t keyCode) {
    constexpr uint32_t BACKSPACE = 8;
    // The key listener lasts as long as the instance, so keys are dropped here while the dialog is
    // closed, another panel is up or a request is running.
    if (!showFlg || !jusin_in->visible() || tushinchu->visible() || !focused_) return;
    std::string text = focused_->text();
    if (keyCode == BACKSPACE) {
        // Drops the last character, not just its last byte.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        // For "é", bytes C3 A9, the loop removed A9 and this removes C3; for an ASCII letter the
        // loop did nothing. An empty field stays empty.
        if (!text.empty()) text.pop_back();
    } else if (keyCode >= 0x20 && keyCode < 0x7F) {
        // The code is used as the character itself: 0x41 adds "A".
        text += static_cast<char>(keyCode);
    } else {
        return;
    }
    focused_->setText(text);
}

void DataIkouPop::onSend() {
    tushinchu->setVisible(true);
    sousinNg_->setVisible(false);
    logInfo("データ送信します");
    // The old code is cleared and flushed before the request, so after a failed or interrupted
    // send showInstance does not present it as issued.
    Main::root().so->data.set("dataikou", 0);
    Main::root().so->data.set("savekey", std::string());
    Main::root().so->data.set("rand_id", std::string());
    flush();
    Main::root().saveTransfer->sendSaveData(alive_.wrap(
        [this](int ok, const std::string& code, const std::string& pin) { onSendResult(ok, code, pin); }));
}

void DataIkouPop::onSendResult(int ok, const std::string& code, const std::string& pin) {
    logInfo("sendSaveData() @ ok=" + std::to_string(ok));
    if (ok != 1) {
        tushinchu->setVisible(false);
        // The send panel is still up with its button, so the user can try again.
        sousinNg_->setVisible(true);
        return;
    }
    hidePanels();
    showIssued(code, pin);
    // Set only after a success and flushed at once, so the issued code is offered again even after
    // a restart.
    Main::root().so->data.set("dataikou", 1);
    flush();
}

void DataIkouPop::onCancel() {
    tushinchu->setVisible(true);
    // Sends the stored code and pin, not the text on the panel.
    Main::root().saveTransfer->sendSaveCan(savedText("savekey"), savedText("rand_id"),
                                           alive_.wrap([this](int ok) { onCancelResult(ok); }));
}

void DataIkouPop::onCancelResult(int ok) {
    // On failure dataikou stays 1 and the code stays on screen, so the cancel can be repeated.
    if (ok != 1) {
        tushinchu->setVisible(false);
        sousin2Ng_->setVisible(true);
        return;
    }
    logInfo("データ送信キャンセル");
    // With 0 stored the next show opens the top panel again.
    Main::root().so->data.set("dataikou", 0);
    Main::root().so->data.set("savekey", std::string());
    flush();
    hidePanels();
    centre(sousin_in);
    sousinNg_->setVisible(false);
}

void DataIkouPop::onCopy(std::string_view key, rt::MovieClip* notice) {
    // The text comes from the save store, not from the field on screen; a key without a value puts
    // an empty string on the clipboard.
    clipboard().setText(savedText(key));
    notice->setVisible(true);
    // Starting from frame 2 on each press replays the notice even if it is still running.
    notice->gotoAndPlay(2);
}

void DataIkouPop::onJusin() {
    jusinNg2_->setVisible(false);
    jusinNg3_->setVisible(false);
    bool bad = false;
    // The assignment inside the call both shows the mark and records the error. Both fields are
    // tested before the return, so both marks can appear together.
    if (inputCode_->text().empty()) jusinNg2_->setVisible(bad = true);
    if (inputPin_->text().empty()) jusinNg3_->setVisible(bad = true);
    if (bad) return;
    // Blanks around a pasted code are ignored; the field itself keeps them.
    const std::string code = corvane::Str::trim(inputCode_->text());
    const std::string pin = corvane::Str::trim(inputPin_->text());
    // Counted in characters, not bytes. A code or pin of the wrong length stops here and no
    // request is made.
    if (characters(code) != SaveTransfer::SAVEKEY_LENGTH) jusinNg2_->setVisible(bad = true);
    if (characters(pin) != SaveTransfer::RAND_ID_LENGTH) jusinNg3_->setVisible(bad = true);
    if (bad) return;
    jusinNg_->setVisible(false);
    tushinchu->setVisible(true);
    Main::root().saveTransfer->getSaveData(code, pin, alive_.wrap([this](int ok) { onReceiveResult(ok); }));
}

void DataIkouPop::onReceiveResult(int ok) {
    // The waiting display goes for either result. After a failure the receive panel keeps the
    // typed text, so it can be corrected.
    tushinchu->setVisible(false);
    if (ok != 1) {
        jusinNg_->setVisible(true);
        return;
    }
    hidePanels();
    // Once torikomiSaikidou is set, showInstance returns before hidePanels, so this panel is what
    // a later show brings back.
    centre(jusin2_in);
}
