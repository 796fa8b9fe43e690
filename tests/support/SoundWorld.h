#pragma once
// A headless runtime with a virtual sound mixer over silent assets, and an in-memory save
// store whose flushes are counted: the least world in which the sound engine runs.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/platform/headless/Headless.h"
#include "support/SilentSound.h"
#include "system/MySoundManager.h"

namespace soundtest {

using testsupport::silentAsset;

struct FakeSave {
    std::map<std::string, double> data;
    int flushes = 0;
};

class SoundWorld {
  public:
    explicit SoundWorld(const std::vector<std::pair<std::string, double>>& assets, int channels = 32) {
        auto lib = std::make_shared<rt::SoundLibrary>();
        for (const auto& [name, len] : assets) lib->add(silentAsset(name, len));
        mixer = &rt::SoundMixer::install(h.runtime(), lib, rt::SoundBackendKind::Virtual, channels);
    }

    MySoundManager::Host host() {
        MySoundManager::Host host;
        host.chudanFlg = [this] { return chudanFlg; };
        host.readNumber = [this](const std::string& k) {
            auto it = save->data.find(k);
            return it == save->data.end() ? 0.0 : it->second;
        };
        host.writeNumber = [this](const std::string& k, double v) { save->data[k] = v; };
        host.flush = [this] { ++save->flushes; };
        host.fps = 24;
        return host;
    }

    rt::Headless h;
    rt::SoundMixer* mixer = nullptr;
    std::shared_ptr<FakeSave> save = std::make_shared<FakeSave>();
    int chudanFlg = 0;
};

}  // namespace soundtest
