// The game's own work for one of a battle's busiest frames: ten cards on the field, area skills and snow.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "Classes/battle/rules/Battle.h"
#include "Classes/battle/scene/GameLayer.h"
#include "Classes/battle/scene/GameScene.h"
#include "Classes/battle/scene/addResource.h"
#include "Classes/battle/skills/SkillTable.h"
#include "Classes/foundation/model/Enemy.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "realm/Realm.h"
#include "tests/support/LocalRealm.h"
#include "tests/support/Player.h"

namespace game {
namespace {

constexpr int kLife = 90000000;

/// Two rows of cards that outlast the measurement, each with an area skill.
CardList stormDeck() {
    constexpr SkillId kAreaSkills[] = {SkillId::SKMeteor_Shower, SkillId::SKVenom_Splash, SkillId::SKIce_Hurricane};
    CardList deck;
    for (int index = 0; index < 2 * kRowSize; ++index) {
        Card& card = *deck.emplace_back(Card::withStats(std::to_string(index + 1), 10, kLife, 300, 0));
        card.cost = 1;
        card.skills = {};
        card.skills[0].id = static_cast<int>(kAreaSkills[index % std::ssize(kAreaSkills)]);
    }
    return deck;
}

enum class Drawing : bool { ListOnly, OpenGl };

/// One iteration updates the scene and builds its draw list, which should take at most 1 ms. With OpenGL it also draws
/// the frame and reads it back, so that no work is left in a queue; without a display that happens on the CPU.
void BattleFrame(benchmark::State& state, Drawing drawing) {
    std::optional<SdlWindow> window;
    if (drawing == Drawing::OpenGl) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            window.emplace("BattleFrame", Size(1136, 640));
        } catch (const std::runtime_error& error) {
            return state.SkipWithError(error.what());
        }
    }

    support::Player player;
    realm::Realm realm(support::realmOptionsFor(player));
    const realm::Credentials account = realm.createPlayer("Tester");
    player.setup.server = realm.url();
    player.rememberAccount(account.account, account.password);
    player.skipTutorial();
    player.logIn();
    // As in the game, where the window's renderer makes the textures and hears of the sheets that the battle loads.
    if (window) director().setRenderer(&window->renderer());

    hero().deck = stormDeck();
    enemy().deck = stormDeck();
    hero().life = enemy().life = kLife;
    addResource::loadAtOnce(9);
    GameScene::atkType = BattleMode::Stage;
    GameScene::_isNormal = true;
    GameScene::MapID = GameScene::_sceneProfile = 1;
    director().replaceScene(GameScene::scene());
    GameLayer::showLayer()->GoAutoBtn();
    player.until([] { return GameLayer::showLayer()->battle().round == 2; });
    setLogSink({});

    std::vector<double> milliseconds;
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        director().update(1 / 60.f);
        const DrawList& list = director().buildDrawList();
        if (window) benchmark::DoNotOptimize(window->renderer().capture(list, visible()));
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawCalls = std::max(drawCalls, list.batches.size());
        quads = std::max(quads, list.vertices.size() / 4);
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["most_draw_calls"] = static_cast<double>(drawCalls);
    state.counters["most_quads"] = static_cast<double>(quads);
    player.quit();
}
BENCHMARK_CAPTURE(BattleFrame, ListOnly, Drawing::ListOnly)->Unit(benchmark::kMillisecond)->Iterations(7200);
BENCHMARK_CAPTURE(BattleFrame, OpenGl, Drawing::OpenGl)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(900);

}  // namespace
}  // namespace game
