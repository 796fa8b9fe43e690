#pragma once
// The runtime's sound service: the library of sounds and the backend that plays them.
// Install one per runtime; rt::Sound finds it through the current runtime.
//
//   auto lib = std::make_shared<rt::SoundLibrary>(rt::SoundLibrary::loadDirectory(dir));
//   rt::SoundMixer::install(runtime, lib, rt::SoundBackendKind::Sdl);
//   rt::Sound s("SE_kiraan");
//   auto ch = s.play(0, 0.8);            // nullptr when no channel is free
//   ch->addEventListener(rt::EventType::SOUND_COMPLETE, ...);
#include <memory>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/media/SoundBackend.h"
#include "engine/media/SoundLibrary.h"

namespace rt {

enum class SoundBackendKind {
    Virtual,  // follows the runtime's clock; no device
    Sdl,      // SDL_mixer on the audio device; falls back to Virtual (logged) when it cannot open
};

class SoundMixer {
  public:
    static constexpr int DEFAULT_CHANNELS = 32;

    SoundMixer(Runtime& runtime, std::shared_ptr<const SoundLibrary> library, SoundBackendKind kind,
               int channels = DEFAULT_CHANNELS);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Builds a mixer and provides it as the runtime's service (replacing one installed before).
    static SoundMixer& install(Runtime& runtime, std::shared_ptr<const SoundLibrary> library,
                               SoundBackendKind kind, int channels = DEFAULT_CHANNELS);
    // The mixer of Runtime::current(); throws std::logic_error when none is installed.
    static SoundMixer& current();
    // Stops every channel of the current runtime's mixer (none dispatches SOUND_COMPLETE);
    // does nothing without a runtime or a mixer.
    static void stopAll();

    void stopAllChannels() { backend_->stopAll(); }
    const SoundLibrary& library() const { return *library_; }
    const std::shared_ptr<const SoundLibrary>& libraryPtr() const { return library_; }
    // The backend in use: Virtual after a fallback.
    SoundBackendKind kind() const { return kind_; }
    SoundBackend& backend() { return *backend_; }
    const std::shared_ptr<SoundBackend>& backendPtr() const { return backend_; }

  private:
    std::shared_ptr<const SoundLibrary> library_;
    std::shared_ptr<SoundBackend> backend_;
    SoundBackendKind kind_;
};

}  // namespace rt
