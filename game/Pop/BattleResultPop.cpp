/*
 * Books a won battle in the shared StatusManager in a single call and then shows it over the
 * following frames. startPop copies the enemy, boss and loupe numbers into fields first, because
 * the boss aftermath, the lottery, the experience sum and the win sound all read them later. The
 * experience bar gets the totals from before the win, so play_loop can animate what is already
 * booked. play_loop moves resultStat forward from the inner clip's frames and the bar's state.
 * closePop sets up the flight that play_loop then carries out, and _delete ends the dialog's use.
 */
#include "Pop/BattleResultPop.h"

#include <algorithm>
#include <cmath>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "field/FIELD_BASE.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/ExpBarMC.h"
#include "mc/FishElementMC.h"
#include "mc/RareDispMC.h"
#include "mc/ResultElementMC.h"
#include "npc/NpcCharacter.h"

namespace {
using SM = StatusManager;
constexpr int KAME_PICTURE = 13;
constexpr double KAME_SERIFU_ONE_LINE_Y = -39.75;
// The last of five consecutive enemy numbers from MIDBOSS_1; winSound tests the range with both
// ends included.
constexpr int MIDBOSS_LAST = SM::MIDBOSS_1 + 4;
// Where the fish god's first and second forms leave it on the fifth layer once beaten.
constexpr double UOGAMI_WIN_X = 892.5;
constexpr double UOGAMI_WIN_Y = 2048;
constexpr int UOGAMI_CHARACTER = 4;
// The hidden fixed fish of the first layer: its character, and the fish it shows again.
constexpr int KAKUSARETA_CHARACTER = 45;
constexpr int KAKUSARETA_FISH_NO = 190;

// A thing of the field's list by its number, or null.
rt::DisplayObject* placed(const std::vector<std::shared_ptr<rt::DisplayObject>>& list, int n) {
    // Number 0 is refused along with anything past the end, so entry 0 of a list can't be reached
    // from here. The list keeps ownership, and an entry that is itself empty also comes back as
    // null.
    return n >= 1 && static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)].get()
                                                               : nullptr;
}
// Hidden as the story hides things, kept hidden when the field is culled.
void nonDisp(rt::DisplayObject* thing) {
    // The cast of a null pointer gives null, so an absent thing falls through both tests and
    // nothing happens. Callers can therefore pass the result of a lookup directly.
    if (auto* h = dynamic_cast<StoryHidden*>(thing))
        h->nonDisp(true);
    else if (thing)
        thing->setVisible(false);
}

bool eventIs(const SM& sm, int key, int state) {
    return sm.getEventStat(key) == state;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text. A player named "player1" is thus put in once
    // and not searched again, which would otherwise never end. from must not be empty.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}
}  // namespace

// The clamps leave a flat middle: from 5 levels below to 5 above the factor is 1. Beyond that it
// moves by 0.1 a level, so a gap of 7 gives 1.2 and -7 gives 0.8, until it stops at 1.5 from a gap
// of 10 and at 0.5 from -10.
double BattleResultPop::expBairitu(int d) {
    if (d > 0) return std::clamp(d / 10.0 + 0.5, 1.0, 1.5);
    if (d < 0) return std::clamp(1.5 - std::abs(d) / 10.0, 0.5, 1.0);
    return 1;
}

// Level 10 beaten at level 3 gives 10 * 19 = 190, times 1.2 for the gap of 7, so 228. Level 5
// beaten at level 5 gives 67.5, which becomes 68.
int BattleResultPop::expKeisanOf(int E, int P) {
    return static_cast<int>(std::floor(E * (1.1 * E + 8) * expBairitu(E - P) + 0.5));
}

// t decides whether scales are won and r which kind. The win needs t below the threshold, so
// without a loupe 1 to 49 win and 50 loses, while r counts as rare up to and including its limit.
// The three loupes are taken as consecutive item numbers. The count is half the fish's level, cut:
// level 15 gives 7, and level 1 is lifted from 0 to 1.
BattleResultPop::Uroko BattleResultPop::urokoChusenOf(int loupe, int t, int r, int fishLevel) {
    int threshold = 50, rare = 10;
    if (loupe == SM::ITEM_BENRI_LOUPE_1) {
        threshold = 65;
        rare = 15;
    } else if (loupe == SM::ITEM_BENRI_LOUPE_1 + 1) {
        threshold = 80;
        rare = 25;
    } else if (loupe == SM::ITEM_BENRI_LOUPE_1 + 2) {
        threshold = 100;
        rare = 50;
    }
    if (t >= threshold) return {};
    return {true, r <= rare ? SM::TUTI_GET_UROKO_2 : SM::TUTI_GET_UROKO_1, std::max(1, fishLevel / 2)};
}

