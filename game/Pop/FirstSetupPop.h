#pragma once
// The name entry of a new game: the diver figure, the name field and the decide button (bit 1).
// The field starts in the placeholder state, the default name "ソコ助" at half opacity, which
// deciding proposes as it stands. Tapping the field brings the keyboard up (full opacity,
// empty); committed text goes into the field; Enter, the back key or a tap elsewhere on the
// panel puts the keyboard away, which brings the placeholder back when the field is empty and
// otherwise cuts it to its first 6 UTF-16 units, on a character boundary.
//
// The owner, on bit 1 and only when no confirmation is open, runs ketteiSyori() and, when it
// answers true, opens FirstSetupKakuninPop with text().
#include <memory>
#include <string>
#include <string_view>

#include "Pop/BasePop.h"
#include "engine/core/EventDispatcher.h"

class PlayerMC;
namespace rt {
class TextField;
}

class FirstSetupPop : public BasePop {
  public:
    static constexpr int BTN_KETTEI = 1;
    static constexpr std::size_t NAME_UNITS_MAX = 6;    // UTF-16 units, after the white space is gone
    static constexpr std::size_t INPUT_UNITS_MAX = 20;  // what the field takes while the keyboard is up
    static constexpr double PLACEHOLDER_ALPHA = 0.5;
    static constexpr std::string_view PLACEHOLDER = "ソコ助";
    static constexpr std::string_view MSG_EMPTY = "名前を入力してください";
    static constexpr std::string_view MSG_TOO_LONG = "名前は6文字以内です";

    // The name without any U+3000 and ASCII white space.
    static std::string cleanName(std::string_view utf8);
    // The length in UTF-16 units (a character outside the Basic Multilingual Plane counts two).
    static std::size_t utf16Length(std::string_view utf8);
    // The longest start of the text within `units` UTF-16 units that ends on a character.
    static std::string cutUnits(std::string_view utf8, std::size_t units);

    FirstSetupPop();
    ~FirstSetupPop() override;
    // Opens the dialog, closes the footer banner and stops handling the back key.
    void startPop() override;
    // Closes the dialog (and the keyboard) and handles the back key again.
    void closePop() override;
    void _delete() override;

    // Cleans the text and checks it; false with the message shown and the placeholder back.
    bool ketteiSyori();

    // The platform's keyboard events.
    void softKeyboardActivate();
    void softKeyboardDeactivate();
    // Committed text; ignored while the keyboard is down. Stops at INPUT_UNITS_MAX units.
    void inputText(std::string_view utf8);
    // Removes the last character, while the keyboard is up.
    void deleteBack();

    // What deciding proposes: the field's text (the placeholder in the placeholder state).
    std::string text() const;
    bool placeholderShown() const { return placeholder_; }
    bool keyboardActive() const { return keyboard_; }
    // The message the error clip last received.
    std::string errorMessage() const;

    std::shared_ptr<rt::DisplayObjectContainer> ketteiBtn, nameBox, focusOut;
    std::shared_ptr<rt::TextField> nameDisp;
    std::shared_ptr<rt::MovieClip> errorText;
    std::shared_ptr<PlayerMC> player;

  private:
    void showPlaceholder();
    void showTyped(std::string_view utf8);
    void listenKeys(bool on);
    bool placeholder_ = true;
    bool keyboard_ = false;
    std::string typed_;
    rt::ListenerId keyListener_ = 0;
    rt::ListenerId textListener_ = 0;
    rt::Liveness alive_;
};
