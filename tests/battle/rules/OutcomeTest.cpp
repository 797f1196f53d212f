// Seeded battles of every mode and way of playing must end exactly as they did when their digest was recorded.
// Work on the rules' speed must change no outcome, so every number that a battle leaves, and everything its effects
// show, is folded in.
#include <bit>
#include <functional>
#include <string_view>

#include "Classes/foundation/model/CardProfile.h"
#include "tests/battle/rules/RandomDecks.h"
#include "tests/battle/rules/RulesTest.h"

namespace game {
namespace {

constexpr int kBattles = 20'000;
constexpr std::uint64_t kRecordedDigest = 10489762510975557836u;
constexpr int kRebornBattles = 5'000;
constexpr std::uint64_t kRebornDigest = 15484071647382143047u;

/// A rebirth surcharge for every star of both rebirth states, as the catalogue's grade table gives it.
constexpr const char* kRebirthGrades = R"({
    "0": {"1": {"cost": 0}, "2": {"cost": 1}, "3": {"cost": 2}, "4": {"cost": 3}, "5": {"cost": 4}},
    "1": {"1": {"cost": 2}, "2": {"cost": 3}, "3": {"cost": 4}, "4": {"cost": 5}, "5": {"cost": 6}}})";

enum class Play { Automatic, Shown, ByHand, Quick };
constexpr Play kPlays[] = {Play::Automatic, Play::Shown, Play::ByHand, Play::Quick};

class Digest {
public:
    void fold(std::uint64_t value) { value_ = (value_ ^ value) * 1099511628211u; }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037u;
};

/// Plays one seeded battle in one of the four ways and folds in every effect it shows and everything it leaves.
class SeededBattle : public BattlePresenter, public EffectPlayer {
public:
    /// Reborn: the cards carry stars and rebirth states, and so the surcharges of the grade table in force.
    SeededBattle(int seed, Digest& digest, bool reborn = false)
        : whim_(seed),
          rolls_(~static_cast<std::uint64_t>(seed)),
          play_(kPlays[seed % std::ssize(kPlays)]),
          digest_(digest),
          reborn_(reborn) {}

