/*
 * Stores players in one table for their rows and one for each collection, and reads them back. The
 * columns() overloads walk a record's fields and collections() walks the tables, while the visitor
 * passed in decides whether that defines, reads or writes them. A new field thus needs its line in
 * columns() and nothing else in the code here. Saving compares the record with its stored state
 * and writes just the parts that differ.
 */
#include "realm/model/PlayerStore.h"

#include <stdexcept>
#include <type_traits>

#include "engine/core/Text.h"
#include "realm/core/Database.h"

namespace realm {
namespace {

// Each `columns` names a record's columns once; the tables, the reading and the writing all follow from it.

void columns(PlayerRow& row, auto visit) {
    // The order of the visits is the order of the columns in a new table, and write() fills them
    // by position. A table that exists already is not altered by a change here.
    visit("id", row.id);
    visit("nickname", row.nickname);
    visit("head_picture", row.headPicture);
    visit("gender", row.gender);
    visit("language", row.language);
    visit("computer", row.computer);
    visit("created", row.created);
    visit("last_seen", row.lastSeen);
    visit("level", row.level);
    visit("experience", row.experience);
    visit("vip_points", row.vipPoints);
    visit("next_easy_stage", row.nextStage[0]);
    visit("next_normal_stage", row.nextStage[1]);
    visit("next_hard_stage", row.nextStage[2]);
    visit("guided", row.guided);
    visit("renames", row.renames);
    visit("rank", row.rank);
    visit("invitation_code", row.invitationCode);
    visit("used_invitation", row.usedInvitation);
    constexpr const char* kBalances[kCurrencyCount] = {"gold", "gems", "stone", "tickets", "friend_gifts", "stamina"};
    // The names above stand in the order of Currency, because the same index picks the name and
    // the balance.
    for (int currency = 0; currency < kCurrencyCount; ++currency) visit(kBalances[currency], row.balances[currency]);
    visit("stamina_since", row.staminaSince);
    visit("counters_day", row.countersDay);
}

void columns(Card& card, auto visit) {
    visit("id", card.id);
    visit("kind", card.kind);
    visit("level", card.level);
    visit("experience", card.experience);
    visit("life", card.life);
    visit("attack", card.attack);
    visit("born", card.born);
    visit("fed_experience", card.fedExperience);
    constexpr const char* kLifeSteps[] = {"life_1", "life_2", "life_3", "life_4"};
    constexpr const char* kAttackSteps[] = {"attack_1", "attack_2", "attack_3", "attack_4"};
    // Both lists of names need an entry for each training step, so a higher kTrainingSteps calls
    // for more names.
    for (int step = 0; step < Card::kTrainingSteps; ++step) {
        visit(kLifeSteps[step], card.lifeTraining[step]);
        visit(kAttackSteps[step], card.attackTraining[step]);
    }
    visit("deck_slot", card.deckSlot);
    visit("lent", card.lent);
    visit("replaced", card.replaced);
}

void columns(Equipment& piece, auto visit) {
    visit("id", piece.id);
    visit("kind", piece.kind);
    visit("level", piece.level);
    visit("worn", piece.worn);
}

void columns(Drawing& drawing, auto visit) {
    visit("id", drawing.id);
    visit("kind", drawing.kind);
}

void columns(Stack& stack, auto visit) {
    visit("id", stack.id);
    visit("kind", stack.kind);
    visit("count", stack.count);
}

void columns(int& kind, auto visit) { visit("kind", kind); }

// The name is a plain string here, although a map holds it as const, so that the reader can fill
// it.
template <class Value>
void columns(std::pair<std::string, Value>& entry, auto visit) {
    visit("name", entry.first);
    visit("value", entry.second);
}

/// The tables that hold a player's collections, each row marked with its `player`.
void collections(auto visit) {
    // The last argument is a sample item: it gives the visitor the type of the rows and a blank to
    // fill.
    visit("cards", &PlayerRecord::cards, Card{});
    visit("equipment", &PlayerRecord::equipment, Equipment{});
    visit("drawings", &PlayerRecord::drawings, Drawing{});
    visit("materials", &PlayerRecord::materials, Stack{});
    visit("training_items", &PlayerRecord::trainingItems, Stack{});
    visit("album", &PlayerRecord::album, 0);
    visit("counters", &PlayerRecord::counters, std::pair<std::string, std::int64_t>{});
    visit("daily_counters", &PlayerRecord::dailyCounters, std::pair<std::string, std::int64_t>{});
    visit("notes", &PlayerRecord::notes, std::pair<std::string, std::string>{});
}

/// Fills the fields of a record from a row.
struct Reader {
    void operator()(const char* name, std::string& field) const { field = row.text(name); }
    template <std::integral Integer>
    void operator()(const char* name, Integer& field) const {
        // Serves bool as well, where any number but 0 becomes true.
        field = static_cast<Integer>(row.number(name));
    }
    void operator()(const char* name, const CardKind*& field) const { field = kind(catalogue.allCards, name); }
    void operator()(const char* name, const EquipmentKind*& field) const { field = kind(catalogue.allEquipment, name); }
    void operator()(const char* name, const DrawingKind*& field) const { field = kind(catalogue.allDrawings, name); }

