#pragma once
// The save error screen on the display, drawn from the library symbol "SaveErrorScreen":
// an opaque background (bg) over the whole display area, the message (msg) and the button
// (btn, a "SaveErrorButton" holding its label) whose tap presses the screen's button.
// The node is added on top of the application root when the screen is shown and raised
// back to the top every frame while the application runs (not while it is suspended), so
// nothing opened later covers it.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/EventDispatcher.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "system/SaveErrorScreen.h"

class SaveErrorDisplay final : public SaveErrorScreen::View {
  public:
    static constexpr std::string_view SYMBOL = "SaveErrorScreen";
    static constexpr std::string_view FONT = "_ゴシック";
    static constexpr double FONT_SIZE = 24;
    // The space added to the label's size on each axis to make the button.
    static constexpr double BUTTON_PADDING = 20;
    // Between the message and the button.
    static constexpr double BUTTON_GAP = 40;

    // displayWidth × displayHeight of Main.
    struct DisplaySize {
        int width = 640;
        int height = 1270;
    };

    // suspended: whether the application is in the background (chudanFlg of Main).
    // displaySize is read each time the screen is laid out, because a save that fails at
    // start-up shows the screen before Main knows the display's size; without it, the
    // screen covers the tallest area a window shows (the stage and 75 units above and below).
    SaveErrorDisplay(std::weak_ptr<rt::DisplayObjectContainer> root, std::function<bool()> suspended,
                     std::function<DisplaySize()> displaySize = {});
    ~SaveErrorDisplay() override;
    SaveErrorDisplay(const SaveErrorDisplay&) = delete;
    SaveErrorDisplay& operator=(const SaveErrorDisplay&) = delete;

    void present(SaveErrorScreen& screen) override;
    void forget(const SaveErrorScreen& screen) override;

    const std::shared_ptr<rt::MovieClip>& node() const { return node_; }
    rt::DisplayObject* background() const { return bg_; }
    rt::TextField* messageField() const { return msg_; }
    rt::MovieClip* button() const { return btn_; }
    rt::TextField* buttonLabel() const { return label_; }

  private:
    void onEnterFrame();
    // Fits the background to the display and places the message and the button.
    void layout();

    std::weak_ptr<rt::DisplayObjectContainer> root_;
    std::function<bool()> suspended_;
    std::function<DisplaySize()> displaySize_;
    std::shared_ptr<rt::MovieClip> node_;
    rt::DisplayObject* bg_ = nullptr;
    rt::TextField* msg_ = nullptr;
    rt::MovieClip* btn_ = nullptr;
    rt::DisplayObject* face_ = nullptr;
    rt::TextField* label_ = nullptr;
    SaveErrorScreen* screen_ = nullptr;
    rt::ListenerId frameListener_{};
    rt::ListenerId clickListener_{};
};
