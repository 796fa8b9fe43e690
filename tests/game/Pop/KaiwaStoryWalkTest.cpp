// Every shipped conversation played through the real box: each of the nine conversation files,
// every conversation opened as its opener opens it (the story at the stage of its file, a person
// or an object by field and pattern, a reusing person through its redirect, a quest on its
// order slot), the field's characters bound, an owner that answers the opening's clips, the
// fades, the dialogs, the banner and the moves at once. Each conversation is walked down every
// choice and every outcome of its random draws; every walk must end within a frame limit, call
// its end back once, and the challenges and offers must end on the marker their end reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "engine/core/QueuedRandom.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/AnsweringKaiwaOwner.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;
using SM = StatusManager;

constexpr int FRAME_LIMIT = 6000;  // a little over four minutes of play per walk
constexpr int C_FIELD = 1, C_ID = 2, C_PATTERN = 3, C_TAG = 9, C_ARG = 18;
constexpr int MARKER_ACCEPT = 9999, MARKER_DECLINE = 8888;
constexpr int REDIRECT_PATTERN = 99;

// One conversation as its opener opens it.
struct Opening {
    int source = KaiwaBoxPop::KAIWA_STORY;
    int id = 0;
    int field = 0;
    int pattern = 1;
    int stage = 1;           // the story stage whose file is read
    bool noPattern = false;  // a fixed conversation of the examination table
    bool redirect = false;   // a reusing person: the box follows its redirect row
    int quest = 0;           // the quest whose slot a quest conversation is opened on
    std::string where;
};

// The choices a walk takes (by row; a row met again takes the other answer) and the outcome of
// each random draw in turn (0-based).
struct Script {
    std::map<int, int> choices;
    std::vector<int> draws;
    bool operator<(const Script& o) const { return std::tie(choices, draws) < std::tie(o.choices, o.draws); }
};

struct Walk {
    bool ended = false;
    int ends = 0;
    int frames = 0;
    int endMarker = 0;                              // the id of the row the conversation ended on
    std::vector<std::pair<int, int>> choicesTaken;  // (row, answer)
    std::vector<int> drawsTaken;
    int drawRange = 0;
    int firstChoice = 0;
    std::string stuck;    // the box's state when the limit was reached
    std::set<int> rows;   // the rows the box stood on at the end of a frame
    bool opened = false;  // the box found the conversation's first row
};

