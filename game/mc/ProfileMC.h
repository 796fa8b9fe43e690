#pragma once
// The profile side of the licence card: the diver's name (editable outside the stamp award),
// the title, the diver and the turtle in their outfits, the six boss stamps, the status line
// and the dress-up button; and the award of one stamp with the change of title, stepped by
// play_loop and read by the conversation at state 5.
//
// Name entry: a tap on the name gives the name field the focus and opens the keyboard; typed
// text arrives as the stage's text input, Backspace takes the last character back, and Enter
// (or the card's close) closes the keyboard, which cleans the name (ProfileName.h).
#include <array>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"

class PlayerMC;
class FriendMC;
namespace rt {
class TextField;
}

class ProfileMC : public rt::MovieClip {
  public:
    static constexpr int STAMP_NUM = 6;
    // The boss of each stamp, 1 to 6.
    static constexpr std::array<int, STAMP_NUM> STAMP_BOSS = {1, 3, 8, 11, 15, 16};
    static constexpr int ENSYUTU_NONE = 0;
    static constexpr int ENSYUTU_WAIT = 1;
    static constexpr int ENSYUTU_STAMP = 2;
    static constexpr int ENSYUTU_SYOUGOU = 3;
    static constexpr int ENSYUTU_CLOSE_WAIT = 4;
    static constexpr int ENSYUTU_END = 5;
    static constexpr int STATUS_COOK = 1;
    static constexpr int STATUS_KIGAERU = 2;
    static constexpr int STATUS_TAIHO = 3;

    // The status line by the states of story events 16, 71 and 106: cooking while 71 has ended
    // and 106 has not; else dress-up once 16 has ended; else arrested.
    static int statusOf(int event16, int event71, int event106);

    ProfileMC();
    ~ProfileMC() override;
    void stampEnsyutuMode(int n);
    void play_loop();
    void _delete();

    // The name field's keyboard: open on a tap, closed by Enter or the card's close.
    void keyboardOpened();
    void keyboardClosed();
    bool keyboardOpen() const { return keyboardOpen_; }
    // The name as the field shows it.
    std::string nameShown() const;
    // Figures back in the equipped outfit, facing the viewer.
    void reloadFigures();

    int ensyutuNo = 0;
    int stampEnsyutuStat = ENSYUTU_NONE;
    int syougouEnsyutuStat = 0;
    int delayCnt = 0;
    int status = 0;
    std::shared_ptr<rt::TextField> nameText, syougouText, statusText;
    std::shared_ptr<rt::DisplayObjectContainer> kigaeruBtn;
    std::shared_ptr<rt::DisplayObject> kigaerenaiBtn, statusDisp, nameHitArea;
    std::shared_ptr<PlayerMC> playerMC;
    std::shared_ptr<FriendMC> friendMC;
    std::array<std::shared_ptr<rt::DisplayObject>, STAMP_NUM + 1> stamps{};

  private:
    void typed(const std::string& utf8);
    void backspace();
    bool keyboardOpen_ = false;
    int stampStep_ = 0;
    std::string editing_;
    rt::ListenerId keyListener_ = 0;
    rt::Liveness alive_;
};
