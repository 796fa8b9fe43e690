#pragma once
// What every one of the 49 field classes does over the field engine: construction from its tag
// (figures, arrival spot, all-field movement, the diver's first facing, gates, locks and chests),
// arrival, the frame step with its exits, the action button's dispatch in the field's variant,
// the gate and building cases, the scale warp, the place banner and the music after battles.
// The moves themselves stand in the table of FieldMoves.h.
//
// Index of the sources:
//   FieldPlace.cpp          catalogue, construction, arrival, step, exits, moves, battle hooks
//   FieldPlace_Dispatch.cpp the action button: chests, fixed fish, people, gates, buildings, objects
//   FieldPlace_Warp.cpp     the scale warp to the laboratory and back
//   FieldClasses.cpp        the 49 classes and their registry names
// The seabed layers' own parts (the area crossing, the shrine returns, the collection objects) are
// FieldLayer's (FieldLayer.h).
#include <array>
#include <string>
#include <vector>

#include "field/FIELD_BASE.h"
#include "field/FieldMoves.h"

class FieldPlace : public FIELD_BASE {
  public:
    // The shapes of the action button's dispatch.
    enum class Dispatch {
        Base,            // chests, person
        BaseObject,      // chests, person; with no person the object
        BaseGateObject,  // chests, person (ends), gate, object
        Cave1,           // as BaseGateObject, the gate only to the chief's house
        Cave2,           // chests, person, gate only to layer 3
        Yonnan,          // chests, person, gate only to layer 2
        Chief,           // chests, person; with no person the gate to the cave, else the object
        Shrine,          // the base dispatch
        Takara,          // person (with its own "other" case), object
        Uroko,           // chests, person, gate (the warp back), buildings, object
        Layer,           // the layer dispatch
    };
    // Facing codes of the first facing.
    static constexpr int FACE_KEEP = 0, FACE_UP = 1, FACE_RIGHT = 2, FACE_FRONT = 3, FACE_LEFT = 4;

    struct Entry {
        int no = 0;
        Dispatch dispatch = Dispatch::Base;
        int bannerLayer = 0;  // the place banner's layer (-1 the laboratory); 0 with no banner
        bool banner = false;
        int gateTable = 0;  // the size of the gate position table; 0: no gates set up
    };
    // The catalogue entry of a field number (1 to 49), or null.
    static const Entry* entry(int fieldNo);
    static bool isLayer(int fieldNo);
    static bool isLadder(int fieldNo);  // the four ladders between layers
    static bool isShrine(int fieldNo);
    // The layer number 1 to 5 of a seabed layer's field, 0 for another field.
    static int layerOf(int fieldNo);

    // Builds the field selected in the game state over the drawn layout of this class's tag.
    explicit FieldPlace(int classFieldNo);
    // The same over another drawn layout (a test's).
    FieldPlace(int classFieldNo, std::string_view layoutSymbol);

    void setMainScene(FieldScene* scene) override;
    void play_loop() override;
    void ketteiStart() override;
    void endBattleMode() override;
    void locationDispStartKoyu() override;

    // The shrine's boss (its battle-event row) and victory event key; 0 for another field.
    static int shrineBossOf(int fieldNo);
    static int shrineVictoryKeyOf(int fieldNo);
    // The gold harpoon of the long ladder.
    static constexpr std::size_t MORI_GOLD = 104;
    // Ladders 3 and 4: the band around `eventPoint_1` that stops the diver, and what is said there.
    static constexpr double LADDER_WARNING_W = 500, LADDER_WARNING_H = 50;
    static constexpr int LADDER_WARNING_KAIWA = 4032;
    // The event that resumes play in the chief's house after the ending.
    static constexpr int AFTER_ENDING_KEY = 105;

    // The chief's house: police officer 2 comes in.
    void policeTojo();

    // The initial facing of this field for the current area (FACE_ codes).
    int firstFacing() const;
    // The scene takes taps again (`tapEnabledFlg` 0).
    void giveTapsBack();
    // Whether a move to another field was asked: nothing of the field runs after it.
    bool leaving() const { return leaving_; }

    // The conversation end callbacks of the dispatch.
    void kaiwaEndFunction();
    void questKaiwaEndFunction();
    void shopKaiwaEndFunction();
    void endNushibattleStartFunction();
    // The story controller's end of a story conversation that moves no event, for this field.
    FieldScene::Callback storyNotChangeEnd();

    // Runs a move of the table: position, selection, music and area, the new scene, the sound.
    void runMove(const fieldmoves::Move& move, int rowField = 0, int rowGate = 0);

    // The gate position table, six numbers by gate number from 1 (entry 0 empty).
    std::vector<Position> warpPosGateVec;
    // The scale warp's pause counter; `eventUrokoWarpFlg` is layer 1's story form (1 asked, 2 done).
    int urokoWarpDelayCnt = 0;
    int eventUrokoWarpFlg = 0;

    // Dispatch steps; each answers whether something was in reach for it.
    bool chestStep();
    bool koteiFishStep();
    bool personStep();
    bool gateStep();
    bool buildingStep();
    bool objectStep();
    bool harpoonStep();
    bool layerOnePersonStep();
    // Whether the boss could be challenged (on stand-by or waiting for its rematch).
    bool bossChallenge(int person, int bossRow, bool turnAfter);
    void ordinaryTalk(int person);
    bool questTalk(int person, bool turnAfter, bool forced);
    // The person whose conversation just opened: the lender of a borrowed one (reuse flag 99);
    // it becomes `currentKaiwaChu`, gets its figures and turns.
    void talkingTo(int person);

    // Story helpers on the waiting event.
    bool triggerMatches(const std::string& kind, int number) const;
    bool eventWaiting(int eventKey) const;
    bool eventReachedRow(int eventKey) const;  // the waiting row is at or past the key's row
    void playSE(const char* name);
    rt::DisplayObject* checkObjectAt(int n) const;
    void hideCheckObject(int n);
    void hideCharacter(int n);

  protected:
    // The class's own per-frame rules after the base step.
    virtual void stepOwn() {}
    void stepExits();
    void stepLadderWarning();
    // What the field does on arrival beyond the base: the places that count their first arrival,
    // the gold harpoon, the people of the house minded for a neighbour, a shrine's pending victory.
    void arrive();
    void stepUrokoWarp();
    void setUpGates();
    void setUpChests();
    void turnFirst();

    const Entry& entry_;
    bool leaving_ = false;
};
