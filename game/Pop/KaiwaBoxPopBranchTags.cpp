// The conversation box's "event_" tags that branch on what the diver holds, owns, has seen or
// has been asked, and the tags that hand over recovery gifts and cursed or legendary harpoons.
#include <cstdlib>
#include <sstream>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

namespace {

using SM = StatusManager;

// An index below 0 or past the end reads as 0, so an item that the save data has no entry for
// counts as not held and the tags below need no size checks of their own. With five entries, index
// 7 gives 0.
int at(const std::vector<int>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0;
}

// "3,12,40" -> {3, 12, 40}.
std::vector<int> numberList(const std::string& s) {
    // An empty cell gives an empty list and a trailing comma adds nothing, but an empty or
    // non-numeric entry between commas becomes 0: "3,,12" gives {3, 0, 12}. This differs from
    // listedNumbers, where an empty cell means the player and a non-number means nobody.
    std::vector<int> out;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(std::atoi(part.c_str()));
    return out;
}

// Fish 1 to 330 seen at least once.
int hakaseCount(const SM& sm) {
    // Numbering starts at 1, so entry 0 is left out. A fish seen several times still counts once,
    // and a list shorter than 331 entries is read through at() as unseen from there on.
    int c = 0;
    for (int i = 1; i <= 330; ++i)
        if (at(sm.watchFishVec, i) > 0) ++c;
    return c;
}

}  // namespace

// Leaves the pattern argument at its default of -1, where jumpTo looks within the conversation's
// pattern. The label has to exist in the conversation: the lookup answers 0 for a missing one, and
// nextText takes only -1 to mean the following row.
void KaiwaBoxPop::jumpToAnyPattern(int storyNo) {
    nextText(getKaiwaDataNoFromStoryNo(kaiwaId, storyNo));
}

