#include "engine/platform/device/DeviceServices.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/device/ExternalUrl.h"
#include "engine/platform/device/SpawnUrlLauncher.h"
#include "engine/storage/Storage.h"

namespace rt {

namespace {

class DesktopUrlLauncher : public UrlLauncher {
public:
    bool open(const std::string& url) override {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return spawn_.open(url);
        Log::info("[DeviceServices] openUrl() @ no window: the address is not opened.");
        return false;
    }

private:
    SpawnUrlLauncher spawn_;
};

}  // namespace

DeviceSettings DeviceSettings::desktop(Runtime& rt, DesktopIdentity identity) {
    DeviceSettings s;
    s.facts = DeviceFacts::desktop(std::move(identity));
    auto* storage = rt.findService<Storage>();
    auto dir = storage ? storage->applicationDirectory() : Storage::defaultApplicationDirectory();
    s.descriptor = ApplicationDescriptor::load(ApplicationDescriptor::pathIn(dir));
    if (!s.descriptor.available())
        Log::warning("[DeviceServices] The application descriptor could not be read.");
    return s;
}

DeviceServices::DeviceServices(Runtime& rt, DeviceSettings settings)
    : rt_(rt),
      facts_(std::move(settings.facts)),
      descriptor_(std::move(settings.descriptor)),
      launcher_(std::move(settings.urlLauncher)) {
    if (!launcher_) launcher_ = std::make_shared<DesktopUrlLauncher>();
}

DeviceServices& DeviceServices::of(Runtime& rt, const DesktopIdentity& identity) {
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
