/*
 * Builds the display figure with harpoon 1, empties that layer again and then steps the animation
 * alone, without the motion helper.
 */
#include "npc/NpcPlayerIn_002.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(NpcPlayerIn_002, "NpcPlayerIn_002");

NpcPlayerIn_002::NpcPlayerIn_002() : NpcMCBase("NpcPlayerIn_002") {
    setUpElement();
}

void NpcPlayerIn_002::setUpElement() {
    auto* holder = layer("mori");
    if (holder) holder->removeChildren();
    setElement(headNo, bodyNo, layer("head"), layer("body"), 1, holder);
    // moriFlg stays 1 although the layer is now empty.
    if (holder) holder->removeChildren();
}

void NpcPlayerIn_002::play_loop() {
    animSyori();
}
