#include "common/MyUtil.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Main.h"
#include "corvane/utility/Str.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "engine/net/URLVariables.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf16.h"
#include "lib/Tutility.h"
#include "system/GameDevice.h"
#include "system/Utils/SysUtil.h"

std::string MyUtil::numberFormat(double n) {
    return corvane::Str::numberFormat(n);
}

std::string MyUtil::formatZero(double n, unsigned keta) {
    if (n < 0) {
        std::string out(1, '-');
        return out.append(formatZero(-n, keta));
    }
    const std::string text = rt::numberToString(n);
    const std::size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    if (whole.size() < keta) whole.insert(0, std::min<std::size_t>(25, keta - whole.size()), '0');
    if (whole.size() > keta) whole.erase(0, whole.size() - keta);
    if (dot != std::string::npos) whole.append(text, dot);
    return whole;
}

int MyUtil::xGetRandom(rt::Random& random, int nMin, int nMax) {
    return Tutility::getRandom(random, nMin, nMax);
}

int64_t MyUtil::getElapsedTime(const rt::Clock& clock, int64_t prevTime) {
    if (prevTime < 0) return 0;
    const int64_t now = clock.unixMs();
    return now < prevTime ? 0 : now - prevTime;
}

std::string MyUtil::numberFormatJP(double n) {
    static constexpr std::string_view UNITS[] = {"万", "億", "兆", "京", "垓"};
    std::string text = rt::numberToString(n);
    if (text == "10000000000000000") text = "9999999999999999";
    // Built back to front, then turned round piece by piece.
    std::vector<std::string_view> pieces;
    std::size_t taken = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        pieces.emplace_back(text.data() + i, 1);
        ++taken;
        if (taken % 4 == 0 && i > 0) {
            const std::size_t group = taken / 4;
            if (group <= std::size(UNITS)) pieces.push_back(UNITS[group - 1]);
        }
    }
    std::string out;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out.append(*it);
    return out;
}

