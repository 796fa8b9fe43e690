#include "engine/platform/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace rt {

namespace {
int toInt(std::string_view flag, std::string_view v, int min, int max) {
    int out = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || p != v.data() + v.size() || out < min || out > max)
        throw std::invalid_argument(std::string(flag) + ": expected a whole number from " +
                                    std::to_string(min) + " to " + std::to_string(max) + ", got \"" +
                                    std::string(v) + "\"");
    return out;
}
}  // namespace

std::string appUsage(const AppIdentity& identity, std::span<const AppSwitch> extra) {
    const std::string lead = "usage: " + identity.programName + " ";
    const std::string indent(lead.size(), ' ');
    std::string out = lead + "[--headless] [--frames N] [--screenshot FILE.png]\n" + indent +
                      "[--screenshot-at F1,F2,... --screenshot-dir DIR]\n" + indent +
                      "[--storage DIR] [--content DIR] [--ca FILE]\n" + indent +
                      "[--window WxH] [--seed N] [--time-zone ZONE]\n";
    if (!extra.empty()) {
        std::string line;
        for (const AppSwitch& s : extra) {
            line += (line.empty() ? "[" : " [") + s.name;
            line += (s.valueName.empty() ? "" : " " + s.valueName) + "]";
        }
        out += indent + line + "\n";
    }
    return out;
}

AppOptions parseAppOptions(int argc, const char* const* argv, AppIdentity identity,
                           std::span<const AppSwitch> extra) {
    AppOptions o;
    o.identity = std::move(identity);
    auto usage = [&] { return appUsage(o.identity, extra); };
    auto value = [&](int& i, std::string_view flag) -> std::string_view {
        if (i + 1 >= argc) throw std::invalid_argument(std::string(flag) + ": missing value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--headless")
            o.headless = true;
        else if (a == "--frames")
            o.frames = toInt(a, value(i, a), 1, 10000000);
        else if (a == "--screenshot")
            o.screenshot = value(i, a);
        else if (a == "--screenshot-dir")
            o.screenshotDir = value(i, a);
        else if (a == "--screenshot-at") {
            std::string_view list = value(i, a);
            while (!list.empty()) {
                auto comma = list.find(',');
                o.screenshotAt.push_back(toInt(a, list.substr(0, comma), 1, 10000000));
                list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
            }
        } else if (a == "--storage")
            o.storageDir = value(i, a);
        else if (a == "--content")
            o.contentDir = value(i, a);
        else if (a == "--ca")
            o.caFile = value(i, a);
        else if (a == "--seed")
            o.seed = static_cast<uint64_t>(toInt(a, value(i, a), 0, 2147483647));
        else if (a == "--time-zone")
            o.timeZone = value(i, a);
        else if (a == "--window") {
            std::string_view v = value(i, a);
            auto x = v.find('x');
            if (x == std::string_view::npos) throw std::invalid_argument("--window: expected WIDTHxHEIGHT");
            o.windowWidth = toInt(a, v.substr(0, x), 100, 8000);
            o.windowHeight = toInt(a, v.substr(x + 1), 100, 8000);
        } else if (a == "--help" || a == "-h") {
            throw std::invalid_argument(usage());
        } else if (auto s = std::find_if(extra.begin(), extra.end(),
                                         [&](const AppSwitch& candidate) { return candidate.name == a; });
                   s != extra.end()) {
            s->apply(s->valueName.empty() ? std::string_view() : value(i, a));
        } else {
            throw std::invalid_argument("unknown option \"" + std::string(a) + "\"\n" + usage());
        }
    }
    if (o.headless && o.frames < 0) o.frames = 48;
    return o;
}

}  // namespace rt
