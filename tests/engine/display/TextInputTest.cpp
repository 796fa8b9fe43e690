/*
 * Queues committed text, runs a step, and checks which listeners heard it. With no focus the stage
 * itself gets the event; with a focused field the field gets it first and the stage hears it
 * through bubbling.
 */
#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"

namespace {

TEST(TextInput, CommittedTextReachesTheFocusOrElseTheStage) {
    rt::Headless h;
    auto& stage = rt::Stage::of(h.runtime());
    auto field = std::make_shared<rt::TextField>();
    stage.addChild(field);
    std::vector<std::string> atField, atStage;
    field->addEventListener(rt::TextEvent::TEXT_INPUT,
                            [&](rt::Event& e) { atField.push_back(static_cast<rt::TextEvent&>(e).text); });
    stage.addEventListener(rt::TextEvent::TEXT_INPUT,
                           [&](rt::Event& e) { atStage.push_back(static_cast<rt::TextEvent&>(e).text); });
    h.runtime().queueInput(rt::TextInput{"なまえ"});
    h.step();
    EXPECT_TRUE(atField.empty());
    EXPECT_EQ(atStage, (std::vector<std::string>{"なまえ"}));
    stage.setFocus(field);
    h.runtime().queueInput(rt::TextInput{"A"});
    h.step();
    EXPECT_EQ(atField, (std::vector<std::string>{"A"}));
    EXPECT_EQ(atStage.size(), 2u);  // it bubbles up from the focus
    // The test does not reset the focus itself, so this covers a field that had the focus when it
    // left the stage.
    stage.removeChild(field.get());
    h.runtime().queueInput(rt::TextInput{"B"});
    h.step();
    EXPECT_EQ(atField.size(), 1u);  // a focus off the stage hears nothing
}

}  // namespace
