#pragma once
// A sound of the library, loaded for playing. Loading renders a synthesised sound if the
// library has not yet and converts it for the backend once; the data is shared by every
// Sound of the same name and released with the last Sound or channel using it. Each
// play() is one pass: the runtime never loops a sound.
#include <memory>
#include <string>
#include <string_view>

#include "engine/media/SoundBackend.h"
#include "engine/media/SoundChannel.h"

namespace rt {

class SoundMixer;

class Sound {
  public:
    // Throws std::out_of_range when the library has no sound of that name, and
    // std::logic_error when the current runtime has no SoundMixer.
    explicit Sound(std::string_view name);
    Sound(SoundMixer& mixer, std::string_view name);

    const std::string& name() const { return loaded_->asset->name; }
    // Milliseconds.
    double length() const { return loaded_->asset->lengthMs; }

    // One pass from startMs (clamped to the sound) at a gain (0 silent, 1 as recorded,
    // above 1 louder); nullptr when no channel is free.
    std::shared_ptr<SoundChannel> play(double startMs = 0, double gain = 1) const;

  private:
    std::shared_ptr<SoundBackend> backend_;
    std::shared_ptr<LoadedSound> loaded_;
};

}  // namespace rt
