#include "corvane/pop/BaseVideoLoading.h"

#include "engine/display/Shape.h"
#include "engine/input/MouseEvent.h"

namespace corvane {

BaseVideoLoading::BaseVideoLoading(std::shared_ptr<rt::MovieClip> node, double x, double y, std::string lang)
    : node_(std::move(node)), lang_(std::move(lang)) {
    node_->setName("BaseVideoLoading");
    node_->setX(x);
    node_->setY(y);
    node_->setVisible(false);
    node_->gotoAndStop(1);
}

BaseVideoLoading::~BaseVideoLoading() {
    dispose();
}

void BaseVideoLoading::setCancelButton(rt::DisplayObject* cancelBtn) {
    cancelButton_ = cancelBtn;
    // Taken off again in dispose(), so `this` stays valid in it.
    releaseListener_ =
        cancelButton_->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { cancel_ = true; });
}

void BaseVideoLoading::show() {
    if (auto* parent = node_->parent()) parent->setChildIndex(node_.get(), parent->numChildren() - 1);
    node_->setVisible(true);
    cancel_ = false;
    node_->play();
}

void BaseVideoLoading::close() {
    node_->setVisible(false);
    node_->gotoAndStop(1);
}

void BaseVideoLoading::setBgColor(uint32_t color, double alpha) {
    if (auto* shape = dynamic_cast<rt::Shape*>(bg_)) {
        const rt::Rectangle b = shape->getBounds(shape);
        shape->graphics().clear();
        shape->graphics().beginFill(color);
        shape->graphics().drawRect(b.x, b.y, b.width, b.height);
        shape->graphics().endFill();
    }
    if (bg_) bg_->setAlpha(alpha);
}

void BaseVideoLoading::dispose() {
    close();
    if (cancelButton_ && releaseListener_) cancelButton_->removeEventListener(releaseListener_);
    releaseListener_ = 0;
}

}  // namespace corvane
