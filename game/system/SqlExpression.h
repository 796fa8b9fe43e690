#pragma once
// A value of the statement builders that SQLite works out itself: the current local date
// and time, or the current Unix time in seconds. These two are the only SQL a builder ever
// writes from a value; every other value is bound, whatever its text.
#include <string>
#include <utility>
#include <variant>
#include <vector>

class SqlExpression {
  public:
    static SqlExpression now() { return SqlExpression("datetime('now', 'localtime')"); }
    static SqlExpression unixTime() { return SqlExpression("strftime('%s', 'now')"); }

    const std::string& sql() const { return sql_; }
    bool operator==(const SqlExpression&) const = default;

  private:
    explicit SqlExpression(std::string sql) : sql_(std::move(sql)) {}
    std::string sql_;
};

// A column's value for the builders: a text, bound as text, or one of the expressions.
using SqlColumnValue = std::variant<std::string, SqlExpression>;
// Column names to values, in the order the statement lists them.
using SqlColumnValues = std::vector<std::pair<std::string, SqlColumnValue>>;
