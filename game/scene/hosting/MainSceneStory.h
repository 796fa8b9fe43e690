#pragma once
// The scene of play as the conversation box and the story controller see it: the field it hosts,
// the figures that conversations stage, the scene's one fade layer, the story's openers and what
// the consequences of the story's events change in the scene, its heads-up display and its
// field. The scene owns one and hands it to every box it opens and to its story controller.
// The steps of the tutorial battles' fades live here too, since they close the scene's dialogs.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Pop/KaiwaBoxOwner.h"
#include "lib/EventControllerScene.h"
#include "lib/StoryConsequenceScene.h"

class FIELD_BASE;
class Op2MC;
class MainScene;

class MainSceneStory : public KaiwaBoxOwner, public EventControllerScene, public StoryConsequenceScene {
  public:
    explicit MainSceneStory(MainScene& scene) : scene_(scene) {}

    // The scene's full fade (type 1 black, 2 white) on its one fade layer: the middle step at
    // full cover, the hold, the end step once clear. The layer stays until an end step releases
    // it; a fade asked for while a layer exists is dropped with its steps, and logged.
    void fadeStart(int type, double holdSec, std::function<void()> chukan,
                   std::function<void()> end) override;

    // The tutorial battles. The field's turtle-rescue and pipe-fish triggers hand over to these
    // once they have marked their rows started; the result of each battle closes behind a
    // black fade whose middle and end steps follow.
    void helpKameCallBack();
    void dokanSakanaCallBack();
    void endHelpKameChukanCallBack();
    void endHelpKameEndCallBack();
    void winDokanFishChukanCallBack();
    void winDokanFishEndCallBack();
    // The boss-win fade: black, two seconds; its middle step closes the battle and stages the
    // victory from the boss's battle-event row, its end step starts the victory's story row.
    void bossWinFadeStart(int bossNo);
    // Closes the battle result and the battle, the field leaves battle mode.
    void closeBattle();
    void bossWinFadeChukanCallBack();
    // The middle step of the scripted defeat's fade: the diver placed beside the shrine's
    // keeper, the party restaged and the battle closed when one is open.
    void fadeLoseEventChukanCallBack();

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
    void kaiwaFadeOutStart(int type, std::function<void()> chukan) override;
    void kaiwaFadeInStart(int type, std::function<void()> end) override;
    std::shared_ptr<rt::DisplayObject> kaiwaFieldMC() const override;
    void kaiwaSetAutoMove(const std::shared_ptr<rt::DisplayObject>& figure, int direction, int facing,
                          int motion, double pixels, int frames) override;
    int kaiwaAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) const override;
    void kaiwaClearAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) override;
    int kaiwaKaitenCnt(const std::shared_ptr<rt::DisplayObject>& figure) const override;
    std::shared_ptr<rt::DisplayObject> kaiwaFieldCharacter(int n) const override;
    void kaiwaFigureOp(const std::shared_ptr<rt::DisplayObject>& figure, KaiwaFigureOp op) override;
    void kaiwaOpenFirstSoubiPop() override;

    bool kaiwaOpeningStart(KaiwaOpeningStep step) override;
    void kaiwaOpeningEndFade() override;
    void kaiwaDialogOpen(KaiwaDialog dialog, int arg) override;
    bool kaiwaDialogShown(KaiwaDialog dialog) const override;
    bool kaiwaStampAwardDone() override;
    void kaiwaMihonDisp(KaiwaMihon sample, bool shown) override;
    void kaiwaHeaderVisible(bool shown) override;
    void kaiwaMoneyChanged() override;
    void kaiwaUrokoWarpStart() override;
    bool kaiwaUrokoWarpDone() const override;
    void kaiwaCheckObjectDispNashi(int n) override;
    void kaiwaCheckObjectHide(int n) override;
    void kaiwaCheckObjectShow(int n) override;
    void kaiwaQuestPieceTaken(int eventKey) override;
    void kaiwaBuildingKagiReload(int n) override;
    bool kaiwaTakarabakoVisible(bool gold, int n) const override;
    void kaiwaReloadPlayerKisekae() override;
    void kaiwaPoliceTojo() override;
    void kaiwaFieldHook(const std::string& hook, int kaiwaId) override;
    double kaiwaFieldY() const override;
    void kaiwaSetFieldY(double y) override;
    void kaiwaStaging(KaiwaStaging step, const std::shared_ptr<rt::DisplayObject>& figure) override;
    void kaiwaBuildingKagiAlpha(int n, double alpha) override;
    double kaiwaFieldX() const override;
    void kaiwaSetFieldX(double x) override;
    void kaiwaReloadFriendKisekae(const std::shared_ptr<rt::DisplayObject>& figure) override;
    void kaiwaKaitenChange(const std::shared_ptr<rt::DisplayObject>& figure, int head, int body) override;
    int kaiwaPopechiFastFlg() const override { return popechiFastFlg; }
    void kaiwaQuestTutSinkou() override { questTutSinkouFlg_ = 1; }
    bool kaiwaTutorial(KaiwaTutorial step, int arg) override;
    void kaiwaFriendFollow() override;
    void kaiwaJump(const std::shared_ptr<rt::DisplayObject>& figure, int hops) override;
    void kaiwaEndJump(const std::shared_ptr<rt::DisplayObject>& figure) override;

    // The black fade after the descent's chase: the sea surface set behind it, then its scene.
    void opEscapeFade();
    // The opening's last fade: the scene restaged for play behind it, the walking help after it;
    // the opening's event ends three seconds after the middle step.
    void endOp2ChukanCallBack();
    void endOp2EndCallBack();
    // Once per frame from the scene's loop.
    void play_loop();
    void kaiwaLocationDispStart(int layer, int field, int area) override;
    bool kaiwaLocationTakeNext() override;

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
    void areaBannerStart(int layer, int fieldNo, int areaNo) override;
    void characterKyoroMugen(int n) override;

    // The consequences' side.
    void nextEvent(bool sound) override;
    bool hasFadeLayer() const override;
    void setHeaderFooterVisible(bool visible) override;
    void showQuestButton() override;
    void showGachaButton() override;
    void hideGuideButton() override;
    void showPearlCount(long long pearl) override;
    void showMoneyText(const std::string& formatted) override;
    void setTargetName(const std::string& name) override;
    void setHpGage(int lifeMax, int life) override;
    void showFirstPin() override;
    void startSkipTicketSyoukai() override;
    void openQuestPopFirst() override;
    void openQuestPop() override;
    void questClearStart(int slot, int tutorialMode) override;
    void openGachaKisekaeStart() override;
    void setGachaYudou() override;
    void battleStartLoseEvent() override;
    void showLicenseButton() override;
    void showPins() override;
    void moveFieldMoment(const std::array<double, 6>& pos) override;
    void facePlayer(int code) override;
    void setGuideAlpha(double alpha) override;
    void toEnabledGuide(bool on) override;
    void friendFace(int code) override;
    void setTutorialFlg(int flg) override;
    void setPopechiFastFlg(int flg) override;
    int questTutSinkouFlg() const override;
    void setEndEvent8() override;
    void setEndEvent14() override;
    void setRescueClipVisible(bool visible) override;
    void setPipeFishClipVisible(bool visible) override;
    void setFriendVisible(bool visible) override;
    void restartEnemyCreate() override;
    void setGateNoCheckFlg(int gate, bool noCheck) override;
    void setStandByCheckObjectIdx(int idx) override;
    void setStandByKaiwaIdx(int idx) override;
    void createEnemy(int areaNo) override;
    void taoreStartRight(int character) override;
    void nonHurimuki(int character, bool on) override;
    void kaishiGomihiroi() override;
    void removeFishOtasukeTarget1() override;
    void callFieldHook(const std::string& hook) override;
    void openShop(int building) override;
    void setUpQuest() override;

    // Flags of the field's story that the level-1 field reads; kept here while the field has
    // none of its own.
    int tutorialFlg = 0;
    int popechiFastFlg = 0;
    int questTutSinkouFlg_ = 0;
    // Set at the opening's last middle step; the frames counted since.
    int titleCallFlg = 0;
    int titleCallCnt = 0;

  private:
    // The hosted field as the field engine, or null for a field of another kind.
    FIELD_BASE* field() const;
    // The field's sea-surface clip while it shows, else null.
    Op2MC* surfaceClip() const;
    void endOpChukanCallBack();
    void endOpEndCallBack();
    // A figure turned by a facing code (1 up, 2 right, 3 front, 4 left); other codes do nothing.
    void face(const std::shared_ptr<rt::DisplayObject>& figure, int code);
    MainScene& scene_;
};
