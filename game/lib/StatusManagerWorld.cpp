// StatusManager: world progress, settings and story flags.
#include "lib/StatusManager.h"
#include "lib/StatusManagerShared.h"

using namespace statusShared;

// The title's text is stored, not its index, so reordering PLAYER_SYOUGOU_VEC later does not
// change a title already set.
void StatusManager::setSyougou(int index) {
    if (index < 0 || index >= static_cast<int>(PLAYER_SYOUGOU_VEC.size())) {
        logWarning("setSyougou() @ no title " + std::to_string(index));
        return;
    }
    playerSyougou = std::string(PLAYER_SYOUGOU_VEC[static_cast<std::size_t>(index)]);
    onFlush("setSyougou");
}

void StatusManager::setGuideRestart() {
    guideEnd = 0;
    onFlush("setGuideRestart");
}

void StatusManager::checkKiyakuDoui() {
    kiyakuDouiFlg = 1;
    onFlush("checkKiyakuDoui");
}

// The mode is stored whatever its value, but the volume switch is called only for SOUND_ON or
// SOUND_OFF, and only when one has been set. With a flush other than 1 the caller has to see to
// the flush itself.
void StatusManager::changeSoundModeBGM(int mode, int flush) {
    soundBgmFlg = mode;
    if ((mode == SOUND_ON || mode == SOUND_OFF) && bgmVolumeSwitch) bgmVolumeSwitch(mode == SOUND_ON);
    if (flush == 1) onFlush("changeSoundModeBGM");
}

// Works like changeSoundModeBGM(), with the flag and the switch of the sound effects.
void StatusManager::changeSoundModeSE(int mode, int flush) {
    soundSeFlg = mode;
    if ((mode == SOUND_ON || mode == SOUND_OFF) && seVolumeSwitch) seVolumeSwitch(mode == SOUND_ON);
    if (flush == 1) onFlush("changeSoundModeSE");
}

// The flush runs even when the index was refused, unlike in setWarpKaihouVec().
void StatusManager::setAreaToutatsuVec(int index) {
    if (int* flag = elementAt(areaToutatsuVec, index, "setAreaToutatsuVec")) *flag = 1;
    onFlush("setAreaToutatsuVec");
}

// A warp that is already open returns early, so repeated calls cause no further flush.
void StatusManager::setWarpKaihouVec(int index) {
    int* flag = elementAt(warpKaihouVec, index, "setWarpKaihouVec");
    if (!flag || *flag != 0) return;
    *flag = 1;
    onFlush("setWarpKaihouVec");
}

// The gate is looked up before the payment, so that a wrong index costs no money. The price is
// given as a positive amount and negated for addMoney().
void StatusManager::areaKaihouSyori(int index, int price) {
    int* gate = elementAt(areaKaihouVec, index, "areaKaihouSyori");
    if (!gate) return;  // no gate: nothing is paid either
    addMoney(-price);
    *gate = AREA_KAIHOU_ATO;
    onFlush("areaKaihouSyori");
}

// Only the flag in memory changes; there is no flush here, nor in setCharacterZahyou().
void StatusManager::setCharacterZahyouFlg(int layer) {
    if (int* flag = elementAt(charaZahyouFlgVec, layer, "setCharacterZahyouFlg")) *flag = 1;
}

// Both elements are looked up before either is written, so a row that one vector lacks cannot
// leave a new x beside an old y.
void StatusManager::setCharacterZahyou(int row, double x, double y) {
    double* px = elementAt(charaZahyouXVec, row, "setCharacterZahyou");
    double* py = elementAt(charaZahyouYVec, row, "setCharacterZahyou");
    if (!px || !py) return;
    *px = x;
    *py = y;
}

void StatusManager::setGuideDisp(bool show) {
    guideDisp = show ? 1 : 0;
    onFlush("setGuideDisp");
}

// Ends the guide; setGuideRestart() sets the same field back to 0.
void StatusManager::setGuideEnd() {
    guideEnd = 1;
    onFlush("setGuideEnd");
}

void StatusManager::setDispReview() {
    review = 1;
    onFlush("setDispReview");
}

// The name is stored without a flush, unlike the neighbouring setters, so the caller has to
// trigger one.
void StatusManager::setPlayerName(const std::string& nameTemp) {
    playerName = nameTemp;
}

void StatusManager::setEventManbouTuttaFlg() {
    eventManbouTuttaFlg = 1;
    onFlush("setEventManbouTuttaFlg");
}

void StatusManager::setSubRusubanEndFlg() {
    subRusubanEndFlg = 1;
    onFlush("setSubRusubanEndFlg");
}

// Takes the value as given, so this flag can also be cleared, where the two setters above can only
// set theirs.
void StatusManager::changekameRidatsuFlg(int value) {
    kameRidatsuFlg = value;
    onFlush("changekameRidatsuFlg");
}

void StatusManager::setgetKaihukuItem(int index) {
    if (int* flag = elementAt(getKaihukuItemVec, index, "setgetKaihukuItem")) *flag = 1;
    onFlush("setgetKaihukuItem");
}
