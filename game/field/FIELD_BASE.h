#pragma once
// The base of every walkable field. Its drawn layout is the field: backdrop tiles, overlays,
// props, buildings, gates, characters, examinable objects, bonus spots, chests, spawn and
// trigger points and the three figures, each under a fixed instance name. The base collects them
// into 1-based lists by number, keeps the diver at one screen point by moving the map under him,
// blocks him at characters, props and gate walls, and shows only the 3 x 3 tiles around him.
//
// The field reaches the scene of play only through the FieldScene the scene hands it
// (`setMainScene`).
//
// Index of the sources:
//   FIELD_BASE.cpp         layout, set-up, bounds, the scene's hand-over, quest markers, the
//                          buildings' locks, the class registry
//   FIELD_BASE_Move.cpp    moveField, dispControl, the hit and distance tests, facing at talk
//   FIELD_BASE_Loop.cpp    the frame step: figures, wave, companion, one-second tick, chests
//   FIELD_BASE_Reach.cpp   what the action button can reach, the place and area story triggers
//   FIELD_BASE_Warp.cpp    placement, in-field warps, scripted glides, battle and walking look
//   FIELD_BASE_Guide.cpp   the guide arrow's rebuild, the power-up aura
//   FIELD_BASE_Fish.cpp    the fish of an area at the spawn points, their redraw, the hunting reach
//   FIELD_BASE_Story.cpp   the characters' and objects' story reload, the action button's targets,
//                          the figures a conversation moves
//   FIELD_BASE_Scene.cpp   what the scene asks beyond the step: the hunt and the tutorial battles,
//                          the fish list, the diver's place, the gates, the boss battles' ends
//   FIELD_BASE_Staging.cpp the staging of a won boss battle
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"
#include "field/FieldFigures.h"
#include "field/FieldScene.h"
#include "field/MainSceneField.h"
#include "field/NodeMemo.h"
#include "lib/EasingAnimHelper.h"
#include "lib/Pro.h"

namespace rt {
class Random;
}
class BuildingMCBase;
class FieldScene;
class Main;
class Pro;
class StatusManager;

// The library clips a field makes for itself, by symbol name.
struct FieldParts {
    std::string checkMark = "CheckDispMC";
    std::string questMarker = "MokutekitiQuestMC";
};

class FIELD_BASE : public MainSceneField {
  public:
    using Node = std::shared_ptr<rt::DisplayObject>;
    using Grid = std::vector<std::vector<Node>>;  // [row][column], row 0 and column 0 empty

    // Builds the field of a tag through the fixed registry of field classes
    // ("field.FIELD_" + tag). An unregistered tag is an error naming the tag.
    static std::shared_ptr<FIELD_BASE> create(std::string_view tag);
    static std::string registryName(std::string_view tag) { return "field.FIELD_" + std::string(tag); }

    // Builds the layout symbol and collects it, for the field selected in the game state.
    explicit FIELD_BASE(std::string_view layoutSymbol, FieldParts parts = {});

    // The runtime class a node was built as: a clip's symbol name, else empty.
    static const std::string& className(const rt::DisplayObject& node);

    // ---- Set-up ----
    void setComponent(Node player, Node friendFigure, Node bubbleTrail);
    // The scene of play hands over the FieldScene through which the field reaches it.
    void setMainScene(FieldScene* scene) override;
    void setUpQuest();
    // The rebuild of the three quest markers after a delivery or an accepted quest: each marker
    // is taken off and its client flag cleared; during the quest tutorial the rebuild ends there.
    void questMokutekitiSyori();
    bool checkFieldEnterFrameStop() const;
    void playerMinX(double v) { PLAYER_MIN_X = v; }
    void playerMaxX(double v) { PLAYER_MAX_X = v; }
    void playerMinY(double v) { PLAYER_MIN_Y = v; }
    void playerMaxY(double v) { PLAYER_MAX_Y = v; }

