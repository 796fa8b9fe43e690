#include "engine/media/SdlSoundBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace rt {

namespace {

// SDL_mixer's end-of-channel callback carries no user data, so the backend that owns the
// device is found here. Set and cleared on the game thread; read by the audio thread.
std::atomic<SdlSoundBackend*> deviceOwner{nullptr};

constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHUNK = 1024;

}  // namespace

class SdlSoundBackend::Loaded final : public LoadedSound {
  public:
    using LoadedSound::LoadedSound;
    std::vector<uint8_t> pcm;  // device format: signed 16-bit, device channels, device rate
};

class SdlSoundBackend::Channel final : public SoundChannel {
  public:
    Channel(std::weak_ptr<SdlSoundBackend> owner, const SoundAsset& asset, double startMs, double gain,
            int slot, uint64_t playId)
        : SoundChannel(asset.name, startMs, asset.lengthMs, gain),
          owner_(std::move(owner)),
          slot_(slot),
          playId_(playId) {}

    using SoundChannel::detach;
    using SoundChannel::endPass;

  protected:
    double playedMs() const override {
        auto owner = owner_.lock();
        return owner ? owner->playedMs(slot_, playId_) : 0;
    }
    void applyVolume(double gain) override {
        if (auto owner = owner_.lock(); owner && owner->slots_[slot_].playId == playId_)
            owner->setGain(slot_, gain);
    }
    void halt() override {
        if (auto owner = owner_.lock(); owner && owner->slots_[slot_].playId == playId_)
            owner->release(slot_);
    }

  private:
    std::weak_ptr<SdlSoundBackend> owner_;
    int slot_;
    uint64_t playId_;
};

std::shared_ptr<SdlSoundBackend> SdlSoundBackend::open(Runtime& runtime, int channels, std::string& why) {
    if (deviceOwner.load()) {
        why = "the audio device is already in use by another runtime";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(OUTPUT_RATE, AUDIO_S16SYS, 2, OUTPUT_CHUNK) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, deviceChannels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &deviceChannels) || format != AUDIO_S16SYS || rate <= 0 ||
        deviceChannels <= 0) {
        why = "the device offers no signed 16-bit output";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const int allocated = Mix_AllocateChannels(std::max(1, channels));
    const char* driver = SDL_GetCurrentAudioDriver();
    auto backend = std::make_shared<SdlSoundBackend>(runtime, allocated, rate, deviceChannels,
                                                     driver ? driver : "unknown");
    deviceOwner.store(backend.get());
    Mix_ChannelFinished(&SdlSoundBackend::onChannelFinished);
    return backend;
}

SdlSoundBackend::SdlSoundBackend(Runtime& runtime, int channels, int rate, int deviceChannels,
                                 std::string driver)
    : runtime_(&runtime),
      rate_(rate),
      deviceChannels_(deviceChannels),
      driver_(std::move(driver)),
      slots_(static_cast<std::size_t>(channels)),
      voices_(std::make_unique<Voice[]>(static_cast<std::size_t>(channels))) {}

SdlSoundBackend::~SdlSoundBackend() {
    shutdown();
}