// The lambda and the casts below look inside infoMC, so infoMC has to be fetched before them. A
// child of another type leaves a null pointer, since the casts are dynamic. The two registered
// bits are what the owner reads in buttonFlg.
BattleResultPop::BattleResultPop() : BasePop("BattleResultPop") {
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    shareBtn = mcChild<rt::DisplayObjectContainer>("shareBtn");
    resultElementMC = mcChild<ResultElementMC>("resultElementMC");
    newMC = mcChild<rt::MovieClip>("newMC");
    infoMC = mcChild<rt::MovieClip>("infoMC");
    auto field = [this](const char* n) {
        return std::dynamic_pointer_cast<rt::TextField>(infoMC->childByName(n));
    };
    kameSerifuText = field("kameSerifuText");
    enemyNoText = field("enemyNoText");
    enemyNameText = field("enemyNameText");
    levelText = field("levelText");
    statusNameText = field("statusNameText");
    kameMC = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(infoMC->childByName("kameMC"));
    kamePicMC = infoMC->childByName("kamePicMC");
    expBarMC = std::dynamic_pointer_cast<ExpBarMC>(infoMC->childByName("expBarMC"));
    rareMC = std::dynamic_pointer_cast<RareDispMC>(infoMC->childByName("rareMC"));
    fish = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("fish"));
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("shareBtn", 0.9, BTN_SHARE);
}

// The running experience total at which the given level is left. startPop takes -1 to mean that no
// further level follows.
int BattleResultPop::threshold(int level) const {
    return Main::root().pro->dataTables.getRankDataNextLevelUpExp(level);
}

// Can run twice in one opening: startPop sets the battle's background and applyBoss may replace
// it. The old clip is taken out first, and the new one goes in at index 0 so that it lies beneath
// the dialog's other parts.
void BattleResultPop::setBackGround(const std::string& className) {
    if (backGroundMC && backGroundMC->parent()) _mc->removeChild(backGroundMC.get());
    backGroundMC = std::make_shared<rt::MovieClip>(className);
    backGroundMC->setY(BACKGROUND_Y);
    _mc->addChildAt(backGroundMC, 0);
}

// Runs after startPop has set the remark, the background and the boss state, because some cases
// overwrite them. Without a field the lookups give null and only the scene changes drop out; the
// records in the status manager are still made.
void BattleResultPop::applyBoss(const Place& place) {
    SM& sm = Main::root().pro->statusManager;
    auto character = [&place](int n) { return place.field ? placed(place.field->characterVec, n) : nullptr; };
    auto checkObject = [&place](int n) {
        return place.field ? placed(place.field->checkObjectVec, n) : nullptr;
    };
    auto hidePin = [&place] {
        if (place.mokutekiPin) place.mokutekiPin->setVisible(false);
    };
    switch (bossFlg) {
        case SM::BOSS_HOKORA_1:
            setBackGround("haikei_004");
            break;
        case SM::BOSS_HOKORA_2:
            setBackGround("haikei_005");
            break;
        case SM::BOSS_HOKORA_3:
            setBackGround("haikei_006");
            break;
        case SM::BOSS_HOKORA_4:
            setBackGround("haikei_008");
            break;
        // Replaces the remark startPop has just set, then shares the rest with the second form.
        // The fish is shifted relative to where it stands, and closePop later starts the flight
        // from that shifted place.
        case SM::BOSS_UOGAMI:
            kameSerifuText->setHtmlText("まだ終わってねえ！<br>油断すんなよ！");
            [[fallthrough]];
        case SM::BOSS_UOGAMI_2:
            hidePin();
            if (auto* god = character(UOGAMI_CHARACTER)) {
                god->setX(UOGAMI_WIN_X);
                god->setY(UOGAMI_WIN_Y);
            }
            fish->setX(fish->x() + 250);
            fish->setY(fish->y() - 30);
            break;
        case SM::BOSS_LAST_KAME:
            hidePin();
            break;
        // BOSS_STAT_END replaces the BOSS_STAT_VICTORY_MAE that startPop wrote just before, so
        // this must stay after that call. The slot arithmetic needs the three boss numbers to be
        // consecutive: the second gives slot 1, hence character 33 and object 41.
        case SM::BOSS_KOTEI_FISH_1:
        case SM::BOSS_KOTEI_FISH_2:
        case SM::BOSS_KOTEI_FISH_3: {
            const int slot = bossFlg - SM::BOSS_KOTEI_FISH_1;
            sm.setBossStat(bossFlg, SM::BOSS_STAT_END);
            sm.addItem4(SM::ITEM_TAKARAMONO_EMERARUWAKAME, 2);
            sm.winFish(slot);
            // The won fish leaves the field with the seaweed it guarded.
            nonDisp(character(32 + slot));
            nonDisp(checkObject(40 + slot));
            break;
        }
        case SM::BOSS_KOTEI_FISH_4:
            // Booked outside the cast's test, so the win counts even when the field or its
            // character is absent.
            sm.winFishKakusareta();
            if (auto* fixed = dynamic_cast<NpcCharacter*>(character(KAKUSARETA_CHARACTER))) {
                fixed->resetFish(KAKUSARETA_FISH_NO);
                fixed->hideTarget();
                fixed->nonDisp(true);
                fixed->endShadow();
            }
            hidePin();
            break;
        case SM::BOSS_KOTEI_FISH_5:
            hidePin();
            nonDisp(character(1));
            nonDisp(checkObject(15));
            break;
        case SM::BOSS_KOTEI_FISH_6:
            hidePin();
            nonDisp(character(2));
            nonDisp(checkObject(16));
            break;
        case SM::BOSS_KOTEI_FISH_MAGURO:
            hidePin();
            nonDisp(character(32));
            break;
        default:
            break;
    }
}

