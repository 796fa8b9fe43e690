/*
 * Moves the diver between the areas of a seabed layer and handles that layer's shrines and
 * collection quests. Static rows say which border leads from one area to another; construction
 * turns them into a parallel list of x values, and the frame step compares the diver's x with it.
 * Attaching the scene runs the arrival scripts, and area changes and story starts go through that
 * scene, so the crossing and quest steps do nothing without it. Quest and boss progress lives in
 * the status manager, which decides what is hidden, examinable or finished.
 */
#include "field/FieldLayer.h"

#include "Main.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "building/TatemonoKinds.h"
#include "check/CheckMCBase.h"
#include "engine/core/Log.h"
#include "field/FieldScene.h"
#include "field/FieldTags.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;
using M = FieldLayer::Mode;
using C = FieldLayer::Crossing;

// Row order matters: an Else row yields to an earlier held row of the same area and chain, so it
// has to stand after the row it gives way to. Also takes the same path as Plain in checkAreaIdou.
std::vector<C> rowsOf(int fieldNo) {
    switch (fieldNo) {
        case 1:
            return {{1, 3, 4, true, 9, 0, M::Plain},  {1, 4, 3, false, 9, 0, M::Plain},
                    {1, 4, 10, true, 13, 0, M::Also}, {1, 10, 4, false, 13, 0, M::Plain},
                    {2, 8, 9, true, 12, 0, M::Plain}, {2, 9, 8, false, 12, 0, M::Plain}};
        case 8:
            return {{1, 12, 13, true, 3, 0, M::Plain},  {1, 13, 12, false, 3, 0, M::Plain},
                    {1, 14, 18, true, 10, 0, M::Plain}, {1, 14, 15, false, 0, 7670, M::Else},
                    {1, 15, 16, false, 7, 0, M::Plain}, {1, 15, 14, true, 0, 7670, M::Else},
                    {1, 16, 15, true, 7, 0, M::Plain},  {1, 16, 17, false, 9, 0, M::Also},
                    {1, 17, 16, true, 9, 0, M::Plain},  {1, 18, 14, false, 10, 0, M::Plain}};
        case 16:
            return {{1, 20, 21, true, 1, 0, M::Plain},  {1, 21, 20, false, 1, 0, M::Plain},
                    {1, 21, 24, true, 6, 0, M::Else},   {1, 22, 23, false, 4, 0, M::Plain},
                    {1, 23, 22, true, 4, 0, M::Plain},  {1, 24, 21, false, 6, 0, M::Plain},
                    {1, 25, 26, false, 9, 0, M::Plain}, {1, 26, 25, true, 9, 0, M::Plain},
                    {1, 26, 27, false, 10, 0, M::Also}, {1, 27, 26, true, 10, 0, M::Plain}};
        case 26:
            // Area 31 has rows in both chains: back to 30 in chain 1, on to 32 in chain 2. Because
            // the area is read again for chain 2, a move from 30 to 31 can be followed by 31 to 32
            // in the same frame.
            return {{1, 30, 31, false, 3, 0, M::Plain},     {1, 31, 30, true, 3, 0, M::Plain},
                    {2, 31, 32, false, 4, 0, M::Plain},     {2, 32, 31, true, 4, 0, M::Plain},
                    {2, 32, 37, false, 0, 2879.5, M::Else}, {2, 34, 35, false, 8, 0, M::Plain},
                    {2, 35, 34, true, 8, 0, M::Plain},      {2, 35, 36, false, 9, 0, M::Else},
                    {2, 36, 35, true, 9, 0, M::Plain},      {2, 37, 38, false, 10, 0, M::Plain},
                    {2, 37, 32, true, 0, 2879.5, M::Also},  {2, 38, 37, true, 10, 0, M::Plain}};
        case 35:
            return {{1, 40, 41, true, 1, 0, M::Plain},        {1, 40, 46, false, 5, 0, M::Else},
                    {1, 41, 40, false, 1, 0, M::Plain},       {1, 41, 42, true, 0, 7347.65, M::Else},
                    {1, 42, 41, false, 0, 7347.65, M::Plain}, {1, 43, 44, false, 0, 7347.65, M::Plain},
                    {1, 44, 43, true, 0, 7347.65, M::Plain},  {1, 44, 45, false, 4, 0, M::Else},
                    {1, 45, 44, true, 4, 0, M::Plain},        {1, 46, 40, true, 5, 0, M::Plain}};
        default:
            return {};
    }
}
}  // namespace

const std::vector<FieldLayer::Crossing>& FieldLayer::crossings(int fieldNo) {
    static const std::vector<C> none;
    // The position in this array is the layer number minus one, so the five fields must stay in
    // layer order. Being static, the tables are built once and the returned reference stays valid.
    static const std::vector<C> tables[5] = {rowsOf(1), rowsOf(8), rowsOf(16), rowsOf(26), rowsOf(35)};
    const int layer = layerOf(fieldNo);
    return layer > 0 ? tables[layer - 1] : none;
}

