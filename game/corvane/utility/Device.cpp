#include "corvane/utility/Device.h"

#include <regex>
#include <sstream>
#include <vector>

#include "corvane/core/Log.h"
#include "corvane/utility/IosHardware.h"

namespace corvane {

namespace {

struct Cache {
    Device::TextSource osSource = [] { return std::string("Windows 10"); };
    Device::TextSource manufacturerSource = [] { return std::string("Adobe Windows"); };
    std::optional<std::string> orgOs, orgManufacturer, osName, osVersion, hardware, hasNotch,
        hasDynamicIsland;
    bool isIpad = false;
};

Cache& cache() {
    static Cache c;
    return c;
}

const std::string& orgOs() {
    auto& c = cache();
    if (!c.orgOs) c.orgOs = c.osSource();
    return *c.orgOs;
}

const std::string& orgManufacturer() {
    auto& c = cache();
    if (!c.orgManufacturer) c.orgManufacturer = c.manufacturerSource();
    return *c.orgManufacturer;
}

}  // namespace

void Device::setSource(TextSource os, TextSource manufacturer) {
    Cache fresh;
    fresh.osSource = std::move(os);
    fresh.manufacturerSource = std::move(manufacturer);
    cache() = std::move(fresh);
}

std::string Device::osName() {
    auto& c = cache();
    if (!c.osName) {
        const std::string& m = orgManufacturer();
        const std::string& os = orgOs();
        if (m.find("iOS") != std::string::npos) {
            c.osName = OS_IOS;
            if (os.find("iPadOS") != std::string::npos) c.isIpad = true;
        } else if (m.find("Android") != std::string::npos) {
            c.osName = OS_ANDROID;
        } else if (os.find("Windows") != std::string::npos) {
            c.osName = OS_WINDOWS;
        } else {
            c.osName = OS_OTHER;
        }
    }
    return *c.osName;
}

bool Device::isIos() {
    return osName() == OS_IOS;
}
bool Device::isAndroid() {
    return osName() == OS_ANDROID;
}
bool Device::isWindows() {
    return osName() == OS_WINDOWS;
}
bool Device::isIpad() {
    return isIos() && cache().isIpad;
}

std::string Device::osVersion() {
    auto& c = cache();
    if (!c.osVersion) {
        std::vector<std::string> words;
        const std::string& os = orgOs();
        std::size_t start = 0;
        for (;;) {
            std::size_t sp = os.find(' ', start);
            words.push_back(os.substr(start, sp == std::string::npos ? std::string::npos : sp - start));
            if (sp == std::string::npos) break;
            start = sp + 1;
        }
        std::size_t index = 0;
        if (isIos() && !isIpad())
            index = 2;
        else if (isIpad() || isWindows())
            index = 1;
        if (index == 0) {
            c.osVersion = "-1";
        } else if (index >= words.size()) {
            // Fewer words than the position: the version cannot be told.
            Log::logError("Device", "OS バージョンの取得に失敗。");
            c.osVersion = "-1";
        } else {
            c.osVersion = words[index];
        }
    }
    return *c.osVersion;
}

std::optional<std::string> Device::hardware() {
    if (!isIos()) return std::nullopt;
    auto& c = cache();
    if (!c.hardware) {
        static const std::regex ipad("iPad[0-9]*,[0-9]*");
        static const std::regex iphone("iPhone[0-9]*,[0-9]*");
        std::smatch m;
        const std::string& os = orgOs();
        if (std::regex_search(os, m, isIpad() ? ipad : iphone))
            c.hardware = IosHardware::find(m.str());
        else
            c.hardware = IosHardware::Unknown;
    }
    return c.hardware;
}

bool Device::hasNotch() {
    if (!isIos()) return false;
    auto& c = cache();
    if (!c.hasNotch) c.hasNotch = IosHardware::hasNotch(*hardware()) ? "yes" : "no";
    return *c.hasNotch == "yes";
}

bool Device::hasDynamicIsland() {
    if (!isIos()) return false;
    auto& c = cache();
    if (!c.hasDynamicIsland) c.hasDynamicIsland = IosHardware::hasDynamicIsland(*hardware()) ? "yes" : "no";
    return *c.hasDynamicIsland == "yes";
}

void Device::INFO() {
    auto flag = [](bool b) { return b ? std::string("true") : std::string("false"); };
    std::ostringstream s;
    s << "====================\n Device: " << VERSION << "\n====================\n";
    s << "  osName    : " << osName() << "\n  osVersion : " << osVersion() << "\n\n";
    s << "  isAndroid : " << flag(isAndroid()) << "\n  isIos     : " << flag(isIos())
      << "\n  isIpad    : " << flag(isIpad()) << "\n  isWindows : " << flag(isWindows()) << "\n\n";
    s << "  hardware         : " << hardware().value_or("null")
      << "\n  hasNotch         : " << flag(hasNotch())
      << "\n  hasDynamicIsland : " << flag(hasDynamicIsland()) << "\n\n";
    s << "  os           : " << orgOs() << "\n  manufacturer : " << orgManufacturer();
    Log::logInfo("Device", s.str());
}

}  // namespace corvane
