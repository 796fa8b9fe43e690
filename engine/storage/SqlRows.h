#pragma once
// The rows a statement produced, read after the statement has finished. Columns are found
// by index or by name (as SQLite names them; an exact match first, then ignoring ASCII case).
// An index or name that is not there is a programmer error and throws; find() is for
// columns that may be missing, as in a file from outside.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/SqlValue.h"

namespace rt {

class SqlRow {
  public:
    SqlRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<SqlValue> values);

    std::size_t size() const { return values_.size(); }
    const std::vector<std::string>& columnNames() const { return *columns_; }
    const std::vector<SqlValue>& values() const { return values_; }

    // Null when there is no such column.
    const SqlValue* find(std::string_view column) const;
    const SqlValue& value(std::size_t index) const;
    const SqlValue& value(std::string_view column) const;

    bool isNull(std::size_t index) const { return sqlIsNull(value(index)); }
    bool isNull(std::string_view column) const { return sqlIsNull(value(column)); }
    std::int64_t integer(std::size_t index) const { return sqlInteger(value(index)); }
    std::int64_t integer(std::string_view column) const { return sqlInteger(value(column)); }
    double real(std::size_t index) const { return sqlReal(value(index)); }
    double real(std::string_view column) const { return sqlReal(value(column)); }
    std::string text(std::size_t index) const { return sqlText(value(index)); }
    std::string text(std::string_view column) const { return sqlText(value(column)); }
    SqlBlob blob(std::size_t index) const { return sqlBlob(value(index)); }
    SqlBlob blob(std::string_view column) const { return sqlBlob(value(column)); }

  private:
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<SqlValue> values_;
};

class SqlRows {
  public:
    SqlRows() : columns_(std::make_shared<const std::vector<std::string>>()) {}
    explicit SqlRows(std::shared_ptr<const std::vector<std::string>> columns)
        : columns_(std::move(columns)) {}

    const std::vector<std::string>& columnNames() const { return *columns_; }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const SqlRow& operator[](std::size_t i) const { return rows_.at(i); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    void add(std::vector<SqlValue> values) { rows_.emplace_back(columns_, std::move(values)); }

  private:
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<SqlRow> rows_;
};

}  // namespace rt