class KaiwaStoryWalk : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        world.start();
        world.sm().money = 99999999;
        world.sm().haveFriend = 1;
        // Every key of the key doors, so that their questions are asked.
        for (int key = SM::ITEM_TAKARAMONO_KAGI_AO; key <= SM::ITEM_TAKARAMONO_KAGI_AO + 4; ++key)
            world.sm().getItem4Vec.at(static_cast<std::size_t>(key)) = 99;
        start = held();
        for (const auto& r : shippedRows("FieldCharacterData.txt")) {
            if (r.size() < 5 || r[1].empty() || r[4].empty() ||
                !std::isdigit(static_cast<unsigned char>(r[1][0])))
                continue;
            fieldCharacters[std::atoi(r[1].c_str())].insert(std::atoi(r[4].c_str()));
        }
        for (const auto& r : shippedRows("BattleEventData.txt"))
            if (r.size() > 4 && !r[0].empty() && std::isdigit(static_cast<unsigned char>(r[0][0])))
                for (int col : {3, 4}) acceptOnMarker.insert(std::atoi(r[col].c_str()));
        acceptOnMarker.insert(1024);  // the snack offer reads its ending row
        for (const auto& r : shippedRows("EventData.txt"))
            if (r.size() > 2 && r[1] == "78") declineOnMarker.insert(std::atoi(r[2].c_str()));
    }

    std::vector<Opening> openings(const std::string& file) {
        std::vector<Opening> out;
        const auto rows = shippedRows(file);
        std::set<std::tuple<int, int, int>> seen;
        int source = KaiwaBoxPop::KAIWA_STORY, stage = 1;
        if (file == "KaiwaMobuData.txt") source = KaiwaBoxPop::KAIWA_MOBU;
        if (file == "KaiwaCheckData.txt") source = KaiwaBoxPop::KAIWA_CHECK;
        if (file == "KaiwaQuestData.txt") source = KaiwaBoxPop::KAIWA_QUEST;
        if (source == KaiwaBoxPop::KAIWA_STORY) stage = file[10] - '0';  // "KaiwaStoryNData.txt"
        std::map<int, int> questOfScenario;
        for (const auto& q : shippedRows("QuestData.txt")) {
            if (q.empty() || q[0].empty() || !std::isdigit(static_cast<unsigned char>(q[0][0]))) continue;
            questOfScenario[world.pro().dataTables.getQuestDataUkewatashiSinarioNo(std::atoi(q[0].c_str()))] =
                std::atoi(q[0].c_str());
        }
        for (std::size_t k = 1; k < rows.size(); ++k) {
            const auto& r = rows[k];
            if (r.size() <= C_ARG || r[C_ID].empty()) continue;
            const int id = std::atoi(r[C_ID].c_str());
            if (id == MARKER_ACCEPT || id == MARKER_DECLINE) continue;
            const bool patterned = source == KaiwaBoxPop::KAIWA_MOBU || source == KaiwaBoxPop::KAIWA_CHECK;
            const int field = r[C_FIELD].empty() ? 0 : std::atoi(r[C_FIELD].c_str());
            const int pattern = patterned && !r[C_PATTERN].empty() ? std::atoi(r[C_PATTERN].c_str()) : 0;
            if (!seen.insert({patterned ? field : 0, id, pattern}).second) continue;
            Opening o;
            o.source = source;
            o.id = id;
            o.field = field;
            o.pattern = pattern;
            o.stage = stage;
            // Doors and shops are opened without a pattern.
            o.noPattern = source == KaiwaBoxPop::KAIWA_CHECK && r[C_PATTERN].empty();
            o.redirect = source == KaiwaBoxPop::KAIWA_MOBU && pattern == REDIRECT_PATTERN;
            if (source == KaiwaBoxPop::KAIWA_QUEST) {
                auto it = questOfScenario.find(id);
                if (it == questOfScenario.end()) it = questOfScenario.find(id - 1);
                o.quest = it == questOfScenario.end() ? 0 : it->second;
            }
            std::ostringstream where;
            where << file << " row " << k << ": conversation " << id;
            if (patterned) where << " of field " << field << ", pattern " << pattern;
            o.where = where.str();
            out.push_back(o);
        }
        return out;
    }

    // What a conversation can grant, pay or record, as it stood before the walks: every walk
    // starts from it, so that a branch on it is taken as on the first walk.
    struct Held {
        std::vector<std::vector<int>> lists;
        double money = 0;
    };
    std::vector<std::vector<int>*> heldLists(SM& sm) {
        return {&sm.getItem1Vec,       &sm.getItem2Vec,       &sm.getItem3Vec,      &sm.getItem4Vec,
                &sm.getKisekaeHeadVec, &sm.getKisekaeBodyVec, &sm.getMoriVec,       &sm.tobiraKagiVec,
                &sm.eventStatusVec,    &sm.bossStatVec,       &sm.getKaihukuItemVec};
    }
    Held held() {
        Held h;
        for (auto* l : heldLists(world.sm())) h.lists.push_back(*l);
        h.money = world.sm().money;
        return h;
    }
    void restore(const Held& h) {
        auto lists = heldLists(world.sm());
        for (std::size_t k = 0; k < lists.size(); ++k) *lists[k] = h.lists[k];
        world.sm().money = h.money;
    }

    // Plays one conversation along a script.
    Walk walk(const Opening& o, const Script& script, int drawRange) {
        Walk w;
        w.drawRange = drawRange;
        SM& sm = world.sm();
        restore(start);
        sm.gachaKaihouStat = o.stage;
        world.pro().dataTables.loadKaiwaStoryData();
        if (o.quest > 0 && sm.orderQuestVec.size() > 1) {
            auto& slot = sm.orderQuestVec[1];
            slot.assign(11, 0);
            slot[0] = 1;
            slot[1] = o.quest;
            slot[2] = 1;
            slot[4] = 1;
        }
        owner = AnsweringKaiwaOwner();
        owner.fieldNo = o.field;
        if (o.redirect) owner.tukaimawashi[o.id] = REDIRECT_PATTERN;
        owner.patterns[o.id] = o.pattern;
        for (int n : fieldCharacters[o.field]) owner.characters[n] = std::make_shared<rt::Sprite>();
        auto box = std::make_shared<KaiwaBoxPop>();
        owner.box = box.get();
        world.root->addChild(box);
        box->startPop(
            o.id, &owner,
            [&w, raw = box.get()] {
                ++w.ends;
                w.endMarker = raw->getKaiwaDataKaiwaId(raw->currentKaiwaNo);
            },
            o.source, o.source == KaiwaBoxPop::KAIWA_QUEST ? 1 : 0, o.noPattern ? 1 : 0);
        w.opened = box->currentKaiwaNo > 0 && box->getKaiwaDataKaiwaId(box->currentKaiwaNo) == box->kaiwaId;
        std::array<std::shared_ptr<rt::DisplayObject>, 10> npcs;
        for (auto& n : npcs) n = std::make_shared<rt::Sprite>();
        box->setNpc(npcs[0], npcs[1], npcs[2], npcs[3], npcs[4], npcs[5], npcs[6], npcs[7], npcs[8], npcs[9]);

        std::map<int, int> visits;
        rt::QueuedRandom& random = rt::queuedRandom(rt::Runtime::current());
        std::size_t draws = 0;
        // A call into the box with the next draw's outcome queued: what the box draws comes from
        // the script; a value left over is taken back, so nothing else of the world draws it.
        auto call = [&](auto&& f) {
            if (drawRange == 0) {
                f();
                return;
            }
            const int outcome = draws < script.draws.size() ? script.draws[draws] : 0;
            random.queue({(outcome + 0.5) / drawRange});
            f();
            if (random.queued() == 0) {
                w.drawsTaken.push_back(outcome);
                ++draws;
            } else {
                while (random.queued() > 0) random.next();
            }
        };
        for (; w.frames < FRAME_LIMIT && box; ++w.frames) {
            world.h.step();
            call([&] { owner.answer(); });
            if (box->stat <= 0) {
                box->_delete();
                if (auto* p = box->parent()) p->removeChild(box.get());
                box.reset();
                w.ended = true;
                break;
            }
            call([&] { box->play_loop(); });
            w.rows.insert(box->currentKaiwaNo);
            const int stat = box->storyStat;
            const bool choosing =
                stat == KaiwaBoxPop::STAT_CHOICES || stat == KaiwaBoxPop::STAT_EVENT_CHOICES_URAROJI;
            if (choosing && box->choices1Btn && box->choices1Btn->alpha() >= 1) {
                const int row = box->currentKaiwaNo;
                auto it = script.choices.find(row);
                int answer = it == script.choices.end() ? 1 : it->second;
                if (visits[row]++ % 2 == 1) answer = 3 - answer;
                w.choicesTaken.push_back({row, answer});
                if (w.firstChoice == 0) w.firstChoice = answer;
                box->pushChoices(answer);
            } else if (!choosing && w.frames % 3 == 0) {
                call([&] { box->tapSyori(); });
            }
        }
        if (box) {
            std::ostringstream s;
            s << "storyStat " << box->storyStat << " on row " << box->currentKaiwaNo << " ("
              << box->getKaiwaDataActionTag(box->currentKaiwaNo) << ")";
            w.stuck = s.str();
            box->_delete();
            if (auto* p = box->parent()) p->removeChild(box.get());
        }
        return w;
    }

    // The range of the conversation's random draws: 2 for a back-alley choice, 25 for a fortune.
    int drawRangeOf(const std::string& file, const Opening& o) {
        int range = 0;
        const bool patterned = o.source == KaiwaBoxPop::KAIWA_MOBU || o.source == KaiwaBoxPop::KAIWA_CHECK;
        for (const auto& r : shippedRows(file)) {
            if (r.size() <= C_TAG || r[C_ID] != std::to_string(o.id)) continue;
            if (patterned &&
                (r[C_FIELD] != std::to_string(o.field) || std::atoi(r[C_PATTERN].c_str()) != o.pattern))
                continue;
            if (r[C_TAG] == "event_choices_uraroji") range = std::max(range, 2);
            if (r[C_TAG] == "event_omikuzi") range = 25;
        }
        return range;
    }

    GameWorld world;
    Held start;
    AnsweringKaiwaOwner owner;
    std::map<int, std::set<int>> fieldCharacters;
    std::set<int> acceptOnMarker, declineOnMarker;
};