// The handlers capture nothing and get the box and the tag's text when they run, so one list
// serves every box. An entry that makes the conversation wait also names the storyStat it enters,
// which stepBranchTagsWait then steps.
void KaiwaBoxPop::listBranchTags(std::vector<KaiwaTag>& out) {
    using Box = KaiwaBoxPop;

    // The first layer's errands: the offering that was brought decides the reply.
    struct Offering {
        const char* tag;
        int treasure;
        int storyNo;
    };
    // Static, because the handler below reads the table long after this function has returned.
    static constexpr Offering offerings[] = {{"event_check_taiya", SM::ITEM_TAKARAMONO_POPECHI_2, 7},
                                             {"event_check_dori", SM::ITEM_TAKARAMONO_POPECHI_3, 11},
                                             {"event_check_kusa", SM::ITEM_TAKARAMONO_POPECHI_4, 15}};
    for (const Offering& o : offerings)
        out.push_back({o.tag, [](Box& b, const std::string& tag) {
                           // The three tags share this handler, so it finds its own entry again by
                           // the tag's text. For "event_check_dori" with one such treasure held,
                           // the row labelled 11 follows; with none held, simply the next row.
                           for (const Offering& each : offerings) {
                               if (tag != each.tag) continue;
                               if (at(Main::root().pro->statusManager.getItem4Vec, each.treasure) > 0)
                                   b.jumpToAnyPattern(each.storyNo);
                               else
                                   b.nextText();
                           }
                       }});
    out.push_back({"event_masso_bunki", [](Box& b, const std::string&) {
                       // The count itself picks the reply: 0, 1 or 2 held lead to the rows
                       // labelled 2, 3 and 4.
                       const int sushi =
                           at(Main::root().pro->statusManager.getItem4Vec, SM::ITEM_TAKARAMONO_SUSHI);
                       if (sushi >= 0 && sushi <= 2) b.jumpToAnyPattern(sushi + 2);
                   }});
    out.push_back({"event_bunki_hoshi", [](Box& b, const std::string&) {
                       SM& st = Main::root().pro->statusManager;
                       // Both kinds have to be tested together before either alone, or a diver
                       // with both would get the reply for the small one. Both lead to label 5,
                       // only the small one to 7, only the big one to 27.
                       const bool small = st.cntIkesuFishNum(SM::OTUKAI_TISAI_HITODE_NO) > 0;
                       const bool big = st.cntIkesuFishNum(SM::OTUKAI_OOKI_HITODE_NO) > 0;
                       if (small && big)
                           b.jumpToAnyPattern(5);
                       else if (small)
                           b.jumpToAnyPattern(7);
                       else if (big)
                           b.jumpToAnyPattern(27);
                   }});
    for (const char* name : {"event_chk_takara", "event_chk_takara_gold"})
        out.push_back({name, [](Box& b, const std::string& tag) {
                           // One handler serves both chests and tells the scene by a flag whether
                           // the gold one is meant. Without a scene the chest counts as absent, so
                           // the row's second jump is taken.
                           const bool there = b.mainScene && b.mainScene->kaiwaTakarabakoVisible(
                                                                 tag == "event_chk_takara_gold", 1);
                           b.jumpTo(there ? b.getKaiwaDataChoicesJump1(b.currentKaiwaNo)
                                          : b.getKaiwaDataChoicesJump2(b.currentKaiwaNo));
                       }});
    out.push_back({"event_quest_bunki", [](Box& b, const std::string&) {
                       const SM& st = Main::root().pro->statusManager;
                       // The sizes are checked before entry [1][0] is read. A list too short to
                       // hold it counts as already asked and takes the row's second jump.
                       const bool notAsked = st.orderQuestVec.size() > 1 && !st.orderQuestVec[1].empty() &&
                                             st.orderQuestVec[1][0] == SM::QUEST_STAT_IRAIMAE;
                       b.jumpToAnyPattern(notAsked ? b.getKaiwaDataChoicesJump1(b.currentKaiwaNo)
                                                   : b.getKaiwaDataChoicesJump2(b.currentKaiwaNo));
                   }});
    out.push_back({"event_BunkiUranai", [](Box& b, const std::string&) {
                       // The cell holds a level, the label for divers below it and the label for
                       // the rest. With "10,3,8", level 9 goes to 3 and level 10 to 8.
                       const std::vector<int> arg = numberList(b.getKaiwaDataEvent(b.currentKaiwaNo));
                       if (arg.size() < 3) return;  // a row without its three numbers does nothing
                       b.jumpTo(Main::root().pro->statusManager.playerLevel < arg[0] ? arg[1] : arg[2]);
                   }});
    out.push_back({"event_bunki_hakase", [](Box& b, const std::string&) {
                       // Each limit belongs to the higher band: 19 fish lead to label 2, 20 to 12,
                       // 60 to 31, 180 to 46 and 250 to 61.
                       const int c = hakaseCount(Main::root().pro->statusManager);
                       b.jumpTo(c < 20 ? 2 : c < 60 ? 12 : c < 180 ? 31 : c < 250 ? 46 : 61);
                   }});

    // Branches on an outfit, a harpoon or the scales held; the row's sound and music start first.
    out.push_back({"event_doukutu_bunki", [](Box& b, const std::string&) {
                       constexpr int CAVE_SUIT = 108;
                       b.checkSE();
                       b.checkBGM();
                       // Owning the suit is enough for label 14; whether it is being worn is not
                       // looked at.
                       b.jumpTo(at(Main::root().pro->statusManager.getKisekaeBodyVec, CAVE_SUIT) > 0 ? 14
                                                                                                     : 1);
                   }});
    out.push_back({"event_bunki_uroken", [](Box& b, const std::string&) {
                       constexpr int UROKEN = 10;
                       b.checkSE();
                       b.checkBGM();
                       b.jumpTo(at(Main::root().pro->statusManager.getMoriVec, UROKEN) > 0 ? 56 : 43);
                   }});
    out.push_back({"event_bunki_uroken_Tarin", [](Box& b, const std::string&) {
                       const auto& held = Main::root().pro->statusManager.getItem4Vec;
                       // Both amounts are needed: ten of the first scale and one of the second
                       // lead to label 52, while nine and five lead to 46. The scales are only
                       // counted here, not taken.
                       const bool short_ = at(held, SM::ITEM_TAKARAMONO_UROKO_1) < 10 ||
                                           at(held, SM::ITEM_TAKARAMONO_UROKO_2) < 1;
                       b.checkSE();
                       b.checkBGM();
                       b.jumpTo(short_ ? 46 : 52);
                   }});

    // Recovery gifts: each given once.
    out.push_back({"event_check_get_kaihuku", [](Box& b, const std::string&) {
                       // The row's number picks the gift to look up. One already received skips to
                       // the row labelled 888; otherwise the conversation runs on to the next row.
                       if (at(Main::root().pro->statusManager.getKaihukuItemVec, b.eventArg()) > 0)
                           b.jumpTo(888);
                       else
                           b.nextText();
                   }});
    // Recovery item n (the air cylinders, Item3) and the gift marked received; the row's own
    // sound and music are not used.
    out.push_back({"event_getkaihuku", [](Box& b, const std::string&) {
                       SM& st = Main::root().pro->statusManager;
                       // A number outside the four recovery items gives and marks nothing, yet the
                       // conversation still advances. Whether the gift was received before is not
                       // tested here, so a conversation has to branch with
                       // "event_check_get_kaihuku" first.
                       const int n = b.eventArg();
                       if (n >= SM::ITEM_KAIHUKU_1 && n <= SM::ITEM_KAIHUKU_4) {
                           st.addItem3(n, 1);
                           st.setgetKaihukuItem(n);
                       }
                       b.nextText();
                   }});
    out.push_back({"event_omikuzi_end_2", [](Box& b, const std::string&) { b.basicAction(); }});

    // Harpoons handed over and equipped at once.
    for (const char* name : {"event_densetsu_soubi", "event_get_noroi"})
        out.push_back({name, [](Box& b, const std::string& tag) {
                           SM& st = Main::root().pro->statusManager;
                           // The two tags differ only in which harpoon they hand over.
                           const int mori =
                               tag == "event_densetsu_soubi" ? SM::MORINO_DENSETSU : SM::MORINO_NOROI;
                           st.setGetSoubiMori(mori);
                           // Equipping comes before the scene redraws the diver, so that the new
                           // harpoon is the one drawn. goOn comes last because it moves on to the
                           // next row.
                           st.setSoubi(SM::BLANK_NO, SM::BLANK_NO, mori);
                           if (b.mainScene) b.mainScene->kaiwaReloadPlayerKisekae();
                           b.goOn();
                       }});
    // The curse takes hold: the listed figures spin while the text types; the box then waits for
    // a tap (STAT_EVENT_SYAKUHOU, as the release does).
    out.push_back({"event_get_noroi_2",
                   [](Box& b, const std::string&) {
                       Main& root = Main::root();
                       root.soundMaster->stopBGM();
                       root.soundMaster->playSE("SE_clear");
                       // An empty cell spins nobody. Numbers that match no figure are passed over,
                       // and without a scene the text still types.
                       for (int no : numberList(b.getKaiwaDataEvent(b.currentKaiwaNo)))
                           if (auto f = b.figureOf(no); f && b.mainScene)
                               b.mainScene->kaiwaFigureOp(f, KaiwaFigureOp::changeKaitenClear);
                       // The wait counts up from here; a count left by an earlier wait would cut
                       // it short.
                       b.delayCnt = 0;
                       b.storyStat = STAT_EVENT_SYAKUHOU;
                       // A row without text has nothing to type or tap through, so the next row
                       // runs at once.
                       if (b.getKaiwaDataHonbun(b.currentKaiwaNo).empty())
                           b.nextText();
                       else
                           b.textWriteStart();
                   },
                   STAT_EVENT_SYAKUHOU});
}

// Answers false for a state that is not its own, so that the other families' steps can be asked.
// It still answers true in the frame that ends the wait, since that frame has been dealt with.
bool KaiwaBoxPop::stepBranchTagsWait() {
    if (storyStat != STAT_EVENT_SYAKUHOU) return false;
    // The wait lasts just over three seconds: at 30 frames a second, the 91st frame ends it.
    // STAT_TAIKI then leaves the row waiting for the tap.
    if (++delayCnt > Main::root().fps * 3) {
        delayCnt = 0;
        delaySec = 0;
        storyStat = STAT_TAIKI;
    }
    return true;
}
