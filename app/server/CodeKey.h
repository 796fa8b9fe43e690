#pragma once
// The secret key of the stored transfer-code hashes, kept in a file of its own
// beside the server's state. Made at the first start from the random source and
// written readable by the owner only; a key file that others may read is refused.
#include <filesystem>
#include <string>

#include "server/RandomBytes.h"

namespace velmora::server {

struct CodeKeyFile {
    std::string key;  // the raw key bytes
    bool created = false;
};

// Throws std::runtime_error when the file can be neither read nor made, or is unfit.
CodeKeyFile ensureCodeKey(const std::filesystem::path& file, RandomBytes& random);

}  // namespace velmora::server
