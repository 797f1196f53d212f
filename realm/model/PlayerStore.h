// How a player lies in the database. Only World calls this.
#pragma once

#include <optional>

#include "realm/model/PlayerRecord.h"

namespace realm {

class Database;

void createPlayerTables(Database& db);
std::optional<PlayerRecord> loadPlayer(Database& db, const Catalogue& catalogue, Id id);
/// Writes the parts of `record` that differ from `stored`.
void savePlayer(Database& db, const PlayerRecord& record, const PlayerRecord& stored);

}  // namespace realm
