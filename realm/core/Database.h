#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "realm/core/Id.h"

struct sqlite3;
struct sqlite3_stmt;

namespace realm {

/// What is bound to a "?" or read from a column.
struct SqlValue {
    template <std::integral Integer>
    SqlValue(Integer number) : value(static_cast<std::int64_t>(number)) {}
    SqlValue(std::string text) : value(std::move(text)) {}
    SqlValue(std::string_view text) : value(std::string(text)) {}
    SqlValue(const char* text) : value(std::string(text)) {}

    std::variant<std::int64_t, std::string> value;
};

/// One row of a result, read by column name. NULL reads as 0 or empty.
class Row {
public:
    std::int64_t number(std::string_view column) const;
    int integer(std::string_view column) const { return static_cast<int>(number(column)); }
    std::string text(std::string_view column) const;

private:
    friend class Database;
    const SqlValue& at(std::string_view column) const;

    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<SqlValue> values_;
};

/// A SQLite connection. Values only ever reach a statement as bound parameters; errors throw std::runtime_error.
class Database {
public:
    using Values = std::vector<SqlValue>;

    /// An empty path keeps the database in memory.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs several statements that take no values.
    void script(const std::string& sql);
    /// Returns how many rows changed.
    int run(std::string_view sql, const Values& values = {});
    /// Returns the new row's id.
    Id insert(std::string_view sql, const Values& values = {});
    std::vector<Row> rows(std::string_view sql, const Values& values = {});
    std::optional<Row> row(std::string_view sql, const Values& values = {});
    /// The first column of the first row; 0 when there is none.
    std::int64_t number(std::string_view sql, const Values& values = {});
    /// The first column of every row.
    std::vector<std::int64_t> numbers(std::string_view sql, const Values& values = {});

    /// Ends the open transaction, if there is one, without its changes.
    void rollBack() noexcept;

private:
    sqlite3_stmt* prepare(std::string_view sql, const Values& values);
    [[noreturn]] void fail() const;

    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace realm
