#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/MyUtil.h"
#include "engine/device/DeviceServices.h"
#include "engine/net/URLVariables.h"
#include "engine/platform/headless/Headless.h"
#include "support/ShellWorld.h"

namespace {

std::shared_ptr<rt::RecordingUrlLauncher> installOpener(rt::Runtime& rt, std::string language = "en") {
    auto launcher = std::make_shared<rt::RecordingUrlLauncher>();
    rt::DeviceSettings s;
    s.facts.language = std::move(language);
    s.urlLauncher = launcher;
    rt::DeviceServices::install(rt, std::move(s));
    return launcher;
}

TEST(MyUtilLinks, CheckJpIsTrueForTheLanguageCodeJaOnly) {
    struct Case {
        const char* language;
        bool jp;
    } cases[] = {{"ja", true}, {"en", false}, {"jp", false}, {"ja-JP", false}, {"JA", false}, {"", false}};
    for (const auto& c : cases) {
        rt::Headless h;
        installOpener(h.runtime(), c.language);
        EXPECT_EQ(MyUtil::checkJP(), c.jp) << c.language;
    }
}

TEST(MyUtilLinks, WebOpenHandsOnlyHttpsAndStoreAddressesToThePageOpener) {
    rt::Headless h;
    auto opener = installOpener(h.runtime());
    MyUtil::webOpen("https://example.com/page?id=3");
    MyUtil::webOpen("market://details?id=jp.quillmaren.vemo");
    MyUtil::webOpen("javascript:alert(1)");
    MyUtil::webOpen("file:///etc/passwd");
    MyUtil::webOpen("intent://scan/#Intent;end");
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://example.com/page?id=3",
                                                        "market://details?id=jp.quillmaren.vemo"}));
    opener->succeed = false;
    EXPECT_NO_THROW(MyUtil::webOpen("https://example.com/"));  // a failing opener is ignored
}

TEST(MyUtilLinks, EachLinkOpensItsPageThroughThePlatformOpener) {
    testsupport::ShellWorld w;
    auto root = w.start();
    auto opener = installOpener(w.h.runtime());
    const std::string host = "https://" + root->domain;
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string url;
    } cases[] = {
        {"_review", [] { MyUtil::_review(); }, host + "/api_v1/review.php?app_id=201"},
        {"_line_friend", [] { MyUtil::_line_friend(); }, host + "/qm-friend?201-banner"},
        {"_line_kidou", [] { MyUtil::_line_kidou(); }, "https://line.me/R/nv/chat"},
        {"_tw_kidou", [] { MyUtil::_tw_kidou(); }, "https://twitter.com/intent/tweet?text="},
        {"_fb_kidou", [] { MyUtil::_fb_kidou(); }, "https://m.me/"},
        {"_insta_kidou", [] { MyUtil::_insta_kidou(); }, "https://www.instagram.com/"},
    };
    for (const auto& c : cases) {
        opener->opened.clear();
        c.open();
        EXPECT_EQ(opener->opened, std::vector<std::string>{c.url}) << c.name;
    }
}

TEST(MyUtilLinks, ShareLinksCarryTheirMessagesPercentEncoded) {
    testsupport::ShellWorld w;
    auto root = w.start();
    auto opener = installOpener(w.h.runtime());
    const std::string host = "https://" + root->domain;

    MyUtil::_line("大物 & 小物=2");
    ASSERT_EQ(opener->opened.size(), 1u);
    const std::string linePage = host + "/api_v1/line_ver2.php?in_msg=";
    ASSERT_EQ(opener->opened[0].rfind(linePage, 0), 0u) << opener->opened[0];
    const std::string lineQuery = opener->opened[0].substr(linePage.size());
    EXPECT_EQ(lineQuery.find_first_of(" &=\n"), std::string::npos) << "the message stays one query value";
    EXPECT_EQ(rt::percentDecode(lineQuery), "Velmora\n大物 & 小物=2\nアプリ→" + root->domain + "/qm-vemo");

    MyUtil::_fb("釣果 #1&app_id=999");
    ASSERT_EQ(opener->opened.size(), 2u);
    const std::string fbPage = host + "/api_v1/fb.php?app_id=201&fb_ins=1&in_msg=";
    ASSERT_EQ(opener->opened[1].rfind(fbPage, 0), 0u) << opener->opened[1];
    const std::string fbQuery = opener->opened[1].substr(fbPage.size());
    EXPECT_EQ(fbQuery.find_first_of(" &=#"), std::string::npos) << "a message cannot add query fields";
    EXPECT_EQ(rt::percentDecode(fbQuery), "釣果 #1&app_id=999");
}

}  // namespace
