#pragma once
// The fish-shaped characters: each shows one fish of the fish table under a name. The shadow
// (`NpcFriendFish_005`) is never held still by the field and can be made untargetable.
#include <string_view>

#include "npc/NpcFriendFishBase.h"

class NpcFriendFishKind : public NpcFriendFishBase {
  public:
    NpcFriendFishKind(std::string_view symbolName, int fishNo, std::string_view displayName,
                      int fallenGod = 0);
};

#define VELMORA_FISH(Name, fishNo, displayName, fallenGod)                   \
    class Name : public NpcFriendFishKind {                                  \
      public:                                                                \
        Name() : NpcFriendFishKind(#Name, fishNo, displayName, fallenGod) {} \
    }

class NpcFriendFish_005 : public NpcFriendFishKind {
  public:
    NpcFriendFish_005();
    void hideTarget() override;
};
VELMORA_FISH(NpcFriendFish_006, 191, "カジキ", 0);
VELMORA_FISH(NpcFriendFish_007, 192, "ウツボ", 0);
VELMORA_FISH(NpcFriendFish_008, 193, "ホホジロザメ", 0);
VELMORA_FISH(NpcFriendFish_009, 194, "タテガミクラゲ", 0);
VELMORA_FISH(NpcFriendFish_010, 200, "ウオガミ", 0);
VELMORA_FISH(NpcFriendFish_011, 200, "ウオガミ", 1);
VELMORA_FISH(NpcFriendFish_012, 190, "アカメ", 0);
