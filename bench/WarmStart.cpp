// Real time from the splash's end to the login scene.
#include <benchmark/benchmark.h>

#include "Classes/foundation/app/LogoScene.h"
#include "realm/Realm.h"
#include "tests/support/LocalRealm.h"
#include "tests/support/Player.h"

namespace {

void measureStart(benchmark::State& state, bool everyFilePresent) {
    for ([[maybe_unused]] auto iteration : state) {
        support::Player player;
        const realm::Realm realm(support::realmOptionsFor(player));
        player.setup.server = realm.url();
        player.setup.preinstalled = everyFilePresent;
        player.launch();
        player.wait(game::LogoScene::kSplashSeconds - 0.1);

        const auto begin = std::chrono::steady_clock::now();
        player.start();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        player.quit();
    }
}

/// Should take at most 0.5 s.
void WarmStart(benchmark::State& state) { measureStart(state, true); }
BENCHMARK(WarmStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// Downloads the whole pack. Should take at most 7 s, which makes 10 with the splash.
void FirstStart(benchmark::State& state) { measureStart(state, false); }
BENCHMARK(FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
