/*
 * Works out what a campaign stage costs, who may fight it, who defends it and what a win pays. The
 * constructor looks up the stage, its chapter and its difficulty, and the other methods combine
 * these rows. A win spends stamina, decides whether it is the player's first on this track, moves
 * the progress on, adds random finds to the fixed reward and grants the sum. Campaign requests are
 * expected to check isOpenTo or isWonBy beforehand, because win() does not.
 */
#include "realm/adventure/Stage.h"

#include <algorithm>

#include "realm/Api.h"
#include "realm/adventure/Garrison.h"

namespace realm {
namespace {

constexpr int kStagesPerChapter = 6;
constexpr int kStaminaStep = 5;
constexpr int kHarderTracksLevel = 7;
constexpr int kMakingLessonLevel = 7;

// In percent. A boss doubles the chances.
constexpr int kRepeatedExperience = 30;
constexpr int kRepeatedGold = 50;
constexpr int kCardChance = 20;
constexpr int kLoreChance = 20;
constexpr int kMaterialChance = 50;
constexpr int kDrawingChance = 16;
constexpr int kStoneChance = 10;
constexpr int kGiftChance = 5;

const engine::Json& stageTable(const Catalogue& catalogue) { return catalogue.table("stages"); }

int pickKind(World& world, const engine::Json& kinds) { return world.pick(kinds.items()).toInt(); }

}  // namespace

// Stages 1 to 6 use chapter index 0 and stage 7 starts index 1. Clamping sends zero and negative
// input to index -1, which the null checks refuse. Members are initialised in declaration order,
// so number_ and track_ are ready before the rows that need them.
Stage::Stage(const Catalogue& catalogue, int number, int difficulty)
    : catalogue_(catalogue),
      number_(std::max(number, 0)),
      track_(std::max(difficulty, 0) - 1),
      row_(stageTable(catalogue)["stages"][number_ - 1]),
      chapter_(stageTable(catalogue)["chapters"][(number_ - 1) / kStagesPerChapter]),
      difficulty_(stageTable(catalogue)["difficulties"][track_]) {
    require(!row_.isNull() && !difficulty_.isNull() && (track_ == 0 || isBoss()));
}

// A boss costs 10, 15 or 20 stamina by difficulty, any other stage 5.
int Stage::stamina() const { return isBoss() ? kStaminaStep * (track_ + 2) : kStaminaStep; }

bool Stage::isOpenTo(const Player& player) const {
    // nextStage holds, for each track, the first stage not yet won there.
    if (number_ > player.nextStage[track_]) return false;
    // A harder track also needs this same stage won on the track just below.
    return track_ == 0 || (number_ < player.nextStage[track_ - 1] && player.level >= kHarderTracksLevel);
}

bool Stage::isWonBy(const Player& player) const { return number_ < player.nextStage[track_]; }

// A row value of 200 at 150 percent gives 300.
int Stage::scaled(const char* member, const char* percentMember) const {
    return row_[member].toInt() * difficulty_[percentMember].toInt() / 100;
}

Reply Stage::opponent() const {
    const int power = scaled("power", "power");
    const int level = row_["level"].toInt() + difficulty_["levels"].toInt();
    const int cardLevel = row_["cardLevel"].toInt() + difficulty_["cardLevels"].toInt();
    // The client takes the name from its story, in the player's language.
    return garrison(catalogue_, row_["cards"], cardLevel, power)
        .merge({{"name", ""},
                {"pic", engine::format("foe-{}.png", number_)},
                {"level", level},
                {"life", scaled("life", "power")}});
}

Granted Stage::win(Player& player, int times, int codeWhenTired) const {
    // Spending comes first, so a tired player is refused before progress or rewards change.
    player.spend(Currency::Stamina, std::int64_t{times} * stamina(), codeWhenTired);
    // Must be read before nextStage moves, or a first win would look like a repeat.
    const bool first = !isWonBy(player);
    Reward reward = first ? firstReward() : repeatedReward(times);
    // Harder tracks have bosses alone, so their progress goes from one boss to the next, three
    // stages on.
    if (first) player.nextStage[track_] += track_ == 0 ? 1 : kBossInterval;
    addFinds(reward, player, times, first);
    Granted granted = grant(player, reward);
    player.report(Event::StageWon, {.amount = times, .subject = number_});
    return granted;
}

Reward Stage::firstReward() const {
    Reward reward{.gold = scaled("gold", "reward"), .experience = scaled("experience", "reward")};
    if (isBoss()) {
        reward.cards = {row_["prize"].toInt(), chapter_["lore"].toInt()};
        reward.stone = track_ + 1;
    }
    return reward;
}

Reward Stage::repeatedReward(int times) const {
    // Ten repeats of a stage worth 40 gold pay 10 * 40 * 50 / 100 = 200. Multiplying before
    // dividing loses less to rounding.
    return {.gold = times * scaled("gold", "reward") * kRepeatedGold / 100,
            .experience = times * scaled("experience", "reward") * kRepeatedExperience / 100};
}

/// One kind of each thing, and fighters or drawings but not both: the result screen has room for no more.
void Stage::addFinds(Reward& reward, Player& player, int times, bool first) const {
    World& world = player.world;
    // Rolls once per run, so five boss runs at 20 percent make five rolls at 40 percent and find
    // two on average.
    const auto found = [&](int percent) {
        int count = 0;
        for (int run = 0; run < times; ++run) count += world.chance(isBoss() ? 2 * percent : percent);
        return count;
    };
    // A repeat has an even chance of trying for fighters; otherwise it tries for drawings. A first
    // win goes straight to the second branch, where a boss's prize cards rule drawings out.
    if (!first && world.chance(50)) {
        // The leader, who stands first, is only ever a prize.
        const engine::Json& deck = row_["cards"];
        reward.cards.assign(found(kCardChance), deck[world.random.between(1, deck.size() - 1)].toInt());
    } else if (reward.cards.empty() && player.level > kMakingLessonLevel) {
        // The tutorial teaches making with the starter's drawing, which must be the only one until then.
        reward.drawings.assign(found(kDrawingChance), pickKind(world, chapter_["drawings"]));
    }
    // Added after the choice above, which tests whether the reward has cards yet.
    reward.cards.insert(reward.cards.end(), found(kLoreChance), chapter_["lore"].toInt());
    // The check keeps an entry with a count of zero out of the reward.
    if (const int count = found(kMaterialChance); count > 0) {
        reward.materials = {{pickKind(world, chapter_["materials"]), count}};
    }
    // Adds to the stones that a first boss win has already put in the reward.
    reward.stone += found(kStoneChance);
    reward.friendGifts += found(kGiftChance);
}

}  // namespace realm
