#pragma once
// Device and application services of the runtime (a runtime service): the device facts,
// the application descriptor, opening an address outside the game, the clipboard, the share
// sheet and web views where the device has them, keeping the device awake and ending the
// application.
//
// Tests install their own facts, descriptor and a RecordingUrlLauncher; the desktop gets
// DeviceSettings::desktop() on first use of of(), with the identity the program names.
// The desktop's facts and opener are the platform's (engine/platform/device), behind this face.
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/ApplicationDescriptor.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/UrlLauncher.h"
#include "engine/device/WebView.h"

namespace rt {

class Runtime;

struct DeviceSettings {
    DeviceFacts facts;
    ApplicationDescriptor descriptor;
    // Null: a NoUrlLauncher, so nothing leaves the process.
    std::shared_ptr<UrlLauncher> urlLauncher;
    // Null: the device has no share sheet (the desktop).
    std::shared_ptr<ShareSheet> shareSheet;
    // Null: the device has no web views (the desktop).
    std::shared_ptr<WebViewService> webViews;

    // Desktop facts with the identity's texts, the descriptor of the runtime's application
    // directory (the Storage service's, else the build's content folder), and the desktop
    // opener, which starts xdg-open while SDL's video subsystem is up (a windowed run) and
    // otherwise only logs, so headless runs never leave the process.
    static DeviceSettings desktop(Runtime& rt, DesktopIdentity identity);
};

class DeviceServices {
  public:
    DeviceServices(Runtime& rt, DeviceSettings settings);

    // The runtime's services, made from DeviceSettings::desktop(rt, identity) on first use
    // (later calls return them as they are, whatever identity they name).
    static DeviceServices& of(Runtime& rt, const DesktopIdentity& identity = {});
    // Replaces the runtime's services with these settings.
    static DeviceServices& install(Runtime& rt, DeviceSettings settings);

    const DeviceFacts& facts() const { return facts_; }
    const std::string& os() const { return facts_.os; }
    const std::string& manufacturer() const { return facts_.manufacturer; }
    double screenResolutionX() const { return facts_.screenResolutionX; }
    double screenResolutionY() const { return facts_.screenResolutionY; }
    double screenDPI() const { return facts_.screenDPI; }
    double windowWidth() const { return facts_.windowWidth; }
    double windowHeight() const { return facts_.windowHeight; }
    const std::string& language() const { return facts_.language; }
    // The platform's window reports its drawable size here when it opens or changes.
    void setWindowSize(double width, double height);

    const ApplicationDescriptor& descriptor() const { return descriptor_; }

    // Opens https and app-store addresses outside the game; anything else is refused with
    // a warning that names the scheme and the reason, never the address (addresses carry
    // user ids). False when refused or when the launcher failed.
    bool openUrl(std::string_view url);
    UrlLauncher& urlLauncher() { return *launcher_; }

    Clipboard& clipboard() { return clipboard_; }
    // The share sheet, or null on a device without one.
    const std::shared_ptr<ShareSheet>& shareSheet() const { return shareSheet_; }
    // The web-view service, or null on a device without one.
    const std::shared_ptr<WebViewService>& webViews() const { return webViews_; }

    // Keeps the screen on while the game is active. The desktop never sleeps on its own
    // account, so this is only remembered there.
    void setKeepAwake(bool on) { keepAwake_ = on; }
    bool keepAwake() const { return keepAwake_; }

    // Ends the application with the code (the app loop stops after the current frame).
    void exit(int code = 0);

  private:
    Runtime& rt_;
    DeviceFacts facts_;
    ApplicationDescriptor descriptor_;
    std::shared_ptr<UrlLauncher> launcher_;
    std::shared_ptr<ShareSheet> shareSheet_;
    std::shared_ptr<WebViewService> webViews_;
    Clipboard clipboard_;
    bool keepAwake_ = false;
};

}  // namespace rt
