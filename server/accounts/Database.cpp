/*
 * Runs SQL through one SQLite connection. `query`, `change`, `execute` and `transaction` all go
 * through `run`, which prepares a statement on first use, keeps it for later calls, binds the
 * values and collects the rows.
 */
#include "server/accounts/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace baccarat::server {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyMilliseconds = 1000;

/// The file holds every player's credential. SQLite gives its journal the same permissions, and reports a
/// file that could not be made.
void createPrivateFile(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
    // Must happen before SQLite opens the path, as SQLite would make the file with wider
    // permissions. A file that exists keeps the ones it has.
    if (!fs::exists(file, ignored)) ::close(::open(file.c_str(), O_CREAT | O_WRONLY, S_IRUSR | S_IWUSR));
}

// SQLite counts places from 1. SQLITE_TRANSIENT makes it copy the text, so the caller's string
// need not outlive the call.
void bindAll(sqlite3_stmt* statement, Database::Parameters parameters) {
    int place = 0;
    for (const auto& parameter : parameters) {
        ++place;
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            // A null pointer would bind NULL instead of an empty text.
            sqlite3_bind_text(statement, place, text->empty() ? "" : text->data(),
                              static_cast<int>(text->size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(statement, place, std::get<std::int64_t>(parameter));
        }
    }
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            row[column].text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        } else {
            // NULL reads as 0.
            row[column].number = sqlite3_column_int64(statement, column);
        }
    }
    return row;
}

}  // namespace

std::unique_ptr<Database> Database::open(const std::filesystem::path& path, Sql schema, std::string& error) {
    if (!path.empty()) createPrivateFile(path);

    std::unique_ptr<Database> database(new Database);
    sqlite3*& handle = database->handle_;
    // The timeout is set before the schema runs, so that the schema too waits for a lock.
    if (sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &handle) == SQLITE_OK &&
        sqlite3_busy_timeout(handle, kBusyMilliseconds) == SQLITE_OK &&
        sqlite3_exec(handle, schema.text, nullptr, nullptr, nullptr) == SQLITE_OK) {
        return database;
    }
    error = fmt::format("Cannot use the accounts in {} ({}): choose another folder with --data-dir.",
                        path.string(), sqlite3_errmsg(handle));
    return nullptr;
}

Database::~Database() {
    // SQLite does not close a connection that still has statements.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(handle_);
}

std::vector<Database::Row> Database::query(Sql sql, Parameters parameters) {
    std::vector<Row> rows;
    // Rows read before a failure are dropped, so no caller sees half a result.
    if (!run(sql, parameters, rows)) rows.clear();
    return rows;
}

bool Database::change(Sql sql, Parameters parameters) {
    std::vector<Row> none;
    // The count belongs to the last INSERT, UPDATE or DELETE, so it means nothing after a failure
    // or a schema change.
    return run(sql, parameters, none) && sqlite3_changes(handle_) > 0;
}

bool Database::execute(Sql sql) {
    std::vector<Row> none;
    return run(sql, {}, none);
}

// IMMEDIATE takes the write lock at once, so what `work` reads stays true until it writes. Calls
// cannot be nested: the inner BEGIN fails.
bool Database::transaction(const std::function<bool()>& work) {
    std::vector<Row> none;
    if (!run("BEGIN IMMEDIATE", {}, none)) return false;
    if (work() && run("COMMIT", {}, none)) return true;
    // Some errors make SQLite roll back by itself; a second ROLLBACK would only log another error.
    if (!sqlite3_get_autocommit(handle_)) run("ROLLBACK", {}, none);
    return false;
}

bool Database::run(Sql sql, Parameters parameters, std::vector<Row>& rows) {
    // The key is the literal's address, not its text. A statement that failed to prepare stays
    // null and is tried again next time.
    sqlite3_stmt*& statement = statements_[sql.text];
    if (!statement) sqlite3_prepare_v2(handle_, sql.text, -1, &statement, nullptr);

    int status = SQLITE_ERROR;
    if (statement) {
        bindAll(statement, parameters);
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    }
    if (status != SQLITE_DONE) engine::log::error("Accounts database: {}", sqlite3_errmsg(handle_));
    // Ends the statement's hold on the database and readies it for its next run.
    sqlite3_reset(statement);
    return status == SQLITE_DONE;
}

}  // namespace baccarat::server
