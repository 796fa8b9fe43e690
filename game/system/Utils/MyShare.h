#pragma once
// The share sheet service: a text, a picture and an address shown in the device's share sheet,
// the whole game held in its own suspension while the sheet is open and resumed when it closes;
// also a picture alone, and on iOS a picture handed to Instagram as a file. A device without a
// share sheet (the desktop) logs that it is not supported and the game goes on.
#include <functional>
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
    static constexpr const char* INSTAGRAM_FILE = "image.igo";

    MyShare();
    ~MyShare() override;
    MyShare(const MyShare&) = delete;
    MyShare& operator=(const MyShare&) = delete;

    bool isSupported() const { return sheet_ != nullptr; }
    void shareStrImage(const std::string& msg, std::shared_ptr<rt::BitmapData> img = nullptr,
                       const std::string& url = {});
    // The picture alone, without a text; the game is not suspended.
    void shareImage(std::shared_ptr<rt::BitmapData> img);
    // On iOS with Instagram installed: the picture written as a JPEG file and handed to
    // Instagram, the game suspended until the sheet closes; elsewhere nothing.
    void shareInstagram(std::shared_ptr<rt::BitmapData> img);
    // iOS, and Instagram installed.
    bool isInstagram() const;
    // Shares the game's title, the message and the game's address, with a picture when given.
    virtual void _send_for_image(const std::string& _msg, std::shared_ptr<rt::BitmapData> _img = nullptr);
    void _send_for_movie(const std::string& msg, const std::string& url = {});

  private:
    void resume();
    // Asks the sheet to open under the game's own suspension; a sheet that cannot open resumes it.
    void openSuspended(const std::function<void()>& open);

    // Shared, so the sheet outlives this service whatever order the runtime ends its services in.
    std::shared_ptr<rt::ShareSheet> sheet_;
};
