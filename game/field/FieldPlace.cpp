/*
 * Sets up a field as a place in the world and runs its way through play. The constructor builds
 * the diver's start, gates and chests from the data tables and the save; setMainScene then
 * attaches the scene and triggers what happens on arrival. After that play_loop steps the field's
 * own logic, the ladder warning, the scale warp and the exits. A successful runMove sets leaving_,
 * which stops the later steps. Two numbers are in use: entry_.no is the field the class was built
 * for, fieldNo the one selected.
 */
#include "field/FieldPlace.h"

#include <cmath>
#include <cstdlib>

#include "Main.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/core/Log.h"
#include "field/FieldScene.h"
#include "field/FieldTags.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;
using D = FieldPlace::Dispatch;

// The catalogue: dispatch shape, place banner and gate table of each field by number.
std::array<FieldPlace::Entry, 50> makeCatalogue() {
    // Slot 0 stays blank so that the field number is the index. The loop gives each field a plain
    // entry first, and set and banner then overwrite parts of it.
    std::array<FieldPlace::Entry, 50> c{};
    for (int n = 1; n <= 49; ++n) c[static_cast<std::size_t>(n)] = {n, D::Base, 0, false, 0};
    // Leaving out gates writes 0, which makes setUpGates do nothing for that field. The banner
    // values are untouched, so set and banner may be called in either order.
    auto set = [&c](int n, D d, int gates = 0) {
        auto& e = c[static_cast<std::size_t>(n)];
        e.dispatch = d;
        e.gateTable = gates;
    };
    set(1, D::Layer, SM::GATE_NUM_KAITEI);
    set(8, D::Layer, SM::GATE_NUM_KAITEI);
    set(16, D::Layer, SM::GATE_NUM_KAITEI_03);
    set(26, D::Layer, SM::GATE_NUM_KAITEI_04);
    set(35, D::Layer, SM::GATE_NUM_KAITEI_04);
    set(2, D::Chief, SM::GATE_NUM_UNIQUE_CHOCHO);
    set(7, D::Cave1, SM::GATE_NUM_DOUKUTSU_02);
    set(22, D::Cave2, SM::GATE_NUM_DOUKUTSU_02);
    set(11, D::Yonnan, SM::GATE_NUM_UNIQUE_YONNAN);
    set(45, D::BaseGateObject, SM::GATE_NUM_DOUKUTSU_02);
    for (int n : {46, 47, 48, 49}) set(n, D::BaseGateObject, SM::GATE_NUM_DOUKUTSU_02);
    set(44, D::BaseGateObject);
    for (int n : {34, 36, 43}) set(n, D::BaseObject);
    for (int n : {5, 13, 24, 33}) set(n, D::Shrine);
    set(4, D::Takara);
    set(37, D::Uroko, SM::GATE_NUM_UNIQUE_UROKO);
    // The banner's layer is kept apart from layerOf: field 7 shows layer 1 here although layerOf
    // gives 0 for it.
    auto banner = [&c](int n, int layer) {
        auto& e = c[static_cast<std::size_t>(n)];
        e.banner = true;
        e.bannerLayer = layer;
    };
    for (int n : {7, 14, 5, 46}) banner(n, 1);
    for (int n : {15, 13, 11, 47}) banner(n, 2);
    for (int n : {22, 25, 24, 48}) banner(n, 3);
    for (int n : {34, 33, 49}) banner(n, 4);
    // The laboratory belongs to no layer and passes -1 to the banner.
    banner(37, -1);
    return c;
}
const std::array<FieldPlace::Entry, 50>& catalogue() {
    static const auto c = makeCatalogue();
    return c;
}

std::string tagOf(int classFieldNo) {
    // FIELD_TAGS counts from 0, so field 1 reads element 0. A number outside the table gets a
    // fixed tag, which keeps the constructor's symbol well formed.
    if (classFieldNo < 1 || classFieldNo > static_cast<int>(FIELD_TAGS.size())) return "KAITEI";
    return std::string(FIELD_TAGS[static_cast<std::size_t>(classFieldNo - 1)]);
}
}  // namespace

