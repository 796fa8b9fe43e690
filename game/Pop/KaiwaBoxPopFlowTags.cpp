// The conversation box's tags of the conversation's flow (its end, pauses, choices, jumps,
// pictures, the text box and the header, the banner, sound stops, the staged black fade, the
// quest texts) and of the figures (poses, hops, turns, showing and hiding, scripted moves,
// spins and the binding of a staged scene's figures).
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "corvane/core/Log.h"
#include "corvane/utility/Str.h"
#include "engine/text/Utf16.h"
#include "lib/SoundMaster.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KaiwaPictureMC.h"

namespace {

// Registers the tags that steer the conversation's flow and its figures, and does the work behind
// the larger ones. Two list functions append entries of a tag, a handler and, for some, a state. A
// handler receives the box and the tag's text, so one handler can serve several tags by comparing
// that text. It reads its arguments from the current row's cells, acts through the owner scene if
// there is one, then moves the conversation on or leaves storyStat at a waiting state. Figures go
// by number, 0 the player and 1 to 10 the npcs, and are looked up anew for each use.
constexpr const char* NAME = "KaiwaBoxPop";
using Box = KaiwaBoxPop;
using Op = KaiwaFigureOp;

// The poses of one named figure, by the tag's last words.
struct Pose {
    const char* words;
    Op op;
};
// "mae" and "ude_sage" share one operation, so lowering the arms also turns the figure to the
// front.
constexpr std::array<Pose, 6> POSES{{{"mae", Op::changeVectorTaiki},
                                     {"ushiro", Op::changeVectorUe},
                                     {"right", Op::changeVectorRight},
                                     {"left", Op::changeVectorLeft},
                                     {"ude_age", Op::changeVectorUdeAge},
                                     {"ude_sage", Op::changeVectorTaiki}}};
// The companion's shell poses, named for npc1 only.
constexpr std::array<Pose, 4> KOURA{{{"koura_mae", Op::changeVectorKouraTaiki},
                                     {"koura_ushiro", Op::changeVectorKouraUe},
                                     {"koura_right", Op::changeVectorKouraRight},
                                     {"koura_left", Op::changeVectorKouraLeft}}};
// Hops: a count, or -1 without end.
struct Hop {
    const char* words;
    int hops;
};
// The words are compared after a trailing "_b" has been cut off, so the silent variants need no
// entries here.
constexpr std::array<Hop, 4> HOPS{{{"jump_1", 1}, {"jump_2", 2}, {"jump_3", 3}, {"jump_*", -1}}};
// The operations of the list tags, on every listed figure.
constexpr std::array<Pose, 8> LISTS{{{"kaiten_1", Op::changeKaiten1},
                                     {"kaiten_2", Op::changeKaiten2},
                                     {"kaiten_3", Op::changeKaiten3},
                                     {"kaiten_*", Op::changeKaitenMugen},
                                     {"kyoro_*", Op::changeKyoroMugen},
                                     {"kaiten_end", Op::changeVectorTaiki},
                                     {"chara_hide", Op::nonDispTrue},
                                     {"chara_disp", Op::nonDispFalse}}};

// "player_…" is figure 0, "npcN_…" figure N; the words after the first "_" are the rest.
int figureOfTag(const std::string& tag, std::string& rest) {
    // Only the first "_" splits: "npc10_jump_2_b" gives figure 10 and the rest "jump_2_b". The
    // number is read after the three letters of "npc", so a tag passed in must start with "player"
    // or "npc".
    const std::size_t us = tag.find('_');
    const std::string head = tag.substr(0, us);
    rest = tag.substr(us + 1);
    return head == "player" ? 0 : std::atoi(head.c_str() + 3);
}

// Exact match, first hit wins. The result points into the table itself, and null means that the
// words are not in it.
template <std::size_t N>
const Pose* poseOf(const std::array<Pose, N>& table, const std::string& words) {
    for (const Pose& p : table)
        if (words == p.words) return &p;
    return nullptr;
}

}  // namespace

