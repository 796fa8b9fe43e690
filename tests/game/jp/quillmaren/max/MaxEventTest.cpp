/*
 * Checks how a report's code and level, a comma-separated list of Key:value items, become a
 * MaxEvent. The table test parses each level and compares nine text fields, so an item that lands
 * in the wrong field shows up as well as one that is lost. The other tests cover the number read
 * from the revenue text and the event type, which is the code as given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "jp/quillmaren/max/MaxEvent.h"

namespace {

using quillmaren::max::MaxEvent;

struct Fields {
    // Filled by position in fieldsOf and in the table, so the order must match in all three
    // places; every member is a string, and a swap would still compile.
    std::string adUnitID, adNetworkName, placement, creativeId, dspName, adFormat, revenue, errorCode,
        errorMessage;
};

Fields fieldsOf(const MaxEvent& e) {
    return {e.adUnitID(), e.adNetworkName(), e.placement(), e.creativeId(),  e.dspName(),
            e.adFormat(), e.revenueText(),   e.errorCode(), e.errorMessage()};
}

TEST(MaxEvent, PayloadItemsFillTheirOwnFields) {
    struct Case {
        const char* name;
        std::string level;
        Fields want;
    };
    // In the case with the key inside an item, cutting the first "AdUnitID:" out of
    // "xAdUnitID:AdUnitID:z" leaves "xAdUnitID:z": the key is found past the item's start and the
    // text before it stays in the value.
    const Case cases[] = {
        {"blanks round commas, an empty item, a trailing comma",
         "AdUnitID:abc , AdNetworkName:Net ,, Revenue:0.5,",
         {"abc", "Net", "", "", "", "", "0.5", "", ""}},
        {"empty payload", "", {"", "", "", "", "", "", "", "", ""}},
        {"later item with the same key wins",
         "AdUnitID:one,AdUnitID:two",
         {"two", "", "", "", "", "", "", "", ""}},
        {"dsp name and creative id keep their own values",
         "DspName:dsp1,CreativeId:cr9",
         {"", "", "", "cr9", "dsp1", "", "", "", ""}},
        {"leading comma dropped, unknown keys ignored",
         ",Foo:bar,Placement:p1,AdFormat:REWARDED,ErrorCode:-1,ErrorMessage:No fill",
         {"", "", "p1", "", "", "REWARDED", "", "-1", "No fill"}},
        {"a key inside an item loses its first occurrence only",
         "xAdUnitID:AdUnitID:z",
         {"xAdUnitID:z", "", "", "", "", "", "", "", ""}},
        {"inner blanks stay, blanks at commas go",
         "ErrorMessage:two words , AdUnitID:u",
         {"u", "", "", "", "", "", "", "", "two words"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Fields got = fieldsOf(MaxEvent::convertEvent("didLoad", c.level));
        EXPECT_EQ(got.adUnitID, c.want.adUnitID);
        EXPECT_EQ(got.adNetworkName, c.want.adNetworkName);
        EXPECT_EQ(got.placement, c.want.placement);
        EXPECT_EQ(got.creativeId, c.want.creativeId);
        EXPECT_EQ(got.dspName, c.want.dspName);
        EXPECT_EQ(got.adFormat, c.want.adFormat);
        EXPECT_EQ(got.revenue, c.want.revenue);
        EXPECT_EQ(got.errorCode, c.want.errorCode);
        EXPECT_EQ(got.errorMessage, c.want.errorMessage);
    }
}

TEST(MaxEvent, RevenueReadsAsANumberZeroWhenEmptyAndNotANumberOtherwise) {
    EXPECT_DOUBLE_EQ(MaxEvent::convertEvent("didPayRevenue", "Revenue:0.0125").revenue(), 0.0125);
    EXPECT_DOUBLE_EQ(MaxEvent::convertEvent("didPayRevenue", "").revenue(), 0);
    // NaN compares unequal even to itself, hence isnan. The whole text must be a number: 1.5x
    // gives NaN and not 1.5.
    EXPECT_TRUE(std::isnan(MaxEvent::convertEvent("didPayRevenue", "Revenue:abc").revenue()));
    EXPECT_TRUE(std::isnan(MaxEvent::convertEvent("didPayRevenue", "Revenue:1.5x").revenue()));
}

TEST(MaxEvent, TheCodeNamesTheEventWhateverItIs) {
    EXPECT_EQ(MaxEvent::convertEvent("didHide", "").type(), "didHide");
    EXPECT_EQ(MaxEvent::convertEvent("somethingNew", "AdUnitID:a").type(), "somethingNew");
}

}  // namespace