    void run() {
        const bool boss = whim_.between(0, 5) == 0;
        // Mostly hand-sized decks, now and then far longer ones.
        const auto deckSize = [&] { return whim_.between(0, 7) == 0 ? whim_.between(11, 60) : whim_.between(0, 10); };
        hero().deck = randomDeck(whim_, deckSize());
        enemy().deck = randomDeck(whim_, boss ? 1 : deckSize());
        if (boss) enemy().deck[0]->setStats(100'000, 900);
        if (reborn_) {
            for (const CardList* deck : {&hero().deck, &enemy().deck}) {
                for (const Ptr<Card>& card : *deck) {
                    card->star = whim_.between(0, 6);  // The grade table's five stars, and one beyond each end.
                    card->born = whim_.between(-1, 1);
                }
            }
        }
        hero().level = whim_.between(1, 60);
        enemy().level = whim_.between(1, 60);
        hero().life = hero().maxLife = whim_.between(1000, 12000);
        enemy().life = enemy().maxLife = whim_.between(1000, 12000);
        quickInRound_ = whim_.between(1, 12);

        Battle battle({.normalOrder = whim_.between(0, 1) == 0, .worldBoss = boss}, rolls_);
        battle_ = &battle;
        FightingLogic::InitData(battle);
        RoundMachine machine(battle, *this, play_ == Play::Automatic ? nullptr : this);
        machine_ = &machine;
        if (play_ != Play::ByHand) machine.startAutomatic();
        machine.start();
        while (!battle.over) movePlayer();
        foldOutcome(battle);
    }

private:
    void movePlayer() {
        const BattleRow& hand = battle_->player.hand;
        const int move = whim_.between(0, 9);
        if (move == 0) return machine_->endTurn();
        Card* card = cardAt(hand, whim_.between(0, static_cast<int>(hand.size())));
        if (!card || !machine_->playByHand(*card)) machine_->endTurn();
    }

    void foldOutcome(const Battle& battle) {
        digest_.fold(static_cast<std::uint64_t>(battle.round));
        digest_.fold(battle.outOfRounds);
        digest_.fold(static_cast<std::uint64_t>(won_));
        for (const Side* side : {&battle.player, &battle.opponent}) {
            digest_.fold(static_cast<std::uint64_t>(side->life));
            digest_.fold(static_cast<std::uint64_t>(side->budget));
            digest_.fold(static_cast<std::uint64_t>(side->drawn));
            for (const Card* card : side->deck) {
                digest_.fold(static_cast<std::uint64_t>(card->hp));
                digest_.fold(static_cast<std::uint64_t>(card->atk));
                foldStatuses(*card);
            }
            for (const BattleRow* row : {&side->hand, &side->field, &side->graveyard}) {
                digest_.fold(row->size());
                for (const Card* card : *row) digest_.fold(position(*side, card));
            }
        }
        digest_.fold(rolls_.next());
    }

    static std::uint64_t position(const Side& side, const Card* card) {
        return static_cast<std::uint64_t>(std::ranges::find(side.deck, card) - side.deck.begin());
    }

    /// A card by its side and place in the deck, so that an effect shown on another card with the same numbers counts.
    std::uint64_t identity(const Card* card) const {
        if (!card) return ~std::uint64_t{0};
        const std::uint64_t mine = position(battle_->player, card);
        return mine < battle_->player.deck.size() ? mine : (std::uint64_t{1} << 32) + position(battle_->opponent, card);
    }

    void foldStatuses(const Card& card) {
        digest_.fold(static_cast<std::uint64_t>(card.orgLife));
        digest_.fold(static_cast<std::uint64_t>(card.orgAttack));
        for (int marker = 0; marker < 64; ++marker) digest_.fold(card.has(static_cast<Marker>(marker)));
        for (int list = 0; list < kStatusListCount; ++list) {
            const auto& statuses = card.statuses(static_cast<StatusList>(list));
            digest_.fold(statuses.size());
            for (const CardStatusInfo& status : statuses) {
                digest_.fold(static_cast<std::uint64_t>(status.name));
                digest_.fold(std::bit_cast<std::uint32_t>(status.value));
                digest_.fold(status.isRatio);
                digest_.fold(static_cast<std::uint64_t>(status.rounds));
                digest_.fold(static_cast<std::uint64_t>(status.extra));
            }
        }
    }

    void actionStarted(Card& card, int skillId) override {
        digest_.fold(static_cast<std::uint64_t>(skillId));
        digest_.fold(static_cast<std::uint64_t>(card.hp));
    }
    void roundEnded(int, int) override {
        if (play_ == Play::Quick && battle_->round == quickInRound_) machine_->requestQuick();
    }
    void battleOver(bool won) override { won_ = won; }

    void applyCue(const Effect& cue) override { foldEffect(cue); }
    void play(std::vector<Effect> effects, Continuation done) override {
        for (const Effect& effect : effects) foldEffect(effect);
        done();
    }

    void foldEffect(const Effect& effect) {
        digest_.fold(static_cast<std::uint64_t>(effect.code));
        digest_.fold(static_cast<std::uint64_t>(effect.from));
        digest_.fold(static_cast<std::uint64_t>(effect.change));
        digest_.fold(static_cast<std::uint64_t>(effect.life));
        digest_.fold(static_cast<std::uint64_t>(effect.attack));
        digest_.fold(static_cast<std::uint64_t>(effect.orgLife));
        digest_.fold(static_cast<std::uint64_t>(effect.orgAttack));
        digest_.fold(static_cast<std::uint64_t>(effect.particle));
        digest_.fold(static_cast<std::uint64_t>(effect.burst));
        digest_.fold(static_cast<std::uint64_t>(effect.icon));
        digest_.fold(effect.flipped);
        digest_.fold(effect.resisted);
        digest_.fold(identity(effect.actor));
        digest_.fold(identity(effect.target));
        digest_.fold(effect.portrait ? static_cast<std::uint64_t>(*effect.portrait) : 2);
        digest_.fold(static_cast<std::uint64_t>(effect.group.size()));
        for (const Card* card : effect.group) digest_.fold(identity(card));
        digest_.fold(static_cast<std::uint64_t>(effect.direction));
        digest_.fold(static_cast<std::uint64_t>(effect.distance));
        digest_.fold(std::bit_cast<std::uint32_t>(effect.scale));
        digest_.fold(effect.sound ? std::hash<std::string_view>{}(effect.sound) : 0);
    }

    Random whim_;
    Random rolls_;
    Play play_;
    Digest& digest_;
    bool reborn_;
    int quickInRound_ = 0;
    Battle* battle_ = nullptr;
    RoundMachine* machine_ = nullptr;
    bool won_ = false;
};

class Outcomes : public RulesTest {};

TEST_F(Outcomes, SeededBattlesEndAsRecorded) {
    Digest digest;
    for (int seed = 0; seed < kBattles; ++seed) SeededBattle(seed, digest).run();
    EXPECT_EQ(digest.value(), kRecordedDigest);
}

// The plain battles' cards carry no rebirth surcharge, so these play the costs that the choice of cards, the budget
// and a play by hand read with one.
TEST_F(Outcomes, SeededBattlesOfRebornCardsEndAsRecorded) {
    CardProfile::share().setGradesJson(*Json::parse(kRebirthGrades));
    Digest digest;
    for (int seed = 0; seed < kRebornBattles; ++seed) SeededBattle(seed, digest, true).run();
    EXPECT_EQ(digest.value(), kRebornDigest);
}

}  // namespace
}  // namespace game
