// The conversation box's "event_" tags that hand the conversation over to the scene and its
// clips, show the tutorials' samples of the heads-up buttons, branch on the game state, take
// payments, give harpoons and open the key doors, and the waits they enter.
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "corvane/core/Log.h"
#include "engine/core/Runtime.h"
#include "lib/EasingAnimHelper.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KaiwaPictureMC.h"

namespace {

constexpr const char* NAME = "KaiwaBoxPop";
using SM = StatusManager;

// The roadside statues that take a donation for the treasure they hold.
struct Zizou {
    // Compared with and taken from the player's money, in the same unit.
    int price;
    // An index into StatusManager's getItem4Vec, the form that treasureCount and addItem4 take.
    int treasure;
    // The number handed to the scene's kaiwaCheckObjectDispNashi by the statue's "disp" tag. It
    // follows no pattern from statue to statue, so it has to be looked up here.
    int checkObject;
};
// Indexed by statue number, so row 0 is a filler that keeps statues 1 to 4 at their own index. It
// also gives zizouOf's "not a statue" result, 0, a valid row with zero price. A new statue needs a
// row here, the digit limits in zizouOf raised and the registration loop in listEventTags
// extended.
constexpr std::array<Zizou, 5> ZIZOU{{{0, 0, 0},
                                      {SM::EVENT_ZIZOU_BOKIN_1, SM::ITEM_TAKARAMONO_IMOUTO_1, 37},
                                      {SM::EVENT_ZIZOU_BOKIN_2, SM::ITEM_TAKARAMONO_IMOUTO_1 + 1, 16},
                                      {SM::EVENT_ZIZOU_BOKIN_3, SM::ITEM_TAKARAMONO_IMOUTO_1 + 2, 38},
                                      {SM::EVENT_ZIZOU_BOKIN_4, SM::ITEM_TAKARAMONO_IMOUTO_1 + 3, 21}}};

constexpr int OMIKUZI_PRICE = 500;
constexpr int URAROJI_PRICE = 500;
// A story number, not a row index: it has to go through getKaiwaDataNoFromStoryNo before it can be
// used as a jump target.
constexpr int OMIKUZI_END_STORY_NO = 7777;

// Reads a treasure's count with the index checked first, so a negative number or one past the end
// of the vector counts as zero owned instead of reading outside it.
int treasureCount(const SM& sm, int item) {
    return item >= 0 && static_cast<std::size_t>(item) < sm.getItem4Vec.size()
               ? sm.getItem4Vec[static_cast<std::size_t>(item)]
               : 0;
}

// "event_zizou3_bunki_2" -> statue 3, role "bunki_2"; 0 when the tag is not a statue's.
int zizouOf(const std::string& tag, std::string& role) {
    // The head is 11 characters long, so in "event_zizou3_bunki_2" the digit is at index 11, the
    // underscore at 12 and the role starts at 13. The size test comes before the index 12 test in
    // the chain, which keeps that read inside the string. Just one digit is understood: with
    // "event_zizou12_disp" index 12 holds '2', and the match fails.
    static constexpr std::string_view head = "event_zizou";
    if (tag.rfind(head, 0) == 0 && tag.size() > head.size() + 1 && tag[head.size() + 1] == '_') {
        const int n = tag[head.size()] - '0';
        role = tag.substr(head.size() + 2);
        // The digit is checked after the subtraction, so a letter in its place falls outside 1 to
        // 4 and is refused. The role has by then been written, so a caller should trust it just
        // when the result is not 0.
        if (n >= 1 && n <= 4 && (role == "bunki" || role == "bunki_2" || role == "disp")) return n;
    }
    // Payment tags carry their number at the end, with no role after it. The exact length test
    // allows one character after the head, so "event_shiharai_zizou2" gives statue 2 and a longer
    // tag is refused.
    static constexpr std::string_view pay = "event_shiharai_zizou";
    if (tag.size() == pay.size() + 1 && tag.rfind(pay, 0) == 0) {
        const int n = tag.back() - '0';
        role = "shiharai";
        if (n >= 1 && n <= 4) return n;
    }
    return 0;
}

}  // namespace

// Reads the current row's event column as a number. What it means is up to the tag: a door, a
// story number, an amount, an outfit. Text that does not start with a number, an empty one
// included, gives 0, which is why the handlers for doors and outfits test the range before they
// use it.
int KaiwaBoxPop::eventArg() {
    return std::atoi(getKaiwaDataEvent(currentKaiwaNo).c_str());
}