// Null for a number outside 1 to 49, including 0, whose catalogue slot is blank.
const FieldPlace::Entry* FieldPlace::entry(int fieldNo) {
    if (fieldNo < 1 || fieldNo > 49) return nullptr;
    return &catalogue()[static_cast<std::size_t>(fieldNo)];
}
bool FieldPlace::isLayer(int fieldNo) {
    return layerOf(fieldNo) != 0;
}
// Field numbers are not layer numbers: field 16 is layer 3. The result 0 means the field is no
// layer, and isLayer and setUpChests rely on it.
int FieldPlace::layerOf(int fieldNo) {
    switch (fieldNo) {
        case 1:
            return 1;
        case 8:
            return 2;
        case 16:
            return 3;
        case 26:
            return 4;
        case 35:
            return 5;
        default:
            return 0;
    }
}
// These are the four fields with a Ladder row in makeExits. stepExits measures their exits by the
// diver's size, so a new ladder has to be added in both places.
bool FieldPlace::isLadder(int fieldNo) {
    return fieldNo == 14 || fieldNo == 15 || fieldNo == 25 || fieldNo == 34;
}
bool FieldPlace::isShrine(int fieldNo) {
    return fieldNo == 5 || fieldNo == 13 || fieldNo == 24 || fieldNo == 33;
}

// The joined string is a temporary that lives until the delegated constructor returns; the view
// passed on is valid no longer than that.
FieldPlace::FieldPlace(int classFieldNo) : FieldPlace(classFieldNo, "FIELD_" + tagOf(classFieldNo)) {}

// A number out of range takes the entry of field 1, so entry never returns null for the
// dereference here.
FieldPlace::FieldPlace(int classFieldNo, std::string_view layoutSymbol)
    : FIELD_BASE(layoutSymbol), entry_(*entry(classFieldNo >= 1 && classFieldNo <= 49 ? classFieldNo : 1)) {
    // A mismatch is logged and construction goes on. From then on table lookups by fieldNo and
    // choices by entry_.no concern different fields.
    if (fieldNo != entry_.no)
        rt::Log::warning("FieldPlace: FIELD_" + tagOf(classFieldNo) + " is built while field " +
                         std::to_string(fieldNo) + " is selected");
    setComponent(childByName("_playerMC"), childByName("_friendMC"), childByName("_effectAwaMC"));
    setWarpPos();
    dispControlFirst();
    if (!isLayer(entry_.no)) setAllFieldMove();
    turnFirst();
    setUpGates();
    setUpChests();
    // What the action button shows for a building: its shop flag by number.
    tatemonoShopFlg.assign(tatemonoVec.size(), 0);
    // Buildings are numbered from 1, so slot 0 keeps its 0. Only whether the row has a shop is
    // stored, not which one.
    for (std::size_t i = 1; i < tatemonoVec.size(); ++i)
        tatemonoShopFlg[i] = pro.dataTables.getFieldTatemonoDataShopId(static_cast<int>(i)) != 0 ? 1 : 0;
    // This has to follow setUpChests, which gives the first chest its number; copied earlier, the
    // list would miss it.
    takarabakoNo.assign(takarabakoVec.size(), 0);
    for (std::size_t i = 1; i < takarabakoVec.size(); ++i)
        if (const auto* c = dynamic_cast<const FieldChest*>(takarabakoVec[i].get()))
            takarabakoNo[i] = c->takarabakoNo();
}

// In ladder fields the facing depends on the area the diver is in. The areas 2, 11 and 37 are
// those the ladders' upward exits lead to. Field 25 tests 29, its downward one, instead, so an
// area that is not tested gives front there but up in the other three.
int FieldPlace::firstFacing() const {
    const int area = pro.getCurrentAreaNo();
    switch (entry_.no) {
        case 1:
        case 8:
        case 16:
        case 26:
        case 35:
        case 45:
            // turnFirst has no case for this value and leaves the diver's facing as it is.
            return FACE_KEEP;
        case 14:
            return area == 2 ? FACE_FRONT : FACE_UP;
        case 15:
            return area == 11 ? FACE_FRONT : FACE_UP;
        case 34:
            return area == 37 ? FACE_FRONT : FACE_UP;
        case 25:
            return area == 29 ? FACE_UP : FACE_FRONT;
        case 46:
            return FACE_RIGHT;
        case 47:
        case 49:
            return FACE_FRONT;
        case 48:
            return FACE_LEFT;
        default:
            return FACE_UP;
    }
}

void FieldPlace::turnFirst() {
    if (!player) return;
    switch (firstFacing()) {
        case FACE_UP:
            player->changeVectorUe();
            break;
        case FACE_RIGHT:
            player->changeVectorRight();
            break;
        case FACE_FRONT:
            player->changeVectorTaiki();
            break;
        case FACE_LEFT:
            player->changeVectorLeft();
            break;
        default:
            break;
    }
}

