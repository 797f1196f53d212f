/*
 * Runs small battles through RoundMachine with scripted rolls and checks the rules by exact
 * numbers: who may be paid for, when a card acts, how a battle ends. The RoundTest fixture is the
 * machine's presenter and effect player at once, so callbacks made during start(), endTurn() or
 * requestQuick() land in its vectors, which the tests read afterwards. A test sets levels and held
 * effects first, then calls begin(), then plays cards and ends turns. ShortList and the shuffle
 * are instead compared with plain vector versions of the same work.
 */
#include <filesystem>

#include "Classes/foundation/model/CardProfile.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "tests/battle/rules/RulesTest.h"

namespace game {
namespace {

using enum SkillId;
using testing::ElementsAre;

// Life far above the damage dealt here, so that a test can subtract exact hits from it.
constexpr int kTough = 1'000'000;
// Above any budget reached in the tests that use it, so these cards stay in the hand and leave the
// budget unspent.
constexpr int kTooDear = 99;

// Makes a new card on each pass, so the copies are equal in stats but separate objects; a count of
// zero gives an empty deck.
CardList copies(int count, int life, int attack, int cost) {
    CardList cards;
    while (std::ssize(cards) < count) cards.push_back(makeCard(life, attack, cost));
    return cards;
}

TEST(ShortListTest, TakingOutAnItemClosesUpTheOnesAfterItInOrder) {
    // Every place of every length, by both ways of taking an item out.
    for (int length = 1; length <= kRowSize; ++length) {
        for (int place = 0; place < length; ++place) {
            ShortList<int> erased;
            std::vector<int> expected;
            for (int item = 0; item < length; ++item) {
                // Items start at 10 so that an item cannot be mistaken for its own index.
                erased.push_back(10 + item);
                if (item != place) expected.push_back(10 + item);
            }
            ShortList<int> taken = erased;
            const std::string where = "length " + std::to_string(length) + ", place " + std::to_string(place);
            // The returned iterator stands at the freed place, which now holds the next item, or
            // is the end if the last one went.
            EXPECT_EQ(erased.erase(erased.begin() + place), erased.begin() + place) << where;
            EXPECT_EQ(std::vector<int>(erased.begin(), erased.end()), expected) << where;
            EXPECT_EQ(taken.take(place), 10 + place) << where;
            EXPECT_EQ(std::vector<int>(taken.begin(), taken.end()), expected) << where;
            taken.push_back(99);
            EXPECT_EQ(taken.back(), 99) << where << ": a place freed at the end is the list's again";
            EXPECT_EQ(taken.size(), length) << where;
        }
    }
}

/// Decks are dealt unshuffled, and every roll is the lowest.
class RoundTest : public RulesTest, public BattlePresenter, public EffectPlayer {
protected:
    RoundTest() {
        random_.lowestWhenSpent = true;
        hero().life = hero().maxLife = enemy().life = enemy().maxLife = kTough;
    }

    // Deals the two decks and runs the machine up to its first stop. The decks must be in the
    // records before InitData deals them, and battle_ must exist before machine_ is built on it.
    // The reference returned is to the fixture's own battle.
    Battle& begin(CardList own, CardList foes, BattleOptions options = {}) {
        hero().deck = std::move(own);
        enemy().deck = std::move(foes);
        battle_.emplace(options, random_);
        FightingLogic::InitData(*battle_);
        machine_.emplace(*battle_, *this, this);
        machine_->start();
        return *battle_;
    }

    // Effects normally finish inside play(), so each call also runs the opponent's part and comes
    // back at the hero's next turn or at the end of the battle.
    void endTurns(int count) {
        for (int i = 0; i < count; ++i) machine_->endTurn();
    }

