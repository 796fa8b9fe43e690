#include "engine/media/VirtualSoundBackend.h"

#include <algorithm>

namespace rt {

class VirtualSoundBackend::Channel final : public SoundChannel {
  public:
    Channel(std::weak_ptr<VirtualSoundBackend> owner, std::shared_ptr<LoadedSound> sound, double startMs,
            double gain, int64_t startedAt)
        : SoundChannel(sound->asset->name, startMs, sound->asset->lengthMs, gain),
          owner_(std::move(owner)),
          sound_(std::move(sound)),
          startedAt_(startedAt) {}

    double endsAt() const { return static_cast<double>(startedAt_) + (lengthMs_ - startMs_); }
    bool ending = false;

    using SoundChannel::detach;
    using SoundChannel::endPass;

  protected:
    double playedMs() const override {
        auto owner = owner_.lock();
        return owner ? static_cast<double>(owner->now() - startedAt_) : 0;
    }
    void applyVolume(double) override {}
    void halt() override {
        if (auto owner = owner_.lock()) owner->release(this);
    }

  private:
    std::weak_ptr<VirtualSoundBackend> owner_;
    std::shared_ptr<LoadedSound> sound_;
    int64_t startedAt_;
};

std::shared_ptr<VirtualSoundBackend> VirtualSoundBackend::create(Runtime& runtime, int channels) {
    auto b = std::make_shared<VirtualSoundBackend>(runtime, channels);
    std::weak_ptr<VirtualSoundBackend> weak = b;
    b->poller_ = runtime.addPoller([weak] {
        if (auto self = weak.lock()) self->poll();
    });
    return b;
}

VirtualSoundBackend::VirtualSoundBackend(Runtime& runtime, int channels)
    : runtime_(&runtime), limit_(std::max(1, channels)) {}

int64_t VirtualSoundBackend::now() const {
    return runtime_ ? runtime_->now() : 0;
}

std::shared_ptr<LoadedSound> VirtualSoundBackend::load(const std::shared_ptr<const SoundAsset>& asset) {
    return std::make_shared<LoadedSound>(asset);
}

std::shared_ptr<SoundChannel> VirtualSoundBackend::play(const std::shared_ptr<LoadedSound>& sound,
                                                        double startMs, double gain) {
    if (!runtime_ || !sound || static_cast<int>(playing_.size()) >= limit_) return nullptr;
    auto ch = std::make_shared<Channel>(
        weak_from_this(), sound, std::clamp(startMs, 0.0, sound->asset->lengthMs), gain, runtime_->now());
    playing_.push_back(ch);
    return ch;
}

void VirtualSoundBackend::poll() {
    const double t = static_cast<double>(now());
    std::vector<std::shared_ptr<Channel>> ended;
    for (const auto& ch : playing_) {
        if (!ch->ending && t >= ch->endsAt()) {
            ch->ending = true;
            ended.push_back(ch);
        }
    }
    std::stable_sort(ended.begin(), ended.end(),
                     [](const auto& a, const auto& b) { return a->endsAt() < b->endsAt(); });
    std::weak_ptr<VirtualSoundBackend> weak = weak_from_this();
    for (auto& ch : ended) {
        runtime_->post([weak, ch] {
            if (auto self = weak.lock()) self->release(ch.get());
            ch->endPass();
        });
    }
}

void VirtualSoundBackend::release(const Channel* ch) {
    std::erase_if(playing_, [ch](const auto& p) { return p.get() == ch; });
}

void VirtualSoundBackend::stopAll() {
    auto channels = playing_;
    for (auto& ch : channels) ch->stop();
}

void VirtualSoundBackend::shutdown() {
    if (!runtime_) return;
    stopAll();
    runtime_->removePoller(poller_);
    runtime_ = nullptr;
}

}  // namespace rt
