// The action button's dispatch of the field classes: the common steps (chests, person, gate,
// building, examinable object) in the order of each field's variant, the layers' fixed fish and
// layer 1's own person, harpoon and object cases.
#include "Main.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "check/CheckMCBase.h"
#include "engine/core/Log.h"
#include "field/FieldKaitei.h"
#include "field/FieldPlace.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/PlayerMC.h"
#include "npc/NpcCharacter.h"

namespace {
using SM = StatusManager;
using D = FieldPlace::Dispatch;
}  // namespace

// One press runs the steps in a fixed order, and the first step that answers true ends it, so a
// person in reach hides the gate, building and object behind them. The chest step is the
// exception: its answer is ignored in every variant that has it. The steps use `mainScene` without
// testing it, so the null check here covers them, and `leaving_` stops a press after a move to
// another field was asked.
void FieldPlace::ketteiStart() {
    if (leaving_ || !mainScene) return;
    switch (entry_.dispatch) {
        case D::Base:
        case D::Shrine:
            chestStep();
            personStep();
            return;
        case D::BaseObject:
            chestStep();
            if (!personStep()) objectStep();
            return;
        case D::BaseGateObject:
        case D::Cave1:
            chestStep();
            if (personStep()) return;
            if (!gateStep()) objectStep();
            return;
        case D::Cave2:
        case D::Yonnan:
            chestStep();
            if (!personStep()) gateStep();
            return;
        case D::Chief:
            chestStep();
            if (personStep()) return;
            if (!gateStep()) objectStep();
            return;
        case D::Takara:
            if (personStep()) return;
            objectStep();
            return;
        case D::Uroko:
            chestStep();
            if (personStep()) return;
            if (gateStep() || buildingStep()) return;
            objectStep();
            return;
        case D::Layer:
            chestStep();
            // A fixed fish in reach ends the press on the other layers, whether or not a battle
            // began. On layer 1 the press goes on to the person, gate or building, harpoon and
            // object.
            if (koteiFishStep() && fieldNo != SM::FIELD_KAITEI) return;
            if (fieldNo == SM::FIELD_KAITEI ? layerOnePersonStep() : personStep()) return;
            // Gates and buildings share the number in `standByTatemonoId`, and `gateTaikiFlg`
            // tells which of the two it means. Both steps test the flag again, so a gate number is
            // not looked up as a building, nor a building number as a gate.
            if (gateTaikiFlg == 1 ? gateStep() : buildingStep()) return;
            if (fieldNo == SM::FIELD_KAITEI && harpoonStep()) return;
            objectStep();
            return;
    }
}

// Both checks are stored before they are joined. Written directly as `a || b`, the gold check
// would be skipped whenever the ordinary one answered true.
bool FieldPlace::chestStep() {
    const bool normal = checkTakarabakoStart();
    const bool gold = checkTakarabakoGoldStart();
    return normal || gold;
}

// Answers true when a fixed fish is in reach in one of the four fields below, even if its event is
// not waiting or it was already beaten; `boss` then stays 0 and no battle starts. A press beside a
// beaten fish is therefore still used up on layers other than layer 1.
bool FieldPlace::koteiFishStep() {
    const int f = standByKoteiFishIdx;
    if (f <= 0) return false;
    int boss = 0;
    switch (fieldNo) {
        case 1:
            if (eventWaiting(64) && f == 45 && !statusManager.checkWinFishKakusareta())
                boss = SM::BOSS_KOTEI_FISH_4;
            break;
        case 16:
            if (eventWaiting(45) && f >= 32 && f <= 34) {
                // Fish 32 to 34 map to slots 0 to 2 and to three boss numbers in a row. Fish 33
                // gives slot 1: if `won[1]` is 0 the boss is `BOSS_KOTEI_FISH_1 + 1`. The three
                // boss constants must stay consecutive for this, and a slot past the end of the
                // list starts no battle.
                const auto slot = static_cast<std::size_t>(f - 32);
                const auto& won = statusManager.eventWinFishVec;
                if (slot < won.size() && won[slot] == 0) boss = SM::BOSS_KOTEI_FISH_1 + (f - 32);
            }
            break;
        case 26:
            if (eventWaiting(113) && f == 32) boss = SM::BOSS_KOTEI_FISH_MAGURO;
            break;
        case 35:
            // Each fish answers only to its own event: fish 2 while event 86 waits starts nothing.
            if (eventWaiting(86) && f == 1)
                boss = SM::BOSS_KOTEI_FISH_5;
            else if (eventWaiting(88) && f == 2)
                boss = SM::BOSS_KOTEI_FISH_6;
            break;
        default:
            return false;
    }
    if (boss > 0) {
        statusManager.setBossStat(boss, SM::BOSS_STAT_BATTLE);
        mainScene->battleStartBoss(boss);
    }
    return true;
}