void FieldPlace::setUpGates() {
    if (entry_.gateTable <= 0) return;
    Tables& tables = pro.dataTables;
    // One slot more than the gate count, so that a gate's number is its index.
    warpPosGateVec.assign(static_cast<std::size_t>(entry_.gateTable) + 1, Position{});
    for (int n = 1; n <= entry_.gateTable; ++n)
        warpPosGateVec[static_cast<std::size_t>(n)] =
            fieldmoves::resolve({fieldmoves::Source::Gate, fieldNo, n, {}}, tables);
    // This loop covers the gates placed in the field, which need not be as many as the table above
    // holds.
    for (std::size_t i = 1; i < gateVec.size(); ++i) {
        auto& g = *gateVec[i];
        const int n = static_cast<int>(i);
        const int price = tables.getLockDataMoney(n);
        // A price of 0 means the gate is open from the start and has no unlock record to look up.
        if (price == 0) {
            g.setUnLock();
        } else {
            // The index of the gate's unlock record is stored on the gate and then used to read
            // the save. A gate already opened stays open; another one is locked at its price.
            g.kaihouIndex = tables.getLockDataNo(n);
            if (statusManager.areaKaihou(g.kaihouIndex) == SM::AREA_KAIHOU_ATO)
                g.setUnLock();
            else
                g.setLock(price);
        }
    }
    // Gates that the story shows from one of its events on.
    auto fromEvent = [this, &tables](int gateNo) {
        // A gate that is not placed is skipped instead of being read past the end of the list.
        if (static_cast<std::size_t>(gateNo) >= gateVec.size()) return;
        // The gate is hidden until the waiting event's row reaches the key's row. It is also
        // hidden when no event is waiting, as eventReachedRow is then false.
        const int key = tables.getLockDataSyutugenKaishi(gateNo, fieldNo);
        gateVec[static_cast<std::size_t>(gateNo)]->nonDisp(!eventReachedRow(key));
    };
    if (fieldNo == SM::FIELD_KAITEI) fromEvent(16);
    if (fieldNo == SM::FIELD_UNIQUE_SONCHO) fromEvent(1);
    // The first gate of layers 2 to 5 is not offered before its story event has ended.
    const int firstGateEvent = fieldNo == 8 || fieldNo == 16 ? 25 : fieldNo == 26 || fieldNo == 35 ? 38 : 0;
    // Fields 8 and 16 wait for event 25, fields 26 and 35 for event 38. Other fields have 0 and
    // skip this.
    if (firstGateEvent > 0 && gateVec.size() > 1 && !eventEnded(firstGateEvent))
        gateVec[1]->setNoCheckFlg(true);
}

void FieldPlace::setUpChests() {
    // The first chest of each kind and the first bonus spots take their numbers, which key their
    // timers in the save: the chests from the field table, the bonuses of layer 1 from its money
    // bonus number, those of layers 2 to 5 by the layer's number.
    Tables& tables = pro.dataTables;
    // Slot 0 is unused, so a list shorter than 2 has no chest. A number of 0 or less leaves the
    // chest as it was, and the cast skips an object of another class.
    auto chest = [](const std::vector<Node>& list, int n) {
        if (list.size() < 2 || n <= 0) return;
        if (auto* c = dynamic_cast<FieldChest*>(list[1].get())) c->setTakarabakoNo(n);
    };
    chest(takarabakoVec, tables.getFieldDataTakarabakoNormalNo(fieldNo));
    chest(takarabakoGoldVec, tables.getFieldDataTakarabakoGoldNo(fieldNo));
    const int layer = layerOf(fieldNo);
    if (layer == 0) return;
    // The pearl and the money spot share one number. Field 16 is layer 3, so both get 3; field 1
    // reads its number from the field table.
    const int bonus = layer == 1 ? tables.getFieldDataTeikiMoneyNo(fieldNo) : layer;
    for (auto* list : {&teikiBonusPearlVec, &teikiBonusMoneyVec})
        if (list->size() > 1)
            if (auto* s = dynamic_cast<FieldBonusSpot*>((*list)[1].get())) s->setBonusNo(bonus);
}

// The result indexes bossStatVec, and 0 stands for a field without a shrine boss, which arrive
// tests as false.
int FieldPlace::shrineBossOf(int fieldNo) {
    switch (fieldNo) {
        case SM::FIELD_HOKORA_01:
            return SM::BOSS_HOKORA_1;
        case SM::FIELD_HOKORA_02:
            return SM::BOSS_HOKORA_2;
        case SM::FIELD_HOKORA_03:
            return SM::BOSS_HOKORA_3;
        case SM::FIELD_HOKORA_04:
            return SM::BOSS_HOKORA_4;
        default:
            return 0;
    }
}

