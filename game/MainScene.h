#pragma once
// The scene of play, as far as the shell needs it: built for every change of field, it
// runs the time-away catch-up once after the title, saves the game state in its frame
// step while it is dirty, saves on suspension and applies the time away on resume.
#include <memory>

#include "Pop/PopHost.h"
#include "system/IFScene.h"

class BackKeyMsgPop;

class MainScene : public IFScene {
  public:
    MainScene();
    ~MainScene() override;

    void _start() override;
    void play_loop(rt::Event& e) override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override;
    void _active() override;
    void onBackKey() override;

    int frameCount() const { return frames_; }
    std::shared_ptr<BackKeyMsgPop> backKeyMsgPop;

  private:
    void listen(bool on);

    PopHost pops_;

    bool listening_ = false;
    int frames_ = 0;
};
