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
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"

namespace {

constexpr const char* NAME = "KaiwaBoxPop";
using SM = StatusManager;
using Op = KaiwaFigureOp;

constexpr double PI = 3.14159265358979323846;
double easeInOutSine(double t) {
    return -(std::cos(PI * t) - 1) / 2;
}
double easeOutSine(double t) {
    return std::sin(t * PI / 2);
}

// Directions and facings of a scripted move, and its motions.
constexpr int UE = 1, MIGI = 2, TEMAE = 3, HIDARI = 4;
constexpr int TACHI = 1, OYOGI = 2;

// A scripted move of one figure (0 the player with the companion alongside, k npc k).
struct StagedMove {
    const char* tag;
    int figure;
    int direction, facing, motion;
    double pixels;
    int frames;
    bool textBoxOut;  // the text box fades out
    bool clearStep;   // otherStep back to 0
    int stat;
};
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
    int head, body, friendNo;
    int stat;
};
constexpr std::array<Costume, 2> COSTUMES{
    {{"event_taiho", 7, 7, 2, KaiwaBoxPop::STAT_EVENT_AKOYA_TAIHO},
     {"event_ryourinin", 8, 8, 3, KaiwaBoxPop::STAT_EVENT_CHANGE_RYOURININ}}};
constexpr int KAITEN_CHANGE_CNT = 42;

// The boss of the lair and his retinue: field character, x, y.
struct Place {
    int character;
    double x, y;
};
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
constexpr std::array<Kagi, 5> KAGI{{{"event_hokora2_open", 11, 0},
                                    {"event_hokora3_open", 11, 0},
                                    {"event_hokora2_close", 11, 1},
                                    {"event_hokora3_close", 11, 1},
                                    {"event_hokora4_open", 9, 0}}};

constexpr int RYUKKU_CHECK_OBJECT = 35;

}  // namespace