void KaiwaBoxPop::listFlowTags(std::vector<KaiwaTag>& out) {
    out.push_back({"end_kaiwa", [](Box& b, const std::string&) { b.endSyori(); }});
    // Pauses: the text box fades out first, but not for the six frames of "delay_6f".
    for (const char* tag : {"delay_0.5", "delay_1.0", "delay_2.0", "delay_3.0", "delay_4.0", "delay_5.0"})
        out.push_back({tag,
                       [](Box& b, const std::string& t) {
                           // "delay_" is six characters long, so "delay_2.0" yields "2.0". A new
                           // tag of this family must keep the number three characters wide.
                           b.setDelayStart(std::atof(t.substr(6, 3).c_str()));
                           if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                       },
                       STAT_DELAY});
    // A quarter of a second is six frames at 24 frames a second.
    out.push_back({"delay_6f", [](Box& b, const std::string&) { b.setDelayStart(0.25); }, STAT_DELAY});
    out.push_back(
        {"kaiten_drum", [](Box& b, const std::string&) { b.kaitenSpinSyori(true); }, STAT_KAITEN_DRUM});
    for (const char* tag : {"kaiten_clear", "kaiten_clear_next"})
        out.push_back({tag,
                       [](Box& b, const std::string& t) {
                           // Raised before the spin starts, because kaitenSpinSyori(false) runs
                           // basicAction before it returns.
                           if (t == "kaiten_clear_next") b.afterNextTextFlg = 1;
                           b.kaitenSpinSyori(false);
                       },
                       STAT_KAITEN_CLEAR});
    out.push_back({"move_chara", [](Box& b, const std::string&) { b.moveCharaSyori(); }, STAT_MOVE_SYORI});
    out.push_back({"setanime", [](Box& b, const std::string&) { b.setanimeSyori(); }});
    out.push_back({"start_fade", [](Box& b, const std::string&) { b.startFadeSyori(); }, STAT_START_FADE});
    out.push_back({"choices",
                   [](Box& b, const std::string&) {
                       b.storyStat = STAT_CHOICES_MAE;
                       b.basicAction();
                   },
                   STAT_CHOICES_MAE});
    // The quest texts: the next typed text names the order's fish or goods (and its count); the
    // hand-over also marks the quest as cleared.
    for (const char* tag : {"quest_sakana", "quest_item"})
        out.push_back({tag, [](Box& b, const std::string& t) {
                           (t == "quest_sakana" ? b.okikaeSakanaFlg : b.okikaeItemFlg) = 1;
                           // The replacement flag has to be up before this call, which takes the
                           // row further.
                           b.basicAction();
                       }});
    for (const char* tag : {"quest_sakana_choices", "quest_item_choices"})
        out.push_back({tag,
                       [](Box& b, const std::string& t) {
                           b.storyStat = STAT_CHOICES_MAE;
                           (t == "quest_sakana_choices" ? b.okikaeSakanaFlg : b.okikaeItemFlg) = 1;
                           b.okikaeNumFlg = 1;
                           b.basicAction();
                       },
                       STAT_CHOICES_MAE});
    for (const char* tag : {"quest_sakana_watashita", "quest_item_watashita"})
        out.push_back({tag, [](Box& b, const std::string& t) {
                           b.questClearFlg = 1;
                           (t == "quest_sakana_watashita" ? b.okikaeSakanaFlg : b.okikaeItemFlg) = 1;
                           b.okikaeNumFlg = 1;
                           b.basicAction();
                       }});
    // The row's event cell holds the picture number; an empty cell or one without leading digits
    // reads as 0.
    out.push_back({"picture_disp", [](Box& b, const std::string&) {
                       if (b.kaiwaPictureMC)
                           b.kaiwaPictureMC->setPicture(
                               std::atoi(b.getKaiwaDataEvent(b.currentKaiwaNo).c_str()));
                       b.goOn();
                   }});
    out.push_back({"picture_hide", [](Box& b, const std::string&) {
                       if (b.kaiwaPictureMC) b.kaiwaPictureMC->closePicture();
                       b.goOn();
                   }});
    // The text box alone, without a sound.
    out.push_back({"textbox_disp", [](Box& b, const std::string&) {
                       if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStart();
                       b.nextText();
                   }});
    out.push_back({"textbox_hide", [](Box& b, const std::string&) {
                       if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                       b.nextText();
                   }});
    out.push_back({"header_disp", [](Box& b, const std::string&) {
                       b.headerDisp();
                       b.basicAction();
                   }});
    out.push_back({"header_hide", [](Box& b, const std::string&) {
                       b.headerHide();
                       b.basicAction();
                   }});
    out.push_back(
        {"event_soubiPop", [](Box& b, const std::string&) { b.soubiPopStart(); }, STAT_EVENT_SOUBI_POP});
    out.push_back({"kame_kaihou", [](Box& b, const std::string&) {
                       if (b.mainScene) b.mainScene->kaiwaFriendFollow();
                       b.goOn();
                   }});
    // The location banner: "location_disp" waits until it has faded to half, "location_disp_next"
    // goes on while it runs.
    auto location = [](Box& b, const std::string& t) {
        if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
        if (t == "location_disp") b.storyStat = STAT_LOCATION_DISP;
        b.checkSE();
        b.checkBGM();
        const std::vector<std::string> place = rt::split(b.getKaiwaDataEvent(b.currentKaiwaNo), ",");
        // Missing places count as 0, so a cell "3,1" starts the banner with 3, 1 and 0.
        auto piece = [&](std::size_t k) { return k < place.size() ? std::atoi(place[k].c_str()) : 0; };
        if (b.mainScene) b.mainScene->kaiwaLocationDispStart(piece(0), piece(1), piece(2));
        // Last, since it leaves this row: the cells read above belong to currentKaiwaNo.
        if (t == "location_disp_next") b.nextText();
    };
    out.push_back({"location_disp", location, STAT_LOCATION_DISP});
    out.push_back({"location_disp_next", location});
    // The event cell holds a story number within this conversation, not a row number, and is
    // translated before the jump.
    out.push_back({"kaiwa_jump", [](Box& b, const std::string&) {
                       b.nextText(b.getKaiwaDataNoFromStoryNo(
                           b.kaiwaId, std::atoi(b.getKaiwaDataEvent(b.currentKaiwaNo).c_str())));
                   }});
    out.push_back({"stopFadeBGM", [](Box& b, const std::string&) {
                       Main::root().soundMaster->stopFadeBGM(1000);
                       b.checkSE();
                       b.nextText();
                   }});
    out.push_back({"stopSE", [](Box& b, const std::string&) {
                       // Here the row's sound cell names the sound to stop, so checkSE is not
                       // called for this row, unlike in "stopFadeBGM".
                       Main::root().soundMaster->stopSE(b.getKaiwaDataSE(b.currentKaiwaNo));
                       b.checkBGM();
                       b.nextText();
                   }});
}

