/*
 * Runs work as SQLite transactions, one at a time, over a cache of players that lasts for one
 * transaction. Players are loaded on first use and changed in memory, and savePlayers writes them
 * back before the commit. A query on the players table therefore has to save first, as
 * selectPlayers and addPlayer do. Counters skip the cache and go straight to the database.
 */
#include "realm/core/World.h"

#include <ctime>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "realm/core/Rules.h"
#include "realm/model/Player.h"
#include "realm/model/PlayerStore.h"

namespace realm {
namespace {

std::string databasePath(const std::string& dataDir) {
    if (dataDir.empty()) return "";
    if (!engine::files::createDirectories(dataDir)) {
        throw std::runtime_error(engine::format("Cannot make the data folder {}.", dataDir));
    }
    return dataDir + "/realm.sqlite";
}

/// Brings the tables of an earlier version up to date, makes the missing ones and notes the version in the file.
void prepareTables(Database& db, const Rules& rules, const std::string& dataDir) {
    const int latest = rules.migrations.empty() ? 0 : rules.migrations.rbegin()->first;
    // Numbers 1, 2 and 4 give a latest of 4 but a size of 3.
    if (latest != static_cast<int>(rules.migrations.size())) throw std::logic_error("The migrations have a gap.");
    const std::int64_t version = db.number("PRAGMA user_version");
    if (version > latest) {
        throw std::runtime_error(
            engine::format("The data folder {} was written by a newer version of the realm.", dataDir));
    }
    // Asked before any table is made below, since one of those would make a new file look like an
    // old one.
    if (db.number("SELECT COUNT(*) FROM sqlite_master") > 0) {
        for (const auto& [number, sql] : rules.migrations) {
            if (number > version) db.script(sql);
        }
    }
    db.script("CREATE TABLE IF NOT EXISTS world_counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    createPlayerTables(db);
    for (const std::string& sql : rules.schemas) db.script(sql);
    // A file at version 2 with 4 as the latest has run 3 and 4 by now. A new file is marked 4 too,
    // so it never runs them later.
    db.run(engine::format("PRAGMA user_version = {}", latest));
}

}  // namespace

struct World::LoadedPlayer {
    LoadedPlayer(World& world, const PlayerRecord& record) : stored(record), player(world, record) {}

    PlayerRecord stored;
    Player player;
};

World::World(const Options& options, const Rules& rules)
    : options(options), rules(rules), catalogue(options.contentDir), db(databasePath(options.dataDir)) {
    if (options.seed) random.seed(*options.seed);
    // One transaction covers all the steps, so a failing migration does not leave the tables half
    // changed.
    transact([&] { prepareTables(db, rules, options.dataDir); });
}

World::~World() = default;

void World::transact(const std::function<void()>& work) {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(mutex_);
        now_ = (options.clock ? options.clock() : std::time(nullptr)) + clockOffset_;
        // Clears what a failed transaction may have left, since the catch block below rolls back
        // only the database.
        players_.clear();
        afterCommit_.clear();
        chat.discard();
        try {
            // Takes SQLite's write lock at once, so a lock conflict shows before any work is done.
            db.run("BEGIN IMMEDIATE");
            work();
            savePlayers();
            db.run("COMMIT");
        } catch (...) {
            db.rollBack();
            throw;
        }
        // Waits for the commit, so that no message tells of a change that was rolled back.
        chat.deliver();
        tasks.swap(afterCommit_);
    }
    // The lock is released by now, so a task may start a transaction of its own; under the lock it
    // would wait for itself.
    for (const auto& task : tasks) task();
}

void World::hangUp(const ChatRoom::Line* line) {
    const std::lock_guard lock(mutex_);
    chat.leave(line);
}

void World::savePlayers() {
    for (const auto& [id, loaded] : players_) {
        savePlayer(db, loaded->player, loaded->stored);
        // Players can be saved several times in a transaction, so the next save must start from
        // what the table holds now.
        loaded->stored = loaded->player;
    }
}

Player* World::findPlayer(Id id) {
    auto found = players_.find(id);
    if (found == players_.end()) {
        const std::optional<PlayerRecord> record = loadPlayer(db, catalogue, id);
        if (!record) return nullptr;
        // A miss is not cached, so an id that was unknown earlier is found once addPlayer has
        // written it.
        found = players_.emplace(id, std::make_unique<LoadedPlayer>(*this, *record)).first;
    }
    return &found->second->player;
}

Player& World::player(Id id) {
    Player* found = findPlayer(id);
    if (!found) refuse();
    return *found;
}

Player* World::findPlayerNamed(std::string_view nickname) {
    const std::vector<Id> ids = selectPlayers("WHERE nickname = ? COLLATE NOCASE", {nickname});
    return ids.empty() ? nullptr : findPlayer(ids.front());
}

Player& World::addPlayer(Id id, std::string_view nickname) {
    // Ranks changed in memory must reach the table before the highest is read: after 41, the new
    // player gets 42.
    savePlayers();
    PlayerRecord record;
    record.id = id;
    record.nickname = nickname;
    record.rank = static_cast<int>(db.number("SELECT MAX(rank) FROM players")) + 1;
    record.created = record.lastSeen = record.staminaSince = now_;
    savePlayer(db, record, {});
    return player(id);
}

std::vector<Id> World::selectPlayers(std::string_view clause, const Database::Values& values) {
    savePlayers();
    // The clause becomes part of the SQL as it stands, so outside text belongs in the values, as
    // with the nickname above.
    return db.numbers(engine::format("SELECT id FROM players {}", clause), values);
}

std::int64_t World::counter(std::string_view name) {
    return db.number("SELECT value FROM world_counters WHERE name = ?", {name});
}

void World::setCounter(std::string_view name, std::int64_t value) {
    db.run("REPLACE INTO world_counters VALUES (?, ?)", {name, value});
}

std::int64_t World::nextNumber(std::string_view name) {
    const std::int64_t number = counter(name) + 1;
    setCounter(name, number);
    return number;
}

}  // namespace realm
