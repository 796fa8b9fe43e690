#include <gtest/gtest.h>

#include <optional>

#include "common/MyFile.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/storage/Storage.h"
#include "engine/text/Utf16.h"
#include "lib/Sutility.h"
#include "support/ClipTree.h"
#include "support/TempDir.h"
#include "system/Utils/MyShare.h"

namespace {

TEST(SutilityDisplay, ChangeColorKnowsTheSevenNamesOnly) {
    rt::Sprite mc;
    EXPECT_TRUE(Sutility::changeColor(mc, "茶", 1));
    EXPECT_DOUBLE_EQ(mc.colorTransform().redOffset, 0xA5);
    EXPECT_DOUBLE_EQ(mc.colorTransform().greenOffset, 0x2A);
    EXPECT_DOUBLE_EQ(mc.colorTransform().blueOffset, 0x2A);
    EXPECT_DOUBLE_EQ(mc.colorTransform().redMultiplier, 0);
    const rt::ColorTransform before = mc.colorTransform();
    EXPECT_FALSE(Sutility::changeColor(mc, "白", 1));
    EXPECT_FALSE(Sutility::changeColor(mc, "0xFFFFFF", 1));
    EXPECT_EQ(mc.colorTransform(), before);
}

std::shared_ptr<rt::BitmapData> row(std::initializer_list<uint32_t> pixels) {
    auto bmd = std::make_shared<rt::BitmapData>(static_cast<int>(pixels.size()), 1, true, 0);
    int x = 0;
    for (uint32_t p : pixels) bmd->setPixel32(x++, 0, p);
    return bmd;
}

std::vector<uint32_t> pixelsOf(const rt::BitmapData& bmd) {
    std::vector<uint32_t> out;
    for (int x = 0; x < bmd.width(); ++x) out.push_back(bmd.getPixel32(x, 0));
    return out;
}

TEST(SutilityDisplay, ThresholdFiltersTestTheBlueChannelAlone) {
    // Blue 0 (red and green set), blue 1, blue 0 but transparent, full white.
    auto source = row({0xFFFFFF00, 0xFF000001, 0x00000000, 0xFFFFFFFF});
    auto solid = Sutility::threshold_filter(*source);
    EXPECT_FALSE(solid->transparent());
    EXPECT_EQ(pixelsOf(*solid), (std::vector<uint32_t>{0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000}));
    auto clear = Sutility::threshold_filter_toumei(*source);
    EXPECT_TRUE(clear->transparent());
    EXPECT_EQ(pixelsOf(*clear), (std::vector<uint32_t>{0x00FFFFFF, 0xFF000000, 0x00FFFFFF, 0xFF000000}));
}

TEST(SutilityDisplay, GrayscaleKeepsAlphaAndSkipsInvisiblePixels) {
    auto source = row({0xFF102030, 0x80010000, 0x00FF0000});
    auto grey = Sutility::grayscale_filter(*source);
    EXPECT_EQ(pixelsOf(*grey), (std::vector<uint32_t>{0xFF202020, 0x80000000, 0x00FF0000}));
    EXPECT_EQ(source->getPixel32(0, 0), 0xFF102030u);  // the source is untouched
}

TEST(SutilityDisplay, SliceListIsTheSlicerWithoutDefaults) {
    auto source = std::make_shared<rt::BitmapData>(6, 4, true, 0xFF00FF00);
    const auto pieces = Sutility::getSliceBmpList(*source, 3, 2);
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[5]->x(), 4);
    EXPECT_EQ(pieces[5]->y(), 2);
    EXPECT_EQ(pieces[5]->bitmapData()->width(), 2);
}

TEST(SutilityDisplay, ChildStartAndStopWalkChildClipsOnly) {
    rt::Headless h;
    cliptree::ClipTree t(h);
    for (auto* mc : t.clips()) mc->stop();
    Sutility::childStart(*t.root);
    EXPECT_FALSE(t.root->isPlaying());
    EXPECT_EQ(t.root->currentFrame(), 3);
    for (auto* mc : {t.child.get(), t.grandchild.get()}) {
        EXPECT_TRUE(mc->isPlaying()) << mc->name();
        EXPECT_EQ(mc->currentFrame(), 2) << mc->name();
    }
    EXPECT_FALSE(t.inBox->isPlaying());  // under a plain container
    EXPECT_EQ(t.inBox->currentFrame(), 3);

    t.root->play();
    Sutility::childStop(*t.root);
    EXPECT_TRUE(t.root->isPlaying());
    EXPECT_FALSE(t.child->isPlaying());
    EXPECT_FALSE(t.grandchild->isPlaying());
}

// Every UTF-16 unit is 10 wide.
class FixedMeasurer : public rt::TextMeasurer {
  public:
    double textWidth(std::string_view utf8, const rt::TextFormat&) override {
        return 10.0 * static_cast<double>(rt::toUtf16(utf8).size());
    }
    double lineHeight(const rt::TextFormat&) override { return 12; }
};

