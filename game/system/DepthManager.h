#pragma once
// The depth bar of a scroll: a marker on a track that shows the scroll position (its top for the
// start of the content) and sets it while the track is dragged, with optional step buttons that
// move the content by 5 % of its scroll distance.
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Weak.h"
#include "engine/display/DisplayObjectContainer.h"

class MyScroll;

class DepthManager {
  public:
    DepthManager(MyScroll& monitor, const std::shared_ptr<rt::Sprite>& depthBar,
                 const std::shared_ptr<rt::Sprite>& depthEventArea);
    ~DepthManager();
    DepthManager(const DepthManager&) = delete;
    DepthManager& operator=(const DepthManager&) = delete;

    void addUpDownBtn(const std::shared_ptr<rt::Sprite>& up, const std::shared_ptr<rt::Sprite>& down);
    // Fraction 1 puts the marker at the top of the track, 0 at the bottom. A repeat of the last
    // fraction does nothing (memento starts at 0).
    void synchroDepth(double percents);
    void _remove();

    MyScroll* myMonitor;
    std::weak_ptr<rt::Sprite> myBar;
    std::weak_ptr<rt::Sprite> depthEventArea;
    double MIN_Y = 0;
    double MAX_Y = 0;
    double DISTANCE = 0;
    std::weak_ptr<rt::Sprite> myUEbtn;
    std::weak_ptr<rt::Sprite> mySHITAbtn;
    double memento = 0;

  private:
    struct Attached {
        std::weak_ptr<rt::DisplayObject> node;
        rt::ListenerId id;
    };
    void attach(const std::shared_ptr<rt::DisplayObject>& node, std::string_view type,
                rt::EventDispatcher::Listener fn);
    void dragTo(double stageX, double stageY);
    void step(double delta);

    bool pressed_ = false;
    double pressX_ = 0;
    double pressY_ = 0;
    std::vector<Attached> attached_;
    rt::Liveness alive_;  // the listeners attached die with the object
};
