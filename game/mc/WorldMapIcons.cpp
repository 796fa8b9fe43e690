#include "mc/WorldMapIcons.h"

#include <algorithm>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/PlayerMC.h"
#include "mc/SetupDiver.h"
#include "npc/NpcPlayerIn_002.h"

RT_BIND_CLASS(WorldMapAreaNameMC, "WorldMapAreaNameMC");
RT_BIND_CLASS(WorldMapIconMoneyMC, "WorldMapIconMoneyMC");
RT_BIND_CLASS(WorldMapIconPerlMC, "WorldMapIconPerlMC");
RT_BIND_CLASS(WorldMapIconPlayerMC, "WorldMapIconPlayerMC");
RT_BIND_CLASS(WorldMapIconJumpMC, "WorldMapIconJumpMC");

namespace {
constexpr int EVENT_BONUS = 9;
constexpr int EVENT_WARP_2 = 112;
constexpr int WARP_NO_ARRIVAL = 4;
constexpr int WARP_AFTER_EVENT = 2;

bool eventEnded(int key) {
    return Main::root().pro->statusManager.getEventStat(key) == StatusManager::EVENT_STAT_END;
}

template <class V>
int at(const V& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0;
}
}  // namespace

WorldMapAreaNameMC::WorldMapAreaNameMC() : rt::MovieClip("WorldMapAreaNameMC") {}

void WorldMapAreaNameMC::setAreaName(int areaNo) {
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    dataidx = t.getFieldAreaDataAreaNoMatchIndex(areaNo);
    fieldNo = t.getFieldAreaDataFieldNo(dataidx);
    const std::string no = std::to_string(t.getFieldAreaDataMapFuzokuNo(dataidx));
    const bool reached = at(root.pro->statusManager.areaToutatsuVec, dataidx) > 0;
    if (auto tf = std::dynamic_pointer_cast<rt::TextField>(childByName("areaNameText")))
        tf->setText(no + "." + (reached ? t.getFieldAreaDataName(dataidx) : std::string("???")));
}

std::string WorldMapAreaNameMC::text() const {
    auto tf = std::dynamic_pointer_cast<rt::TextField>(childByName("areaNameText"));
    return tf ? tf->text() : std::string{};
}

WorldMapIconMoneyMC::WorldMapIconMoneyMC() : WorldMapIconMoneyMC("WorldMapIconMoneyMC") {}
WorldMapIconMoneyMC::WorldMapIconMoneyMC(std::string_view symbol) : rt::MovieClip(symbol) {}
WorldMapIconPerlMC::WorldMapIconPerlMC() : WorldMapIconMoneyMC("WorldMapIconPerlMC") {}

void WorldMapIconMoneyMC::setInfo(int no) {
    bonusNo = no;
    setVisible(eventEnded(EVENT_BONUS));
}

void WorldMapScaledIcon::play_loop() {
    if (scaleX() != scaleVal) {
        setScaleX(scaleVal);
        setScaleY(scaleVal);
    }
}

WorldMapIconPlayerMC::WorldMapIconPlayerMC() : WorldMapScaledIcon("WorldMapIconPlayerMC") {
    player = std::dynamic_pointer_cast<PlayerMC>(childByName("player"));
    if (player) {
        const StatusManager& sm = Main::root().pro->statusManager;
        SetupDiver::dress(*player, sm.playerSoubiHead, sm.playerSoubiBody);
        player->changeVectorTaiki();
        Tutility::_stopAllMovieClips(*player);
    }
    setMouseEnabled(false);
    setMouseChildren(false);
}

void WorldMapIconPlayerMC::_delete() {
    if (player) player->removeChildren();
    player.reset();
    removeChildren();
}

WorldMapIconQuestMC::WorldMapIconQuestMC() : WorldMapScaledIcon("WorldMapIconQuestMC") {
    // The figure stands in a holder that carries its size on the icon, since the figure sets
    // its own horizontal scale to face left or right.
    if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("charaHolder")))
        chara = std::dynamic_pointer_cast<NpcPlayerIn_002>(holder->childByName("chara"));
    setMouseEnabled(false);
    setMouseChildren(false);
}

void WorldMapIconQuestMC::setChara(int slot) {
    Pro& pro = *Main::root().pro;
    const StatusManager& sm = pro.statusManager;
    Tables& t = pro.dataTables;
    const auto s = static_cast<std::size_t>(slot);
    if (s >= sm.orderQuestVec.size() || sm.orderQuestVec[s].size() < 7) return;
    fieldNo = sm.orderQuestVec[s][5];
    fieldCharaNo = sm.orderQuestVec[s][6];
    fieldCharacterIndex = t.getFieldCharacterDataFieldCharMatchaIndex(fieldNo, fieldCharaNo);
    const auto i = static_cast<std::size_t>(std::max(0, fieldCharacterIndex));
    zahyouX = i < sm.charaZahyouXVec.size() ? sm.charaZahyouXVec[i] : 0;
    zahyouY = i < sm.charaZahyouYVec.size() ? sm.charaZahyouYVec[i] : 0;
    if (chara) {
        const int look = t.getFieldCharacterDataQuestCharaGuraNo(fieldCharaNo, fieldNo);
        chara->changeElement(look, look, chara->head, chara->body, -1, nullptr, NpcCharacter::NPC_MOBU);
        chara->changeVectorTaiki();
        Tutility::_stopAllMovieClips(*chara);
    }
}

void WorldMapIconQuestMC::_delete() {
    if (chara) chara->removeChildren();
    chara.reset();
    removeChildren();
}

WorldMapIconJumpMC::WorldMapIconJumpMC() : WorldMapScaledIcon("WorldMapIconJumpMC") {}

void WorldMapIconJumpMC::setInfo(int no) {
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    firstY = y();
    warpPointNo = no;
    dataTableIndex = t.getFieldAreaDataWarpNoMatchIndex(no);
    fieldNo = t.getFieldAreaDataFieldNo(dataTableIndex);
    areaNo = t.getFieldAreaDataAreaNo(dataTableIndex);
    locationNameStr = t.getFieldAreaDataName(dataTableIndex);
    warpPosVec = {t.getFieldAreaDataFieldX(dataTableIndex),  t.getFieldAreaDataFieldY(dataTableIndex),
                  t.getFieldAreaDataPlayerX(dataTableIndex), t.getFieldAreaDataPlayerY(dataTableIndex),
                  t.getFieldAreaDataDefX(dataTableIndex),    t.getFieldAreaDataDefY(dataTableIndex)};
    bool shown = at(root.pro->statusManager.warpKaihouVec, no) > 0;
    if (no == WARP_NO_ARRIVAL) shown = false;
    if (no == WARP_AFTER_EVENT && !eventEnded(EVENT_WARP_2)) shown = false;
    setVisible(shown);
    setMouseEnabled(shown);
    setMouseChildren(false);
}

void WorldMapIconJumpMC::play_loop() {
    WorldMapScaledIcon::play_loop();
    const double fps = Main::root().fps;
    const double step = BOB / (fps / 4);
    switch (animStat) {
        case ANIM_REST:
            if (++delayCnt > 2 * fps) {
                animStat = ANIM_RISE;
                delayCnt = 0;
            }
            break;
        case ANIM_RISE:
            setY(y() - step);
            if (y() <= firstY - BOB) {
                setY(firstY - BOB);
                animStat = ANIM_FALL;
            }
            break;
        case ANIM_FALL:
            setY(y() + step);
            if (y() >= firstY) {
                setY(firstY);
                animStat = ANIM_REST;
            }
            break;
        default:
            break;
    }
}
