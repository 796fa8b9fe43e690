#pragma once
// The real root headless over an in-memory save, for the heads-up display's components: they are
// made from their shipped symbols and read the shipped tables and bitmaps. Helpers set story
// states and write what a component draws to a PNG in the test folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
#include "support/TableText.h"

namespace hudtest {

class HudWorld : public ::testing::Test {
  protected:
    // The renderer comes first: declared bitmaps are drawn when first fetched.
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        w.start();
    }
    void TearDown() override { renderer.reset(); }
    // Starts the root again with cells of shipped tables changed: {row, column, value} per file.
    struct Cell {
        int row, col;
        std::string value;
    };
    void editTable(const std::string& file, const std::vector<Cell>& cells) {
        if (!w.tables.count(file)) w.tables[file] = testsupport::joinRows(testsupport::shippedRows(file));
        auto rows = testsupport::splitRows(w.tables[file]);
        for (const Cell& c : cells) {
            auto& r = rows.at(static_cast<std::size_t>(c.row));
            if (r.size() <= static_cast<std::size_t>(c.col)) r.resize(static_cast<std::size_t>(c.col) + 1);
            r[static_cast<std::size_t>(c.col)] = c.value;
        }
        w.tables[file] = testsupport::joinRows(rows);
        w.root->parent()->removeChild(w.root.get());
        w.root.reset();
        w.start();
    }

    template <class T>
    std::shared_ptr<T> make(const std::string& symbol) {
        auto node = rt::Library::current().createAs<T>(symbol);
        w.root->addChild(node);
        return node;
    }
    StatusManager& sm() { return w.sm(); }
    Pro& pro() { return w.pro(); }
    void setEvent(int key, int stat) {
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] = stat;
    }
    // Every occurred event ends, so that only the ones a test sets are occurred.
    void noObjective() {
        for (auto& s : sm().eventStatusVec)
            if (s == StatusManager::EVENT_STAT_HASSEI) s = StatusManager::EVENT_STAT_END;
    }
    // Draws the node, placed at (x, y) of a width × height picture over a sea-blue ground, into
    // the test folder.
    void writePng(const std::string& file, rt::DisplayObject& node, int width, int height, double x = 0,
                  double y = 0) {
        lastPng = std::make_shared<rt::BitmapData>(width, height, false, 0xFF0B3A5B);
        rt::BitmapData& png = *lastPng;
        rt::Matrix m;
        m.tx = x;
        m.ty = y;
        rt::Rectangle clip{0, 0, static_cast<double>(width), static_cast<double>(height)};
        renderer->drawInto(png, node, m, nullptr, &clip, true);
        const std::filesystem::path dir = VELMORA_TEST_TMP;
        std::filesystem::create_directories(dir);
        const auto bytes = rt::encodePng(png);
        std::ofstream(dir / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The red, green and blue sum of a pixel of the last picture written.
    int brightness(int x, int y) const {
        const uint32_t p = lastPng->getPixel(x, y);
        return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
    }

    testsupport::GameWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::shared_ptr<rt::BitmapData> lastPng;
};

}  // namespace hudtest