    // Overridable operations of the concrete fields; each calls the base first.
    void play_loop() override;
    virtual void timeUpdate() {}
    void ketteiStart() override {}
    void dispBattleMode() override;
    virtual void endBattleMode();
    // A won boss battle's result is closed and the field stages the victory (FIELD_BASE_Staging.cpp).
    void winBossStart(int bossNo) override;
    // The end of the conversations a won fixed fish of the third layer opens: the objective pins
    // of the fish already won go.
    void wakameRefreshFunction();
    // The victory scene of boss `bossNo` from its battle-event row: the map, the diver and the
    // companion placed (whole numbers), the figures turned, the companion held.
    void victoryMaeSetUp(int bossNo);
    // The same for a field built while the victory waits, and then the boss's follow-up story
    // event started; false (logged) when no row carries that event.
    bool VictoryMaeSetUp(int bossNo);
    void locationDispStartKoyu() override {}
    // What the scene of play asks of every field beyond the step.
    // Puts a new draw at the spawn point of the fish in that slot (the fish being hunted).
    void reCreateEnemy(int index) override;
    void removeBeatenMidBoss() override;
    void huntStart() override;
    void tutBattleKameHelpStart() override;
    void tutBattleTosenboStart() override;
    // The aura over the diver while a bait, the loupe or a power-up counts down.
    void itemUpEffectSyori() override;
    int enemyNoAt(int index) const override;
    double playerX() const override;
    double playerY() const override;
    // The diver and the companion as the conversations stage them.
    std::shared_ptr<rt::DisplayObject> playerFigure() const override {
        return playerMC ? playerMC->shared_from_this() : nullptr;
    }
    std::shared_ptr<rt::DisplayObject> friendFigure() const override {
        return friendMC ? friendMC->shared_from_this() : nullptr;
    }
    rt::MovieClip* encountMark() const override;
    // The guide arrow while one is shown: the story switches it off while its conversations play.
    FieldGuideArrow* guideArrow() const override { return guideYajirushiMC; }

    // Story-state reloads: the key locks of the buildings from the building table and the story.
    void setTatemonoKagi();
    void reloadTatemonoKagi() override;
    // The conversation pattern and presence of every character and examinable object by the
    // story's progress (the waiting event's row).
    void reloadCharacterAndCheckObj() override;
    // Empties the fish list and fills it with the fish of the area at its spawn points, or in a
    // mid-boss room with the mid-boss while it stands.
    void createEnemy(int areaNo) override;
    // The slot of the nearest fish in hunting reach (0: none); shows its aim unless a box is open
    // or a character or an examinable object is in reach.
    int checkAttackHantei();
    // What the action button shows of character or examinable object idx.
    KetteiTarget kaiwaTarget(int idx) const override;
    KetteiTarget checkObjectTarget(int idx) const override;
    int characterPatternNo(int idx) const override;
    int characterTukaimawashiFlg(int idx) const override;
    int checkObjectPatternNo(int idx) const override;
    // The gates as the unlock show reaches them, by their number in the gate list.
    rt::DisplayObject* gateFigure(int n) const override;
    int gateNoOf(int n) const override;
    bool gateIwaFlg(int n) const override;
    void gateSetUnLock(int n) override;
    void hideCheckDisp() override;
    std::shared_ptr<rt::DisplayObject> characterFigure(int n) const override;
    // The boss battle's seams: a lost or fled battle, and whether a closed result was a boss's win.
    void loseBoss(int bossNo, int hpLeft) override;
    bool checkWinBossBattle(int bossNo) override;
    // The guide arrow toward the first occurred objective's pin 1, else pin 2, on this field
    // (FIELD_BASE_Guide.cpp): hidden while the guide is off or finished or before the first row.
    void reloadGuide() override;

    // ---- Frame loop ----
    void moveStartPlayerFirst() override;
    void moveStopPlayer() override;

    // ---- Proximity and story triggers ----
    // Per kind, what is in reach; the check mark goes to the thing found last (run by play_loop).
    void checkProximity();
    // The "distance", "area" and key-100 story triggers of the waiting event (run by play_loop).
    void checkStoryTrigger();
    // Whether the story event of that key has ended.
    bool eventEnded(int eventKey) const;

    // ---- Placement, warps, scripted moves and display modes ----
    using Position = Pro::Position;
    void setWarpPos();
    void dispControlFirst();
    void setWarpPosSitei(double fieldX, double fieldY, double playerX, double playerY, double defX,
                         double defY, double friendX, double friendY);
    void moveFieldMoment(double fieldX, double fieldY, double playerX, double playerY, double defX,
                         double defY);
    void setWarpMoveSyori(const Position& p);
    void warpMoveEndCallback();
    void setNormalMoveSyori(const Position& p, int frames = 10);
    void normalMoveEndCallback();
    void setAllFieldMove() { allFieldMoveFlg = true; }
    void friendStop(bool stop) { friendStopFlg = stop ? 1 : 0; }
    void changePlayerMuki(const rt::DisplayObject& target);
    // The diver's turn toward an examined object: the same rule on the differences cut to whole
    // numbers.
    void changePlayerMukiToObject(const rt::DisplayObject& object);
    void dispPlayer(bool shown);
    void createEncountMark() override;
    void changeEnemyDisp(int fishNo);

    // ---- Chests ----
    // Opens the normal (gold) chest in reach when it is ready: the pad and encounters off, the
    // header and footer hidden. False when nothing opened.
    bool checkTakarabakoStart();
    bool checkTakarabakoGoldStart();

