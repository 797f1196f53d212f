// Takes every endpoint through everything that a network or a server can do to a reply.
#include <filesystem>
#include <regex>

#include "Classes/foundation/app/SavedAccount.h"
#include "engine/core/Files.h"
#include "tests/faults/Monkey.h"
#include "tests/faults/Visit.h"

namespace game {
namespace {

using Route = Visit::Route;
using Spoiler = Json (*)(const Json& member);

Json ofAnotherType(const Json& value) {
    return value.isArray() ? Json::object({{"0", 1}}) : value.isObject() ? Json("x") : Json::array({true});
}

/// Lists and objects keep their shape, so that rows are built from what they hold.
Json withLeavesOfAnotherType(const Json& value) {
    if (!value.isArray() && !value.isObject()) return ofAnotherType(value);
    Json spoilt = value.isArray() ? Json::array() : Json::object();
    for (const Json& item : value.items()) spoilt.push(withLeavesOfAnotherType(item));
    for (const auto& [name, member] : value.members()) spoilt.set(name, withLeavesOfAnotherType(member));
    return spoilt;
}

/// With neither an answer nor a spoiler, the connection drops.
struct Fault {
    const char* name;
    const char* answer = nullptr;
    /// Replaces each member of the true reply but its code; null leaves the member out.
    Spoiler spoiler = nullptr;

    void inject(realm::Realm& realm, std::string_view path) const {
        if (answer) return realm.answerNext(path, answer);
        if (!spoiler) return realm.dropNext(path);
        realm.alterNextReply(path, [spoil = spoiler](std::string& body) {
            const Json reply = Json::parse(body).value_or(Json());
            Json spoilt = Json::object();
            for (const auto& [name, member] : reply.members()) {
                if (Json value = name == "result" ? member : spoil(member); !value.isNull()) spoilt.set(name, value);
            }
            body = spoilt.dump();
        });
    }
};

constexpr Fault kFaults[] = {
    {"a dropped connection"},
    {"a web page", "<html><body>502 Bad Gateway</body></html>"},
    {"0", "0"},
    {"null", "null"},
    {"missing members", nullptr, [](const Json&) { return Json(); }},
    {"members of the wrong type", nullptr, ofAnotherType},
    {"inner members of the wrong type", nullptr, withLeavesOfAnotherType},
    {"code 1", R"({"result":"1"})"},
    {"code 3", R"({"result":"3"})"},
    {"code 4", R"({"result":"4"})"},
    {"an unknown code", R"({"result":"77"})"},
};

void suffer(const Route& route, const Fault& fault) {
    Visit visit(route.from);
    support::Player& player = visit.player;
    const std::string_view path = route.endpoint.path;
    const int before = visit.realm.requestCount(path) + route.earlierRequests;
    for (int i = 0; i < route.earlierRequests; ++i) visit.realm.alterNextReply(path, [](std::string&) {});
    fault.inject(visit.realm, path);

    route.walk(visit);
    player.skip(2);
    if (visit.realm.requestCount(path) <= before) throw support::Stuck("the route does not reach its endpoint");
    director().buildDrawList();

    // What was built from a spoilt reply must bear being touched.
    if (fault.spoiler) support::Monkey(player, 1).touch(12);
    // A newcomer's way leads through the tutorial, not home.
    const bool isNewcomer = route.from == Visit::From::NewDevice || savedAccount::name().empty();
    isNewcomer ? support::changeTheScreen(player) : support::findWayHome(player);
    // Such a reply also names pictures that do not exist, and a registration takes a bare "4" for a profile.
    if (fault.spoiler || isNewcomer) player.takeMissing();
}

class EndpointFaults : public testing::TestWithParam<Route> {};

TEST_P(EndpointFaults, LeaveAGameThatGoesOn) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        EXPECT_NO_THROW(suffer(GetParam(), fault));
    }
}

INSTANTIATE_TEST_SUITE_P(, EndpointFaults, testing::ValuesIn(Visit::routes()),
                         [](const auto& info) { return info.param.name; });

TEST(EndpointRoutes, ReachEveryEndpointThatTheGamePostsTo) {
    std::string sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCES)) {
        if (entry.path().extension() == ".cpp") sources += files::read(entry.path().string()).value();
    }
    const std::string header = files::read(GAME_SOURCES "/foundation/net/Endpoint.h").value();
    const std::regex definition(R"re(Endpoint (k\w+)\{\s*"([^"]+)")re");

    int posted = 0;
    for (std::sregex_iterator match(header.begin(), header.end(), definition), end; match != end; ++match) {
        if (sources.find("endpoint::" + match->str(1)) == std::string::npos) continue;
        ++posted;
        const auto reaches = [&](const Route& route) { return route.endpoint.path == match->str(2); };
        EXPECT_TRUE(std::ranges::any_of(Visit::routes(), reaches)) << match->str(1) << " has no route in Visit.cpp";
    }
    EXPECT_GT(posted, 0);
}

}  // namespace
}  // namespace game
