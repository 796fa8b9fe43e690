#pragma once
// The one list of the action tags a conversation row may carry in its column "動作". The
// conversation box plays a row whose tag is listed through that entry's own step, and any other
// row as an ordinary line; the content check accepts exactly these names, so a tag the check lets
// through is always one the box plays.
#include <string>
#include <string_view>
#include <vector>

class KaiwaBoxPop;

struct KaiwaTag {
    std::string name;
    // Runs the box's current row, whose tag this is (the name is handed on, so that one step
    // can serve a family of names).
    void (*play)(KaiwaBoxPop& box, const std::string& tag) = nullptr;
    // The state (storyStat) the row waits in once played, or 0 for a row that goes on at once,
    // shows its own text or ends the conversation. A row that waits only on a condition (a figure
    // bound, a clip that plays it, a layer to uncover) names the state it waits in when it holds.
    int waitStat = 0;
};

// Every tag, in the box's order of dispatch; each name once.
const std::vector<KaiwaTag>& kaiwaTags();
// The entry of a tag, or null for a row that is an ordinary line.
const KaiwaTag* findKaiwaTag(std::string_view name);
