// Building a battle, with the sheets that it loads ahead, for two decks of ten cards: without skills, with three random
// skills a card, and between them carrying the sixty skills whose sheets are largest.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "Classes/battle/effects/EffectTable.h"
#include "Classes/battle/scene/GameLayer.h"
#include "Classes/battle/scene/GameScene.h"
#include "Classes/battle/scene/addResource.h"
#include "Classes/battle/skills/SkillTable.h"
#include "Classes/foundation/model/Enemy.h"
#include "bench/Session.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Random.h"
#include "engine/scene/Renderer.h"

namespace game {
namespace {

// Cards on each side. With three slots a card, one deck takes 30 skills and both take 60.
constexpr int kDeckSize = 10;

/// The bytes of the decoded picture behind a loaded sheet.
double pictureBytes(const std::string& sheet) {
    // The sheet's property list names its picture relative to itself, so the name is resolved
    // beside the sheet.
    const std::string picture = files::beside(sheet, loadPropertyList(sheet)["texture"].asString());
    const Size size = director().textures().picture(picture).texture->size();
    // Four bytes a pixel: a picture of 1024 by 1024 counts as 4,194,304 bytes.
    return 4.0 * size.width * size.height;
}

/// The skills in order of the bytes that their sheets take, largest first.
std::vector<SkillId> skillsBySheetBytes() {
    std::vector<std::pair<double, SkillId>> skills;
    for (const SkillRow& row : allSkills()) {
        double bytes = 0;
        // A sheet that several skills show counts in full for each of them.
        for (const char* sheet : sheetsShownBy(static_cast<int>(row.id))) bytes += pictureBytes(downloadPath(sheet));
        // The bytes are negated so that the ascending sort puts the largest first. Equal sums fall
        // back on the id, which keeps the order the same from run to run.
        skills.emplace_back(-bytes, row.id);
    }
    std::ranges::sort(skills);
    std::vector<SkillId> ids;
    ids.reserve(skills.size());
    for (const auto& [bytes, id] : skills) ids.push_back(id);
    return ids;
}

enum class Skills { None, Random, Largest };

// `first` is where this deck starts reading in `skills`. With first at 30, card 2 takes entries
// 36, 37 and 38. An empty list leaves the cards without skills; any other must reach at least 30
// entries beyond `first`.
CardList deck(const std::vector<SkillId>& skills, int first) {
    CardList cards;
    for (int index = 0; index < kDeckSize; ++index) {
        Card& card = *cards.emplace_back(Card::withStats(std::to_string(index + 1), 10, 5000, 300, 0));
        card.cost = 1;
        card.skills = {};
        for (int slot = 0; slot < Card::kSlotCount && !skills.empty(); ++slot) {
            card.skills[slot].id = static_cast<int>(skills[first + index * Card::kSlotCount + slot]);
        }
    }
    return cards;
}

/// One iteration builds the battle scene, which loads its sheets and hands them to the renderer, as the game does.
void BattleStart(benchmark::State& state, Skills kind) {
    // The last argument, 0, keeps a driver that the environment already names. The variable must
    // be set before the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::optional<SdlWindow> window;
    try {
        window.emplace("BattleStart", Size(1136, 640));
    } catch (const std::runtime_error& error) {
        return state.SkipWithError(error.what());
    }
    const bench::Session session;
    director().setRenderer(&window->renderer());
    addResource::loadAtOnce(9);
    std::vector<SkillId> skills;
    if (kind == Skills::Largest) skills = skillsBySheetBytes();
    // The fixed seed deals the same skills in each run, so that results can be compared.
    Random random(7);
    // Sixty draws for the two decks; a skill may come up more than once.
    for (int slot = 0; kind == Skills::Random && slot < 2 * kDeckSize * Card::kSlotCount; ++slot) {
        skills.push_back(allSkills()[random.between(0, static_cast<int>(allSkills().size()) - 1)].id);
    }
    // Ranking the skills has loaded their pictures. They are dropped here, or the first iteration
    // would find them ready.
    director().textures().removeUnusedTextures();
    setLogSink({});

    double bytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Both decks and lives are set afresh, so that nothing a battle did to them carries over
        // into the next iteration.
        hero().deck = deck(skills, 0);
        enemy().deck = deck(skills, kDeckSize * Card::kSlotCount);
        hero().life = enemy().life = 5000;
        GameScene::atkType = BattleMode::Stage;
        GameScene::_isNormal = true;
        GameScene::MapID = GameScene::_sceneProfile = 1;
        // Noted outside the timed stretch, to tell afterwards which sheets the scene brought in.
        const std::vector<std::string> before = director().textures().sheets();
        const auto start = std::chrono::steady_clock::now();
        director().replaceScene(GameScene::scene());
        // Only the building and handing over of the scene is timed. The benchmarks are registered
        // with UseManualTime(), which makes this value the one that counts.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        std::vector<std::string> ahead;
        // set_difference needs both lists in ascending order.
        std::ranges::set_difference(director().textures().sheets(), before, std::back_inserter(ahead));
        // Starts again at zero, so the MB counter tells the last iteration's bytes and not a sum
        // over all of them.
        bytes = 0;
        for (const std::string& sheet : ahead) bytes += pictureBytes(sheet);
        state.counters["sheets"] = static_cast<double>(ahead.size());
        director().update(1 / 60.f);
        // An empty scene takes the battle's place and gets an update of its own, so that the
        // battle lets go of its sheets before the unused textures are removed. Otherwise the next
        // iteration would not load them again.
        director().replaceScene(make<Scene>());
        director().update(1 / 60.f);
        director().textures().removeUnusedTextures();
    }
    // Megabytes of a million bytes each.
    state.counters["MB"] = bytes / 1e6;
}
BENCHMARK_CAPTURE(BattleStart, NoSkills, Skills::None)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BattleStart, RandomSkills, Skills::Random)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BattleStart, LargestSheets, Skills::Largest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
}  // namespace game
