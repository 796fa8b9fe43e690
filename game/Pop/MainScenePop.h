#pragma once
// A dialog of the scene of play whose own layout is not drawn yet: it opens and closes on the
// shared dialog timeline, shows its title and latches its named buttons (by default one close
// button on bit 1). It keeps what its opener handed to startPop and the named values its owner
// reads, so the scene's side can be followed until the dialog is built.
#include <map>
#include <string>
#include <vector>

#include "Pop/BasePop.h"

class MainScenePop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;

    // A button of the panel: its child name, its bit and its face text.
    struct Button {
        std::string name;
        int bit = 0;
        std::string label;
    };

    explicit MainScenePop(std::string kind);
    // title shown on the panel; buttons in place of the close button; a panel without
    // background leaves the screen around it to the field (presses there reach the field).
    MainScenePop(std::string kind, std::string title, const std::vector<Button>& buttons,
                 bool withBackground = true);
    // The arguments of startPop, in order.
    void startPop(std::vector<int> args);
    void startPop() override { startPop(std::vector<int>{}); }

    // A button by its child name, or null.
    rt::DisplayObjectContainer* button(std::string_view name) const;

    const std::string kind;
    std::vector<int> startArgs;
    // Members of the dialog its owner reads or writes by name ("adBtnStatus", "warpPosNo" …).
    std::map<std::string, int> values;
    int value(const std::string& name) const {
        auto it = values.find(name);
        return it == values.end() ? 0 : it->second;
    }
    // The dialog's own operations its owner asked for, as "name args", in order.
    std::vector<std::string> calls;
    void call(std::string operation) { calls.push_back(std::move(operation)); }
};
