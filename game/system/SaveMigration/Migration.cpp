#include "system/SaveMigration/Migration.h"

#include <string>

#include "system/SaveLog.h"

namespace {

// Present means present in the object, even holding null.
void moveKey(SaveData& data, const char* oldKey, const char* newKey, const SaveValue& fallback) {
    if (!data.has(oldKey)) {
        data.set(newKey, fallback);
        return;
    }
    data.set(newKey, data.get(oldKey));
    data.set(oldKey, nullptr);
}

// The old switches were 1 as a number, a text or true.
void moveFlag(SaveData& data, const char* oldKey, const char* newKey) {
    bool on = false;
    if (data.has(oldKey)) {
        on = SaveValue::looselyEquals(data.get(oldKey), SaveValue(1));
        data.set(oldKey, nullptr);
    }
    data.set(newKey, on);
}

}  // namespace

Migration::Migration(bool enableDebugLog) : batches_{&Migration::doBatch000}, debugLog_(enableDebugLog) {}

SaveData& Migration::migrate(SaveData& data) {
    const int done = data.has(MIGRATION_NO_KEY) ? data.get(MIGRATION_NO_KEY).toInt() : 0;
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        if (static_cast<int>(i) < done) continue;
        if (debugLog_) saveLog(rt::LogLevel::Info, "Migration", "migrate() @ batch " + std::to_string(i));
        (this->*batches_[i])(data);
    }
    return data;
}

void Migration::doBatch000(SaveData& data) {
    if (data.has("System.LastAppData")) {
        data.set("System.LastLaunch", data.get("System.LastAppData"));
        data.set("System.LastAppData", nullptr);
        data.set("lastAppData", nullptr);
    } else {
        moveKey(data, "lastAppData", "System.LastLaunch", 0);
    }
    moveKey(data, "event_user_kubun", "System.EventUserKubun", 0);
    moveFlag(data, "pushFlg", "System.QpPushFlg");
    moveFlag(data, "noad", "System.NoAds");
    moveKey(data, "system_qm_user_id", "System.QMUserId", "");
    data.set(MIGRATION_NO_KEY, 1);
}