void BattleResultPop::startPop(int enemyNoTemp, const BattlePop& battle, const std::string& className,
                               int currentFieldNo) {
    // The empty Place holds two null pointers, which applyBoss tests before it touches the scene.
    startPop(enemyNoTemp, battle, className, currentFieldNo, Place{});
}

// The order of the steps matters. The level and experience shown first are read before any
// experience is added, the boss number is set before applyBoss and expKeisan use it, and the
// checks near the end see the preserve and the level as the win left them.
void BattleResultPop::startPop(int enemyNoTemp, const BattlePop& battle, const std::string& className,
                               int currentFieldNo, const Place& place) {
    auto& root = Main::root();
    SM& sm = root.pro->statusManager;
    Tables& tables = root.pro->dataTables;
    enemyNo = enemyNoTemp;
    BasePop::startPop();
    rareMC->setRare(tables.getFishDataRank(enemyNo));
    setBackGround(className);
    sm.addLogHuntNum(1);

    // '@' in the table's text marks the line break, and a remark without one is placed at the
    // one-line height. The player's name is escaped because the result is set as HTML; the break
    // tag is put in after that, so it stays markup.
    std::string remark = tables.getFishDataKameSetumei(enemyNo);
    if (remark.find('@') == std::string::npos) kameSerifuText->setY(KAME_SERIFU_ONE_LINE_Y);
    remark = replaceAll(remark, "player", MyUtil::escapeMarkup(sm.playerName));
    if (const auto at = remark.find('@'); at != std::string::npos) remark.replace(at, 1, "<br>");
    kameSerifuText->setHtmlText(remark);

    // Copied before the lottery, which reads the loupe from this field. There is no draw at all
    // until event 6 has ended.
    loupeEnabledFlg = battle.loupeEnabledFlg;
    if (eventIs(sm, 6, SM::EVENT_STAT_END)) urokoChusen();

    const bool away = enemyNo != FISH_NO_KAME_ALWAYS && root.pro->checkKameFuzai();
    kameMC->setVisible(!away);
    kamePicMC->setVisible(away);
    if (!away) {
        kameMC->removeChildren();
        auto kame = std::make_shared<rt::Bitmap>(
            root.bitmapDataMaster->getSoubiFriendSh(sm.playerSoubiFriend, KAME_PICTURE));
        // Centres the picture on its container's origin: one 80 wide is put at x -40. An empty
        // bitmap stays at the origin.
        if (const auto& d = kame->bitmapData()) {
            kame->setX(-d->width() / 2.0);
            kame->setY(-d->height() / 2.0);
        }
        kameMC->addChild(kame);
    }

    switch (currentFieldNo) {
        case SM::FIELD_UNIQUE_MIDBOSS_01:
            sm.setWinMidBoss1();
            break;
        case SM::FIELD_UNIQUE_MIDBOSS_02:
            sm.setWinMidBoss2();
            break;
        case SM::FIELD_UNIQUE_MIDBOSS_03:
            sm.setWinMidBoss3();
            break;
        case SM::FIELD_UNIQUE_MIDBOSS_04:
            sm.setWinMidBoss4();
            break;
        case SM::FIELD_UNIQUE_MIDBOSS_05:
            sm.setWinMidBoss5();
            break;
        default:
            break;
    }

    bossFlg = battle.bossFlg;
    if (bossFlg > 0) {
        sm.setBossStat(bossFlg, SM::BOSS_STAT_VICTORY_MAE);
        sm.setBossLife(bossFlg, SM::BOSS_LIFE_GEKIHA);
        // A full preserve keeps nothing and nothing is told: the fish flies to it all the same.
        if (tables.getBattleEventDataIkesu(bossFlg) == 1) (void)sm.addIkesu(enemyNo);
        applyBoss(place);
    } else {
        (void)sm.addIkesu(enemyNo);
    }

    fishInMC = std::make_shared<FishElementMC>();
    if (enemyNo == FISH_NO_UOGAMI)
        fishInMC->setElement(FISH_NO_UOGAMI, 0, 1);
    else
        fishInMC->setElement(enemyNo);
    fish->addChild(fishInMC);

    resultElementMC->changeStat(ResultElementMC::STAT_KAMAE);
    closeBtn->setVisible(false);
    shareBtn->setVisible(false);

    // Asked before addwatchFish is called for this fish, since the test for 0 is about the time
    // before this win. A number outside the list counts as no first catch.
    const int fishNo = tables.getFishDataFishNo(enemyNo);
    const bool first = fishNo >= 0 && fishNo < static_cast<int>(sm.watchFishVec.size()) &&
                       sm.watchFishVec[static_cast<std::size_t>(fishNo)] == 0;
    sm.addwatchFish(fishNo);
    if (first) {
        sm.addFirstHuntFishDate(fishNo);
        newMC->setVisible(true);
        if (firstCatchFunc) firstCatchFunc(enemyNo);
        sm.checkZissekiBattleResultShinki(enemyNo);
    } else {
        newMC->setVisible(false);
        newMC->stop();
    }

    statusNameText->setHtmlText(MyUtil::escapeMarkup(sm.playerName));
    enemyNoText->setText("- No." + std::to_string(tables.getFishDataZukanNo(enemyNo)) + " -");
    enemyNameText->setText(tables.getFishDataName(enemyNo));

    // Taken before addKeikenVal and levelUp, so the bar starts where the player stood before the
    // win. At level 1 no earlier threshold exists and the bar's lower end is 0.
    firstDispLevel = sm.playerLevel;
    currentExp = sm.playerKeikenRui;
    nextLevelUpExp = threshold(firstDispLevel);
    beforeLevelUpExp = firstDispLevel > 1 ? threshold(firstDispLevel - 1) : 0;
    levelText->setText(std::to_string(firstDispLevel));
    expBarMC->setFirstDisp(currentExp, nextLevelUpExp, beforeLevelUpExp, firstDispLevel);

    getExp = expKeisan() * (bossFlg == SM::BOSS_HOKORA_1 ? 3 : 1);
    sm.addKeikenVal(getExp);
    levelUpCount = 0;
    // Each pass compares the total with the threshold of the level reached so far, so one win can
    // raise two levels. If a third is due as well, maxLevelUpStoper takes over instead. The
    // counter also bounds the loop.
    for (;;) {
        const int next = threshold(sm.playerLevel);
        if (next == -1 || sm.playerKeikenRui < next) break;
        if (levelUpCount == 2) {
            maxLevelUpStoper();
            break;
        }
        sm.levelUp();
        ++levelUpCount;
    }
    // Handed over only after the loop, because maxLevelUpStoper may have replaced getExp.
    expBarMC->setGetExp(getExp);

    // Counted after addIkesu, so a fish caught in this very battle is included.
    if (eventIs(sm, 34, SM::EVENT_STAT_HASSEI) && sm.cntIkesuFishNum(SM::OTUKAI_MANBOU_NO) >= 1)
        sm.setEventManbouTuttaFlg();
    sm.checkZissekiBattleResultAll(enemyNo);
    sm.onFlush("battleResult");
}

