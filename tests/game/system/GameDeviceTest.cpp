#include <gtest/gtest.h>

#include "corvane/utility/Device.h"
#include "engine/platform/headless/Headless.h"
#include "system/GameDevice.h"

namespace {

TEST(GameDevice, TheDesktopIsReadAsTheDevelopmentPlatform) {
    rt::Headless h;
    auto& d = GameDevice::of(h.runtime());
    corvane::Device::setSource([&d] { return d.os(); }, [&d] { return d.manufacturer(); });
    EXPECT_TRUE(corvane::Device::isWindows());
    EXPECT_FALSE(corvane::Device::isIos());
    EXPECT_FALSE(corvane::Device::isAndroid());
    corvane::Device::setSource([] { return std::string("Windows 10"); },
                               [] { return std::string("Adobe Windows"); });
}

TEST(GameDevice, ServicesInstalledBeforeAreKept) {
    rt::Headless h;
    rt::DeviceSettings phone;
    phone.facts.os = "iPhone OS 17.1 iPhone15,2";
    phone.facts.manufacturer = "Adobe iOS";
    auto& installed = rt::DeviceServices::install(h.runtime(), std::move(phone));
    EXPECT_EQ(&GameDevice::of(h.runtime()), &installed);
    EXPECT_EQ(GameDevice::of(h.runtime()).manufacturer(), "Adobe iOS");
}

}  // namespace
