#pragma once
// The game's general static helpers: tap switching and recursive play and stop of clips, the
// parser of the tab-separated data files, inclusive random draws, countdown and amount texts,
// dates read from stored server times, and bitmap captures.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BaseSharedObject;
class Main;

namespace rt {
class BitmapData;
class Calendar;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Random;
class Sprite;
}  // namespace rt

class Tutility {
  public:
    using Grid = std::vector<std::vector<std::string>>;

    // Both tap switches of mc: its own and its children's. A node without children (a text
    // field) has only its own.
    static void toEnabled(rt::DisplayObject& mc, bool enabled);
    // dc when it is a clip, then every container below it, depth first in child order.
    static void _stopAllMovieClips(rt::DisplayObject& dc);
    static void _playAllMovieClips(rt::DisplayObject& dc);
    // For each direct child: a clip in keep loses only its children's taps, any other clip
    // both, a text field its own; other children are left alone.
    static void mcExceptAllMouseEnaChildFalse(rt::DisplayObjectContainer& mc,
                                              std::initializer_list<const rt::DisplayObject*> keep = {});
    // Shows and holds the next frame; from the last frame, frame 1.
    static void mcNextFrame(rt::MovieClip& mc);

    // The data files' form: cells split at TAB, the header line as row 0, cells from column 0.
    static Grid textToTwoDimensionalArray(std::string_view textStr);
    // One row per LF-separated line, up to the first exactly empty line. The text and each line
    // lose their leading and trailing blanks, U+3000, CR and LF (never TAB); cells are not
    // trimmed. Rows start at posY and cells at posX; a vector has no holes, so the slots before
    // them are held by rows without cells and by empty cells.
    static Grid textToTwoDimensionalArray(std::string_view textStr, std::string_view kugiriStr,
                                          std::size_t posY = 1, std::size_t posX = 1);

    // A whole number from min to max, both included: trunc(r * (max - min + 1)) + min.
    static int getRandom(rt::Random& random, int min, int max);
    static double kakudoToRadian(double kakudo);
    static double radianToKakudo(double radian);

    // 1000005 gives "1,000,005"; a negative amount keeps its plain text without commas.
    static std::string getCommaString(int data);
    // MM:SS with the whole hours dropped (3725 gives "02:05"); 0 or less gives "00:00".
    static std::string secHenkanMinSec(double _seconds);
    // HH:MM:SS, the hours not limited to two digits; 0 or less gives "00:00:00".
    static std::string secHenkanHourMinSec(double _seconds);

    // The local time of a stored server time "yyyy-MM-dd HH:mm:ss", read at fixed positions; a
    // part that is not a number reads as 0. Dates are Unix milliseconds.
    static int64_t getDateStrToDate(const rt::Calendar& calendar, std::string_view DateStr);
    // The month counts from 0; parts out of range roll over.
    static int64_t getDateBaraStrToDate(const rt::Calendar& calendar, int year, int month, int day, int hours,
                                        int min = 0, int sec = 0);
    // 24 hours later, which is not the same clock time across a daylight-saving change.
    static int64_t getDateNextDate(int64_t DateStr);

    // mc drawn, moved by (-posX, -posY) and then scaled, smoothed, into a new transparent bitmap
    // of (width x scale) by (height x scale) pixels, cut to whole pixels. Needs the renderer's
    // rasteriser.
    static std::shared_ptr<rt::BitmapData> mcToBitmapData(const rt::DisplayObject& mc, double posX,
                                                          double posY, double width, double height,
                                                          double scale);
    static std::shared_ptr<rt::BitmapData> bitmapDataResize(const std::shared_ptr<rt::BitmapData>& bitmapData,
                                                            double scale);
    // The colour transform becomes a tint towards colorCode ("0xRRGGBB" or decimal) by
    // lightness: 0 keeps the colours, 1 paints the flat colour. Alpha is reset to plain.
    static void changeColor(rt::DisplayObject& _mc, std::string_view colorCode, double lightness);

    // Picture `no` as PNG bytes in the MyFile form, file appPrefix + "_" + no + ".png" of the
    // storage directory; entry `no` of the save list "stageBitmapDataNo" becomes no, and the
    // save store is flushed. The list must exist (std::logic_error otherwise); storage errors
    // are thrown.
    static bool bitmapDataSave(Main& main, const rt::BitmapData& bmd, int no);
    static bool bitmapDataSave(std::string_view appPrefix, BaseSharedObject& so, const rt::BitmapData& bmd,
                               int no);
    // When picture `no` exists: deletes it, removes entry `no` of the save list "album_maisu"
    // (later entries move down) and flushes. Otherwise nothing.
    static void bitmapDataDelete(Main& main, int no);
    static void bitmapDataDelete(std::string_view appPrefix, BaseSharedObject& so, int no);

    struct OugiLine {
        uint32_t color = 0;
        double thickness = 0;  // 0: no outline
    };
    struct OugiBase {
        uint32_t color = 0;
        int alpha = 1;  // whole: 1 opaque, 0 clear
    };
    // Replaces mc's drawing with a filled sector: centre (nX, nY), radius nR, from nStD over nInD
    // degrees, clockwise on screen, as quadratic curve pieces of at most 2 degrees.
    static void ougiCircle(rt::Sprite& mc, double nX, double nY, double nR, double nStD, double nInD,
                           OugiLine line, OugiBase base);
    // The pieces ougiCircle draws, as (start angle, sweep): the remainder of the sweep modulo 2
    // first, then pieces of exactly 2 degrees; 5 degrees give 1, 2 and 2.
    static std::vector<std::pair<double, double>> ougiPieces(double nStD, double nInD);
};
