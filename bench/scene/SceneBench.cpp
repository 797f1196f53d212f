// What one frame of a crowded scene costs before anything reaches the backend.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

struct BlankTexture : Texture {
    Size size() const override { return {64, 64}; }
};

/// Cards of twenty sprites each, all of them moving.
void crowdedFrame(benchmark::State& state) {
    const SpriteFrame pictures[] = {{std::make_shared<BlankTexture>(), {0, 0, 64, 64}},
                                    {std::make_shared<BlankTexture>(), {0, 0, 32, 32}}};
    const auto scene = make<Scene>();
    for (int index = 0; index < state.range(0); ++index) {
        const int column = index % 10;
        const int row = index / 10;
        Sprite* card = scene->add(make<Sprite>(pictures[0])).at(100 + column * 100, 100 + row * 40);
        for (int part = 1; part < 20; ++part) card->add(make<Sprite>(pictures[part % 2])).at(part, part);
        card->run(act::forever(act::sequence(act::together(act::moveBy(0.1f, {0, 20}), act::rotateBy(0.1f, 10)),
                                             act::moveBy(0.1f, {0, -20}))));
    }
    director().replaceScene(scene);
    for ([[maybe_unused]] auto iteration : state) {
        director().update(1 / 60.f);
        benchmark::DoNotOptimize(director().buildDrawList().vertices.data());
    }
    releaseSingletons();
}
BENCHMARK(crowdedFrame)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
