// StatusManager: order quests, their rewards and the quest roulette.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "Tables.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/StatusManagerShared.h"
#include "lib/Tutility.h"

namespace {

using namespace statusShared;
using SM = StatusManager;

// A comma list of a data cell as integers; an empty or non-numeric element reads 0.
std::vector<int> commaInts(std::string_view text) {
    // For example "12,,x,3.9" gives 12, 0, 0, 3. Positions are kept, which matters to callers that
    // pair two lists by index.
    std::vector<int> out;
    // An empty text gives an empty list; without this return the loop would yield a single 0.
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(',', start);
        // A copy is made because strtod needs a terminated string, which a string_view does not
        // promise.
        std::string part(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        char* stop = nullptr;
        const double d = std::strtod(part.c_str(), &stop);
        // If stop has not moved, no number was read. The isfinite test also turns "inf" and "nan"
        // into 0, and trunc drops the fraction toward zero.
        out.push_back(
            stop != part.c_str() && std::isfinite(d)
                ? clampInt(static_cast<long long>(std::trunc(d)), std::numeric_limits<int>::min(), INT_TOP)
                : 0);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// Quest candidates are QuestData rows 1 to 41; the last two rows are the tutorial's.
constexpr int QUEST_CANDIDATE_ROWS = SM::QUEST_DATA_ROW - 2;
// The event number whose state chusenQuestHosyu checks before it hands out third-grade rewards.
constexpr int QUEST_KEY_ITEM_GRADE = 74;
// Order quest elements.
constexpr std::size_t OQ_STAT = 0, OQ_QUEST = 1, OQ_FISH = 2, OQ_NUM = 4, OQ_FIELD = 5, OQ_CHARA = 6,
                      OQ_LEVEL = 8, OQ_KIND = 9, OQ_AMOUNT = 10;

}  // namespace

// A source set in randomSource takes precedence over the runtime's, so the draws can be steered
// from outside.
rt::Random& StatusManager::random() {
    return randomSource ? *randomSource : rt::Runtime::current().random();
}

// Both bounds can come up: callers use draw(1, 3) - 1 to index three entries and draw(0, size - 1)
// to index a vector.
int StatusManager::draw(int min, int max) {
    return Tutility::getRandom(random(), min, max);
}

// A raised flag means the slot is waiting to be redrawn, so questRequesters ignores the requester
// it still holds. An unknown slot reads false.
bool StatusManager::orderResetFlg(int slot) const {
    switch (slot) {
        case 1:
            return orderReset1Flg != 0;
        case 2:
            return orderReset2Flg != 0;
        case 3:
            return orderReset3Flg != 0;
        default:
            return false;
    }
}

void StatusManager::setOrderResetFlg(int slot, int value) {
    if (slot == 1) orderReset1Flg = value;
    if (slot == 2) orderReset2Flg = value;
    if (slot == 3) orderReset3Flg = value;
}

// Lists the field and character pairs that may ask for this quest: their area must have been
// reached, and no other active order may use the same pair. index is the slot being filled, so it
// does not block itself.
std::vector<std::pair<int, int>> StatusManager::questRequesters(int quest, int index) {
    std::vector<std::pair<int, int>> pairs;
    if (!pro_) return pairs;
    Tables& t = pro_->dataTables;
    const std::vector<int> fields = commaInts(t.getQuestDataIraiMobuField(quest));
    const std::vector<int> chars = commaInts(t.getQuestDataIraiMobuNo(quest));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int field = fields[i];
        // Fields and characters are parallel lists; a field without a partner gets character 0.
        const int chara = i < chars.size() ? chars[i] : 0;
        // Two lookups lead from the pair to its area number and from there to the row that indexes
        // areaToutatsuVec.
        const int areaRow =
            t.getFieldAreaDataAreaNoMatchIndex(t.getFieldCharacterDataFieldCharMatchaAreaNo(field, chara));
        const int* reached = elementAt(areaToutatsuVec, areaRow);
        if (!reached || *reached != 1) continue;
        bool taken = false;
        for (int other = 1; other <= ORDER_QUEST_NUM_MAX; ++other) {
            // Slots flagged for a redraw are passed over, as their old requester is about to be
            // replaced.
            if (other == index || orderResetFlg(other)) continue;
            const auto& slot = orderQuestVec[static_cast<std::size_t>(other)];
            if (slot[OQ_FIELD] == field && slot[OQ_CHARA] == chara) taken = true;
        }
        if (!taken) pairs.emplace_back(field, chara);
    }
    return pairs;
}

// A fish qualifies when its enabled flag is 1 and its level is less than ten above the player's:
// at player level 5, fish up to level 14.
std::vector<int> StatusManager::questFish(int quest) {
    std::vector<int> fish;
    if (!pro_) return fish;
    Tables& t = pro_->dataTables;
    for (int f : commaInts(t.getQuestDataTaisyouSakana(quest))) {
        const int* enabled = elementAt(fishEnabledVec, f);
        if (enabled && *enabled == 1 && t.getFishDataLevel(f) < playerLevel + 10) fish.push_back(f);
    }
    return fish;
}

// Draws quests at random until one has a requester and, for a fish quest, a suitable fish. Each
// unsuitable quest leaves the candidate list, so the loop ends after as many passes as there were
// candidates at most.
void StatusManager::reloadQuest(int index, int /*zyuhukuCheckMode*/, int firstReloadMode) {
    if (index < 1 || index > ORDER_QUEST_NUM_MAX || !pro_) {
        logWarning("reloadQuest() @ no quest slot " + std::to_string(index) + "; ignored");
        return;
    }
    Tables& t = pro_->dataTables;
    auto& slot = orderQuestVec[static_cast<std::size_t>(index)];
    // All elements go back to 0 first, the state included, so nothing of the old order survives
    // even when no quest fits.
    slot.assign(ORDER_QUEST_ELEMENT_NUM_MAX, 0);

    std::vector<int> candidates;
    for (int r = 1; r <= QUEST_CANDIDATE_ROWS; ++r) candidates.push_back(t.getQuestDataNo(r));
    bool firstPick = true;
    while (!candidates.empty()) {
        const int count = static_cast<int>(candidates.size());
        // With firstReloadMode at 1 the first pick comes from the first six candidates. If that
        // quest is rejected, later picks use the whole remaining list.
        const int p = (firstPick && firstReloadMode == 1) ? draw(1, std::min(6, count)) : draw(1, count);
        firstPick = false;
        // p counts from 1, hence the step back by one.
        const auto at = candidates.begin() + (p - 1);
        const int quest = *at;

        const auto pairs = questRequesters(quest, index);
        const bool fishQuest = t.getQuestDataQuestSyubetu(quest) == QUEST_SYUBETU_SAKANA;
        const std::vector<int> fish = fishQuest ? questFish(quest) : std::vector<int>{};
        // Both lists must hold something here, as the draws below index them with size - 1 as the
        // upper bound.
        if (pairs.empty() || (fishQuest && fish.empty())) {
            candidates.erase(at);
            continue;
        }

        slot[OQ_QUEST] = quest;
        const auto& requester = pairs[static_cast<std::size_t>(draw(0, static_cast<int>(pairs.size()) - 1))];
        slot[OQ_FIELD] = requester.first;
        slot[OQ_CHARA] = requester.second;
        if (fishQuest) {
            // The fish goes in first because the level lookup two lines on reads it from the slot.
            slot[OQ_FISH] = fish[static_cast<std::size_t>(draw(0, static_cast<int>(fish.size()) - 1))];
            slot[OQ_NUM] = draw(1, 3);
            slot[OQ_LEVEL] = t.getFishDataLevel(slot[OQ_FISH]);
            // The reward is worked out from the slot, so quest, fish, number and level must be
            // filled in before this call.
            chusenQuestHosyu(index, firstReloadMode);
        } else {
            // The grade is drawn evenly among those open to the player, looking back one step, or
            // two from level 60: at level 45 it is 20 or 40, at 60 or more 20, 40 or 60. Below 20
            // it is always 1.
            int grade = 1;
            if (playerLevel >= 60)
                grade = std::array<int, 3>{20, 40, 60}[static_cast<std::size_t>(draw(1, 3) - 1)];
            else if (playerLevel >= 40)
                grade = draw(1, 2) == 1 ? 20 : 40;
            else if (playerLevel >= 20)
                grade = draw(1, 2) == 1 ? 1 : 20;
            slot[OQ_LEVEL] = grade;
            // A higher grade asks for more goods; default stands for grade 60.
            switch (grade) {
                case 1:
                    slot[OQ_NUM] = draw(1, 2);
                    break;
                case 20:
                    slot[OQ_NUM] = draw(3, 9);
                    break;
                case 40:
                    slot[OQ_NUM] = draw(10, 19);
                    break;
                default:
                    slot[OQ_NUM] = draw(20, 35);
                    break;
            }
            // Item errands pass 0, so the fixed first reward of firstReloadMode applies to fish
            // quests alone.
            chusenQuestHosyu(index, 0);
        }
        onFlush("reloadQuest");
        return;
    }
    // Reached when the candidates have run out. The slot was cleared above, so it holds zeros.
    logWarning("reloadQuest() @ no quest can be offered in slot " + std::to_string(index) +
               "; the slot stays empty");
    onFlush("reloadQuest");
}

// Picks the reward kind and amount for the order in this slot. Two money amounts are prepared
// first, then the kind is drawn and adjusted, and last the amount is set to suit the final kind.
void StatusManager::chusenQuestHosyu(int index, int firstReloadMode) {
    if (index < 1 || index > ORDER_QUEST_NUM_MAX || !pro_) return;
    Tables& t = pro_->dataTables;
    auto& slot = orderQuestVec[static_cast<std::size_t>(index)];
    const int quest = slot[OQ_QUEST];
    const double n = slot[OQ_NUM];
    // This one draw decides between the lower and higher rate for money1, with an even chance;
    // money2 does not depend on it.
    const int r = draw(1, 100);

    const bool fishQuest = t.getQuestDataQuestSyubetu(quest) == QUEST_SYUBETU_SAKANA;
    int category = 0;
    double money1 = 0;
    double money2 = 0;
    if (fishQuest) {
        const double price = t.getFishDataSellMax(slot[OQ_FISH]);
        // The base price is added once and the rate applies per fish: at price 100 for 2 fish,
        // money1 is 340 or 400 and money2 is 500.
        money1 = r <= 50 ? price + price * 1.2 * n : price + price * 1.5 * n;
        money2 = price + price * 2 * n;
    } else {
        const auto goods = getQuestWatasumono(quest);
        category = goods[0];
        const int item = goods[1];
        double price = 0;
        switch (category) {
            case ITEM_CATEGORY_BENRI:
                price = t.getItem1DataPrice(item);
                break;
            case ITEM_CATEGORY_BATTLE:
                price = t.getItem2DataPrice(item);
                break;
            case ITEM_CATEGORY_KAIHUKU:
                price = t.getItem3DataPrice(item);
                break;
            case ITEM_CATEGORY_TAKARAMONO:
                price = t.getItem4DataPrice(item);
                break;
            default:
                break;
        }
        struct Rates {
            double low, high, second;
        };
        // These rates hold for grade 1; the cases below replace them for higher grades.
        Rates rates{0.8, 1, 1.2};
        switch (slot[OQ_LEVEL]) {
            case 20:
                rates = {1, 1.1, 1.25};
                break;
            case 40:
                rates = {1.1, 1.25, 1.4};
                break;
            case 60:
                rates = {1.2, 1.5, 2};
                break;
            default:
                break;
        }
        // At price 50 for 10 items of grade 20, money1 is 500 or 550 and money2 is 625.
        money1 = price * n * (r <= 50 ? rates.low : rates.high);
        money2 = price * n * rates.second;
    }

    const int tDraw = draw(0, 214);
    // The last kind is the fallback for a draw larger than the sum of all weights.
    int kind = static_cast<int>(questHousyuKakurituVec.size());
    int sum = 0;
    for (std::size_t k = 0; k < questHousyuKakurituVec.size(); ++k) {
        sum += questHousyuKakurituVec[k];
        // The weights are added up until they reach the draw: with weights 50 and 30, a draw of 60
        // passes 50 and stops at 80, giving kind 2. Kinds count from 1, the vector from 0.
        if (sum >= tDraw) {
            kind = static_cast<int>(k) + 1;
            break;
        }
    }
    // The kind is still drawn above and then overruled, so the number of draws does not depend on
    // the mode.
    if (firstReloadMode == 1) kind = QUE_HOSHU_MONEY_2;
    const bool toolErrand = !fishQuest && category == ITEM_CATEGORY_BENRI;
    // Errands for ITEM_CATEGORY_BENRI goods do not pay in money. This has to follow the line
    // above, so that a forced money reward is turned into pearls too.
    if (toolErrand && (kind == QUE_HOSHU_MONEY || kind == QUE_HOSHU_MONEY_2)) kind = QUE_HOSHU_SINZYU;
    // Until the event has ended, a third-grade reward drops to the code just below it. This needs
    // each of these four codes to stand directly after its lower grade.
    if (getEventStat(QUEST_KEY_ITEM_GRADE) != EVENT_STAT_END) {
        if (kind == QUE_HOSHU_UOBITAN_3 || kind == QUE_HOSHU_HERU_3 || kind == QUE_HOSHU_ESA_3 ||
            kind == QUE_HOSHU_LOUPE_3)
            --kind;
    }

    // The value is limited before the cast because converting a double outside the integer's range
    // is undefined; the fraction is cut, so 499.9 gives 499.
    auto whole = [](double v) {
        return clampInt(static_cast<long long>(std::trunc(std::clamp(v, -2e9, 2e9))),
                        std::numeric_limits<int>::min(), INT_TOP);
    };
    // Kinds not handled below are given as a single unit.
    int amount = 1;
    if (kind == QUE_HOSHU_MONEY) {
        amount = whole(money1);
    } else if (kind == QUE_HOSHU_MONEY_2) {
        amount = whole(money2);
    } else if (kind == QUE_HOSHU_SINZYU) {
        // Harder errands pay more pearls: 5 to 10 at grade 40 and 10 to 15 at grade 60, against 1
        // to 5 elsewhere.
        if (toolErrand && slot[OQ_LEVEL] == 40)
            amount = draw(5, 10);
        else if (toolErrand && slot[OQ_LEVEL] == 60)
            amount = draw(10, 15);
        else
            amount = draw(1, 5);
    }
    slot[OQ_KIND] = kind;
    slot[OQ_AMOUNT] = amount;
}

// Fills slot 1 with the fixed tutorial order and draws nothing at random. Without pro_ the fish,
// field and level stay 0, while the constant elements are still set.
void StatusManager::reloadQuestFirst() {
    setQuestTutorialStep(STAT_QUEST_TUT_HASSEICHU);
    auto& slot = orderQuestVec[1];
    slot.assign(ORDER_QUEST_ELEMENT_NUM_MAX, 0);
    slot[OQ_QUEST] = QUEST_TUT_DATA_1;
    if (pro_) {
        Tables& t = pro_->dataTables;
        const std::vector<int> fish = commaInts(t.getQuestDataTaisyouSakana(QUEST_TUT_DATA_1));
        const std::vector<int> fields = commaInts(t.getQuestDataIraiMobuField(QUEST_TUT_DATA_1));
        slot[OQ_FISH] = fish.empty() ? 0 : fish[0];
        slot[OQ_FIELD] = fields.empty() ? 0 : fields[0];
        slot[OQ_LEVEL] = t.getFishDataLevel(slot[OQ_FISH]);
    }
    slot[OQ_NUM] = QUEST_TUT_DATA_4;
    slot[OQ_CHARA] = QUEST_TUT_DATA_6;
    slot[OQ_KIND] = QUE_HOSHU_HERU_2;
    slot[OQ_AMOUNT] = 1;
    onFlush("reloadQuestFirst");
}

void StatusManager::reloadQuestAll() {
    // All flags go up before the first redraw, so slot 1 is not limited by the outgoing orders in
    // 2 and 3. Each flag drops once its slot is filled, so slot 3 then avoids the new requesters
    // of 1 and 2.
    for (int s = 1; s <= ORDER_QUEST_NUM_MAX; ++s) setOrderResetFlg(s, 1);
    for (int s = 1; s <= ORDER_QUEST_NUM_MAX; ++s) {
        reloadQuest(s, QUEST_ZYUHUKU_CHK_ALL);
        setOrderResetFlg(s, 0);
    }
}

// The other slots keep their flags down, so their requesters stay taken while this one is redrawn.
void StatusManager::reloadQuestOne(int index, int firstReloadMode) {
    setOrderResetFlg(index, 1);
    reloadQuest(index, QUEST_ZYUHUKU_CHK_UP, firstReloadMode);
    setOrderResetFlg(index, 0);
}

void StatusManager::changeQuestStat(int index, int stat) {
    if (index < 1 || index > ORDER_QUEST_NUM_MAX) {
        logWarning("changeQuestStat() @ no quest slot " + std::to_string(index) + "; ignored");
        return;
    }
    orderQuestVec[static_cast<std::size_t>(index)][OQ_STAT] = stat;
    onFlush("changeQuestStat");
}

// Moves the order to its next state and takes the requested goods. Nothing here tests whether
// enough is held, so a caller should compare getQuestGoodsNum with the requested number first.
void StatusManager::questClearSyori(int orderIndex) {
    if (orderIndex < 1 || orderIndex > ORDER_QUEST_NUM_MAX) {
        logWarning("questClearSyori() @ no quest slot " + std::to_string(orderIndex) + "; ignored");
        return;
    }
    // The state changes even without pro_, in which case no goods are taken.
    changeQuestStat(orderIndex, QUEST_STAT_TASSEIMAE);
    const auto& slot = orderQuestVec[static_cast<std::size_t>(orderIndex)];
    if (!pro_) return;
    Tables& t = pro_->dataTables;
    if (t.getQuestDataQuestSyubetu(slot[OQ_QUEST]) == QUEST_SYUBETU_SAKANA) {
        minusFish(slot[OQ_FISH], slot[OQ_NUM]);
    } else {
        const auto [category, itemNo] = getQuestWatasumono(slot[OQ_QUEST]);
        minusItem(category, itemNo, slot[OQ_NUM]);
    }
}

// An unknown category or an item number outside the vector counts as 0 held.
int StatusManager::getItemNum(int category, int itemNo) const {
    const std::vector<int>* held = category == ITEM_CATEGORY_BENRI        ? &getItem1Vec
                                   : category == ITEM_CATEGORY_BATTLE     ? &getItem2Vec
                                   : category == ITEM_CATEGORY_KAIHUKU    ? &getItem3Vec
                                   : category == ITEM_CATEGORY_TAKARAMONO ? &getItem4Vec
                                                                          : nullptr;
    return held && itemNo >= 0 && static_cast<std::size_t>(itemNo) < held->size()
               ? (*held)[static_cast<std::size_t>(itemNo)]
               : 0;
}

// The cell holds category and item number in that order, so "2,15" gives {2, 15}. A missing part
// reads 0, and minusItem ignores a category it does not know.
std::array<int, 2> StatusManager::getQuestWatasumono(int questNo) const {
    if (!pro_) return {0, 0};
    const std::vector<int> goods = commaInts(pro_->dataTables.getQuestDataWatasumono(questNo));
    return {goods.empty() ? 0 : goods[0], goods.size() > 1 ? goods[1] : 0};
}

// Counts what the player holds toward the order: fish in the preserve for a fish quest, otherwise
// the item asked for. A bad slot number gives 0.
int StatusManager::getQuestGoodsNum(int orderIndex) const {
    if (orderIndex < 1 || static_cast<std::size_t>(orderIndex) >= orderQuestVec.size() || !pro_) return 0;
    const auto& slot = orderQuestVec[static_cast<std::size_t>(orderIndex)];
    if (pro_->dataTables.getQuestDataQuestSyubetu(slot[OQ_QUEST]) == QUEST_SYUBETU_SAKANA)
        return cntIkesuFishNum(slot[OQ_FISH]);
    const auto [category, itemNo] = getQuestWatasumono(slot[OQ_QUEST]);
    return getItemNum(category, itemNo);
}

void StatusManager::setQuestTutorialStep(int step) {
    questTutorialFlg = step;
    onFlush("setQuestTutorialStep");
}

// -1 is a signal to add one, not an amount; another n replaces the stock. From 3, -1 gives 4 and 0
// gives 0.
void StatusManager::addRouletteStumpStock(int n) {
    if (n == -1) {
        ++rouletteStumpStock;
        return;
    }
    rouletteStumpStock = n;
    onFlush("addRouletteStumpStock");
}

void StatusManager::addRouletteCntAll() {
    ++rouletteCountAll;
}

// Counts the spins since the last power-up; clear at 1 starts again from 0.
void StatusManager::addRouletteHazureCnt(int clear) {
    rouletteHazureCnt = clear == 1 ? 0 : rouletteHazureCnt + 1;
}

// Opens the fish that appear in an area. An area without a row in the table changes nothing.
void StatusManager::setFishEnabled(int areaNo) {
    if (!pro_) return;
    Tables& t = pro_->dataTables;
    const int row = t.getEnemySyutugenDataAreaNoMatchIndex(areaNo);
    if (row == BLANK_NO) return;
    for (int fish : commaInts(t.getEnemySyutugenDataSyutugenFish(row))) {
        // An empty list element reads 0, which is no fish.
        const int* flag = elementAt(fishEnabledVec, fish);
        // Flags already set are skipped, which saves a report to onFlush for each known fish when
        // an area is visited again.
        if (fish >= 1 && flag && *flag == 0) setFishEnabledVec(fish);
    }
}

void StatusManager::setFishEnabledVec(int fishNo) {
    int* flag = elementAt(fishEnabledVec, fishNo, "setFishEnabledVec");
    if (!flag) return;
    *flag = 1;
    onFlush("setFishEnabledVec");
}

// Item and pearl prizes are granted at once. A power-up is just noted in roulettePowUpPending, and
// powerUpEndSyori starts its countdown later.
void StatusManager::rouletteStopSyori(int kakuteiNo) {
    switch (kakuteiNo) {
        case QUE_ROULETTE_SINZYU:
            addPearl(10);
            break;
        case QUE_ROULETTE_UOBITAN:
            addItem2(ITEM_BATTLE_UOBITAN_1, 3);
            break;
        case QUE_ROULETTE_HERU:
            addItem2(ITEM_BATTLE_HERU_1, 3);
            break;
        case QUE_ROULETTE_ESA:
            addItem1(ITEM_BENRI_ESA_1, 3);
            break;
        case QUE_ROULETTE_LOUPE:
            addItem1(ITEM_BENRI_LOUPE_1, 3);
            break;
        default:
            break;
    }
    addRouletteCntAll();
    // The test has no upper end, so it relies on the power-up codes being the highest of the
    // roulette codes.
    const bool powerUp = kakuteiNo >= QUE_ROULETTE_POWUP_SUTAMINA;
    addRouletteHazureCnt(powerUp ? 1 : 0);
    roulettePowUpPending = powerUp ? kakuteiNo : 0;
    // The stamps are used up by the spin, so the stock goes back to 0 whatever the prize was.
    addRouletteStumpStock(0);
}

// Maps two ranges of codes, from the roulette and from quest rewards, onto the same kinds 1 to 4;
// the second code of either range gives 2. The codes in a range must be consecutive and in the
// same order as the cases in powerUpEndSyori.
int StatusManager::powerUpKindOf(int code) {
    if (code >= QUE_ROULETTE_POWUP_SUTAMINA && code <= QUE_ROULETTE_POWUP_SELL)
        return code - QUE_ROULETTE_POWUP_SUTAMINA + 1;
    if (code >= QUE_HOSHU_POWUP_SUTAMINA && code <= QUE_HOSHU_POWUP_SELL)
        return code - QUE_HOSHU_POWUP_SUTAMINA + 1;
    return 0;
}

// A power-up from the roulette lasts 300 seconds and one from a quest 120. The ranges must match
// those in powerUpKindOf, or a valid kind would get 0 seconds.
int StatusManager::powerUpSecondsOf(int code) {
    if (code >= QUE_ROULETTE_POWUP_SUTAMINA && code <= QUE_ROULETTE_POWUP_SELL) return 300;
    if (code >= QUE_HOSHU_POWUP_SUTAMINA && code <= QUE_HOSHU_POWUP_SELL) return 120;
    return 0;
}

// Starts the countdown for a power-up code. The seconds replace what is left of a running one and
// are not added to it.
void StatusManager::powerUpEndSyori(int code, int questSlot) {
    const int seconds = powerUpSecondsOf(code);
    switch (powerUpKindOf(code)) {
        case 1:
            powerUpMamoriInterval = seconds;
            break;
        case 2:
            powerUpTuriunInterval = seconds;
            break;
        case 3:
            powerUpTakarabakoInterval = seconds;
            break;
        case 4:
            powerUpSellInterval = seconds;
            break;
        default:
            logWarning("powerUpEndSyori() @ code " + std::to_string(code) + " is no power-up; ignored");
            // Leaving here keeps an unknown code from redrawing a quest or clearing the pending
            // prize.
            return;
    }
    // A quest reward also frees its order slot for a new quest. A questSlot outside 1 to
    // ORDER_QUEST_NUM_MAX starts the power-up without touching the orders.
    if (code >= QUE_HOSHU_POWUP_SUTAMINA && questSlot >= 1 && questSlot <= ORDER_QUEST_NUM_MAX) {
        orderQuestVec[static_cast<std::size_t>(questSlot)][OQ_STAT] = QUEST_STAT_IRAIMAE;
        reloadQuestOne(questSlot);
    }
    // Comparing with the first reward code is enough to tell the sources apart, as powerUpKindOf
    // has let no other codes through; it needs the roulette codes to be the lower range.
    if (code < QUE_HOSHU_POWUP_SUTAMINA) roulettePowUpPending = 0;
    onFlush("powerUpEndSyori");
}

// Turns a chest code into one unit of its prize; an unknown code gives nothing.
void StatusManager::takarabakoItemGet(int code) {
    switch (code) {
        case TAKARABAKO_ITEM_ESA:
        case TAKARABAKO_ITEM_ESA_2:
        case TAKARABAKO_ITEM_ESA_3:
            // The hundreds of the code give the grade as an offset from the first item: a code
            // from 100 to 199 adds 1. The grades of an item must therefore have consecutive item
            // numbers.
            addItem1(ITEM_BENRI_ESA_1 + code / 100, 1);
            break;
        case TAKARABAKO_ITEM_LOUPE:
        case TAKARABAKO_ITEM_LOUPE_2:
        case TAKARABAKO_ITEM_LOUPE_3:
            addItem1(ITEM_BENRI_LOUPE_1 + code / 100, 1);
            break;
        case TAKARABAKO_ITEM_UOBITA:
        case TAKARABAKO_ITEM_UOBITA_2:
        case TAKARABAKO_ITEM_UOBITA_3:
            addItem2(ITEM_BATTLE_UOBITAN_1 + code / 100, 1);
            break;
        case TAKARABAKO_ITEM_HERU:
        case TAKARABAKO_ITEM_HERU_2:
        case TAKARABAKO_ITEM_HERU_3:
            addItem2(ITEM_BATTLE_HERU_1 + code / 100, 1);
            break;
        case TAKARABAKO_ITEM_SINZYU:
            addPearl(1);
            break;
        case TAKARABAKO_ITEM_UROKO:
            addItem4(ITEM_TAKARAMONO_UROKO_1, 1);
            break;
        case TAKARABAKO_ITEM_UROKO2:
            addItem4(ITEM_TAKARAMONO_UROKO_2, 1);
            break;
        default:
            break;
    }
}
