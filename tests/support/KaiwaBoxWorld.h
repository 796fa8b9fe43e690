#pragma once
// A conversation box on rows a test writes, over a game world of its own, driven as the scene of
// play drives it: the owner steps and polls it each frame, a typed row is waited out, the next
// button is tapped. `Owner` is the recording owner (KaiwaOwnerDouble or a test's own kind of it).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace testsupport {

template <class Owner = KaiwaOwnerDouble>
class KaiwaBoxWorld : public ::testing::Test {
  protected:
    // Conversation 1001 of `rows` (an end row of 1002 follows) as the first chapter's story, and
    // the world started; a world already started keeps the rows it started with. Then `prepare`
    // sets the game state, and the box opens on 1001 and runs its first row.
    void open(std::vector<KaiwaRow> rows, const std::function<void(StatusManager&)>& prepare = {}) {
        if (!started) {
            rows.push_back({{{K_FIELD, "1"}, {K_ID, "1002"}, {K_TEXT, "x"}}});
            world->tables["KaiwaStory1Data.txt"] = kaiwaTable(rows);
            world->start();
            started = true;
        }
        if (prepare) prepare(world->sm());
        box = std::make_shared<KaiwaBoxPop>();
        world->root->addChild(box);
        ends = 0;
        box->startPop(
            1001, &owner, [this] { ++ends; }, KaiwaBoxPop::KAIWA_STORY);
        handFigures(*box);
        frames(1);
    }
    // The conversation's figures, handed to the box before its first row runs (as the scene does).
    virtual void handFigures(KaiwaBoxPop& opened) {
        if (beforeFirstRow) beforeFirstRow(opened);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->h.step();
            owner.poll(box);
        }
    }
    // The text the box shows once typed, or "" once the box has gone.
    std::string typed() {
        for (int i = 0; i < 200 && box && box->textWrite->isStart(); ++i) frames(1);
        return box ? box->kaiwaBoxMC->honbunText->text() : "";
    }
    void tapNext() {
        if (!box) return;
        box->buttonFlg |= KaiwaBoxPop::BTN_NEXT;
        frames(1);
    }
    // A new game for the next case: the box goes first, then the world (one root, and one log
    // capture, at a time); the owner and the figures' hand-over forget.
    void fresh() {
        box.reset();
        world.reset();
        world = std::make_unique<GameWorld>();
        started = false;
        owner = Owner();
        beforeFirstRow = {};
    }

    std::unique_ptr<GameWorld> world = std::make_unique<GameWorld>();
    bool started = false;
    Owner owner;
    std::shared_ptr<KaiwaBoxPop> box;
    int ends = 0;  // the box's end calls since it opened
    std::function<void(KaiwaBoxPop&)> beforeFirstRow;
};

}  // namespace testsupport
