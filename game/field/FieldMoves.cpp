/*
 * Holds the fixed tables of moves between fields and answers lookups in them. A move stores no
 * coordinates, only a Spot that tells where they are found; resolve turns the Spot into six
 * numbers when the move is made. The tables are built on first use and then stay unchanged, so the
 * pointers that buildingCase and warpPos hand out remain valid while the program runs. Rows refer
 * to one another by field number, building number and warp name, so a changed number has to be
 * followed through all the tables.
 */
#include "field/FieldMoves.h"

#include <algorithm>

#include "Tables.h"
#include "lib/StatusManager.h"

namespace fieldmoves {
namespace {

// Warp names are compared as text in warpPos, so a name used by a move must be spelled exactly as
// in makeWarpPositions.
constexpr std::string_view IRIGUCHI = "WARP_POS_IRIGUCHI";
constexpr std::string_view NEXT = "WARP_POS_NEXT";

// The parameters run in a different order from the members of Move: sound comes third here and
// last there. Passing {} as the sound gives an empty view, which runMove takes as a silent move.
Move enter(int target, Spot spot, std::string_view sound = SE_DOOR, Music music = Music::Keep,
           std::string_view bgm = {}, int area = 0) {
    return Move{target, spot, music, bgm, area, sound};
}
Spot building(int field, int n) {
    return Spot{Source::Building, field, n, {}};
}
// The police boxes and the cafe leave to their building's spot with the diver's own position as
// his default, whatever the row's default columns hold.
Spot buildingAtPlayer(int field, int n) {
    return Spot{Source::BuildingAtPlayer, field, n, {}};
}
Spot gate(int field, int n) {
    return Spot{Source::Gate, field, n, {}};
}
// The number stays 0 because resolve finds an Area spot by its field alone.
Spot area(int field) {
    return Spot{Source::Area, field, 0, {}};
}
Spot warp(int field, std::string_view name) {
    return Spot{Source::WarpPos, field, 0, name};
}

// FieldPlace::stepExits walks this table in order and fires the first clip the diver touches. The
// ladder fields have two rows with different clips; the other fields listed have one.
std::vector<Exit> makeExits() {
    std::vector<Exit> v;
    // Covers the plain case: clip outMC, music kept, open from the start and also during a
    // conversation. Exits that differ in one of these push their row directly.
    auto door = [&v](int field, int target, Spot spot, std::string_view sound = SE_DOOR) {
        v.push_back({field, "outMC", enter(target, spot, sound)});
    };
    door(3, 1, warp(1, "WARP_POS_BACK_ROOM_01"));
    door(9, 8, building(8, 6));
    door(10, 8, building(8, 8));
    door(17, 16, building(16, 2));
    door(18, 16, building(16, 7));
    door(19, 16, building(16, 13));
    door(20, 16, building(16, 15));
    door(27, 26, building(26, 2));
    door(28, 26, building(26, 14));
    door(29, 26, building(26, 8));
    door(30, 26, building(26, 10));
    door(36, 35, building(35, 1));
    door(43, 1, building(1, 22));
    // The empty sound makes leaving field 44 silent.
    door(44, 16, building(16, 18), {});
    door(6, 1, buildingAtPlayer(1, 21));
    door(12, 8, buildingAtPlayer(8, 7));
    door(23, 16, buildingAtPlayer(16, 5));
    door(32, 26, buildingAtPlayer(26, 12));
    door(21, 16, buildingAtPlayer(16, 1));
    door(31, 26, building(26, 4));
    // The trailing 0 and true are closedUntilEvent and notInTalk: the clip is open from the start
    // but ignored while a conversation box is open.
    v.push_back({2, "outMC", enter(1, warp(1, "WARP_POS_BACK_CHOCHO")), 0, true});
    door(4, 1, warp(1, "WARP_POS_BACK_TAKARA"));
    // Rooms 1 to 5 are fields 38 to 42. Room 3, for example, is field 40 and returns to field 37
    // at building 3, the same number that its key door has in makeBuildingCases.
    for (int room = 1; room <= 5; ++room) door(37 + room, 37, building(37, room));
    // The last number is an area: runMove looks up the music name of area 3 and makes it the
    // current one before the fade.
    v.push_back(
        {5, "outMC", enter(1, warp(1, "WARP_POS_BACK_HOKORA_01"), SE_DIVE, Music::AreaNameFadeOut, {}, 3)});
    v.push_back({13, "outMC", enter(8, building(8, 11), SE_DIVE, Music::AreaNameFadeOut, {}, 12)});
    v.push_back({24, "outMC", enter(16, building(16, 11), SE_DIVE, Music::AreaNameFadeOut, {}, 26)});
    v.push_back({33, "outMC", enter(26, building(26, 9), SE_DIVE, Music::AreaNameFadeOut, {}, 34)});
    struct Ladder {
        int field, up, upBuilding, upArea, down, downGate, downArea, closedUntil;
    };
    // A row reads as field, way up, then way down. The first one says that field 14 leads up to
    // building 19 of field 1 in area 2, and down to gate 14 of field 8 in area 11. The upward
    // building is the one whose building case enters the ladder, so both must change together.
    for (const Ladder& l : {Ladder{14, 1, 19, 2, 8, 14, 11, 0}, Ladder{15, 8, 12, 11, 16, 13, 20, 0},
                            Ladder{25, 16, 17, 25, 26, 11, 29, 65}, Ladder{34, 26, 13, 37, 35, 6, 40, 65}}) {
        v.push_back({l.field, "outMC",
                     enter(l.up, building(l.up, l.upBuilding), SE_DIVE, Music::ChangeArea, {}, l.upArea)});
        // The event lock applies to the downward clip alone; the upward row above keeps 0. Fields
        // 25 and 34 thus stay closed below until event 65 has ended, but can be left upward.
        v.push_back(
            {l.field, "out2MC",
             enter(l.down, gate(l.down, l.downGate), SE_DIVE, Music::NameStopArea, "BGM_MAIN", l.downArea),
             l.closedUntil});
    }
    return v;
}

// Cases of one field are tried in this order, so a broad match placed before a narrow one would
// hide it.
std::vector<GateCase> makeGateCases() {
    std::vector<GateCase> v;
    auto lab = [&v](int field, int gateNo) {
        // The move is left empty because a scale warp is not a Move; namedTargets puts the
        // laboratory's number in its place.
        v.push_back({field, Match::Gate, gateNo, Action::LabWarp, {}});
    };
    // A move with target 0, as used with AnyTargetField, takes its target field from the rowField
    // given to runMove.
    auto to = [&v](int field, Match m, int value, Move move) {
        v.push_back({field, m, value, Action::Move, move});
    };
    // Layer 1: the magic circle, then the long ladder and the first secret area.
    lab(1, 16);
    // Gate number 0 lets resolve take the pressed gate's own target gate, so several gates may
    // lead to different places in field 45. Rows such as gate(47, 1) fix the arrival gate instead.
    to(1, Match::TargetField, 45, enter(45, gate(45, 0), SE_DIVE));
    to(1, Match::TargetField, 46, enter(46, gate(46, 0), SE_DIVE));
    // Layer 2: the ladder head up, the circle, the fourth son's room, the second secret area.
    to(8, Match::TargetGate, 999, enter(14, warp(14, NEXT), SE_DIVE));
    lab(8, 15);
    // Field 11 is entered without a sound and at a named warp position. The way back, further
    // down, is silent too but lands on gate 8 of field 8.
    to(8, Match::TargetField, 11, enter(11, warp(11, IRIGUCHI), {}));
    to(8, Match::TargetField, 47, enter(47, gate(47, 1), SE_DIVE));
    // Layer 3.
    to(16, Match::TargetGate, 999, enter(15, warp(15, NEXT), SE_DIVE));
    to(16, Match::TargetField, 22, enter(22, gate(22, 1), SE_DIVE));
    to(16, Match::TargetField, 48, enter(48, gate(48, 1), SE_DIVE));
    lab(16, 14);
    // Layer 4.
    to(26, Match::TargetGate, 999, enter(25, warp(25, NEXT), SE_DIVE));
    to(26, Match::TargetField, 49, enter(49, gate(49, 1), SE_DIVE));
    lab(26, 12);
    // Layer 5.
    to(35, Match::TargetGate, 999, enter(34, warp(34, NEXT), SE_DIVE));
    // The caves, the fourth son's room and the chief's house take one target each.
    to(7, Match::TargetField, 2, enter(2, gate(2, 1), SE_DIVE));
    to(22, Match::TargetField, 16, enter(16, gate(16, 11), SE_DIVE));
    to(11, Match::TargetField, 8, enter(8, gate(8, 8), {}));
    to(2, Match::TargetField, 7, enter(7, gate(7, 1), SE_DIVE));
    // The long ladder and the secret areas go wherever their rows lead.
    for (int f : {45, 44, 46, 47, 48, 49}) to(f, Match::AnyTargetField, 0, enter(0, gate(0, 0), SE_DIVE));
    // The laboratory's circle: the warp back.
    v.push_back({LABORATORY, Match::AnyTargetField, 0, Action::LabWarp, {}});
    return v;
}

// buildingCase returns the first row for a field and building, so a second row for the same pair
// would never be found.
std::vector<BuildingCase> makeBuildingCases() {
    std::vector<BuildingCase> v;
    // The arrival spot is always the target's WARP_POS_IRIGUCHI. A new target therefore needs such
    // a row in makeWarpPositions, or the diver arrives at six zeros.
    auto in = [&v](int field, int b, int target, std::string_view sound = SE_DOOR, Music music = Music::Keep,
                   std::string_view bgm = {}) {
        v.push_back({field, b, Kind::Enter, enter(target, warp(target, IRIGUCHI), sound, music, bgm), 0, 0});
    };
    // Shops and talks carry an empty move with target 0, which namedTargets drops.
    auto shop = [&v](int field, int b, int shopNo, int greeting) {
        v.push_back({field, b, Kind::Shop, {}, shopNo, greeting});
    };
    auto talk = [&v](int field, int b, int kaiwaId) { v.push_back({field, b, Kind::Talk, {}, 0, kaiwaId}); };
    // Layer 1.
    in(1, 2, 2);
    shop(1, 4, 1, 9991);
    shop(1, 5, 2, 9992);
    in(1, 6, 3);
    in(1, 8, 4);
    v.push_back({1, 9, Kind::ShrineOne,
                 enter(5, warp(5, IRIGUCHI), SE_DIVE, Music::NameFadeOut, "BGM_hokora"), 0, 90001});
    // Pairs of building and conversation: {10, 20} opens conversation 20 at building 10.
    const int talks[][2] = {{10, 20}, {11, 22}, {13, 26}, {14, 29}, {15, 30}, {16, 31}, {17, 37}, {18, 38}};
    for (const auto& t : talks) talk(1, t[0], t[1]);
    in(1, 19, 14, SE_DIVE);
    in(1, 21, 6);
    in(1, 22, 43);
    // Layer 2.
    shop(8, 3, 4, 9992);
    shop(8, 4, 3, 9991);
    in(8, 6, 9);
    in(8, 7, 12);
    in(8, 8, 10);
    // FadeOut leaves the current music name as it was, whereas the layer 1 shrine sets a new name
    // before its fade.
    in(8, 11, 13, SE_DIVE, Music::FadeOut);
    in(8, 12, 15, SE_DIVE, Music::NameStop, "BGM_MAIN");
    // Layer 3.
    in(16, 1, 21);
    in(16, 2, 17);
    in(16, 5, 23);
    in(16, 7, 18);
    shop(16, 8, 5, 9991);
    shop(16, 9, 6, 9992);
    in(16, 11, 24, SE_DIVE, Music::FadeOut);
    in(16, 13, 19);
    in(16, 15, 20);
    in(16, 17, 25, SE_DIVE, Music::NameStop, "BGM_MAIN");
    in(16, 18, 44);
    // Layer 4.
    in(26, 2, 27);
    in(26, 4, 31);
    shop(26, 5, 7, 9991);
    shop(26, 6, 8, 9992);
    in(26, 8, 29);
    in(26, 9, 33, SE_DIVE, Music::FadeOut);
    in(26, 10, 30);
    in(26, 12, 32);
    in(26, 13, 34, SE_DIVE, Music::NameStop, "BGM_MAIN");
    in(26, 14, 28);
    // Layer 5.
    in(35, 1, 36);
    shop(35, 2, 9, 9995);
    shop(35, 3, 10, 9996);
    // The laboratory: five key doors into the experiment rooms, two scale shops (the shop from the
    // building's row) greeted by a researcher.
    for (int n = 1; n <= 5; ++n)
        v.push_back(
            {LABORATORY, n, Kind::Door, enter(LABORATORY + n, area(LABORATORY + n)), 0, 90004 + n, n});
    for (int b : {6, 7})
        v.push_back({LABORATORY, b, Kind::Shop, {}, 0, StatusManager::SHOP_CHK_KAIWA_ID_UROKO, 0, true});
    return v;
}

// The numbers are field x and y, player x and y, then the default x and y, which repeat the
// player's in every row here. Field and player offsets add up to nearly the same point: the room
// gives 2.55 + 316.9 = 319.45 and -417.15 + 947.15 = 530. Moving one offset alone shifts that
// point.
std::vector<WarpPos> makeWarpPositions() {
    std::vector<WarpPos> v;
    const Position room{2.55, -417.15, 316.9, 947.15, 316.9, 947.15};
    for (int f : {3, 9, 10, 17, 18, 27, 28, 29, 6, 12, 23, 32}) v.push_back({f, IRIGUCHI, room});
    const Position tent{2, -349, 318, 879, 318, 879};
    for (int f : {19, 20, 30, 36, 43, 44}) v.push_back({f, IRIGUCHI, tent});
    const Position shrine{52.55, -417.15, 266.9, 947.15, 266.9, 947.15};
    for (int f : {5, 13, 24, 33}) v.push_back({f, IRIGUCHI, shrine});
    for (int f : {14, 15, 25, 34}) {
        // Ladder fields have two arrivals: IRIGUCHI when entered through a building from above,
        // NEXT when entered through a gate from below. The second lies 2513 further down, since
        // 2715 - 202 = 2513.
        v.push_back({f, IRIGUCHI, {0, 328, 320, 202, 320, 202}});
        v.push_back({f, NEXT, {0, -2185, 320, 2715, 320, 2715}});
    }
    v.push_back({11, IRIGUCHI, {10, -20.85, 310, 550.85, 310, 550.85}});
    for (int f : {21, 31}) v.push_back({f, IRIGUCHI, {-96.25, -421.5, 416.25, 951.5, 416.25, 951.5}});
    for (int f : {2, 4}) v.push_back({f, IRIGUCHI, {-461.8, -428.9, 781.8, 958.9, 781.8, 958.9}});
    const Position layerEntry{-9264.75, 131.8, 9584.5, 389.5, 9584.5, 389.5};
    v.push_back({8, "WARP_POS_2_IRIGUCHI", layerEntry});
    v.push_back({16, "WARP_POS_3_IRIGUCHI", layerEntry});
    v.push_back({26, "WARP_POS_4_IRIGUCHI", layerEntry});
    // The exits of fields 2, 3, 4 and 5 land on the first four of these rows, in that order.
    v.push_back({1, "WARP_POS_BACK_CHOCHO", {-2604.2, -2552.8, 2918.5, 3082.75, 2918.5, 3082.75}});
    v.push_back({1, "WARP_POS_BACK_ROOM_01", {-3942.95, -3192.25, 4257.2, 3722.2, 4257.2, 3722.2}});
    v.push_back({1, "WARP_POS_BACK_TAKARA", {-3220.1, -2577.7, 3534.4, 3107.65, 3534.4, 3107.65}});
    v.push_back({1, "WARP_POS_BACK_HOKORA_01", {-5445.35, -2375.75, 5759.6, 2905.7, 5759.6, 2905.7}});
    v.push_back({1, "WARP_POS_BACK_NEXT", {-659.65, -2989.9, 979.65, 3519.9, 979.65, 3519.9}});
    return v;
}

}  // namespace

const std::vector<Exit>& exits() {
    static const std::vector<Exit> v = makeExits();
    return v;
}

const std::vector<int>& silentExitFields() {
    // None of these fields has a row in makeExits, which is what keeps their clips from firing.
    // Adding one there would break that.
    static const std::vector<int> v{7, 22, 45, 46, 47, 48, 49, 11};
    return v;
}

const std::vector<GateCase>& gateCases() {
    static const std::vector<GateCase> v = makeGateCases();
    return v;
}

const std::vector<BuildingCase>& buildingCases() {
    static const std::vector<BuildingCase> v = makeBuildingCases();
    return v;
}

// Returns null when the building has no case, so the result must be tested before use.
const BuildingCase* buildingCase(int field, int building) {
    for (const auto& c : buildingCases())
        if (c.field == field && c.building == building) return &c;
    return nullptr;
}

const std::vector<WarpPos>& warpPositions() {
    static const std::vector<WarpPos> v = makeWarpPositions();
    return v;
}

const Position* warpPos(int field, std::string_view name) {
    for (const auto& w : warpPositions())
        if (w.field == field && w.name == name) return &w.pos;
    return nullptr;
}

const std::vector<MagicCircle>& magicCircles() {
    // The gates of the four layers repeat the numbers given to lab in makeGateCases and must be
    // kept equal by hand.
    static const std::vector<MagicCircle> v{
        {1, 16}, {8, 15}, {16, 14}, {26, 12}, {LABORATORY, LABORATORY_GATE}};
    return v;
}

int magicCircleOf(int field) {
    // The laboratory is in the list with its own gate, so without this test the loop would return
    // 1 for it.
    if (field == LABORATORY) return 0;
    for (const auto& c : magicCircles())
        if (c.field == field) return c.gate;
    return 0;
}

std::vector<int> namedTargets(int field) {
    std::vector<int> out;
    // Keeps the order of first appearance and drops repeats as well as target 0. Field 1 gives 37,
    // 45, 46, 2, 3, 4, 5, 14, 6, 43.
    auto add = [&out](int t) {
        if (t > 0 && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    };
    for (const auto& e : exits())
        if (e.field == field) add(e.move.target);
    // A layer's scale warp counts as a way to the laboratory. The laboratory's own warp has no
    // fixed target, so its 0 is dropped by add.
    for (const auto& g : gateCases())
        if (g.field == field)
            add(g.action == Action::LabWarp && field != LABORATORY ? LABORATORY : g.move.target);
    for (const auto& b : buildingCases())
        if (b.field == field) add(b.move.target);
    return out;
}

Position resolve(const Spot& spot, Tables& tables, int rowField, int rowGate) {
    // The two fallbacks work separately. With a spot of gate(45, 0) and rowGate 3, the field stays
    // 45 and gate 3 is read.
    const int field = spot.field > 0 ? spot.field : rowField;
    const int number = spot.number > 0 ? spot.number : rowGate;
    switch (spot.source) {
        case Source::WarpPos: {
            const Position* p = warpPos(field, spot.warpName);
            return p ? *p : Position{};
        }
        case Source::Building:
            return {tables.getFieldTatemonoDataFieldX(number, field),
                    tables.getFieldTatemonoDataFieldY(number, field),
                    tables.getFieldTatemonoDataPlayerX(number, field),
                    tables.getFieldTatemonoDataPlayerY(number, field),
                    tables.getFieldTatemonoDataPlayerDefX(number, field),
                    tables.getFieldTatemonoDataPlayerDefY(number, field)};
        case Source::BuildingAtPlayer: {
            const double px = tables.getFieldTatemonoDataPlayerX(number, field);
            const double py = tables.getFieldTatemonoDataPlayerY(number, field);
            return {tables.getFieldTatemonoDataFieldX(number, field),
                    tables.getFieldTatemonoDataFieldY(number, field),
                    px,
                    py,
                    px,
                    py};
        }
        case Source::Gate:
            // The casts are explicit because brace initialisation refuses an implicit conversion
            // from a non-constant integer to double.
            return {static_cast<double>(tables.getLockDataFIELD_X(number, field)),
                    static_cast<double>(tables.getLockDataFIELD_Y(number, field)),
                    static_cast<double>(tables.getLockDataPLAYER_X(number, field)),
                    static_cast<double>(tables.getLockDataPLAYER_Y(number, field)),
                    static_cast<double>(tables.getLockDataDEF_X(number, field)),
                    static_cast<double>(tables.getLockDataDEF_Y(number, field))};
        case Source::Area: {
            const int row = tables.getFieldAreaDataFieldNoMatchIndex(field);
            // Without an area row the spot is six zeros, and the column getters are not called
            // with an invalid row.
            if (row < 1) return {};
            return {tables.getFieldAreaDataFieldX(row),  tables.getFieldAreaDataFieldY(row),
                    tables.getFieldAreaDataPlayerX(row), tables.getFieldAreaDataPlayerY(row),
                    tables.getFieldAreaDataDefX(row),    tables.getFieldAreaDataDefY(row)};
        }
    }
    return {};
}

}  // namespace fieldmoves
