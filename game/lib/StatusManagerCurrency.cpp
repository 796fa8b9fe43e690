// StatusManager: currencies, items, equipment, gacha state, level and life.
#include <algorithm>
#include <limits>

#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/StatusManagerShared.h"

using namespace statusShared;

// Jumps straight to LEVEL_MAX, while levelUp moves by steps. Current life and experience are not
// touched, just the level and, when pro_ is set, the life maximum and interval.
void StatusManager::FixTheLevel() {
    playerLevel = LEVEL_MAX;
    if (pro_) {
        // The new maximum is in place before setLifeInterval runs, in the same order as in
        // levelUp.
        playerLifeMax = pro_->dataTables.getRankDataBaseHP(LEVEL_MAX);
        pro_->setLifeInterval();
    }
    onFlush("FixTheLevel");
}

// BLANK_NO means "leave this slot as it is", so a caller can change one piece of equipment by
// passing BLANK_NO for the other three.
void StatusManager::setSoubi(int head, int body, int mori, int friendNo) {
    if (head != BLANK_NO) playerSoubiHead = head;
    if (body != BLANK_NO) playerSoubiBody = body;
    if (mori != BLANK_NO) playerSoubiMori = mori;
    if (friendNo != BLANK_NO) playerSoubiFriend = friendNo;
    onFlush("setSoubi");
}

// Unlike setSoubi this stores all four numbers as given, BLANK_NO included, and leaves the worn
// equipment alone.
void StatusManager::setTaihomaeNo(int head, int body, int mori, int friendNo) {
    taihoMaeSoubiHead = head;
    taihoMaeSoubiBody = body;
    taihoMaeSoubiMori = mori;
    taihoMaeSoubiFriend = friendNo;
    onFlush("setTaihomaeNo");
}

// The four setters differ just in the ownership vector and in the checkZisseki method handed to
// ownSoubi, which holds the shared rule.
void StatusManager::setGetSoubiHead(int itemNo, int remove) {
    ownSoubi(getKisekaeHeadVec, itemNo, remove, &StatusManager::checkZissekiSoubiAtama, "setGetSoubiHead");
}
void StatusManager::setGetSoubiBody(int itemNo, int remove) {
    ownSoubi(getKisekaeBodyVec, itemNo, remove, &StatusManager::checkZissekiSoubiBody, "setGetSoubiBody");
}
void StatusManager::setGetSoubiFriend(int itemNo, int remove) {
    ownSoubi(getKisekaeFriendVec, itemNo, remove, &StatusManager::checkZissekiSoubiFriend,
             "setGetSoubiFriend");
}
void StatusManager::setGetSoubiMori(int itemNo, int remove) {
    ownSoubi(getMoriVec, itemNo, remove, &StatusManager::checkZissekiSoubiMori, "setGetSoubiMori");
}

// Acts on changes of ownership alone. Gaining an item already owned, or removing one not owned,
// does not call the family method, so repeated calls cannot count twice.
void StatusManager::ownSoubi(std::vector<int>& owned, int itemNo, int remove,
                             void (StatusManager::*family)(int), std::string_view op) {
    // The flag is changed before the family method runs, so that method sees the new ownership. It
    // receives 0 for a gain and 1 for a removal.
    if (int* flag = elementAt(owned, itemNo, op)) {
        if (remove == 0 && *flag == 0) {
            *flag = 1;
            (this->*family)(0);
        } else if (remove == 1 && *flag == 1) {
            *flag = 0;
            (this->*family)(1);
        }
    }
    onFlush(std::string(op));
}

// Despite the name, a positive delta heals and a negative one hurts. With life 80 of 100, +50
// gives 100 and -200 gives 0.
void StatusManager::addPlayerDamage(int delta) {
    const long long next = static_cast<long long>(playerLife) + delta;
    // The upper bound is raised to at least 0 so that the clamp range stays valid even if the life
    // maximum is negative.
    playerLife = clampInt(next, 0, std::max(playerLifeMax, 0));
}

// The sign of n picks the log, which receives a positive amount either way; 0 is logged nowhere.
void StatusManager::addMoney(int n) {
    if (n > 0)
        addLogGetAllMoney(n);
    else if (n < 0)
        addLogUseAllMoney(-n);
    // The clamp comes after the logging, so the log takes the full n even where the balance stops
    // at a limit: with 30 held, -100 logs 100 used and leaves 0.
    money = std::clamp(money + n, 0.0, static_cast<double>(MONEY_MAX));
    onFlush("addMoney");
}

// Gains and uses go to separate logs, as in addMoney, and the log again takes n before the cap is
// applied.
void StatusManager::addPearl(int n) {
    if (n > 0)
        addLogGetAllSinzyu(n);
    else if (n < 0)
        addLogUseAllSinzyu(-n);
    pearl = std::min(pearl + n, static_cast<double>(PEARL_MAX));
    onFlush("addPearl");
}

void StatusManager::addAdSkipTicketOtameshi(int n) {
    adSkipTicketOtameshi = clampInt(static_cast<long long>(adSkipTicketOtameshi) + n, 0, INT_TOP);
    onFlush("addAdSkipTicketOtameshi");
}

void StatusManager::addAdSkipTicketStock(int n, int set) {
    // With set at 1 the stock becomes n, otherwise n is added; either way the result is held at 0
    // or more.
    const long long next = set == 1 ? n : static_cast<long long>(adSkipTicketStock) + n;
    adSkipTicketStock = clampInt(next, 0, INT_TOP);
    onFlush("addAdSkipTicketStock");
}

void StatusManager::addGachaTicket(int n) {
    gachaTicket = clampInt(static_cast<long long>(gachaTicket) + n, std::numeric_limits<int>::min(), INT_TOP);
    onFlush("addGachaTicket");
}