TEST(SutilityDisplay, TrimmingTextShortensWithDotsUntilItFits) {
    rt::Headless h;
    h.runtime().provide<rt::TextMeasurer>(std::make_shared<FixedMeasurer>());
    struct Case {
        const char* text;
        double box;
        const char* out;
    };
    const Case cases[] = {
        {"abcdef", 64, "abcdef"},      // 60 + margins fits
        {"abcdefg", 64, "abc..."},     // small overflow: one character at a time
        {"abcdefghij", 64, "abc..."},  // large overflow: a coarse cut first
        {"あいうえおかきくけこ", 94, "あいうえおか..."},
        {"abcdefghij", 10, "..."},  // nothing but the dots left
    };
    for (const auto& c : cases) {
        rt::TextField field;
        field.setWordWrap(true);
        field.setWidth(c.box);
        field.setText(c.text);
        Sutility::trimmingText(field);
        EXPECT_EQ(field.text(), c.out) << c.text << " in " << c.box;
        EXPECT_FALSE(field.wordWrap());
    }
}

class MatrixRecorder : public rt::DisplayRasteriser {
  public:
    void drawInto(rt::BitmapData& target, const rt::DisplayObject&, const rt::Matrix& m,
                  const rt::ColorTransform*, const rt::Rectangle*, bool) override {
        matrix = m;
        target.setPixel32(0, 0, 0xFF336699);
    }
    rt::Matrix matrix;
};

TEST(SutilityCamera, SavesTheCentredPictureAsPngBytesInTheStorageDirectory) {
    storage_test::TempDir dir;
    rt::Headless h;
    h.runtime().provide(std::make_shared<rt::Storage>(rt::StorageSettings{dir / "app", dir / "store"},
                                                      [](std::function<void()> t) { t(); }));
    auto raster = std::make_shared<MatrixRecorder>();
    h.runtime().provide<rt::DisplayRasteriser>(raster);
    rt::Sprite scene;
    EXPECT_TRUE(Sutility::toru_camera(scene, 100.5, 80, 41, 30, "photo_1.png"));
    // Moved by the whole parts of -(x - w / 2) and -(y - h / 2), cut toward zero.
    EXPECT_EQ(raster->matrix.tx, -80);
    EXPECT_EQ(raster->matrix.ty, -65);

    const auto stored = MyFile("photo_1.png").read();
    ASSERT_TRUE(stored.has_value());
    const auto* bytes = std::get_if<MyFile::Bytes>(&stored->v);
    ASSERT_NE(bytes, nullptr);
    const auto picture = rt::decodePng(*bytes);
    EXPECT_EQ(picture->width(), 41);
    EXPECT_EQ(picture->height(), 30);
    EXPECT_EQ(picture->getPixel32(0, 0), 0xFF336699u);
    EXPECT_EQ(picture->getPixel32(1, 0), 0xFF000000u);

    EXPECT_THROW(Sutility::toru_camera(scene, 0, 0, 10, 10, "../outside.png"), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(dir / "outside.png"));
}

class PhotoRecorder : public rt::DisplayRasteriser {
  public:
    void drawInto(rt::BitmapData& target, const rt::DisplayObject&, const rt::Matrix& m,
                  const rt::ColorTransform*, const rt::Rectangle* clipRect, bool smoothing) override {
        matrix = m;
        background = target.getPixel32(3, 2);
        clip = clipRect ? std::optional<rt::Rectangle>(*clipRect) : std::nullopt;
        smoothed = smoothing;
        target.setPixel32(0, 0, 0xFF336699);
    }
    rt::Matrix matrix;
    uint32_t background = 0;
    std::optional<rt::Rectangle> clip;
    bool smoothed = false;
};

class RecordingShare : public MyShare {
  public:
    void _send_for_image(const std::string& msg, std::shared_ptr<rt::BitmapData> img) override {
        message = msg;
        picture = std::move(img);
        ++calls;
    }
    std::string message;
    std::shared_ptr<rt::BitmapData> picture;
    int calls = 0;
};

TEST(SutilityPhoto, SharesTheCentredPictureOnWhiteWithTheTaggedMessage) {
    rt::Headless h;
    auto raster = std::make_shared<PhotoRecorder>();
    h.runtime().provide<rt::DisplayRasteriser>(raster);
    rt::Sprite scene;
    RecordingShare share;
    Sutility::tw_photo(share, "Velmora", scene, "大物が釣れた", 300, 200);

    ASSERT_EQ(share.calls, 1);
    EXPECT_EQ(share.message, "大物が釣れた \r#Velmora");
    ASSERT_NE(share.picture, nullptr);
    EXPECT_EQ(share.picture->width(), 300);
    EXPECT_EQ(share.picture->height(), 200);
    EXPECT_EQ(share.picture->getPixel32(0, 0), 0xFF336699u) << "the drawing lands in the shared picture";
    EXPECT_EQ(raster->background, 0xFFFFFFFFu) << "drawn over opaque white";
    EXPECT_EQ(raster->matrix.tx, 150) << "the component's origin at the picture's centre";
    EXPECT_EQ(raster->matrix.ty, 100);
    ASSERT_TRUE(raster->clip.has_value());
    EXPECT_EQ(*raster->clip, rt::Rectangle(0, 0, 300, 200));
    EXPECT_TRUE(raster->smoothed);
}

}  // namespace