// False means no conversation was opened and the caller must find another one for the person. True
// means one was opened, which includes the refusal for low life, so it does not promise a battle.
bool FieldPlace::bossChallenge(int person, int bossRow, bool turnAfter) {
    Tables& tables = pro.dataTables;
    const auto& st = statusManager.bossStatVec;
    // A row outside the state list counts as `BOSS_STAT_TAIKI`, so it ends in the refusal below
    // instead of reading past the vector.
    const int state = bossRow >= 0 && static_cast<std::size_t>(bossRow) < st.size()
                          ? st[static_cast<std::size_t>(bossRow)]
                          : SM::BOSS_STAT_TAIKI;
    if (state != SM::BOSS_STAT_STANDBY && state != SM::BOSS_STAT_REVENGE_STANBY) {
        // Only a boss on stand-by, or waiting for its rematch, can be challenged.
        rt::Log::warning("FieldPlace: boss " + std::to_string(bossRow) + " is in state " +
                         std::to_string(state) + "; person " + std::to_string(person) + " talks as usual");
        return false;
    }
    // At a tenth of full life or less the boss only talks: with a maximum of 200, a life of 20 is
    // turned away and 21 may fight. This branch passes no end callback and leaves `bossBattleFlg`
    // alone, so nothing follows the conversation.
    if (statusManager.playerLife <= statusManager.playerLifeMax * 0.1) {
        mainScene->kaiwaStartStoryEnd(tables.getBattleEventDataHPNashi(bossRow), {});
    } else {
        const int id = state == SM::BOSS_STAT_REVENGE_STANBY ? tables.getBattleEventDataMouitido(bossRow)
                                                             : tables.getBattleEventDataSaisyo(bossRow);
        mainScene->kaiwaStartStoryEnd(id, liveness_.wrap([this] { endNushibattleStartFunction(); }));
        // Carries the row to `endNushibattleStartFunction`, which takes no argument and reads the
        // boss from here when the conversation ends.
        bossBattleFlg = bossRow;
    }
    if (turnAfter) kaiwaFurimukiSyori(person);
    return true;
}

// Looks for the person in the three quest slots; the lowest matching slot wins, and its number
// from 1 to 3 goes to the scene. The callers pass a person number above 0, so a slot holding 0
// cannot match.
bool FieldPlace::questTalk(int person, bool turnAfter, bool forced) {
    const int flags[3] = {orderQuest1Flg, orderQuest2Flg, orderQuest3Flg};
    for (int k = 1; k <= 3; ++k) {
        if (flags[k - 1] != person) continue;
        mainScene->kaiwaStartQuest(k, liveness_.wrap([this] { questKaiwaEndFunction(); }));
        playSE("SE_BUTTON");
        kaiwaSetNpc(characterAt(person), {});
        if (turnAfter) kaiwaFurimukiSyori(person, forced ? 1 : 0);
        return true;
    }
    return false;
}

// The conversation has to be opened before `talkingTo`, which asks the box whose conversation it
// is really showing.
void FieldPlace::ordinaryTalk(int person) {
    mainScene->kaiwaStart(person, liveness_.wrap([this] { kaiwaEndFunction(); }), 0);
    playSE("SE_BUTTON");
    talkingTo(person);
}

