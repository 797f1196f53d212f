#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "realm/core/Reply.h"
#include "realm/model/Event.h"

namespace realm {

class Player;
class Request;
class World;
struct Command;

/// One "RevoRovu/<name>" and the ways in which its "result" departs from the usual.
struct Endpoint {
    std::function<Reply(Request&)> handler;
    /// Runs before the transaction, outside the realm's lock, for slow work such as hashing a password. It leaves what
    /// it finds in `Request::prepared`, and may refuse.
    std::function<void(Request&)> prepare;
    /// Served without a session.
    bool open = false;
    /// "result" is written as a JSON integer.
    bool integerResult = false;
    int noSession = result::kNoSession;
    int superseded = result::kSuperseded;
    /// Stands in for `result::kRefused`.
    int refused = result::kRefused;
};

/// Everything that the subsystems install before the realm opens.
class Rules {
public:
    using Handler = std::function<Reply(Request&)>;
    using Page = std::function<std::string(Request&)>;
    using CommandHandler = std::function<void(Command&)>;
    using Addition = std::function<void(Player&, Reply&)>;
    using Listener = std::function<void(Player&, const Happening&)>;

    /// Statements run at every start, so they say IF NOT EXISTS. They make the tables as this version wants them, so a
    /// new table needs nothing else.
    void schema(std::string sql) { schemas.push_back(std::move(sql)); }
    /// Brings a table that an earlier version made into the shape that its schema now gives it. Migrations are
    /// numbered from 1 without gaps, in the order in which they were written; a data folder runs those it has not run
    /// yet, before the schemas, and a new one runs none.
    void migration(int number, std::string sql);
    /// An endpoint for a logged-in player.
    Endpoint& endpoint(const std::string& name, Handler handler);
    /// An endpoint that anybody may call.
    Endpoint& openEndpoint(const std::string& name, Handler handler);
    /// An HTML page for a browser, at a path that starts with "/". Its form is the query.
    void page(const std::string& path, Page page) { pages[path] = std::move(page); }
    /// A chat command. A refusal answers nothing.
    void command(const std::string& name, CommandHandler handler) { commands[name] = std::move(handler); }

    /// Changes the finished login reply.
    void addToProfile(Addition addition) { profileAdditions.push_back(std::move(addition)); }
    /// Changes the finished reply of day_award_num.php, whose "award", "m_r" and "t_r" the login reply repeats.
    void addToDailyCounters(Addition addition) { counterAdditions.push_back(std::move(addition)); }
    /// Called after the event has been counted, in the same transaction.
    void on(Event event, Listener listener) { listeners[event].push_back(std::move(listener)); }
    /// Called in a transaction at every start, once the computer-run players exist.
    void onOpen(std::function<void(World&)> task) { openingTasks.push_back(std::move(task)); }

    std::vector<std::string> schemas;
    std::map<int, std::string> migrations;
    std::map<std::string, Endpoint, std::less<>> endpoints;
    std::map<std::string, Page, std::less<>> pages;
    std::map<std::string, CommandHandler, std::less<>> commands;
    std::vector<Addition> profileAdditions;
    std::vector<Addition> counterAdditions;
    std::map<Event, std::vector<Listener>> listeners;
    std::vector<std::function<void(World&)>> openingTasks;
};

}  // namespace realm
