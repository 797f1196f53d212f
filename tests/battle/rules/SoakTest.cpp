// Seeded random battles of every mode, with the invariants checked whenever the machine speaks.
#include "tests/battle/rules/RandomDecks.h"
#include "tests/battle/rules/RulesTest.h"

namespace game {
namespace {

// Must divide evenly by kShards, or the integer divisions in the test would leave seeds out:
// 100'000 / 20 gives each shard 5000 seeds, and shard 3 takes 15000 to 19999.
constexpr int kBattles = kUnderSanitizer ? 5'000 : 100'000;
// The step loop is flattened into one body, in which the address sanitizer gives every local a slot of its own.
constexpr std::ptrdiff_t kStackAllowance = (kUnderSanitizer ? 512 : 16) * 1024;
constexpr int kShards = 20;
constexpr int kReplayEvery = 10;

// Throws instead of using a gtest assertion, because the checks run deep inside callbacks of the
// machine: the exception unwinds through the machine to the test, which adds the seed.
void require(bool holds, const char* invariant) {
    if (!holds) throw std::logic_error(invariant);
}

int occurrences(const auto& row, const Card* card) { return static_cast<int>(std::ranges::count(row, card)); }

/// Plays one battle as a display and a player would, and folds all that it sees into one number.
class Watcher : public BattlePresenter, public EffectPlayer {
public:
    /// A deferring watcher answers continuations later, as animations do; the other at once.
    Watcher(std::uint64_t seed, bool defers) : whim_(seed), rolls_(~seed), defers_(defers) {}

