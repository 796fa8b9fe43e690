#pragma once
// The overlay that covers the screen while a rewarded video is still loading, with a
// cancel control. Its owner shows and closes it and reads the cancel flag each frame; only
// a release on the cancel control sets the flag.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/MovieClip.h"

namespace corvane {

class BaseVideoLoading {
  public:
    static constexpr const char* VERSION = "1.1.0";

    BaseVideoLoading(std::shared_ptr<rt::MovieClip> node, double x = 320, double y = 560,
                     std::string lang = "ja");
    virtual ~BaseVideoLoading();
    BaseVideoLoading(const BaseVideoLoading&) = delete;
    BaseVideoLoading& operator=(const BaseVideoLoading&) = delete;

    void show();
    void close();
    bool isCancel() const { return cancel_; }
    const std::string& lang() const { return lang_; }
    void setBgColor(uint32_t color, double alpha = 0.3);
    void dispose();

    rt::MovieClip& node() const { return *node_; }
    const std::shared_ptr<rt::MovieClip>& nodePtr() const { return node_; }
    rt::DisplayObject* cancelButton() const { return cancelButton_; }

  protected:
    void setBackground(rt::DisplayObject* bg) { bg_ = bg; }
    void setCancelButton(rt::DisplayObject* cancelBtn);

  private:
    std::shared_ptr<rt::MovieClip> node_;
    std::string lang_;
    bool cancel_ = false;
    rt::DisplayObject* bg_ = nullptr;
    rt::DisplayObject* cancelButton_ = nullptr;
    rt::ListenerId releaseListener_ = 0;
};

}  // namespace corvane