void SdlSoundBackend::shutdown() {
    if (!runtime_) return;
    // Unhook the callback first: Mix_ChannelFinished takes the audio lock, so once it
    // returns no callback runs or will run.
    Mix_ChannelFinished(nullptr);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (auto ch = slots_[i].channel) {
            release(static_cast<int>(i));
            ch->detach();
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOwner.store(nullptr);
    runtime_ = nullptr;
}

void SdlSoundBackend::onChannelFinished(int slot) {
    // Audio thread (or the game thread inside Mix_HaltChannel): read atomics, post, return.
    SdlSoundBackend* self = deviceOwner.load();
    if (!self || slot < 0 || slot >= static_cast<int>(self->slots_.size())) return;
    const uint64_t id = self->voices_[slot].playId.load();
    if (id == 0) return;  // halted by the game: no end of pass
    std::weak_ptr<SdlSoundBackend> weak = self->weak_from_this();
    self->runtime_->post([weak, slot, id] {
        if (auto b = weak.lock()) b->finished(slot, id);
    });
}

void SdlSoundBackend::amplify(int, void* stream, int len, void* voicePtr) {
    auto* voice = static_cast<Voice*>(voicePtr);
    voice->bytesMixed.fetch_add(len, std::memory_order_relaxed);
    const float g = voice->boost.load(std::memory_order_relaxed);
    if (g <= 1.0f) return;
    auto* s = static_cast<int16_t*>(stream);
    const int n = len / static_cast<int>(sizeof(int16_t));
    for (int i = 0; i < n; ++i) {
        float v = static_cast<float>(s[i]) * g;
        s[i] = static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
    }
}

std::shared_ptr<LoadedSound> SdlSoundBackend::load(const std::shared_ptr<const SoundAsset>& asset) {
    if (auto it = loaded_.find(asset.get()); it != loaded_.end()) {
        if (auto existing = it->second.lock()) return existing;
    }
    std::erase_if(loaded_, [](const auto& e) { return e.second.expired(); });
    auto out = std::make_shared<Loaded>(asset);
    if (asset->isEncoded()) {
        SDL_RWops* rw = SDL_RWFromConstMem(asset->encoded.data(), static_cast<int>(asset->encoded.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (chunk) {
            out->pcm.assign(chunk->abuf, chunk->abuf + chunk->alen);
            Mix_FreeChunk(chunk);
        } else {
            Log::error("[Sound] cannot decode " + asset->name + ": " + Mix_GetError() + "; it plays silent");
        }
    } else if (!asset->samples.empty()) {
        SDL_AudioStream* stream =
            SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(asset->channels), asset->sampleRate,
                               AUDIO_S16SYS, static_cast<Uint8>(deviceChannels_), rate_);
        if (stream &&
            SDL_AudioStreamPut(stream, asset->samples.data(),
                               static_cast<int>(asset->samples.size() * sizeof(int16_t))) == 0 &&
            SDL_AudioStreamFlush(stream) == 0) {
            out->pcm.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
            const int got = SDL_AudioStreamGet(stream, out->pcm.data(), static_cast<int>(out->pcm.size()));
            out->pcm.resize(static_cast<std::size_t>(std::max(0, got)));
        } else {
            Log::error("[Sound] cannot convert " + asset->name + ": " + SDL_GetError() + "; it plays silent");
        }
        if (stream) SDL_FreeAudioStream(stream);
    }
    const std::size_t frameBytes = sizeof(int16_t) * static_cast<std::size_t>(deviceChannels_);
    // Passes last the asset's length on every backend: a sound that failed to load plays
    // that long in silence, and conversion rounding never shortens or lengthens it.
    const auto frames = static_cast<std::size_t>(std::llround(asset->lengthMs * rate_ / 1000.0));
    out->pcm.resize(frames * frameBytes, 0);
    loaded_[asset.get()] = out;
    return out;
}

std::shared_ptr<SoundChannel> SdlSoundBackend::play(const std::shared_ptr<LoadedSound>& sound, double startMs,
                                                    double gain) {
    auto loaded = std::dynamic_pointer_cast<Loaded>(sound);
    if (!runtime_ || !loaded) return nullptr;
    int slot = -1;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].channel) {
            slot = static_cast<int>(i);
            break;
        }
    }
    if (slot < 0) return nullptr;

    const SoundAsset& asset = *loaded->asset;
    startMs = std::clamp(startMs, 0.0, asset.lengthMs);
    const std::size_t frameBytes = sizeof(int16_t) * static_cast<std::size_t>(deviceChannels_);
    const std::size_t totalFrames = loaded->pcm.size() / frameBytes;
    const auto startFrame =
        std::min(totalFrames, static_cast<std::size_t>(std::llround(startMs * rate_ / 1000.0)));

    const uint64_t id = nextPlayId_++;
    auto ch = std::make_shared<Channel>(weak_from_this(), asset, startMs, gain, slot, id);
    Slot& s = slots_[slot];
    Voice& v = voices_[slot];
    v.bytesMixed.store(0);
    s.channel = ch;
    s.sound = loaded;
    s.playId = id;
    setGain(slot, ch->volume());

    if (startFrame >= totalFrames) {
        // Nothing left to play: the pass ends at the next delivery of completed work.
        std::weak_ptr<SdlSoundBackend> weak = weak_from_this();
        runtime_->post([weak, slot, id] {
            if (auto b = weak.lock()) b->finished(slot, id);
        });
        return ch;
    }
    s.chunk = Mix_QuickLoad_RAW(loaded->pcm.data() + startFrame * frameBytes,
                                static_cast<Uint32>((totalFrames - startFrame) * frameBytes));
    // The effect goes on before the channel starts, so no mixed buffer escapes it; the
    // mixer removes it by itself when the channel ends or is halted.
    if (!s.chunk || !Mix_RegisterEffect(slot, &SdlSoundBackend::amplify, nullptr, &v)) {
        Log::warning(std::string("[Sound] cannot play ") + asset.name + ": " + Mix_GetError());
        release(slot);
        return nullptr;
    }
    v.playId.store(id);
    if (Mix_PlayChannel(slot, s.chunk, 0) < 0) {
        Log::warning(std::string("[Sound] cannot play ") + asset.name + ": " + Mix_GetError());
        Mix_UnregisterAllEffects(slot);
        release(slot);
        return nullptr;
    }
    return ch;
}

void SdlSoundBackend::finished(int slot, uint64_t playId) {
    Slot& s = slots_[slot];
    if (!s.channel || s.playId != playId) return;  // stopped, or the slot has moved on
    auto ch = s.channel;
    release(slot);
    ch->endPass();
}

void SdlSoundBackend::release(int slot) {
    Slot& s = slots_[slot];
    // Cleared before the halt, so the finished callback the halt triggers is ignored.
    voices_[slot].playId.store(0);
    Mix_HaltChannel(slot);
    if (s.chunk) Mix_FreeChunk(s.chunk);
    s = Slot{};
}

void SdlSoundBackend::setGain(int slot, double gain) {
    if (gain <= 1.0) {
        voices_[slot].boost.store(1.0f);
        Mix_Volume(slot, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    } else {
        voices_[slot].boost.store(static_cast<float>(gain));
        Mix_Volume(slot, MIX_MAX_VOLUME);
    }
}

double SdlSoundBackend::playedMs(int slot, uint64_t playId) const {
    if (slots_[slot].playId != playId) return 0;
    const auto frameBytes = static_cast<int64_t>(sizeof(int16_t)) * deviceChannels_;
    const int64_t frames = voices_[slot].bytesMixed.load(std::memory_order_relaxed) / frameBytes;
    return static_cast<double>(frames) * 1000.0 / rate_;
}

int SdlSoundBackend::channelsInUse() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.channel; }));
}

void SdlSoundBackend::stopAll() {
    for (auto& s : slots_) {
        if (auto ch = s.channel) ch->stop();
    }
}

}  // namespace rt