// A field number from 1 to 49 picks the tag one place lower, so 8 reads FIELD_TAGS[7]; a number
// outside that range falls back to the first tag instead of reading past the table.
FieldLayer::FieldLayer(int classFieldNo)
    : FieldLayer(classFieldNo,
                 "FIELD_" + std::string(FIELD_TAGS[static_cast<std::size_t>(
                                classFieldNo >= 1 && classFieldNo <= 49 ? classFieldNo - 1 : 0)])) {}

FieldLayer::FieldLayer(int classFieldNo, std::string_view layoutSymbol)
    : FieldPlace(classFieldNo, layoutSymbol) {
    // The lines are read once: a later change of the selected field must not move them.
    Tables& tables = pro.dataTables;
    // lines[i] belongs to row i of crossings(fieldNo), and checkAreaIdou relies on that pairing. A
    // row with gate 0 stores its fixed number, such as 7670 between areas 14 and 15.
    for (const auto& r : crossings(fieldNo))
        lines.push_back(r.gate > 0 ? static_cast<double>(tables.getLockDataKYOUKAI_X(r.gate)) : r.fixed);
    if (fieldNo == SM::FIELD_KAITEI_03) {
        dispWakameFirst();
        dispFishFirst();
        dispGomiFirst();
    }
    // The deepest layer's two shops are kept by their second clerks.
    if (fieldNo == SM::FIELD_KAITEI_05)
        for (std::size_t n : {2u, 3u})
            if (n < tatemonoVec.size())
                if (auto* shop = dynamic_cast<ShopBase*>(tatemonoVec[n].get())) shop->changeGhost();
}

void FieldLayer::setMainScene(FieldScene* scene) {
    FieldPlace::setMainScene(scene);
    // The arrival scripts use mainScene without testing it, so a null scene has to end here.
    if (!mainScene) return;
    arrive();
    if (fieldNo != SM::FIELD_KAITEI_03) return;
    // The rubbish can be examined only while its pick-up waits to be completed; the pieces'
    // table rows do not decide it.
    const bool pickUp = eventWaiting(54);
    // Check objects 24 to 34 are the eleven pieces that dispGomiFirst numbers as 24 plus the
    // flag's index.
    for (int n = 24; n <= 34; ++n)
        if (auto* gomi = dynamic_cast<CheckMCBase*>(checkObjectAt(n))) gomi->setNonCheck(!pickUp);
}

void FieldLayer::play_loop() {
    if (leaving_) return;
    FIELD_BASE::play_loop();
    if (leaving_) return;
    // Layers 4 and 5 test the crossing before the warp and quest steps, the others after them.
    // leaving_ is tested again in between, so a departure begun during the frame stops the
    // remaining steps.
    const bool early = fieldNo == SM::FIELD_KAITEI_04 || fieldNo == SM::FIELD_KAITEI_05;
    if (early) checkAreaIdou();
    if (mainScene && mainScene->urokoWarpFlg() > 0) stepUrokoWarp();
    if (leaving_) return;
    if (fieldNo == SM::FIELD_KAITEI_02) stepManbou();
    if (fieldNo == SM::FIELD_KAITEI_04) stepMaguro();
    if (fieldNo == SM::FIELD_KAITEI_03) stepCollectionQuests();
    if (!early) checkAreaIdou();
}

// setMainScene settles this once, on arrival; this call unlocks the same objects while the diver
// is already in the field.
void FieldLayer::kaishiGomihiroi() {
    for (int n = 24; n <= 34; ++n)
        if (auto* gomi = dynamic_cast<CheckMCBase*>(checkObjectAt(n))) gomi->setNonCheck(false);
}

// An open battle or conversation only postpones the check, since the conditions are read afresh on
// the next frame.
void FieldLayer::stepCollectionQuests() {
    if (!mainScene || mainScene->battlePopOpen() || mainScene->kaiwaBoxOpen()) return;
    Tables& tables = pro.dataTables;
    const int row = statusManager.getCurrentEventHassei();
    if (row == SM::BLANK_NO) return;
    // The seaweed and rubbish quests also need the current event to be of the "item" kind; the
    // fish quest ends on its count alone.
    const bool byItem = tables.getEventDataNextEventKidouStatus(row) == "item";
    const bool done = (eventWaiting(44) && byItem && statusManager.checkCompWakame()) ||
                      (eventWaiting(45) && statusManager.checkCompWinFish()) ||
                      (eventWaiting(54) && byItem && statusManager.checkCompGomi());
    // Whichever quest is complete, the event started is the current one, so one call covers all
    // three.
    if (done) mainScene->startStorySyori(row);
}

