#pragma once
// The share dialog: for one of six occasions a picture (a background with the title logo and
// the fish, the diver and the turtle, or an achievement figure) and a four-line message (the
// title, the link, the occasion, the hashtag). Close is bit 1, share bit 2; the owner closes on
// bit 1 and, independently, calls shareStart on bit 2.
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class FriendMC;
class PlayerMC;
namespace rt {
class TextField;
}

class SharePop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_SHARE = 2;
    static constexpr int SHARE_TAG_HUNT = 1;
    static constexpr int SHARE_TAG_ZUKAN = 2;
    static constexpr int SHARE_TAG_TITLE = 3;
    static constexpr int SHARE_TAG_MENU = 4;
    static constexpr int SHARE_TAG_ZISSEKI = 5;
    static constexpr int SHARE_TAG_ENDING = 6;
    static constexpr double ENDING_LOGO_X = 157, ENDING_LOGO_Y = 18;
    static constexpr double ENDING_SH_X = 275.45, ENDING_SH_Y = 261.1;
    static constexpr double ENDING_KAME_X = 204.7, ENDING_KAME_Y = 221.1;

    // The four-line message: title, "アプリ→" with the link, the occasion, "#" and the title.
    static std::string messageOf(const std::string& appName, const std::string& domain,
                                 const std::string& pushAppId, const std::string& line);
    // The background picture of a fish's seabed field, empty for any other field.
    static std::string backgroundOfField(int fieldNo);
    // The seabed field of a fish: by its key for the special fish, else its recommended area's.
    static int fieldOfFish(int fishRow);

    SharePop();
    void startPop(int tag, bool rectanVisible, int no = 0);
    void play_loop() override;
    void shareStart();
    void _delete() override;

    int shareMode = 0;
    int elementNo = 0;
    bool rectanVisible = false;
    std::string shareString;
    std::string shareMessage;
    std::string backgroundName;  // the background picture shown, empty for none

    std::shared_ptr<rt::TextField> shareText;
    std::shared_ptr<rt::DisplayObjectContainer> pictureMC, pictureHaikeiMC, fishMC, zissekiMC, titleLogoMC;
    std::shared_ptr<PlayerMC> shMC;
    std::shared_ptr<FriendMC> kameMC;

  private:
    // Every opener names its occasion; opened through the bare dialog start the picture and the
    // message would be empty, so that start is refused.
    void startPop() override;
    void buildPicture();
    void putPicture(rt::DisplayObjectContainer& holder, const std::shared_ptr<rt::BitmapData>& bmp,
                    double scale);
};
