#include <gtest/gtest.h>

#include <filesystem>

#include "common/MyFile.h"
#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
#include "lib/Tutility.h"
#include "support/MemorySaveStore.h"
#include "support/TempDir.h"

namespace {

class TutilityPictureTest : public ::testing::Test {
  protected:
    TutilityPictureTest() {
        h.runtime().provide(std::make_shared<rt::Storage>(rt::StorageSettings{dir / "app", dir / "store"},
                                                          [](std::function<void()> t) { t(); }));
        so.data.set("stageBitmapDataNo", SaveValue::List{});
        so.data.set("album_maisu", SaveValue::VN{10, 11, 12, 13});
    }
    std::filesystem::path picture(int no) const {
        return dir / "store" / ("vemo_" + std::to_string(no) + ".png");
    }

    storage_test::TempDir dir;
    rt::Headless h;
    testsupport::MemorySaveStore so;
};

TEST_F(TutilityPictureTest, SaveWritesThePngAsOneValueMarksTheNumberAndFlushes) {
    rt::BitmapData bmd(3, 2, true, 0x80FF0000);
    EXPECT_TRUE(Tutility::bitmapDataSave("vemo", so, bmd, 2));
    ASSERT_TRUE(std::filesystem::exists(picture(2)));
    EXPECT_EQ(so.flushCalls, 1);
    EXPECT_EQ(so.disk.get("stageBitmapDataNo"),
              SaveValue(SaveValue::List{SaveValue::undefined(), SaveValue::undefined(), SaveValue(2)}));

    const auto stored = MyFile("vemo_2.png").read();
    ASSERT_TRUE(stored.has_value());
    const auto picture = rt::decodePng(std::get<MyFile::Bytes>(stored->v));
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->getPixel32(2, 1), 0x80FF0000u);
}

TEST_F(TutilityPictureTest, DeleteRemovesTheFileAndShiftsTheAlbumCount) {
    rt::BitmapData bmd(1, 1);
    Tutility::bitmapDataSave("vemo", so, bmd, 1);
    Tutility::bitmapDataDelete("vemo", so, 1);
    EXPECT_FALSE(std::filesystem::exists(picture(1)));
    EXPECT_EQ(so.data.get("album_maisu"), SaveValue(SaveValue::VN{10, 12, 13}));
    EXPECT_EQ(so.flushCalls, 2);

    // A picture that is not there changes nothing.
    Tutility::bitmapDataDelete("vemo", so, 1);
    Tutility::bitmapDataDelete("vemo", so, 3);
    EXPECT_EQ(so.data.get("album_maisu"), SaveValue(SaveValue::VN{10, 12, 13}));
    EXPECT_EQ(so.flushCalls, 2);
}

TEST_F(TutilityPictureTest, MissingListsAndBadNumbersAreRefused) {
    rt::BitmapData bmd(1, 1);
    EXPECT_THROW(Tutility::bitmapDataSave("vemo", so, bmd, -1), std::invalid_argument);
    so.data.erase("stageBitmapDataNo");
    EXPECT_THROW(Tutility::bitmapDataSave("vemo", so, bmd, 0), std::logic_error);
    EXPECT_FALSE(std::filesystem::exists(picture(0)));
    // The prefix is a setting, still checked as part of a file name.
    so.data.set("stageBitmapDataNo", SaveValue::VI{});
    EXPECT_THROW(Tutility::bitmapDataSave("../vemo", so, bmd, 0), std::invalid_argument);
    EXPECT_EQ(so.flushCalls, 0);
}

}  // namespace