    // ---- Movement, collision and camera ----
    void moveField(double distance, double radian) override;
    void dispControl(bool executionFlg = false) override;
    void kaiwaFurimukiSyori(int charaNoId, int kyouseiFurimukiFlg = 0);
    // The figures of the open conversation box: the companion, then `figure` when given, then the
    // characters of the comma-separated list, ten places; an empty place keeps the box's own.
    void kaiwaSetNpc(rt::DisplayObject* figure, const std::string& list);
    std::vector<rt::DisplayObject*> figuresFor(rt::DisplayObject* figure, const std::string& list) const;
    // Character n of `characterVec`, or null.
    rt::DisplayObject* characterAt(int n) const;

    // The hit and distance tests. dx, dy are first minus second, cut toward zero.
    static bool checkCollision(const rt::DisplayObject& a, const rt::DisplayObject& b, double w, double h);
    static bool checkCollisionCharacter(const rt::DisplayObject& a, const rt::DisplayObject& c);
    static bool checkCollisionCharacterWide(const rt::DisplayObject& a, const rt::DisplayObject& c);
    static bool checkCollisionTatemono(const rt::DisplayObject& a, const BuildingMCBase& b);
    static bool checkCollisionCheck(const rt::DisplayObject& a, const rt::DisplayObject& o);
    static bool checkCollisionCheckObjectHure(const rt::DisplayObject& a, const rt::DisplayObject& o);
    static bool checkCollisionOtherObject(const rt::DisplayObject& s, const rt::DisplayObject& o,
                                          int mode = 0);
    static bool checkCollisionOtherGate(const rt::DisplayObject& s, const BuildingMCBase& g);
    static int checkKyoriAttack(const rt::DisplayObject& m, const rt::DisplayObject& t);
    static int checkKyoriAttack2(const rt::DisplayObject& m, const rt::DisplayObject& f);
    // Where a node's origin lies on the screen, and its offsets summed up the tree unscaled.
    static rt::Point screenPos(const rt::DisplayObject& n);
    static rt::Point summedPos(const rt::DisplayObject& n);

    // ---- Identity, figures and grid ----
    rt::DisplayObject* playerMC = nullptr;
    rt::DisplayObject* friendMC = nullptr;
    FieldWalker* player = nullptr;     // the diver as the field drives it
    FieldWalker* companion = nullptr;  // the companion as the field drives it
    // fieldNo and the last shown tile (lastMoveX, lastMoveY) are the scene's MainSceneField members.
    std::string fieldTag;
    int maxTileX = 0;
    int maxTileY = 0;

    // ---- Camera and movement bounds ----
    double FIELD_MIN_X = 0;
    double FIELD_MIN_Y = 0;
    static constexpr double FIELD_MAX_X = 640;
    double FIELD_MAX_Y = 1420;
    static constexpr double PLAYER_GLOBAL_X = 320;
    static constexpr double PLAYER_GLOBAL_Y = 680;
    double PLAYER_DEF_X = 320;
    double PLAYER_DEF_Y = 680;

    // ---- Sea surface ----
    static constexpr int KAIZYOU_STAT_TAIKI = -1;
    static constexpr int KAIZYOU_STAT_STANBY = -2;
    int kaizyouFlg = 0;
    int kaizyouMoveStat = -1;
    std::vector<double> kaizyouUpMove{-3, -4, -4, -5, -5, 5, 5, 4, 4, 3};

    // ---- Proximity state: 0 none, else a 1-based index into the list named ----
    // (the candidates the action button offers are the scene's MainSceneField members)
    int currentKaiwaChu = 0;
    int shopNo = 0;
    int teikiBonusPearlFlg = 0;
    int teikiBonusMoneyFlg = 0;
    int takarabakoGoldFlg = 0;
    int orderQuest1Flg = 0;
    int orderQuest2Flg = 0;
    int orderQuest3Flg = 0;

    // ---- Frame-loop and motion state ----
    // The one-second tick counts on it; the concrete fields count their short waits on it too.
    int delayCnt = 0;
    int warpMoveFlg = 0;
    int warpDelayCnt = 0;
    int normalMoveFlg = 0;
    int friendStopFlg = 0;
    bool waveFlg = false;
    double waveStartY = 0;
    double waveEndY = -10;
    int waveMode = 0;
    int bossBattleFlg = 0;
    bool allFieldMoveFlg = false;
    static constexpr int CHECK_COLL_OTHER_2SOU = 1;
    EasingAnimHelper warpEasingHelper;
    rt::Point warpMoveFieldStartPoint, warpMoveFieldEndPoint;
    rt::Point normalMoveFieldStartPoint, normalMoveFieldEndPoint;
    rt::Point moveChufieldPoint, moveChufieldOldPoint;
    rt::DisplayObject* checkDispMC = nullptr;
    rt::DisplayObject* encountMarkMC = nullptr;
    // The guide arrow while one is shown; made by the guide's rebuild.
    FieldGuideArrow* guideYajirushiMC = nullptr;

