// A realm opens the data folder that an earlier version wrote and finds everything in it.
//
// unversioned-realm.sql is the dump of a folder from before the tables had versions: three people who registered,
// bought, upgraded a card and left replies to be repeated, beside the computer-run players. Bram's client kept its
// session cookie, and the key of its last request to the gold exchange.
#include <filesystem>
#include <ostream>
#include <tuple>

#include "engine/core/Files.h"
#include "realm/model/Player.h"
#include "tests/realm/support/RealmTest.h"

namespace realm::testing {
namespace {

using Balances = std::array<std::int64_t, kCurrencyCount>;
/// Id, kind, level, experience and deck slot.
using CardRow = std::tuple<Id, int, int, int, int>;

// What a player owns, in a form that can be taken both from the raw tables and from the loaded
// model, so that the two can be compared.
struct Holding {
    std::string nickname;
    int level = 0;
    // Indexed by the value of Currency.
    Balances balances{};
    std::vector<CardRow> cards;

    // Compares the cards in sequence, so both ways of filling a Holding must order them alike.
    bool operator==(const Holding&) const = default;
    // GoogleTest finds this by name when a comparison fails and prints it instead of raw bytes.
    friend void PrintTo(const Holding& holding, std::ostream* out) {
        *out << holding.nickname << " at level " << holding.level << " with";
        for (const std::int64_t balance : holding.balances) *out << ' ' << balance;
        *out << " and " << holding.cards.size() << " cards";
    }
};

// Reads the tables with plain SQL, without the model, so the result does not depend on the loading
// code under test.
std::map<Id, Holding> holdingsIn(Database& db) {
    std::map<Id, Holding> holdings;
    for (const Row& row : db.rows("SELECT * FROM players")) {
        // The columns stand in the order of Currency, which holdingOf relies on when it fills the
        // same array by index.
        holdings[row.number("id")] = {
            row.text("nickname"), row.integer("level"),
            Balances{row.number("gold"), row.number("gems"), row.number("stone"), row.number("tickets"),
                     row.number("friend_gifts"), row.number("stamina")}};
    }
    // Runs after the players because the index operator creates absent entries: a card without an
    // owner would add a nameless holding and change the count.
    for (const Row& row : db.rows("SELECT * FROM cards ORDER BY id")) {
        holdings[row.number("player")].cards.emplace_back(row.number("id"), row.integer("kind"), row.integer("level"),
                                                          row.integer("experience"), row.integer("deck_slot"));
    }
    return holdings;
}

Holding holdingOf(const Player& player) {
    Holding holding{player.nickname, player.level};
    for (int currency = 0; currency < kCurrencyCount; ++currency) {
        holding.balances[currency] = player.balance(static_cast<Currency>(currency));
    }
    for (const Card& card : player.cards) {
        holding.cards.emplace_back(card.id, card.kind->id, card.level, card.experience, card.deckSlot);
    }
    // Tuples compare by their first element first, the card's id, which gives the order of the
    // query in holdingsIn.
    std::ranges::sort(holding.cards);
    return holding;
}

class SavedRealm : public ::testing::Test {
protected:
    SavedRealm() {
        // mkdtemp replaces the X's in the string itself, so the folder's name is final only after
        // this call and must be copied to the options afterwards.
        if (!::mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
        options.dataDir = folder;
        // The database is a temporary and is closed at the end of the statement, before a test
        // opens a realm on the same folder.
        Database(folder + "/realm.sqlite")
            .script(engine::files::read(std::string(SAVED_REALMS) + "/unversioned-realm.sql").value());
    }
    ~SavedRealm() override { std::filesystem::remove_all(folder); }

    std::string folder = std::filesystem::temp_directory_path() / "saved-realm-XXXXXX";
    // Turns off the cheap hashing of the other tests, so the stored passwords are checked under
    // the ordinary setting.
    Options options = [] {
        Options options = testOptions();
        options.cheapPasswordHashes = false;
        return options;
    }();
};

TEST_F(SavedRealm, EveryPlayerCardAndBalanceIsFoundAndThePasswordsStillWork) {
    std::map<Id, Holding> saved;
    {
        // The tables are read before a realm has opened the folder, and the block closes the
        // database again.
        Database db(folder + "/realm.sqlite");
        saved = holdingsIn(db);
    }
    // Three registered people and 36 computer-run players.
    ASSERT_EQ(saved.size(), 39U);
    ASSERT_EQ(saved.at(1001).balances[0], 51040) << "the fixture is the one described above";

    {
        Realm realm(options);
        for (const auto& entry : saved) {
            realm.withPlayer(entry.first,
                             [&](Player& player) { EXPECT_EQ(holdingOf(player), entry.second) << entry.first; });
        }
        HttpClient bram(realm);
        bram.cookie = "session=2sifovw4yuf0kl7xqjbfgbtjl60z0den";
        bram.requestKey = "k-bram-1";
        // The cookie and key are those of the saved request, so the stored reply must come back.
        // The check after it shows that the exchange was not carried out a second time.
        EXPECT_EQ(bram.call("goldHand.php", "requestType=2")["currentGold"].asString(), "34600")
            << "answered as before";
        realm.withPlayer(1002, [&](Player& player) { EXPECT_EQ(holdingOf(player), saved.at(1002)); });
    }
    // The first realm is gone with its block. This one opens a folder that a current realm has
    // already used, and the gold must still be the same.
    Realm reopened(options);
    HttpClient client(reopened);
    EXPECT_EQ(client.logIn({"ada_one", "secret1"})["heroinfo"]["gold"].asString(), "51040");
    EXPECT_EQ(client.resultOf("LoginAccount.php", "username=cato_three&password=secret3"), 2);
}

TEST_F(SavedRealm, AFolderFromBeforeRequestsWereRepeatedOpensToo) {
    // Without this table the folder looks older still, so opening must not count on finding it.
    Database(folder + "/realm.sqlite").script("DROP TABLE last_replies");
    Realm realm(options);
    realm.withPlayer(1001, [](Player& player) { EXPECT_EQ(player.balance(Currency::Gold), 51040); });
}

TEST_F(SavedRealm, AFolderOfANewerVersionIsLeftAlone) {
    // user_version is a number that SQLite keeps in the database file for the application's own
    // use.
    Database(folder + "/realm.sqlite").script("PRAGMA user_version = 1000");
    try {
        Realm realm(options);
        // Reached only if the constructor did not throw.
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("newer version"));
    }
}

}  // namespace
}  // namespace realm::testing
