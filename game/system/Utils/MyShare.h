#pragma once
// The share sheet service: a text, a picture and an address shown in the device's share sheet,
// the whole game held in its own suspension while the sheet is open and resumed when it closes.
// A device without a share sheet (the desktop) logs that it is not supported and the game goes on.
#include <memory>
#include <string>

#include "system/SystemBaseClass.h"

namespace rt {
class BitmapData;
class ShareSheet;
}  // namespace rt

class MyShare : public SystemBaseClass {
  public:
    static constexpr const char* VERSION = "1.0.2";

    MyShare();
    ~MyShare() override;
    MyShare(const MyShare&) = delete;
    MyShare& operator=(const MyShare&) = delete;

    bool isSupported() const { return sheet_ != nullptr; }
    void shareStrImage(const std::string& msg, std::shared_ptr<rt::BitmapData> img = nullptr,
                       const std::string& url = {});
    // Shares the game's title, the message and the game's address, with a picture when given.
    virtual void _send_for_image(const std::string& _msg, std::shared_ptr<rt::BitmapData> _img = nullptr);
    void _send_for_movie(const std::string& msg, const std::string& url = {});

  private:
    void resume();

    rt::ShareSheet* sheet_ = nullptr;
};