void FieldPlace::talkingTo(int person) {
    // A person who borrows another's conversation: the box has resolved it to the lender, who
    // then turns, acts and turns back.
    const int lender = characterTukaimawashiFlg(person) == 99 ? mainScene->kaiwaBoxKaiwaId() : 0;
    // If person 7 has reuse flag 99 and the box reports 12, then 12 gets the figures, turns, and
    // is remembered for `kaiwaEndFunction` to turn back. If the box reports 0, person 7 is used.
    currentKaiwaChu = lender > 0 ? lender : person;
    kaiwaSetNpc(characterAt(currentKaiwaChu),
                pro.dataTables.getFieldCharacterDataAnimationTaisyou(currentKaiwaChu));
    kaiwaFurimukiSyori(currentKaiwaChu);
}

// The order sets the priority: a story event waiting for this person, then a boss battle, then a
// quest, then ordinary talk. With a person in reach the answer is true on every path, even where
// they only turn.
bool FieldPlace::personStep() {
    const int p = standByKaiwaIdx;
    if (p <= 0) return false;
    Tables& tables = pro.dataTables;
    const int row = statusManager.getCurrentEventHassei();
    // In these fields the person is also turned after a boss or quest conversation, and for a
    // quest with the forced flag.
    const bool deep = fieldNo == 8 || fieldNo == 16 || fieldNo == 26 || fieldNo == 35;
    if (triggerMatches("talk", p)) {
        mainScene->startStorySyori(row);
        kaiwaFurimukiSyori(p);
        return true;
    }
    if (triggerMatches("other", p)) {
        if (entry_.dispatch == D::Takara) {
            // The story goes on only when all four consecutive items are held; a list too short
            // for one of them counts as not holding it. Otherwise the person's usual conversation
            // opens. While a different event waits, no conversation opens here and the person
            // merely turns.
            if (eventWaiting(110)) {
                const auto& items = statusManager.getItem4Vec;
                bool all = true;
                for (int i = SM::ITEM_TAKARAMONO_IMOUTO_1; i <= SM::ITEM_TAKARAMONO_IMOUTO_1 + 3; ++i)
                    all = all && static_cast<std::size_t>(i) < items.size() &&
                          items[static_cast<std::size_t>(i)] > 0;
                if (all) {
                    mainScene->startStorySyori(row);
                    return true;
                }
                mainScene->kaiwaStart(p, liveness_.wrap([this] { kaiwaEndFunction(); }), 0);
                playSE("SE_BUTTON");
            }
            kaiwaFurimukiSyori(p);
            return true;
        }
        // No turn here, and `currentKaiwaChu` is not set, so `kaiwaEndFunction` falls back on the
        // person in reach.
        if (entry_.dispatch == D::Uroko) {
            mainScene->kaiwaStart(p, liveness_.wrap([this] { kaiwaEndFunction(); }), 0);
            playSE("SE_BUTTON");
            kaiwaSetNpc(characterAt(p), tables.getFieldCharacterDataAnimationTaisyou(p));
            return true;
        }
        if (fieldNo == 26 || fieldNo == 35) {
            // One fish of either kind is enough to move the story on; with none of both the person
            // talks as usual.
            if (statusManager.cntIkesuFishNum(SM::OTUKAI_TISAI_HITODE_NO) > 0 ||
                statusManager.cntIkesuFishNum(SM::OTUKAI_OOKI_HITODE_NO) > 0)
                mainScene->startStorySyori(row);
            else
                ordinaryTalk(p);
            return true;
        }
        // In the remaining fields this trigger only turns the person: no conversation opens, yet
        // the press is used up.
        kaiwaFurimukiSyori(p);
        return true;
    }
    // For a battle event the trigger number is a battle-event row, not a person, which is why
    // `triggerMatches` is not used. The person must be one of the up to three named in that row,
    // and the event must belong to this field. If the challenge is refused, control falls through
    // to the quest and ordinary talk.
    if (row != SM::BLANK_NO && tables.getEventDataNextEventKidouStatus(row) == "battle" &&
        tables.getEventDataNextEventKidouStatusFieldNo(row) == fieldNo) {
        const int boss = tables.getEventDataNextEventKidouNo(row);
        playSE("SE_BUTTON");
        if (p == tables.getBattleEventDataCharaNo1(boss) || p == tables.getBattleEventDataCharaNo2(boss) ||
            p == tables.getBattleEventDataCharaNo3(boss)) {
            if (bossChallenge(p, boss, deep || entry_.dispatch == D::Uroko)) return true;
        }
    }
    if (questTalk(p, deep, deep)) return true;
    ordinaryTalk(p);
    return true;
}

