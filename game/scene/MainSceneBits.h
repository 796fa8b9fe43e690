#pragma once
// What the scene of play's files share in their slot tables: answering a dialog's button bits
// row by row, and the short ways to the game state and the sound they use.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "Main.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

namespace scenebits {

using Row = std::pair<int, std::function<void()>>;

// Only the first set bit of the rows, in row order.
inline void first(int bits, std::initializer_list<Row> rows) {
    for (const auto& [bit, act] : rows)
        if (bits & bit) {
            act();
            return;
        }
}
// Every set bit of the rows, in row order.
inline void each(int bits, std::initializer_list<Row> rows) {
    for (const auto& [bit, act] : rows)
        if (bits & bit) act();
}

inline StatusManager& status() {
    return Main::root().pro->statusManager;
}
inline void playSE(const char* name) {
    Main::root().soundMaster->playSE(name);
}
// The state of the event with that key, 0 for a key without a row.
inline int eventStat(int key) {
    return status().getEventStat(key);
}

// Writes a text field's text; anything other than a text field is left as it is.
inline void setText(const std::shared_ptr<rt::DisplayObject>& field, const std::string& text) {
    if (auto tf = std::dynamic_pointer_cast<rt::TextField>(field)) tf->setText(text);
}

}  // namespace scenebits
