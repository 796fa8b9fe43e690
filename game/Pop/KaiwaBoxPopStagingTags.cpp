// The conversation box's tags of single staged scenes of the story: figures that step back,
// walk off or swim in, the treasure house's visit, the shrines and the gate, the costume changes
// by spin of the arrest, the release and the cook, fixed placements and camera glides, the
// companion's return and the submarine's farewell; and the waits they enter.
#include <array>
#include <cmath>
#include <cstdlib>

#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "corvane/core/Log.h"
#include "corvane/utility/Str.h"
#include "engine/text/Utf16.h"
#include "lib/EasingAnimHelper.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"

namespace {

// Registers the tags of single story scenes and, step by step, waits for what they start. A
// handler places, dresses or moves its figures and then goes on at once or sets storyStat to a
// state of its own. stepStagingTagsWait is the other half: it picks up that state and watches the
// moving figure, the spinning figure, a frame count or the submarine's tween until the
// conversation can resume. The halves share autoMoveTaisyouMC, kaitenTaisyouMC, delayCnt and
// otherStep, so a handler must set those its wait reads before the first step.
constexpr const char* NAME = "KaiwaBoxPop";
using SM = StatusManager;
using Op = KaiwaFigureOp;

// Directions and facings of a scripted move, and its motions.
constexpr int UE = 1, MIGI = 2, TEMAE = 3, HIDARI = 4;
// These values go to kaiwaSetAutoMove unchanged, just as the numbers in a "move_chara" cell do.
constexpr int TACHI = 1, OYOGI = 2;

// A scripted move of one figure (0 the player with the companion alongside, k npc k).
struct StagedMove {
    const char* tag;
    int figure;
    // Direction and facing are separate so that a figure can step backwards: "event_atozusari"
    // moves to the front while facing up.
    int direction, facing, motion;
    double pixels;
    // Pixels and frames together set the pace: 650 pixels in 48 frames is about 13.5 a frame, 60
    // in 24 is 2.5.
    int frames;
    bool textBoxOut;  // the text box fades out
    // Needed by waits that read otherStep, where a value left by an earlier scene would skip or
    // block a phase.
    bool clearStep;   // otherStep back to 0
    int stat;
};
// Each state named here needs its case in stepStagingTagsWait, which decides what follows the
// arrival.
constexpr std::array<StagedMove, 9> MOVES{{
    {"event_atozusari", 0, TEMAE, UE, TACHI, 10, 6, false, false, KaiwaBoxPop::STAT_EVENT_AKOYA_ATOZUSARI},
    {"event_zyuwaki", 2, MIGI, MIGI, TACHI, 60, 24, true, false, KaiwaBoxPop::STAT_EVENT_AKOYA_ZYUWAKI},
    {"event_zyuwaki_end", 2, HIDARI, HIDARI, TACHI, 60, 24, true, false,
     KaiwaBoxPop::STAT_EVENT_AKOYA_ZYUWAKI_END},
    {"event_takara_yuku", 2, TEMAE, TEMAE, OYOGI, 650, 48, true, false, KaiwaBoxPop::STAT_EVENT_TAKARA_YUKU},
    {"event_takara_tojo", 0, UE, UE, OYOGI, 50, 12, false, true, KaiwaBoxPop::STAT_EVENT_TAKARA_TOJO},
    {"event_papa_tojo", 4, MIGI, MIGI, OYOGI, 600, 48, false, false, KaiwaBoxPop::STAT_EVENT_PAPA_TOJO},
    {"event_takara_taijo", 3, MIGI, MIGI, OYOGI, 600, 48, false, true, KaiwaBoxPop::STAT_EVENT_TAKARA_TAIJO},
    {"event_papa_taijo", 4, HIDARI, HIDARI, OYOGI, 600, 48, false, true, KaiwaBoxPop::STAT_EVENT_PAPA_TAIJO},
    {"event_hokora_open", 2, MIGI, MIGI, OYOGI, 130, 18, false, true, KaiwaBoxPop::STAT_EVENT_HOKORA_OPEN},
}};

// Where the father of the treasure house comes in from.
constexpr double PAPA_X = 4972, PAPA_Y = 2920;

// Costume changes by spin: the head and body put on, the companion outfit, the state waited in.
struct Costume {
    const char* tag;
    // Head, body and companion outfit are numbered separately; the companion's number is put on
    // only if npc1 is bound.
    int head, body, friendNo;
    int stat;
};
constexpr std::array<Costume, 2> COSTUMES{
    {{"event_taiho", 7, 7, 2, KaiwaBoxPop::STAT_EVENT_AKOYA_TAIHO},
     {"event_ryourinin", 8, 8, 3, KaiwaBoxPop::STAT_EVENT_CHANGE_RYOURININ}}};
// Last spin count at which the costume wait still holds; it ends when the count reaches 43.
constexpr int KAITEN_CHANGE_CNT = 42;

// The boss of the lair and his retinue: field character, x, y.
struct Place {
    int character;
    double x, y;
};
// Positions are set outright, so running the tag twice gives the same picture. The first entry
// comes to x 1640 and y 2119.2.
constexpr std::array<Place, 4> NUSI_POS{{{14, 1590 + 50, 2089.2 + 30},
                                         {15, 1591.1 + 50, 2000 + 30},
                                         {16, 1769.8 + 50, 2097.4 + 30},
                                         {17, 1747, 1908.35 + 30}}};

// Lock marks of the shrines' buildings: tag, building, alpha.
struct Kagi {
    const char* tag;
    int building;
    double alpha;
};
// Alpha 0 makes a lock mark invisible and 1 brings it back; the tags for the second and third
// shrine act on the same building.
constexpr std::array<Kagi, 5> KAGI{{{"event_hokora2_open", 11, 0},
                                    {"event_hokora3_open", 11, 0},
                                    {"event_hokora2_close", 11, 1},
                                    {"event_hokora3_close", 11, 1},
                                    {"event_hokora4_open", 9, 0}}};

// An index into the same list of examinable objects that "check_hide" uses.
constexpr int RYUKKU_CHECK_OBJECT = 35;

// Ignores a null figure or an absent scene, so callers can pass the result of lock() straight in.
void op(KaiwaBoxPop& b, const std::shared_ptr<rt::DisplayObject>& f, Op o) {
    if (f && b.mainScene) b.mainScene->kaiwaFigureOp(f, o);
}

}  // namespace