std::string MyUtil::Han2Zen(std::string_view str) {
    std::string out;
    out.reserve(str.size() * 3);
    for (char c : str) {
        if (c >= '0' && c <= '9') {
            // U+FF10 + digit, in UTF-8: EF BC 90..99
            out += "\xEF\xBC";
            out += static_cast<char>(0x90 + (c - '0'));
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> MyUtil::secToArray(int seconds) {
    if (seconds <= 0) return {"00", "00", "00"};
    auto two = [](int v) {
        std::string s = std::to_string(v);
        if (v < 10) s.insert(s.begin(), '0');
        return s;
    };
    return {two(seconds / 3600), two(seconds % 3600 / 60), two(seconds % 60)};
}

std::string MyUtil::trim(std::string_view str) {
    auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r'; };
    while (!str.empty() && blank(str.front())) str.remove_prefix(1);
    while (!str.empty() && blank(str.back())) str.remove_suffix(1);
    return std::string(str);
}

rt::Point MyUtil::getGlobalPoint(const rt::DisplayObject& obj) {
    return obj.localToGlobal(rt::Point{0, 0});
}

namespace {

std::vector<std::string_view> splitAt(std::string_view text, std::string_view kugiri) {
    std::vector<std::string_view> pieces;
    if (kugiri.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    for (;;) {
        const std::size_t at = text.find(kugiri);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + kugiri.size());
    }
}

// The pieces from index pos on, up to the first empty one; the slots before pos stay empty.
std::vector<std::string> fromPosToFirstEmpty(const std::vector<std::string_view>& pieces, std::size_t pos) {
    std::vector<std::string> out(pos);
    for (std::string_view piece : pieces) {
        if (piece.empty()) break;
        out.emplace_back(piece);
    }
    return out;
}

}  // namespace

std::vector<std::string> MyUtil::textFieldToArray(const rt::TextField& textField, std::string_view kugiri,
                                                  std::size_t pos) {
    const std::string text = corvane::Str::trim(textField.text());
    const auto pieces = splitAt(text, kugiri);
    if (pos == 0) return {pieces.begin(), pieces.end()};
    return fromPosToFirstEmpty(pieces, pos);
}

std::vector<std::vector<std::string>> MyUtil::textFieldToArrayArray(const rt::TextField& textField,
                                                                    std::string_view kugiri, std::size_t pos1,
                                                                    std::size_t pos2) {
    const std::string text = corvane::Str::trim(textField.text());
    std::vector<std::vector<std::string>> rows(pos1);
    for (std::string_view line : splitAt(text, "\r")) {
        if (line.empty()) break;
        const std::string trimmed = corvane::Str::trim(line);
        rows.push_back(fromPosToFirstEmpty(splitAt(trimmed, kugiri), pos2));
    }
    return rows;
}

void MyUtil::meidoChange(rt::DisplayObject& obj, double lightness) {
    rt::ColorTransform ct = obj.colorTransform();
    if (lightness < 0) {
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 + lightness;
        ct.redOffset = ct.greenOffset = ct.blueOffset = 0;
    } else {
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - lightness;
        ct.redOffset = ct.greenOffset = ct.blueOffset = 255 * lightness;
    }
    obj.setColorTransform(ct);
}

namespace {

int wholePixels(double v) {
    return static_cast<int>(std::trunc(v));
}

}  // namespace

std::shared_ptr<rt::BitmapData> MyUtil::createReSizeBitmapData(
    const std::shared_ptr<rt::BitmapData>& bitmapData, double scale) {
    auto bmd = std::make_shared<rt::BitmapData>(wholePixels(bitmapData->width() * scale),
                                                wholePixels(bitmapData->height() * scale), true, 0x00FFFFFF);
    const rt::Bitmap source(bitmapData);
    rt::Matrix m;
    m.scale(scale, scale);
    bmd->draw(source, &m);
    return bmd;
}

std::shared_ptr<rt::BitmapData> MyUtil::movieClipToBitmapData(const rt::DisplayObject& mc, double posX,
                                                              double posY, double width, double height,
                                                              double scale) {
    auto bmd = std::make_shared<rt::BitmapData>(wholePixels(width * scale), wholePixels(height * scale),
                                                false, 0xFF000000);
    rt::Matrix m;
    m.translate(-posX, -posY);
    m.scale(scale, scale);
    bmd->draw(mc, &m);
    return bmd;
}

namespace {

std::string replaceFirst(std::string text, char from, char to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text[at] = to;
    return text;
}

}  // namespace

void MyUtil::setShare(rt::TextField& textFiled, std::string_view str) {
    Main& root = Main::root();
    setShare(textFiled, str, root.appName, "https://" + root.domain + "/" + root.scheme);
}

void MyUtil::setShare(rt::TextField& textFiled, std::string_view str, std::string_view appName,
                      std::string_view gameAddress) {
    std::string text(appName);
    text += '\n';
    if (!str.empty()) {
        text += str;
        text += '\n';
    }
    text += "アプリ→";
    text += gameAddress;
    text += '\n';
    textFiled.setText(replaceFirst(std::move(text), '\n', '\r'));
}

void MyUtil::copyShare(const rt::TextField& textField) {
    GameDevice::of(rt::Runtime::current()).clipboard().setText(replaceFirst(textField.text(), '\r', '\n'));
}

bool MyUtil::checkJP() {
    rt::Runtime* rt = rt::Runtime::currentOrNull();
    return rt && GameDevice::of(*rt).language() == "ja";
}

void MyUtil::webOpen(const std::string& url) {
    SysUtil::openUrl(url);
}

namespace {

// An address on the maker's API host.
std::string makerPage(const Main& root, std::string_view path) {
    std::string url = "https://" + root.domain;
    url += path;
    return url;
}

}  // namespace

void MyUtil::_review() {
    if (!Main::running()) return;
    const Main& root = Main::root();
    SysUtil::openUrl(makerPage(root, "/api_v1/review.php?app_id=") + std::to_string(root.appID));
}

void MyUtil::_line(std::string_view str) {
    if (!Main::running()) return;
    const Main& root = Main::root();
    std::string msg = root.appName;
    msg += '\n';
    msg += str;
    msg += "\nアプリ→";
    msg += root.domain + "/qm-" + root.appPrefix;
    SysUtil::openUrl(makerPage(root, "/api_v1/line_ver2.php?in_msg=") + rt::percentEncode(msg));
}

void MyUtil::_fb(std::string_view in_msg) {
    if (!Main::running()) return;
    const Main& root = Main::root();
    SysUtil::openUrl(makerPage(root, "/api_v1/fb.php?app_id=") + std::to_string(root.appID) +
                     "&fb_ins=1&in_msg=" + rt::percentEncode(in_msg));
}

void MyUtil::_line_friend() {
    SysUtil::openLineFriend();
}

void MyUtil::_line_kidou() {
    SysUtil::openUrl("https://line.me/R/nv/chat");
}

void MyUtil::_tw_kidou() {
    SysUtil::openUrl("https://twitter.com/intent/tweet?text=");
}

void MyUtil::_fb_kidou() {
    SysUtil::openUrl("https://m.me/");
}

void MyUtil::_insta_kidou() {
    SysUtil::openUrl("https://www.instagram.com/");
}

std::string MyUtil::escapeMarkup(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (char c : str) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}