    // ---- Lists of placed things, 1-based, slot 0 empty ----
    Grid haikeiVec;
    Grid haikei2Vec;
    Grid haikei3Vec;
    std::vector<Node> haikeiUnderVec{nullptr};
    std::vector<int> haikeiUnderIndexXVec{0};
    std::vector<int> haikeiUnderIndexYVec{0};
    std::vector<std::shared_ptr<BuildingMCBase>> tatemonoVec{nullptr};
    std::vector<std::shared_ptr<BuildingMCBase>> gateVec{nullptr};
    std::vector<Node> otherObjectVec{nullptr};
    std::vector<int> otherObjectIndexXVec{0};
    std::vector<int> otherObjectIndexYVec{0};
    std::vector<Node> checkObjectVec{nullptr};
    std::vector<Node> teikiBonusPearlVec{nullptr};
    std::vector<Node> teikiBonusMoneyVec{nullptr};
    std::vector<Node> takarabakoVec{nullptr};
    std::vector<Node> takarabakoGoldVec{nullptr};
    std::vector<Node> characterVec{nullptr};
    std::vector<Node> enemyPointVec{nullptr};
    std::vector<Node> eventPointVec{nullptr};
    std::vector<Node> enemyVec;  // ENEMY_CREATE_MAX + 1 slots

    // ---- Fish of the area ----
    int createEnemyAreaNo = 0;
    // 1: the fish list stays empty (the first layer before its companion has joined).
    int stopEnemyCreateFlg = 0;
    int syutugen2AriFlg = 0;
    int enemyIndex = 1;
    // The draws of the fish and their places; the runtime's random source when null.
    rt::Random* random = nullptr;
    Node itemUpEffectMC;
    std::array<Node, 3> mokutekitiQuestVec{};  // 0-based: slot k holds quest k + 1

  protected:
    Node makeQuestMarker();
    // Puts the marker of slot k over its client when the slot is in progress on this field.
    void placeQuestMarker(int k, QuestMarker& marker);

    FieldParts parts_;
    // The conversation end callbacks handed out run only while the field lives.
    rt::Liveness liveness_;
    int missingPointRow_ = 0;  // the event row whose missing trigger point was last logged
    Main& main;
    Pro& pro;
    StatusManager& statusManager;
    FieldScene* mainScene = nullptr;

    double PLAYER_MIN_X = 25;
    double PLAYER_MIN_Y = 222;
    double PLAYER_MAX_X = 2520;
    double PLAYER_MAX_Y = 3920;

  private:
    void collectLayout();
    rt::Random& fishRandom() const;
    // A new figure of that fish at spawn point p in the given quadrant (1 to 4), put beneath
    // "enemyPoint_1"; null (logged) when the point has no clip.
    Node placeFish(int fishNo, int p, int quadrant);
    Node placeMidBoss();
    void releaseFish(Node& slot);
    bool midBossRoom() const;  // one of the five experiment rooms
    int midBossNo() const;     // the mid-boss of this room while it stands, else 0
    bool kaiwaOpen() const;
    bool companionTravels() const;
    // The diver's facing rule on the differences diver minus target.
    void faceDiver(double dx, double dy);
    // What a character of `characterVec` is, cast once per node.
    struct CharacterKind {
        FieldCharacter* character = nullptr;
        const StoryHidden* hidden = nullptr;
        bool fishShaped = false;
    };
    NodeMemo<CharacterKind> characterKinds_;
    const CharacterKind& characterKind(std::size_t i);
    void stepCharacter(std::size_t i);
    void chestFollowUp(FieldChest& chest, bool gold);
    bool openChest(const std::vector<Node>& list, int n);
    void stepWarp();
    void stepWave();
    void stepGlide();
    void followCompanion();
    void secondTick();
    void showCheckMark(int kind, double x, double y);
    void hideCheckMark();
    void reachTatemono();
    void reachCheckObject();
    void reachCharacter();
    void reachKoteiFish();
    void reachBonusSpots();
    void reachChests();
    void startPlaceEvent(int row);
    // Whether the diver's hit area touches a character, a "map_" prop or a gate wall.
    bool blockedByAny() const;
    void moveParallax(double bubbleStep, double particleStep, bool horizontal);
    bool inBlock(int col, int row, int c, int r) const;
};
