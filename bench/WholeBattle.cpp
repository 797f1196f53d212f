// Whole automatic battles between random decks of a given size, without a display: the speed of the rules alone.
#include <benchmark/benchmark.h>

#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"
#include "tests/battle/rules/PlayOut.h"
#include "tests/battle/rules/RandomDecks.h"

namespace game {
namespace {

/// Spread over as many decks as the size allows.
constexpr int kDeckCards = 5120;
constexpr int kLevel = 30;
constexpr int kLife = 8000;

struct TurnCounter : BattlePresenter {
    void fieldsClosedUp() override { ++turns; }
    void battleOver(bool) override { ++turns; }  // The last turn is cut short.

    /// A skill or a normal attack. Fuller fields make more of them in a turn.
    void actionStarted(Card&, int) override { ++actions; }

    double turns = 0;
    double actions = 0;
};

void WholeBattle(benchmark::State& state) {
    setLogSink({});
    const int deckSize = static_cast<int>(state.range(0));
    const int deckCount = kDeckCards / deckSize;
    Random random(1);
    std::vector<CardList> decks(deckCount);
    for (CardList& deck : decks) deck = randomDeck(random, deckSize);

    // The opponent fights with its own cards, so each battle gives them a deck's cards afresh. They are assigned into
    // the same cards every time: building and freeing them is the opponent record's cost, not the rules'. The rules
    // do the same work as when the bench made new cards; only the bench's own set-up is cheaper, so figures from
    // before and after that change do not compare.
    enemy().clearFightingCards();
    for (int card = 0; card < deckSize; ++card) enemy().deck.push_back(make<Card>());

    TurnCounter counter;
    for ([[maybe_unused]] auto iteration : state) {
        hero().deck = decks[random.between(0, deckCount - 1)];
        const CardList& opponent = decks[random.between(0, deckCount - 1)];
        for (int card = 0; card < deckSize; ++card) *enemy().deck[card] = *opponent[card];
        hero().level = enemy().level = kLevel;
        hero().life = hero().maxLife = enemy().life = enemy().maxLife = kLife;

        Battle battle({.normalOrder = random.between(0, 1) == 0}, random);
        playOut(battle, counter);
    }
    state.counters["battles"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["turns"] = {counter.turns, benchmark::Counter::kIsRate};
    state.counters["actions"] = {counter.actions, benchmark::Counter::kIsRate};
    releaseSingletons();
}
// Ten cards first: the figure in the README.
BENCHMARK(WholeBattle)->Arg(10)->Arg(5)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
