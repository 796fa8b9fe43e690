#pragma once
// The share sheet service. The desktop has no share sheet: sharing logs that the device is
// not supported and does nothing, as on any platform without the service.
#include <memory>
#include <string>

namespace rt {
class BitmapData;
}

class MyShare {
  public:
    MyShare();
    virtual ~MyShare() = default;
    bool isSupported() const { return supported_; }
    // Shares the game's title, the message and the game's address, with a picture when given.
    virtual void _send_for_image(const std::string& _msg, std::shared_ptr<rt::BitmapData> _img = nullptr);

  private:
    bool supported_ = false;
};
