// The desktop's side of the device services: the facts SDL reports about the display, and an
// opener that hands addresses to the desktop only while a window is up.
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/platform/device/SpawnUrlLauncher.h"
#include "engine/storage/Storage.h"

namespace rt {

namespace {

class DesktopUrlLauncher : public UrlLauncher {
  public:
    bool open(const std::string& url) override {
        return SDL_WasInit(SDL_INIT_VIDEO) != 0 ? spawn_.open(url) : none_.open(url);
    }

  private:
    SpawnUrlLauncher spawn_;
    NoUrlLauncher none_;
};

}  // namespace

DeviceFacts DeviceFacts::desktop(DesktopIdentity identity, const Environment& environment) {
    DeviceFacts f;
    f.os = std::move(identity.os);
    f.manufacturer = std::move(identity.manufacturer);
    f.screenResolutionX = f.windowWidth;
    f.screenResolutionY = f.windowHeight;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            f.screenResolutionX = mode.w;
            f.screenResolutionY = mode.h;
        }
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) f.screenDPI = ddpi;
    }
    f.language = languageFromEnvironment(environment);
    return f;
}

DeviceSettings DeviceSettings::desktop(Runtime& rt, DesktopIdentity identity) {
    DeviceSettings s;
    s.facts = DeviceFacts::desktop(std::move(identity));
    auto* storage = rt.findService<Storage>();
    auto dir = storage ? storage->applicationDirectory() : Storage::defaultApplicationDirectory();
    s.descriptor = ApplicationDescriptor::load(ApplicationDescriptor::pathIn(dir));
    if (!s.descriptor.available())
        Log::warning("[DeviceServices] The application descriptor could not be read.");
    s.urlLauncher = std::make_shared<DesktopUrlLauncher>();
    return s;
}

}  // namespace rt