// Starts one of the two view moves and leaves the rest to stepEventWait, which drives the tween
// and brings the box back. The downward move reuses the two points stored by the upward one, so
// "event_modori" depends on an earlier "event_turare" in the same box.
void KaiwaBoxPop::turareSyori(bool up) {
    setVisible(false);
    if (kaiwaBoxMC) kaiwaBoxMC->dispStop();
    // Zero marks the tween as still running; stepEventWait reads it to tell when the move is over,
    // so a value left from an earlier move has to be cleared here.
    moveStat = 0;
    if (up) {
        // The view rises: the field moves down the screen, and comes back to where it stood.
        moveCameraBackPoint = fieldPosition();
        // Screen y grows downward, so adding TURARE_PIXELS lowers the field and makes the view
        // seem to climb. The x is kept.
        moveCameraPoint = {moveCameraBackPoint.x, moveCameraBackPoint.y + TURARE_PIXELS};
        fieldTweenStart(moveCameraBackPoint, moveCameraPoint, TURARE_FRAMES,
                        EasingAnimHelper::EASE_IN_OUT_SINE);
    } else {
        // The same two points with their roles swapped, so the field ends exactly where it stood
        // before the rise, with no rounding to build up.
        fieldTweenStart(moveCameraPoint, moveCameraBackPoint, TURARE_FRAMES, EasingAnimHelper::EASE_OUT_SINE);
    }
    if (mainScene) mainScene->kaiwaFieldHook(up ? "moveTurareStart" : "turareEnd", kaiwaId);
    Main::root().soundMaster->playSE("SE_turi");
    storyStat = up ? STAT_EVENT_TURARE : STAT_EVENT_MODORI;
}

// The common way out of a wait. The state goes back to STAT_TAIKI before nextText, so a state set
// while moving to the next row is not overwritten afterwards.
void KaiwaBoxPop::resume() {
    storyStat = STAT_TAIKI;
    nextText();
}

// Story numbers are the writer's labels within one conversation and pattern; nextText wants a row.
// The lookup uses the current kaiwaId and kaiwaPatternNo, so the same number can lead to different
// rows in different patterns.
void KaiwaBoxPop::jumpTo(int storyNo) {
    nextText(getKaiwaDataNoFromStoryNo(kaiwaId, storyNo, kaiwaPatternNo));
}

// The four "End" methods are what finishes the opening's waits: in stepEventWait the matching
// states just report that they are busy and never move on by themselves. A clip that starts has to
// lead to its own call here, or the conversation stays where it is.
void KaiwaBoxPop::sameTojoEnd() {
    resume();
}
void KaiwaBoxPop::sensuiTutukuEnd() {
    resume();
}
void KaiwaBoxPop::umiMieruEnd() {
    resume();
}
void KaiwaBoxPop::umiModoruEnd() {
    resume();
}

