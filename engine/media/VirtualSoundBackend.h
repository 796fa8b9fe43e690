#pragma once
// A backend without a device: a pass lasts exactly as long as the runtime's clock says.
// Positions are the start position plus the time read in step 1 since the pass began, and
// a pass ends in the first frame whose clock reaches its end (its completion is posted
// from step 3 and delivered in that same step). Used by tests and when no audio device
// opens.
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/media/SoundBackend.h"

namespace rt {

class VirtualSoundBackend final : public SoundBackend,
                                  public std::enable_shared_from_this<VirtualSoundBackend> {
  public:
    static std::shared_ptr<VirtualSoundBackend> create(Runtime& runtime, int channels);
    ~VirtualSoundBackend() override = default;

    std::string_view name() const override { return "virtual"; }
    bool needsSamples() const override { return false; }
    std::shared_ptr<LoadedSound> load(const std::shared_ptr<const SoundAsset>& asset) override;
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<LoadedSound>& sound, double startMs,
                                       double gain) override;
    void stopAll() override;
    int channelLimit() const override { return limit_; }
    int channelsInUse() const override { return static_cast<int>(playing_.size()); }
    void shutdown() override;

    VirtualSoundBackend(Runtime& runtime, int channels);  // use create()

  private:
    class Channel;
    void poll();
    void release(const Channel* ch);
    int64_t now() const;

    Runtime* runtime_;
    int limit_;
    Runtime::PollerId poller_ = 0;
    std::vector<std::shared_ptr<Channel>> playing_;  // in start order
};

}  // namespace rt
