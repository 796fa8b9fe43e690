// The people a story event is started by talking to, where the event's objective pin marks them:
// the shipped layout puts each in reach of its pin, so that the guide arrow, which leads to the
// pin, brings the diver to them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Tables.h"
#include "TextManager.h"
#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"

namespace {

const rt::ChildSpec* child(const rt::Library& lib, const std::string& layout, const std::string& name) {
    for (const auto& c : lib.symbol(layout)->children)
        if (c.name == name) return &c;
    return nullptr;
}

TEST(TalkPinContent, ThePersonAStoryTalkNamesStandsInReachOfItsPin) {
    rt::Library lib;
    lib.loadDirectory(rt::Library::defaultDirectory());
    TextManager tm;
    tm.addFile("EventData.txt");
    tm.addFile("FieldData.txt");
    Tables tables(
        tm, [] { return 1; }, [] { return 1; });
    // Story keys whose pin stands on the person who starts them (the girl who greets the diver
    // at the town's entrance, the valley's rumour, the frozen friend, the eldest son, the
    // fish god's messengers at the abyss's mouth and in the glowing trench, the boy who cheers
    // the diver home by the broken pipe, the professor at his submarine...).
    struct Case {
        int key;
        const char* layout;
    };
    const Case cases[] = {
        {7, "FIELD_KAITEI"},     {9, "FIELD_KAITEI"},     {13, "FIELD_KAITEI"},    {14, "FIELD_KAITEI"},
        {15, "FIELD_KAITEI"},    {63, "FIELD_KAITEI"},    {28, "FIELD_KAITEI_02"}, {51, "FIELD_KAITEI_03"},
        {69, "FIELD_KAITEI_04"}, {72, "FIELD_KAITEI_04"}, {67, "FIELD_KAITEI_04"}, {85, "FIELD_KAITEI_05"},
        {87, "FIELD_KAITEI_05"}, {93, "FIELD_KAITEI_05"}, {97, "FIELD_KAITEI"},    {98, "FIELD_KAITEI"}};
    constexpr double REACH = 285;  // 200 either way: well within the screen round the guide arrow
    for (const auto& c : cases) {
        const int row = tables.getEventDataMatchEventKeyIndex(c.key);
        ASSERT_EQ(tables.getEventDataKey(row), c.key);
        ASSERT_EQ(tables.getEventDataNextEventKidouStatus(row), "talk") << c.key;
        ASSERT_EQ("FIELD_" + tables.getEventDataMapTag(row), c.layout) << c.key;
        const std::string person = "character_" + std::to_string(tables.getEventDataNextEventKidouNo(row));
        const rt::ChildSpec* at = child(lib, c.layout, person);
        ASSERT_NE(at, nullptr) << c.layout << " lacks " << person;
        ASSERT_FALSE(at->keys.empty()) << person;
        const double x = at->keys.front().x.value_or(0), y = at->keys.front().y.value_or(0);
        const double off = std::hypot(x - tables.getEventDataPinX(row), y - tables.getEventDataPinY(row));
        EXPECT_LE(off, REACH) << "key " << c.key << ": " << person << " stands at " << x << "," << y << ", "
                              << off << " from the pin";
    }
}

}  // namespace
