/*
 * Builds the turtle from its inner `friend` layer and runs its hop helper each frame unless it is
 * held.
 */
#include "npc/NpcFriendKame_001.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(NpcFriendKame_001, "NpcFriendKame_001");

NpcFriendKame_001::NpcFriendKame_001() : NpcFriendBase("NpcFriendKame_001") {
    auto* inner = getChildByName("friend");
    setElement(inner ? inner->asContainer() : nullptr, FRIEND_SYUBETU_SH);
    nameStr = "カメきち";
}

bool NpcFriendKame_001::stepMotion() {
    // A held turtle (stopFlg_ 1) still hops while kaiwaChuMoveFlg is 1.
    if (!mobuAnimHelper || !(kaiwaChuMoveFlg == 1 || stopFlg_ != 1)) return false;
    mobuAnimHelper->play_loop();
    return true;
}
