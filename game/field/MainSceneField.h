#pragma once
// What the scene of play asks of the field it hosts: the field's step, its culling, the walk,
// the battle start and the candidates in reach that the action button offers. A field class is
// bound to the symbol "field.FIELD_" + its tag and created through the library. The field reaches
// its scene only through the FieldScene the scene hands it.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "mc/KetteiTarget.h"

class FieldGuideArrow;
class FieldScene;

class MainSceneField : public rt::MovieClip {
  public:
    using rt::MovieClip::MovieClip;
    ~MainSceneField() override = default;

    // The symbol a field of this tag is bound to.
    static std::string symbolOf(const std::string& tag) { return "field.FIELD_" + tag; }

    // The scene hands over its face; null detaches the field from it.
    virtual void setMainScene(FieldScene* scene) = 0;
    virtual void play_loop() = 0;
    virtual void dispControl(bool force = false) = 0;
    virtual void locationDispStartKoyu() = 0;
    virtual void moveStartPlayerFirst() = 0;
    virtual void moveField(double distance, double angleRadians) = 0;
    virtual void moveStopPlayer() = 0;
    virtual void createEncountMark() = 0;
    virtual void dispBattleMode() = 0;
    virtual void reCreateEnemy(int index) = 0;
    virtual void huntStart() = 0;
    virtual void ketteiStart() = 0;
    virtual void tutBattleKameHelpStart() = 0;
    virtual void tutBattleTosenboStart() = 0;
    virtual void reloadGuide() = 0;
    virtual void itemUpEffectSyori() = 0;
    // The fish number of the field fish at an index of its fish list.
    virtual int enemyNoAt(int index) const = 0;
    // The diver, in field coordinates.
    virtual double playerX() const = 0;
    virtual double playerY() const = 0;
    // The encounter mark over the diver while it plays, else null.
    virtual rt::MovieClip* encountMark() const = 0;

    // What the scene's dialogs ask of the field (battle end, bosses, the conversation's figures
    // and the check mark); a field without the part keeps these defaults.
    virtual void endBattleMode() {}
    // A mid-boss beaten in its room: the room's fish leaves the field at once.
    virtual void removeBeatenMidBoss() {}
    // A boss battle lost or fled with the boss still fighting: the boss waits for a rematch.
    virtual void loseBoss(int /*bossNo*/, int /*hpLeft*/) {}
    virtual bool checkWinBossBattle(int /*bossNo*/) { return false; }
    virtual void winBossStart(int /*bossNo*/) {}
    // Hides the check mark over the diver once a conversation has closed.
    virtual void hideCheckDisp() {}
    virtual std::shared_ptr<rt::DisplayObject> playerFigure() const { return nullptr; }
    virtual std::shared_ptr<rt::DisplayObject> friendFigure() const { return nullptr; }
    // Field character n (characterVec), or null.
    virtual std::shared_ptr<rt::DisplayObject> characterFigure(int /*n*/) const { return nullptr; }
    // The current conversation pattern of character or examinable object idx.
    virtual int characterPatternNo(int /*idx*/) const { return 1; }
    virtual int characterTukaimawashiFlg(int /*idx*/) const { return 0; }
    virtual int checkObjectPatternNo(int /*idx*/) const { return 1; }
    // The companion stops following the diver (true) or follows again.
    virtual void friendStop(bool /*stop*/) {}
    // Gate n of the field (gateVec), or null; its number, whether it is a rock that vanishes,
    // and its change to unlocked and passable.
    virtual rt::DisplayObject* gateFigure(int /*n*/) const { return nullptr; }
    virtual int gateNoOf(int n) const { return n; }
    virtual bool gateIwaFlg(int /*n*/) const { return false; }
    virtual void gateSetUnLock(int /*n*/) {}
    // What the heads-up display reads and asks of the field; a field without these has none.
    // The diver's animation step (`moveFlg`), which turns the minimap's pin.
    virtual int playerMoveFlg() const { return 0; }
    // The character and the examinable object at an index of the field's lists.
    virtual KetteiTarget kaiwaTarget(int /*index*/) const { return {}; }
    virtual KetteiTarget checkObjectTarget(int /*index*/) const { return {}; }
    // The guide arrow while one is shown, else null.
    virtual FieldGuideArrow* guideArrow() const { return nullptr; }
    // The story steps of a new objective: the companion hidden once it has left, the building
    // locks, and the characters' and objects' patterns and presence.
    virtual void hideFriend() {}
    virtual void reloadTatemonoKagi() {}
    virtual void reloadCharacterAndCheckObj() {}
    // The fish of an area drawn afresh (a bait used on a seabed layer).
    virtual void createEnemy(int /*areaNo*/) {}
    // The new game's opening is over (the first layer hands over from its sea-surface scene).
    virtual void endOpSetup() {}

    // Candidates in reach (0: none).
    int fieldNo = 0;
    int standByOpFishIdx = 0;
    int standByKaiwaIdx = 0;
    int standByTatemonoId = 0;
    int gateTaikiFlg = 0;
    std::vector<int> tatemonoShopFlg;  // by building number
    int standByCheckObjectIdx = 0;
    int standByCheckExIdx = 0;
    int takarabakoFlg = 0;
    std::vector<int> takarabakoNo;  // by chest index
    int enemyStanbyFlg = 0;
    int standByKoteiFishIdx = 0;
    int turareFlg = 0;
    int firstBGMNashiFlg = 0;
    int kaizyouBGMFlg = 0;
    int lastMoveX = 1;
    int lastMoveY = 1;
};
