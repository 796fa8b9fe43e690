/*
 * Builds a panel of text lines, a cross and four buttons, and reports the player's choice as two
 * flags. Each control's handler carries its own fixed rewarded and failed values into press(),
 * which passes them to the stored callback but neither hides nor removes the view. The visible
 * buttons switch between a single close button and a reward and cancel pair, while the cross and
 * the failure button are left alone by that switch.
 */
#include "jp/quillmaren/max/MaxStubVideoAdView.h"

#include "engine/display/Graphics.h"
#include "engine/input/MouseEvent.h"
#include "jp/quillmaren/max/MaxStubViews.h"

namespace quillmaren::max {

namespace {
constexpr uint32_t BACKGROUND = 0xDDDDDD;
constexpr uint32_t INK = 0x555555;
constexpr double BUTTON_WIDTH = 250;
constexpr double BUTTON_HEIGHT = 50;
constexpr double MARK_SIZE = 50;
}  // namespace

MaxStubVideoAdView::MaxStubVideoAdView(double width, double height) : width_(width), height_(height) {
    setName("Max_VIDEO_AD");
    graphics().beginFill(BACKGROUND);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();

    auto mark = std::make_shared<rt::Sprite>();
    mark->graphics().beginFill(BACKGROUND);
    stubview::roundRect(mark->graphics(), 0, 0, MARK_SIZE, MARK_SIZE, 7);
    mark->graphics().endFill();
    auto cross = stubview::centredText("×", 40, INK, MARK_SIZE);
    cross->setY((MARK_SIZE - cross->height()) / 2);
    mark->addChild(cross);
    mark->setX(width - 20 - MARK_SIZE);
    mark->setY(20);
    mark->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { press(false, false); });
    closeMark_ = add(mark);

    auto unit = stubview::centredText("AdUnitId: xxxxx", 20, INK, width);
    unit->setY(height / 2 - 100);
    unit_ = add(unit);
    auto title = stubview::centredText("xxxxx (VideoAd)", 20, INK, width);
    title_ = add(title);
    // Needs both text fields in place, since the title is positioned from the unit line.
    placeTitle();

    // The pair leaves a gap of 20 around the middle: at a width of 640 the reward button covers 60
    // to 310 and the cancel button 330 to 580. The close button covers 195 to 445 on the same row
    // and overlaps both, so it must not be shown together with them.
    const double row = height / 2 + 50;
    closeButton_ = makeButton("閉じる", (width - BUTTON_WIDTH) / 2, row, false, false);
    rewardButton_ = makeButton("最後まで視聴した", width / 2 - 10 - BUTTON_WIDTH, row, true, false);
    cancelButton_ = makeButton("視聴を中断した", width / 2 + 10, row, false, false);
    failedButton_ =
        makeButton("再生失敗した", (width - BUTTON_WIDTH) / 2, row + BUTTON_HEIGHT + 50, false, true);
    setUseCloseButton();
}

rt::Sprite* MaxStubVideoAdView::makeButton(const std::string& label, double x, double y, bool rewarded,
                                           bool failed) {
    auto button = std::make_shared<rt::Sprite>();
    button->setName(label);
    button->graphics().lineStyle(2, INK);
    button->graphics().beginFill(BACKGROUND);
    stubview::roundRect(button->graphics(), 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, 7);
    button->graphics().endFill();
    auto text = stubview::centredText(label, 26, INK, BUTTON_WIDTH);
    text->setY((BUTTON_HEIGHT - text->height()) / 2);
    button->addChild(text);
    button->setX(x);
    button->setY(y);
    button->addEventListener(rt::MouseEvent::MOUSE_DOWN,
                             [this, rewarded, failed](rt::Event&) { press(rewarded, failed); });
    return add(button);
}

// The callback is moved out and cleared before it runs, so a second press finds none, and a new
// callback registered during the call is not wiped afterwards.
void MaxStubVideoAdView::press(bool rewarded, bool failed) {
    CloseCallback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(rewarded, failed);
}

// Works upwards from the unit line: the title's lower edge ends 5 above it, whatever the title's
// height.
void MaxStubVideoAdView::placeTitle() {
    title_->setY(unit_->y() - 5 - title_->height());
}

void MaxStubVideoAdView::setTitle(const std::string& name) {
    title_->setText(name + " (VideoAd)");
    placeTitle();
}

void MaxStubVideoAdView::setAdUnitId(const std::string& adUnitId) {
    unit_->setText("AdUnitId: " + adUnitId);
}

void MaxStubVideoAdView::setUseCloseButton() {
    closeButton_->setVisible(true);
    rewardButton_->setVisible(false);
    cancelButton_->setVisible(false);
}

void MaxStubVideoAdView::setUseRewardAndCancelButton() {
    closeButton_->setVisible(false);
    rewardButton_->setVisible(true);
    cancelButton_->setVisible(true);
}

}  // namespace quillmaren::max