void KaiwaBoxPop::listFigureTags(std::vector<KaiwaTag>& out) {
    // Poses of one named figure. Those of an npc, "player_ude_sage" and "npc_ude_age" (the
    // player's) first test that the figure is bound: an unbound one leaves the row doing nothing
    // at all, the earlier text standing until the next tap. The player's other poses need no
    // test, the field always has its player.
    auto pose = [](Box& b, const std::string& tag) {
        std::string rest;
        // This tag carries no figure number; it is sent to figure 0, and the rest is filled in by
        // hand because figureOfTag is not called.
        const int no = tag == "npc_ude_age" ? 0 : figureOfTag(tag, rest);
        if (tag == "npc_ude_age") rest = "ude_age";
        const Pose* p = poseOf(POSES, rest);
        // One of the two tables must know the words, as p is used below without a test. That holds
        // while tags are registered from these same tables.
        if (!p) p = poseOf(KOURA, rest);
        const bool tested = no != 0 || tag == "player_ude_sage" || tag == "npc_ude_age";
        auto figure = b.figureOf(no);
        if (tested && !figure) return;
        if (figure && b.mainScene) b.mainScene->kaiwaFigureOp(figure, p->op);
        b.goOn();
    };
    // Hops: "SE_jump" first unless the tag ends in "_b" (the row's own sound then serves);
    // "…_jump_end" lets endless hops stop when the hop in the air lands.
    auto hop = [](Box& b, const std::string& tag) {
        std::string rest;
        auto figure = b.figureOf(figureOfTag(tag, rest));
        // "jump_2_b" is silent and becomes "jump_2", which HOPS knows; "jump_end" does not end in
        // "_b" and stays whole.
        const bool silent = rest.size() > 2 && rest.compare(rest.size() - 2, 2, "_b") == 0;
        if (silent) rest.resize(rest.size() - 2);
        // Unlike an unbound npc's pose, a hop of an unbound figure does not hold the row: it is
        // logged and the conversation goes on.
        if (!figure) {
            corvane::Log::logWarning(
                NAME, "actionTagSyori @ " + tag + " names a figure that is not bound; going on");
        } else if (b.mainScene && rest == "jump_end") {
            b.mainScene->kaiwaEndJump(figure);
        } else if (b.mainScene) {
            if (!silent) Main::root().soundMaster->playSE("SE_jump");
            for (const Hop& h : HOPS)
                if (rest == h.words) b.mainScene->kaiwaJump(figure, h.hops);
        }
        b.goOn();
    };
    // Each of the eleven heads gets 6 poses, 4 hops in two variants and one end tag, 15 in all.
    // That makes 165, and npc1's shell poses bring it to 169. The upper bound of 10 matches the
    // range of figureOf.
    std::vector<std::string> heads{"player"};
    for (int n = 1; n <= 10; ++n) heads.push_back("npc" + std::to_string(n));
    for (const std::string& head : heads) {
        for (const Pose& p : POSES) out.push_back({head + "_" + p.words, pose});
        if (head == "npc1")
            for (const Pose& p : KOURA) out.push_back({head + "_" + p.words, pose});
        for (const Hop& h : HOPS) {
            out.push_back({head + "_" + h.words, hop});
            out.push_back({head + "_" + h.words + "_b", hop});
        }
        out.push_back({head + "_jump_end", hop});
    }
    out.push_back({"npc_ude_age", pose});
    // List tags over figure numbers; an unbound figure is skipped.
    for (const Pose& l : LISTS)
        out.push_back({l.words, [](Box& b, const std::string& tag) {
                           // The handler captures nothing and finds its operation again by the
                           // tag; the lookup cannot fail, as the tags come from the same table.
                           const Pose* p = poseOf(LISTS, tag);
                           for (int n : b.listedNumbers())
                               if (auto f = b.figureOf(n); f && b.mainScene)
                                   b.mainScene->kaiwaFigureOp(f, p->op);
                           b.goOn();
                       }});
}

