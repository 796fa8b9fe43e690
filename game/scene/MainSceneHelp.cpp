// The scene's openers of the help viewer, the help index and the ending.
#include "Pop/EndingPop.h"
#include "Pop/HelpIchiranPop.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "scene/MainScene.h"

void MainScene::helpStart(int categoryNoTemp, bool allReadFlg, int endFuncFlg) {
    // One viewer at a time: a second request is dropped, whatever it asks for.
    auto* pop = pops_.open(helpPop, [] { return std::make_shared<HelpPop>(); });
    if (!pop) return;
    std::function<void()> end;
    if (endFuncFlg == 1) end = alive_.wrap([this] { tutHelpendFunc(); });
    pop->startPop(categoryNoTemp, allReadFlg, std::move(end));
}

void MainScene::tutHelpendFunc() {
    if (kaiwaBoxPop) kaiwaBoxPop->otherStep = 1;
}

void MainScene::helpIchiranStart() {
    if (auto* pop = pops_.open(helpIchiranPop, [] { return std::make_shared<HelpIchiranPop>(); }))
        pop->startPop();
}

void MainScene::EndingStart() {
    if (auto* pop = pops_.open(endingPop, [] { return std::make_shared<EndingPop>(); })) pop->startPop();
}