// Layer 1's counterpart of `personStep`, with the same priority of story, battle, quest and
// ordinary talk. Its special people stand between the story talk and the battle, so a waiting
// "talk" event for person 32, for example, comes before their offering.
bool FieldPlace::layerOnePersonStep() {
    const int p = standByKaiwaIdx;
    if (p <= 0) return false;
    Tables& tables = pro.dataTables;
    const int row = statusManager.getCurrentEventHassei();
    // With no waiting row the kind is empty, so none of the comparisons with "other" or "battle"
    // below can hold.
    const std::string kind =
        row != SM::BLANK_NO ? tables.getEventDataNextEventKidouStatus(row) : std::string();
    if (triggerMatches("talk", p)) {
        mainScene->startStorySyori(row);
        kaiwaFurimukiSyori(p);
        return true;
    }
    if (eventWaiting(114) && kind == "other" && p == 65) {
        playSE("SE_BUTTON");
        kaiwaFurimukiSyori(p);
        const auto& quests = statusManager.orderQuestVec;
        // The second quest counts as asked only if its entry exists and has left
        // `QUEST_STAT_IRAIMAE`; missing data counts as not asked. Both this and at least one fish
        // in the count are needed. Otherwise conversation 1041 plays and its end leaves the event
        // waiting, so the player can come back.
        const bool asked = quests.size() > 1 && !quests[1].empty() && quests[1][0] != SM::QUEST_STAT_IRAIMAE;
        if (!asked || statusManager.cntIkesuFishNum(SM::FISH_NO_SUZUKI) == 0)
            mainScene->kaiwaStartStoryEnd(1041, storyNotChangeEnd());
        else
            mainScene->startStorySyori(row);
        return true;
    }
    if (eventWaiting(19) && kind == "other" && p == 8) {
        playSE("SE_BUTTON");
        mainScene->kaiwaStartStoryEnd(1023, storyNotChangeEnd());
        kaiwaFurimukiSyori(p);
        return true;
    }
    const auto& offerings = statusManager.collectPopechiFlgVec;
    // Until the third flag is 1, person 32 opens this conversation, and a list of fewer than three
    // entries counts as not yet 1. Afterwards they pass on to the battle, quest and ordinary
    // cases.
    if (p == 32 && !(offerings.size() > 2 && offerings[2] == 1)) {
        mainScene->kaiwaStartStoryEnd(1024, liveness_.wrap([this] {
            if (auto* one = dynamic_cast<FieldKaitei*>(this)) one->getPopechi2CallBack();
        }));
        kaiwaSetNpc(characterAt(32), {});
        playSE("SE_BUTTON");
        kaiwaFurimukiSyori(p);
        return true;
    }
    if (row != SM::BLANK_NO && kind == "battle" &&
        tables.getEventDataNextEventKidouStatusFieldNo(row) == fieldNo) {
        const int boss = tables.getEventDataNextEventKidouNo(row);
        playSE("SE_BUTTON");
        if (p == tables.getBattleEventDataCharaNo1(boss) || p == tables.getBattleEventDataCharaNo2(boss) ||
            p == tables.getBattleEventDataCharaNo3(boss)) {
            // Unlike most of the deeper layers' talk in `personStep`, the person is not turned
            // after a challenge here.
            if (bossChallenge(p, boss, false)) return true;
        }
    }
    if (questTalk(p, true, true)) {
        // Layer 1 treats its quest conversations as its ordinary ones: the person's own figures.
        talkingTo(p);
        return true;
    }
    ordinaryTalk(p);
    // Reached only after an ordinary talk. Story, battle and quest conversations have returned
    // above and do not count for these checks.
    switch (p) {
        case 11:
            statusManager.checkZissekiGetGuestTalk(SM::ZISSEKI_TALK_SIO);
            break;
        case 16:
            statusManager.checkZissekiGetGuestTalk(SM::ZISSEKI_TALK_TETORA);
            break;
        case 15:
            statusManager.checkZissekiGetGuestTalk(SM::ZISSEKI_TALK_UMI);
            break;
        case 12:
            statusManager.checkZissekiGetGuestTalk(SM::ZISSEKI_TALK_HUGU);
            break;
        default:
            break;
    }
    return true;
}