std::vector<int> KaiwaBoxPop::listedNumbers() {
    return listedNumbersOf(rt::split(getKaiwaDataEvent(currentKaiwaNo), ","));
}

// Keeps the order and the length of the list, so callers can tell which figure came first. The
// entries "0", " 2", "x" and "" give 0, 2, -1 and 0: a blank entry means the player, and an
// unreadable one becomes -1, which figureOf answers with null.
std::vector<int> KaiwaBoxPop::listedNumbersOf(const std::vector<std::string>& entries) {
    std::vector<int> out;
    for (const std::string& entry : entries) {
        const std::string e = corvane::Str::trim(entry);
        char* end = nullptr;
        const long n = e.empty() ? 0 : std::strtol(e.c_str(), &end, 10);
        // The test for empty must come first: strtol is not called for an empty entry and end is
        // still null then. Trailing characters spoil the whole entry, so "3a" is -1 and not 3.
        out.push_back(!e.empty() && *end != '\0' ? -1 : static_cast<int>(n));
    }
    return out;
}

// Cell k of the row moves figure k and reads "direction,facing,motion,pixels,frames". All moves
// start together, but the box watches a single figure, the one that takes longest.
void KaiwaBoxPop::moveCharaSyori() {
    storyStat = STAT_MOVE_SYORI;
    if (kaiwaBoxMC) kaiwaBoxMC->dispStop();
    std::array<int, 11> frames{};
    for (int k = 0; k <= 10; ++k) {
        const std::string cell = getKaiwaDataMoveInfo(currentKaiwaNo, k);
        auto figure = figureOf(k);
        if (cell.empty() || !figure || !mainScene) continue;
        const std::vector<std::string> v = rt::split(cell, ",");
        // Values left off the end of a cell count as 0, so a cell without its fifth value is a
        // move of no frames.
        auto at = [&v](std::size_t i) { return i < v.size() ? std::atof(v[i].c_str()) : 0.0; };
        mainScene->kaiwaSetAutoMove(figure, static_cast<int>(at(0)), static_cast<int>(at(1)),
                                    static_cast<int>(at(2)), at(3), static_cast<int>(at(4)));
        frames[static_cast<std::size_t>(k)] = static_cast<int>(at(4));
    }
    // The longest move stands for all; a tie goes to the earliest of the player, npc1 … npc10.
    int chosen = 0;
    // The strict comparison keeps the earlier figure on a tie: with 12 frames for the player and
    // 24 for both npc1 and npc3, npc1 is chosen.
    for (int k = 1; k <= 10; ++k)
        if (frames[static_cast<std::size_t>(k)] > frames[static_cast<std::size_t>(chosen)]) chosen = k;
    checkSE();
    checkBGM();
    if (frames[static_cast<std::size_t>(chosen)] <= 0) {
        // No move lasts a frame: nothing would ever report arriving.
        corvane::Log::logWarning(NAME, "move_chara @ row " + std::to_string(currentKaiwaNo) +
                                           " moves nobody for a frame; going on");
        // The waiting state set at the top has to be taken back before going on.
        storyStat = STAT_TAIKI;
        nextText();
        return;
    }
    // Set only once a move of at least one frame is certain.
    autoMoveTaisyouMC = figureOf(chosen);
}

