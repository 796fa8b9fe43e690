// The display tree reaches the asset library and the pointer router only through the
// faces the platform wires in.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/Symbol.h"
#include "engine/display/SymbolSource.h"

namespace {

// A source that answers one symbol and records what clips ask of it.
class RecordingSource : public rt::SymbolSource {
  public:
    RecordingSource() {
        auto s = std::make_shared<rt::Symbol>();
        s->name = "Reef";
        s->frames = 2;
        // Labels and scripts hold one entry per frame, so both match the frame count of 2.
        s->frameLabels = {"", ""};
        s->scripts.resize(2);
        s->graphics.beginFill(0x336699);
        s->graphics.drawRect(0, 0, 40, 30);
        rt::ChildSpec coral;
        coral.name = "coral";
        coral.kind = rt::ChildSpec::Kind::Shape;
        // One default keyframe is enough for the child to be present when a clip is built on its
        // first frame.
        coral.keys.push_back(rt::KeyFrame{});
        s->children.push_back(coral);
        reef = s;
    }
    std::shared_ptr<const rt::Symbol> symbol(std::string_view name) const override {
        // Recorded before the name is checked, so a request that ends in the exception is logged
        // too.
        asked.emplace_back("symbol " + std::string(name));
        if (name != "Reef") throw std::out_of_range(std::string(name));
        return reef;
    }
    std::shared_ptr<rt::DisplayObject> buildChild(const rt::ChildSpec& spec) const override {
        asked.emplace_back("child " + spec.name);
        auto shape = std::make_shared<rt::Shape>();
        shape->setName(spec.name);
        return shape;
    }

    std::shared_ptr<const rt::Symbol> reef;
    // Mutable because the interface's methods are const and still have to log each request.
    mutable std::vector<std::string> asked;
};

// A runtime on a virtual clock with nothing provided to it, so each test wires in just the face it
// is about.
struct BareRuntime {
    rt::Runtime rt{std::make_unique<rt::VirtualClock>(), nullptr};
};

TEST(Wiring, ClipsBuildFromTheWiredSymbolSource) {
    BareRuntime b;
    auto& source = b.rt.provide<rt::SymbolSource>(std::make_shared<RecordingSource>());
    auto clip = std::make_shared<rt::MovieClip>("Reef");
    EXPECT_EQ(clip->totalFrames(), 2);
    ASSERT_EQ(clip->numChildren(), 1);
    EXPECT_EQ(clip->getChildAt(0)->name(), "coral");
    // Compared before the "Kelp" lookup below, which would add a third entry. The order shows that
    // the symbol is fetched first and its children are then built from its specs.
    EXPECT_EQ(static_cast<RecordingSource&>(source).asked,
              (std::vector<std::string>{"symbol Reef", "child coral"}));
    // The clip shows the symbol's own drawing, the one the source prepared.
    const auto& reef = static_cast<RecordingSource&>(source).reef;
    // Compares the drawings themselves, not their contents: a clip that copied the symbol's
    // graphics would fail here, even with equal bounds.
    EXPECT_EQ(clip->graphics().sharedDrawing(), reef->graphics.sharedDrawing());
    EXPECT_DOUBLE_EQ(clip->graphics().bounds().width, 40);
    EXPECT_THROW(rt::MovieClip("Kelp"), std::out_of_range);
}

TEST(Wiring, AClipByNameNeedsAWiredSource) {
    BareRuntime b;
    EXPECT_THROW(rt::MovieClip("Reef"), std::logic_error);
    EXPECT_NO_THROW(rt::MovieClip()) << "an empty clip asks nothing of the library";
}

TEST(Wiring, TheStageHandsPointerInputToItsHandlerAndDropsItWithoutOne) {
    struct Recorder : rt::StagePointerInput {
        // The stage takes ownership of the recorder, so the events go into a vector that the test
        // can still read.
        std::vector<rt::PointerInput>* seen;
        explicit Recorder(std::vector<rt::PointerInput>* s) : seen(s) {}
        void route(const rt::PointerInput& p) override { seen->push_back(p); }
        rt::Point pointerPosition() const override { return {7, 9}; }
    };
    BareRuntime b;
    auto& stage = rt::Stage::of(b.rt);
    // No handler is set yet, so this press is dropped and the position stays at 0 instead of 3. It
    // is not held back for later either: the handler set below sees a single event, the release.
    b.rt.queueInput(rt::PointerInput{rt::PointerInput::Kind::Down, 0, 3, 4});
    b.rt.step();
    EXPECT_EQ(stage.pointerPosition().x, 0);

    std::vector<rt::PointerInput> seen;
    stage.setPointerInput(std::make_unique<Recorder>(&seen));
    b.rt.queueInput(rt::PointerInput{rt::PointerInput::Kind::Up, 0, 5, 6});
    b.rt.step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, rt::PointerInput::Kind::Up);
    EXPECT_EQ(seen[0].stageX, 5);
    // The position comes from the handler's own answer (7), not from the last event's stageX (5).
    EXPECT_EQ(stage.pointerPosition().x, 7);
}

}  // namespace
