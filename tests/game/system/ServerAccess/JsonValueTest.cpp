#include <gtest/gtest.h>

#include <limits>

#include "system/ServerAccess/JsonValue.h"

namespace {

TEST(JsonValue, WritesCompactJsonAsTheScriptRuntimeDoes) {
    struct Case {
        JsonValue value;
        const char* json;
    } cases[] = {
        {JsonValue(), "null"},
        {true, "true"},
        {"yes", R"("yes")"},  // a text literal stays a text
        {-7, "-7"},
        {int64_t{9007199254740993}, "9007199254740993"},
        {1.0, "1"},
        {-0.25, "-0.25"},
        {1e21, "1e+21"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {"say \"hi\"\n\\ 魚", R"("say \"hi\"\n\\ 魚")"},
        {JsonValue::Array{1, "a", nullptr, JsonValue::Array{}}, R"([1,"a",null,[]])"},
        {JsonValue::Object{}, "{}"},
        {JsonValue::Object{{"z", 1}, {"a", JsonValue::Object{{"k", false}}}, {"z", 2}},
         R"({"z":1,"a":{"k":false}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.dump(), c.json);
}

}  // namespace
