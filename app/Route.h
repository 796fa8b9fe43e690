#pragma once
// A route through the game written as data: what to wait for on screen, what to tap, where to
// drag, played a frame at a time through the runtime's input like a player's touches.
//
//     # a comment; arguments with spaces go in double quotes
//     wait    name:startButton              until a node of that instance name shows
//     wait    name:op3MC/fish1              a name held (at any depth) by a node of the other
//     tap     text:"はい"                    waits until a text containing it shows and is the
//                                           thing a tap there would reach, then taps its middle
//     wait    exact:ハントショップ              a text that is that and nothing more (a label,
//                                           not the sentence around the same words)
//     gone    name:riyouKiyakuKakuninPop    until no such node shows
//     taps    name:kaiwaBoxMC until name:firstSoubiPop
//                                           taps it whenever a tap reaches it (at most every
//                                           8 frames) until the other shows; `until gone`: until
//                                           it no longer shows itself for 24 frames in a row
//     taps    name:tapBtn until name:resultPop when name:fishMC inside name:niceCircleMC
//                                           a tap (or taps) with `when A inside B` presses only
//                                           while the point A stands at (its own place, not
//                                           its picture's middle: a battle's fish is judged
//                                           there) lies well inside the circle that fills B's
//                                           box (within half its radius: the frame
//                                           the press takes leaves room for a moving A);
//                                           `when A outside B`: while A is well off it (beyond
//                                           one and a half times its radius), to miss on purpose;
//                                           `... inside B at 0.8`: within that share of its radius;
//                                           `... ahead 2`: where A will be 2 frames on, from how
//                                           far it moved since the frame before (for a node too
//                                           fast for the frames a press takes to land)
//                                           `... after 11`: 11 frames after A last came
//                                           inside B (for a node that comes round to B's
//                                           middle at a steady beat, slowing there: the
//                                           press lands as it comes round again)
//     tap     name:ketteiBtn/ketteiText by 0,-40
//                                           a tap (or taps) aimed off the target's middle; it
//                                           must still reach the target or its button
//     frames  48                            lets 48 frames pass
//     drag    320 700 420 700 8             down, 8 frames of moves toward the end, up
//     hold    320 700 600 700 90            down, one move to the end point, held 90 frames, up
//     walk    name:_playerMC to name:op3MoriMC until text:モリ within 1500
//                                           holds the field's pad and leans it from the first
//                                           node toward the second (aimed `by DX,DY` off its
//                                           middle when given; or toward dir:DX,DY) until
//                                           the end shows; a walker that stops moving where it
//                                           stands tries the two sides in turn, each time longer,
//                                           and a target that leaves the screen keeps the last lean;
//                                           `until near`: until the walker is at the aimed point
//     walk    name:_playerMC to dir:-1,0 around until name:gate_16
//                                           a direction held by something in the way tries the
//                                           two sides in turn as a walk toward a target does
//     meanwhile tap name:closeButton        whenever, wherever it stands in the route, such a
//                                           node shows and a tap reaches it, it is tapped
//                                           between steps (a walk lets the pad go for it): for
//                                           what comes at its own times, like an idle advert;
//                                           a step that taps, waits for or ends on the same
//                                           target plays it itself while it runs, and a step
//                                           that taps, waits for or ends on another part of
//                                           the same box (the other button of an offer, its
//                                           words) holds the box's standing taps
//     back                                  the back key
//     checkpoint chapter-1                  reached: written to the progress file at once
//     repeat  6                             the steps up to `again` run again and again, at
//     ...                                   most 6 rounds (then the run stops as a step that
//     leave   if text:スズキ                  gives up), until a `leave if` finds its target
//     ...                                   shown: then on after `again`; no checkpoint inside
//     again
//     leave   unless name:tapBtn            leaves when the target does not show (a loop of
//                                           one round so written plays its steps only while
//                                           the target shows)
//     repeat  30 times                      the same, but its rounds all run when no `leave if`
//                                           finds its target: then on after `again`; a loop
//                                           may stand inside another (`leave if` leaves the
//                                           innermost one around it)
//     define  hunt                          the steps up to `end`, kept under that name and
//     ...                                   played wherever `do hunt` stands, as if written
//     end                                   there (a block may do blocks defined before it)
//     do      hunt
//     resume                                the steps up to `end` run only when the route is
//     ...                                   started after a checkpoint (a restarted game
//     end                                   comes back through its title)
//     resume  after cave-won                the same, but only when started after that
//     ...                                   checkpoint: for a restart that puts the player
//     end                                   somewhere else than the checkpoint left him
//
//     maybe   walk name:_playerMC to name:fishElementMC until name:scopeDispMC within 400
//                                           a wait, tap, gone, taps or walk that, given up, lets
//                                           the route go on with the next step (a loop's round
//                                           that may miss, tried again by the next round)
//
// A waiting step gives up after 2400 frames unless it ends with `within N`. A step that gives
// up stops the run with exit code 3, naming the line and what it waited for, and saves the
// screen of that frame.
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geom/Geom.h"

