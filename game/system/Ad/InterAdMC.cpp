/*
 * Builds the advert frame from its library symbol and gives it a random tip at each showing. The
 * constructor looks up the named children and hands two of them to setup; show in the base class
 * later calls changeDispType before the node becomes visible.
 */
#include "system/Ad/InterAdMC.h"

#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"

namespace {

template <class T>
T* child(const rt::MovieClip& clip, std::string_view name) {
    auto* found = dynamic_cast<T*>(clip.timelineChild(name));
    if (!found) throw std::runtime_error("InterAdMC: the symbol needs the child " + std::string(name));
    return found;
}

}  // namespace

InterAdMC::InterAdMC(AdManager& manager)
    : BaseInterAdMC(manager, rt::Library::current().createAs<rt::MovieClip>(SYMBOL)) {
    tipsText_ = child<rt::TextField>(node(), "tipsText");
    tipsText_->setMouseEnabled(false);
    // The result is dropped: the call only makes a symbol without this child fail at construction.
    child<rt::DisplayObject>(node(), "waku");
    setup(child<rt::DisplayObject>(node(), "adDummy"), child<rt::DisplayObject>(node(), "closeButton"));
}

void InterAdMC::changeDispType(const std::string&) {
    // Rows count from 1: with 50 rows a draw of 0.5 gives 1 + 25 = 26. A draw of exactly 1 would
    // give 51, which the next line caps at 50.
    const int r = 1 + static_cast<int>(rt::Runtime::current().random().next() * Tables::TIPS_DATA_ROW);
    const int row = r > Tables::TIPS_DATA_ROW ? Tables::TIPS_DATA_ROW : r;
    std::string tip;
    if (Main::running() && Main::root().pro) tip = Main::root().pro->dataTables.getTipsDataNaiyou(row);
    std::string markup;
    for (char c : tip) {
        if (c == '@')
            markup += "<br>";
        else
            markup += c;
    }
    tipsText_->setHtmlText(markup);
}
