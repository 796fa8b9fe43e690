#include "Pop/MainScenePop.h"

#include "engine/display/TextField.h"

MainScenePop::MainScenePop(std::string k) : BasePop("MainScenePop"), kind(std::move(k)) {
    setName(kind);
    if (auto title = mcChild<rt::TextField>("title")) title->setText(kind);
    registButton("closeBtn", 0.9, BTN_CLOSE);
}

void MainScenePop::startPop(std::vector<int> args) {
    startArgs = std::move(args);
    BasePop::startPop();
}
