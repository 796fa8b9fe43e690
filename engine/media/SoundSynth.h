#pragma once
// Renders a SoundRecipe into 16-bit mono PCM. Deterministic: the same recipe and seed
// give the same samples (noise comes from a seeded generator).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/media/SoundRecipe.h"

namespace rt {

class SoundSynth {
  public:
    static std::vector<int16_t> render(const SoundRecipe& recipe, int sampleRate, uint32_t seed);

    // Frames of a sound of the given length: lengths in whole ms are exact at rates that
    // are multiples of 1000.
    static int64_t frameCount(double lengthMs, int sampleRate);

    // "A4" = 440 Hz; sharps with '#', flats with 'b' ("C#5", "Eb3"). Throws
    // std::invalid_argument for anything else.
    static double noteFrequency(std::string_view note);

    // A seed that differs between sound names, so two noise sounds never share samples.
    static uint32_t seedFor(std::string_view name);
};

}  // namespace rt