// Both spins share the listed figures and differ in sound and ending. The drum spin sets its state
// and checks the row's music, without going on by itself; the clearing spin stops the music before
// its own sound and ends in basicAction.
void KaiwaBoxPop::kaitenSpinSyori(bool drum) {
    Main& root = Main::root();
    storyStat = drum ? STAT_KAITEN_DRUM : STAT_KAITEN_CLEAR;
    if (drum) {
        root.soundMaster->playSE("SE_doramuroru");
    } else {
        root.soundMaster->stopBGM();
        root.soundMaster->playSE("SE_clear");
    }
    bool first = true;
    for (int n : listedNumbers()) {
        auto figure = figureOf(n);
        if (figure && mainScene)
            mainScene->kaiwaFigureOp(
                figure, drum ? KaiwaFigureOp::changeKaitenDrum : KaiwaFigureOp::changeKaitenClear);
        // Only the first entry can become the watched figure. With "2,3" and figure 2 unbound,
        // figure 3 still spins but is not watched.
        if (first && figure) kaitenTaisyouMC = figure;
        first = false;
    }
    if (!kaitenTaisyouMC.lock())
        corvane::Log::logWarning(NAME,
                                 "kaiten @ row " + std::to_string(currentKaiwaNo) +
                                     ": the first listed figure is not bound; the spin is not waited for");
    if (drum)
        checkBGM();
    else
        basicAction();
}

// Rebinds the scene's figures from the row's move cells 2 to 10, which hold field character
// numbers. Cell 2 fills slot 0 and cell 10 fills slot 8; the companion is always passed ahead of
// them. Slots not filled go in as null.
void KaiwaBoxPop::setanimeSyori() {
    std::array<std::shared_ptr<rt::DisplayObject>, 9> chars{};
    const int first = std::atoi(getKaiwaDataMoveInfo(currentKaiwaNo, 2).c_str());
    if (first != 0 && mainScene) chars[0] = mainScene->kaiwaFieldCharacter(first);
    for (int k = 3; k <= 10; ++k) {
        const int n = std::atoi(getKaiwaDataMoveInfo(currentKaiwaNo, k).c_str());
        // From cell 3 on, the first 0 ends the list, so later cells are not read. A 0 in cell 2
        // merely leaves slot 0 empty.
        if (n == 0) break;
        if (mainScene) chars[static_cast<std::size_t>(k - 2)] = mainScene->kaiwaFieldCharacter(n);
    }
    setNpc(friend_.lock(), chars[0], chars[1], chars[2], chars[3], chars[4], chars[5], chars[6], chars[7],
           chars[8]);
    goOn();
}

// Codes 1 to 4 mean up, right, front and left; another code, such as the 0 of an empty cell,
// leaves the figure as it stands.
void KaiwaBoxPop::setFaceMuki(const std::shared_ptr<rt::DisplayObject>& figure, int code) {
    if (!figure || code < 1 || code > 4 || !mainScene) return;
    static constexpr std::array<KaiwaFigureOp, 4> ops{
        KaiwaFigureOp::changeVectorUe, KaiwaFigureOp::changeVectorRight, KaiwaFigureOp::changeVectorTaiki,
        KaiwaFigureOp::changeVectorLeft};
    mainScene->kaiwaFigureOp(figure, ops[static_cast<std::size_t>(code - 1)]);
}

// The returned pointer keeps the figure alive while the caller uses it. Null covers both a number
// outside 0 to 10 and a figure that is unbound or gone, so callers need one test only.
std::shared_ptr<rt::DisplayObject> KaiwaBoxPop::figureOf(int no) const {
    if (no == 0) return player.lock();
    if (no >= 1 && no <= 10) return npc[static_cast<std::size_t>(no)].lock();
    return nullptr;
}
