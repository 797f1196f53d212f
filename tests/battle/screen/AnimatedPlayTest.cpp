// Showing a battle must neither change it nor stall it, and it loads what it shows before it starts.
#include <algorithm>
#include <iterator>

#include "Classes/battle/scene/addResource.h"
#include "tests/battle/rules/PlayOut.h"
#include "tests/battle/rules/RandomDecks.h"
#include "tests/battle/screen/BattleTest.h"

namespace game {
namespace {

constexpr int kSeedsPerShard = kUnderSanitizer ? 4 : 40;
constexpr int kShards = 6;
constexpr float kFrameSeconds = 0.1f;
/// No skill takes so long without anything changing.
constexpr int kStalledFrames = 3000;

// Indexed by seed modulo four, so half of the seeds play the tower; seed 6 gives 6 % 4 = 2, a
// tower.
constexpr BattleMode kModes[] = {BattleMode::Tower, BattleMode::Ladder, BattleMode::Tower, BattleMode::WorldBoss};

// Gives the same start for the same seed. Decks come from a generator of their own, and the shared
// one is seeded last, so the battle's rolls begin at the same point both times.
void deal(int seed, BattleMode mode) {
    Random random(seed);
    hero().deck = randomDeck(random, random.between(1, 8));
    enemy().deck = randomDeck(random, mode == BattleMode::WorldBoss ? 1 : random.between(1, 8));
    hero().level = enemy().level = 30;
    hero().life = hero().maxLife = enemy().life = enemy().maxLife = 4000;
    sharedRandom().seed(seed);
}

std::string describe(const Battle& battle) {
    std::string state = format("round {}", battle.round);
    for (const Side* side : {&battle.player, &battle.opponent}) {
        state += format("\nlife {} budget {} drawn {} rows {}/{}/{}:", side->life, side->budget, side->drawn,
                        side->hand.size(), side->field.size(), side->graveyard.size());
        for (const Card* card : side->deck) state += format(" {}/{}", card->atk, card->hp);
    }
    return state;
}

// Plays the battle by the rules alone. The next roll is part of the result because an extra or
// missing roll could leave the final state alike and yet upset what follows.
std::string playUnseen(BattleMode mode) {
    Battle battle({.normalOrder = mode == BattleMode::Tower, .worldBoss = mode == BattleMode::WorldBoss},
                  sharedRandom());
    playOut(battle);
    return describe(battle) + format("\nnext roll {}", sharedRandom().next());
}

class AnimatedPlay : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(AnimatedPlay, EndsLikeTheSameBattleWithoutADisplay) {
    startAtHome();
    addResource::loadAtOnce(9);
    player.holdReplies();
    for (int seed = GetParam() * kSeedsPerShard; seed < (GetParam() + 1) * kSeedsPerShard; ++seed) {
        SCOPED_TRACE(format("seed {}", seed));
        const BattleMode mode = kModes[seed % std::ssize(kModes)];
        deal(seed, mode);
        const std::string expected = playUnseen(mode);

        // Dealt again, since the unseen battle has used up shared rolls and worked on the same
        // profile.
        deal(seed, mode);
        const std::vector<std::string> loadedBefore = director().textures().sheets();
        GameScene::atkType = mode;
        director().replaceScene(GameScene::scene());
        // Holding the layer keeps `shown`, a reference into it, valid until the end of this pass.
        const Ptr<GameLayer> controller = GameLayer::showLayer();
        // Taken before automatic play begins, so that a sheet loaded from here on counts as late.
        const std::vector<std::string> loadedAhead = director().textures().sheets();
        controller->GoAutoBtn();
        const Battle& shown = controller->battle();
        for (int round = 0, idle = 0; !shown.over; ++idle) {
            // Counts frames since the round last changed: at 0.1 seconds a frame, 3000 frames
            // allow 300 seconds within one round before the test gives up and prints the state.
            if (std::exchange(round, shown.round) != shown.round) idle = 0;
            ASSERT_LT(idle, kStalledFrames) << describe(shown);
            director().update(kFrameSeconds);
        }
        ASSERT_EQ(describe(shown) + format("\nnext roll {}", sharedRandom().next()), expected);
        // A sheet loaded in a battle's middle is decoded in the frame that first shows it.
        std::vector<std::string> loadedLate;
        // set_difference needs both lists sorted the same way, so sheets() has to return them in
        // order.
        std::ranges::set_difference(director().textures().sheets(), loadedAhead, std::back_inserter(loadedLate));
        EXPECT_THAT(loadedLate, testing::IsEmpty());

        // What the battle loaded ahead, such as the large sheet of a victory that may never come, goes with it.
        director().replaceScene(make<Scene>());
        director().update(kFrameSeconds);
        std::vector<std::string> outlived;
        std::ranges::set_difference(director().textures().sheets(), loadedBefore, std::back_inserter(outlived));
        EXPECT_THAT(outlived, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnimatedPlay, testing::Range(0, kShards));

}  // namespace
}  // namespace game