    void actionStarted(Card&, int skillId) override { actions_.push_back(skillId); }
    void roundEnded(int, int) override { ++rounds_; }
    void battleOver(bool won) override { results_.push_back(won); }
    void applyCue(const Effect& cue) override { cues_.push_back(cue.code); }
    void play(std::vector<Effect>, Continuation done) override {
        // Stored before done() runs, because done() can lead to another play() within it; storing
        // afterwards would overwrite the newer continuation with this finished one.
        pending_ = done;
        if (!holdEffects_) done();
    }

    // The battle is built on the random source and the machine on the battle; members are
    // destroyed in reverse, so this order takes each one down before what it was built on.
    ScriptedRandom random_;
    std::optional<Battle> battle_;
    std::optional<RoundMachine> machine_;
    std::vector<int> actions_;
    std::vector<bool> results_;
    std::vector<EffectCode> cues_;
    int rounds_ = 0;
    // Set this before begin(), since start() may already play effects. The test must then call
    // pending_ itself to let the machine go on.
    bool holdEffects_ = false;
    Continuation pending_;
};

// A larger set wins over a fuller one, then the higher total wins, and equal totals go to the
// earlier cards. With budget 9 the costs 9, 4+5 and 3+6 all fit exactly, and 4+5 is taken. With
// budget 99 all five cards would fit, yet four are chosen, the dearest ones. Attack decides
// between single cards of equal cost.
TEST_F(RoundTest, TheChoiceFillsTheBudget) {
    const struct {
        int budget;
        std::vector<std::pair<int, int>> hand;  // Cost and attack.
        std::vector<int> chosen;
        int played;  // The first of the chosen that the budget pays for alone; -1 for none.
    } cases[] = {
        {10, {{3, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, {0, 1, 2}, 0},
        {9, {{9, 1}, {4, 1}, {3, 1}, {5, 1}, {6, 1}}, {1, 3}, 1},
        {99, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {1, 2, 3, 4}, 1},
        {2, {{3, 1}, {4, 1}}, {}, -1},
        {5, {{4, 10}, {4, 30}}, {1}, 1},
        {4, {{3, 50}, {4, 20}, {4, 30}}, {1}, 1},
        {5, {{7, 1}, {-3, 1}}, {0, 1}, 1},  // Together within the budget, though the first alone is not.
        {10, {{1, 1}, {1, 1}, {9, 1}, {2, 1}, {9, 1}}, {0, 1, 3}, 0},  // The larger set, though a pair costs more.
        {40000, {{30000, 1}, {9000, 1}, {9500, 1}}, {0, 2}, 0},        // Totals beyond 16 bits.
        {5, {{0, 1}, {0, 1}, {6, 1}, {6, 1}, {6, 1}}, {0}, 0},         // No set that costs nothing.
        {-1, {{3, 1}, {0, 5}}, {1}, -1},                               // Chosen by its attack, but over the budget.
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "budget " << row.budget);
        Side side{.budget = row.budget};
        for (const auto& [cost, attack] : row.hand) side.hand.push_back(dealt(side, makeCard(1, attack, cost)));
        // Turns a card into its index in the hand; a card that is not there gives the hand's size,
        // which matches no expected index.
        const auto place = [&](const Card* card) {
            return static_cast<int>(std::ranges::find(side.hand, card) - side.hand.begin());
        };
        std::vector<int> chosen;
        for (const Card* card : FightingLogic::FightingAI(side)) chosen.push_back(place(card));
        EXPECT_EQ(chosen, row.chosen);

        const FightingLogic::Play play = FightingLogic::nextPlay(side);
        if (row.played < 0) {
            EXPECT_EQ(play.card, nullptr);
            // Leaves before row.played, here -1, is used as an index.
            continue;
        }
        ASSERT_NE(play.card, nullptr);
        EXPECT_EQ(std::pair(place(play.card), play.place), std::pair(row.played, row.played));
        EXPECT_EQ(play.cost, row.hand[row.played].first);
    }
}

TEST_F(RoundTest, TheChoicePaysTheRebirthSurcharge) {
    // The surcharge of 3 raises the first card from 5 to 8, over the budget of 6. Without it that
    // card would win as the dearer single, so the choice of the 4 shows that the surcharge counts.
    CardProfile::share().setGradesJson(*Json::parse(R"({"1": {"5": {"cost": 3}}})"));
    Side side{.budget = 6};
    const Ptr<Card> reborn = makeCard(1, 1, 5);
    reborn->star = 5;
    reborn->born = 1;
    for (const Ptr<Card>& card : {reborn, makeCard(1, 1, 4)}) side.hand.push_back(dealt(side, card));
    const ShortList<Card*> choice = FightingLogic::FightingAI(side);
    ASSERT_EQ(choice.size(), 1);
    EXPECT_EQ(choice[0], side.hand[1]) << "the reborn card costs 8";
}

TEST_F(RoundTest, ASideLandsTheFirstCardOfTheChoiceThatItsBudgetPaysFor) {
    // Together the two cost 4 of the budget of 5, but the first alone costs 7: the cheap one lands first, and then
    // the other fits.
    enemy().level = 0;
    const Ptr<Card> dear = makeCard(1, 1, 7);
    const Ptr<Card> rebate = makeCard(1, 1, -3);
    const Battle& battle = begin(copies(1, 1, 0, 1), {dear, rebate}, {.normalOrder = false});
    // The field points to the very cards of the record, so comparing addresses checks the order of
    // landing.
    EXPECT_EQ(std::vector<Card*>(battle.opponent.field.begin(), battle.opponent.field.end()),
              (std::vector<Card*>{rebate.get(), dear.get()}));
    // 5 + 3 for the card of cost -3 makes 8, and 8 - 7 leaves 1.
    EXPECT_EQ(battle.opponent.budget, 1);
}

// The starts fit 5 + level / 3: 15 for level 30 and 35 for level 90. Each round adds 1 until the
// budget is 15 above its start, so after 21 turns the sides stand at 30 and 50, not 36 and 56.
TEST_F(RoundTest, BudgetsFollowEachSidesLevelUpToItsCap) {
    hero().level = 30;
    enemy().level = 90;
    const Battle& battle = begin(copies(1, 1, 0, 1), copies(1, 1, 0, kTooDear));
    const auto budgets = [&] { return std::pair(battle.player.budget, battle.opponent.budget); };
    EXPECT_EQ(budgets(), std::pair(15, 35));
    endTurns(1);
    EXPECT_EQ(budgets(), std::pair(16, 36));
    endTurns(20);
    EXPECT_EQ(budgets(), std::pair(30, 50));
}

TEST_F(RoundTest, ACardSleepsARoundAndThenUsesItsUnlockedSlots) {
    const Ptr<Card> card = makeCard(kTough, 100, 3, {SKHoldStrength, SKSneak, SKFireball});
    card->skills[2].unlockLevel = 5;
    Battle& battle = begin({card, makeCard(1, 1, 3), makeCard(1, 1, 1)}, copies(1, 1, 0, kTooDear));
    ASSERT_TRUE(machine_->playByHand(*battle.player.hand[0]));
    EXPECT_FALSE(machine_->playByHand(*battle.player.hand[0])) << "2 of 5 are left";
    endTurns(1);
    EXPECT_EQ(enemy().life, kTough);

    // Drops what was recorded up to the first waking turn, so the list below covers just the next
    // three turns.
    actions_.clear();
    endTurns(3);
    EXPECT_THAT(actions_, ElementsAre(61, 37, 0, 37, 0, 61, 37, 0));
    // Attack 100 raised by 35% hits for 135; raised again from there it is 182.25, cut to 182.
    EXPECT_EQ(enemy().life, kTough - 135 - 135 - 182);
    EXPECT_THAT(cues_, ElementsAre(EffectCode::EndStealth));
    // The raises do not stay in the card: after a hit of 182 its attack reads 100 again.
    EXPECT_EQ(card->atk, 100);
}

TEST_F(RoundTest, StealthOutlastsTheSleepAndTheFirstWakingRound) {
    Battle& battle = begin({makeCard(100, 0, 1, {SKSneak}), makeCard(1, 1, 1)}, {makeCard(100, 10, 1, {SkSwift})});
    Card& sneak = *battle.player.hand[0];
    machine_->playByHand(sneak);
    endTurns(2);
    EXPECT_EQ(sneak.hp, 100);
    endTurns(1);
    EXPECT_EQ(sneak.hp, 90);
}

// The opponent lands one of its five cards in its first move and draws nothing, which leaves four.
// In the next round it draws two and lands one: 7 drawn less 2 landed makes 5 in the hand. The one
// point of damage comes from the card that landed first.
TEST_F(RoundTest, AnOpponentMovingFirstDrawsOnlyBeforeItAttacks) {
    const Battle& battle = begin(copies(1, 1, 0, 1), copies(8, 1, 1, 5), {.normalOrder = false});
    EXPECT_TRUE(machine_->awaitsPlayer());
    EXPECT_EQ(battle.opponent.hand.size(), 4);
    endTurns(1);
    EXPECT_EQ(battle.opponent.hand.size(), 5);
    EXPECT_EQ(battle.opponent.drawn, 7);
    EXPECT_EQ(hero().life, kTough - 1);
}

TEST_F(RoundTest, ACardExpelledPastAFullHandIsDrawnAgain) {
    Battle& battle = begin({makeCard(kTough, 1, 1, {SKExpel}), makeCard(1, 1, 1)}, copies(6, 100, 0, 5));
    Card* first = battle.opponent.deck[0];
    machine_->playByHand(*battle.player.hand[0]);
    endTurns(2);
    // The card is at the back of both rows: drawing leaves it in the deck and only moves the drawn
    // count on, so an expelled card can be put behind the rest and reached again.
    EXPECT_EQ(battle.opponent.deck.back(), first);
    EXPECT_EQ(battle.opponent.hand.back(), first);
    // It returns with the hit of 1 it took on the field.
    EXPECT_EQ(first->hp, 99);
}

// The hero's cards have no id to tell them apart, so burial has to go by the card object. Matching
// by id would take the second and third for the first and bury one instead of three.
TEST_F(RoundTest, CardsWithoutIdsAreEachBuriedOnce) {
    const Battle& battle = begin(copies(3, 1, 0, 1), copies(3, kTough, 5, 1));
    machine_->startAutomatic();
    EXPECT_EQ(battle.player.graveyard.size(), 3u);
    EXPECT_THAT(results_, ElementsAre(false));
}

// The hero starts with 5 and his only card costs 12, so he can win only if the budget keeps
// growing while the round number stands still.
TEST_F(RoundTest, AQuickBattleFreezesRoundAndGraveyardsYetOutgrowsAStall) {
    const Battle& battle = begin(copies(1, kTough, 50, 12), copies(1, 100, 0, 1));
    machine_->requestQuick();
    EXPECT_THAT(results_, ElementsAre(true));
    EXPECT_EQ(battle.round, 1);
    EXPECT_EQ(battle.player.budget, 12);
    EXPECT_TRUE(battle.opponent.graveyard.empty());
}

TEST_F(RoundTest, ABattleThatNobodyCanWinIsLost) {
    begin(copies(1, 1, 1, kTooDear), copies(1, 1, 1, kTooDear));
    // A single call carries the battle to the round limit, as neither hand can be paid for.
    endTurns(1);
    EXPECT_THAT(results_, ElementsAre(false));
    EXPECT_EQ(rounds_, RoundMachine::kRoundLimit - 1) << "the last round has no end of its own";
}

TEST_F(RoundTest, AQuickRequestWaitsForTheRunningAction) {
    holdEffects_ = true;
    const Battle& battle = begin(copies(1, kTough, 10, 1), {makeCard(10, 1, 1, {SKHeroic})}, {.normalOrder = false});
    machine_->requestQuick();
    EXPECT_FALSE(battle.quick);
    EXPECT_TRUE(results_.empty());
    // Each call finishes one held batch of effects; the first leads to a second batch, and only
    // after that one does the quick request take hold and play the battle out.
    pending_();
    pending_();
    EXPECT_TRUE(battle.quick);
    EXPECT_THAT(results_, ElementsAre(true));
}

TEST_F(RoundTest, AgainstTheBossInspiredCardsStrikeAtOnce) {
    // The process id keeps test processes running side by side out of each other's settings.
    const std::string folder = testing::TempDir() + "inspired-" + std::to_string(getpid()) + "/";
    files::setFolders(folder, folder);
    settings().setBool("gems_boss", true);
    settings().setBool("gold_boss", true);
    CardList own = copies(4, 1000, 1000, 30);
    // The marked card is left out of the deal, hence three cards in the deck instead of four.
    own[2]->re = true;
    Battle& battle = begin(own, copies(1, kTough, 0, 20), {.worldBoss = true});
    ASSERT_EQ(battle.player.deck.size(), 3u);
    machine_->playByHand(*battle.player.hand[0]);
    machine_->playByHand(*battle.player.hand[0]);
    endTurns(1);
    // Two cards of attack 1000 strike for 1200 each in the round they land, with the settings
    // above switched on.
    EXPECT_EQ(enemy().deck[0]->hp, kTough - 2400);
    EXPECT_EQ(battle.player.budget, FightingLogic::kWorldBossBudget - 60);
    // The settings are shared, so they are let go here lest the two switches reach later tests.
    Settings::releaseShare();
    std::filesystem::remove_all(folder);
}

using DealTest = RulesTest;

/// The cards' catalogue ids, which the deal leaves as they are.
std::vector<std::string> listIds(const BattleRow& deck) {
    std::vector<std::string> ids;
    for (const Card* card : deck) ids.push_back(card->list_id);
    return ids;
}

// The reference for the deal: slow, but plain to check. It makes one roll per card, the last one
// included, so a second deck shuffled from the same Random starts where the deal would start it.
std::vector<std::string> plainlyShuffled(Random& random, std::vector<std::string> left) {
    std::vector<std::string> deck;
    while (!left.empty()) {
        const auto drawn = left.begin() + random.between(0, static_cast<int>(std::ssize(left)) - 1);
        deck.push_back(*drawn);
        left.erase(drawn);
    }
    return deck;
}

TEST_F(DealTest, EachCardIsDrawnFromThoseLeftWhichKeepTheirOrderAndTheOpponentsAreNumbered) {
    for (const int size : {1, 2, 7, 63, 64, 65, 127, 128, 129, 256, 257, 300}) {
        std::vector<std::string> own;
        std::vector<std::string> foes;
        hero().deck.clear();
        enemy().deck.clear();
        for (int position = 0; position < size; ++position) {
            own.push_back(format("own {}", position));
            foes.push_back(format("foe {}", position));
            hero().deck.push_back(makeCard(1, 1));
            hero().deck.back()->list_id = own.back();
            enemy().deck.push_back(makeCard(1, 1));
            enemy().deck.back()->list_id = foes.back();
        }
        Random random(size);
        Battle battle({}, random);
        FightingLogic::InitData(battle);

        // The same seed repeats the deal's rolls. The hero's deck must be shuffled first, as
        // InitData deals it first and the opponent's rolls follow on.
        Random same(size);
        EXPECT_EQ(listIds(battle.player.deck), plainlyShuffled(same, own)) << size << " cards";
        EXPECT_EQ(listIds(battle.opponent.deck), plainlyShuffled(same, foes)) << size << " cards";
        // The opponent's cards are numbered in the record's order, across every carry that the sizes reach.
        for (int position = 0; position < size; ++position) {
            // Read from the record, which keeps its order while the battle's deck is shuffled;
            // position 99 has id 10099 and position 100 has 10100.
            ASSERT_EQ(enemy().deck[position]->id, std::to_string(10000 + position)) << size << " cards";
        }
    }
}

}  // namespace
}  // namespace game
