#include "engine/media/Sound.h"

#include <stdexcept>

#include "engine/media/SoundMixer.h"

namespace rt {

Sound::Sound(std::string_view name) : Sound(SoundMixer::current(), name) {}

Sound::Sound(SoundMixer& mixer, std::string_view name) : backend_(mixer.backendPtr()) {
    // A backend that reads samples gets them now: a recipe not rendered yet (by the
    // background renderer) is rendered here, before the first pass starts.
    const SoundLibrary& lib = mixer.library();
    auto asset = backend_->needsSamples() ? lib.find(name) : lib.describe(name);
    if (!asset)
        throw std::out_of_range("Sound: the library has no sound named \"" + std::string(name) + "\"");
    loaded_ = backend_->load(asset);
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, double gain) const {
    return backend_->play(loaded_, startMs, gain);
}

}  // namespace rt
