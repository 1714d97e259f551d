#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdint>
#include <string>

namespace GameServer {

using AccountId = std::int64_t;
using UnixSeconds = std::int64_t;
using Row = SQLite::Statement;

/// The players who share a score are also counted in blocks of 2 to the power of this many arrivals.
constexpr int TieBlockBits = 10;

/// The game server's SQLite file. Values reach SQL only as bound parameters. For one thread at a time; every failure
/// throws `SQLite::Exception`.
class Database {
public:
    /// Opens the file, and makes it and its tables when they are missing.
    explicit Database(const std::string& path);

    /// Whether the file is there but is no database, or one whose pages do not hold together. Any other failure, as
    /// a folder that cannot be read, is left for the constructor to tell.
    static bool IsDamaged(const std::string& path);

    /// Whatever the transaction commits is on the disk when `commit` returns; without a commit it changes nothing.
    SQLite::Transaction Begin() { return SQLite::Transaction{connection, SQLite::TransactionBehavior::IMMEDIATE}; }

    /// The rows of a query, to be walked with `executeStep`.
    template <class... Values>
    Row Select(const char* sql, const Values&... values)
    {
        Row row{connection, sql};
        [[maybe_unused]] int index = 0;
        (row.bind(++index, values), ...);
        return row;
    }

    /// The first column of a query's first row, or 0 when it has none.
    template <class... Values>
    std::int64_t Number(const char* sql, const Values&... values)
    {
        Row row = Select(sql, values...);
        return row.executeStep() ? row.getColumn(0).getInt64() : 0;
    }

    /// The first column of a query's first row, or the empty text when it has none.
    template <class... Values>
    std::string Text(const char* sql, const Values&... values)
    {
        Row row = Select(sql, values...);
        return row.executeStep() ? row.getColumn(0).getString() : std::string{};
    }

    /// Runs a statement and answers how many rows it changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values)
    {
        return Select(sql, values...).exec();
    }

    std::int64_t LastInsertedId() const { return connection.getLastInsertRowid(); }

private:
    SQLite::Database connection;
};

} // namespace GameServer
