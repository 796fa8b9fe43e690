#include "server/Options.h"

#include "server/Validate.h"

namespace velmora::server {

std::string usageText() {
    return "usage: velmora-server --data DIR [--port N] [options]\n"
           "  --port N                   port on 127.0.0.1; 0 (the default) picks a free one\n"
           "  --data DIR                 state and TLS files (made at the first start)\n"
           "  --fault RULE               a fault, form-encoded: path=P&mode=M[&value=V][&times=N]\n"
           "                             modes: ng (value NG0, NG5 ...), garbage, body (value = body),\n"
           "                             delay (value = ms), hold (value = ms before the connection closes)\n"
           "  --send-debug 0|1           the launch check asks for debug data\n"
           "  --review-version V         the version the review-mode switch names\n"
           "  --transfer-lifetime SEC    how long a transfer code lives (default 86400)\n"
           "  --max-save-bytes N         the largest save a transfer takes (default 8388608)\n"
           "  --transfers-per-day N      codes one device may be issued in 24 hours (default 20)\n"
           "  --uploads-per-address-per-day N\n"
           "                             saves one client address may upload in 24 hours (default 60)\n"
           "  --code-key-file FILE       the key of the stored code hashes, made when missing\n"
           "                             (default DIR/code-key, mode 0600)\n"
           "Prints \"listening https://127.0.0.1:PORT ca=FILE\" first, then serves until SIGINT or "
           "SIGTERM.\n";
}

namespace {

// A count of 1 to 100000 for `flag`; nothing, with the error said, for anything else.
std::optional<int64_t> countOf(const std::string& flag, const std::string& value, std::string& error) {
    auto count = parseBoundedInt(value, 6, 1, 100000);
    if (!count) error = flag + " takes 1 to 100000";
    return count;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    bool haveData = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            return options;
        }
        if (i + 1 >= args.size()) {
            error = flag.rfind("--", 0) == 0 ? flag + " needs a value" : "unknown argument " + flag;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (flag == "--port") {
            auto port = parseBoundedInt(value, 5, 0, 65535);
            if (!port) {
                error = "--port takes 0 to 65535";
                return std::nullopt;
            }
            options.port = static_cast<int>(*port);
        } else if (flag == "--data") {
            if (value.empty()) {
                error = "--data takes a directory";
                return std::nullopt;
            }
            options.dataDir = value;
            haveData = true;
        } else if (flag == "--fault") {
            std::string why;
            auto rule = FaultTable::parse(value, why);
            if (!rule) {
                error = "--fault: " + why;
                return std::nullopt;
            }
            options.faults.push_back(std::move(*rule));
        } else if (flag == "--send-debug") {
            if (value != "0" && value != "1") {
                error = "--send-debug takes 0 or 1";
                return std::nullopt;
            }
            options.settings.sendDebug = value == "1";
        } else if (flag == "--review-version") {
            if (!isVersionText(value)) {
                error = "--review-version takes a version text";
                return std::nullopt;
            }
            options.settings.reviewVersion = value;
        } else if (flag == "--transfer-lifetime") {
            auto seconds = parseBoundedInt(value, 9, 1, 365LL * 24 * 3600);
            if (!seconds) {
                error = "--transfer-lifetime takes 1 to 31536000 seconds";
                return std::nullopt;
            }
            options.settings.transferLifetimeSeconds = *seconds;
        } else if (flag == "--max-save-bytes") {
            auto bytes = parseBoundedInt(value, 9, 100, 256LL << 20);
            if (!bytes) {
                error = "--max-save-bytes takes 100 to 268435456";
                return std::nullopt;
            }
            options.settings.maxSaveBytes = static_cast<std::size_t>(*bytes);
        } else if (flag == "--transfers-per-day") {
            auto count = countOf(flag, value, error);
            if (!count) return std::nullopt;
            options.settings.transfersPerDevicePerDay = *count;
        } else if (flag == "--uploads-per-address-per-day") {
            auto count = countOf(flag, value, error);
            if (!count) return std::nullopt;
            options.settings.uploadsPerAddressPerDay = *count;
        } else if (flag == "--code-key-file") {
            if (value.empty()) {
                error = "--code-key-file takes a file";
                return std::nullopt;
            }
            options.codeKeyFile = value;
        } else {
            error = "unknown argument " + flag;
            return std::nullopt;
        }
    }
    if (!haveData) {
        error = "--data is required";
        return std::nullopt;
    }
    return options;
}

}  // namespace velmora::server
