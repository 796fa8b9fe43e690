#pragma once
// What the action button shows of a character or an examinable object in reach: the kind of
// figure and its parts, its own name and, for an object, its own action name.
#include <string>

struct KetteiTarget {
    int npcStatus = 0;  // NPC_MOBU, NPC_NAMED, NPC_FRIEND or NPC_FRIEND_FISH of StatusManager
    int headNo = 0;
    int bodyNo = 0;
    int moriNo = -1;
    int friendNo = 0;
    int fishNo = 0;
    std::string nameStr = {};
    std::string checkStr = {};
};
