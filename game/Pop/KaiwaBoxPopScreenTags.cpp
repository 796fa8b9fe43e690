// The conversation box's tags of the screen and the field's objects: the screen faded to white or
// black and uncovered again (with the placing done behind the cover), examinable objects hidden
// and shown, figures laid down and stood up, the diver's harpoon shown or hidden, and the text
// size of the rest of the conversation; and the two fade waits.
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "corvane/core/Log.h"
#include "engine/display/DisplayObjectContainer.h"

namespace {

constexpr const char* NAME = "KaiwaBoxPop";
constexpr int FADE_BLACK = 1;
constexpr int FADE_WHITE = 2;

// The diver's harpoon clip: "mori" inside the figure's "_in".
rt::DisplayObject* harpoonOf(const std::shared_ptr<rt::DisplayObject>& player) {
    auto* figure = dynamic_cast<rt::DisplayObjectContainer*>(player.get());
    auto* in = figure ? dynamic_cast<rt::DisplayObjectContainer*>(figure->getChildByName("_in")) : nullptr;
    return in ? in->getChildByName("mori") : nullptr;
}

}  // namespace

void KaiwaBoxPop::listScreenTags(std::vector<KaiwaTag>& out) {
    using Box = KaiwaBoxPop;
    out.push_back(
        {"fadeout_w", [](Box& b, const std::string&) { b.fadeOutSyori(FADE_WHITE); }, STAT_START_FADE_OUT});
    out.push_back(
        {"fadeout_b", [](Box& b, const std::string&) { b.fadeOutSyori(FADE_BLACK); }, STAT_START_FADE_OUT});
    out.push_back(
        {"fadein_w", [](Box& b, const std::string&) { b.fadeInSyori(FADE_WHITE); }, STAT_START_FADE_IN});
    out.push_back(
        {"fadein_b", [](Box& b, const std::string&) { b.fadeInSyori(FADE_BLACK); }, STAT_START_FADE_IN});
    // Examinable objects by their index in the field's list; an index without an object is skipped.
    for (const char* name : {"check_hide", "check_disp"})
        out.push_back({name, [](Box& b, const std::string& tag) {
                           for (int n : b.listedNumbers()) {
                               if (n < 1 || !b.mainScene) continue;
                               if (tag == "check_hide")
                                   b.mainScene->kaiwaCheckObjectHide(n);
                               else
                                   b.mainScene->kaiwaCheckObjectShow(n);
                           }
                           b.goOn();
                       }});
    // Falls: each listed figure lies down on its right or left side, or stands up again (both
    // "okoshi_" tags alike); an unbound figure is skipped.
    struct Fall {
        const char* tag;
        KaiwaFigureOp op;
    };
    static constexpr Fall falls[] = {{"taore_right", KaiwaFigureOp::taoreStartRight},
                                     {"taore_left", KaiwaFigureOp::taoreStartLeft},
                                     {"okoshi_right", KaiwaFigureOp::taoreEnd},
                                     {"okoshi_left", KaiwaFigureOp::taoreEnd}};
    for (const Fall& f : falls)
        out.push_back({f.tag, [](Box& b, const std::string& tag) {
                           KaiwaFigureOp op = KaiwaFigureOp::taoreEnd;
                           for (const Fall& each : falls)
                               if (tag == each.tag) op = each.op;
                           for (int n : b.listedNumbers())
                               if (auto figure = b.figureOf(n); figure && b.mainScene)
                                   b.mainScene->kaiwaFigureOp(figure, op);
                           b.goOn();
                       }});
    for (const char* name : {"mori_disp", "mori_hide"})
        out.push_back({name, [](Box& b, const std::string& tag) {
                           if (rt::DisplayObject* mori = harpoonOf(b.player.lock()))
                               mori->setAlpha(tag == "mori_disp" ? 1 : 0);
                           b.goOn();
                       }});
    // The text size of this row and every later one of the conversation.
    out.push_back({"change_text_size_all", [](Box& b, const std::string&) {
                       if (b.textWrite) b.textWrite->setFontSize(b.getKaiwaDataTextSize(b.currentKaiwaNo));
                       b.basicAction();
                   }});
    out.push_back({"defalt_text_size_all", [](Box& b, const std::string&) {
                       if (b.textWrite) b.textWrite->setFontSize(DEFULT_FONT_SIZE);
                       b.basicAction();
                   }});
}

void KaiwaBoxPop::fadeOutSyori(int fadeType) {
    storyStat = STAT_START_FADE_OUT;
    ++fadeCnt;
    // The wait reads only this cover's middle step.
    otherStep = 0;
    readFadeStaging();
    pendingFadeOut = fadeType;
    stepScreenTagsWait();
    checkSE();
    checkBGM();
}

void KaiwaBoxPop::fadeInSyori(int fadeType) {
    storyStat = STAT_START_FADE_IN;
    if (!mainScene || !mainScene->kaiwaFadeBusy()) {
        // Nothing covers the screen: there is nothing to wait for, and the conversation goes on.
        corvane::Log::logWarning(
            NAME, "fadein @ row " + std::to_string(currentKaiwaNo) + ": no fade layer to uncover; going on");
        storyStat = STAT_TAIKI;
        goOn();
        return;
    }
    otherStep = 0;
    mainScene->kaiwaFadeInStart(fadeType, mainScene->kaiwaFadeEndStep());
    checkSE();
    checkBGM();
}

bool KaiwaBoxPop::stepScreenTagsWait() {
    switch (storyStat) {
        case STAT_START_FADE_OUT:
            if (pendingFadeOut != 0) {
                // A layer still up from another fade: this cover starts once it has gone.
                if (!mainScene || mainScene->kaiwaFadeBusy()) {
                    if (delayCnt++ == 0)
                        corvane::Log::logWarning(NAME, "fadeout @ the fade layer is busy; waiting for it");
                    return true;
                }
                delayCnt = 0;
                const int type = pendingFadeOut;
                pendingFadeOut = 0;
                mainScene->kaiwaFadeOutStart(type, mainScene->kaiwaFadeChukanStep());
                return true;
            }
            // The middle step at full cover: the next rows run while the screen stays covered.
            if (otherStep == 2) {
                otherStep = 0;
                resume();
            }
            return true;
        case STAT_START_FADE_IN:
            if (otherStep == 1) {
                otherStep = 0;
                resume();
            }
            return true;
        default:
            return false;
    }
}
