// What the benchmarks of screens share: a player who is logged in, and the work that a window does for a frame.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <set>

#include "engine/backends/raster/RasterTexture.h"
#include "engine/scene/Director.h"
#include "realm/Realm.h"
#include "realm/model/Player.h"
#include "tests/support/Greetings.h"
#include "tests/support/LocalRealm.h"
#include "tests/support/Player.h"

namespace bench {

/// A player of level 30 at home, past the tutorial.
struct Session {
    explicit Session(const std::function<void(realm::Player&)>& arrange = {}) {
        const realm::Credentials account = realm.createPlayer("Tester");
        realm.withPlayer(account.playerId, [&](realm::Player& hero) {
            hero.setLevel(30);
            if (arrange) arrange(hero);
        });
        player.setup.server = realm.url();
        player.rememberAccount(account.account, account.password);
        player.skipTutorial();
        player.logIn();
        support::closeGreetings(player);
    }
    ~Session() { player.quit(); }

    support::Player player;
    realm::Realm realm{support::realmOptionsFor(player)};
};

class Painter {
public:
    /// Builds the frame's quads, and decodes the pictures and texts that are new to it. The upload is not included.
    void paintFrame() {
        for (const auto& batch : engine::director().buildDrawList().batches) {
            const auto* texture = dynamic_cast<const engine::RasterTexture*>(batch.texture.get());
            if (texture && done_.insert(batch.texture).second) benchmark::DoNotOptimize(texture->rasterise(1));
        }
    }

private:
    std::set<std::shared_ptr<const engine::Texture>> done_;
};

}  // namespace bench
