/*
 * Runs SQL on one SQLite connection and copies the results out. Queries with values pass through
 * `prepare`, which compiles each SQL text once and keeps it, and `rows`, which steps the statement
 * to its end; the other readers and writers build on `rows`. Change counts and new ids are read
 * from the connection straight after the statement, so nothing may run in between.
 */
#include "realm/core/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Text.h"

namespace realm {
namespace {

constexpr int kBusyWaitMilliseconds = 2000;

SqlValue columnValue(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    // A fraction is cut off: 2.9 reads as 2.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_column_int64(statement, column);
    // The text is asked for before its length, since this call may convert the column. It is null
    // for NULL, which becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

const SqlValue& Row::at(std::string_view column) const {
    const auto found = std::ranges::find(*columns_, column);
    if (found == columns_->end()) throw std::runtime_error(engine::format("no column {} in the result", column));
    return values_[found - columns_->begin()];
}

std::int64_t Row::number(std::string_view column) const {
    const auto& value = at(column).value;
    const auto* text = std::get_if<std::string>(&value);
    return text ? engine::toInt64(*text) : std::get<std::int64_t>(value);
}

std::string Row::text(std::string_view column) const {
    const auto& value = at(column).value;
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::to_string(std::get<std::int64_t>(value));
}

// SQLite may open a write-protected file for reading only, hence the separate check for that. The
// busy timeout is set before the journal mode, so that a lock held elsewhere is waited for there
// too.
Database::Database(const std::string& path) {
    // With a write-ahead log a commit survives a kill without waiting for the disk.
    const bool opened = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &connection_) == SQLITE_OK &&
                        sqlite3_db_readonly(connection_, "main") == 0 &&
                        sqlite3_busy_timeout(connection_, kBusyWaitMilliseconds) == SQLITE_OK &&
                        sqlite3_exec(connection_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr,
                                     nullptr, nullptr) == SQLITE_OK;
    if (opened) return;
    // A failed open can still leave a handle, and the destructor does not run when the constructor
    // throws.
    sqlite3_close(connection_);
    throw std::runtime_error(engine::format("Cannot open the database {} for writing.", path));
}

Database::~Database() {
    // SQLite refuses to close a connection that still has unfinalized statements.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

void Database::fail() const {
    throw std::runtime_error(engine::format("The database failed: {}.", sqlite3_errmsg(connection_)));
}

void Database::script(const std::string& sql) {
    if (sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

void Database::rollBack() noexcept {
    // Autocommit is off only inside a transaction. SQLite ends some failed transactions by itself,
    // and a second ROLLBACK would be an error.
    if (!sqlite3_get_autocommit(connection_)) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* Database::prepare(std::string_view sql, const Values& values) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* fresh = nullptr;
        // The length is passed because a string_view need not end in a zero byte.
        if (sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &fresh, nullptr) != SQLITE_OK) {
            fail();
        }
        // The key is the SQL text, so varying values belong in `values`; written into the text,
        // each would add another statement that stays until the destructor.
        found = statements_.emplace(sql, fresh).first;
    }
    sqlite3_stmt* statement = found->second;
    // A statement that has been stepped takes no new values until it is reset.
    sqlite3_reset(statement);
    // Reset keeps old bindings, so too few values would silently reuse those of an earlier call.
    if (std::cmp_not_equal(sqlite3_bind_parameter_count(statement), values.size())) {
        throw std::runtime_error(engine::format("{} values do not fit: {}", values.size(), sql));
    }
    int position = 0;
    for (const auto& [value] : values) {
        const auto* text = std::get_if<std::string>(&value);
        // SQLite counts parameters from 1. It copies the text, because the kept statement outlives
        // `values`.
        const int status =
            text ? sqlite3_bind_text64(statement, ++position, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8)
                 : sqlite3_bind_int64(statement, ++position, std::get<std::int64_t>(value));
        if (status != SQLITE_OK) fail();
    }
    return statement;
}

std::vector<Row> Database::rows(std::string_view sql, const Values& values) {
    sqlite3_stmt* statement = prepare(sql, values);
    const auto columns = std::make_shared<std::vector<std::string>>();
    std::vector<Row> result;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        row.columns_ = columns;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The names are gathered during the first row only, and all rows share that one list.
            if (result.empty()) columns->emplace_back(sqlite3_column_name(statement, column));
            row.values_.push_back(columnValue(statement, column));
        }
        result.push_back(std::move(row));
    }
    if (status != SQLITE_DONE) fail();
    return result;
}

int Database::run(std::string_view sql, const Values& values) {
    rows(sql, values);
    // Counts the latest INSERT, UPDATE or DELETE; after another sort of statement it is still the
    // earlier count.
    return sqlite3_changes(connection_);
}

Id Database::insert(std::string_view sql, const Values& values) {
    rows(sql, values);
    return sqlite3_last_insert_rowid(connection_);
}

std::optional<Row> Database::row(std::string_view sql, const Values& values) {
    std::vector<Row> all = rows(sql, values);
    if (all.empty()) return std::nullopt;
    return std::move(all.front());
}

std::vector<std::int64_t> Database::numbers(std::string_view sql, const Values& values) {
    std::vector<std::int64_t> result;
    for (const Row& row : rows(sql, values)) result.push_back(row.number(row.columns_->front()));
    return result;
}

std::int64_t Database::number(std::string_view sql, const Values& values) {
    const std::vector<std::int64_t> all = numbers(sql, values);
    // A caller cannot tell a missing row from a stored 0.
    return all.empty() ? 0 : all.front();
}

}  // namespace realm
