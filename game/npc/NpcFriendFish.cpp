/*
 * Builds the fish characters by handing each a symbol name, a fish number and a display name, and
 * lets the shadow fish give up being a target.
 */
#include "npc/NpcFriendFish.h"

#include <string>

#include "engine/assets/Library.h"

RT_BIND_CLASS(NpcFriendFish_005, "NpcFriendFish_005");
RT_BIND_CLASS(NpcFriendFish_006, "NpcFriendFish_006");
RT_BIND_CLASS(NpcFriendFish_007, "NpcFriendFish_007");
RT_BIND_CLASS(NpcFriendFish_008, "NpcFriendFish_008");
RT_BIND_CLASS(NpcFriendFish_009, "NpcFriendFish_009");
RT_BIND_CLASS(NpcFriendFish_010, "NpcFriendFish_010");
RT_BIND_CLASS(NpcFriendFish_011, "NpcFriendFish_011");
RT_BIND_CLASS(NpcFriendFish_012, "NpcFriendFish_012");

NpcFriendFishKind::NpcFriendFishKind(std::string_view symbolName, int fish, std::string_view displayName,
                                     int fallenGod)
    : NpcFriendFishBase(symbolName) {
    auto* inner = getChildByName("friend");
    // A missing "friend" clip is passed as null, which setElement accepts; the bitmap is then made
    // but not attached.
    setElement(fish, inner ? inner->asContainer() : nullptr, fallenGod);
    nameStr = std::string(displayName);
}

NpcFriendFish_005::NpcFriendFish_005() : NpcFriendFishKind("NpcFriendFish_005", 190, "魚影") {
    nonStop(true);
}

void NpcFriendFish_005::hideTarget() {
    hideTargetFlg_ = true;
    // A sight already on show is taken down at once.
    endTarget();
}
