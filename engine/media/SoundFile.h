#pragma once
// Sound files of the library: WAV decoded to 16-bit PCM, OGG kept encoded with its length
// read from the stream (Vorbis or Opus), so even a backend that never decodes it knows how
// long a pass lasts.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/SoundAsset.h"

namespace rt {

class SoundFile {
  public:
    // Throws std::runtime_error when the file is missing or not a readable WAV or OGG.
    static SoundAsset load(const std::filesystem::path& file, std::string name);

    static SoundAsset decodeWav(const std::vector<uint8_t>& bytes, std::string name);
    // Length in ms of an Ogg Vorbis or Ogg Opus stream, from its header and the granule
    // position of its last page; −1 when the bytes are not such a stream.
    static double oggLengthMs(const std::vector<uint8_t>& bytes);
};

}  // namespace rt
