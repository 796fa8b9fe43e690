#pragma once
// A save store held in memory. flush() keeps a copy of `data` as the "database"; restart()
// gives a new store whose `data` is that copy as the database gives it back after a restart:
// plain numbers as texts, "true" and "false" as Booleans, untyped lists with text cells,
// vectors of their own kind.
#include <memory>
#include <string>

#include "engine/text/NumberText.h"
#include "system/BaseSharedObject.h"
#include "system/SaveValue.h"

namespace testsupport {

class MemorySaveStore : public BaseSharedObject {
  public:
    // What the next flushes do: write, fail (a database error) or nothing at all.
    bool failing = false;
    int flushCalls = 0;
    int writes = 0;
    SaveData disk;

    bool flush() override {
        ++flushCalls;
        if (torikomiSaikidou || failing) return false;
        disk = data;
        ++writes;
        return true;
    }

    std::unique_ptr<MemorySaveStore> restart() const {
        auto next = std::make_unique<MemorySaveStore>();
        for (const auto& [key, value] : disk) {
            if (!value.isNullish()) next->data.set(key, readBack(value));
        }
        next->disk = disk;
        return next;
    }

    // A plain value as it comes back from the database.
    static SaveValue readBackPlain(const SaveValue& v) {
        if (v.isBool()) return v;
        const std::string text = v.isNumber() ? rt::numberToString(v.as<double>()) : v.toText();
        if (text == "true") return SaveValue(true);
        if (text == "false") return SaveValue(false);
        return SaveValue(text);
    }

    static SaveValue readBack(const SaveValue& v) {
        if (!v.isList()) return v.isArray() ? v : readBackPlain(v);
        SaveValue::List out;
        for (const auto& e : v.as<SaveValue::List>()) {
            if (e.isArray()) {
                SaveValue::List row;
                for (const auto& cell : listCells(e)) row.push_back(readBackPlain(cell));
                out.emplace_back(std::move(row));
            } else {
                out.push_back(readBackPlain(e));
            }
        }
        return SaveValue(std::move(out));
    }

  private:
    static SaveValue::List listCells(const SaveValue& row) {
        if (row.isList()) return row.as<SaveValue::List>();
        SaveValue::List cells;
        if (const auto* vi = row.getIf<SaveValue::VI>())
            for (int e : *vi) cells.emplace_back(e);
        return cells;
    }
};

}  // namespace testsupport
