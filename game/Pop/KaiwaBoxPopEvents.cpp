// The conversation box's "event_" tags that hand the conversation over to the scene and its
// clips, show the tutorials' samples of the heads-up buttons, branch on the game state, take
// payments, give harpoons and open the key doors, and the waits they enter.
#include <array>
#include <cmath>
#include <cstdlib>

#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "corvane/core/Log.h"
#include "engine/core/Runtime.h"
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
    int price;
    int treasure;
    int checkObject;
};
constexpr std::array<Zizou, 5> ZIZOU{{{0, 0, 0},
                                      {SM::EVENT_ZIZOU_BOKIN_1, SM::ITEM_TAKARAMONO_IMOUTO_1, 37},
                                      {SM::EVENT_ZIZOU_BOKIN_2, SM::ITEM_TAKARAMONO_IMOUTO_1 + 1, 16},
                                      {SM::EVENT_ZIZOU_BOKIN_3, SM::ITEM_TAKARAMONO_IMOUTO_1 + 2, 38},
                                      {SM::EVENT_ZIZOU_BOKIN_4, SM::ITEM_TAKARAMONO_IMOUTO_1 + 3, 21}}};

constexpr int OMIKUZI_PRICE = 500;
constexpr int URAROJI_PRICE = 500;
constexpr int OMIKUZI_END_STORY_NO = 7777;

int treasureCount(const SM& sm, int item) {
    return item >= 0 && static_cast<std::size_t>(item) < sm.getItem4Vec.size()
               ? sm.getItem4Vec[static_cast<std::size_t>(item)]
               : 0;
}

// "event_zizou3_bunki_2" -> statue 3, role "bunki_2"; 0 when the tag is not a statue's.
int zizouOf(const std::string& tag, std::string& role) {
    static constexpr std::string_view head = "event_zizou";
    if (tag.rfind(head, 0) == 0 && tag.size() > head.size() + 1 && tag[head.size() + 1] == '_') {
        const int n = tag[head.size()] - '0';
        role = tag.substr(head.size() + 2);
        if (n >= 1 && n <= 4 && (role == "bunki" || role == "bunki_2" || role == "disp")) return n;
    }
    static constexpr std::string_view pay = "event_shiharai_zizou";
    if (tag.size() == pay.size() + 1 && tag.rfind(pay, 0) == 0) {
        const int n = tag.back() - '0';
        role = "shiharai";
        if (n >= 1 && n <= 4) return n;
    }
    return 0;
}

}  // namespace

int KaiwaBoxPop::eventArg() {
    return std::atoi(getKaiwaDataEvent(currentKaiwaNo).c_str());
}

void KaiwaBoxPop::resume() {
    storyStat = STAT_TAIKI;
    nextText();
}

void KaiwaBoxPop::jumpTo(int storyNo) {
    nextText(getKaiwaDataNoFromStoryNo(kaiwaId, storyNo, kaiwaPatternNo));
}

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

