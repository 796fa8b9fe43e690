#pragma once
// Every way out of a field that the fields' own code takes, in one table read both by the fields
// and by the content check: the exit clips, the gate cases and the layers' building cases, with
// the arrival spots they lead to, the music they leave and the sound they play. Story moves are
// not here; they belong to the story's consequences.
#include <string_view>
#include <vector>

#include "lib/Pro.h"

class Tables;

namespace fieldmoves {

using Position = Pro::Position;

// Where an arrival spot comes from.
enum class Source {
    WarpPos,           // a WARP_POS_ constant of the target field's class (`warpPos`)
    Building,          // the FieldTatemonoData row of (field, building): fractions kept
    BuildingAtPlayer,  // the same row's field and player positions, the player's again as default
    Gate,              // the LockData row of (field, gate): whole numbers
    Area,              // the first FieldAreaData row of the field: fractions kept
};
// A spot. For a gate case `field` or `number` 0 take the pressed gate's own LockData target
// field or target gate.
struct Spot {
    Source source = Source::Gate;
    int field = 0;
    int number = 0;
    std::string_view warpName{};
};

// What a move does to the music and the area before the new scene.
enum class Music {
    Keep,
    FadeOut,          // stopFadeBGM
    AreaNameFadeOut,  // the music name becomes area `area`'s, then stopFadeBGM
    NameFadeOut,      // the music name becomes `bgm`, then stopFadeBGM
    NameStop,         // the music name becomes `bgm`, then stopBGM
    ChangeArea,       // changeArea(area, 1): the next scene takes the area's music and banner
    NameStopArea,     // the music name becomes `bgm`, stopBGM, then changeArea(area, 1)
};

struct Move {
    int target = 0;  // 0 for a gate case: the pressed gate's target field
    Spot spot;
    Music music = Music::Keep;
    std::string_view bgm{};
    int area = 0;
    std::string_view sound{};  // empty: none
};

inline constexpr std::string_view SE_DOOR = "SE_doashimeru";
inline constexpr std::string_view SE_DIVE = "SE_moguru";

// An exit clip of a field and the move it fires. `closedUntilEvent` > 0: the clip does not fire
// before that story event has ended. `notInTalk`: it does not fire while a conversation is open.
struct Exit {
    int field = 0;
    std::string_view clip;
    Move move;
    int closedUntilEvent = 0;
    bool notInTalk = false;
};
const std::vector<Exit>& exits();

// The fields that place an exit clip only for the drawing: it must never fire.
const std::vector<int>& silentExitFields();

// A gate case: what an open gate in reach does when the action button is pressed. Cases of a
// field are tried in table order; the first match runs; a gate with a target field that no case
// names does nothing, one without target field warps inside the field.
enum class Match {
    Gate,            // the pressed gate's number is `value`
    TargetGate,      // its LockData target gate is `value`
    TargetField,     // its LockData target field is `value`
    AnyTargetField,  // it has a target field
};
enum class Action {
    Move,     // the move
    LabWarp,  // the scene's scale warp (`urokoWarpStart`) with "SE_BUTTON"
};
struct GateCase {
    int field = 0;
    Match match = Match::Gate;
    int value = 0;
    Action action = Action::Move;
    Move move;
};
const std::vector<GateCase>& gateCases();

// The layers' building cases.
enum class Kind {
    Enter,      // the move
    Shop,       // the shop greeting, then the shop
    Talk,       // a people conversation, no shop
    ShrineOne,  // layer 1's shrine: a conversation while event 20 waits, else the move
    Door,       // the laboratory's key door: its conversation while the door is shut, else the move
};
struct BuildingCase {
    int field = 0;
    int building = 0;
    Kind kind = Kind::Enter;
    Move move;
    int shop = 0;     // 0: the ShopId of the building's row
    int kaiwaId = 0;  // the greeting (Shop), the people conversation (Talk, ShrineOne), the door's (Door)
    int door = 0;     // the door's number in the laboratory's key vector (Door)
    bool faceBuilding = false;  // the diver turns toward the building, not up (Shop)
};
const std::vector<BuildingCase>& buildingCases();
const BuildingCase* buildingCase(int field, int building);

// The WARP_POS_ constants of the field classes.
struct WarpPos {
    int field = 0;
    std::string_view name;
    Position pos{};
};
const std::vector<WarpPos>& warpPositions();
// The constant, or null.
const Position* warpPos(int field, std::string_view name);

// The scale warp: each magic circle and the LockData row a warp back lands on.
struct MagicCircle {
    int field = 0;
    int gate = 0;
};
const std::vector<MagicCircle>& magicCircles();
inline constexpr int LABORATORY = 37;
inline constexpr int LABORATORY_GATE = 1;
// The laboratory's own circle excluded: the gate of a layer's circle, 0 for another field.
int magicCircleOf(int field);

// Every target field a field's table rows name (exits, gate and building cases), for the check
// of reachability; a gate case taking its target from the LockData row is not listed.
std::vector<int> namedTargets(int field);

// The six numbers of a spot through the data tables (LockData cut to whole numbers). A spot
// with field or number 0 takes `rowField` / `rowGate`. An unknown WARP_POS_ reads six zeros.
Position resolve(const Spot& spot, Tables& tables, int rowField = 0, int rowGate = 0);

}  // namespace fieldmoves