    template <class Kind>
    const Kind* kind(const std::map<int, Kind>& kinds, const char* name) const {
        const auto found = kinds.find(row.integer(name));
        // One unknown kind makes the whole load fail, so a kind that players may still hold has to
        // stay in the content.
        if (found == kinds.end()) throw std::runtime_error("A player holds something that the content lacks.");
        return &found->second;
    }

    const Row& row;
    const Catalogue& catalogue;
};

std::string definitions(auto record) {
    std::vector<std::string> list;
    // Only the names and types of the fields matter here, not their values. Strings become TEXT
    // and all else INTEGER, including the pointers to kinds, which are stored as the kind's id.
    columns(record, [&]<class Field>(const char* name, Field&) {
        list.push_back(engine::format("{} {} NOT NULL", name, std::is_same_v<Field, std::string> ? "TEXT" : "INTEGER"));
    });
    return engine::join(list, ", ");
}

// Takes the record by value because columns() wants fields that it could change. The values passed
// in come before the record's own, as the player's id must for a collection: a stack gives player,
// id, kind and count, and so four places.
void write(Database& db, std::string_view table, auto record, Database::Values values = {}) {
    columns(record, [&]<class Field>(const char*, Field& field) {
        if constexpr (std::is_pointer_v<Field>) {
            values.emplace_back(field->id);
        } else {
            values.emplace_back(field);
        }
    });
    const std::string places = engine::join(std::vector<std::string>(values.size(), "?"), ",");
    // In the players table the primary key makes this replace the old row. The collection tables
    // have no unique key, so there it only adds, and old rows must be deleted beforehand.
    db.run(engine::format("REPLACE INTO {} VALUES ({})", table, places), values);
}

}  // namespace

void createPlayerTables(Database& db) {
    db.script(engine::format("CREATE TABLE IF NOT EXISTS players ({}, PRIMARY KEY (id))", definitions(PlayerRow{})));
    collections([&](const char* table, auto, auto item) {
        db.script(
            engine::format("CREATE TABLE IF NOT EXISTS {0} (player INTEGER NOT NULL, {1});"
                           "CREATE INDEX IF NOT EXISTS {0}_of_player ON {0} (player)",
                           table, definitions(item)));
    });
}

std::optional<PlayerRecord> loadPlayer(Database& db, const Catalogue& catalogue, Id id) {
    // A player without a row yields nothing, and the collections are not even asked for.
    const std::optional<Row> own = db.row("SELECT * FROM players WHERE id = ?", {id});
    if (!own) return std::nullopt;
    PlayerRecord record;
    columns(record, Reader{*own, catalogue});
    collections([&](const char* table, auto member, auto item) {
        for (const Row& row :
             db.rows(engine::format("SELECT * FROM {} WHERE player = ? ORDER BY rowid", table), {id})) {
            // The same item serves for every row, which works because each read overwrites all the
            // fields that columns() names. The insertion at the end suits lists, sets and maps
            // alike, and ordering by rowid gives a list back in the order it was written.
            columns(item, Reader{row, catalogue});
            (record.*member).insert((record.*member).end(), item);
        }
    });
    return record;
}

void savePlayer(Database& db, const PlayerRecord& record, const PlayerRecord& stored) {
    const PlayerRow& row = record;
    // Compares just the row part of the stored record, so a change in a collection alone does not
    // rewrite the player's row.
    if (row != stored) write(db, "players", row);
    collections([&]<class Item>(const char* table, auto member, Item) {
        // A collection is compared and rewritten as a whole. Changing one card of 50 deletes the
        // player's 50 rows and writes 50 again, while an untouched collection costs no query.
        if (record.*member == stored.*member) return;
        db.run(engine::format("DELETE FROM {} WHERE player = ?", table), {record.id});
        for (const auto& item : record.*member) write(db, table, Item(item), {record.id});
    });
}

}  // namespace realm
