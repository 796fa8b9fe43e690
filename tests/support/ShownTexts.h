#pragma once
// What a player reads on screen: the texts of the text fields drawn under a node (itself shown,
// every ancestor up to it shown and not faded out), and taps on a text where it is drawn.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"
#include "support/Taps.h"

namespace testsupport {

namespace shown_detail {
template <class F>
void eachShownText(const rt::DisplayObject& node, F&& f) {
    if (!node.visible() || node.alpha() <= 0) return;
    if (const rt::TextField* t = node.asTextField()) {
        f(*t);
        return;
    }
    if (const auto* c = node.asContainer())
        for (const auto& child : c->children()) eachShownText(*child, f);
}
}  // namespace shown_detail

// The texts drawn under `node`, bottom first; line breaks read as "\n".
inline std::vector<std::string> shownTexts(const rt::DisplayObject& node) {
    std::vector<std::string> out;
    shown_detail::eachShownText(node, [&](const rt::TextField& t) {
        std::string s = t.text();
        for (char& ch : s)
            if (ch == '\r') ch = '\n';
        if (!s.empty()) out.push_back(std::move(s));
    });
    return out;
}

// The text field drawn under `node` that shows exactly `text`; null when none does.
inline const rt::TextField* shownTextField(const rt::DisplayObject& node, std::string_view text) {
    const rt::TextField* found = nullptr;
    shown_detail::eachShownText(node, [&](const rt::TextField& t) {
        if (!found && t.text() == text) found = &t;
    });
    return found;
}

// Taps the middle of the text `text` as drawn under `in`; the tap goes wherever the stage's hit
// testing sends it. Fails loudly when the text is not on screen.
inline void tapText(rt::Headless& h, const rt::DisplayObject& in, std::string_view text) {
    const rt::TextField* field = shownTextField(in, text);
    if (!field) throw std::logic_error("tapText: \"" + std::string(text) + "\" is not shown");
    tapOn(h, *field);
}

}  // namespace testsupport
