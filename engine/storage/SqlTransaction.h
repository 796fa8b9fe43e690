#pragma once
// A transaction that rolls back unless committed: on every path out of a scope, a failed
// statement included, the database is left as it was before begin. Must not outlive its
// connection; closing the connection ends the transaction (SQLite rolls it back).
#include "engine/storage/SqlConnection.h"

namespace rt {

class SqlTransaction {
  public:
    static SqlResult<SqlTransaction> begin(SqlConnection& connection);

    SqlTransaction(SqlTransaction&& other) noexcept;
    SqlTransaction& operator=(SqlTransaction&&) = delete;
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    ~SqlTransaction();

    // After a failed commit the transaction is still open and rolls back when dropped.
    SqlStatus commit();
    SqlStatus rollback();
    bool active() const;

  private:
    explicit SqlTransaction(SqlConnection& connection);

    SqlConnection* connection_;
    std::uint64_t session_;
    bool done_ = false;
};

}  // namespace rt