// A target field above 0 leads out of this field through the table of moves; otherwise the gate
// leads to gate `t` of the same field. Any gate in reach answers true, even one that leads
// nowhere.
bool FieldPlace::gateStep() {
    if (gateTaikiFlg != 1 || standByTatemonoId <= 0) return false;
    Tables& tables = pro.dataTables;
    const int g = standByTatemonoId;
    const int t = tables.getLockDataMoveGateNo(g);
    const int a = tables.getLockDataMoveAreaNo(g);
    const int f = tables.getLockDataMoveFieldNo(g);
    if (f > 0) {
        // The first fitting row wins, so the order of the table matters: an `AnyTargetField` row
        // placed before a `Gate` row of the same field would hide it.
        for (const auto& c : fieldmoves::gateCases()) {
            if (c.field != fieldNo) continue;
            const bool hit = (c.match == fieldmoves::Match::Gate && g == c.value) ||
                             (c.match == fieldmoves::Match::TargetGate && t == c.value) ||
                             (c.match == fieldmoves::Match::TargetField && f == c.value) ||
                             c.match == fieldmoves::Match::AnyTargetField;
            if (!hit) continue;
            if (c.action == fieldmoves::Action::LabWarp) {
                mainScene->urokoWarpStart();
                playSE("SE_BUTTON");
            } else {
                runMove(c.move, f, t);
            }
            return true;
        }
        // No row fits: the diver stays, but the press is used up and the object step is not tried.
        return true;
    }
    // Gate numbers start at 1 and entry 0 is a filler, so with a table of size 5 the targets 1 to
    // 4 are valid and 0 or 5 is refused. A field that sets up no gates refuses every target.
    if (t < 1 || static_cast<std::size_t>(t) >= warpPosGateVec.size()) {
        rt::Log::warning("FieldPlace: gate " + std::to_string(g) + " of field " + std::to_string(fieldNo) +
                         " warps to gate " + std::to_string(t) + ", beyond the gate table");
        return true;
    }
    setWarpMoveSyori(warpPosGateVec[static_cast<std::size_t>(t)]);
    // The banner names the target area under the layer's number; a place off the layers (the
    // fourth son's room) names the layer of its own banner.
    const int layer = isLayer(fieldNo) ? layerOf(fieldNo) : entry_.bannerLayer;
    // Layer 0 means no banner; -1, the laboratory's, still shows one.
    if (layer != 0) mainScene->setDispStart(layer, fieldNo, a, 0, 0);
    return true;
}

