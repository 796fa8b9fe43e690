#pragma once
// The game's number texts (comma groups, zero fill, Japanese four-digit units), random whole
// numbers, the stage position of a component and elapsed clock time; older text-field, colour,
// bitmap, link and share helpers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geom/Geom.h"

namespace rt {
class BitmapData;
class Clock;
class DisplayObject;
class Random;
class TextField;
}  // namespace rt

class MyUtil {
  public:
    // Commas between groups of three digits: 1234567 gives "1,234,567".
    static std::string numberFormat(double n);
    // The integer part filled with zeros to keta digits (at most 25 zeros) or cut to its last
    // keta digits; a fraction follows unchanged: (7, 3) "007", (123, 2) "23", (-5, 2) "-05".
    static std::string formatZero(double n, unsigned keta);
    // A whole number from nMin to nMax, both included.
    static int xGetRandom(rt::Random& random, int nMin, int nMax);
    // Milliseconds from prevTime (Unix ms) to now; 0 for a negative prevTime or one in the future.
    static int64_t getElapsedTime(const rt::Clock& clock, int64_t prevTime);
    // The stage coordinates of obj's own origin.
    static rt::Point getGlobalPoint(const rt::DisplayObject& obj);

    // Groups of four digits under 万, 億, 兆, 京, 垓, zeros kept: 100000000 gives 1億0000万0000.
    static std::string numberFormatJP(double n);
    // ASCII digits to full-width digits.
    static std::string Han2Zen(std::string_view str);
    // Hours, minutes and seconds as two-digit texts; hours are not limited.
    static std::vector<std::string> secToArray(int seconds);
    // Removes the runs of blanks, LF and CR at both ends; TAB and U+3000 stay.
    static std::string trim(std::string_view str);
    // True when the device's language code is exactly "ja".
    static bool checkJP();

    // Opens the address outside the game: the system browser, or the store app for a store
    // address. Only https and store addresses are opened (any other scheme could run or read
    // something on the device); every failure is ignored.
    static void webOpen(const std::string& url);
    // The maker's pages on the API host, and the apps' own screens, opened the same way.
    // The review page of this game.
    static void _review();
    // The messenger's share page with appName, str and the game's address as its message.
    static void _line(std::string_view str);
    // The social network's share page with in_msg.
    static void _fb(std::string_view in_msg);
    // The messenger's friend page of the maker's account.
    static void _line_friend();
    // The messenger's chat screen, a new post with an empty message, the social network's
    // messaging app, the photo app. Their https app links open the apps where installed.
    static void _line_kidou();
    static void _tw_kidou();
    static void _fb_kidou();
    static void _insta_kidou();

    // Text from outside (the player's name) made safe to splice into a field's markup.
    static std::string escapeMarkup(std::string_view str);

    // The field's text, trimmed as Str::trim does, split at kugiri. With pos 0 every piece from
    // index 0; otherwise the pieces from index pos on (the slots before it empty), up to the
    // first empty piece.
    static std::vector<std::string> textFieldToArray(const rt::TextField& textField, std::string_view kugiri,
                                                     std::size_t pos = 1);
    // The field's lines (CR, a field's line break) up to the first empty one as rows from pos1,
    // each trimmed and split at kugiri into cells from pos2, up to its first empty piece.
    static std::vector<std::vector<std::string>> textFieldToArrayArray(const rt::TextField& textField,
                                                                       std::string_view kugiri,
                                                                       std::size_t pos1 = 1,
                                                                       std::size_t pos2 = 1);
    // Darker below 0 (towards black), lighter above (towards white); the alpha stays.
    static void meidoChange(rt::DisplayObject& obj, double lightness);
    // The source scaled into a new transparent bitmap, without smoothing.
    static std::shared_ptr<rt::BitmapData> createReSizeBitmapData(
        const std::shared_ptr<rt::BitmapData>& bitmapData, double scale);
    // The share text: appName, LF, str, LF, "アプリ→", the game's address and LF (without str
    // and its LF when str is empty), its first LF made CR, the field's line break. The first
    // form takes the name and the address ("https://" domain "/" scheme) from the root.
    static void setShare(rt::TextField& textFiled, std::string_view str);
    static void setShare(rt::TextField& textFiled, std::string_view str, std::string_view appName,
                         std::string_view gameAddress);
    // The field's text on the clipboard, its first CR made LF.
    static void copyShare(const rt::TextField& textField);

    // mc moved by (-posX, -posY), then scaled, into a new opaque black bitmap, without smoothing.
    static std::shared_ptr<rt::BitmapData> movieClipToBitmapData(const rt::DisplayObject& mc, double posX,
                                                                 double posY, double width, double height,
                                                                 double scale);
};