bool KaiwaBoxPop::eventTagSyori(const std::string& tag) {
    if (tutorialTags(tag)) return true;
    if (stagingTags(tag)) return true;
    if (branchTags(tag)) return true;
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;

    // The opening's hand-offs to its clips; without a clip the conversation goes on at once.
    struct Opening {
        const char* tag;
        KaiwaOpeningStep step;
        int stat;
    };
    static constexpr std::array<Opening, 4> openings{
        {{"event_sameTojo", KaiwaOpeningStep::sameTojo, STAT_EVENT_SAME_TOJO},
         {"event_sensuiTutuku", KaiwaOpeningStep::sensuiTutuku, STAT_EVENT_SENSUI_TUTUKU},
         {"event_umi_mieru", KaiwaOpeningStep::umiMieru, STAT_EVENT_UMI_MIERU},
         {"event_umi_modoru", KaiwaOpeningStep::umiModoru, STAT_EVENT_UMI_MODORU}}};
    for (const Opening& o : openings) {
        if (tag != o.tag) continue;
        storyStat = o.stat;
        if (o.step == KaiwaOpeningStep::umiMieru) root.soundMaster->playFadeBGM("BGM_MAIN");
        if (o.step == KaiwaOpeningStep::umiModoru) {
            if (auto npc1 = npc[1].lock(); npc1 && mainScene) {
                mainScene->kaiwaFigureOp(npc1, KaiwaFigureOp::changeVectorTaiki);
                mainScene->kaiwaEndJump(npc1);
            }
        }
        if (!mainScene || !mainScene->kaiwaOpeningStart(o.step)) {
            corvane::Log::logWarning(NAME, std::string(o.tag) + " @ no opening clip plays it; going on");
            resume();
        }
        return true;
    }
    if (tag == "event_op_end") {
        storyStat = STAT_EVENT_OP_END;
        delayCnt = 0;
        if (mainScene) mainScene->kaiwaOpeningStart(KaiwaOpeningStep::opEnd);
        if (kaiwaBoxMC) kaiwaBoxMC->dispStop();
        return true;
    }

    // The officers of the chief's house: one bursts in and swims up, one swims off toward the viewer.
    if (tag == "event_police_start" || tag == "event_police_taijo") {
        const bool in = tag == "event_police_start";
        auto officer = npc[3].lock();
        if (in) {
            root.soundMaster->stopFadeBGM(1000);
            root.soundMaster->playSE("SE_doakeyaburu");
            if (mainScene) mainScene->kaiwaPoliceTojo();
        }
        if (kaiwaBoxMC) kaiwaBoxMC->dispStop();
        if (!officer || !mainScene) {
            corvane::Log::logWarning(NAME, "actionTagSyori @ " + tag + " has no third figure; going on");
            nextText();
            return true;
        }
        constexpr int UP = 1, FRONT = 3, SWIM = 2;
        mainScene->kaiwaSetAutoMove(officer, in ? UP : FRONT, in ? UP : FRONT, SWIM, in ? 70 : 120,
                                    in ? 6 : 12);
        autoMoveTaisyouMC = officer;
        storyStat = in ? STAT_EVENT_AKOYA_POLICE_TOJO : STAT_EVENT_POLICE_TAIJO;
        return true;
    }
    // The end of minding the house for a neighbour: the one talked to goes home.
    if (tag == "event_sub_rusuban_end") {
        sm.setSubRusubanEndFlg();
        if (auto who = npc[2].lock(); who && mainScene)
            mainScene->kaiwaFigureOp(who, KaiwaFigureOp::nonDispTrue);
        nextText();
        return true;
    }
    // The rod scenes of the first layer: the box steps aside while the view eases.
    if (tag == "event_turare" || tag == "event_modori") {
        const bool up = tag == "event_turare";
        setVisible(false);
        if (kaiwaBoxMC) kaiwaBoxMC->dispStop();
        turareCnt = 0;
        turareFromY = mainScene ? mainScene->kaiwaFieldY() : 0;
        if (mainScene) mainScene->kaiwaFieldHook(up ? "moveTurareStart" : "turareEnd", kaiwaId);
        root.soundMaster->playSE("SE_turi");
        storyStat = up ? STAT_EVENT_TURARE : STAT_EVENT_MODORI;
        return true;
    }
    if (tag == "event_popechi_bunki") {
        const bool fast = mainScene && mainScene->kaiwaPopechiFastFlg() == 1;
        jumpTo(fast ? getKaiwaDataChoicesJump2(currentKaiwaNo) : getKaiwaDataChoicesJump1(currentKaiwaNo));
        return true;
    }
    // Substitutions of the next typed text: this row's own when it has one.
    if (tag == "event_popechi" || tag == "event_nokori" || tag == "event_tag_zukan" ||
        tag == "event_okikae_highLow") {
        if (tag == "event_popechi")
            otherReplaceFunc = [this](const std::string& s) { return okikaePopechiFunc(s); };
        else if (tag == "event_nokori")
            otherReplaceFunc = [this](const std::string& s) { return okikaeNokori1Func(s); };
        else if (tag == "event_tag_zukan")
            otherReplaceFunc = [this](const std::string& s) { return hakkensuFunc(s); };
        else
            otherReplaceFunc = [this](const std::string& s) { return okikaeHighLowFunc(s); };
        if (tag == "event_okikae_highLow" && kaiwaPictureMC) {
            const auto& heads = sm.getKisekaeHeadVec;
            if (!(static_cast<std::size_t>(HIGH_LOW_HEAD) < heads.size() && heads[HIGH_LOW_HEAD] > 0))
                kaiwaPictureMC->setPicture(HIGH_LOW_PICTURE);
        }
        basicAction();
        return true;
    }
    if (tag == "event_set_first_que") {
        orderNo = 1;
        basicAction();
        return true;
    }
    if (tag == "event_sinkou") {
        if (mainScene) mainScene->kaiwaQuestTutSinkou();
        nextText();
        return true;
    }

    // Harpoon gifts.
    if (tag == "event_mori_get" || tag == "event_mori_get_gold") {
        setAlpha(0);
        root.soundMaster->stopBGM();
        if (auto p = player.lock(); p && mainScene)
            mainScene->kaiwaFigureOp(p, KaiwaFigureOp::changeVectorTaiki);
        if (tag == "event_mori_get_gold") {
            constexpr int MORI_GOLD = 104;
            sm.setGetSoubiMori(MORI_GOLD);
            if (mainScene) mainScene->kaiwaCheckObjectHide(1);
            sm.setSoubi(SM::BLANK_NO, SM::BLANK_NO, MORI_GOLD);
            if (mainScene) mainScene->kaiwaReloadPlayerKisekae();
            root.soundMaster->playSE("SE_kiraan");
        }
        delayCnt = 0;
        storyStat = STAT_EVENT_MORIGET;
        return true;
    }
    if (tag == "event_mori_get_2" || tag == "event_mori_get_gold_2") {
        delayCnt = 0;
        storyStat = tag == "event_mori_get_2" ? STAT_EVENT_MORIGET_2 : STAT_EVENT_MORIGET_GOLD;
        basicAction();
        return true;
    }

    // Samples of the heads-up buttons behind the box's dim layer; each goes on silently.
    struct Sample {
        const char* show;
        const char* hide;
        KaiwaMihon which;
    };
    static constexpr std::array<Sample, 5> samples{
        {{"event_disp_zukan", "event_hide_zukan", KaiwaMihon::zukan},
         {"event_tut_menkyo", "event_tut_menkyo_end", KaiwaMihon::passport},
         {"event_tut_quest", "event_tut_quest_end", KaiwaMihon::quest},
         {"event_tut_gacha", "event_tut_gacha_end", KaiwaMihon::gacha},
         {"event_tut_map", "event_tut_map_end", KaiwaMihon::map}}};
    for (const Sample& s : samples) {
        const bool show = tag == s.show;
        if (!show && tag != s.hide) continue;
        if (show && s.which == KaiwaMihon::passport)
            for (const auto& f : {player.lock(), npc[1].lock()})
                if (f && mainScene) mainScene->kaiwaFigureOp(f, KaiwaFigureOp::changeVectorUe);
        if (mainScene) mainScene->kaiwaMihonDisp(s.which, show);
        if (mihonHaikei) {
            mihonHaikei->setVisible(show);
            mihonHaikei->setAlpha(show ? 0.2 : 0);
        }
        nextText();
        return true;
    }

    // Hand-offs to the scene's dialogs.
    if (tag == "event_tut_ikesu") {
        setVisible(false);
        if (mainScene) mainScene->kaiwaDialogOpen(KaiwaDialog::ikesuTutorial, 0);
        if (kaiwaBoxMC) kaiwaBoxMC->dispStop();
        storyStat = STAT_EVENT_TUT_IKESU;
        return true;
    }
    if (tag == "event_nushi_sutanpu") {
        if (mainScene) mainScene->kaiwaDialogOpen(KaiwaDialog::stamp, eventArg());
        storyStat = STAT_EVENT_NUSHI_STAMP;
        return true;
    }
    if (tag == "event_ending_start") {
        endEndingPopFlg = 0;
        if (mainScene) mainScene->kaiwaDialogOpen(KaiwaDialog::ending, 0);
        storyStat = STAT_EVENT_ENDING;
        return true;
    }
    if (tag == "event_open_urokoshop") {
        constexpr int UROKO_SHOP = 11;
        if (mainScene) mainScene->kaiwaDialogOpen(KaiwaDialog::urokoShop, UROKO_SHOP);
        goOn();
        return true;
    }
    if (tag == "event_buy_mori") {
        if (kaiwaBoxMC) kaiwaBoxMC->dispStop();
        setVisible(false);
        storyStat = STAT_EVENT_BUY_MORI_UROKO;
        return true;
    }
    if (tag == "event_uroko_warp") {
        if (mainScene) mainScene->kaiwaUrokoWarpStart();
        storyStat = STAT_EVENT_UROKO_WARP;
        return true;
    }

    // Layer 3's collection quests: the examined seaweed or piece of rubbish (the conversation's
    // id is its object number) is taken.
    if (tag == "event_get_emeraru" || tag == "event_get_gomi") {
        const bool wakame = tag == "event_get_emeraru";
        sm.addItem4(wakame ? SM::ITEM_TAKARAMONO_EMERARUWAKAME : SM::ITEM_TAKARAMONO_GOMI, 1);
        if (mainScene) mainScene->kaiwaCheckObjectHide(kaiwaId);
        if (wakame)
            sm.getWakame(kaiwaId);
        else
            sm.getGomi(kaiwaId);
        if (mainScene) mainScene->kaiwaQuestPieceTaken(wakame ? 44 : 54);
        goOn();
        return true;
    }

    // Key doors: door n opens with key n (treasures 9 to 13).
    if (tag == "event_kagiChk") {
        const int n = eventArg();
        if (n < 1 || n > 5) return true;  // not a door: the row does nothing
        if (treasureCount(sm, SM::ITEM_TAKARAMONO_KAGI_AO + n - 1) > 0)
            basicAction();
        else
            endSyori();
        return true;
    }
    if (tag == "event_kagiAke") {
        const int n = eventArg();
        if (n >= 1 && n <= 5) {
            sm.setTobiraKagiKaizyo(n);
            sm.addItem4(SM::ITEM_TAKARAMONO_KAGI_AO + n - 1, -1);
            if (mainScene) mainScene->kaiwaBuildingKagiReload(n);
        }
        root.soundMaster->playSE("SE_doashimeru");
        nextText();
        return true;
    }
    if (tag == "event_akenai") {
        endSyori();
        return true;
    }

    // Statue donations.
    std::string role;
    if (const int n = zizouOf(tag, role)) {
        const Zizou& z = ZIZOU[static_cast<std::size_t>(n)];
        const int jump1 = getKaiwaDataChoicesJump1(currentKaiwaNo);
        const int jump2 = getKaiwaDataChoicesJump2(currentKaiwaNo);
        if (role == "bunki") {
            const int row = sm.getEventNoIndex(110);
            const bool found = tables().getEventDataKey(row) == 110;
            const int st =
                found && row < static_cast<int>(sm.eventStatusVec.size()) ? sm.eventStatusVec[row] : 0;
            if (st == SM::EVENT_STAT_END ||
                (st == SM::EVENT_STAT_HASSEI && treasureCount(sm, z.treasure) > 0))
                jumpTo(jump2);
            else if (st == SM::EVENT_STAT_HASSEI)
                jumpTo(jump1);
        } else if (role == "bunki_2") {
            jumpTo(sm.money >= z.price ? jump1 : jump2);
        } else if (role == "shiharai") {
            sm.addMoney(-z.price);
            sm.addItem4(z.treasure, 1);
            if (mainScene) mainScene->kaiwaMoneyChanged();
            nextText();
        } else {
            if (mainScene) mainScene->kaiwaCheckObjectDispNashi(z.checkObject);
            nextText();
        }
        return true;
    }

    // The shrine's fortune.
    if (tag == "event_omikuzi_siharai") {
        if (sm.money >= OMIKUZI_PRICE) {
            sm.addMoney(-OMIKUZI_PRICE);
            jumpTo(eventArg());
            if (mainScene) mainScene->kaiwaMoneyChanged();
        } else {
            nextText();
        }
        return true;
    }
    // The secret areas' own turns: the back alley's fee, the secret base's and the tempura sea's
    // branches on an outfit the diver owns.
    if (tag == "event_uraroji_siharai") {
        if (sm.money >= URAROJI_PRICE) {
            sm.addMoney(-URAROJI_PRICE);
            if (mainScene) mainScene->kaiwaMoneyChanged();
            root.soundMaster->playSE("SE_baikyaku");
            nextText();
        } else {
            jumpTo(eventArg());
        }
        return true;
    }
    if (tag == "event_himitukiti_bunki" || tag == "event_tenage_bunki") {
        const bool base = tag == "event_himitukiti_bunki";
        const std::size_t body = base ? 56 : 64;
        const auto& owned = sm.getKisekaeBodyVec;
        const bool has = body < owned.size() && owned[body] == 1;
        checkSE();
        checkBGM();
        jumpTo(has ? (base ? 43 : 10) : 1);
        return true;
    }
    // The back alley: its branch on the stake's suit, its drawn game, its prizes.
    if (tag == "event_uraroji_bunki") {
        const auto body = static_cast<std::size_t>(eventArg());
        const auto& owned = sm.getKisekaeBodyVec;
        checkSE();
        checkBGM();
        jumpTo(body > 0 && body < owned.size() && owned[body] > 0 ? 67 : 56);
        return true;
    }
    if (tag == "event_choices_uraroji") {
        storyStat = STAT_EVENT_CHOICES_URAROJI_MAE;
        basicAction();
        return true;
    }
    if (tag == "event_uraroji_uroko" || tag == "event_uraroji_urokoR" || tag == "event_uroken_asisuto") {
        if (tag == "event_uroken_asisuto") {
            sm.addItem4(SM::ITEM_TAKARAMONO_UROKO_1, 10);
            sm.addItem4(SM::ITEM_TAKARAMONO_UROKO_2, 1);
        } else {
            sm.addItem4(
                tag == "event_uraroji_uroko" ? SM::ITEM_TAKARAMONO_UROKO_1 : SM::ITEM_TAKARAMONO_UROKO_2,
                eventArg());
        }
        goOn();
        return true;
    }
    if (tag == "event_get_kisekae") {
        const int n = eventArg();
        sm.setGetSoubiHead(n);
        sm.setGetSoubiBody(n);
        goOn();
        return true;
    }
    if (tag == "event_get_picture_zizou") {
        if (treasureCount(sm, SM::ITEM_TAKARAMONO_ZIZOU_PIC_1) == 0)
            for (int k = 0; k < 4; ++k) sm.addItem4(SM::ITEM_TAKARAMONO_ZIZOU_PIC_1 + k, 1);
        basicAction();
        return true;
    }
    if (tag == "event_omikuzi") {
        jumpTo(Tutility::getRandom(rt::Runtime::current().random(), 11, 35));
        return true;
    }
    if (tag == "event_omikuzi_end") {
        nextJumpNo = getKaiwaDataNoFromStoryNo(kaiwaId, OMIKUZI_END_STORY_NO, kaiwaPatternNo);
        basicAction();
        return true;
    }
    return false;
}

