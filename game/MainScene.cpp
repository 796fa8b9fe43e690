/*
 * Builds the backdrop of play and the back-key dialog, then saves the game state and polls the
 * dialogs from a single frame listener. _start and _fukki attach that listener through listen();
 * _taiki, _remove and the destructor detach it. Besides the save in the frame step, _chudan
 * records the suspension, writes and flushes at once, and the dialog's yes button calls it before
 * the exit.
 */
#include "MainScene.h"

#include "Main.h"
#include "Pop/BackKeyMsgPop.h"
#include "engine/core/Runtime.h"
#include "engine/display/Shape.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/MyClickManager.h"

MainScene::MainScene() : pops_([this](const std::shared_ptr<rt::DisplayObject>& pop) { addChild(pop); }) {
    setName("MainScene");
    Main& root = Main::root();
    if (root.pro->titleToMainSceneFlg) {
        // The first scene of play after the title applies the time spent away once.
        root.pro->titleToMainSceneFlg = false;
        root.pro->statusManager.houchiSyori();
    }
    // The seabed behind the field.
    auto sea = std::make_shared<rt::Shape>();
    auto& g = sea->graphics();
    for (int i = 0; i < 14; ++i) {
        // Fourteen bands of 95 reach from y -75 to 1255; the colour climbs from 0x0b3a5b to
        // 0x0b61a9 without a carry between channels.
        g.beginFill(0x0b3a5b + static_cast<uint32_t>(i) * 0x000306);
        g.drawRect(-100, -75 + i * 95, 840, 95);
        g.endFill();
    }
    g.beginFill(0xc2a66b);
    g.drawEllipse(-200, 1000, 1040, 300);
    g.endFill();
    addChild(sea);

    pops_.add(backKeyMsgPop, {.act = [this](BackKeyMsgPop& p) {
                  if (p.buttonFlg & BackKeyMsgPop::BTN_CLOSE) {
                      p.closePop();
                  } else if (p.buttonFlg & BackKeyMsgPop::BTN_YES) {
                      // Quitting from play keeps everything: record the suspension, write, flush, end.
                      _chudan();
                      rt::Runtime::current().requestExit(0);
                  }
              }});
}

MainScene::~MainScene() {
    listen(false);
}

void MainScene::listen(bool on) {
    // A repeated request changes nothing, so _fukki straight after _start does not register
    // play_loop twice.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        addFrameListener(this, &MainScene::play_loop);
    else
        removeFrameListener(this, &MainScene::play_loop);
}

void MainScene::_start() {
    listen(true);
    AdManager& ad = *Main::root().adManager;
    ad.setHouchiOn(true);
    ad.setChudanFukkiOn(true);
}

void MainScene::play_loop(rt::Event&) {
    Main& root = Main::root();
    // While chudanFlg is 1 neither saving nor dialogs advance, and frames_ stands still too.
    if (root.chudanFlg == 1) return;
    ++frames_;
    // The deferred save: the whole game state, once in a frame in which it changed.
    root.pro->statusManager.play_loop();
    pops_.poll();
}

void MainScene::_remove() {
    listen(false);
    Main::root().myClickManager->removeEventListenerAll(this);
}

void MainScene::_delete() {
    Main::root().myClickManager->removeEventListenerAll(this);
}

void MainScene::_taiki() {
    listen(false);
}
void MainScene::_fukki() {
    listen(true);
}

void MainScene::_chudan() {
    Main& root = Main::root();
    // The suspension must be recorded before dataSave, or the written state would lack it.
    root.pro->statusManager.chudanSyori();
    root.pro->statusManager.dataSave();
    root.so->flush();
}

void MainScene::_active() {
    Main::root().pro->statusManager.houchiSyori();
}

void MainScene::onBackKey() {
    if (auto* pop = pops_.open(backKeyMsgPop, [] { return std::make_shared<BackKeyMsgPop>(); }))
        pop->startPop();
}
