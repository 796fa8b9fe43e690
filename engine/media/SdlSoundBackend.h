#pragma once
// Plays sounds through SDL_mixer: one mixer channel per pass, each sound converted once
// to the device's format while something uses it. Gains up to 1 are the channel's mixer
// volume; above 1 the channel's samples are amplified (saturating at full scale) by an
// effect on that channel. Positions count the frames the mixer has taken from the pass.
// SDL_mixer reports the end of a pass on its audio thread; the report is posted to the
// runtime and reaches the game in step 3. Only one backend holds the device at a time.
#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/media/SoundBackend.h"

struct Mix_Chunk;

namespace rt {

class SdlSoundBackend final : public SoundBackend, public std::enable_shared_from_this<SdlSoundBackend> {
  public:
    // Opens the default audio device; nullptr, with the reason in why, when it cannot.
    static std::shared_ptr<SdlSoundBackend> open(Runtime& runtime, int channels, std::string& why);
    ~SdlSoundBackend() override;

    std::string_view name() const override { return "sdl"; }
    std::shared_ptr<LoadedSound> load(const std::shared_ptr<const SoundAsset>& asset) override;
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<LoadedSound>& sound, double startMs,
                                       double gain) override;
    void stopAll() override;
    int channelLimit() const override { return static_cast<int>(slots_.size()); }
    int channelsInUse() const override;
    void shutdown() override;

    int deviceRate() const { return rate_; }
    int deviceChannels() const { return deviceChannels_; }
    const std::string& driver() const { return driver_; }

    SdlSoundBackend(Runtime& runtime, int channels, int rate, int deviceChannels,
                    std::string driver);  // use open()

  private:
    class Channel;
    class Loaded;

    // Touched by the audio thread: only atomics.
    struct Voice {
        std::atomic<uint64_t> playId{0};
        std::atomic<int64_t> bytesMixed{0};
        std::atomic<float> boost{1.0f};
    };
    struct Slot {
        std::shared_ptr<Channel> channel;
        std::shared_ptr<Loaded> sound;
        Mix_Chunk* chunk = nullptr;  // a view into sound's samples, from the start position
        uint64_t playId = 0;
    };

    static void onChannelFinished(int slot);
    static void amplify(int slot, void* stream, int len, void* voice);
    void finished(int slot, uint64_t playId);
    void release(int slot);
    void setGain(int slot, double gain);
    double playedMs(int slot, uint64_t playId) const;

    Runtime* runtime_;
    int rate_;
    int deviceChannels_;
    std::string driver_;
    std::vector<Slot> slots_;
    std::unique_ptr<Voice[]> voices_;
    uint64_t nextPlayId_ = 1;
    std::unordered_map<const SoundAsset*, std::weak_ptr<Loaded>> loaded_;
};

}  // namespace rt