void KaiwaBoxPop::listStagingTags(std::vector<KaiwaTag>& out) {
    using Box = KaiwaBoxPop;

    for (const StagedMove& m : MOVES)
        out.push_back({m.tag,
                       [](Box& b, const std::string& tag) {
                           Main& root = Main::root();
                           const StagedMove* found = nullptr;
                           // The handler keeps no table entry, only the tag, and looks the move up
                           // again. An entry is found because the tags are registered from this
                           // table, so the dereference below relies on that.
                           for (const StagedMove& each : MOVES)
                               if (tag == each.tag) found = &each;
                           const StagedMove& m = *found;
                           // Done before the shrine is opened below, so that a step raised from
                           // there on is not wiped out.
                           if (m.clearStep) b.otherStep = 0;
                           auto figure = b.figureOf(m.figure);
                           if (tag == "event_papa_tojo" && figure) {
                               // The place comes before the move because the move is given as a
                               // distance: the figure sets off from here, 600 pixels to the right.
                               figure->setX(PAPA_X);
                               figure->setY(PAPA_Y);
                               figure->setVisible(true);
                               if (b.mainScene) b.mainScene->kaiwaFigureOp(figure, Op::nonDispFalse);
                           }
                           // Sound and opening come before the test of the figure, so the shrine
                           // opens even when npc2 is not bound and no move follows.
                           if (tag == "event_hokora_open") {
                               root.soundMaster->playSE("SE_hokora_open");
                               if (b.mainScene) b.mainScene->kaiwaStaging(KaiwaStaging::openHokora);
                           }
                           if (m.textBoxOut && b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                           // Without a figure there is nothing to watch: the row is left here and
                           // this handler does not set its waiting state.
                           if (!figure || !b.mainScene) {
                               corvane::Log::logWarning(
                                   NAME, "actionTagSyori @ " + tag + ": its figure is not bound; going on");
                               b.nextText();
                               return;
                           }
                           b.mainScene->kaiwaSetAutoMove(figure, m.direction, m.facing, m.motion, m.pixels,
                                                         m.frames);
                           // The companion gets the very same move and so keeps its distance to
                           // the player. Only the player is watched for arrival.
                           if (m.figure == 0)
                               if (auto f = b.friend_.lock())
                                   b.mainScene->kaiwaSetAutoMove(f, m.direction, m.facing, m.motion, m.pixels,
                                                                 m.frames);
                           // The wait reads all three values: whom to watch, a fresh count for
                           // phases that count frames, and the state that selects the case.
                           b.autoMoveTaisyouMC = figure;
                           b.delayCnt = 0;
                           b.storyStat = m.stat;
                       },
                       m.stat});
    out.push_back({"event_takara_tojo_end",
                   [](Box& b, const std::string&) {
                       op(b, b.player.lock(), Op::changeVectorLeft);
                       op(b, b.npc[1].lock(), Op::changeVectorUe);
                       // The wait for this state counts from here: the figures turn after one
                       // second and the conversation resumes after three.
                       b.delayCnt = 0;
                       b.storyStat = STAT_EVENT_TAKARA_TOJO_END;
                   },
                   STAT_EVENT_TAKARA_TOJO_END});

    // The costume changes: the outfit worn is kept for the release, the costume granted and put
    // on through the player's spin.
    for (const Costume& c : COSTUMES)
        out.push_back({c.tag,
                       [](Box& b, const std::string& tag) {
                           SM& sm = Main::root().pro->statusManager;
                           for (const Costume& c : COSTUMES) {
                               if (tag != c.tag) continue;
                               Main::root().soundMaster->playSE("SE_doramuroru");
                               // Must run before setSoubi: it stores what is worn at this moment,
                               // and later it would store the costume itself, leaving the release
                               // nothing to go back to.
                               sm.setTaihomaeNo(sm.playerSoubiHead, sm.playerSoubiBody, sm.playerSoubiMori,
                                                sm.playerSoubiFriend);
                               // The pieces are entered as owned first and put on afterwards.
                               sm.setGetSoubiHead(c.head);
                               sm.setGetSoubiBody(c.body);
                               sm.setGetSoubiFriend(c.friendNo);
                               sm.setSoubi(c.head, c.body);
                               auto p = b.player.lock();
                               if (p && b.mainScene) b.mainScene->kaiwaKaitenChange(p, c.head, c.body);
                               // The wait polls this figure's spin count. If the player is not
                               // bound it stays empty and the wait ends at its first step.
                               b.kaitenTaisyouMC = p;
                               if (auto companion = b.npc[1].lock(); companion && b.mainScene) {
                                   // BLANK_NO leaves a slot as it is, so this call changes the
                                   // companion's outfit alone. It precedes the reload, which is
                                   // there to show the new outfit.
                                   sm.setSoubi(SM::BLANK_NO, SM::BLANK_NO, SM::BLANK_NO, c.friendNo);
                                   b.mainScene->kaiwaReloadFriendKisekae(companion);
                                   b.mainScene->kaiwaFigureOp(companion, Op::changeKaitenDrum);
                               }
                               b.storyStat = c.stat;
                           }
                       },
                       c.stat});
    // Both tags put the stored outfit back on and differ in what surrounds it: the release stops
    // the music, spins all listed figures and may type a text, while the cook's end uses the drum
    // sound and spin.
    for (const char* name : {"event_syakuhou", "event_end_ryourinin"})
        out.push_back(
            {name,
             [](Box& b, const std::string& tag) {
                 Main& root = Main::root();
                 SM& sm = root.pro->statusManager;
                 const bool release = tag == "event_syakuhou";
                 if (release) {
                     root.soundMaster->stopBGM();
                     root.soundMaster->playSE("SE_clear");
                 } else {
                     root.soundMaster->playSE("SE_doramuroru");
                 }
                 // The harpoon stays as it is.
                 sm.setSoubi(sm.taihoMaeSoubiHead, sm.taihoMaeSoubiBody, SM::BLANK_NO,
                             sm.taihoMaeSoubiFriend);
                 // The figures are redrawn only after the stored outfit has been set, otherwise
                 // they would still show the costume.
                 if (b.mainScene) b.mainScene->kaiwaReloadPlayerKisekae();
                 if (auto companion = b.npc[1].lock(); companion && b.mainScene)
                     b.mainScene->kaiwaReloadFriendKisekae(companion);
                 for (int no : b.listedNumbers()) {
                     // At the end of the cook's scene only the player and the companion spin, even
                     // if the row lists others: "0,1,3" turns 0 and 1.
                     if (!release && no != 0 && no != 1) continue;
                     op(b, b.figureOf(no), release ? Op::changeKaitenClear : Op::changeKaitenDrum);
                 }
                 b.checkBGM();
                 // The text is typed while the spin runs; a release row without text starts none.
                 if (release && !b.getKaiwaDataHonbun(b.currentKaiwaNo).empty()) b.textWriteStart();
                 b.delayCnt = 0;
                 b.storyStat = release ? STAT_EVENT_SYAKUHOU : STAT_EVENT_END_RYOURININ;
             },
             std::string(name) == "event_syakuhou" ? STAT_EVENT_SYAKUHOU : STAT_EVENT_END_RYOURININ});
    // The same drum spin as "kaiten_drum", but with the player and npc1 fixed instead of a list.
    // It enters the same state, so no wait of its own is needed.
    out.push_back({"event_ryouri",
                   [](Box& b, const std::string&) {
                       Main::root().soundMaster->playSE("SE_doramuroru");
                       auto p = b.player.lock();
                       op(b, p, Op::changeKaitenDrum);
                       op(b, b.npc[1].lock(), Op::changeKaitenDrum);
                       b.kaitenTaisyouMC = p;
                       b.checkBGM();
                       b.storyStat = STAT_KAITEN_DRUM;
                   },
                   STAT_KAITEN_DRUM});

    // Camera and placements. The glide to the lair is the camera tags' own ease.
    out.push_back({"event_26_end",
                   [](Box& b, const std::string&) {
                       b.storyStat = STAT_MOVE_CAMERA;
                       b.setAlpha(0);
                       if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                       b.moveStat = 0;
                       // Target and duration are kept in the box's camera fields and also handed
                       // to the tween; the two must agree.
                       b.moveCameraSpeedTime = NUSI_CAMERA_FRAMES;
                       b.moveCameraPoint = {NUSI_CAMERA_X, NUSI_CAMERA_Y};
                       b.fieldTweenStart(b.fieldPosition(), b.moveCameraPoint, NUSI_CAMERA_FRAMES,
                                         EasingAnimHelper::EASE_OUT_SINE);
                       if (b.mainScene) b.mainScene->kaiwaStaging(KaiwaStaging::playerDefPos);
                   },
                   STAT_MOVE_CAMERA});
    out.push_back({"event_chocho_zahyou", [](Box& b, const std::string&) {
                       if (b.mainScene) b.mainScene->kaiwaStaging(KaiwaStaging::friendStop);
                       if (auto p = b.player.lock()) {
                           p->setX(782.8);
                           p->setY(973.35);
                       }
                       if (auto companion = b.npc[1].lock()) {
                           companion->setX(367.25);
                           companion->setY(766.45);
                       }
                       // The shift is relative to the present field position, so a second run
                       // would move the field another 150 pixels, while the figures' places above
                       // are absolute.
                       if (b.mainScene) b.mainScene->kaiwaSetFieldX(b.mainScene->kaiwaFieldX() - 150);
                       Main::root().soundMaster->stopBGM();
                       b.goOn();
                   }});
    // Characters absent from the field are skipped one by one; the others still take their places.
    out.push_back({"event_set_nusi_pos", [](Box& b, const std::string&) {
                       for (const Place& pl : NUSI_POS)
                           if (auto c =
                                   b.mainScene ? b.mainScene->kaiwaFieldCharacter(pl.character) : nullptr) {
                               c->setX(pl.x);
                               c->setY(pl.y);
                           }
                       b.nextText();
                   }});
    out.push_back({"event_okoshi_and_move", [](Box& b, const std::string&) {
                       if (b.mainScene) b.mainScene->kaiwaStaging(KaiwaStaging::playerTaoreEnd);
                       // Relative to where the player lay: a y of 900 becomes 935.
                       if (auto p = b.player.lock()) p->setY(p->y() + 35);
                       b.goOn();
                   }});

    // The companion, the farewell and single effects.
    out.push_back({"event_kame_gekiha", [](Box& b, const std::string&) {
                       auto shell = b.npc[2].lock();
                       op(b, shell, Op::nonDispTrue);
                       Main::root().pro->statusManager.changekameRidatsuFlg(SM::KAME_NAKAMA);
                       // The companion appears exactly where the shell was. Without a bound shell
                       // it is still shown and turned right, but at its own old place.
                       if (auto companion = b.npc[1].lock()) {
                           op(b, companion, Op::nonDispFalse);
                           op(b, companion, Op::changeVectorRight);
                           if (shell) {
                               companion->setX(shell->x());
                               companion->setY(shell->y());
                           }
                       }
                       b.goOn();
                   }});
    out.push_back({"event_baibai_1", [](Box& b, const std::string&) {
                       op(b, b.player.lock(), Op::nonDispTrue);
                       if (b.mainScene) b.mainScene->kaiwaStaging(KaiwaStaging::sensuikanEnding);
                       b.goOn();
                   }});
    out.push_back({"event_baibai_2",
                   [](Box& b, const std::string&) {
                       Main::root().soundMaster->playSE("SE_sensuikan");
                       auto sub = b.mainScene ? b.mainScene->kaiwaFieldCharacter(1) : nullptr;
                       // Count and state are set before the test for the submarine, so that the
                       // early end below starts from the same state as a normal one.
                       b.delayCnt = 0;
                       b.storyStat = STAT_EVENT_BAIBAI_2;
                       if (!sub) {
                           corvane::Log::logWarning(
                               NAME, "actionTagSyori @ event_baibai_2: the field has no submarine; going on");
                           b.eventBaibai2MoveEndFunction();
                           return;
                       }
                       // The submarine's own tween, which never turns it about. The box owns it, so
                       // its end step cannot outlive the box.
                       if (!b.baibaiEasingHelper) {
                           // Created on first use and kept for later runs, hence the reset before
                           // each new tween.
                           b.baibaiEasingHelper = std::make_unique<EasingAnimHelper>();
                           b.baibaiEasingHelper->changeAngleHantei(-1);
                       }
                       b.baibaiEasingHelper->resetAnim();
                       // Only x changes: the submarine leaves to the left by BAIBAI_PIXELS at
                       // constant height.
                       b.baibaiEasingHelper->setEaseInOutSine(sub, BAIBAI_FRAMES, {sub->x(), sub->y()},
                                                              {sub->x() - BAIBAI_PIXELS, sub->y()},
                                                              [&b] { b.eventBaibai2MoveEndFunction(); });
                   },
                   STAT_EVENT_BAIBAI_2});
    // The sound and opening of "event_hokora_open" without its move, so there is nothing to wait
    // for.
    out.push_back({"event_hokora_open_3", [](Box& b, const std::string&) {
                       Main::root().soundMaster->playSE("SE_hokora_open");
                       if (b.mainScene) b.mainScene->kaiwaStaging(KaiwaStaging::openHokora);
                       b.goOn();
                   }});
    for (const Kagi& k : KAGI)
        out.push_back({k.tag, [](Box& b, const std::string& tag) {
                           // Tags are unique in the table, so exactly one building changes.
                           for (const Kagi& each : KAGI)
                               if (tag == each.tag && b.mainScene)
                                   b.mainScene->kaiwaBuildingKagiAlpha(each.building, each.alpha);
                           b.goOn();
                       }});
    out.push_back({"event_gate_syutugen", [](Box& b, const std::string&) {
                       if (b.mainScene) b.mainScene->kaiwaStaging(KaiwaStaging::gateSyutugen);
                       b.goOn();
                   }});
    out.push_back({"event_get_ryukku", [](Box& b, const std::string&) {
                       if (b.mainScene) b.mainScene->kaiwaCheckObjectHide(RYUKKU_CHECK_OBJECT);
                       b.goOn();
                   }});
}

// The single way out of the farewell, reached from the tween's end, from a field without a
// submarine and from a submarine that vanishes on the way. The count is cleared because other
// waits use it too.
void KaiwaBoxPop::eventBaibai2MoveEndFunction() {
    delayCnt = 0;
    resume();
}

// One call is one frame, as the counts are compared with fps. True means that the state belongs to
// these scenes, even on the step that ends the wait; false leaves it to others. Each case must
// therefore return true for its own states.
bool KaiwaBoxPop::stepStagingTagsWait() {
    Main& root = Main::root();
    // Hides the helper of the same name above; this one works on the box itself.
    auto op = [this](const std::shared_ptr<rt::DisplayObject>& f, Op o) {
        if (f && mainScene) mainScene->kaiwaFigureOp(f, o);
    };
    // The watched move has arrived (its flag cleared, the watch dropped); a figure that has gone
    // cannot arrive, so its wait ends at once.
    auto arrived = [this] {
        // The test has side effects: a true result uses up the arrival. Asking again without a new
        // watched figure would answer true at once, with the warning, so a case that chains moves
        // must set the next figure first.
        auto figure = autoMoveTaisyouMC.lock();
        if (figure && mainScene) {
            // A flag of 2 marks the end of a move. It is cleared below so that the next move of
            // this figure does not seem finished before it starts.
            if (mainScene->kaiwaAutoMoveFlg(figure) != 2) return false;
            mainScene->kaiwaClearAutoMoveFlg(figure);
        } else {
            corvane::Log::logWarning(NAME, "play_loop @ the moving figure has gone; going on");
        }
        autoMoveTaisyouMC.reset();
        return true;
    };
    auto after = [&](double sec) {
        // The comparison is strict: at 24 frames a second, three seconds hold for 72 steps and end
        // on the 73rd. Each call counts one frame, so call it once a step.
        if (++delayCnt <= root.fps * sec) return false;
        delayCnt = 0;
        return true;
    };
    switch (storyStat) {
        case STAT_EVENT_AKOYA_ATOZUSARI:
            if (arrived()) resume();
            return true;
        case STAT_EVENT_AKOYA_ZYUWAKI:
        case STAT_EVENT_AKOYA_ZYUWAKI_END:
            if (arrived()) {
                // The walk is over, so the figure turns to the front before the next row runs.
                op(npc[2].lock(), Op::changeVectorTaiki);
                resume();
            }
            return true;
        case STAT_EVENT_TAKARA_YUKU:
            if (arrived()) {
                auto walker = npc[2].lock();
                // The exit has two legs, 650 pixels to the front in 48 frames and then 400 to the
                // right in 24. If the walker has gone, no new figure is watched and the second
                // state ends at its next step.
                storyStat = STAT_EVENT_TAKARA_YUKU_2;
                if (kaiwaBoxMC) kaiwaBoxMC->dispStop();
                if (walker && mainScene) {
                    autoMoveTaisyouMC = walker;
                    mainScene->kaiwaSetAutoMove(walker, MIGI, MIGI, OYOGI, 400, 24);
                }
            }
            return true;
        case STAT_EVENT_TAKARA_YUKU_2:
            if (arrived()) {
                // Hidden only after the second leg, so the walk out of the picture is seen to its
                // end.
                op(npc[2].lock(), Op::nonDispTrue);
                resume();
            }
            return true;
        case STAT_EVENT_PAPA_TOJO:
            if (arrived()) {
                op(npc[4].lock(), Op::changeVectorRight);
                resume();
            }
            return true;
        case STAT_EVENT_TAKARA_TAIJO:
        case STAT_EVENT_PAPA_TAIJO:
            if (arrived()) {
                // Read before resume, which may already have moved storyStat to another state.
                const bool takara = storyStat == STAT_EVENT_TAKARA_TAIJO;
                if (auto who = npc[takara ? 3 : 4].lock()) {
                    op(who, Op::nonDispTrue);
                    who->setVisible(false);
                }
                resume();
                // Started after resume, so this music call comes last in the step.
                if (takara) root.soundMaster->playBGM("BGM_town01");
            }
            return true;
        case STAT_EVENT_HOKORA_OPEN:
            // The order matters: while otherStep is not 0 the arrival is not asked for and so not
            // used up.
            if (otherStep == 0 && arrived()) {
                op(npc[2].lock(), Op::changeVectorTaiki);
                resume();
            }
            return true;
        case STAT_EVENT_TAKARA_TOJO: {
            auto p = player.lock();
            auto companion = npc[1].lock();
            // Phase 0 waits for the player's approach, phase 1 for npc3 bursting in. Only the
            // player was watched on the way, yet both turn up here.
            if (otherStep == 0) {
                if (!arrived()) return true;
                op(p, Op::changeVectorUe);
                op(companion, Op::changeVectorUe);
                otherStep = 1;
                delayCnt = 0;
                // The guard is made visible before setting off, 150 pixels in 6 frames or 25 a
                // frame. Without a guard no one is watched, and phase 1 ends at its first step,
                // before the spin below.
                auto guard = npc[3].lock();
                if (guard && mainScene) {
                    autoMoveTaisyouMC = guard;
                    guard->setVisible(true);
                    op(guard, Op::nonDispFalse);
                    mainScene->kaiwaStaging(KaiwaStaging::nonStop, guard);
                    mainScene->kaiwaSetAutoMove(guard, TEMAE, TEMAE, OYOGI, 150, 6);
                }
                root.soundMaster->playSE("SE_doakeyaburu");
                root.soundMaster->stopBGM();
            } else if (otherStep == 1) {
                // Equality makes the spin start once, on the third step of this phase and thus
                // during the guard's rush. It has no end of its own; "event_takara_tojo_end" is
                // one tag that turns both figures out of it.
                if (++delayCnt == 3) {
                    op(p, Op::changeKaitenMugen);
                    op(companion, Op::changeKaitenMugen);
                }
                if (!arrived()) return true;
                // Both are cleared so that a later scene starts counting at 0.
                otherStep = 0;
                delayCnt = 0;
                op(npc[3].lock(), Op::changeVectorTaiki);
                resume();
            }
            return true;
        }
        case STAT_EVENT_TAKARA_TOJO_END: {
            auto turn = [&] {
                op(player.lock(), Op::changeVectorTaiki);
                op(npc[1].lock(), Op::changeVectorTaiki);
                op(npc[3].lock(), Op::changeVectorUe);
            };
            // Looks one ahead because after() raises the count only on the next line: at 24 frames
            // a second the figures turn on the 24th step and again at the end.
            if (delayCnt + 1 == root.fps) turn();
            if (after(3)) {
                turn();
                resume();
            }
            return true;
        }
        case STAT_EVENT_AKOYA_TAIHO:
        case STAT_EVENT_CHANGE_RYOURININ: {
            auto figure = kaitenTaisyouMC.lock();
            // The player's spin sets the length of the wait. A figure that has gone would never
            // reach the count, so it ends the wait at once.
            if (figure && mainScene && mainScene->kaiwaKaitenCnt(figure) <= KAITEN_CHANGE_CNT) return true;
            kaitenTaisyouMC.reset();
            resume();
            return true;
        }
        case STAT_EVENT_SYAKUHOU:
            if (after(3)) {
                delaySec = 0;
                // Does not resume: the box returns to its idle state with the release's text
                // standing. The cook's end below goes on by itself.
                storyStat = STAT_TAIKI;
            }
            return true;
        case STAT_EVENT_END_RYOURININ:
            if (after(3)) {
                delaySec = 0;
                resume();
            }
            return true;
        case STAT_EVENT_BAIBAI_2:
            // Happens once, one second into the farewell, while the submarine is still being moved
            // by the calls below.
            if (++delayCnt == root.fps) {
                if (mainScene) mainScene->kaiwaStaging(KaiwaStaging::sensuikanDiverRight);
                op(friend_.lock(), Op::changeVectorLeft);
            }
            // A submarine taken from the field cannot arrive: the farewell goes on without it.
            if (!baibaiEasingHelper || baibaiEasingHelper->elementMC.expired())
                eventBaibai2MoveEndFunction();
            else
                baibaiEasingHelper->play_loop();
            return true;
        default:
            return false;
    }
}
