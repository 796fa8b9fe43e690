#pragma once
// A small plain seabed for the scene of play's tests, in place of any field of the field table
// (GameWorld::makeField): it places the diver at the recorded arrival point, walks it as a field
// does (distance / 8 per frame after the cap of 84), keeps it at (320, 530) of the stage, shows
// the encounter mark and keeps the calls it received in order, so the scene's side of the
// exchange can be checked. The action button on a character in reach (standByKaiwaIdx) starts
// its conversation.
#include <map>
#include <string>
#include <vector>

#include "Main.h"
#include "field/MainSceneField.h"

class FieldScene;

namespace testsupport {

class SmallSeabed : public MainSceneField {
  public:
    static constexpr double FIELD_MOVE_MAX = 84;

    SmallSeabed();
    // What the root's settings take to make every field the small seabed.
    static std::shared_ptr<MainSceneField> make(const std::string& tag);

    void setMainScene(FieldScene* scene) override;
    void play_loop() override;
    void dispControl(bool force = false) override;
    void locationDispStartKoyu() override;
    void moveStartPlayerFirst() override;
    void moveField(double distance, double angleRadians) override;
    void moveStopPlayer() override;
    void createEncountMark() override;
    void dispBattleMode() override;
    void reCreateEnemy(int index) override;
    void huntStart() override;
    void ketteiStart() override;
    void tutBattleKameHelpStart() override;
    void tutBattleTosenboStart() override;
    void reloadGuide() override;
    void itemUpEffectSyori() override;
    int enemyNoAt(int index) const override;
    double playerX() const override { return px_; }
    double playerY() const override { return py_; }
    rt::MovieClip* encountMark() const override { return mark_.get(); }
    void endBattleMode() override;
    void loseBoss(int bossNo, int hpLeft) override;
    bool checkWinBossBattle(int bossNo) override;
    void winBossStart(int bossNo) override;
    void hideCheckDisp() override;
    std::shared_ptr<rt::DisplayObject> playerFigure() const override { return diver_; }

    rt::DisplayObject* gateFigure(int n) const override;
    bool gateIwaFlg(int n) const override;
    void gateSetUnLock(int n) override;
    // A gate placed on the field at (x, y), a rock when iwa.
    void addGate(int n, double x, double y, bool iwa = false);

    // The boss numbers whose battle the seabed reports as won (checkWinBossBattle).
    std::vector<int> wonBosses;

    // The fish numbers of the field's fish list, from index 1.
    std::vector<int> enemyNos{0, 3};
    // Every call received, by name, in order (play_loop and dispControl excepted).
    std::vector<std::string> calls;
    int walking = 0;

  private:
    void follow();

    FieldScene* scene_ = nullptr;
    std::shared_ptr<rt::DisplayObject> diver_;
    std::shared_ptr<rt::MovieClip> mark_;
    std::map<int, std::pair<std::shared_ptr<rt::DisplayObject>, bool>> gates_;
    double px_ = 320;
    double py_ = 530;
};

}  // namespace testsupport
