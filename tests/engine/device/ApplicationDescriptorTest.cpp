/*
 * Checks how an application descriptor is obtained and what can be read out of it. Text arrives
 * either through load(), which takes a path, or through fromText(), which lets the tables feed
 * small documents straight to versionNumber() and namespaceVersion(). Both readers answer with an
 * optional, so a value that is present but empty stays distinct from one that is absent. The first
 * test reads the descriptor in the default application directory, while the last writes its own
 * file in a temporary one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/device/ApplicationDescriptor.h"
#include "engine/storage/Storage.h"
#include "support/TempDir.h"

namespace {

using rt::ApplicationDescriptor;

TEST(ApplicationDescriptor, TheShippedDescriptorNamesVersionRuntimeVersionAndPushEnvironment) {
    // This reads the real descriptor, not a fixture, so a change to its version, namespace or id
    // has to be matched by the values expected below.
    auto d = ApplicationDescriptor::load(
        ApplicationDescriptor::pathIn(rt::Storage::defaultApplicationDirectory()));
    ASSERT_TRUE(d.available());
    EXPECT_EQ(d.versionNumber(), "1.0.0");
    // The front() call below dereferences this optional, so the test must stop here when there is
    // no value.
    ASSERT_TRUE(d.namespaceVersion().has_value());
    EXPECT_EQ(d.namespaceVersion(), "1.0");
    // The runtime version is read as a whole number from the start of that segment.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(d.namespaceVersion()->front())));
    EXPECT_NE(d.text().find("<id>jp.quillmaren.vemo</id>"), std::string::npos);
    // The push environment is read from the text with blanks removed: the live marker must
    // be "production" and the commented "development" marker must stay commented.
    std::string compact;
    // Dropping blanks makes both searches independent of indentation and line breaks inside the
    // markers.
    for (char c : d.text())
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') compact += c;
    EXPECT_NE(compact.find("<string>production</string>"), std::string::npos);
    EXPECT_NE(compact.find("<!--<string>development</string>-->"), std::string::npos);
}

TEST(ApplicationDescriptor, VersionNumberIsTheFirstTaggedTextOfALine) {
    struct Case {
        const char* text;
        std::optional<std::string> version;
    };
    // An expected nullopt means that no line holds a whole pair, whereas "" means a pair with
    // nothing between its tags. A carriage return or a U+2028 separator splits a pair just as "\n"
    // does, and blanks inside a pair are kept.
    const Case cases[] = {
        {"<application><versionNumber>2.3.4</versionNumber></application>", "2.3.4"},
        {"<versionNumber> 1.0.0 </versionNumber>", " 1.0.0 "},
        {"<versionNumber></versionNumber>", ""},
        // Greedy on its line: up to the last closing tag there.
        {"<versionNumber>1</versionNumber><versionNumber>2</versionNumber>",
         "1</versionNumber><versionNumber>2"},
        // A pair split over lines does not count; the next whole pair does.
        {"<versionNumber>1.0\n</versionNumber>\n<versionNumber>3.0</versionNumber>", "3.0"},
        {"<versionNumber>1.0\r</versionNumber>", std::nullopt},
        {"<versionNumber>1.0\xE2\x80\xA8</versionNumber>", std::nullopt},
        {"<versionNumber>1.0", std::nullopt},
        {"<versionLabel>1.0</versionLabel>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationDescriptor::fromText(c.text).versionNumber(), c.version) << c.text;
}

TEST(ApplicationDescriptor, NamespaceVersionIsTheLastSegmentOfTheRootNamespace) {
    struct Case {
        const char* text;
        std::optional<std::string> version;
    };
    // The segment is what follows the last slash: ".../application/51.1" gives "51.1", a trailing
    // slash gives "" and "urn:velmora", having no slash, is returned whole. The root's own prefix
    // picks the declaration, so <a:application> takes 7 from xmlns:a and not 1 from xmlns.
    const Case cases[] = {
        {R"(<application xmlns="http://ns.example/application/51.1"/>)", "51.1"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- xmlns=\"http://wrong/1\" -->\n<!DOCTYPE application>\n"
         "<application\n  id='x'\n  xmlns='http://ns.example/application/33.0'>",
         "33.0"},
        {R"(<a:application xmlns="http://default/1" xmlns:a="http://ns.example/app/7">)", "7"},
        {R"(<application xmlns:other="http://ns.example/app/7">)", std::nullopt},
        {R"(<application><child xmlns="http://ns.example/app/7"/></application>)", std::nullopt},
        {R"(<application xmlns="urn:velmora">)", "urn:velmora"},
        {R"(<application xmlns="http://ns.example/app/">)", ""},
        {R"(<application xmlns="http://ns.example/a&amp;b/9">)", "9"},
        {R"(<application xmlns="">)", std::nullopt},
        {R"(<application xmlns="http://ns.example/app/7)", std::nullopt},
        {"no xml at all", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationDescriptor::fromText(c.text).namespaceVersion(), c.version) << c.text;
    // The table cannot show that &amp; is decoded, because the entity lies before the last slash,
    // so the whole address is compared here.
    EXPECT_EQ(ApplicationDescriptor::fromText(R"(<application xmlns="http://ns.example/a&amp;b/9">)")
                  .namespaceUri(),
              "http://ns.example/a&b/9");
}

TEST(ApplicationDescriptor, AnUnreadableFileGivesNoDescriptor) {
    storage_test::TempDir dir;
    EXPECT_FALSE(ApplicationDescriptor::load(dir / "missing.xml").available());
    // A directory exists but cannot be read as a file, and must end the same way as a missing
    // path.
    EXPECT_FALSE(ApplicationDescriptor::load(dir.path()).available());
    auto none = ApplicationDescriptor::load(dir / "missing.xml");
    EXPECT_EQ(none.versionNumber(), std::nullopt);
    EXPECT_EQ(none.namespaceVersion(), std::nullopt);
    EXPECT_TRUE(none.text().empty());

    // The root element is never closed, yet both values are found: neither reader needs a complete
    // document.
    storage_test::writeFile(dir / "app.xml",
                            "<application xmlns=\"http://x/2.5\"><versionNumber>9</versionNumber>");
    auto d = ApplicationDescriptor::load(dir / "app.xml");
    EXPECT_TRUE(d.available());
    EXPECT_EQ(d.versionNumber(), "9");
    EXPECT_EQ(d.namespaceVersion(), "2.5");
}

}  // namespace