// The second form takes its level from a constant and not from the fish table. The player's level
// is the one from before this win's level-ups, so bossFlg and firstDispLevel must be set first.
int BattleResultPop::expKeisan() const {
    const int E = bossFlg == SM::BOSS_UOGAMI_2 ? SM::UOGAMI_2_LEVEL
                                               : Main::root().pro->dataTables.getFishDataLevel(enemyNo);
    return expKeisanOf(E, firstDispLevel);
}

// Resets the shown gain to what leads exactly to the start of the level now held. If that level
// began at a total of 400 and the bar started at 150, getExp becomes 250. It needs setFirstDisp to
// have run, and the two level-ups before it make sure that a lower level exists.
void BattleResultPop::maxLevelUpStoper() {
    SM& sm = Main::root().pro->statusManager;
    sm.setLevelUpMaxStoper();
    getExp = threshold(sm.playerLevel - 1) - expBarMC->currentExpFirst;
}

// Both numbers are drawn even when the first one loses, so a lottery always uses two draws of the
// source. A win is only held in fields here; play_loop turns it into the owner's request when the
// harpoon is raised.
void BattleResultPop::urokoChusen() {
    rt::Random& r = random ? *random : rt::Runtime::current().random();
    const int t = Tutility::getRandom(r, 1, 100);
    const int rr = Tutility::getRandom(r, 1, 100);
    const Uroko u =
        urokoChusenOf(loupeEnabledFlg, t, rr, Main::root().pro->dataTables.getFishDataLevel(enemyNo));
    if (!u.won) return;
    urokoSyubetsu = u.kind;
    urokoNum = u.num;
    urokoGetFlg = 1;
}

