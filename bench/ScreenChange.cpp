// Real time from home to a content screen and back, with the cache purges and the first frame of each.
#include <benchmark/benchmark.h>

#include "Classes/hub/home/MainScene.h"
#include "bench/Session.h"

namespace {

using game::FrameTag;
using game::MainScene;

/// One iteration is one change, there or back. Should take at most 50 ms.
void ScreenChange(benchmark::State& state, FrameTag row) {
    bench::Session session;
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
        session.player.settle();
        bench::Painter().paintFrame();
    }
}
BENCHMARK_CAPTURE(ScreenChange, Map, FrameTag::Map)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(ScreenChange, Cards, FrameTag::Cards)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
