#pragma once
// What plays sounds: SDL_mixer on a device, or the virtual backend that follows the
// runtime's clock. SoundMixer owns one; Sound and SoundChannel talk to it.
#include <memory>
#include <string_view>

#include "engine/media/SoundAsset.h"
#include "engine/media/SoundChannel.h"

namespace rt {

// A sound made ready for one backend (converted to its output format); shared by the
// sounds and channels that use it and released with the last of them.
class LoadedSound {
  public:
    explicit LoadedSound(std::shared_ptr<const SoundAsset> asset) : asset(std::move(asset)) {}
    virtual ~LoadedSound() = default;
    const std::shared_ptr<const SoundAsset> asset;
};

class SoundBackend {
  public:
    virtual ~SoundBackend() = default;

    virtual std::string_view name() const = 0;
    // Whether load() reads the asset's samples; a backend that only follows lengths is
    // handed sounds whose recipes may not be rendered yet.
    virtual bool needsSamples() const { return true; }
    virtual std::shared_ptr<LoadedSound> load(const std::shared_ptr<const SoundAsset>& asset) = 0;
    // One pass from startMs at a gain; nullptr when every voice is busy or the backend
    // has shut down.
    virtual std::shared_ptr<SoundChannel> play(const std::shared_ptr<LoadedSound>& sound, double startMs,
                                               double gain) = 0;
    // Stops every channel; none of them dispatches SOUND_COMPLETE.
    virtual void stopAll() = 0;
    virtual int channelLimit() const = 0;
    virtual int channelsInUse() const = 0;
    // Stops everything and lets go of the device and the runtime; afterwards play()
    // gives nullptr. Runs before the runtime goes away.
    virtual void shutdown() = 0;
};

}  // namespace rt