// Shared by the four item adders. The count stays from 0 to max, so taking 5 from 3 leaves 0 and a
// gain above max is lost. op names the calling method in both elementAt and onFlush.
void StatusManager::addHeld(std::vector<int>& held, int itemNo, int n, int max, std::string_view op) {
    if (int* count = elementAt(held, itemNo, op))
        *count = clampInt(static_cast<long long>(*count) + n, 0, max);
    onFlush(std::string(op));
}

void StatusManager::addItem1(int itemNo, int n) {
    addHeld(getItem1Vec, itemNo, n, ITEM_MAX, "addItem1");
}
void StatusManager::addItem2(int itemNo, int n) {
    addHeld(getItem2Vec, itemNo, n, ITEM_MAX, "addItem2");
}
void StatusManager::addItem3(int itemNo, int n) {
    addHeld(getItem3Vec, itemNo, n, ITEM_MAX, "addItem3");
}

void StatusManager::addItem4(int itemNo, int n) {
    // The two scale items are counted in their own logs and have a separate cap, UROKO_MAX.
    const bool scale = itemNo == ITEM_TAKARAMONO_UROKO_1 || itemNo == ITEM_TAKARAMONO_UROKO_2;
    if (scale && n > 0) {
        if (itemNo == ITEM_TAKARAMONO_UROKO_1)
            addLogGetAllUroko(n);
        else
            addLogGetAllUrokoR(n);
        // Gains of either scale feed this one count; spending does not lower it.
        addZissekiGetUroko(n);
    } else if (scale && n < 0) {
        if (itemNo == ITEM_TAKARAMONO_UROKO_1)
            addLogUseAllUroko(-n);
        else
            addLogUseAllUrokoR(-n);
    }
    addHeld(getItem4Vec, itemNo, n, scale ? UROKO_MAX : ITEM_MAX, "addItem4");
}

// n is the amount to take, given as a positive number. Going through the adders keeps their floor
// of 0 and, for scales, their use log.
void StatusManager::minusItem(int category, int itemNo, int n) {
    switch (category) {
        case ITEM_CATEGORY_BENRI:
            addItem1(itemNo, -n);
            break;
        case ITEM_CATEGORY_BATTLE:
            addItem2(itemNo, -n);
            break;
        case ITEM_CATEGORY_KAIHUKU:
            addItem3(itemNo, -n);
            break;
        case ITEM_CATEGORY_TAKARAMONO:
            addItem4(itemNo, -n);
            break;
        default:
            break;
    }
}

void StatusManager::setItem4BuyFlg(int itemNo) {
    if (int* flag = elementAt(item4BuyFlgVec, itemNo, "setItem4BuyFlg")) *flag = 1;
    onFlush("setItem4BuyFlg");
}

// A new stage also resets the waiting flag of these three gacha kinds to 0; flags of other kinds
// stay.
void StatusManager::setGgachaKaihouStat(int stage) {
    gachaKaihouStat = stage;
    setKisekaeNyukaMachiFlg(GACHA_SYUBETU_MORI, 0);
    setKisekaeNyukaMachiFlg(GACHA_SYUBETU_MORI2, 0);
    setKisekaeNyukaMachiFlg(GACHA_SYUBETU_KISEKAE, 0);
    onFlush("setGgachaKaihouStat");
}

void StatusManager::setKisekaeNyukaMachiFlg(int kind, int state) {
    if (int* flag = elementAt(kisekaeNyukaMachiFlgVec, kind, "setKisekaeNyukaMachiFlg")) *flag = state;
    onFlush("setKisekaeNyukaMachiFlg");
}

void StatusManager::setGachaNormalFirstFlg() {
    gachaNormalFirstFlg = 1;
    onFlush("setGachaNormalFirstFlg");
}

void StatusManager::setSupportMoriGachaFlg(int value) {
    supportMoriGachaFlg = value;
    onFlush("setSupportMoriGachaFlg");
}

// Changes just the experience total, within 0 and KEIKEN_MAX. The level does not follow by itself;
// levelUp has to be called for that.
void StatusManager::addKeikenVal(int n) {
    playerKeikenRui = clampInt(static_cast<long long>(playerKeikenRui) + n, 0, KEIKEN_MAX);
    onFlush("addKeikenVal");
}

// A negative n lowers the level. The result stays from 1 to LEVEL_MAX, and the life maximum is
// read for the clamped level, not for the requested one.
void StatusManager::levelUp(int n) {
    playerLevel = clampInt(static_cast<long long>(playerLevel) + n, 1, LEVEL_MAX);
    if (pro_) {
        playerLifeMax = pro_->dataTables.getRankDataBaseHP(playerLevel);
        pro_->setLifeInterval();
    }
    onFlush("levelUp");
}

void StatusManager::setLevelUpMaxStoper() {
    // Experience is replaced, not raised, with the table value one below the level: at level 10
    // the lookup uses 9.
    if (pro_) playerKeikenRui = pro_->dataTables.getRankDataNextLevelUpExp(playerLevel - 1);
    onFlush("setLevelUpMaxStoper");
}

// Heals by a percentage of the life maximum or by a plain number, depending on kind; another kind
// does nothing.
void StatusManager::kaihukuSyori(int kind, int n) {
    if (kind == KAIHUKU_SYUBETU_PER) {
        // Multiplying before dividing keeps the precision, in long long against overflow: 30
        // percent of 250 is 7500 / 100, or 75, and a fraction is dropped.
        addPlayerDamage(static_cast<int>(static_cast<long long>(playerLifeMax) * n / 100));
    } else if (kind == KAIHUKU_SYUBETU_NUM) {
        addPlayerDamage(n);
    }
}
