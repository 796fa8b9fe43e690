#pragma once
// What the consequences of the story's events ask of the scene of play, its heads-up display,
// its dialogs and its field. The scene of play implements it; tests give a recording stand-in.
// Every field operation does nothing on a field without the named part.
#include <array>
#include <functional>
#include <string>

class StoryConsequenceScene {
  public:
    virtual ~StoryConsequenceScene() = default;

    // The objective of the waiting event: its text, pins and minimap icon, "SE_itemget" when
    // sound is true, and the field reloads its locks, characters and examinable objects.
    virtual void nextEvent(bool sound) = 0;
    // The scene's fade layer: type 1 black; chukan runs at full cover, the layer holds holdSec,
    // clears and runs end. The layer stays until released (EventControllerScene).
    virtual void fadeStart(int type, double holdSec, std::function<void()> chukan,
                           std::function<void()> end) = 0;
    virtual bool hasFadeLayer() const = 0;

    // Heads-up display.
    virtual void setHeaderFooterVisible(bool visible) = 0;
    virtual void showQuestButton() = 0;
    virtual void showGachaButton() = 0;
    virtual void hideGuideButton() = 0;
    virtual void showPearlCount(long long pearl) = 0;
    virtual void showMoneyText(const std::string& formatted) = 0;
    virtual void setTargetName(const std::string& name) = 0;
    virtual void setHpGage(int lifeMax, int life) = 0;
    // The first objective pin, when there is one.
    virtual void showFirstPin() = 0;

    // Dialogs.
    virtual void startSkipTicketSyoukai() = 0;
    virtual void openQuestPopFirst() = 0;
    virtual void openQuestPop() = 0;
    virtual void questClearStart(int slot, int tutorialMode) = 0;
    virtual void openGachaKisekaeStart() = 0;
    virtual void setGachaYudou() = 0;
    virtual void battleStartLoseEvent() = 0;

    virtual void showLicenseButton() = 0;
    // The three objective pins, those that exist.
    virtual void showPins() = 0;

    // The field.
    // The first six numbers of a placing: the field, the player and its default point.
    virtual void moveFieldMoment(const std::array<double, 6>& pos) = 0;
    virtual void facePlayer(int code) = 0;
    virtual void setGuideAlpha(double alpha) = 0;
    virtual void toEnabledGuide(bool on) = 0;
    // Facing codes: 1 up, 2 right, 3 front, 4 left.
    virtual void friendFace(int code) = 0;
    virtual void setTutorialFlg(int flg) = 0;
    virtual void setPopechiFastFlg(int flg) = 0;
    virtual int questTutSinkouFlg() const = 0;
    // The chief's house hides its character 2 and shows its character 3 (after key 10), or hides
    // both (after key 16).
    virtual void setEndEvent8() = 0;
    virtual void setEndEvent14() = 0;
    // The opening's turtle-rescue and pipe-fish clips, the companion and the field's fish.
    virtual void setRescueClipVisible(bool visible) = 0;
    virtual void setPipeFishClipVisible(bool visible) = 0;
    virtual void setFriendVisible(bool visible) = 0;
    virtual void restartEnemyCreate() = 0;
    virtual void setGateNoCheckFlg(int gate, bool noCheck) = 0;
    virtual void setStandByCheckObjectIdx(int idx) = 0;
    virtual void setStandByKaiwaIdx(int idx) = 0;
    virtual void createEnemy(int areaNo) = 0;
    virtual void taoreStartRight(int character) = 0;
    virtual void nonHurimuki(int character, bool on) = 0;
    virtual void kaishiGomihiroi() = 0;
    virtual void removeFishOtasukeTarget1() = 0;
    virtual void openShop(int building) = 0;
    virtual void setUpQuest() = 0;
};
