#pragma once
// A school of seven fish of one kind: the drawn clip places seven markers (fish1 to fish7), and
// the school shows one fish figure at each marker's place, the markers hidden. The owner calls
// play_loop once per frame. The three schools differ only in their picture key.
#include <array>
#include <memory>
#include <string_view>

#include "engine/display/MovieClip.h"

class FishElementMC;

class FishMureMC : public rt::MovieClip {
  public:
    static constexpr int FISH_NUM = 7;

    FishMureMC(std::string_view symbolName, int fishKeyTemp);

    void play_loop();
    void _delete();

    int fishKey = 0;
    // The fish whose picture key is fishKey.
    int fishNo = 0;
    std::array<std::shared_ptr<FishElementMC>, FISH_NUM> fishMCVec{};
    std::array<std::shared_ptr<rt::DisplayObject>, FISH_NUM> fishMCMezirusiVec{};
};