// Appends one entry per tag: its name, the handler and, for tags that enter a wait, the state they
// set. A handler either moves the conversation on itself, through basicAction, nextText, goOn or
// jumpTo, or sets storyStat and returns, leaving stepEventWait to go on later. The state given in
// the entry has to match the one the handler sets. Handlers capture nothing and get the box as an
// argument, so the list is not tied to one box.
void KaiwaBoxPop::listEventTags(std::vector<KaiwaTag>& out) {
    using Box = KaiwaBoxPop;

    // The opening's hand-offs to its clips; without a clip the conversation goes on at once.
    struct Opening {
        // Tag, step and wait state sit in one row, so that a new clip is added in one place and
        // the handler finds everything from the tag.
        const char* tag;
        KaiwaOpeningStep step;
        int stat;
    };
    // Static, because the handlers read this table long after listEventTags has returned, and a
    // lambda without captures can use it just when it has static storage.
    static constexpr std::array<Opening, 4> openings{
        {{"event_sameTojo", KaiwaOpeningStep::sameTojo, STAT_EVENT_SAME_TOJO},
         {"event_sensuiTutuku", KaiwaOpeningStep::sensuiTutuku, STAT_EVENT_SENSUI_TUTUKU},
         {"event_umi_mieru", KaiwaOpeningStep::umiMieru, STAT_EVENT_UMI_MIERU},
         {"event_umi_modoru", KaiwaOpeningStep::umiModoru, STAT_EVENT_UMI_MODORU}}};
    for (const Opening& o : openings)
        out.push_back({o.tag,
                       [](Box& b, const std::string& tag) {
                           // One handler serves the four tags and finds its row by name. The
                           // pointer is set by the loop as long as the handler is called with a
                           // tag it was registered under, since the registration runs over the
                           // same table.
                           const Opening* o = nullptr;
                           for (const Opening& each : openings)
                               if (tag == each.tag) o = &each;
                           // Set before the clip is asked for. When no clip plays, resume below
                           // puts the state back to STAT_TAIKI; setting it afterwards would leave
                           // the box waiting for a clip that never started.
                           b.storyStat = o->stat;
                           if (o->step == KaiwaOpeningStep::umiMieru)
                               Main::root().soundMaster->playFadeBGM("BGM_MAIN");
                           // The first figure is put into its waiting pose and its jump ended
                           // before the clip is started, so the clip does not begin with the
                           // figure still in the air.
                           if (o->step == KaiwaOpeningStep::umiModoru) {
                               if (auto npc1 = b.npc[1].lock(); npc1 && b.mainScene) {
                                   b.mainScene->kaiwaFigureOp(npc1, KaiwaFigureOp::changeVectorTaiki);
                                   b.mainScene->kaiwaEndJump(npc1);
                               }
                           }
                           // A missing scene and a refused clip are handled alike: both are logged
                           // and the conversation goes on, because nothing would call the matching
                           // "End" method.
                           if (!b.mainScene || !b.mainScene->kaiwaOpeningStart(o->step)) {
                               corvane::Log::logWarning(NAME, tag + " @ no opening clip plays it; going on");
                               b.resume();
                           }
                       },
                       o.stat});
    out.push_back({"event_op_end",
                   [](Box& b, const std::string&) {
                       b.storyStat = STAT_EVENT_OP_END;
                       // The one-second wait in stepEventWait counts up from this value, so it has
                       // to start from zero.
                       b.delayCnt = 0;
                       if (b.mainScene) b.mainScene->kaiwaOpeningStart(KaiwaOpeningStep::opEnd);
                       if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                   },
                   STAT_EVENT_OP_END});

    // The officers of the chief's house: one bursts in and swims up, one swims off toward the viewer.
    for (const char* name : {"event_police_start", "event_police_taijo"})
        out.push_back({name,
                       [](Box& b, const std::string& tag) {
                           Main& root = Main::root();
                           // Both officers share this handler and the figure in npc[3]; this flag
                           // picks direction, distance and ending state. The door sound comes now
                           // for the arrival, but for the departure it comes at the end of the
                           // swim, in stepEventWait.
                           const bool in = tag == "event_police_start";
                           auto officer = b.npc[3].lock();
                           if (in) {
                               root.soundMaster->stopFadeBGM(1000);
                               root.soundMaster->playSE("SE_doakeyaburu");
                               if (b.mainScene) b.mainScene->kaiwaPoliceTojo();
                           }
                           if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                           // Without a figure or a scene there is no movement to wait for, so the
                           // wait state is not set and the next row is shown directly. The music
                           // stop and the door sound above have already happened by then.
                           if (!officer || !b.mainScene) {
                               corvane::Log::logWarning(
                                   NAME, "actionTagSyori @ " + tag + " has no third figure; going on");
                               b.nextText();
                               return;
                           }
                           constexpr int UP = 1, FRONT = 3, SWIM = 2;
                           b.mainScene->kaiwaSetAutoMove(officer, in ? UP : FRONT, in ? UP : FRONT, SWIM,
                                                         in ? 70 : 120, in ? 6 : 12);
                           // Remembered for stepEventWait, which asks the scene about this same
                           // figure until its movement flag reads 2. It is locked again there, so
                           // a figure that disappears in the meantime does not keep the wait
                           // alive.
                           b.autoMoveTaisyouMC = officer;
                           b.storyStat = in ? STAT_EVENT_AKOYA_POLICE_TOJO : STAT_EVENT_POLICE_TAIJO;
                       },
                       std::string(name) == "event_police_start" ? STAT_EVENT_AKOYA_POLICE_TOJO
                                                                 : STAT_EVENT_POLICE_TAIJO});
    // The end of minding the house for a neighbour: the one talked to goes home.
    out.push_back({"event_sub_rusuban_end", [](Box& b, const std::string&) {
                       // The flag is set whether or not the figure is there to be hidden, so the
                       // errand counts as done even in a scene without it.
                       Main::root().pro->statusManager.setSubRusubanEndFlg();
                       if (auto who = b.npc[2].lock(); who && b.mainScene)
                           b.mainScene->kaiwaFigureOp(who, KaiwaFigureOp::nonDispTrue);
                       b.nextText();
                   }});
    // The rod scenes of the first layer: the box steps aside while the view eases.
    out.push_back(
        {"event_turare", [](Box& b, const std::string&) { b.turareSyori(true); }, STAT_EVENT_TURARE});
    out.push_back(
        {"event_modori", [](Box& b, const std::string&) { b.turareSyori(false); }, STAT_EVENT_MODORI});
    // The row's two choice targets serve as the two ends of a branch the player never sees: the
    // second when the scene's flag is 1, the first otherwise, including when there is no scene.
    out.push_back({"event_popechi_bunki", [](Box& b, const std::string&) {
                       const bool fast = b.mainScene && b.mainScene->kaiwaPopechiFastFlg() == 1;
                       b.jumpTo(fast ? b.getKaiwaDataChoicesJump2(b.currentKaiwaNo)
                                     : b.getKaiwaDataChoicesJump1(b.currentKaiwaNo));
                   }});
    // Substitutions of the next typed text: this row's own when it has one.
    out.push_back({"event_popechi", [](Box& b, const std::string&) {
                       // The replacer has to be in place before basicAction starts on the row, or
                       // its text would be handled without it. It holds a reference to the box and
                       // is stored in that same box, so it must not be handed to anything that
                       // outlives the box. The next three handlers work the same way.
                       b.otherReplaceFunc = [&b](const std::string& s) { return b.okikaePopechiFunc(s); };
                       b.basicAction();
                   }});
    out.push_back({"event_nokori", [](Box& b, const std::string&) {
                       b.otherReplaceFunc = [&b](const std::string& s) { return b.okikaeNokori1Func(s); };
                       b.basicAction();
                   }});
    out.push_back({"event_tag_zukan", [](Box& b, const std::string&) {
                       b.otherReplaceFunc = [&b](const std::string& s) { return b.hakkensuFunc(s); };
                       b.basicAction();
                   }});
    out.push_back({"event_okikae_highLow", [](Box& b, const std::string&) {
                       b.otherReplaceFunc = [&b](const std::string& s) { return b.okikaeHighLowFunc(s); };
                       const auto& heads = Main::root().pro->statusManager.getKisekaeHeadVec;
                       // The index is checked before the element is read, so a head vector shorter
                       // than expected counts as "not owned". In that case the picture is swapped
                       // to show the prize; an owner keeps the picture already there.
                       const bool owned =
                           static_cast<std::size_t>(HIGH_LOW_HEAD) < heads.size() && heads[HIGH_LOW_HEAD] > 0;
                       if (!owned && b.kaiwaPictureMC) b.kaiwaPictureMC->setPicture(HIGH_LOW_PICTURE);
                       b.basicAction();
                   }});
    out.push_back({"event_set_first_que", [](Box& b, const std::string&) {
                       b.orderNo = 1;
                       b.basicAction();
                   }});
    out.push_back({"event_sinkou", [](Box& b, const std::string&) {
                       if (b.mainScene) b.mainScene->kaiwaQuestTutSinkou();
                       b.basicAction();
                   }});

    // Harpoon gifts.
    for (const char* name : {"event_mori_get", "event_mori_get_gold"})
        out.push_back({name,
                       [](Box& b, const std::string& tag) {
                           Main& root = Main::root();
                           SM& st = root.pro->statusManager;
                           // The box is made transparent rather than invisible here, and the
                           // STAT_EVENT_MORIGET wait restores it with setAlpha(1), so the two have
                           // to be changed together. The music stopped below comes back later, in
                           // the waits of the two "_2" tags.
                           b.setAlpha(0);
                           root.soundMaster->stopBGM();
                           if (auto p = b.player.lock(); p && b.mainScene)
                               b.mainScene->kaiwaFigureOp(p, KaiwaFigureOp::changeVectorTaiki);
                           if (tag == "event_mori_get_gold") {
                               constexpr int MORI_GOLD = 104;
                               // Ownership is recorded first, then the harpoon is equipped, and
                               // the figure's outfit is reloaded last so that it picks up the new
                               // equipment. The plain "event_mori_get" tag skips this block and
                               // does just the pause and the pose.
                               st.setGetSoubiMori(MORI_GOLD);
                               if (b.mainScene) b.mainScene->kaiwaCheckObjectHide(1);
                               st.setSoubi(SM::BLANK_NO, SM::BLANK_NO, MORI_GOLD);
                               if (b.mainScene) b.mainScene->kaiwaReloadPlayerKisekae();
                               root.soundMaster->playSE("SE_kiraan");
                           }
                           b.delayCnt = 0;
                           b.storyStat = STAT_EVENT_MORIGET;
                       },
                       STAT_EVENT_MORIGET});
    // The gift's text types while the box waits three seconds for the music.
    for (const auto& [name, stat] : {std::pair{"event_mori_get_2", STAT_EVENT_MORIGET_2},
                                     std::pair{"event_mori_get_gold_2", STAT_EVENT_MORIGET_GOLD}})
        out.push_back({name,
                       [](Box& b, const std::string& tag) {
                           b.delayCnt = 0;
                           // The state goes in before basicAction, and the count is cleared before
                           // both, so the three seconds run alongside the typing instead of after
                           // it.
                           b.storyStat =
                               tag == "event_mori_get_2" ? STAT_EVENT_MORIGET_2 : STAT_EVENT_MORIGET_GOLD;
                           b.basicAction();
                       },
                       stat});

    // Samples of the heads-up buttons behind the box's dim layer; each goes on silently.
    struct Sample {
        const char* show;
        const char* hide;
        KaiwaMihon which;
    };
    // Each sample has its pair of tags in one row, and the handler tells showing from hiding by
    // which of the two matched. Static for the same reason as the opening's table.
    static constexpr std::array<Sample, 5> samples{
        {{"event_disp_zukan", "event_hide_zukan", KaiwaMihon::zukan},
         {"event_tut_menkyo", "event_tut_menkyo_end", KaiwaMihon::passport},
         {"event_tut_quest", "event_tut_quest_end", KaiwaMihon::quest},
         {"event_tut_gacha", "event_tut_gacha_end", KaiwaMihon::gacha},
         {"event_tut_map", "event_tut_map_end", KaiwaMihon::map}}};
    auto sample = [](Box& b, const std::string& tag) {
        for (const Sample& s : samples) {
            // A tag that is the row's show tag gives true; one that is its hide tag gives false
            // and passes the next test; anything else skips the row. For "event_tut_map_end" the
            // first four rows are skipped and the fifth runs with show false.
            const bool show = tag == s.show;
            if (!show && tag != s.hide) continue;
            if (show && s.which == KaiwaMihon::passport)
                for (const auto& f : {b.player.lock(), b.npc[1].lock()})
                    if (f && b.mainScene) b.mainScene->kaiwaFigureOp(f, KaiwaFigureOp::changeVectorUe);
            if (b.mainScene) b.mainScene->kaiwaMihonDisp(s.which, show);
            if (b.mihonHaikei) {
                b.mihonHaikei->setVisible(show);
                b.mihonHaikei->setAlpha(show ? 0.2 : 0);
            }
        }
        // Outside the loop, so the conversation moves on once, whatever the loop did.
        b.nextText();
    };
    for (const Sample& s : samples) {
        out.push_back({s.show, sample});
        out.push_back({s.hide, sample});
    }

    // Hand-offs to the scene's dialogs.
    out.push_back({"event_tut_ikesu",
                   [](Box& b, const std::string&) {
                       // The box is hidden while the dialog is up, and stepEventWait shows it
                       // again when the dialog has gone.
                       b.setVisible(false);
                       if (b.mainScene) b.mainScene->kaiwaDialogOpen(KaiwaDialog::ikesuTutorial, 0);
                       if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                       b.storyStat = STAT_EVENT_TUT_IKESU;
                   },
                   STAT_EVENT_TUT_IKESU});
    out.push_back({"event_nushi_sutanpu",
                   [](Box& b, const std::string&) {
                       // The row's event column carries the number that the stamp dialog is opened
                       // with.
                       if (b.mainScene) b.mainScene->kaiwaDialogOpen(KaiwaDialog::stamp, b.eventArg());
                       b.storyStat = STAT_EVENT_NUSHI_STAMP;
                   },
                   STAT_EVENT_NUSHI_STAMP});
    out.push_back({"event_ending_start",
                   [](Box& b, const std::string&) {
                       // Cleared before the dialog opens: the wait ends as soon as this reads 1,
                       // so a value left from an earlier ending would end the new one at once.
                       b.endEndingPopFlg = 0;
                       if (b.mainScene) b.mainScene->kaiwaDialogOpen(KaiwaDialog::ending, 0);
                       b.storyStat = STAT_EVENT_ENDING;
                   },
                   STAT_EVENT_ENDING});
    // Opens the shop and goes on without waiting. The waiting is a separate tag, "event_buy_mori",
    // which watches the same dialog; if the shop is not showing by then, that wait ends on its
    // first step.
    out.push_back({"event_open_urokoshop", [](Box& b, const std::string&) {
                       constexpr int UROKO_SHOP = 11;
                       if (b.mainScene) b.mainScene->kaiwaDialogOpen(KaiwaDialog::urokoShop, UROKO_SHOP);
                       b.goOn();
                   }});
    out.push_back({"event_buy_mori",
                   [](Box& b, const std::string&) {
                       if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                       b.setVisible(false);
                       b.storyStat = STAT_EVENT_BUY_MORI_UROKO;
                   },
                   STAT_EVENT_BUY_MORI_UROKO});
    // The scene runs the warp by itself, and the wait asks it each step whether it is done.
    out.push_back({"event_uroko_warp",
                   [](Box& b, const std::string&) {
                       if (b.mainScene) b.mainScene->kaiwaUrokoWarpStart();
                       b.storyStat = STAT_EVENT_UROKO_WARP;
                   },
                   STAT_EVENT_UROKO_WARP});

    // Layer 3's collection quests: the examined seaweed or piece of rubbish (the conversation's
    // id is its object number) is taken.
    for (const char* name : {"event_get_emeraru", "event_get_gomi"})
        out.push_back({name, [](Box& b, const std::string& tag) {
                           SM& st = Main::root().pro->statusManager;
                           const bool wakame = tag == "event_get_emeraru";
                           // Taking a piece touches several records that have to agree: the
                           // treasure count goes up by one, the object is hidden in the scene, the
                           // piece is noted as taken under its own number, and the scene's quest
                           // is told. Leaving one out would let the count and the pieces still
                           // lying about drift apart.
                           st.addItem4(wakame ? SM::ITEM_TAKARAMONO_EMERARUWAKAME : SM::ITEM_TAKARAMONO_GOMI,
                                       1);
                           if (b.mainScene) b.mainScene->kaiwaCheckObjectHide(b.kaiwaId);
                           if (wakame)
                               st.getWakame(b.kaiwaId);
                           else
                               st.getGomi(b.kaiwaId);
                           if (b.mainScene) b.mainScene->kaiwaQuestPieceTaken(wakame ? 44 : 54);
                           b.goOn();
                       }});

    // Key doors: door n opens with key n (treasures 9 to 13).
    out.push_back(
        {"event_kagiChk", [](Box& b, const std::string&) {
             const int n = b.eventArg();
             if (n < 1 || n > 5) return;  // not a door: the row does nothing
             // Door numbers start at 1 while ITEM_TAKARAMONO_KAGI_AO is the first key, hence the
             // -1: door 3 asks for treasure 9 + 3 - 1 = 11. With the key the row is shown as
             // usual; without it the conversation ends here.
             if (treasureCount(Main::root().pro->statusManager, SM::ITEM_TAKARAMONO_KAGI_AO + n - 1) > 0)
                 b.basicAction();
             else
                 b.endSyori();
         }});
    out.push_back({"event_kagiAke", [](Box& b, const std::string&) {
                       SM& st = Main::root().pro->statusManager;
                       const int n = b.eventArg();
                       // Unlocks the door and uses up its key in one go, so the key count is not
                       // tested here; that is the job of "event_kagiChk" earlier in the
                       // conversation. The door is marked open before the scene reloads it, so
                       // that the reload sees the new state.
                       if (n >= 1 && n <= 5) {
                           st.setTobiraKagiKaizyo(n);
                           st.addItem4(SM::ITEM_TAKARAMONO_KAGI_AO + n - 1, -1);
                           if (b.mainScene) b.mainScene->kaiwaBuildingKagiReload(n);
                       }
                       Main::root().soundMaster->playSE("SE_doashimeru");
                       b.nextText();
                   }});
    // A door that stays shut: the tag does nothing but end the conversation.
    out.push_back({"event_akenai", [](Box& b, const std::string&) { b.endSyori(); }});

    // Statue donations.
    auto zizou = [](Box& b, const std::string& tag) {
        // One handler for the sixteen statue tags. zizouOf splits the tag into statue and role,
        // and the role decides between branching on the quest, branching on the money, paying, and
        // updating the object in the scene.
        SM& st = Main::root().pro->statusManager;
        std::string role;
        const Zizou& z = ZIZOU[static_cast<std::size_t>(zizouOf(tag, role))];
        const int jump1 = b.getKaiwaDataChoicesJump1(b.currentKaiwaNo);
        const int jump2 = b.getKaiwaDataChoicesJump2(b.currentKaiwaNo);
        if (role == "bunki") {
            // The row returned by the lookup is checked against its key before it is believed, so
            // a lookup that lands on another event's row leaves the state at 0 instead of reading
            // some other quest's progress.
            const int row = st.getEventNoIndex(110);
            const bool found = b.tables().getEventDataKey(row) == 110;
            const int es = found ? st.getEventStat(110) : 0;
            // The second target is for a statue already dealt with: the quest is over, or it is
            // running and this statue's treasure is held. The first is for a running quest with
            // the treasure still to get. In other states this role makes no jump.
            if (es == SM::EVENT_STAT_END ||
                (es == SM::EVENT_STAT_HASSEI && treasureCount(st, z.treasure) > 0))
                b.jumpTo(jump2);
            else if (es == SM::EVENT_STAT_HASSEI)
                b.jumpTo(jump1);
        } else if (role == "bunki_2") {
            // Having exactly the price is enough. The first target is the one for a player who can
            // pay.
            b.jumpTo(st.money >= z.price ? jump1 : jump2);
        } else if (role == "shiharai") {
            // Takes the money and gives the treasure without testing the purse again, so the row
            // has to be reached through the "bunki_2" branch. The scene is told after the sum has
            // changed, so that it can show the new amount.
            st.addMoney(-z.price);
            st.addItem4(z.treasure, 1);
            if (b.mainScene) b.mainScene->kaiwaMoneyChanged();
            b.nextText();
        } else {
            if (b.mainScene) b.mainScene->kaiwaCheckObjectDispNashi(z.checkObject);
            b.nextText();
        }
    };
    // Builds the names that zizouOf can read back: three roles and one payment tag for each of
    // four statues. The numbers here and the limits there have to stay the same, or a registered
    // tag would fall to the filler row.
    for (int n = 1; n <= 4; ++n) {
        const std::string k = std::to_string(n);
        for (const char* role : {"_bunki", "_bunki_2", "_disp"})
            out.push_back({"event_zizou" + k + role, zizou});
        out.push_back({"event_shiharai_zizou" + k, zizou});
    }

    // The shrine's fortune.
    out.push_back({"event_omikuzi_siharai", [](Box& b, const std::string&) {
                       SM& st = Main::root().pro->statusManager;
                       // Here a paid fee jumps to the story number in the event column and an
                       // unpaid one goes on to the next row. The back alley's fee below is the
                       // other way round: paid goes on, unpaid jumps. Rows for the two tags cannot
                       // be swapped.
                       if (st.money >= OMIKUZI_PRICE) {
                           st.addMoney(-OMIKUZI_PRICE);
                           b.jumpTo(b.eventArg());
                           if (b.mainScene) b.mainScene->kaiwaMoneyChanged();
                       } else {
                           b.nextText();
                       }
                   }});
    // The secret areas' own turns: the back alley's fee, the secret base's and the tempura sea's
    // branches on an outfit the diver owns.
    out.push_back({"event_uraroji_siharai", [](Box& b, const std::string&) {
                       SM& st = Main::root().pro->statusManager;
                       if (st.money >= URAROJI_PRICE) {
                           st.addMoney(-URAROJI_PRICE);
                           if (b.mainScene) b.mainScene->kaiwaMoneyChanged();
                           Main::root().soundMaster->playSE("SE_baikyaku");
                           b.nextText();
                       } else {
                           b.jumpTo(b.eventArg());
                       }
                   }});
    // Both tags ask for one fixed outfit, number 56 or 64, and jump to a fixed story number: 43 or
    // 10 for an owner, 1 for anyone else. The targets are written here and not in the row, so
    // renumbering those stories means changing this line's handler too. A body vector too short
    // for the number counts as not owned.
    for (const char* name : {"event_himitukiti_bunki", "event_tenage_bunki"})
        out.push_back({name, [](Box& b, const std::string& tag) {
                           const bool base = tag == "event_himitukiti_bunki";
                           const std::size_t body = base ? 56 : 64;
                           const auto& owned = Main::root().pro->statusManager.getKisekaeBodyVec;
                           const bool has = body < owned.size() && owned[body] == 1;
                           b.checkSE();
                           b.checkBGM();
                           b.jumpTo(has ? (base ? 43 : 10) : 1);
                       }});
    // The back alley: its branch on the stake's suit, its drawn game, its prizes.
    out.push_back({"event_uraroji_bunki", [](Box& b, const std::string&) {
                       // A negative number turns into a huge one in this cast, so the size test
                       // below refuses it, and 0 is refused by name. Both therefore take the "not
                       // owned" branch to story 56, as does an outfit with a count of zero.
                       const auto body = static_cast<std::size_t>(b.eventArg());
                       const auto& owned = Main::root().pro->statusManager.getKisekaeBodyVec;
                       b.checkSE();
                       b.checkBGM();
                       b.jumpTo(body > 0 && body < owned.size() && owned[body] > 0 ? 67 : 56);
                   }});
    out.push_back({"event_choices_uraroji",
                   [](Box& b, const std::string&) {
                       // stepEventWait has no case for this state, so it returns false there and
                       // leaves the state to its caller.
                       b.storyStat = STAT_EVENT_CHOICES_URAROJI_MAE;
                       b.basicAction();
                   },
                   STAT_EVENT_CHOICES_URAROJI_MAE});
    // The two "uraroji" tags differ in which scale they give and take the amount from the event
    // column. The assist tag ignores the column and gives a fixed ten of the first kind and one of
    // the second.
    for (const char* name : {"event_uraroji_uroko", "event_uraroji_urokoR", "event_uroken_asisuto"})
        out.push_back({name, [](Box& b, const std::string& tag) {
                           SM& st = Main::root().pro->statusManager;
                           if (tag == "event_uroken_asisuto") {
                               st.addItem4(SM::ITEM_TAKARAMONO_UROKO_1, 10);
                               st.addItem4(SM::ITEM_TAKARAMONO_UROKO_2, 1);
                           } else {
                               st.addItem4(tag == "event_uraroji_uroko" ? SM::ITEM_TAKARAMONO_UROKO_1
                                                                        : SM::ITEM_TAKARAMONO_UROKO_2,
                                           b.eventArg());
                           }
                           b.goOn();
                       }});
    out.push_back({"event_get_kisekae", [](Box& b, const std::string&) {
                       SM& st = Main::root().pro->statusManager;
                       // A costume's head and body share one number, so a single value in the row
                       // unlocks the pair.
                       const int n = b.eventArg();
                       st.setGetSoubiHead(n);
                       st.setGetSoubiBody(n);
                       b.goOn();
                   }});
    out.push_back({"event_get_picture_zizou", [](Box& b, const std::string&) {
                       SM& st = Main::root().pro->statusManager;
                       // The first picture stands for the whole set: the four are handed out
                       // together, and with the first already owned nothing is added. Repeating
                       // the conversation therefore does not pile up copies.
                       if (treasureCount(st, SM::ITEM_TAKARAMONO_ZIZOU_PIC_1) == 0)
                           for (int k = 0; k < 4; ++k) st.addItem4(SM::ITEM_TAKARAMONO_ZIZOU_PIC_1 + k, 1);
                       b.basicAction();
                   }});
    out.push_back({"event_omikuzi", [](Box& b, const std::string&) {
                       // The drawn number is used directly as a story number, so the fortunes in
                       // the conversation's data have to be numbered to fit the range given here.
                       b.jumpTo(Tutility::getRandom(rt::Runtime::current().random(), 11, 35));
                   }});
    out.push_back({"event_omikuzi_end", [](Box& b, const std::string&) {
                       // Sets where the conversation goes after this row instead of jumping now,
                       // so the row's own text is still shown by basicAction.
                       b.nextJumpNo =
                           b.getKaiwaDataNoFromStoryNo(b.kaiwaId, OMIKUZI_END_STORY_NO, b.kaiwaPatternNo);
                       b.basicAction();
                   }});
}

