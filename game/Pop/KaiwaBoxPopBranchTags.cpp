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

int at(const std::vector<int>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0;
}

// "3,12,40" -> {3, 12, 40}.
std::vector<int> numberList(const std::string& s) {
    std::vector<int> out;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(std::atoi(part.c_str()));
    return out;
}

// Fish 1 to 330 seen at least once.
int hakaseCount(const SM& sm) {
    int c = 0;
    for (int i = 1; i <= 330; ++i)
        if (at(sm.watchFishVec, i) > 0) ++c;
    return c;
}

}  // namespace

void KaiwaBoxPop::jumpToAnyPattern(int storyNo) {
    nextText(getKaiwaDataNoFromStoryNo(kaiwaId, storyNo));
}

bool KaiwaBoxPop::branchTags(const std::string& tag) {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;

    // The first layer's errands: the offering that was brought decides the reply.
    struct Offering {
        const char* tag;
        int treasure;
        int storyNo;
    };
    static constexpr Offering offerings[] = {{"event_check_taiya", SM::ITEM_TAKARAMONO_POPECHI_2, 7},
                                             {"event_check_dori", SM::ITEM_TAKARAMONO_POPECHI_3, 11},
                                             {"event_check_kusa", SM::ITEM_TAKARAMONO_POPECHI_4, 15}};
    for (const Offering& o : offerings) {
        if (tag != o.tag) continue;
        if (at(sm.getItem4Vec, o.treasure) > 0)
            jumpToAnyPattern(o.storyNo);
        else
            nextText();
        return true;
    }
    if (tag == "event_masso_bunki") {
        const int sushi = at(sm.getItem4Vec, SM::ITEM_TAKARAMONO_SUSHI);
        if (sushi >= 0 && sushi <= 2) jumpToAnyPattern(sushi + 2);
        return true;
    }
    if (tag == "event_bunki_hoshi") {
        const bool small = sm.cntIkesuFishNum(SM::OTUKAI_TISAI_HITODE_NO) > 0;
        const bool big = sm.cntIkesuFishNum(SM::OTUKAI_OOKI_HITODE_NO) > 0;
        if (small && big)
            jumpToAnyPattern(5);
        else if (small)
            jumpToAnyPattern(7);
        else if (big)
            jumpToAnyPattern(27);
        return true;
    }
    if (tag == "event_chk_takara" || tag == "event_chk_takara_gold") {
        const bool there = mainScene && mainScene->kaiwaTakarabakoVisible(tag == "event_chk_takara_gold", 1);
        jumpTo(there ? getKaiwaDataChoicesJump1(currentKaiwaNo) : getKaiwaDataChoicesJump2(currentKaiwaNo));
        return true;
    }
    if (tag == "event_quest_bunki") {
        const bool notAsked = sm.orderQuestVec.size() > 1 && !sm.orderQuestVec[1].empty() &&
                              sm.orderQuestVec[1][0] == SM::QUEST_STAT_IRAIMAE;
        jumpToAnyPattern(notAsked ? getKaiwaDataChoicesJump1(currentKaiwaNo)
                                  : getKaiwaDataChoicesJump2(currentKaiwaNo));
        return true;
    }
    if (tag == "event_BunkiUranai") {
        const std::vector<int> arg = numberList(getKaiwaDataEvent(currentKaiwaNo));
        if (arg.size() < 3) return true;  // a row without its three numbers does nothing
        jumpTo(sm.playerLevel < arg[0] ? arg[1] : arg[2]);
        return true;
    }
    if (tag == "event_bunki_hakase") {
        const int c = hakaseCount(sm);
        jumpTo(c < 20 ? 2 : c < 60 ? 12 : c < 180 ? 31 : c < 250 ? 46 : 61);
        return true;
    }

    // Branches on an outfit, a harpoon or the scales held; the row's sound and music start first.
    auto soundThenJump = [this](int storyNo) {
        checkSE();
        checkBGM();
        jumpTo(storyNo);
    };
    if (tag == "event_doukutu_bunki") {
        constexpr int CAVE_SUIT = 108;
        soundThenJump(at(sm.getKisekaeBodyVec, CAVE_SUIT) > 0 ? 14 : 1);
        return true;
    }
    if (tag == "event_bunki_uroken") {
        constexpr int UROKEN = 10;
        soundThenJump(at(sm.getMoriVec, UROKEN) > 0 ? 56 : 43);
        return true;
    }
    if (tag == "event_bunki_uroken_Tarin") {
        const bool short_ = at(sm.getItem4Vec, SM::ITEM_TAKARAMONO_UROKO_1) < 10 ||
                            at(sm.getItem4Vec, SM::ITEM_TAKARAMONO_UROKO_2) < 1;
        soundThenJump(short_ ? 46 : 52);
        return true;
    }

    // Recovery gifts: each given once.
    if (tag == "event_check_get_kaihuku") {
        if (at(sm.getKaihukuItemVec, eventArg()) > 0)
            jumpTo(888);
        else
            nextText();
        return true;
    }
    if (tag == "event_getkaihuku") {
        const int n = eventArg();
        if (n >= SM::ITEM_KAIHUKU_1 && n <= SM::ITEM_KAIHUKU_4) {
            sm.addItem1(n, 1);
            sm.setgetKaihukuItem(n);
        }
        nextText();
        return true;
    }
    if (tag == "event_omikuzi_end_2") {
        basicAction();
        return true;
    }

    // Harpoons handed over and equipped at once.
    if (tag == "event_densetsu_soubi" || tag == "event_get_noroi") {
        const int mori = tag == "event_densetsu_soubi" ? SM::MORINO_DENSETSU : SM::MORINO_NOROI;
        sm.setGetSoubiMori(mori);
        sm.setSoubi(SM::BLANK_NO, SM::BLANK_NO, mori);
        if (mainScene) mainScene->kaiwaReloadPlayerKisekae();
        goOn();
        return true;
    }
    // The curse takes hold: the listed figures spin while the text types.
    if (tag == "event_get_noroi_2") {
        root.soundMaster->stopBGM();
        root.soundMaster->playSE("SE_clear");
        for (int no : numberList(getKaiwaDataEvent(currentKaiwaNo)))
            if (auto f = figureOf(no); f && mainScene)
                mainScene->kaiwaFigureOp(f, KaiwaFigureOp::changeKaitenClear);
        delayCnt = 0;
        storyStat = STAT_EVENT_SYAKUHOU;
        if (getKaiwaDataHonbun(currentKaiwaNo).empty())
            nextText();
        else
            textWriteStart();
        return true;
    }
    return false;
}

bool KaiwaBoxPop::stepBranchTagsWait() {
    if (storyStat != STAT_EVENT_SYAKUHOU) return false;
    if (++delayCnt > Main::root().fps * 3) {
        delayCnt = 0;
        delaySec = 0;
        storyStat = STAT_TAIKI;
    }
    return true;
}
