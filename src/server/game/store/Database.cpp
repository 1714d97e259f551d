/*
 * Opens the SQLite file and brings its tables up to the present schema, and can tell beforehand
 * whether an existing file is damaged. The constructor sees that the file exists, runs the schema,
 * fills in missing tie counts and then adds missing columns. These steps run at every start and
 * look at what is already there before they change it. Afterwards the triggers in the schema keep
 * both tally tables in step with standings.
 */
#include "server/game/store/Database.h"

#include "engine/base/Files.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace GameServer {
namespace {

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int BusyTimeoutMilliseconds = 5000;

constexpr auto Schema = R"sql(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;

    CREATE TABLE IF NOT EXISTS facts (name TEXT PRIMARY KEY, value NOT NULL);

    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        username TEXT NOT NULL UNIQUE,
        nickname TEXT NOT NULL DEFAULT '',
        status TEXT NOT NULL DEFAULT '',
        avatar TEXT NOT NULL DEFAULT '0',
        key_round INTEGER NOT NULL DEFAULT 0);

    CREATE TABLE IF NOT EXISTS devices (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        device_digest TEXT NOT NULL UNIQUE,
        token_digest TEXT NOT NULL UNIQUE,
        former_token_digest TEXT);

    CREATE TABLE IF NOT EXISTS saves (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        gems INTEGER NOT NULL,
        golds INTEGER NOT NULL,
        private_data TEXT NOT NULL,
        public_data TEXT NOT NULL);

    -- The running season. A changed score gets a new arrival, which breaks ties.
    CREATE TABLE IF NOT EXISTS standings (
        arrival INTEGER PRIMARY KEY,
        account INTEGER NOT NULL UNIQUE REFERENCES accounts,
        score INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS standings_by_score ON standings (score DESC);

    -- How many players hold each score, so that a rank is a sum over scores and not a count of players.
    CREATE TABLE IF NOT EXISTS tallies (score INTEGER PRIMARY KEY, players INTEGER NOT NULL);
    CREATE TRIGGER IF NOT EXISTS tally_arrival AFTER INSERT ON standings BEGIN
        INSERT INTO tallies VALUES (new.score, 1) ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER IF NOT EXISTS tally_departure AFTER DELETE ON standings BEGIN
        UPDATE tallies SET players = players - 1 WHERE score = old.score;
    END;

    -- The same for each block of arrivals, so that the players tied ahead of one are a sum over the blocks before
    -- its own and a count within that block, however many hold the score.
    CREATE TABLE IF NOT EXISTS tie_tallies (
        score INTEGER NOT NULL,
        block INTEGER NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (score, block)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS tie_tally_arrival AFTER INSERT ON standings BEGIN
        INSERT INTO tie_tallies VALUES (new.score, new.arrival >> {tieBlockBits}, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER IF NOT EXISTS tie_tally_departure AFTER DELETE ON standings BEGIN
        UPDATE tie_tallies SET players = players - 1
            WHERE score = old.score AND block = old.arrival >> {tieBlockBits};
    END;

    -- When each player's score last rose, in Unix seconds: the next rise waits for the next race.
    CREATE TABLE IF NOT EXISTS rises (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        risen INTEGER NOT NULL);

    -- The latest finished season of each player.
    CREATE TABLE IF NOT EXISTS results (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        season INTEGER NOT NULL,
        score INTEGER NOT NULL,
        rank INTEGER NOT NULL,
        claimed INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS results_by_rank ON results (season, rank);

    -- A row is one viewer's view of one car.
    CREATE TABLE IF NOT EXISTS marks (
        owner INTEGER NOT NULL REFERENCES accounts,
        car INTEGER NOT NULL,
        viewer INTEGER NOT NULL REFERENCES accounts,
        liked INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (owner, car, viewer)) WITHOUT ROWID;

    -- One row for each side of a friendship, with what the friend left for the owner.
    CREATE TABLE IF NOT EXISTS friendships (
        id INTEGER PRIMARY KEY,
        owner INTEGER NOT NULL REFERENCES accounts,
        friend INTEGER NOT NULL REFERENCES accounts,
        data TEXT NOT NULL DEFAULT '',
        UNIQUE (owner, friend));
)sql";

/// A column that a table has gained since its first version, for the files that were written before.
struct AddedColumn {
    const char* table;
    const char* name;
    // SQLite adds a NOT NULL column only with a default that is not null, and the rows already
    // there take that default.
    const char* definition;
};

// How many transfers an account has been through: each one gives it a new transfer key.
constexpr AddedColumn AddedColumns[] = {{"accounts", "key_round", "INTEGER NOT NULL DEFAULT 0"}};

/// SQLite would make the file readable by everyone, and gives its journals the permissions that the file has.
const std::string& MadeForOwnerOnly(const std::string& path)
{
    // A file that exists is left as it is. An empty one is a valid start, since SQLite treats zero
    // bytes as a database without tables.
    if (!Files::Exists(path))
        Files::Write(path, "");
    return path;
}

} // namespace

Database::Database(const std::string& path)
    : connection{MadeForOwnerOnly(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMilliseconds}
{
    // This comes before the upgrades below, which query tables that it makes. A new file passes
    // through both unchanged: it has no standings to count, and its accounts table already has the
    // added column.
    connection.exec(fmt::format(Schema, fmt::arg("tieBlockBits", TieBlockBits)));
    // A file from before the ties were counted by blocks, even one whose upgrade stopped half-way: once counted, a
    // block keeps its row when its players leave.
    if (Number("SELECT count(*) FROM tie_tallies") == 0)
        Run("INSERT INTO tie_tallies SELECT score, arrival >> ?, count(*) FROM standings GROUP BY 1, 2", TieBlockBits);
    // CREATE TABLE IF NOT EXISTS does not touch a table that exists, so a column new to the schema
    // needs an entry in AddedColumns as well. ALTER TABLE cannot take names as bound values, so
    // they are formatted into the text and must stay constants.
    for (const auto& [table, name, definition] : AddedColumns)
        if (Number("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?", table, name) == 0)
            connection.exec(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", table, name, definition));
}

bool Database::IsDamaged(const std::string& path)
{
    if (!Files::Exists(path))
        return false;
    try {
        // Opened without OPEN_CREATE, so that the check itself never makes a file.
        const SQLite::Database file{path, SQLite::OPEN_READWRITE, BusyTimeoutMilliseconds};
        // quick_check gives the single row "ok" or else one row for each problem, so the first row
        // is enough to decide.
        Row check{file, "PRAGMA quick_check"};
        return !check.executeStep() || check.getColumn(0).getString() != "ok";
    } catch (const SQLite::Exception& error) {
        // Only these two codes mean damage. A locked or unreadable file also throws, but answers
        // false here.
        return error.getErrorCode() == SQLITE_NOTADB || error.getErrorCode() == SQLITE_CORRUPT;
    }
}

} // namespace GameServer