bool KaiwaBoxPop::stepEventWait() {
    if (stepTutorialTagsWait()) return true;
    if (stepStagingTagsWait()) return true;
    if (stepBranchTagsWait()) return true;
    Main& root = Main::root();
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
                if (mainScene->kaiwaAutoMoveFlg(officer) != 2) return true;
                mainScene->kaiwaClearAutoMoveFlg(officer);
                if (storyStat == STAT_EVENT_AKOYA_POLICE_TOJO) {
                    mainScene->kaiwaFigureOp(officer, KaiwaFigureOp::changeVectorRight);
                } else {
                    mainScene->kaiwaFigureOp(officer, KaiwaFigureOp::nonDispTrue);
                    root.soundMaster->playSE("SE_doakeyaburu");
                }
            }
            autoMoveTaisyouMC.reset();
            resume();
            return true;
        }
        case STAT_EVENT_TURARE:
        case STAT_EVENT_MODORI: {
            const bool up = storyStat == STAT_EVENT_TURARE;
            const double t = static_cast<double>(++turareCnt) / TURARE_FRAMES;
            constexpr double PI = 3.14159265358979323846;
            // Up: in and out; back: out only.
            const double eased = up ? -(std::cos(PI * t) - 1) / 2 : std::sin(t * PI / 2);
            if (mainScene) mainScene->kaiwaSetFieldY(turareFromY + (up ? 1 : -1) * TURARE_PIXELS * eased);
            if (turareCnt < TURARE_FRAMES) return true;
            root.soundMaster->stopSE("SE_turi");
            delayCnt = 0;
            if (up) {
                setVisible(true);
                resume();
            } else {
                storyStat = STAT_EVENT_MODORI_WAIT;
            }
            return true;
        }
        case STAT_EVENT_MODORI_WAIT:
            if (after(0.5)) {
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
                delaySec = 0;
                if (storyStat == STAT_EVENT_MORIGET_2) {
                    root.soundMaster->playBGM("BGM_bukubuku");
                } else {
                    Tables& t = tables();
                    const int areaRow = t.getFieldAreaDataFieldNoMatchIndex(SM::FIELD_HASIGO_05);
                    if (areaRow != SM::BLANK_NO) root.soundMaster->playBGM(t.getFieldAreaDataBGM(areaRow));
                }
                storyStat = STAT_TAIKI;
            }
            return true;
        case STAT_EVENT_TUT_IKESU:
            if (otherStep == 1 || !mainScene || !mainScene->kaiwaDialogShown(KaiwaDialog::ikesuTutorial)) {
                otherStep = 0;
                setVisible(true);
                resume();
            }
            return true;
        case STAT_EVENT_NUSHI_STAMP:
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
