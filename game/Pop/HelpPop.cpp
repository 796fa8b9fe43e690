/*
 * Builds the page clips of a help category when the viewer opens and flips through them by
 * visibility alone. pagesOf picks the page numbers, startPop creates the hidden clips in that
 * order, and the two move methods change currentPageNo, then refresh the number and the buttons.
 * currentPageNo counts from 1, while helpPagesVec is indexed from 0.
 */
#include "Pop/HelpPop.h"

#include <cstdio>

#include "engine/assets/Library.h"
#include "engine/display/TextField.h"

RT_BIND_CLASS(HelpPop, "HelpPop");

std::span<const int> HelpPop::pagesOf(int category) {
    switch (category) {
        case HELP_CATEGORY_KIHONSOUSA:
            return HELP_PAGES_KIHONSOUSA;
        case HELP_CATEGORY_HUNT:
            return HELP_PAGES_HUNT;
        case HELP_CATEGORY_IKESU:
            return HELP_PAGES_IKESU;
        case HELP_CATEGORY_QUE:
            return HELP_PAGES_QUE;
        case HELP_CATEGORY_ARUKIKATA:
            return HELP_TUT_PAGES_ARUKIKATA;
        case HELP_CATEGORY_BATTLE:
            return HELP_TUT_PAGES_BATTLE;
        case HELP_CATEGORY_UROKO:
            return HELP_TUT_PAGES_UROKO;
        case HELP_CATEGORY_AREA:
            return HELP_TUT_PAGES_AREA;
        case HELP_CATEGORY_ITEM:
            return HELP_TUT_PAGES_ITEM;
        default:
            return {};
    }
}

std::string HelpPop::pageSymbol(int page) {
    // The longest int takes 11 characters, so with the 10 of the prefix and the terminator 22
    // bytes are enough.
    char buf[24];
    std::snprintf(buf, sizeof buf, "help_page_%02d", page);
    return buf;
}

HelpPop::HelpPop() : BasePop("HelpPop") {
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    leftBtn = mcChild<rt::DisplayObjectContainer>("leftBtn");
    rightBtn = mcChild<rt::DisplayObjectContainer>("rightBtn");
    helpMCDummy = _mc->childByName("helpMCDummy");
    pageNoText = mcChild<rt::TextField>("pageNoText");
    if (helpMCDummy) helpMCDummy->setVisible(false);
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("leftBtn", 0.9, BTN_LEFT);
    registButton("rightBtn", 0.9, BTN_RIGHT);
}

void HelpPop::startPop(int categoryNoTemp, bool allReadFlgTemp, std::function<void()> endFunction) {
    categoryNo = categoryNoTemp;
    allReadFlg = allReadFlgTemp;
    endCallbackFunction = std::move(endFunction);
    BasePop::startPop();

    const std::span<const int> pages = pagesOf(categoryNo);
    pageNum = static_cast<int>(pages.size());
    helpPagesVec.clear();
    for (int page : pages) {
        auto clip = rt::Library::current().create(pageSymbol(page));
        if (helpMCDummy) {
            clip->setX(helpMCDummy->x());
            clip->setY(helpMCDummy->y());
            // Inserting at the placeholder's index puts each page just below it and above the
            // pages before, so whatever lies over the placeholder in the clip also covers the
            // pages.
            _mc->addChildAt(clip, _mc->getChildIndex(helpMCDummy.get()));
        } else {
            _mc->addChild(clip);
        }
        clip->setVisible(false);
        helpPagesVec.push_back(clip);
    }
    currentPageNo = 1;
    showPage(currentPageNo, true);
    updatePageNoText();
    // This must come before changeDispButton, which shows the close button again for a category of
    // one page; in the other order such a category could not be closed in read-all mode.
    if (allReadFlg && closeBtn) closeBtn->setVisible(false);
    changeDispButton();
}

void HelpPop::showPage(int no, bool shown) {
    // The range test also covers a category without pages, where pageNum is 0 and the vector is
    // empty.
    if (no >= 1 && no <= pageNum) helpPagesVec[static_cast<std::size_t>(no - 1)]->setVisible(shown);
}

// The close button is only ever shown here, never hidden. With the four battle pages in read-all
// mode it appears on page 4 and stays when the player goes back to page 3, since the middle branch
// touches just the arrows.
void HelpPop::changeDispButton() {
    auto show = [](const std::shared_ptr<rt::DisplayObjectContainer>& b, bool shown) {
        if (b) b->setVisible(shown);
    };
    if (pageNum <= 1) {
        show(leftBtn, false);
        show(rightBtn, false);
        show(closeBtn, true);
        allReadFlg = false;
    } else if (currentPageNo <= 1) {
        show(leftBtn, false);
        show(rightBtn, true);
    } else if (currentPageNo >= pageNum) {
        show(leftBtn, true);
        show(rightBtn, false);
        allReadFlg = false;
        show(closeBtn, true);
    } else {
        show(leftBtn, true);
        show(rightBtn, true);
    }
}

void HelpPop::updatePageNoText() {
    if (pageNoText) pageNoText->setText(std::to_string(currentPageNo) + "/" + std::to_string(pageNum));
}

void HelpPop::moveLeft() {
    if (currentPageNo <= 1) return;
    // The old page has to be hidden before the number changes, because showPage finds the clip by
    // that number.
    showPage(currentPageNo, false);
    --currentPageNo;
    showPage(currentPageNo, true);
    updatePageNoText();
    changeDispButton();
}

void HelpPop::moveRight() {
    if (currentPageNo >= pageNum) return;
    showPage(currentPageNo, false);
    ++currentPageNo;
    showPage(currentPageNo, true);
    updatePageNoText();
    changeDispButton();
}

void HelpPop::closePop() {
    BasePop::closePop();
    // The callback is moved out and the member cleared before the call, so a callback that closes
    // the viewer again does not run twice, and one that opens it anew keeps the callback it sets.
    // The explicit nullptr is needed because a moved-from std::function has an unspecified state.
    if (auto end = std::move(endCallbackFunction)) {
        endCallbackFunction = nullptr;
        end();
    }
}

void HelpPop::_delete() {
    helpPagesVec.clear();
    // A viewer deleted without being closed drops its callback unrun.
    endCallbackFunction = nullptr;
    closeBtn.reset();
    leftBtn.reset();
    rightBtn.reset();
    helpMCDummy.reset();
    pageNoText.reset();
    BasePop::_delete();
}
