/*
 * Checks the device services as a program sees them through the runtime: reported facts,
 * descriptor, opening of addresses, exit and keep-awake. Some tests install the services with
 * injected facts and a recording launcher, others let of() make them with defaults on first use.
 * Either way the runtime holds one instance, which later of() calls find again. What a default
 * instance reads, such as the descriptor, depends on what was provided to the runtime beforehand,
 * so those tests set up storage first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
#include "support/TempDir.h"

namespace {

// Members are initialised in the order they are declared, and device is built from both the
// runtime in h and the launcher, so it has to stay last.
struct Services {
    rt::Headless h;
    std::shared_ptr<rt::RecordingUrlLauncher> launcher = std::make_shared<rt::RecordingUrlLauncher>();
    rt::DeviceServices& device;

    explicit Services(rt::DeviceFacts facts = {}, rt::ApplicationDescriptor descriptor = {})
        : device(install(h.runtime(), std::move(facts), std::move(descriptor), launcher)) {}

    // Ownership of the launcher is shared with the settings, so a test can still read what was
    // opened after the settings have been moved into the services.
    static rt::DeviceServices& install(rt::Runtime& rt, rt::DeviceFacts facts, rt::ApplicationDescriptor d,
                                       std::shared_ptr<rt::RecordingUrlLauncher> launcher) {
        rt::DeviceSettings s;
        s.facts = std::move(facts);
        s.descriptor = std::move(d);
        s.urlLauncher = std::move(launcher);
        return rt::DeviceServices::install(rt, std::move(s));
    }
};

TEST(DeviceServices, InjectedFactsAreWhatTheServiceReports) {
    rt::DeviceFacts f;
    f.os = "iPhone OS 17.1 iPhone15,2";
    f.manufacturer = "Tidepool iOS";
    f.screenResolutionX = 1179;
    f.screenResolutionY = 2556;
    f.screenDPI = 460;
    f.windowWidth = 1179;
    f.windowHeight = 2556;
    f.language = "ja";
    Services s(f, rt::ApplicationDescriptor::fromText("<application xmlns=\"http://x/app/4.2\">"
                                                      "<versionNumber>2.0.1</versionNumber>"));
    auto& d = rt::DeviceServices::of(s.h.runtime());
    EXPECT_EQ(&d, &s.device) << "of() finds the installed services";
    EXPECT_EQ(d.os(), "iPhone OS 17.1 iPhone15,2");
    EXPECT_EQ(d.manufacturer(), "Tidepool iOS");
    EXPECT_EQ(d.screenResolutionX(), 1179);
    EXPECT_EQ(d.screenResolutionY(), 2556);
    EXPECT_EQ(d.screenDPI(), 460);
    EXPECT_EQ(d.language(), "ja");
    EXPECT_EQ(d.descriptor().versionNumber(), "2.0.1");
    EXPECT_EQ(d.descriptor().namespaceVersion(), "4.2");
    // Only the window follows this call. The screen width stays at the injected 1179 although the
    // window is now 1080 wide.
    d.setWindowSize(1080, 2400);
    EXPECT_EQ(d.windowWidth(), 1080);
    EXPECT_EQ(d.windowHeight(), 2400);
    EXPECT_EQ(d.screenResolutionX(), 1179) << "the window does not change the screen";
}

TEST(DeviceServices, DesktopDefaultsReportTheProgramsIdentityAndReadTheShippedDescriptor) {
    rt::Headless h;
    auto& d = rt::DeviceServices::of(h.runtime(), rt::DesktopIdentity{"Plan9 Desktop", "Tidepool Desktop"});
    EXPECT_EQ(d.os(), "Plan9 Desktop");
    EXPECT_EQ(d.manufacturer(), "Tidepool Desktop");
    // The services already exist, so this identity is ignored and the same object comes back.
    EXPECT_EQ(&rt::DeviceServices::of(h.runtime(), rt::DesktopIdentity{"Other", "Other"}), &d);
    EXPECT_EQ(d.os(), "Plan9 Desktop") << "made once: a later identity changes nothing";
    EXPECT_FALSE(d.language().empty());
    EXPECT_GT(d.screenDPI(), 0);
    EXPECT_EQ(d.windowWidth(), 640);
    EXPECT_EQ(d.windowHeight(), 1120);
    EXPECT_EQ(d.descriptor().versionNumber(), "1.0.0");
}

TEST(DeviceServices, TheDescriptorComesFromTheStorageServicesApplicationDirectory) {
    storage_test::TempDir dir;
    std::filesystem::create_directories(dir / "app");
    // The descriptor is expected at app/app.xml below the first directory of the storage settings.
    storage_test::writeFile(dir / "app" / "app.xml",
                            "<application xmlns=\"http://x/app/8.0\"><versionNumber>0.9.1</versionNumber>");
    rt::Headless h;
    rt::StorageSettings settings{dir.path(), dir / "store"};
    // The storage must be in the runtime before of() makes the services, or they could not take
    // the descriptor from it.
    h.runtime().provide(std::make_shared<rt::Storage>(settings, [](std::function<void()>) {}));
    auto& d = rt::DeviceServices::of(h.runtime());
    EXPECT_EQ(d.descriptor().versionNumber(), "0.9.1");
    EXPECT_EQ(d.descriptor().namespaceVersion(), "8.0");
}

TEST(DeviceServices, AMissingDescriptorIsLoggedAndReadsAsNone) {
    storage_test::TempDir dir;
    rt::Headless h;
    h.runtime().provide(std::make_shared<rt::Storage>(rt::StorageSettings{dir.path(), dir / "store"},
                                                      [](std::function<void()>) {}));
    // The capture starts before the services are made, because a message logged while making them
    // would otherwise be missed.
    rt::LogCapture log;
    auto& d = rt::DeviceServices::of(h.runtime());
    EXPECT_FALSE(d.descriptor().available());
    EXPECT_EQ(d.descriptor().versionNumber(), std::nullopt);
    EXPECT_TRUE(log.contains("application descriptor could not be read"));
}

// An address passes the check first and reaches the launcher only if accepted, so the recorded
// list holds the two accepted addresses unchanged and in call order.
TEST(DeviceServices, OpenUrlHandsOnlyAcceptedAddressesToTheLauncher) {
    Services s;
    rt::LogCapture log;
    EXPECT_TRUE(s.device.openUrl("https://example.com/api_v1/review.php?app_id=201"));
    EXPECT_TRUE(s.device.openUrl("market://details?id=jp.quillmaren.vemo"));
    EXPECT_FALSE(s.device.openUrl("javascript:alert(document.cookie)"));
    EXPECT_FALSE(s.device.openUrl("file:///etc/passwd"));
    EXPECT_FALSE(s.device.openUrl("api_v1/review.php"));
    EXPECT_FALSE(s.device.openUrl("https://exa mple.com/"));
    EXPECT_EQ(s.launcher->opened,
              (std::vector<std::string>{"https://example.com/api_v1/review.php?app_id=201",
                                        "market://details?id=jp.quillmaren.vemo"}));
    ASSERT_EQ(log.lines().size(), 4u) << "one warning per refused address";
    // A warning quotes the scheme with its colon and leaves out the rest, because an address can
    // carry private data: "javascript:alert(document.cookie)" is logged as "javascript:".
    EXPECT_TRUE(log.contains("\"javascript:\""));
    EXPECT_TRUE(log.contains("\"file:\""));
    EXPECT_FALSE(log.contains("document.cookie")) << "the address itself is never logged";
    EXPECT_FALSE(log.contains("/etc/passwd"));
}

TEST(DeviceServices, OpenUrlReportsALauncherFailure) {
    Services s;
    s.launcher->succeed = false;
    EXPECT_FALSE(s.device.openUrl("https://example.com/"));
    // The address was accepted and handed over, so the false result comes from the launcher and
    // not from the address check.
    EXPECT_EQ(s.launcher->opened.size(), 1u);
}

// Covers settings without any launcher and the desktop's own settings in a runtime that has no
// window. Both must answer false and log it, so a test run never opens a browser.
TEST(DeviceServices, WithoutAWindowNeitherTheDesktopOpenerNorTheDefaultOpensAnything) {
    struct Case {
        const char* what;
        bool desktop;
    } cases[] = {{"no launcher", false}, {"the desktop's", true}};
    for (const auto& c : cases) {
        rt::Headless h;
        auto settings = c.desktop ? rt::DeviceSettings::desktop(h.runtime(), {}) : rt::DeviceSettings{};
        auto& d = rt::DeviceServices::install(h.runtime(), std::move(settings));
        rt::LogCapture log;
        EXPECT_FALSE(d.openUrl("https://example.com/")) << c.what;
        EXPECT_TRUE(log.contains("not opened")) << c.what;
    }
}

TEST(DeviceServices, ExitRequestsTheRuntimeToEndWithTheCode) {
    Services s;
    EXPECT_FALSE(s.h.runtime().exitRequested());
    // exit() only records a request, which is why the test can go on and call it again. The later
    // call wins: exit() without a code replaces 3 by 0.
    s.device.exit(3);
    EXPECT_TRUE(s.h.runtime().exitRequested());
    EXPECT_EQ(s.h.runtime().exitCode(), 3);
    s.device.exit();
    EXPECT_EQ(s.h.runtime().exitCode(), 0);
}

TEST(DeviceServices, KeepAwakeIsRememberedOnTheDesktop) {
    Services s;
    EXPECT_FALSE(s.device.keepAwake());
    s.device.setKeepAwake(true);
    EXPECT_TRUE(s.device.keepAwake());
    s.device.setKeepAwake(false);
    EXPECT_FALSE(s.device.keepAwake());
}

}  // namespace
