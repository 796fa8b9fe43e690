#include <gtest/gtest.h>

#include "server/Options.h"

namespace velmora::server {
namespace {

TEST(Options, ReadsPortDataFaultsAndSwitches) {
    std::string error;
    auto options = parseOptions({"--port",
                                 "0",
                                 "--data",
                                 "build/server-data",
                                 "--fault",
                                 "path=/api_v1/app_launch.php&mode=ng&value=NG5",
                                 "--fault",
                                 "path=/api_v1/get_time.php&mode=hold&value=30000&times=1",
                                 "--send-debug",
                                 "1",
                                 "--review-version",
                                 "1.0.4",
                                 "--transfer-lifetime",
                                 "120",
                                 "--max-save-bytes",
                                 "1000",
                                 "--transfers-per-day",
                                 "7",
                                 "--uploads-per-address-per-day",
                                 "9",
                                 "--code-key-file",
                                 "/secrets/velmora-code-key"},
                                error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->dataDir, "build/server-data");
    ASSERT_EQ(options->faults.size(), 2u);
    EXPECT_EQ(options->faults[1].mode, FaultMode::Hold);
    EXPECT_TRUE(options->settings.sendDebug);
    EXPECT_EQ(options->settings.reviewVersion, "1.0.4");
    EXPECT_EQ(options->settings.transferLifetimeSeconds, 120);
    EXPECT_EQ(options->settings.maxSaveBytes, 1000u);
    EXPECT_EQ(options->settings.transfersPerDevicePerDay, 7);
    EXPECT_EQ(options->settings.uploadsPerAddressPerDay, 9);
    EXPECT_EQ(options->codeKeyFile, "/secrets/velmora-code-key");
    // The key itself never comes from the command line, where any user could read it.
    EXPECT_TRUE(options->settings.codeKey.empty());
}

TEST(Options, RefusesWhatItDoesNotUnderstand) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Case& c : {
             Case{{"--port", "8443"}, "--data is required"},
             Case{{"--data", "d", "--port", "65536"}, "--port"},
             Case{{"--data", "d", "--port"}, "needs a value"},
             Case{{"--data", "d", "--fault", "path=/x&mode=often"}, "--fault"},
             Case{{"--data", "d", "--send-debug", "yes"}, "--send-debug"},
             Case{{"--data", "d", "--transfer-lifetime", "0"}, "--transfer-lifetime"},
             Case{{"--data", "d", "--transfers-per-day", "0"}, "--transfers-per-day"},
             Case{{"--data", "d", "--uploads-per-address-per-day", "-1"}, "--uploads-per-address-per-day"},
             Case{{"--data", "d", "--code-key-file", ""}, "--code-key-file"},
             Case{{"--data", "d", "--data-dir", "x"}, "unknown argument --data-dir"},
         }) {
        std::string error;
        EXPECT_FALSE(parseOptions(c.args, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    auto help = parseOptions({"--help"}, error);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
}

}  // namespace
}  // namespace velmora::server
