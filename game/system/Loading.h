#pragma once
// The game's loading curtain: the library clip "Loading" whose inner page `_in` shows the
// loading picture (frame 1) or the picture before an advert (frame 2), with the turtle
// drawn present or absent as the story has it.
#include <functional>

#include "system/BaseLoading.h"

class Loading : public BaseLoading {
  public:
    // kameFuzai: whether the turtle companion is away (the game state answers).
    explicit Loading(std::function<bool()> kameFuzai = nullptr);

    void reloadCMHaikei();

  private:
    std::function<bool()> kameFuzai_;
    rt::DisplayObject* kameIru_ = nullptr;
    rt::DisplayObject* kameFuzaiMc_ = nullptr;
};
