/*
 * Keeps the device's facts and services in one object registered with the runtime. of() finds or
 * creates it through install(), and openUrl() lets an address reach the launcher only after
 * checkExternalUrl() has accepted it.
 */
#include "engine/device/DeviceServices.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/ExternalUrl.h"

namespace rt {

DeviceServices::DeviceServices(Runtime& rt, DeviceSettings settings)
    : rt_(rt),
      facts_(std::move(settings.facts)),
      descriptor_(std::move(settings.descriptor)),
      launcher_(std::move(settings.urlLauncher)),
      shareSheet_(std::move(settings.shareSheet)),
      webViews_(std::move(settings.webViews)) {
    // openUrl() and urlLauncher() dereference the pointer unchecked, so it must not stay null.
    if (!launcher_) launcher_ = std::make_shared<NoUrlLauncher>();
}

DeviceServices& DeviceServices::of(Runtime& rt, const DesktopIdentity& identity) {
    // The desktop settings are built only when no service is registered yet.
    if (auto* d = rt.findService<DeviceServices>()) return *d;
    return install(rt, DeviceSettings::desktop(rt, identity));
}

DeviceServices& DeviceServices::install(Runtime& rt, DeviceSettings settings) {
    return rt.provide(std::make_shared<DeviceServices>(rt, std::move(settings)));
}

void DeviceServices::setWindowSize(double width, double height) {
    facts_.windowWidth = width;
    facts_.windowHeight = height;
}

bool DeviceServices::openUrl(std::string_view url) {
    ExternalUrlCheck check = checkExternalUrl(url);
    if (!check.accepted) {
        // The scheme is empty when the address was refused before its scheme could be read.
        std::string what = check.scheme.empty() ? "an address" : "a \"" + check.scheme + ":\" address";
        Log::warning("[DeviceServices] openUrl() @ refused " + what + " (" + check.reason + ").");
        return false;
    }
    return launcher_->open(std::string(url));
}

void DeviceServices::exit(int code) {
    rt_.requestExit(code);
}

}  // namespace rt
