/*
 * Doubles that record what server access code asks of its save and its pop-ups. The code writes
 * through the callbacks of MemorySave and opens dialogs on FakePops; a test reads the recorded
 * state, answers a dialog with press and moves time on with runFor.
 */
#pragma once
// A headless runtime with the scripted transport, an in-memory save, and an overlay/dialog
// double whose buttons the test presses.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "system/ServerAccess/ServerAccessSettings.h"

namespace satest {

using Answer = rt::ScriptedTransport::Answer;

struct MemorySave {
    std::map<std::string, std::string> data;
    std::map<std::string, std::string> flushed;
    int flushes = 0;

    // The callbacks capture this object, so it must stay in place and outlive every copy of the
    // returned access.
    SaveKeyAccess access() {
        SaveKeyAccess a;
        a.get = [this](std::string_view k) -> std::optional<std::string> {
            auto it = data.find(std::string(k));
            if (it == data.end()) return std::nullopt;
            return it->second;
        };
        a.setText = [this](std::string_view k, std::string_view v) { data[std::string(k)] = std::string(v); };
        a.setInt = [this](std::string_view k, int64_t v) { data[std::string(k)] = std::to_string(v); };
        // Copies the whole map, so a key that differs between data and flushed was written after
        // the last flush.
        a.flush = [this] {
            ++flushes;
            flushed = data;
        };
        return a;
    }
};

struct FakePops : ServerAccessPops {
    std::vector<std::string> calls;
    bool connectingShown = false;
    std::optional<std::string> dialogKind;
    std::function<void(const std::string&)> closed;
    int ticks = 0;

    void showConnectingPop() override {
        calls.push_back("showConnecting");
        connectingShown = true;
    }
    void closeConnectingPop() override {
        // A close with no overlay up leaves no entry in calls.
        if (!connectingShown) return;
        calls.push_back("closeConnecting");
        connectingShown = false;
    }
    void showErrorPop(std::string_view kind, std::function<void(const std::string&)> cb) override {
        calls.push_back("showError:" + std::string(kind));
        dialogKind = std::string(kind);
        closed = std::move(cb);
    }
    void playLoop() override { ++ticks; }

    void press(const std::string& button) {
        // Dialog state is cleared before the callback runs, so a callback that opens another
        // dialog keeps its new kind and handler.
        dialogKind.reset();
        auto cb = std::move(closed);
        closed = nullptr;
        if (cb) cb(button);
    }
};

// Steps the headless runtime frame by frame until the virtual clock has moved by ms.
inline void runFor(rt::Headless& h, int64_t ms, int64_t frameMs = 50) {
    // Whole frames only, so time rounds up: 120 ms at 50 ms a frame takes 3 steps, 150 ms. frameMs
    // must be above zero for the loop to end.
    for (int64_t t = 0; t < ms; t += frameMs) h.stepWithMs(1, frameMs);
}

}  // namespace satest