// The boss number is judged before the enemy number, so a listed boss keeps its own sound and
// silence whatever fish it is. BOSS_UOGAMI is kept out of both groups: it gets the ordinary win
// sound and the music plays on, as its second form is still to come.
void BattleResultPop::winSound() {
    auto& sound = *Main::root().soundMaster;
    switch (bossFlg) {
        case SM::BOSS_HOKORA_1:
        case SM::BOSS_HOKORA_2:
        case SM::BOSS_HOKORA_3:
        case SM::BOSS_HOKORA_4:
        case SM::BOSS_UOGAMI_2:
        case SM::BOSS_LAST_KAME:
            sound.playSE("SE_nusi_win");
            sound.stopBGM();
            return;
        case SM::BOSS_KAIZOKU_2:
        case SM::BOSS_KAIZOKU_3:
        case SM::BOSS_KAIZOKU_4:
        case SM::BOSS_KOTEI_FISH_1:
        case SM::BOSS_KOTEI_FISH_2:
        case SM::BOSS_KOTEI_FISH_3:
        case SM::BOSS_KOTEI_FISH_4:
        case SM::BOSS_KOTEI_FISH_5:
        case SM::BOSS_KOTEI_FISH_6:
        case SM::BOSS_KOTEI_FISH_MAGURO:
            sound.playSE("SE_chuboss_win");
            sound.stopBGM();
            return;
        default:
            break;
    }
    if (bossFlg != SM::BOSS_UOGAMI && enemyNo >= SM::MIDBOSS_1 && enemyNo <= MIDBOSS_LAST) {
        sound.playSE("SE_chuboss_win");
        sound.playBGM("BGM_hokora");
        return;
    }
    sound.playSE("SE_batoru_kati");
}

// A quadratic curve in r, the share of the way still to go, which shrinks by a fifth each frame.
// The first frame has r = 0.8 and weighs start, relay and end by 0.64, 0.32 and 0.04. r never
// reaches 0, so play_loop needs a distance at which to end the flight. A flight of length 0
// returns the target at once and avoids the division.
rt::Point BattleResultPop::nextPoint() {
    if (moveDisMax == 0) return _endValue;
    moveDis *= MOVE_ACCELERATION;
    const double r = moveDis / moveDisMax;
    return {r * r * _startValue.x + 2 * r * (1 - r) * relayValue.x + (1 - r) * (1 - r) * _endValue.x,
            r * r * _startValue.y + 2 * r * (1 - r) * relayValue.y + (1 - r) * (1 - r) * _endValue.y};
}

