// The training battles, played by the counting copy of the rules while the optimised build is made. That build then
// compiles the rules with what they counted: which way each branch goes, which skills run, what is worth inlining into
// the step loop. The counts change only how the rules' code is laid out, never what a battle gives.
//
// Most battles are played as the computer-run players and the balance runs play them: automatically, with nothing
// shown, between random decks of every size, as in the speed bench. They tell the empty presenter, although a balance
// run's keeps counts: the compiler guesses which hook a presenter's call reaches from the presenter's type, whatever
// these counts say, and battles told to a presenter that keeps counts left the rules no faster. The rest are shown,
// played by hand, made quick part-way, shown by a board that takes its time, fought against the world boss, or played
// with stars and rebirth, so that no part of the rules is taken for one that never runs. Everything is seeded: every
// build counts the same battles.
#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"
#include "tests/battle/rules/PlayOut.h"
#include "tests/battle/rules/RandomDecks.h"

namespace game {
namespace {

constexpr int kDeckSizes[] = {5, 10, 20, 40, 80};
constexpr int kDeckCards = 5120;
constexpr int kAutomaticBattles = 3000;  ///< Of each deck size.
constexpr int kWatchedBattles = 3000;

/// A surcharge for the stars of both rebirth states, as the catalogue's grade table gives them.
constexpr const char* kRebirthGrades = R"({
    "0": {"1": {"cost": 0}, "2": {"cost": 1}, "3": {"cost": 2}, "4": {"cost": 3}, "5": {"cost": 4}},
    "1": {"1": {"cost": 2}, "2": {"cost": 3}, "3": {"cost": 4}, "4": {"cost": 5}, "5": {"cost": 6}}})";

/// Battles of one deck size as the speed bench plays them: the hero's decks drawn from a few made at the start, the
/// opponent's cards assigned afresh each battle, since a battle changes them.
void playAutomatic(Random& random, int deckSize) {
    std::vector<CardList> decks(kDeckCards / deckSize);
    for (CardList& deck : decks) deck = randomDeck(random, deckSize);
    const int last = static_cast<int>(decks.size()) - 1;
    enemy().clearFightingCards();
    for (int card = 0; card < deckSize; ++card) enemy().deck.push_back(make<Card>());
    for (int battle = 0; battle < kAutomaticBattles; ++battle) {
        hero().deck = decks[random.between(0, last)];
        const CardList& opponent = decks[random.between(0, last)];
        for (int card = 0; card < deckSize; ++card) *enemy().deck[card] = *opponent[card];
        hero().level = enemy().level = 30;
        hero().life = hero().maxLife = enemy().life = enemy().maxLife = 8000;
        Battle fight({.normalOrder = random.between(0, 1) == 0}, random);
        playOut(fight);
    }
    enemy().clearFightingCards();
}

enum class Play { Shown, ByHand, Quick, ShownLater };
constexpr int kPlays = 4;

/// A battle played in one of the ways a player sees one, on a board that shows its effects at once or, later, when
/// the battle's loop comes back to it.
class WatchedBattle : public BattlePresenter, public EffectPlayer {
public:
    WatchedBattle(Random& random, Play play) : random_(random), play_(play) {}

    void run() {
        const bool boss = random_.between(0, 5) == 0;
        const auto deckSize = [&] {
            return random_.between(0, 7) == 0 ? random_.between(11, 80) : random_.between(1, 10);
        };
        hero().deck = randomDeck(random_, deckSize());
        enemy().deck = randomDeck(random_, boss ? 1 : deckSize());
        if (boss) enemy().deck[0]->setStats(100'000, 900);
        if (random_.between(0, 3) == 0) {
            for (const CardList* deck : {&hero().deck, &enemy().deck}) {
                for (const Ptr<Card>& card : *deck) {
                    card->star = random_.between(0, 6);
                    card->born = random_.between(-1, 1);
                }
            }
        }
        hero().level = random_.between(1, 60);
        enemy().level = random_.between(1, 60);
        hero().life = hero().maxLife = random_.between(1000, 12000);
        enemy().life = enemy().maxLife = random_.between(1000, 12000);
        quickInRound_ = random_.between(1, 12);

        Battle battle({.normalOrder = random_.between(0, 1) == 0, .worldBoss = boss}, random_);
        battle_ = &battle;
        FightingLogic::InitData(battle);
        RoundMachine machine(battle, *this, this);
        machine_ = &machine;
        if (play_ != Play::ByHand) machine.startAutomatic();
        machine.start();
        while (!battle.over) {
            if (pending_) {
                (*std::exchange(pending_, std::nullopt))();
            } else {
                movePlayer();
            }
        }
    }

private:
    void movePlayer() {
        const BoardRow& hand = battle_->player.hand;
        if (random_.between(0, 9) == 0) return machine_->endTurn();
        Card* card = cardAt(hand, random_.between(0, static_cast<int>(hand.size())));
        if (!card || !machine_->playByHand(*card)) machine_->endTurn();
    }

    void roundEnded(int, int) override {
        if (play_ == Play::Quick && battle_->round == quickInRound_) machine_->requestQuick();
    }
    void cardPlayed(SideId, Card&, int, Continuation landed) override { show(landed); }
    void cardExpelled(SideId, Card&, Continuation gone) override { show(gone); }
    void applyCue(const Effect&) override {}
    void play(std::vector<Effect>, Continuation done) override { show(done); }

    void show(const Continuation& done) {
        if (play_ == Play::ShownLater) {
            pending_ = done;
        } else {
            done();
        }
    }

    Random& random_;
    Play play_;
    int quickInRound_ = 0;
    std::optional<Continuation> pending_;
    Battle* battle_ = nullptr;
    RoundMachine* machine_ = nullptr;
};

}  // namespace
}  // namespace game

int main() {
    using namespace game;
    setLogSink({});
    CardProfile::share().setGradesJson(*Json::parse(kRebirthGrades));
    Random random(1);
    for (const int deckSize : kDeckSizes) playAutomatic(random, deckSize);
    for (int battle = 0; battle < kWatchedBattles; ++battle) {
        WatchedBattle(random, static_cast<Play>(battle % kPlays)).run();
    }
    releaseSingletons();
}
