#include "system/SaveErrorDisplay.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/assets/Library.h"
#include "engine/input/MouseEvent.h"

namespace {

constexpr double STAGE_WIDTH = 640;
constexpr double STAGE_HEIGHT = 1120;
// The text of a field starts this far inside its box on each side.
constexpr double TEXT_GUTTER = 2;

void raiseToTop(rt::DisplayObject& node) {
    if (auto* parent = node.parent()) parent->setChildIndex(&node, parent->numChildren() - 1);
}

template <class T>
T* child(const rt::MovieClip& clip, std::string_view name) {
    auto* found = dynamic_cast<T*>(clip.timelineChild(name));
    if (!found)
        throw std::runtime_error("SaveErrorDisplay: the symbol " + clip.symbol()->name + " needs the child " +
                                 std::string(name));
    return found;
}

}  // namespace

SaveErrorDisplay::SaveErrorDisplay(std::weak_ptr<rt::DisplayObjectContainer> root,
                                   std::function<bool()> suspended, std::function<DisplaySize()> displaySize)
    : root_(std::move(root)),
      suspended_(std::move(suspended)),
      displaySize_(std::move(displaySize)),
      node_(rt::Library::current().createAs<rt::MovieClip>(SYMBOL)) {
    node_->setName("dbErrorScreen");
    node_->setVisible(false);
    bg_ = child<rt::DisplayObject>(*node_, "bg");
    msg_ = child<rt::TextField>(*node_, "msg");
    btn_ = child<rt::MovieClip>(*node_, "btn");
    face_ = child<rt::DisplayObject>(*btn_, "face");
    label_ = child<rt::TextField>(*btn_, "label");
    // The button takes the whole tap, wherever on it the finger lands.
    msg_->setMouseEnabled(false);
    label_->setMouseEnabled(false);
    btn_->setVisible(false);

    rt::TextFormat format = msg_->defaultTextFormat();
    format.font = std::string(FONT);
    format.size = FONT_SIZE;
    msg_->setDefaultTextFormat(format);
    msg_->setMultiline(true);
    msg_->setWordWrap(true);

    // The listeners are taken off the node when this display goes, so `this` stays valid in them.
    frameListener_ =
        node_->addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) { onEnterFrame(); });
    clickListener_ = btn_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        if (screen_) screen_->pressButton();
    });
}

SaveErrorDisplay::~SaveErrorDisplay() {
    node_->removeEventListener(frameListener_);
    btn_->removeEventListener(clickListener_);
}

void SaveErrorDisplay::present(SaveErrorScreen& screen) {
    screen_ = &screen;
    auto root = root_.lock();
    if (!root) return;
    if (node_->parent() != root.get()) root->addChild(node_);
    node_->setVisible(screen.shown());
    msg_->setHtmlText(screen.message());
    label_->setText(screen.buttonLabel());
    btn_->setVisible(screen.hasButton());
    layout();
    raiseToTop(*node_);
}

void SaveErrorDisplay::forget(const SaveErrorScreen& screen) {
    if (screen_ == &screen) screen_ = nullptr;
}

void SaveErrorDisplay::onEnterFrame() {
    if (!node_->visible()) return;
    // The display's size may have become known, and text measures may have changed with
    // the fonts, since the screen was last laid out.
    layout();
    if (suspended_ && suspended_()) return;
    raiseToTop(*node_);
}

void SaveErrorDisplay::layout() {
    const DisplaySize size = displaySize_ ? displaySize_() : DisplaySize{};
    bg_->setX((STAGE_WIDTH - size.width) / 2);
    bg_->setY((STAGE_HEIGHT - size.height) / 2);
    bg_->setWidth(size.width);
    bg_->setHeight(size.height);

    msg_->setHeight(msg_->textHeight() + 2 * TEXT_GUTTER);
    double blockHeight = msg_->height();
    if (btn_->visible()) {
        label_->setWidth(label_->textWidth() + 2 * TEXT_GUTTER);
        label_->setHeight(label_->textHeight() + 2 * TEXT_GUTTER);
        label_->setX(BUTTON_PADDING / 2);
        label_->setY(BUTTON_PADDING / 2);
        face_->setX(0);
        face_->setY(0);
        face_->setWidth(label_->boxWidth() + BUTTON_PADDING);
        face_->setHeight(label_->boxHeight() + BUTTON_PADDING);
        blockHeight += BUTTON_GAP + face_->height();
    }
    // The message and the button sit together in the middle of the stage; a message too
    // long for it starts at the top of the display instead.
    const double top = std::max((STAGE_HEIGHT - blockHeight) / 2, (STAGE_HEIGHT - size.height) / 2);
    msg_->setY(top);
    btn_->setX((STAGE_WIDTH - face_->width()) / 2);
    btn_->setY(top + msg_->height() + BUTTON_GAP);
}