// These are event keys, not rows; arrive translates them. A field added to shrineBossOf needs its
// key here too, otherwise arrive would look up key 0.
int FieldPlace::shrineVictoryKeyOf(int fieldNo) {
    switch (fieldNo) {
        case SM::FIELD_HOKORA_01:
            return 22;
        case SM::FIELD_HOKORA_02:
            return 36;
        case SM::FIELD_HOKORA_03:
            return 57;
        case SM::FIELD_HOKORA_04:
            return 80;
        default:
            return 0;
    }
}

void FieldPlace::setMainScene(FieldScene* scene) {
    FIELD_BASE::setMainScene(scene);
    // arrive uses mainScene without testing it, so a null scene has to stop here.
    if (!mainScene) return;
    if (!isLayer(entry_.no)) mainScene->hideMapDisp();
    // Stops the diver half its height above the bottom of the tiles. With tiles 500 high, 6 of
    // them and a diver 80 tall, the limit is 3000 - 40 = 2960.
    if (isLadder(entry_.no) && playerMC) playerMaxY(SM::HAIKEI_HEIGHT * maxTileY - playerMC->height() / 2);
    // Replaces the upward facing that turnFirst gave these three fields in the constructor.
    if ((entry_.no == 7 || entry_.no == 22 || entry_.no == 11) && player) player->changeVectorTaiki();
    arrive();
}

// The cases of the switch return, so the shrine part below it is reached through default alone.
void FieldPlace::arrive() {
    switch (entry_.no) {
        case SM::FIELD_DOUKUTSU_02:
            statusManager.checkZissekiTotatsuAreaTanpatsu(SM::ZISSEKI_TOTATSU_DOKUTSU_02);
            return;
        case SM::FIELD_HASIGO_05: {
            statusManager.checkZissekiTotatsuAreaTanpatsu(SM::ZISSEKI_TOTATSU_HASHIGO_05);
            // The gold harpoon stands until it is owned.
            const auto& owned = statusManager.getMoriVec;
            // The size test comes first so that a short list counts as not owned instead of being
            // read past its end.
            const bool has = owned.size() > MORI_GOLD && owned[MORI_GOLD] == 1;
            if (auto* h = dynamic_cast<StoryHidden*>(checkObjectAt(1))) h->nonDisp(has);
            return;
        }
        case SM::FIELD_ROOM_15:
            statusManager.checkZissekiTotatsuAreaTanpatsu(SM::ZISSEKI_TOTATSU_AKAME);
            return;
        case SM::FIELD_ROOM_16:
            statusManager.checkZissekiTotatsuAreaTanpatsu(SM::ZISSEKI_TOTATSU_TAMARIBA);
            return;
        case SM::FIELD_ROOM_17:
            statusManager.checkZissekiTotatsuAreaTanpatsu(SM::ZISSEKI_TOTATSU_HIMITSU);
            return;
        case SM::FIELD_ROOM_18:
            statusManager.checkZissekiTotatsuAreaTanpatsu(SM::ZISSEKI_TOTATSU_TENAGE);
            return;
        case SM::FIELD_UNIQUE_SONCHO:
            // After the ending play resumes here: its event starts before the diver can move.
            if (eventWaiting(AFTER_ENDING_KEY)) {
                // eventWaiting has just matched this key to the waiting row and ruled out a blank
                // one, so the lookup gives a valid row.
                mainScene->startStorySyori(statusManager.getEventNoIndex(AFTER_ENDING_KEY));
                main.soundMaster->stopFadeBGM(1000);
            }
            return;
        case SM::FIELD_ROOM_13: {
            // Who minds the house follows the side story's flag, decided on arrival only.
            const bool ended = statusManager.subRusubanEndFlg == 1;
            // The two characters get opposite flags: with the side story ended the first is hidden
            // and the second shown, before that the reverse.
            if (auto* boy = dynamic_cast<StoryHidden*>(characterAt(1))) boy->nonDisp(ended);
            if (auto* grandfather = dynamic_cast<StoryHidden*>(characterAt(2))) grandfather->nonDisp(!ended);
            return;
        }
        default:
            break;
    }
    if (const int boss = shrineBossOf(entry_.no)) {
        const auto& st = statusManager.bossStatVec;
        if (static_cast<std::size_t>(boss) >= st.size() ||
            st[static_cast<std::size_t>(boss)] != SM::BOSS_STAT_VICTORY_MAE)
            return;
        // A build while the victory waits (a restart, any rebuild): the same scene without the fade,
        // its conversation open before the build completes.
        victoryMaeSetUp(boss);
        // The victory scene is set up before its event is looked up, so it stands even when the
        // key has no row and no conversation starts.
        const int row = statusManager.getEventNoIndex(shrineVictoryKeyOf(entry_.no));
        if (row != SM::BLANK_NO) mainScene->startStorySyori(row);
    }
}

