// A veteran's visit to a realm of his own, and the touches by which he makes the game post to each endpoint.
#pragma once

#include "Classes/foundation/net/Endpoint.h"
#include "tests/faults/VeteranTest.h"

namespace game {

class Visit : public VeteranTest {
public:
    enum class From { Home, Login, NewDevice };

    struct Route {
        const char* name;
        Endpoint endpoint;
        void (*walk)(Visit& visit);
        From from = From::Home;
        /// How many requests to the endpoint come on the way, before the one that is meant.
        int earlierRequests = 0;
    };

    static const std::vector<Route>& routes();

    explicit Visit(From from);

    using GameTest::player;
    using GameTest::realm;

private:
    void TestBody() override {}

    void submit(const std::vector<std::string>& texts, std::string_view buttonKey);
    void openAccountForm(std::string_view captionKey);
    void openRivalsCard();
    void tapAnnsButton(std::string_view captionKey);
    void buyInShop(std::string_view icon);
    void fightUntil(const Endpoint& report);
    void resetTower();
    void openExchange();
    void openAwards(std::string_view tabKey);
    /// The first tile of an equipment screen, onto this picture.
    void dragTile(std::string_view place);
};

}  // namespace game