bool FieldPlace::buildingStep() {
    if (gateTaikiFlg == 1 || standByTatemonoId <= 0) return false;
    const int n = standByTatemonoId;
    const auto* c = fieldmoves::buildingCase(fieldNo, n);
    // A building without a case has nothing to do, but true still keeps the press from reaching
    // the object step.
    if (!c) return true;
    if (c->kind == fieldmoves::Kind::Door) {
        // The door decides by its key slot itself, not by its mark: a shut door plays its
        // conversation (which opens it when the key is used), an open one leads into its room.
        if (statusManager.getTobiraKagi(c->door) == 0) {
            mainScene->kaiwaStartCheck(c->kaiwaId, {}, 1);
            playSE("SE_BUTTON");
        } else {
            runMove(c->move);
        }
        return true;
    }
    // This lock test comes before the kinds, so it holds for entering, shops, talks and the shrine
    // alike. The conversation has no end callback, so nothing is entered or sold after it. A
    // number beyond the building list skips the test.
    if (static_cast<std::size_t>(n) < tatemonoVec.size() &&
        tatemonoVec[static_cast<std::size_t>(n)]->kagiKakaruFlg) {
        mainScene->kaiwaStartCheck(tatemonoVec[static_cast<std::size_t>(n)]->kagiTextId, {}, 1);
        playSE("SE_BUTTON");
        return true;
    }
    switch (c->kind) {
        case fieldmoves::Kind::Enter:
            runMove(c->move);
            break;
        case fieldmoves::Kind::Shop:
            // A shop number in the case goes before the building table's own. It is kept in
            // `shopNo` because the shop opens only when the conversation ends.
            shopNo = c->shop > 0 ? c->shop : pro.dataTables.getFieldTatemonoDataShopId(n);
            mainScene->kaiwaStartCheck(c->kaiwaId, liveness_.wrap([this] { shopKaiwaEndFunction(); }), 1);
            playSE("SE_BUTTON");
            if (c->faceBuilding && static_cast<std::size_t>(n) < tatemonoVec.size())
                changePlayerMuki(*tatemonoVec[static_cast<std::size_t>(n)]);
            else if (player)
                player->changeVectorUe();
            break;
        case fieldmoves::Kind::Talk:
            // The end callback is shared with the shops; the blank number makes it open none.
            shopNo = SM::BLANK_NO;
            mainScene->kaiwaStart(c->kaiwaId, liveness_.wrap([this] { shopKaiwaEndFunction(); }), 0);
            playSE("SE_BUTTON");
            if (static_cast<std::size_t>(n) < tatemonoVec.size())
                changePlayerMuki(*tatemonoVec[static_cast<std::size_t>(n)]);
            break;
        case fieldmoves::Kind::ShrineOne:
            // While event 20 waits, the entrance only talks and the diver stays outside.
            if (eventWaiting(20)) {
                mainScene->kaiwaStart(c->kaiwaId, {}, 1);
                playSE("SE_BUTTON");
            } else {
                runMove(c->move);
            }
            break;
        // Doors have returned above; the label is here so that the switch names each kind.
        case fieldmoves::Kind::Door:
            break;
    }
    return true;
}

// Taking the harpoon on layer 1: the story moves to event key 3, its conversation opens, and the
// diver owns and wears harpoon 1 from this moment, not from the conversation's end.
bool FieldPlace::harpoonStep() {
    if (standByCheckExIdx != 1) return false;
    statusManager.setStoryEvent(statusManager.getEventNoIndex(3), SM::EVENT_STAT_KAISHI);
    mainScene->kaiwaStartStory(1006);
    mainScene->latchTouchReleased();
    mainScene->kaiwaBoxSetNpc({playerMC});
    statusManager.setGetSoubiMori(1);
    statusManager.setSoubi(SM::BLANK_NO, SM::BLANK_NO, 1);
    // The diver's look is reloaded only after the equipment is set, so that it is built from the
    // new harpoon.
    if (auto* diver = dynamic_cast<PlayerMC*>(playerMC)) diver->reloadKisekae();
    if (auto mori = childByName("op3MoriMC")) mori->setVisible(false);
    mainScene->hideMokutekiPins();
    if (guideYajirushiMC) guideYajirushiMC->toEnabledGuide(false);
    // Clears the reach at once and hides the mark below, so another press does not take the
    // harpoon again from the same standing spot.
    standByCheckExIdx = 0;
    if (checkDispMC) checkDispMC->setVisible(false);
    playSE("SE_kiraan");
    return true;
}