void FieldPlace::policeTojo() {
    if (auto* officer = characterAt(2)) {
        // Any character can be made visible, but one of class StoryHidden also keeps its own
        // hidden flag, which hideCharacter sets and this clears.
        officer->setVisible(true);
        if (auto* h = dynamic_cast<StoryHidden*>(officer)) h->nonDisp(false);
    }
}

// leaving_ is tested again after the steps that may start a move. Without this a field already
// left could run its warning or fire a second exit in the same pass. The exits come last for the
// same reason.
void FieldPlace::play_loop() {
    if (leaving_) return;
    FIELD_BASE::play_loop();
    if (leaving_) return;
    stepOwn();
    if (leaving_) return;
    if (fieldNo == SM::FIELD_HASIGO_03 || fieldNo == SM::FIELD_HASIGO_04) stepLadderWarning();
    // The warp is stepped only while the scene reports one in progress.
    if (mainScene && mainScene->urokoWarpFlg() > 0) stepUrokoWarp();
    if (leaving_) return;
    stepExits();
}

void FieldPlace::stepLadderWarning() {
    // Between the ends of keys 58 and 65 the way down is not yet safe: the companion stops the
    // diver at the marked line, again whenever he stands there with no conversation open.
    if (!mainScene || mainScene->kaiwaBoxOpen() || !playerMC) return;
    // Event 65 is also what opens the downward exits of fields 25 and 34, so the warning ends when
    // the way down opens.
    if (!eventEnded(58) || eventEnded(65)) return;
    // Event points are numbered from 1; without the first one there is no marked line and no
    // warning.
    auto* point = eventPointVec.size() > 1 ? eventPointVec[1].get() : nullptr;
    if (!point || !checkCollision(*playerMC, *point, LADDER_WARNING_W, LADDER_WARNING_H)) return;
    mainScene->kaiwaStartStoryEnd(LADDER_WARNING_KAIWA, {});
    kaiwaSetNpc(nullptr, {});
    playSE("SE_bisi");
    mainScene->latchTouchReleased();
}

void FieldPlace::stepExits() {
    if (!playerMC) return;
    for (const auto& e : fieldmoves::exits()) {
        if (e.field != fieldNo) continue;
        // A layout without the clip just lacks this exit; the loop goes on to the field's other
        // rows.
        auto clip = childByName(e.clip);
        if (!clip) continue;
        if (e.closedUntilEvent > 0 && !eventEnded(e.closedUntilEvent)) continue;
        if (e.notInTalk && mainScene && mainScene->kaiwaBoxOpen()) continue;
        const bool ladder = isLadder(fieldNo);
        // On ladders the box is as large as the diver, elsewhere as large as the clip. The height
        // is halved and 10 added: a clip 100 high gives 60.
        const double w = ladder ? playerMC->width() : clip->width();
        const double h = (ladder ? playerMC->height() : clip->height()) / 2 + 10;
        if (!checkCollision(*playerMC, *clip, w, h)) continue;
        runMove(e.move);
        // One move per pass: going on could select a second field after the first.
        return;
    }
}

