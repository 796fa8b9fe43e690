#pragma once
// The scene of play as the conversation box and the story controller see it: the field it hosts,
// the figures that conversations stage, the scene's one fade layer and the story's openers. The
// scene owns one and hands it to every box it opens and to its story controller.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Pop/KaiwaBoxOwner.h"
#include "lib/EventControllerScene.h"

class MainScene;

class MainSceneStory : public KaiwaBoxOwner, public EventControllerScene {
  public:
    explicit MainSceneStory(MainScene& scene) : scene_(scene) {}

    // The scene's full fade (type 1 black, 2 white): the middle step at full cover, the hold,
    // the end step once clear. While the fade layer of the HUD is not drawn, both steps run at
    // once, in order, so no conversation or story step waits on a fade that never comes.
    void fadeStart(int type, double holdSec, std::function<void()> chukan, std::function<void()> end);

    // The conversation box's side.
    int kaiwaCurrentFieldNo() const override;
    int kaiwaCharacterPatternNo(int idx) const override;
    int kaiwaCharacterTukaimawashiFlg(int idx) const override;
    int kaiwaCheckObjectPatternNo(int idx) const override;
    std::shared_ptr<rt::DisplayObject> kaiwaPlayerMC() const override;
    std::shared_ptr<rt::DisplayObject> kaiwaFriendMC() const override;
    bool kaiwaFadeBusy() const override;
    void kaiwaFadeStart(int type, double holdSec, std::function<void()> chukan,
                        std::function<void()> end) override;
    std::function<void()> kaiwaFadeChukanStep() override;
    std::function<void()> kaiwaFadeEndStep() override;
    void kaiwaSetAutoMove(const std::shared_ptr<rt::DisplayObject>& figure, int direction, int facing,
                          int motion, double pixels, int frames) override;
    int kaiwaAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) const override;
    void kaiwaClearAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) override;
    int kaiwaKaitenCnt(const std::shared_ptr<rt::DisplayObject>& figure) const override;
    std::shared_ptr<rt::DisplayObject> kaiwaFieldCharacter(int n) const override;
    void kaiwaFigureOp(const std::shared_ptr<rt::DisplayObject>& figure, KaiwaFigureOp op) override;
    void kaiwaOpenFirstSoubiPop() override;

    // The story controller's side.
    bool isKaiwaBoxOpen() const override;
    void kaiwaStartStory(int id, std::function<void()> endCallBack) override;
    void kaiwaSetNpc(const std::string& characterList) override;
    void hideStoryGuides() override;
    void friendStop(bool stop) override;
    void setTapEnabledFlg(int flg) override;
    int currentFieldNo() const override;
    void kaiwaEndFunction() override;
    KaiwaBoxPop* openKaiwaBox() override;
    void setWarpPosSitei(const std::array<double, 8>& pos) override;
    void endWarpGlide() override;
    void releaseFadeLayer() override;
    void setCharacterHidden(int n, bool hidden) override;
    void setCheckObjectHidden(int n, bool hidden) override;
    void moveCharacter(int n, double x, double y) override;
    void faceCharacter(int n, int code) override;

  private:
    MainScene& scene_;
};
