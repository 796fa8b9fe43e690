/*
 * Checks which addresses checkExternalUrl() lets out of the program and which reason it gives for
 * the others. Accepted ones use https or one of the app store schemes. Each refused address is
 * paired with the exact reason text, so the tables also fix which check answers first when several
 * would fail.
 */
#include <gtest/gtest.h>

#include "engine/device/ExternalUrl.h"

namespace {

TEST(ExternalUrl, AcceptsHttpsAndTheStoreSchemes) {
    const char* accepted[] = {
        "https://example.com",
        "https://example.com/api_v1/review.php?app_id=201",
        "https://example.com/api_v1/toiawase.php?app_name=%E3%83%99&app_ver=1.0.0&qm_user_id=12",
        "HTTPS://Example.COM/qm-vemo",
        "https://example.com:8443/a#frag",
        "https://user@example.com/",
        "https://192.168.0.1/x",
        "https://[::1]:443/x",
        "https://例え.jp/",
        "itms-apps://apps.apple.com/app/id123456789",
        "itms-appss://apps.apple.com/app/id123456789?action=write-review",
        "market://details?id=jp.quillmaren.vemo",
    };
    for (const char* url : accepted) {
        auto c = rt::checkExternalUrl(url);
        EXPECT_TRUE(c.accepted) << url << ": " << c.reason;
    }
    // Schemes match whatever their case, and the result carries the scheme in lower case so that
    // callers can compare it directly.
    EXPECT_EQ(rt::checkExternalUrl("HTTPS://Example.COM").scheme, "https");
}

TEST(ExternalUrl, RefusesOtherSchemesRelativeAndMalformedAddresses) {
    struct Case {
        const char* url;
        const char* reason;
    };
    const Case refused[] = {
        {"javascript:alert(1)", "scheme not allowed"},
        {"JavaScript://%0Aalert(1)", "scheme not allowed"},
        {"file:///etc/passwd", "scheme not allowed"},
        {"http://example.com/", "scheme not allowed"},
        {"intent://scan/#Intent;scheme=zxing;end", "scheme not allowed"},
        {"qm-vemo://open", "scheme not allowed"},
        {"data:text/html,<script>1</script>", "scheme not allowed"},
        {"mailto:someone@example.com", "scheme not allowed"},
        {"/api_v1/review.php", "not an absolute address"},
        {"review.php?app_id=201", "not an absolute address"},
        {"//example.com/x", "not an absolute address"},
        {"example.com:443/x", "scheme not allowed"},
        {":https://example.com", "not an absolute address"},
        {"1https://example.com", "not an absolute address"},
        {"", "empty address"},
        {"https:example.com", "no authority"},
        {"https://", "nothing after the scheme"},
        {"https:///path", "bad host"},
        {"https://exa mple.com/", "white space or control character"},
        {" https://example.com/", "white space or control character"},
        {"https://example.com/\nSet-Cookie", "white space or control character"},
        {"https://example.com/\x7f", "white space or control character"},
        {"https://example.com:99999/", "bad port"},
        {"https://example.com:/", "bad port"},
        {"https://example.com:80a/", "bad port"},
        {"https://exa\"mple.com/", "bad host"},
        {"https://example.com/%zz", "bad percent escape"},
        {"https://example.com/%4", "bad percent escape"},
        {"market://", "nothing after the scheme"},
        {"market:details?id=x", "no authority"},
    };
    for (const auto& c : refused) {
        auto check = rt::checkExternalUrl(c.url);
        EXPECT_FALSE(check.accepted) << c.url;
        EXPECT_EQ(check.reason, c.reason) << c.url;
    }
}

}  // namespace
