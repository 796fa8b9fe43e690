#pragma once
// A clip with a timeline. Frames count from 1. A playing clip advances one frame per
// frame (on or off the display list) and wraps to 1 unless a script stops it; it is
// first advanced in the frame after the one it was created in.
//
// Frame scripts run each time the playhead enters their frame — by advance or by a goto,
// which runs them at once — before the frame is drawn. A goto to the frame the clip is
// already on enters nothing. Content scripts of frame 1 run at creation (for a placed
// child, once it is placed); code scripts added for frame 1 while the clip is new run at
// the end of its creation frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Weak.h"
#include "engine/display/DisplayObjectContainer.h"

namespace rt {

struct Symbol;

class MovieClip : public Sprite, public FrameAdvancer {
  public:
    // An empty clip of one frame.
    MovieClip();
    // A clip built from a library symbol of the current runtime (fails when absent).
    explicit MovieClip(std::string_view symbolName);
    explicit MovieClip(std::shared_ptr<const Symbol> symbol);
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    // The label of exactly the current frame, or "".
    const std::string& currentLabel() const;
    // The frame of a label, or 0.
    int frameOfLabel(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();

    // Sets (replaces) the code script of a frame; nullptr clears it.
    void addFrameScript(int frame, std::function<void()> script);

    const std::shared_ptr<const Symbol>& symbol() const { return symbol_; }
    // The placed child of the timeline with this instance name, present or not.
    DisplayObject* timelineChild(std::string_view name) const;

    void advanceFrame() override;
    void runFrameScripts() override;

    // Runs the content scripts of the current (first) frame; called once a placed child is placed.
    void runCreationScripts();

  protected:
    void build();
    void enterFrame(int frame, bool jumped);
    void applyTimeline(int frame, bool jumped);
    void runScripts(int frame);
    void runContentScripts(int frame);
    // Whether entering the frame runs any script (most frames of most clips run none).
    bool hasScripts(int frame) const;
    int resolve(std::string_view label) const;
    bool timelineTransforms(const DisplayObject& child, std::vector<Matrix>& out) const override;

  private:
    std::shared_ptr<const Symbol> symbol_;
    int currentFrame_ = 1;
    int totalFrames_ = 1;
    bool playing_ = true;
    uint64_t createdFrame_ = 0;
    bool creationScriptsRun_ = false;
    std::vector<std::function<void()>> codeScripts_;
    std::vector<std::shared_ptr<DisplayObject>> placed_;  // one per timeline child
    std::vector<int> appliedKey_;                         // keyframe index applied per child
    Liveness alive_;
    int entering_ = 0;
    uint64_t entrySerial_ = 0;     // counts frame entries
    uint64_t pendingScripts_ = 0;  // entry whose scripts wait for the script pass, or 0
};

}  // namespace rt
