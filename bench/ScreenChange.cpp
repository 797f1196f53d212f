// Real time from home to a content screen and back, with the cache purges and the first frame of each.
#include <benchmark/benchmark.h>

#include <set>

#include "Classes/hub/home/MainScene.h"
#include "engine/backends/raster/RasterTexture.h"
#include "engine/scene/Director.h"
#include "realm/Realm.h"
#include "realm/model/Player.h"
#include "tests/support/Greetings.h"
#include "tests/support/LocalRealm.h"
#include "tests/support/Player.h"

namespace {

using game::FrameTag;
using game::MainScene;

/// Decodes every picture and text of the frame, as a window must after a purge. The upload is not included.
void rasteriseFrame() {
    std::set<const engine::Texture*> done;
    for (const auto& batch : engine::director().buildDrawList().batches) {
        const auto* texture = dynamic_cast<const engine::RasterTexture*>(batch.texture.get());
        if (texture && done.insert(texture).second) benchmark::DoNotOptimize(texture->rasterise(1));
    }
}

/// One iteration is one change, there or back. Should take at most 50 ms.
void ScreenChange(benchmark::State& state, FrameTag row) {
    support::Player player;
    realm::Realm realm(support::realmOptionsFor(player));
    const realm::Credentials account = realm.createPlayer("Tester");
    realm.withPlayer(account.playerId, [](realm::Player& hero) { hero.setLevel(30); });
    player.setup.server = realm.url();
    player.rememberAccount(account.account, account.password);
    player.skipTutorial();
    player.logIn();
    support::closeGreetings(player);

    bool atHome = true;
    for ([[maybe_unused]] auto iteration : state) {
        {
            const engine::EventScope press;
            if (atHome) {
                MainScene::shareMainScene()->SceneFrameBrHandle(row);
            } else {
                MainScene::shareMainScene()->BackLayer(game::hero().getpop(true));
            }
        }
        atHome = !atHome;
        player.settle();
        rasteriseFrame();
    }
    player.quit();
}
BENCHMARK_CAPTURE(ScreenChange, Map, FrameTag::Map)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(ScreenChange, Cards, FrameTag::Cards)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