void BattleResultPop::play_loop() {
    BasePop::play_loop();
    const int fps = Main::root().fps;
    if (fishInMC) fishInMC->play_loop();

    if (fishAnimFlg == 1) {
        _currentValue = nextPoint();
        fish->setX(_currentValue.x);
        fish->setY(_currentValue.y);
        // Distances, not signed differences, so that a button on either side ends the flight
        // only on arrival; with the button left of and below the fish this is the same frame.
        const double dx = std::abs(fish->x() - _endValue.x);
        // With the relay's x halfway, dx is the starting gap times r. A gap of 300 is first within
        // 50 on frame 9 (about 40) and within 3 on frame 21 (about 2.8), which leaves 13 frames to
        // shrink by 0.1 each; the floor of 0 keeps the fish from turning over.
        if (dx <= FLIGHT_SHRINK_DX) {
            fish->setScaleX(std::max(0.0, fish->scaleX() - 0.1));
            fish->setScaleY(std::max(0.0, fish->scaleY() - 0.1));
        }
        if (dx <= FLIGHT_END_D) {
            // Leaving state 1 shuts this block, so the arrival is reported once. The flag is not
            // cleared here; that is left to the owner.
            fishAnimFlg = 3;
            ikesuArrived = true;
            gotoAndStop(totalFrames());
        }
    }

    if (_mc->currentFrame() == INNER_RAISE_FRAME) {
        resultElementMC->changeStat(ResultElementMC::STAT_AGE);
        winSound();
        if (urokoGetFlg == 1) {
            // Cleared as the request is made, so the toast is asked for once even if this frame is
            // met again.
            urokoGetFlg = 0;
            urokoTutiRequestKind = urokoSyubetsu;
            urokoTutiRequestNum = urokoNum;
        }
    } else if (resultStat == 0 && _mc->currentFrame() >= _mc->totalFrames()) {
        resultStat = 1;
    }

    // The stages run 1 bar, 2 pause before the level-up notice, 3 pause before the buttons, 4
    // finished; at 0 the inner clip is still playing. Without a level-up the buttons appear as
    // soon as the bar ends, and stage 3 merely shows them again.
    switch (resultStat) {
        case 1:
            expBarMC->play_loop();
            if (levelText->text() != std::to_string(expBarMC->level))
                levelText->setText(std::to_string(expBarMC->level));
            if (expBarMC->barAnimStat == ExpBarMC::STAT_END) {
                if (expBarMC->levelUpFlg > 0) {
                    resultStat = 2;
                } else {
                    resultStat = 3;
                    closeBtn->setVisible(true);
                    shareBtn->setVisible(true);
                }
            }
            break;
        case 2:
            // The count must exceed the limit: at 30 frames a second the notice is requested on
            // the 16th frame here, and the buttons follow on the 31st frame of stage 3. delayCnt
            // goes back to 0 so that stage 3 counts its full second.
            if (++delayCnt > fps * 0.5) {
                levelUpRequest = expBarMC->levelUpFlg;
                delayCnt = 0;
                resultStat = 3;
            }
            break;
        case 3:
            if (++delayCnt > fps) {
                closeBtn->setVisible(true);
                shareBtn->setVisible(true);
                resultStat = 4;
            }
            break;
        default:
            break;
    }
}

// The relay lies halfway across at the fish's own height, so the path sets off level and then
// bends to the target. From (0, 100) to (300, 500) it is (150, 100), the length is 500, and the
// first frame puts the fish at (60, 116). Both distances start equal, since nextPoint uses only
// their ratio.
void BattleResultPop::closePop(rt::Point target) {
    gotoAndPlay("close");
    Tutility::toEnabled(*this, false);
    fishAnimFlg = 1;
    _startValue = {fish->x(), fish->y()};
    _endValue = target;
    relayValue = {(_startValue.x + target.x) / 2, fish->y()};
    moveDis = moveDisMax = std::hypot(target.x - _startValue.x, target.y - _startValue.y);
}

// The parts are shut down while the dialog still holds them, then the base, and only then are the
// pointers dropped. play_loop uses the bar and the harpoon element without a null test, so it must
// not run after this.
void BattleResultPop::_delete() {
    if (resultElementMC) resultElementMC->_delete();
    if (fishInMC) fishInMC->_delete();
    if (expBarMC) expBarMC->_delete();
    if (rareMC) rareMC->_delete();
    if (fish) fish->removeChildren();
    BasePop::_delete();
    fishInMC.reset();
    resultElementMC.reset();
    expBarMC.reset();
    rareMC.reset();
    backGroundMC.reset();
}