bool KaiwaBoxPop::stagingTags(const std::string& tag) {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    auto op = [this](const std::shared_ptr<rt::DisplayObject>& f, Op o) {
        if (f && mainScene) mainScene->kaiwaFigureOp(f, o);
    };
    // The figure numbers of the row's list (0 the player, 1 to 10 npc1 to npc10).
    auto listed = [this] {
        std::vector<int> out;
        for (const std::string& entry : rt::split(getKaiwaDataEvent(currentKaiwaNo), ",")) {
            const std::string e = corvane::Str::trim(entry);
            char* end = nullptr;
            const long n = e.empty() ? -1 : std::strtol(e.c_str(), &end, 10);
            if (!e.empty() && *end == '\0') out.push_back(static_cast<int>(n));
        }
        return out;
    };

    for (const StagedMove& m : MOVES) {
        if (tag != m.tag) continue;
        if (m.clearStep) otherStep = 0;
        auto figure = figureOf(m.figure);
        if (tag == "event_papa_tojo" && figure) {
            figure->setX(PAPA_X);
            figure->setY(PAPA_Y);
            figure->setVisible(true);
            op(figure, Op::nonDispFalse);
        }
        if (tag == "event_hokora_open") {
            root.soundMaster->playSE("SE_hokora_open");
            if (mainScene) mainScene->kaiwaStaging(KaiwaStaging::openHokora);
        }
        if (m.textBoxOut && kaiwaBoxMC) kaiwaBoxMC->dispStop();
        if (!figure || !mainScene) {
            corvane::Log::logWarning(NAME, "actionTagSyori @ " + tag + ": its figure is not bound; going on");
            nextText();
            return true;
        }
        mainScene->kaiwaSetAutoMove(figure, m.direction, m.facing, m.motion, m.pixels, m.frames);
        if (m.figure == 0)
            if (auto f = friend_.lock())
                mainScene->kaiwaSetAutoMove(f, m.direction, m.facing, m.motion, m.pixels, m.frames);
        autoMoveTaisyouMC = figure;
        delayCnt = 0;
        storyStat = m.stat;
        return true;
    }
    if (tag == "event_takara_tojo_end") {
        op(player.lock(), Op::changeVectorLeft);
        op(npc[1].lock(), Op::changeVectorUe);
        delayCnt = 0;
        storyStat = STAT_EVENT_TAKARA_TOJO_END;
        return true;
    }

    // The costume changes: the outfit worn is kept for the release, the costume granted and put
    // on through the player's spin.
    for (const Costume& c : COSTUMES) {
        if (tag != c.tag) continue;
        root.soundMaster->playSE("SE_doramuroru");
        sm.setTaihomaeNo(sm.playerSoubiHead, sm.playerSoubiBody, sm.playerSoubiMori, sm.playerSoubiFriend);
        sm.setGetSoubiHead(c.head);
        sm.setGetSoubiBody(c.body);
        sm.setGetSoubiFriend(c.friendNo);
        sm.setSoubi(c.head, c.body);
        auto p = player.lock();
        if (p && mainScene) mainScene->kaiwaKaitenChange(p, c.head, c.body);
        kaitenTaisyouMC = p;
        if (auto companion = npc[1].lock(); companion && mainScene) {
            sm.setSoubi(SM::BLANK_NO, SM::BLANK_NO, SM::BLANK_NO, c.friendNo);
            mainScene->kaiwaReloadFriendKisekae(companion);
            op(companion, Op::changeKaitenDrum);
        }
        storyStat = c.stat;
        return true;
    }
    if (tag == "event_syakuhou" || tag == "event_end_ryourinin") {
        const bool release = tag == "event_syakuhou";
        if (release) {
            root.soundMaster->stopBGM();
            root.soundMaster->playSE("SE_clear");
        } else {
            root.soundMaster->playSE("SE_doramuroru");
        }
        // The harpoon stays as it is.
        sm.setSoubi(sm.taihoMaeSoubiHead, sm.taihoMaeSoubiBody, SM::BLANK_NO, sm.taihoMaeSoubiFriend);
        if (mainScene) mainScene->kaiwaReloadPlayerKisekae();
        if (auto companion = npc[1].lock(); companion && mainScene)
            mainScene->kaiwaReloadFriendKisekae(companion);
        for (int no : listed()) {
            if (!release && no != 0 && no != 1) continue;
            op(figureOf(no), release ? Op::changeKaitenClear : Op::changeKaitenDrum);
        }
        checkBGM();
        if (release && !getKaiwaDataHonbun(currentKaiwaNo).empty()) textWriteStart();
        delayCnt = 0;
        storyStat = release ? STAT_EVENT_SYAKUHOU : STAT_EVENT_END_RYOURININ;
        return true;
    }
    if (tag == "event_ryouri") {
        root.soundMaster->playSE("SE_doramuroru");
        auto p = player.lock();
        op(p, Op::changeKaitenDrum);
        op(npc[1].lock(), Op::changeKaitenDrum);
        kaitenTaisyouMC = p;
        checkBGM();
        storyStat = STAT_KAITEN_DRUM;
        return true;
    }

    // Camera and placements.
    if (tag == "event_26_end") {
        setAlpha(0);
        if (kaiwaBoxMC) kaiwaBoxMC->dispStop();
        stagingMoveStat = 0;
        stagingTweenCnt = 0;
        stagingTweenFrames = NUSI_CAMERA_FRAMES;
        stagingFromX = mainScene ? mainScene->kaiwaFieldX() : 0;
        stagingFromY = mainScene ? mainScene->kaiwaFieldY() : 0;
        stagingToX = NUSI_CAMERA_X;
        stagingToY = NUSI_CAMERA_Y;
        if (mainScene) mainScene->kaiwaStaging(KaiwaStaging::playerDefPos);
        storyStat = STAT_MOVE_CAMERA;
        return true;
    }
    if (tag == "event_chocho_zahyou") {
        if (mainScene) mainScene->kaiwaStaging(KaiwaStaging::friendStop);
        if (auto p = player.lock()) {
            p->setX(782.8);
            p->setY(973.35);
        }
        if (auto companion = npc[1].lock()) {
            companion->setX(367.25);
            companion->setY(766.45);
        }
        if (mainScene) mainScene->kaiwaSetFieldX(mainScene->kaiwaFieldX() - 150);
        root.soundMaster->stopBGM();
        goOn();
        return true;
    }
    if (tag == "event_set_nusi_pos") {
        for (const Place& pl : NUSI_POS)
            if (auto c = mainScene ? mainScene->kaiwaFieldCharacter(pl.character) : nullptr) {
                c->setX(pl.x);
                c->setY(pl.y);
            }
        nextText();
        return true;
    }
    if (tag == "event_okoshi_and_move") {
        if (mainScene) mainScene->kaiwaStaging(KaiwaStaging::playerTaoreEnd);
        if (auto p = player.lock()) p->setY(p->y() + 35);
        goOn();
        return true;
    }

    // The companion, the farewell and single effects.
    if (tag == "event_kame_gekiha") {
        auto shell = npc[2].lock();
        op(shell, Op::nonDispTrue);
        sm.changekameRidatsuFlg(SM::KAME_NAKAMA);
        if (auto companion = npc[1].lock()) {
            op(companion, Op::nonDispFalse);
            op(companion, Op::changeVectorRight);
            if (shell) {
                companion->setX(shell->x());
                companion->setY(shell->y());
            }
        }
        goOn();
        return true;
    }
    if (tag == "event_baibai_1") {
        op(player.lock(), Op::nonDispTrue);
        if (mainScene) mainScene->kaiwaStaging(KaiwaStaging::sensuikanEnding);
        goOn();
        return true;
    }
    if (tag == "event_baibai_2") {
        root.soundMaster->playSE("SE_sensuikan");
        auto sub = mainScene ? mainScene->kaiwaFieldCharacter(1) : nullptr;
        delayCnt = 0;
        storyStat = STAT_EVENT_BAIBAI_2;
        if (!sub) {
            corvane::Log::logWarning(NAME,
                                     "actionTagSyori @ event_baibai_2: the field has no submarine; going on");
            eventBaibai2MoveEndFunction();
            return true;
        }
        stagingTweenMC = sub;
        stagingTweenCnt = 0;
        stagingTweenFrames = BAIBAI_FRAMES;
        stagingFromX = sub->x();
        stagingFromY = sub->y();
        stagingToX = sub->x() - BAIBAI_PIXELS;
        stagingToY = sub->y();
        return true;
    }
    if (tag == "event_hokora_open_3") {
        root.soundMaster->playSE("SE_hokora_open");
        if (mainScene) mainScene->kaiwaStaging(KaiwaStaging::openHokora);
        goOn();
        return true;
    }
    for (const Kagi& k : KAGI) {
        if (tag != k.tag) continue;
        if (mainScene) mainScene->kaiwaBuildingKagiAlpha(k.building, k.alpha);
        goOn();
        return true;
    }
    if (tag == "event_gate_syutugen") {
        if (mainScene) mainScene->kaiwaStaging(KaiwaStaging::gateSyutugen);
        goOn();
        return true;
    }
    if (tag == "event_get_ryukku") {
        if (mainScene) mainScene->kaiwaCheckObjectHide(RYUKKU_CHECK_OBJECT);
        goOn();
        return true;
    }
    return false;
}

