#pragma once
// A silent sound of a given length (1000 samples a second), for the virtual sound backend.
#include <string>

#include "engine/media/SoundLibrary.h"

namespace testsupport {

inline rt::SoundAsset silentAsset(std::string name, double lengthMs) {
    rt::SoundAsset a;
    a.name = std::move(name);
    a.sampleRate = 1000;
    a.samples.assign(static_cast<std::size_t>(lengthMs), 0);
    a.lengthMs = lengthMs;
    return a;
}

}  // namespace testsupport
