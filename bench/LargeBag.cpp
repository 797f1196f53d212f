// Real time of a frame while a bag of 300 cards scrolls by, and of opening the screen that shows it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "Classes/cards/deck/EditMyCard.h"
#include "bench/Session.h"
#include "realm/core/World.h"

namespace {

constexpr int kBagSize = 300;

void fillBag(realm::Player& hero) {
    const std::vector<int> kinds = hero.world.catalogue.fighters();
    for (int i = 0; hero.bagCount() < kBagSize; ++i) hero.addCard(kinds[i % kinds.size()], i % 11);
}

void openEditor(bench::Session& session) {
    const auto editor = game::EditMyCard::create();
    editor->initEditMyCardWithDelegate(nullptr);
    engine::director().replaceScene(game::sceneOf(editor));
    session.player.settle();
}

/// One iteration is one frame of a fast fling from end to end. The worst should stay well below 16.7 ms.
void LargeBagScrolling(benchmark::State& state) {
    constexpr float kPointsPerFrame = 60;
    bench::Session session(fillBag);
    openEditor(session);
    auto& row = dynamic_cast<game::CardRow&>(session.player.the<game::CardRow>().nth(-1).node());
    bench::Painter painter;
    painter.paintFrame();

    std::chrono::duration<double, std::milli> worst{};
    for ([[maybe_unused]] auto iteration : state) {
        const auto begin = std::chrono::steady_clock::now();
        row.setOffset(row.offset() - engine::Point(kPointsPerFrame, 0));
        engine::director().update(1.f / 60);
        painter.paintFrame();
        worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - begin);
    }
    state.counters["worst_ms"] = worst.count();
}
BENCHMARK(LargeBagScrolling)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(820);

void LargeBagOpening(benchmark::State& state) {
    bench::Session session(fillBag);
    for ([[maybe_unused]] auto iteration : state) {
        game::purgeTextures();
        openEditor(session);
        bench::Painter().paintFrame();
    }
}
BENCHMARK(LargeBagOpening)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
