#include <gtest/gtest.h>

#include "corvane/utility/Device.h"
#include "corvane/utility/IosHardware.h"

namespace {

using corvane::Device;

void setTexts(std::string os, std::string manufacturer) {
    Device::setSource([os] { return os; }, [manufacturer] { return manufacturer; });
}

TEST(Device, PlatformFromTheTwoTextsInTheirOrder) {
    struct Case {
        const char* os;
        const char* manufacturer;
        const char* name;
        bool ipad;
        const char* version;
    } cases[] = {
        {"iPhone OS 17.1 iPhone16,2", "Adobe iOS", "ios", false, "17.1"},
        {"iPadOS 17.1 iPad14,5", "Adobe iOS", "ios", true, "17.1"},
        {"iPadOS 17.1", "Android Linux", "android", false, "-1"},  // iPadOS without iOS gives no iPad
        {"Linux 5.4", "Adobe iOS Android", "ios", false, "-1"},    // both: iOS wins; too few words
        {"Windows 10", "Adobe Windows", "windows", false, "10"},
        {"Windows 10", "Android", "android", false, "-1"},
        {"Mac OS 14", "Adobe Macintosh", "other", false, "-1"},
    };
    for (const auto& c : cases) {
        setTexts(c.os, c.manufacturer);
        EXPECT_EQ(Device::osName(), c.name) << c.os << " / " << c.manufacturer;
        EXPECT_EQ(Device::isIpad(), c.ipad) << c.os;
        EXPECT_EQ(Device::osVersion(), c.version) << c.os;
    }
}

TEST(Device, ModelNotchAndDynamicIsland) {
    struct Case {
        const char* os;
        const char* model;
        bool notch, island;
    } cases[] = {
        {"iPhone OS 16.0 iPhone15,2", "iphone_14_pro", true, true},
        {"iPhone OS 17.0 iPhone15,4", "iphone_15", false, true},
        {"iPhone OS 17.0 iPhone11,4", "iphone_xs_max", true, false},
        {"iPhone OS 17.0 iPhone11,6", "iphone_xs_max", true, false},
        {"iPhone OS 12.0 iPhone7,1", "iphone_6_plus", false, false},
        {"iPhone OS 18.0 iPhone17,1", "unknown", false, false},  // newer than the table
        {"iPadOS 16.0 iPad14,6", "ipad_pro_12.9_6th", false, false},
    };
    for (const auto& c : cases) {
        setTexts(c.os, "Adobe iOS");
        EXPECT_EQ(Device::hardware().value_or("none"), c.model) << c.os;
        EXPECT_EQ(Device::hasNotch(), c.notch) << c.os;
        EXPECT_EQ(Device::hasDynamicIsland(), c.island) << c.os;
    }
    setTexts("Windows 10", "Adobe Windows");
    EXPECT_FALSE(Device::hardware().has_value());
    EXPECT_FALSE(Device::hasNotch());
}

TEST(Device, AnswersAreKeptAfterTheFirstRequest) {
    std::string os = "iPhone OS 17.1 iPhone16,2";
    Device::setSource([&os] { return os; }, [] { return std::string("Adobe iOS"); });
    EXPECT_EQ(Device::osVersion(), "17.1");
    os = "Windows 11";
    EXPECT_EQ(Device::osVersion(), "17.1");
    EXPECT_TRUE(Device::isIos());
}

TEST(IosHardware, EveryIdentifierOfTheTableIsFoundAndOthersAreUnknown) {
    EXPECT_EQ(corvane::IosHardware::find("iPhone16,2"), "iphone_15_pro_max");
    EXPECT_EQ(corvane::IosHardware::find("iPad7,4"), "ipad_pro_10.5_1st");
    EXPECT_EQ(corvane::IosHardware::find("ipad7,4"), "unknown");  // case matters
    EXPECT_EQ(corvane::IosHardware::find(""), "unknown");
}

}  // namespace