    std::uint64_t run() {
        // Callbacks compare their own frame address with this one to measure how deep the machine
        // has nested. The subtraction in checkAll counts on a stack that grows downwards.
        stackBase_ = static_cast<const char*>(__builtin_frame_address(0));
        setUp();
        // Copied by value, since the pointers in the deck would show any change on both sides of
        // the later comparison.
        std::vector<Card> before;
        for (const Card* card : hero().deck) before.push_back(*card);

        FightingLogic::InitData(*battle_);
        machine_.emplace(*battle_, *this, this);
        machine_->start();
        while (!battle_->over) {
            // The slot is emptied before the call, because the continuation may report something
            // that defers the next one, and answer() refuses a second while one is pending.
            if (pending_) {
                (*std::exchange(pending_, {}))();
            } else {
                require(machine_->awaitsPlayer(), "the battle never stalls");
                movePlayer();
            }
        }

        require(ends_ == 1 && !pending_, "one end");
        require(hero().life == battle_->player.life && enemy().life == battle_->opponent.life, "lives are in step");
        for (std::size_t i = 0; i < before.size(); ++i) {
            require(before[i] == *hero().deck[i], "the profile's deck is unchanged");
        }
        return trace_;
    }

private:
    void setUp() {
        const bool boss = whim_.between(0, 4) == 0;
        hero().deck = randomDeck(whim_, whim_.between(0, 10));
        enemy().deck = randomDeck(whim_, boss ? 1 : whim_.between(0, 10));
        if (boss) enemy().deck[0]->setStats(100'000, 900);
        hero().level = whim_.between(1, 60);
        enemy().level = whim_.between(1, 60);
        hero().life = hero().maxLife = whim_.between(1000, 12000);
        enemy().life = enemy().maxLife = whim_.between(1000, 12000);
        skipsInRound_ = whim_.between(1, 24);
        battle_.emplace(BattleOptions{.normalOrder = whim_.between(0, 1) == 0, .worldBoss = boss}, rolls_);
    }

    void movePlayer() {
        const BoardRow& hand = battle_->player.hand;
        const int move = whim_.between(0, 19);
        if (move == 0) return machine_->requestQuick();
        if (move <= 3) return machine_->startAutomatic();
        // The index may equal the hand's size, one past the last card. Finding no card there, or
        // having the card refused, ends the turn, so a failed move still carries the battle on.
        Card* card = cardAt(hand, whim_.between(0, static_cast<int>(hand.size())));
        if (!card || !machine_->playByHand(*card)) machine_->endTurn();
    }

    // Multiplying after each xor makes the order count as well as the values. The cast keeps a
    // negative value from spreading its sign over the upper half: -1 enters as 4294967295.
    void note(int value) { trace_ = (trace_ ^ static_cast<unsigned>(value)) * 1099511628211u; }

    void check(const Side& side) {
        require(std::ssize(side.hand) <= kRowSize && std::ssize(side.field) <= kRowSize, "rows hold at most five");
        require(side.life >= 0 && side.budget >= 0, "life and budget are never negative");
        note(side.life);
        // The deck keeps its cards for the whole battle, and `drawn` tells how many from its front
        // have left the pile. With drawn at 3, the card at position 3 still counts as in the pile,
        // while the one at position 1 must be found in a row if it lives.
        for (int position = 0; const Card* card : side.deck) {
            const int places =
                (position++ >= side.drawn) + occurrences(side.hand, card) + occurrences(side.field, card);
            require(card->hp > 0 ? places == 1 : places <= 1, "a living card is in exactly one place");
            require(occurrences(side.graveyard, card) == card->inGraveyard, "a card is buried at most once");
            require(!card->inGraveyard || card->hp == 0, "the buried are dead");
            require(card->hp >= 0 && card->atk >= 0, "life and attack are never negative");
        }
    }

    // battleOver calls this before it counts the end, so the final report passes and a later
    // round, action or second end does not.
    void checkAll() {
        require(ends_ == 0, "nothing follows the end");
        require(stackBase_ - static_cast<const char*>(__builtin_frame_address(0)) < kStackAllowance,
                "the stack does not grow");
        check(battle_->player);
        check(battle_->opponent);
    }

    // Answering at once re-enters the machine from inside its own callback, which is where a
    // recursive machine would pile up frames; a deferred answer waits for the loop in run().
    void answer(Continuation next) {
        require(!pending_, "one continuation at a time");
        if (defers_) {
            pending_ = next;
        } else {
            next();
        }
    }

    void cardPlayed(SideId, Card&, int, Continuation landed) override { answer(landed); }
    void cardExpelled(SideId, Card&, Continuation gone) override { answer(gone); }
    void actionStarted(Card&, int skillId) override {
        require(!std::exchange(acting_, true), "every dispatch is reported");
        note(skillId);
    }
    void actionFinished() override {
        require(std::exchange(acting_, false), "one report per dispatch");
        checkAll();
    }
    void roundEnded(int, int) override {
        checkAll();
        if (battle_->round == skipsInRound_) machine_->requestQuick();
    }
    void battleOver(bool won) override {
        require(!acting_, "every dispatch is reported");
        checkAll();
        note(won);
        ++ends_;
    }

    void applyCue(const Effect& cue) override { require(cue.isCue(), "only cues arise between actions"); }
    void play(std::vector<Effect> effects, Continuation done) override {
        require(!battle_->quick && !effects.empty(), "a quick battle plays nothing");
        for (const Effect& effect : effects) {
            require(effect.target || effect.actor || effect.portrait || effect.sound, "an effect has a subject");
            note(static_cast<int>(effect.code));
            note(effect.change);
        }
        answer(done);
    }

    Random whim_;
    // Seeded apart from whim_, so the number of rolls a battle consumes does not shift the
    // watcher's own choices.
    Random rolls_;
    bool defers_;
    int skipsInRound_ = 0;
    std::optional<Battle> battle_;
    std::optional<RoundMachine> machine_;
    std::optional<Continuation> pending_;
    const char* stackBase_ = nullptr;
    std::uint64_t trace_ = 0;
    bool acting_ = false;
    int ends_ = 0;
};

class SoakTest : public RulesTest, public testing::WithParamInterface<int> {};

TEST_P(SoakTest, EveryBattleEndsSoundly) {
    const int first = GetParam() * kBattles / kShards;
    for (int seed = first; seed < first + kBattles / kShards; ++seed) {
        try {
            const std::uint64_t trace = Watcher(seed, false).run();
            // The replay answers later instead of at once. Equal traces show that the timing of
            // answers changes neither the course of a battle nor its reports.
            if (seed % kReplayEvery == 0) require(trace == Watcher(seed, true).run(), "equal seeds give equal traces");
        } catch (const std::logic_error& broken) {
            FAIL() << "seed " << seed << " breaks: " << broken.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, SoakTest, testing::Range(0, kShards));

}  // namespace
}  // namespace game