// Advances whichever event wait the box is in. True means the state belongs to this method,
// whether it is still waiting or has just finished; false means it is not one of its waits. Many
// cases also end when the scene is missing, because no answer could come from it.
bool KaiwaBoxPop::stepEventWait() {
    Main& root = Main::root();
    // Counts calls, not clock time, and is true on the first call past the limit: at 30 frames a
    // second, after(1) fails thirty times and succeeds on the 31st. It resets the count when it
    // succeeds, but a wait that starts has to clear delayCnt itself.
    auto after = [&](double sec) {
        if (++delayCnt <= root.fps * sec) return false;
        delayCnt = 0;
        return true;
    };
    switch (storyStat) {
        case STAT_EVENT_AKOYA_POLICE_TOJO:
        case STAT_EVENT_POLICE_TAIJO: {
            auto officer = autoMoveTaisyouMC.lock();
            if (officer && mainScene) {
                // Until the flag reads 2 the officer is still moving. It is cleared right after,
                // so that a later automatic move is not taken for finished before it starts.
                if (mainScene->kaiwaAutoMoveFlg(officer) != 2) return true;
                mainScene->kaiwaClearAutoMoveFlg(officer);
                if (storyStat == STAT_EVENT_AKOYA_POLICE_TOJO) {
                    mainScene->kaiwaFigureOp(officer, KaiwaFigureOp::changeVectorRight);
                } else {
                    mainScene->kaiwaFigureOp(officer, KaiwaFigureOp::nonDispTrue);
                    root.soundMaster->playSE("SE_doakeyaburu");
                }
            }
            // Reached when the swim is over, and also at once when the officer or the scene has
            // gone, so the conversation cannot hang on a figure that no longer exists.
            autoMoveTaisyouMC.reset();
            resume();
            return true;
        }
        case STAT_EVENT_TURARE:
            // While moveStat is 0 each call moves the tween on; any other value ends the wait,
            // silences the reel's sound and brings the box back.
            if (moveStat == 0) {
                if (fieldEasingHelper) fieldEasingHelper->play_loop();
                return true;
            }
            root.soundMaster->stopSE("SE_turi");
            moveStat = 0;
            setVisible(true);
            resume();
            return true;
        case STAT_EVENT_MODORI:
            // Three stages: 0 drives the tween, 1 stops the sound and starts a pause, 2 waits half
            // a second before the box returns. Clearing delayCnt in stage 1 makes the pause run
            // its full length.
            if (moveStat == 0) {
                if (fieldEasingHelper) fieldEasingHelper->play_loop();
            } else if (moveStat == 1) {
                moveStat = 2;
                delayCnt = 0;
                root.soundMaster->stopSE("SE_turi");
            } else if (after(0.5)) {
                moveStat = 0;
                if (mainScene) mainScene->kaiwaFieldHook("turareEnd2", kaiwaId);
                setVisible(true);
                resume();
            }
            return true;
        case STAT_EVENT_SAME_TOJO:
        case STAT_EVENT_SENSUI_TUTUKU:
        case STAT_EVENT_UMI_MIERU:
        case STAT_EVENT_UMI_MODORU:
            return true;  // the clip hands back
        case STAT_EVENT_OP_END:
            if (after(1)) {
                // The two steps of resume written out, with the scene's fade and the music's fade
                // started in between, before the next row is shown.
                storyStat = STAT_TAIKI;
                if (mainScene) mainScene->kaiwaOpeningEndFade();
                root.soundMaster->stopFadeBGM(2000);
                nextText();
            }
            return true;
        case STAT_EVENT_MORIGET:
            if (after(1)) {
                if (auto p = player.lock(); p && mainScene)
                    mainScene->kaiwaFigureOp(p, KaiwaFigureOp::changeKaitenPose);
                root.soundMaster->playSE("SE_clear");
                setAlpha(1);
                resume();
            }
            return true;
        case STAT_EVENT_MORIGET_2:
        case STAT_EVENT_MORIGET_GOLD:
            if (after(3)) {
                // storyStat is still the wait's own state here and decides which music returns, so
                // it must not be reset before the choice below.
                delaySec = 0;
                if (storyStat == STAT_EVENT_MORIGET_2) {
                    root.soundMaster->playBGM("BGM_bukubuku");
                } else {
                    Tables& t = tables();
                    const int areaRow = t.getFieldAreaDataFieldNoMatchIndex(SM::FIELD_HASIGO_05);
                    // A field with no area row has no music to look up, so nothing is started and
                    // the wait still ends normally.
                    if (areaRow != SM::BLANK_NO) root.soundMaster->playBGM(t.getFieldAreaDataBGM(areaRow));
                }
                // No nextText here, unlike resume: the gift's text is already on show, and this
                // just lets the box go back to its ordinary waiting.
                storyStat = STAT_TAIKI;
            }
            return true;
        case STAT_EVENT_TUT_IKESU:
            // otherStep stays 1: the waits that come later set it back to 0 before they wait on it.
            if (otherStep == 1 || !mainScene || !mainScene->kaiwaDialogShown(KaiwaDialog::ikesuTutorial)) {
                setVisible(true);
                resume();
            }
            return true;
        case STAT_EVENT_NUSHI_STAMP:
            // Ends on whichever comes first, the award being finished or the dialog no longer
            // showing, so closing the dialog early does not leave the conversation stuck.
            if (!mainScene || mainScene->kaiwaStampAwardDone() ||
                !mainScene->kaiwaDialogShown(KaiwaDialog::stamp))
                resume();
            return true;
        case STAT_EVENT_ENDING:
            if (endEndingPopFlg == 1 || !mainScene || !mainScene->kaiwaDialogShown(KaiwaDialog::ending))
                resume();
            return true;
        case STAT_EVENT_BUY_MORI_UROKO:
            if (!mainScene || !mainScene->kaiwaDialogShown(KaiwaDialog::urokoShop)) {
                // Undoes what "event_buy_mori" did on entry, the stopped display and the hidden
                // box, before the next row is shown.
                if (kaiwaBoxMC) kaiwaBoxMC->dispStart();
                setVisible(true);
                if (mainScene) mainScene->kaiwaHeaderVisible(false);
                resume();
            }
            return true;
        case STAT_EVENT_UROKO_WARP:
            if (!mainScene || mainScene->kaiwaUrokoWarpDone()) resume();
            return true;
        default:
            return false;
    }
}