TEST_P(KaiwaStoryWalk, EveryConversationEndsDownEveryChoiceAndDrawOnItsExpectedMarker) {
    const std::string file = GetParam();
    const auto list = openings(file);
    ASSERT_FALSE(list.empty()) << file << " holds no conversation";
    int walks = 0, choices = 0, draws = 0;
    std::set<int> rowsSeen;
    for (const Opening& o : list) {
        const int range = drawRangeOf(file, o);
        std::set<Script> tried;
        std::vector<Script> todo{Script{}};
        std::set<std::pair<int, int>> answered;   // (row, answer)
        std::map<int, std::set<int>> acceptEnds;  // first answer -> markers ended on
        bool failed = false;
        while (!todo.empty() && !failed) {
            Script s = todo.back();
            todo.pop_back();
            if (!tried.insert(s).second) continue;
            const Walk w = walk(o, s, range);
            ++walks;
            if (!w.opened) {
                ADD_FAILURE() << o.where << ": its opener finds no first row";
                failed = true;
                break;
            }
            if (!w.ended || w.ends != 1) {
                ADD_FAILURE() << o.where << ": " << (w.ended ? "ended" : "did not end within the frame limit")
                              << ", end callback ran " << w.ends << " times" << (w.stuck.empty() ? "" : "; ")
                              << w.stuck;
                failed = true;
                break;
            }
            acceptEnds[w.firstChoice].insert(w.endMarker);
            rowsSeen.insert(w.rows.begin(), w.rows.end());
            for (const auto& [row, answer] : w.choicesTaken) {
                answered.insert({row, answer});
                if (!s.choices.count(row)) {
                    Script other = s;
                    other.choices[row] = 3 - answer;
                    todo.push_back(other);
                }
            }
            for (std::size_t k = s.draws.size(); k < w.drawsTaken.size(); ++k) {
                for (int outcome = 1; outcome < range; ++outcome) {
                    Script other = s;
                    other.draws.assign(w.drawsTaken.begin(),
                                       w.drawsTaken.begin() + static_cast<std::ptrdiff_t>(k));
                    other.draws.push_back(outcome);
                    todo.push_back(other);
                }
            }
            draws += static_cast<int>(w.drawsTaken.size());
        }
        if (failed) continue;
        for (const auto& [row, answer] : answered)
            EXPECT_TRUE(answered.count({row, 3 - answer}))
                << o.where << ": the other answer of row " << row << " was never taken";
        choices += static_cast<int>(answered.size());
        if (o.source != KaiwaBoxPop::KAIWA_STORY) continue;
        if (acceptOnMarker.count(o.id)) {
            EXPECT_EQ(acceptEnds[1], std::set<int>{MARKER_ACCEPT}) << o.where << ": accepting ends on 9999";
            EXPECT_FALSE(acceptEnds[2].count(MARKER_ACCEPT)) << o.where << ": declining never ends on 9999";
            EXPECT_FALSE(acceptEnds[2].empty()) << o.where << ": no declining answer";
        }
        if (declineOnMarker.count(o.id)) {
            EXPECT_EQ(acceptEnds[2], std::set<int>{MARKER_DECLINE}) << o.where << ": declining ends on 8888";
            EXPECT_FALSE(acceptEnds[1].count(MARKER_DECLINE)) << o.where << ": accepting never ends on 8888";
            EXPECT_FALSE(acceptEnds[1].empty()) << o.where << ": no accepting answer";
        }
    }
    RecordProperty("walks", walks);
    RecordProperty("answers", choices);
    RecordProperty("draws", draws);
    RecordProperty("rows", static_cast<int>(rowsSeen.size()));
    EXPECT_GT(walks, 0);
}

INSTANTIATE_TEST_SUITE_P(NineFiles, KaiwaStoryWalk,
                         ::testing::Values("KaiwaStory1Data.txt", "KaiwaStory2Data.txt",
                                           "KaiwaStory3Data.txt", "KaiwaStory4Data.txt",
                                           "KaiwaStory5Data.txt", "KaiwaStory6Data.txt", "KaiwaMobuData.txt",
                                           "KaiwaCheckData.txt", "KaiwaQuestData.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
