#include <gtest/gtest.h>

#include <string>

#include "common/OwnAdPage.h"
#include "engine/core/Random.h"
#include "system/MainShori.h"

namespace {

TEST(OwnAdPage, ErrorPagesAreKnownByTheirTitles) {
    struct Case {
        const char* title;
        bool bad;
    };
    for (const Case& c : {Case{"", true}, Case{"Not Found", true}, Case{"Page Not Available", true},
                          Case{"ページが見つかりません", true}, Case{"エラー：ページが表示できません", true},
                          Case{"404", true}, Case{"Error 404 - gone", true}, Case{"おすすめアプリ", false},
                          Case{"Nothing here", true} /* "Not" anywhere, inside a word too */,
                          Case{"not found", false}, Case{"ページ一覧", false}, Case{"40 4", false}})
        EXPECT_EQ(ownad::isBadTitle(c.title), c.bad) << '"' << c.title << '"';
}

TEST(OwnAdPage, TheOutsideNetworkIsMatchedOnTheParsedHostAndItsSubdomains) {
    struct Case {
        const char* url;
        bool on;
    };
    const char* host = "adnet.example";
    for (const Case& c :
         {Case{"https://adnet.example/click?id=1", true}, Case{"https://ADNET.example./x", true},
          Case{"https://cdn.adnet.example:8443/a", true}, Case{"https://user:pw@adnet.example/", true},
          Case{"http://adnet.example", true}, Case{"https://evil.test/?r=adnet.example", false},
          Case{"https://adnet.example.evil.test/", false}, Case{"https://notadnet.example/", false},
          Case{"https://evil.test/adnet.example/", false}, Case{"https://adnet.example@evil.test/", false},
          Case{"adnet.example", false}, Case{"javascript:adnet.example", false}})
        EXPECT_EQ(ownad::isOnHost(c.url, host), c.on) << c.url;
    EXPECT_FALSE(ownad::isOnHost("https://x.test/", ""));
    EXPECT_EQ(ownad::hostOf("https://[::1]:8080/p"), "[::1]");
}

TEST(OwnAdPage, OnlyATapOnALinkOfOurLoadedPageLeavesTheGame) {
    const std::string ad = "https://maker.test/prof/index_ver3.php?app_id=201";
    const std::string ram = ad + "&xram=42";
    const std::string link = "https://apps.apple.com/app/id1";
    struct Case {
        const char* what;
        ownad::LinkFacts f;
        ownad::Link want;
    };
    using ownad::Link;
    const Case cases[] = {
        {"a link on the loaded page", {link, ram, ad, ram, 1, "adnet.test"}, Link::OpenOutside},
        {"before the page has finished loading", {link, ram, ad, ram, 0, "adnet.test"}, Link::Follow},
        {"a reload of the page itself", {ram, ram, ad, ram, 1, "adnet.test"}, Link::Follow},
        {"the page's address without its random part", {ad, ram, ad, ram, 1, "adnet.test"}, Link::Follow},
        {"the outside network's page",
         {"https://click.adnet.test/c?1", ram, ad, ram, 1, "adnet.test"},
         Link::Follow},
        {"a host only naming the network",
         {"https://adnet.test.evil.test/", ram, ad, ram, 1, "adnet.test"},
         Link::OpenOutside},
        {"a link on a page reached inside the view",
         {link, "https://other.test/", ad, ram, 1, "adnet.test"},
         Link::Follow},
        {"the view on an older load of our page",
         {link, ad + "&xram=7", ad, ram, 1, "adnet.test"},
         Link::Follow},
    };
    for (const Case& c : cases) EXPECT_EQ(ownad::decideLink(c.f), c.want) << c.what;
}

TEST(OwnAdPage, TheRuntimeVersionIsTheWholePartAndTheRandomPartRunsFromOneToAThousand) {
    const std::string kept = MainShori::airVer;
    struct Case {
        const char* text;
        int v;
    };
    for (const Case& c : {Case{"51.1", 51}, Case{"33", 33}, Case{"", 0}, Case{"x", 0}, Case{"-3", 0}}) {
        MainShori::airVer = c.text;
        EXPECT_EQ(ownad::runtimeVersion(), c.v) << c.text;
    }
    MainShori::airVer = kept;

    rt::ScriptedRandom draws({0.0, 0.9999999, 0.5});
    EXPECT_EQ(ownad::randomPart(draws), 1);
    EXPECT_EQ(ownad::randomPart(draws), 1000);
    EXPECT_EQ(ownad::randomPart(draws), 501);
}

}  // namespace
