// An SQLite database. Statements are fixed texts; every value reaches them as a bound parameter.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace baccarat::server {

/// A failure is logged, and shows as false or as no rows.
class Database {
public:
    /// Can only be made from a literal, so no input can find its way into a statement.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    struct Cell {
        std::int64_t number = 0;
        std::string text;
    };

    using Row = std::vector<Cell>;
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// Opens the file, or makes it for its owner only, and runs `schema` on it. An empty path gives a
    /// database in memory.
    static std::unique_ptr<Database> open(const std::filesystem::path& path, Sql schema, std::string& error);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    std::vector<Row> query(Sql sql, Parameters parameters);

    /// True when the statement changed at least one row.
    bool change(Sql sql, Parameters parameters);

    /// True when the statement ran, whatever it changed, as a change to the schema does.
    bool execute(Sql sql);

    /// Keeps all that `work` changes if it returns true, and else none of it.
    bool transaction(const std::function<bool()>& work);

private:
    Database() = default;

    bool run(Sql sql, Parameters parameters, std::vector<Row>& rows);

    sqlite3* handle_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace baccarat::server
