#pragma once
// Moves the keys of older saves to the names the services use now, once per save. The
// save remembers in "System.MigrationNo" how many batches it has had; each start runs only
// the batches it has not had yet.
#include <vector>

#include "system/SaveData.h"

class Migration {
  public:
    static constexpr const char* MIGRATION_NO_KEY = "System.MigrationNo";

    explicit Migration(bool enableDebugLog = false);

    // Changes data in place and gives the same object. The caller flushes, so the moved
    // keys are written and the old rows deleted in one transaction.
    SaveData& migrate(SaveData& data);

  private:
    // Old keys become null (their rows are deleted at the flush); every new key is written,
    // with its default where the old key is absent.
    void doBatch000(SaveData& data);

    std::vector<void (Migration::*)(SaveData&)> batches_;
    bool debugLog_;
};
