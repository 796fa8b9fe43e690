#pragma once
// The weighted fish lists of an area and the draw from them. An area's row names its fish and a
// weight for each; a bait or the luck power-up in force shifts every weight by the fish's rank,
// and the list is split into swimming and ground fish, keeping its order. A draw picks an entry
// with a chance of its weight out of the list's total; a weight at or below 0 is never drawn and
// lowers the share of the entries behind it.
#include <functional>
#include <string>
#include <vector>

namespace rt {
class Random;
}

namespace fishspawn {

struct Entry {
    int fishNo = 0;
    int weight = 0;
};
using List = std::vector<Entry>;

// One list of an area split by kind.
struct Lists {
    List swim;
    List ground;
};

// What shifts the weights: the bait's countdown and number, the luck power-up's countdown
// (-1 when not in force).
struct Boost {
    int esaInterval = -1;
    int usingEsaNo = 0;
    int turiunInterval = -1;
};

// Ranks 1 (F) to 7 (S).
int modifier(int rank, const Boost& boost);

// The fish of a list text ("15,32,33") with the weights of another ("70,60,25"); a missing
// weight reads 0.
Lists build(const std::string& fish, const std::string& weights, const Boost& boost,
            const std::function<int(int)>& rankOf, const std::function<bool(int)>& groundFish);

// The sum of the weights.
int total(const List& list);

// The index of the drawn entry, or -1 when the list is empty or its total is under 1.
int drawIndex(const List& list, rt::Random& random);

}  // namespace fishspawn
