#pragma once
// The command line of velmora-server.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/FaultTable.h"
#include "server/ServerCore.h"

namespace velmora::server {

struct Options {
    int port = 0;  // 0 picks a free port
    std::filesystem::path dataDir;
    // The key of the stored code hashes; empty means "code-key" in the data directory.
    std::filesystem::path codeKeyFile;
    ServerSettings settings;
    std::vector<FaultRule> faults;
    bool help = false;
};

// Gives nothing and says why in `error` when the line is not understood.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usageText();

}  // namespace velmora::server
