#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "realm/Options.h"
#include "realm/core/ChatRoom.h"
#include "realm/core/Database.h"
#include "realm/model/Catalogue.h"

namespace realm {

class Player;
class Rules;

/// The realm's state and services. Transactions run one at a time, and all that can change is used inside one.
class World {
public:
    World(const Options& options, const Rules& rules);
    ~World();

    /// Runs `work`, saves the players it changed and commits. What it throws rolls back and is passed on.
    void transact(const std::function<void()>& work);
    /// Runs `task` once the transaction has committed.
    void afterCommit(std::function<void()> task) { afterCommit_.push_back(std::move(task)); }
    /// Takes a closing connection out of the chat room. Called outside transactions.
    void hangUp(const ChatRoom::Line* line);

    /// The time stands still during a transaction. Days change at midnight UTC.
    Seconds now() const { return now_; }
    std::int64_t today() const { return now_ / kDay; }
    Seconds untilTomorrow() const { return kDay - now_ % kDay; }
    void advanceClock(Seconds span) { clockOffset_ += span; }

    /// Loaded once for each transaction; the reference is good until it ends. An unknown id is refused.
    Player& player(Id id);
    Player* findPlayer(Id id);
    /// Ignores the case of Latin letters.
    Player* findPlayerNamed(std::string_view nickname);
    /// A level 1 player who holds nothing, at the foot of the ladder.
    Player& addPlayer(Id id, std::string_view nickname);
    /// The ids that `SELECT id FROM players <clause>` gives, with this transaction's changes taken into account.
    std::vector<Id> selectPlayers(std::string_view clause, const Database::Values& values = {});

    /// Named numbers of the whole realm, 0 at first.
    std::int64_t counter(std::string_view name);
    void setCounter(std::string_view name, std::int64_t value);
    /// Adds one to the counter and returns it.
    std::int64_t nextNumber(std::string_view name);

    bool chance(int percent) { return random.between(1, 100) <= percent; }
    /// One of the items, which must not be empty.
    template <class Items>
    const auto& pick(const Items& items) {
        require(!std::empty(items));
        return items[random.between(0, static_cast<int>(std::size(items)) - 1)];
    }

    const Options& options;
    const Rules& rules;
    const Catalogue catalogue;
    Database db;
    engine::Random random;
    ChatRoom chat;

private:
    struct LoadedPlayer;
    void savePlayers();

    std::mutex mutex_;
    Seconds now_ = 0;
    std::atomic<Seconds> clockOffset_ = 0;
    std::map<Id, std::unique_ptr<LoadedPlayer>> players_;
    std::vector<std::function<void()>> afterCommit_;
};

}  // namespace realm