namespace rt {
class Runtime;
class Stage;
class DisplayObject;
class SdlRenderer;
}  // namespace rt

struct RouteStep {
    enum class Kind {
        Wait,
        Tap,
        Gone,
        Taps,
        Frames,
        Drag,
        Hold,
        Walk,
        Back,
        Checkpoint,
        Meanwhile,
        Repeat,
        Leave,
        Again
    };
    Kind kind = Kind::Frames;
    int line = 0;
    std::string text;  // the line as written, for messages
    // Wait, Tap, Gone: what is looked for, "name" or "text", and its value.
    std::string by;
    std::string value;
    // Taps: what ends the tapping, "name" or "text" and its value; empty: the target gone.
    // Walk: what ends the walk (the walker is by/value).
    std::string untilBy;
    std::string untilValue;
    int within = 2400;
    // Tap, Taps: the node whose own point must lie inside the other's circle for a press, if any.
    std::string whenBy;
    std::string whenValue;
    std::string insideBy;
    std::string insideValue;
    bool whenOutside = false;  // `when A outside B`
    double whenAt = 0;         // `... at F`: the share of B's radius; 0: WHEN_INSIDE or WHEN_OUTSIDE
    int whenAhead = 0;         // `... ahead N`: A's point foreseen N frames on; 0: where it is
    int whenAfter = 0;         // `... after N`: N frames after A last came inside B; 0: not so
    // Walk: what is walked toward, "name" or "text" and its value, or "dir" with the lean x1, y1;
    // x2, y2 the offset from the target's middle aimed at (also for Tap and Taps).
    std::string toBy;
    std::string toValue;
    // Frames: the count; Drag, Hold: the points and the frames.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int frames = 0;
    bool resumeOnly = false;
    std::string resumeAfter;  // `resume after NAME`: played only when started after NAME
    bool around = false;      // Walk toward a direction: the sides tried when held in place
    bool allRounds = false;   // Repeat: `times`, all its rounds run unless left
    bool optional = false;    // `maybe`: given up, the route goes on
    bool unless = false;      // Leave: `leave unless`, left when the target does not show
};

class Route {
  public:
    static constexpr int DEFAULT_WITHIN = 2400;
    // The most steps a route may hold once its blocks are played out where they are done: a
    // block that does another twice, and so on, doubles at each level.
    static constexpr std::uint64_t MAX_STEPS = 200000;
    static constexpr int TAPS_GAP = 8;      // frames from one tap of a `taps` step to the next
    static constexpr int TAPS_SETTLE = 24;  // frames a `taps ... until gone` target stays away
    // Where a walk holds the field's pad, and how far it leans it (full speed).
    static constexpr double PAD_X = 320, PAD_Y = 640, PAD_LEAN = 100;
    // What the game shows under a finger it has taken up for a walk.
    static constexpr const char* PAD_SHOWN = "yubiPadMC";
    static constexpr double WHEN_INSIDE = 0.5;   // of the circle's radius, for `when A inside B`
    static constexpr double WHEN_OUTSIDE = 1.5;  // of the circle's radius, for `when A outside B`
    static constexpr double WALK_NEAR = 24;      // how close `until near` comes to the aimed point
    static constexpr int WALK_STUCK = 8;         // frames without progress before trying a side
    static constexpr int WALK_SIDE = 30;         // frames spent along one side
    static constexpr double WALK_BACK = 0.35;    // how far a side lean turns back from the target

    // Parses the text; throws std::invalid_argument naming the line of a malformed step, or of
    // the `do` that would take the route past MAX_STEPS.
    static Route parse(std::istream& in);

    // The steps to play from the start, or after the named checkpoint (with the resume
    // steps first); throws std::invalid_argument for an unknown checkpoint.
    std::vector<RouteStep> stepsFrom(const std::string& checkpoint) const;

    std::vector<RouteStep> steps;
};

// Where a route's target is on the stage: the last node in drawing order that shows (it and
// its ancestors visible and not transparent, its box on the screen) and matches; null when none.
rt::DisplayObject* findShown(rt::Stage& stage, const std::string& by, const std::string& value);

// Plays steps on the runtime, one decision a frame from the stage's frame events on. At the
// end it asks the runtime to exit with 0; a step that gives up, with 3.
class RoutePlayer {
  public:
    struct Settings {
        std::string progressFile;  // checkpoints reached, one a line, flushed to disk at once
        std::string failureShot;   // the PNG written when a step gives up
        // From 1: at the start of that frame the process is killed outright (SIGKILL), as the
        // system kills a game, with nothing closed or written; 0: never.
        long killAtFrame = 0;
    };