void FieldLayer::checkAreaIdou() {
    if (!playerMC || !mainScene) return;
    const auto& rows = crossings(fieldNo);
    const double x = playerMC->x();
    const int layer = layerOf(fieldNo);
    int chain = 0, begun = 0, lastArea = -1;
    bool lastHeld = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        if (r.chain != chain) {
            chain = r.chain;
            begun = pro.getCurrentAreaNo();  // a change of an earlier chain is seen here
            lastArea = -1;
        }
        // Rows are matched against the area the chain began with, not the one just entered. After
        // a move from 43 to 44, the rows of 44 wait for the next frame.
        if (r.current != begun) continue;
        // A skipped row leaves lastHeld true, so consecutive Else rows for one area act like an
        // else-if ladder.
        if (r.mode == M::Else && lastArea == r.current && lastHeld) continue;
        const double line = lines[i];
        // Both comparisons are strict, so a diver exactly on a border stays put. In layer 5, x
        // 7347 moves area 43 to 44 and x 7348 moves 44 back to 43, while 7347.65 changes nothing.
        const bool held = r.greater ? x > line : x < line;
        lastArea = r.current;
        lastHeld = held;
        if (held) mainScene->setDispStart(layer, fieldNo, r.next, 0, 0);
    }
}

// Marking the boss as ended is what keeps the arrival scripts of layers 2 and 4 from replaying the
// return, as they look for the victory state. friendStop(false) releases the companion those
// scripts held.
void shrineReturnEnd(FieldPlace& field, int bossRow, int gachaStage, int achievement) {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    root.soundMaster->playSE("SE_itemget");
    sm.setBossStat(bossRow, SM::BOSS_STAT_END);
    root.soundMaster->playBGM(root.pro->currentBGMName);
    field.friendStop(false);
    field.giveTapsBack();
    sm.setGgachaKaihouStat(gachaStage);
    sm.addZissekiCnt(achievement, 1);
}

// Runs as the end callback of the conversation openShrineReturn starts. The gacha stage is the
// layer number plus one and the achievement the layer number plus five: layer 4 passes 5 and 9.
void FieldLayer::nextFieldFunction() {
    switch (fieldNo) {
        case SM::FIELD_KAITEI:
            shrineReturnEnd(*this, SM::BOSS_HOKORA_1, 2, 6);
            break;
        case SM::FIELD_KAITEI_02:
            shrineReturnEnd(*this, SM::BOSS_HOKORA_2, 3, 7);
            break;
        case SM::FIELD_KAITEI_04:
            shrineReturnEnd(*this, SM::BOSS_HOKORA_4, 5, 9);
            break;
        default:
            rt::Log::warning("FieldLayer: field " + std::to_string(fieldNo) + " has no shrine return");
            break;
    }
}

// The size tests guard the fixed building indexes, so a layout with too few buildings ends in the
// warning as well.
void FieldLayer::openHokora() {
    if (fieldNo == SM::FIELD_KAITEI && tatemonoVec.size() > 9) {
        if (auto* shrine = dynamic_cast<hokora_01*>(tatemonoVec[9].get()))
            shrine->setUnLockHokora();
        else
            tatemonoVec[9]->setNoCheckFlg(false);
    } else if (fieldNo == SM::FIELD_KAITEI_03 && tatemonoVec.size() > 11) {
        tatemonoVec[11]->buildingKagiAke();
    } else {
        rt::Log::warning("FieldLayer: field " + std::to_string(fieldNo) + " has no shrine to open");
    }
}

// Flag i stands for check object 18 + i, so got[2] hides object 20. The limit of six stops at 23,
// just before the rubbish. Once event 44 has ended, nothing is hidden here.
void FieldLayer::dispWakameFirst() {
    if (eventEnded(44)) return;
    const auto& got = statusManager.eventGetWakameVec;
    for (std::size_t i = 0; i < got.size() && i < 6; ++i)
        if (got[i] == 1) hideCheckObject(18 + static_cast<int>(i));
}

void FieldLayer::dispFishFirst() {
    if (eventEnded(45)) return;
    const auto& won = statusManager.eventWinFishVec;
    for (std::size_t i = 0; i < won.size() && i < 3; ++i)
        if (won[i] == 1) {
            // Each fish has a figure and a separate check object, and both must go: won[1] hides
            // character 33 and check object 41. Characters and check objects are numbered
            // separately, so character 33 is not rubbish object 33.
            hideCharacter(32 + static_cast<int>(i));
            hideCheckObject(40 + static_cast<int>(i));
        }
}

void FieldLayer::dispGomiFirst() {
    if (eventEnded(54)) return;
    const auto& got = statusManager.eventGetGomiVec;
    // The limit of eleven keeps the last flag, got[10], on object 34; a shorter flag list leaves
    // the remaining pieces shown.
    for (std::size_t i = 0; i < got.size() && i < 11; ++i)
        if (got[i] == 1) hideCheckObject(24 + static_cast<int>(i));
}
