// The conversation box's tags of the opening's turtle and guide arrow, the encyclopedia gift, the
// hunt-button tutorial, the help pages read for a tutorial and the hand-offs to the dress-up
// gacha, the hit-point offer, the quest dialog's close and the shutter flash, and their waits.
#include <array>

#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "lib/SoundMaster.h"
#include "mc/KaiwaBoxMC.h"

namespace {

// The help categories that the tutorials open, and the wait each enters.
struct HelpTutorial {
    const char* tag;
    int category;
    int stat;
};
constexpr int HELP_CATEGORY_QUE = 4;
constexpr int HELP_CATEGORY_UROKO = 7;
constexpr int HELP_CATEGORY_AREA = 8;
constexpr int HELP_CATEGORY_ITEM = 9;
constexpr std::array<HelpTutorial, 4> HELP_TUTORIALS{{
    {"event_tut_uroko", HELP_CATEGORY_UROKO, KaiwaBoxPop::STAT_EVENT_TUT_UROKO},
    // The areas' help waits as the scales' does.
    {"event_tut_area", HELP_CATEGORY_AREA, KaiwaBoxPop::STAT_EVENT_TUT_UROKO},
    {"event_tut_item", HELP_CATEGORY_ITEM, KaiwaBoxPop::STAT_EVENT_TUT_ITEM},
    {"event_tut_quest2", HELP_CATEGORY_QUE, KaiwaBoxPop::STAT_EVENT_TUT_QUE2},
}};

// The steps that go on silently once the scene has played them.
struct SilentStep {
    const char* tag;
    KaiwaTutorial step;
};
constexpr std::array<SilentStep, 5> SILENT_STEPS{{
    {"event_kame_head_out", KaiwaTutorial::kameHeadOut},
    {"event_kame_head_in", KaiwaTutorial::kameHeadIn},
    {"event_kame_guide_mori", KaiwaTutorial::guideStart},
    {"event_kame_guide_mori_end", KaiwaTutorial::guideEnd},
    {"event_kaihukuPopStart", KaiwaTutorial::kaihukuPop},
}};

}  // namespace

namespace {
bool tell(KaiwaBoxPop& b, KaiwaTutorial step, int arg = 0) {
    return b.mainScene && b.mainScene->kaiwaTutorial(step, arg);
}
}  // namespace

void KaiwaBoxPop::listTutorialTags(std::vector<KaiwaTag>& out) {
    using Box = KaiwaBoxPop;
    for (const SilentStep& s : SILENT_STEPS)
        out.push_back({s.tag, [](Box& b, const std::string& tag) {
                           for (const SilentStep& each : SILENT_STEPS)
                               if (tag == each.tag) tell(b, each.step);
                           b.nextText();
                       }});
    for (const HelpTutorial& h : HELP_TUTORIALS)
        out.push_back({h.tag,
                       [](Box& b, const std::string& tag) {
                           for (const HelpTutorial& each : HELP_TUTORIALS) {
                               if (tag != each.tag) continue;
                               b.storyStat = each.stat;
                               b.otherStep = 0;
                               tell(b, KaiwaTutorial::help, each.category);
                           }
                           if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                       },
                       h.stat});
    out.push_back({"event_getZukan",
                   [](Box& b, const std::string&) {
                       b.storyStat = STAT_EVENT_GET_ZUKAN;
                       if (auto figure = b.npc[2].lock(); figure && b.mainScene)
                           b.mainScene->kaiwaFigureOp(figure, KaiwaFigureOp::changeKaiten);
                       Main::root().soundMaster->playSE("SE_doramuroru");
                   },
                   STAT_EVENT_GET_ZUKAN});
    out.push_back({"event_tut_target", [](Box& b, const std::string&) {
                       tell(b, KaiwaTutorial::targetDisp);
                       b.goOn();
                   }});
    out.push_back({"event_tut_huntBtn",
                   [](Box& b, const std::string&) {
                       b.otherStep = 0;
                       if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                       b.storyStat = STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE;
                   },
                   STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE});
    out.push_back({"event_tut_tagetHuntEnd",
                   [](Box& b, const std::string&) {
                       tell(b, KaiwaTutorial::huntMihonHide);
                       b.otherStep = 0;
                       if (b.kaiwaBoxMC) b.kaiwaBoxMC->dispStop();
                       if (b.mihonHaikei) {
                           b.mihonHaikei->setVisible(false);
                           b.mihonHaikei->setAlpha(0);
                       }
                       tell(b, KaiwaTutorial::targetHide);
                       b.storyStat = STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE_2;
                   },
                   STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE_2});
    // The next row runs first; the dialog then opens over it.
    out.push_back({"event_kisekae_open", [](Box& b, const std::string&) {
                       b.nextText();
                       tell(b, KaiwaTutorial::kisekaeGacha);
                   }});
    // With no quest dialog open the row does nothing: the box waits for a tap.
    out.push_back({"event_questpopclose", [](Box& b, const std::string&) {
                       if (tell(b, KaiwaTutorial::questPopClose)) b.nextText();
                   }});
    out.push_back({"event_shutter_flash", [](Box& b, const std::string&) {
                       tell(b, KaiwaTutorial::shutterFlash);
                       b.goOn();
                   }});
}

bool KaiwaBoxPop::stepTutorialTagsWait() {
    // The hunt-button tutorial's box moves only once it has faded out fully.
    auto boxFadedOut = [this] { return otherStep == 0 && (!kaiwaBoxMC || kaiwaBoxMC->alpha() <= 0); };
    auto goOnAfterWait = [this] {
        storyStat = STAT_TAIKI;
        checkSE();
        checkBGM();
        nextText();
    };
    switch (storyStat) {
        case STAT_EVENT_GET_ZUKAN: {
            auto figure = npc[2].lock();
            if (figure && mainScene && mainScene->kaiwaKaitenCnt(figure) <= GET_ZUKAN_KAITEN_CNT) return true;
            resume();
            return true;
        }
        case STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE:
            if (!boxFadedOut()) return true;
            if (mainScene) mainScene->kaiwaTutorial(KaiwaTutorial::huntMihonDisp, 0);
            if (kaiwaBoxMC) {
                kaiwaBoxMC->setY(kaiwaBoxMCDefY - TUT_HUNTBTN_BOX_RISE);
                kaiwaBoxMC->dispStart();
            }
            if (mihonHaikei) {
                mihonHaikei->setVisible(true);
                mihonHaikei->setAlpha(0.2);
            }
            goOnAfterWait();
            return true;
        case STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE_2:
            if (!boxFadedOut()) return true;
            if (kaiwaBoxMC) {
                kaiwaBoxMC->setY(kaiwaBoxMCDefY);
                kaiwaBoxMC->dispStart();
            }
            goOnAfterWait();
            return true;
        case STAT_EVENT_TUT_UROKO:
        case STAT_EVENT_TUT_AREA:
        case STAT_EVENT_TUT_ITEM:
        case STAT_EVENT_TUT_QUE2:
            // Only the close of the help opened for this tutorial reports 1.
            if (otherStep != 1) return true;
            otherStep = 0;
            resume();
            return true;
        default:
            return false;
    }
}