    RoutePlayer(std::vector<RouteStep> steps, Settings settings);
    ~RoutePlayer();
    // Before the game is built: when a failure shot is asked for, the screen it is drawn on,
    // made now so that the pictures the game draws from the start are drawn for it too.
    void prepare(rt::Runtime& rt);
    void play(rt::Runtime& rt, rt::Stage& stage);
    // Lets the screen go; before the runtime ends.
    void release();

    // Where the player is, for messages and tests.
    std::size_t position() const { return state_ ? state_->next : 0; }
    bool failed() const { return state_ && state_->failed; }

  private:
    struct State {
        std::size_t next = 0;
        int waited = 0;
        int held = -1;              // frames left of a drag, hold or tap in progress, -1 when none
        double tapX = 0, tapY = 0;  // where a tap in progress pressed
        int gap = 0;                // frames before a `taps` step may press again
        int goneFor = 0;            // frames the target of `taps ... until gone` has been away
        long frame = 0;             // frames played
        long upFrame = -1;          // the frame of the last release
        bool asideHeld = false;     // a `meanwhile` tap pressed, to be released
        double asideX = 0, asideY = 0;
        // A walk: its lean, where the walker last stood, frames without progress, the side
        // being tried (0 none) and the frames left along it, the side tried last, the tries.
        double leanX = 0, leanY = 0;
        double lastDx = 0, lastDy = 0;
        bool seen = false, near = false;
        int still = 0, side = 0, sideFrames = 0, lastSide = -1, tries = 0;
        // A walk ended or begun: no lean, nothing seen, no side tried.
        void walkReset() {
            leanX = leanY = 0;
            seen = near = false;
            still = side = sideFrames = tries = 0;
        }
        // Whether the walker has moved since the pad was pressed, from where he stood then.
        bool pressSeen = false, movedSincePress = false;
        double pressX = 0, pressY = 0;
        bool failed = false;
        bool gaveUp = false;                // a `maybe` step gave up this frame
        std::map<std::size_t, int> rounds;  // a `repeat` step's rounds begun
        // A tap's condition looking ahead: the node's point at the last two frames it was seen.
        rt::Point whenSeen, whenBefore;
        long whenSeenFrame = -2, whenBeforeFrame = -2;
        // A beat: the frame A last came inside B, and whether it is inside now.
        long beatFrame = -1;
        bool beatInside = false;
    };
    // What shows this frame: the nodes in drawing order (hidden and transparent branches left
    // out) and the text boxes among them with their texts, gathered at the frame's first search and let go at
    // its end. The route only queues input, so the tree holds still while a frame's decision is made.
    struct ShownText {
        rt::DisplayObject* node;
        const std::string* text;
        std::string flat;  // for a text with line breaks, the text without them
        bool broken;
    };
    struct ShownNow {
        bool taken = false;
        std::vector<rt::DisplayObject*> nodes;
        std::vector<ShownText> texts;
    };
    void frame(rt::Runtime& rt, rt::Stage& stage);
    void decide(rt::Runtime& rt, rt::Stage& stage);
    // findShown() over what shows this frame.
    rt::DisplayObject* find(rt::Stage& stage, const std::string& by, const std::string& value);
    bool stepOnce(rt::Runtime& rt, rt::Stage& stage, const RouteStep& s);
    bool walkOnce(rt::Runtime& rt, rt::Stage& stage, const RouteStep& s);
    bool whenHolds(rt::Stage& stage, const RouteStep& s);
    // Whether the step is about another part of the dialog that holds the node.
    bool ownsDialog(rt::Stage& stage, const RouteStep& step, const rt::DisplayObject& node);
    // Whether A stands inside (or outside) B, foreseen as `ahead` asks when `foresee`.
    bool whenGeometry(rt::Stage& stage, const RouteStep& s, bool foresee);
    // Notes the frame A last came inside B, for `after`.
    void watchBeat(rt::Stage& stage, const RouteStep& s);
    // Whether a tap at the point (on the node or off its middle) reaches the node.
    static bool reachable(rt::Stage& stage, rt::DisplayObject& node, rt::Point at, std::string& why);
    // A `meanwhile` tap, pressed or released this frame instead of a step; true when it was.
    bool aside(rt::Runtime& rt, rt::Stage& stage);
    const RouteStep& stepAt() const { return steps_[state_->next]; }
    // Presses on the node's middle when a tap there reaches it; else says what covers it.
    bool pressIfReached(rt::Runtime& rt, rt::Stage& stage, rt::DisplayObject& node, std::string& why);
    void fail(rt::Runtime& rt, const RouteStep& s, const std::string& why);
    void record(const std::string& checkpoint) const;

    std::vector<RouteStep> steps_;
    std::vector<RouteStep> meanwhile_;
    Settings settings_;
    std::unique_ptr<rt::SdlRenderer> screen_;
    std::shared_ptr<State> state_;
    ShownNow shown_;
};
