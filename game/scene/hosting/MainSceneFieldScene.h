#pragma once
// The scene of play as its field sees it: the FieldScene over a MainScene. The scene builds one
// when it builds its field and hands it over (`setMainScene`); the scene outlives its field. It
// also holds the scene's opening face for the clips of the first seabed field.
#include <string>

#include "field/FieldScene.h"
#include "scene/hosting/MainSceneOpScene.h"

class FIELD_BASE;
class MainScene;

class MainSceneFieldScene : public FieldScene {
  public:
    explicit MainSceneFieldScene(MainScene& scene) : scene_(scene), op_(scene) {}

    // Puts the field's backdrop tiles behind the scene: the scene's backdrop becomes a
    // `BackGroundMC` (when its drawing is another clip) holding the field's tile grid, showing the
    // diver's cell.
    static void joinBackdrop(MainScene& scene, FIELD_BASE& field);

    bool battlePopOpen() const override;
    bool worldMapPopOpen() const override;
    bool kaiwaBoxOpen() const override;
    std::vector<rt::DisplayObject*> bubbleClips() override;
    std::vector<rt::DisplayObject*> particleClips() override;
    rt::DisplayObject* effectFilterClip() override;
    OpScene* opScene() override { return &op_; }
    bool hpKaihukuPopOpen() const override;
    void kaihouKakuninStart(int gateIndex, int lockNo) override;
    void setHeaderFooterVisible(bool shown) override;
    bool headerFooterVisible() const override;
    int& tapEnabledFlg() override;
    int& padMoveFlg() override;
    void takarabakoPopStart(int goldFlg, int takarabakoNo) override;
    int& kaihouKakuninCancelFlg() override;
    void openTeikiBonusPearlPop(int bonusNo) override;
    void closeTeikiBonusPearlPop(int bonusNo) override;
    void openTeikiBonusMoneyPop(int bonusNo) override;
    void closeTeikiBonusMoneyPop(int bonusNo) override;
    void openTakarabako(int takarabakoNo) override;
    void closetakarabako(int takarabakoNo) override;
    void openTakarabakoPop(int takarabakoNo) override;
    void closeTakarabakoPop(int takarabakoNo) override;
    void kaiwaStartStory(int kaiwaId) override;
    void latchTouchReleased() override;
    void hideMokutekiPins() override;
    bool dropMokutekiPin(int n) override;
    void checkMokutekiPinFish(int eventKey) override;
    void startStorySyori(int row) override;
    bool itemShopPopOpen() const override;
    void bossWinFadeStart(int bossNo) override;
    void closeWonBattle() override;
    void helpKameCallBack() override;
    void dokanSakanaCallBack() override;

    void battleStart(int enemyIndex) override;
    void battleStartBoss(int bossNo) override;
    void kaiwaStart(int id, Callback end, int patternNashiFlg) override;
    void kaiwaStartCheck(int id, Callback end, int patternNashiFlg) override;
    void kaiwaStartStoryEnd(int id, Callback end) override;
    void kaiwaStartQuest(int orderNo, Callback end) override;
    void kaiwaBoxSetNpc(const std::vector<rt::DisplayObject*>& figures) override;
    int kaiwaBoxKaiwaId() const override;
    int kaiwaBoxCurrentRowId() const override;
    void setKaiwaBoxHeaderFooterDispFlg(bool shown) override;
    void endEventStoryNotChangeCallBack() override;
    void shopStart(int shopNo) override;
    void urokoWarpStart() override;
    int& urokoWarpFlg() override;
    void setDispStart(int layer, int fieldNo, int areaNo, int noArea, int atOnce) override;
    void hideMapDisp() override;
    void toMainScene() override;

  private:
    MainScene& scene_;
    MainSceneOpScene op_;
};