void FieldPlace::runMove(const fieldmoves::Move& move, int rowField, int rowGate) {
    using fieldmoves::Music;
    Tables& tables = pro.dataTables;
    // A table move with target 0 goes where the pressed gate's row points, which the caller passes
    // as rowField.
    const int target = move.target > 0 ? move.target : rowField;
    // An impossible target is refused before anything has changed. leaving_ stays false, so the
    // field keeps running and the diver can go on.
    if (target < 1 || target > 49) {
        rt::Log::error("FieldPlace: a move of field " + std::to_string(fieldNo) + " names field " +
                       std::to_string(target) + "; it stays");
        return;
    }
    const Position pos = fieldmoves::resolve(move.spot, tables, rowField, rowGate);
    pro.moveSelectField(target, pos);
    switch (move.music) {
        case Music::Keep:
            break;
        case Music::FadeOut:
            main.soundMaster->stopFadeBGM();
            break;
        case Music::AreaNameFadeOut: {
            // move.area is an area number, not a row, so it has to be translated before the music
            // name can be read.
            const int row = tables.getFieldAreaDataAreaNoMatchIndex(move.area);
            pro.currentBGMName = tables.getFieldAreaDataBGM(row);
            main.soundMaster->stopFadeBGM();
            break;
        }
        case Music::NameFadeOut:
            pro.currentBGMName = std::string(move.bgm);
            main.soundMaster->stopFadeBGM();
            break;
        case Music::NameStop:
            pro.currentBGMName = std::string(move.bgm);
            main.soundMaster->stopBGM();
            break;
        case Music::ChangeArea:
            pro.changeArea(move.area, 1);
            break;
        case Music::NameStopArea:
            pro.currentBGMName = std::string(move.bgm);
            main.soundMaster->stopBGM();
            pro.changeArea(move.area, 1);
            break;
    }
    // Set even when no scene is attached, so play_loop stops stepping this field in either case.
    leaving_ = true;
    if (mainScene) mainScene->toMainScene();
    // Played after the music has been stopped or faded. An empty name means a silent move, as on
    // leaving field 44.
    if (!move.sound.empty()) main.soundMaster->playSE(std::string(move.sound));
}

// Puts the place's music back after a battle. Ladders read it from their area row and keep quiet
// if there is none; shrines use a fixed name. For other fields nothing is added to the base
// class's work.
void FieldPlace::endBattleMode() {
    FIELD_BASE::endBattleMode();
    if (isLadder(fieldNo)) {
        Tables& tables = pro.dataTables;
        const int row = tables.getFieldAreaDataFieldNoMatchIndex(fieldNo);
        if (row != SM::BLANK_NO) main.soundMaster->playBGM(tables.getFieldAreaDataBGM(row));
    } else if (isShrine(fieldNo)) {
        main.soundMaster->playBGM("BGM_hokora");
    }
}

void FieldPlace::locationDispStartKoyu() {
    // Fields without a banner in the catalogue show nothing here, even with a scene attached.
    if (entry_.banner && mainScene) mainScene->setDispStart(entry_.bannerLayer, fieldNo, 0, 1, 1);
}

// Story helpers.

bool FieldPlace::triggerMatches(const std::string& kind, int number) const {
    const int row = statusManager.getCurrentEventHassei();
    // With no event waiting there is no row to read the three trigger columns from.
    if (row == SM::BLANK_NO) return false;
    Tables& tables = pro.dataTables;
    return tables.getEventDataNextEventKidouStatus(row) == kind &&
           tables.getEventDataNextEventKidouStatusFieldNo(row) == fieldNo &&
           tables.getEventDataNextEventKidouNo(row) == number;
}

bool FieldPlace::eventWaiting(int eventKey) const {
    const int row = statusManager.getCurrentEventHassei();
    // The blank test matters: a key without a row may also give BLANK_NO, and two blanks would
    // otherwise count as a match.
    return row != SM::BLANK_NO && row == statusManager.getEventNoIndex(eventKey);
}

bool FieldPlace::eventReachedRow(int eventKey) const {
    const int row = statusManager.getCurrentEventHassei();
    // Rows are compared, not keys, so the order is that of the event table. With row 12 waiting, a
    // key at row 10 or 12 is reached and one at row 13 is not.
    return row != SM::BLANK_NO && row >= statusManager.getEventNoIndex(eventKey);
}

void FieldPlace::playSE(const char* name) {
    main.soundMaster->playSE(name);
}

rt::DisplayObject* FieldPlace::checkObjectAt(int n) const {
    // Objects count from 1. The test for n < 1 comes before the cast, which would turn a negative
    // number into a huge index. The pointer returned stays owned by the list.
    if (n < 1 || static_cast<std::size_t>(n) >= checkObjectVec.size()) return nullptr;
    return checkObjectVec[static_cast<std::size_t>(n)].get();
}
void FieldPlace::hideCheckObject(int n) {
    // The cast gives null both for a missing object and for one of another class, so a wrong
    // number does nothing.
    if (auto* h = dynamic_cast<StoryHidden*>(checkObjectAt(n))) h->nonDisp(true);
}
void FieldPlace::hideCharacter(int n) {
    if (auto* h = dynamic_cast<StoryHidden*>(characterAt(n))) h->nonDisp(true);
}