bool FieldPlace::objectStep() {
    const int o = standByCheckObjectIdx;
    auto* obj = checkObjectAt(o);
    // With no object there the press has found nothing, and the diver must not be turned.
    // Otherwise the diver faces the object before any of the cases, the story one included.
    if (!obj) return false;
    Tables& tables = pro.dataTables;
    changePlayerMukiToObject(*obj);
    if (triggerMatches("check", o)) {
        mainScene->startStorySyori(statusManager.getCurrentEventHassei());
        return true;
    }
    const std::string list = tables.getFieldCheckObjectDataAnimationTaisyou(o);
    if (fieldNo == SM::FIELD_KAITEI && (o == 28 || o == 17 || o == 20)) {
        playSE("SE_BUTTON");
        auto* one = dynamic_cast<FieldKaitei*>(this);
        if (o == 20) {
            mainScene->kaiwaStartCheck(20, liveness_.wrap([one] {
                if (one) one->getPopechi3CallBack();
            }),
                                       0);
            // Object 20 has no figure in the conversation and disappears as soon as it opens,
            // while `getPopechi3CallBack` is handed over as the end callback.
            kaiwaSetNpc(nullptr, {});
            hideCheckObject(20);
            return true;
        }
        if (o == 28) {
            const auto& taken = statusManager.collectPopechiFlgVec;
            if (auto* bait = dynamic_cast<CheckMCBase*>(obj))
                bait->currentKaiwaPatternNo = taken.size() > 1 && taken[1] == 1 ? 2 : 1;
            mainScene->kaiwaStartCheck(28, liveness_.wrap([one] {
                if (one) one->getPopechi1CallBack();
            }),
                                       0);
        } else
            mainScene->kaiwaStartCheck(17, {}, 0);
        kaiwaSetNpc(characterAt(o), list);
        return true;
    }
    playSE("SE_BUTTON");
    mainScene->kaiwaStartCheck(o, {}, 0);
    // In the `Cave1` variant the object's number doubles as a character number and that character
    // is the figure; elsewhere there is none.
    kaiwaSetNpc(entry_.dispatch == D::Cave1 ? characterAt(o) : nullptr, list);
    if (fieldNo == SM::FIELD_KAITEI && (o == 19 || o == 24))
        statusManager.checkZissekiGetGuestTalk(SM::ZISSEKI_TALK_PIGS);
    return true;
}

// End callbacks.

void FieldPlace::kaiwaEndFunction() {
    // Prefers the person `talkingTo` stored, who may be a lender and not the one in reach. Paths
    // that open a conversation without `talkingTo` leave 0 here and use the person in reach.
    const int who = currentKaiwaChu > 0 ? currentKaiwaChu : standByKaiwaIdx;
    if (auto* person = dynamic_cast<FieldCharacter*>(characterAt(who))) person->changeDefHoukou();
    currentKaiwaChu = 0;
}

void FieldPlace::questKaiwaEndFunction() {
    // The quest's clearing and its dialog follow the conversation box's report, which the scene
    // hands on; the person in reach turns back to its own facing.
    if (auto* person = dynamic_cast<FieldCharacter*>(characterAt(standByKaiwaIdx))) person->changeDefHoukou();
    currentKaiwaChu = 0;
}

void FieldPlace::shopKaiwaEndFunction() {
    // Both the blank number of a plain talk and 0 open no shop. The number is cleared afterwards
    // in every case, so a later conversation cannot reopen an old shop.
    if (shopNo != SM::BLANK_NO && shopNo != 0 && mainScene) mainScene->shopStart(shopNo);
    shopNo = 0;
}

FieldScene::Callback FieldPlace::storyNotChangeEnd() {
    return liveness_.wrap([this] {
        if (mainScene) mainScene->endEventStoryNotChangeCallBack();
    });
}

void FieldPlace::endNushibattleStartFunction() {
    // The battle begins only if the box stands on row 9999 when it ends. Any other row means no
    // fight, and the field's own music is started again, or left as it is when the field has no
    // area row.
    if (mainScene && mainScene->kaiwaBoxCurrentRowId() == 9999) {
        statusManager.setBossStat(bossBattleFlg, SM::BOSS_STAT_BATTLE);
        mainScene->battleStartBoss(bossBattleFlg);
        // The encounter follows the box: the header and footer stay hidden through it.
        mainScene->setKaiwaBoxHeaderFooterDispFlg(false);
    } else {
        Tables& tables = pro.dataTables;
        const int row = tables.getFieldAreaDataFieldNoMatchIndex(fieldNo);
        if (row != SM::BLANK_NO) main.soundMaster->playBGM(tables.getFieldAreaDataBGM(row));
    }
    // Cleared last, because the battle branch still reads the boss row from it.
    bossBattleFlg = 0;
}
