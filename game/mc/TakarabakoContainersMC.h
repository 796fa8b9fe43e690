#pragma once
// The chest's page grid: ten cells `element_1` to `element_10`, the arrows `leftBtn` and
// `rightBtn`, the details button `syousaiBtn` and the marks `takarabakoLKireMC` and
// `takarabakoRKireMC` that show more items to the left or right. Page p shows entries
// (p - 1) * 10 + 1 to p * 10 of the item vector.
#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"

class TakarabakoContainerMC;

class TakarabakoContainersMC : public rt::MovieClip {
  public:
    static constexpr int CELLS = 10;

    TakarabakoContainersMC();
    void setElements(const std::vector<int>& items, int goldFlg);
    void createDispData(int page);
    // Arrows and marks for page p of P pages.
    void setArrows(int page, int pages);

    std::vector<std::shared_ptr<TakarabakoContainerMC>> elementVec;
    std::shared_ptr<rt::DisplayObjectContainer> leftBtn, rightBtn, syousaiBtn;
    std::shared_ptr<rt::DisplayObject> takarabakoLKireMC, takarabakoRKireMC;

  private:
    std::vector<int> items_;
};