void KaiwaBoxPop::eventBaibai2MoveEndFunction() {
    stagingTweenMC.reset();
    delayCnt = 0;
    resume();
}

bool KaiwaBoxPop::stepStagingTagsWait() {
    Main& root = Main::root();
    auto op = [this](const std::shared_ptr<rt::DisplayObject>& f, Op o) {
        if (f && mainScene) mainScene->kaiwaFigureOp(f, o);
    };
    // The watched move has arrived (its flag cleared, the watch dropped); a figure that has gone
    // cannot arrive, so its wait ends at once.
    auto arrived = [this] {
        auto figure = autoMoveTaisyouMC.lock();
        if (figure && mainScene) {
            if (mainScene->kaiwaAutoMoveFlg(figure) != 2) return false;
            mainScene->kaiwaClearAutoMoveFlg(figure);
        } else {
            corvane::Log::logWarning(NAME, "play_loop @ the moving figure has gone; going on");
        }
        autoMoveTaisyouMC.reset();
        return true;
    };
    auto after = [&](double sec) {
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
                op(npc[2].lock(), Op::changeVectorTaiki);
                resume();
            }
            return true;
        case STAT_EVENT_TAKARA_YUKU:
            if (arrived()) {
                auto walker = npc[2].lock();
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
                const bool takara = storyStat == STAT_EVENT_TAKARA_TAIJO;
                if (auto who = npc[takara ? 3 : 4].lock()) {
                    op(who, Op::nonDispTrue);
                    who->setVisible(false);
                }
                resume();
                if (takara) root.soundMaster->playBGM("BGM_town01");
            }
            return true;
        case STAT_EVENT_HOKORA_OPEN:
            if (otherStep == 0 && arrived()) {
                op(npc[2].lock(), Op::changeVectorTaiki);
                resume();
            }
            return true;
        case STAT_EVENT_TAKARA_TOJO: {
            auto p = player.lock();
            auto companion = npc[1].lock();
            if (otherStep == 0) {
                if (!arrived()) return true;
                op(p, Op::changeVectorUe);
                op(companion, Op::changeVectorUe);
                otherStep = 1;
                delayCnt = 0;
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
                if (++delayCnt == 3) {
                    op(p, Op::changeKaitenMugen);
                    op(companion, Op::changeKaitenMugen);
                }
                if (!arrived()) return true;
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
            if (figure && mainScene && mainScene->kaiwaKaitenCnt(figure) <= KAITEN_CHANGE_CNT) return true;
            kaitenTaisyouMC.reset();
            resume();
            return true;
        }
        case STAT_EVENT_SYAKUHOU:
            if (after(3)) {
                delaySec = 0;
                storyStat = STAT_TAIKI;
            }
            return true;
        case STAT_EVENT_END_RYOURININ:
            if (after(3)) {
                delaySec = 0;
                resume();
            }
            return true;
        case STAT_MOVE_CAMERA:
            if (stagingMoveStat == 1) {
                stagingMoveStat = 0;
                resume();
                return true;
            }
            if (stagingTweenFrames <= 0) {
                stagingMoveStat = 1;
                return true;
            }
            {
                const double e = easeOutSine(static_cast<double>(++stagingTweenCnt) / stagingTweenFrames);
                if (mainScene) {
                    mainScene->kaiwaSetFieldX(stagingFromX + (stagingToX - stagingFromX) * e);
                    mainScene->kaiwaSetFieldY(stagingFromY + (stagingToY - stagingFromY) * e);
                }
                if (stagingTweenCnt >= stagingTweenFrames) stagingMoveStat = 1;
            }
            return true;
        case STAT_EVENT_BAIBAI_2: {
            if (++delayCnt == root.fps) {
                if (mainScene) mainScene->kaiwaStaging(KaiwaStaging::sensuikanDiverRight);
                op(friend_.lock(), Op::changeVectorLeft);
            }
            auto sub = stagingTweenMC.lock();
            if (!sub) {
                eventBaibai2MoveEndFunction();
                return true;
            }
            const double e = easeInOutSine(static_cast<double>(++stagingTweenCnt) / stagingTweenFrames);
            sub->setX(stagingFromX + (stagingToX - stagingFromX) * e);
            if (stagingTweenCnt >= stagingTweenFrames) eventBaibai2MoveEndFunction();
            return true;
        }
        default:
            return false;
    }
}
