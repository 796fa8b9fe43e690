#pragma once
// The save-transfer dialog: sends this device's save for another device to pick up, or
// receives one. It only drives its panels and the save keys that say where a transfer
// stands ("dataikou", "savekey", "rand_id"); the requests and the import are the save
// transfer's. One instance, made at the first show(). The scene switcher calls show() after
// every change of scene while an import waits for the restart or a sent save is pending,
// and close() otherwise.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "corvane/core/BaseMovieClipClass.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Weak.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "system/BaseSharedObject.h"
#include "system/MyClickManager.h"
#include "system/SaveTransfer.h"

class DataIkouPop : public corvane::BaseMovieClipClass {
  public:
    static constexpr std::string_view SYMBOL = "DataIkouPopMc";

    // What the dialog takes from the application root, given once at start-up.
    // Forgets the instance of an earlier run; the root's save store, transfer and touch
    // registry are reached through Main::root() when the dialog is next shown.
    static void reset();
    static void show();
    static void close();
    static DataIkouPop* instance();

    DataIkouPop();
    ~DataIkouPop() override;

    std::shared_ptr<rt::MovieClip> popMc;
    bool showFlg = false;

    // The placed parts, for the scene code and tests.
    rt::DisplayObjectContainer* top_in = nullptr;
    rt::DisplayObjectContainer* sousin_in = nullptr;
    rt::DisplayObjectContainer* sousin2_in = nullptr;
    rt::DisplayObjectContainer* jusin_in = nullptr;
    rt::DisplayObjectContainer* jusin2_in = nullptr;
    rt::DisplayObject* tushinchu = nullptr;
    rt::TextField* codeField() const { return inputCode_; }
    rt::TextField* pinField() const { return inputPin_; }
    // The input field that takes typed keys on the receive panel.
    rt::TextField* focusedField() const { return focused_; }

  private:
    void showInstance();
    void closeInstance();
    void addClickHandlers();
    void hidePanels();
    void centre(rt::DisplayObject* panel);
    void showIssued(const std::string& code, const std::string& pin);
    std::string savedText(std::string_view key) const;
    void flush();

    void onOkuru();
    void onTorikomu();
    void onSend();
    void onSendResult(int ok, const std::string& code, const std::string& pin);
    void onCancel();
    void onCancelResult(int ok);
    void onCopy(std::string_view key, rt::MovieClip* notice);
    void onJusin();
    void onReceiveResult(int ok);
    void onKey(uint32_t keyCode);

    template <class T = rt::DisplayObject>
    T* part(rt::DisplayObjectContainer* in, std::string_view name) const;

    rt::DisplayObject* sousinNg_ = nullptr;
    rt::DisplayObject* sendBtn_ = nullptr;
    rt::DisplayObject* sousin2Ng_ = nullptr;
    rt::DisplayObject* canBtn_ = nullptr;
    rt::TextField* issuedCode_ = nullptr;
    rt::TextField* issuedPin_ = nullptr;
    rt::MovieClip* copyMC_ = nullptr;
    rt::MovieClip* copyMC2_ = nullptr;
    rt::TextField* inputCode_ = nullptr;
    rt::TextField* inputPin_ = nullptr;
    rt::DisplayObject* jusinNg_ = nullptr;
    rt::DisplayObject* jusinNg2_ = nullptr;
    rt::DisplayObject* jusinNg3_ = nullptr;
    rt::TextField* focused_ = nullptr;
    rt::EventDispatcher* keys_ = nullptr;
    rt::ListenerId keyListener_ = 0;
    rt::Liveness alive_;
};
