#pragma once
// PNG encoding and decoding of bitmaps (pictures to share, screenshots, content files), and JPEG
// encoding (a picture handed to another app as a file).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/display/BitmapData.h"

namespace rt {

// The PNG bytes of a bitmap (with its alpha when it is transparent).
std::vector<uint8_t> encodePng(const BitmapData& bitmap);
// The JPEG bytes of a bitmap at a quality from 0 to 100 (its alpha is dropped).
std::vector<uint8_t> encodeJpeg(const BitmapData& bitmap, int quality);
// A bitmap from PNG bytes. Throws std::runtime_error when they are not a readable PNG
// (other picture formats included) or when its header gives a size no bitmap may have
// (BitmapData::sizeAllowed), which is checked before any pixel is decoded.
std::shared_ptr<BitmapData> decodePng(std::span<const uint8_t> bytes);

}  // namespace rt
