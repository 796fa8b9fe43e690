#pragma once
// The paged help viewer: the drawn pages of one help category, shown one at a time with arrows,
// the page number ("2/7") and a close button. In read-all mode the close button stays hidden
// until the last page has been shown once. The end callback runs once, when the viewer is closed.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Pop/BasePop.h"

namespace rt {
class TextField;
}

class HelpPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1, BTN_LEFT = 2, BTN_RIGHT = 4;

    static constexpr int HELP_CATEGORY_KIHONSOUSA = 1;
    static constexpr int HELP_CATEGORY_HUNT = 2;
    static constexpr int HELP_CATEGORY_IKESU = 3;
    static constexpr int HELP_CATEGORY_QUE = 4;
    static constexpr int HELP_CATEGORY_ARUKIKATA = 5;
    static constexpr int HELP_CATEGORY_BATTLE = 6;
    static constexpr int HELP_CATEGORY_UROKO = 7;
    static constexpr int HELP_CATEGORY_AREA = 8;
    static constexpr int HELP_CATEGORY_ITEM = 9;

    // Page numbers of each category, in showing order. Page 8 belongs to none.
    static constexpr std::array<int, 2> HELP_PAGES_KIHONSOUSA{1, 2};
    static constexpr std::array<int, 7> HELP_PAGES_HUNT{3, 4, 5, 6, 7, 9, 10};
    static constexpr std::array<int, 2> HELP_PAGES_IKESU{11, 12};
    static constexpr std::array<int, 3> HELP_PAGES_QUE{13, 14, 15};
    static constexpr std::array<int, 1> HELP_TUT_PAGES_ARUKIKATA{1};
    static constexpr std::array<int, 4> HELP_TUT_PAGES_BATTLE{3, 4, 5, 6};
    static constexpr std::array<int, 1> HELP_TUT_PAGES_UROKO{7};
    static constexpr std::array<int, 1> HELP_TUT_PAGES_AREA{2};
    static constexpr std::array<int, 2> HELP_TUT_PAGES_ITEM{9, 10};

    // The pages of a category (1 to 9); empty for any other number.
    static std::span<const int> pagesOf(int category);
    // The library clip of page p: "help_page_" and p in two digits.
    static std::string pageSymbol(int page);

    HelpPop();
    void startPop(int categoryNoTemp, bool allReadFlgTemp = false, std::function<void()> endFunction = {});
    void startPop() override { startPop(HELP_CATEGORY_KIHONSOUSA); }
    // Plays the closing, stops taps, then runs the end callback once and forgets it.
    void closePop() override;
    void _delete() override;

    void moveLeft();
    void moveRight();
    void changeDispButton();
    void updatePageNoText();

    int categoryNo = 0;
    int pageNum = 0;
    int currentPageNo = 1;
    bool allReadFlg = false;
    std::vector<std::shared_ptr<rt::DisplayObject>> helpPagesVec;
    std::function<void()> endCallbackFunction;

    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, leftBtn, rightBtn;
    std::shared_ptr<rt::DisplayObject> helpMCDummy;
    std::shared_ptr<rt::TextField> pageNoText;

  private:
    void showPage(int no, bool shown);
};
