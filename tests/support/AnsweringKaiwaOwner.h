#pragma once
// A conversation box's owner that answers at once what a scene answers over time: the opening's
// clips hand back, fades run their steps, dialogs close, moves arrive and spins pass their counts.
// Its answer() plays the scene's part of one frame; the walks of whole conversations use it.
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "support/KaiwaWorld.h"

namespace testsupport {

class AnsweringKaiwaOwner : public KaiwaOwnerDouble {
  public:
    std::shared_ptr<rt::DisplayObject> kaiwaFieldCharacter(int n) const override {
        auto it = characters.find(n);
        return it == characters.end() ? nullptr : it->second;
    }
    int kaiwaAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) const override {
        auto it = autoMoveFlg.find(figure.get());
        return it == autoMoveFlg.end() || it->second == 0 ? 0 : 2;
    }
    int kaiwaKaitenCnt(const std::shared_ptr<rt::DisplayObject>&) const override { return 1000; }
    void kaiwaFadeStart(int, double, std::function<void()> chukan, std::function<void()> end) override {
        pendingFades.push_back({std::move(chukan), std::move(end)});
    }
    std::function<void()> kaiwaFadeChukanStep() override {
        return [this] {
            if (box) box->otherStep = 2;
        };
    }
    std::function<void()> kaiwaFadeEndStep() override {
        return [this] {
            if (box) box->otherStep = 1;
        };
    }
    // The layer in two halves: a cover is full by the next answer, a clearing clear by the one
    // after it was asked for.
    void kaiwaFadeOutStart(int, std::function<void()> chukan) override {
        if (kaiwaFadeBusy()) return;
        layerUp = true;
        pendingCovers.push_back(std::move(chukan));
    }
    void kaiwaFadeInStart(int, std::function<void()> end) override {
        if (!layerUp) return;
        pendingClears.push_back(std::move(end));
    }
    bool kaiwaFadeBusy() const override { return !pendingFades.empty() || layerUp; }
    bool kaiwaOpeningStart(KaiwaOpeningStep step) override {
        if (step != KaiwaOpeningStep::opEnd) clips.push_back(step);
        return step != KaiwaOpeningStep::opEnd;
    }
    void kaiwaOpenFirstSoubiPop() override { soubiAsked = true; }
    void kaiwaDialogOpen(KaiwaDialog dialog, int) override { dialogFrames[dialog] = 3; }
    bool kaiwaDialogShown(KaiwaDialog dialog) const override {
        auto it = dialogFrames.find(dialog);
        return it != dialogFrames.end() && it->second > 0;
    }
    bool kaiwaLocationTakeNext() override { return true; }
    bool kaiwaUrokoWarpDone() const override { return true; }
    bool kaiwaTutorial(KaiwaTutorial step, int) override {
        if (step == KaiwaTutorial::help) helpAsked = true;
        return true;
    }

    // What the scene's clips, fades and dialogs would have done by the next frame.
    void answer() {
        if (!box) return;
        for (auto& [dialog, frames] : dialogFrames)
            if (frames > 0) --frames;
        if (helpAsked) {  // the help opened for a tutorial is read and closed
            helpAsked = false;
            box->otherStep = 1;
        }
        if (soubiAsked) {
            soubiAsked = false;
            box->soubiPopEnd();
        }
        if (!clips.empty()) {
            const KaiwaOpeningStep step = clips.front();
            clips.erase(clips.begin());
            switch (step) {
                case KaiwaOpeningStep::sameTojo:
                    box->sameTojoEnd();
                    break;
                case KaiwaOpeningStep::sensuiTutuku:
                    box->sensuiTutukuEnd();
                    break;
                case KaiwaOpeningStep::umiMieru:
                    box->umiMieruEnd();
                    break;
                case KaiwaOpeningStep::umiModoru:
                    box->umiModoruEnd();
                    break;
                default:
                    break;
            }
        }
        if (!pendingFades.empty()) {
            auto fade = std::move(pendingFades.front());
            pendingFades.erase(pendingFades.begin());
            if (fade.first) fade.first();
            if (fade.second) fade.second();
        }
        if (!pendingClears.empty()) {
            auto end = std::move(pendingClears.front());
            pendingClears.clear();
            layerUp = false;
            if (end) end();
        }
        if (!pendingCovers.empty()) {
            auto chukan = std::move(pendingCovers.front());
            pendingCovers.clear();
            if (chukan) chukan();
        }
    }

    KaiwaBoxPop* box = nullptr;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> pendingFades;
    std::vector<KaiwaOpeningStep> clips;
    std::map<KaiwaDialog, int> dialogFrames;
    bool soubiAsked = false;
    bool helpAsked = false;
    // A cover put up by a fade-out, until a fade-in has cleared it.
    bool layerUp = false;
    std::vector<std::function<void()>> pendingCovers, pendingClears;
};

}  // namespace testsupport
