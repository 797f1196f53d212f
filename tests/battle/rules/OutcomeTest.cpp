// Seeded battles of every mode and way of playing must end exactly as they did when their digest was recorded.
// Work on the rules' speed must change no outcome, so every number that a battle leaves, and everything its effects
// show, is folded in. A third set of battles, of wider decks and ways of playing, also holds what its presenter is
// told and what outlives it.
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "Classes/battle/rules/ModeConditionData.h"
#include "Classes/foundation/model/CardProfile.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "tests/battle/rules/RandomDecks.h"
#include "tests/battle/rules/RulesTest.h"

namespace game {
namespace {

constexpr int kBattles = 20'000;
constexpr std::uint64_t kRecordedDigest = 10489762510975557836u;
constexpr int kRebornBattles = 5'000;
constexpr std::uint64_t kRebornDigest = 15484071647382143047u;
constexpr int kWideBattles = 40'000;
/// What those leave, what their effects show, what their presenter is told, what outlives them, and what the tower's
/// conditions make of them.
constexpr std::uint64_t kWideOutcome = 10291948883427033008u, kWideEffects = 13298614263319962689u,
                        kWideHooks = 13341856709208294845u, kWideRecord = 17487363378555801941u,
                        kWideConditions = 17984183493053796534u;

/// A rebirth surcharge for every star of both rebirth states, as the catalogue's grade table gives it.
constexpr const char* kRebirthGrades = R"({
    "0": {"1": {"cost": 0}, "2": {"cost": 1}, "3": {"cost": 2}, "4": {"cost": 3}, "5": {"cost": 4}},
    "1": {"1": {"cost": 2}, "2": {"cost": 3}, "3": {"cost": 4}, "4": {"cost": 5}, "5": {"cost": 6}}})";

/// The later ways wait with a display's continuations, or a landing's, until the machine has stopped.
enum class Play { Automatic, Shown, ByHand, Quick, ShownLater, ByHandLater, QuickLater, Tutorial };
constexpr Play kPlays[] = {Play::Automatic, Play::Shown, Play::ByHand, Play::Quick};

class Digest {
public:
    void fold(std::uint64_t value) { value_ = (value_ ^ value) * 1099511628211u; }
    void fold(std::string_view text) { fold(std::hash<std::string_view>{}(text)); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037u;
};

/// Everything that an effect shows, with its cards by the battle's own identity of them.
template <class Identity>
void foldEffect(Digest& digest, const Effect& effect, const Identity& identity) {
    digest.fold(static_cast<std::uint64_t>(effect.code));
    digest.fold(static_cast<std::uint64_t>(effect.from));
    digest.fold(static_cast<std::uint64_t>(effect.change));
    digest.fold(static_cast<std::uint64_t>(effect.life));
    digest.fold(static_cast<std::uint64_t>(effect.attack));
    digest.fold(static_cast<std::uint64_t>(effect.orgLife));
    digest.fold(static_cast<std::uint64_t>(effect.orgAttack));
    digest.fold(static_cast<std::uint64_t>(effect.particle));
    digest.fold(static_cast<std::uint64_t>(effect.burst));
    digest.fold(static_cast<std::uint64_t>(effect.icon));
    digest.fold(effect.flipped);
    digest.fold(effect.resisted);
    digest.fold(identity(effect.actor));
    digest.fold(identity(effect.target));
    digest.fold(effect.portrait ? static_cast<std::uint64_t>(*effect.portrait) : 2);
    digest.fold(static_cast<std::uint64_t>(effect.group.size()));
    for (const Card* card : effect.group) digest.fold(identity(card));
    digest.fold(static_cast<std::uint64_t>(effect.direction));
    digest.fold(static_cast<std::uint64_t>(effect.distance));
    digest.fold(std::bit_cast<std::uint32_t>(effect.scale));
    digest.fold(effect.sound ? std::hash<std::string_view>{}(effect.sound) : 0);
}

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
        const BoardRow& hand = battle_->player.hand;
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
            const auto foldRow = [&](const auto& row) {
                digest_.fold(row.size());
                for (const Card* card : row) digest_.fold(position(*side, card));
            };
            foldRow(side->hand);
            foldRow(side->field);
            foldRow(side->graveyard);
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
        game::foldEffect(digest_, effect, [this](const Card* card) { return identity(card); });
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

constexpr Play kWidePlays[] = {Play::Automatic,   Play::Shown, Play::ShownLater, Play::ByHand,
                               Play::ByHandLater, Play::Quick, Play::QuickLater, Play::Tutorial};

/// The wider battles below fold apart what a battle leaves, what its effects show, what its presenter is told, what
/// outlives it in the profile and the opponent record, and what the tower's conditions make of it.
struct WideDigests {
    Digest outcome, effects, hooks, record, conditions;
};

/// How often the wider battles reached each of the cases they are there for.
struct Reached {
    int expelled = 0, toHand = 0, toDeck = 0, raised = 0, buried = 0, quick = 0, outOfRounds = 0, boss = 0,
        deferred = 0, won = 0, longDecks = 0, opponentAgain = 0;
};

/// Every field of a card that a battle may read or leave changed.
void foldCard(Digest& d, const Card& card) {
    d.fold(card.id);
    d.fold(card.list_id);
    for (int v : {card.level, card.exp, card.hp, card.atk, static_cast<int>(card.race), card.star, card.cost, card.type,
                  card.born, card.orgLife, card.orgAttack, card.extraLife, card.shieldCharges}) {
        d.fold(static_cast<std::uint64_t>(v));
    }
    d.fold(card.bor);
    d.fold(card.re);
    d.fold(card.ready);
    d.fold(card.inGraveyard);
    for (const SkillSlot& slot : card.skills) {
        d.fold(static_cast<std::uint64_t>(slot.id));
        d.fold(static_cast<std::uint64_t>(slot.unlockLevel));
        d.fold(static_cast<std::uint64_t>(slot.cooldown));
    }
    for (int kind = 1; kind <= 8; ++kind) d.fold(static_cast<std::uint64_t>(card.trainingLevel(kind)));
    for (int marker = 0; marker < 64; ++marker) d.fold(card.has(static_cast<Marker>(marker)));
    for (int list = 0; list < kStatusListCount; ++list) {
        const auto& statuses = card.statuses(static_cast<StatusList>(list));
        d.fold(static_cast<std::uint64_t>(statuses.size()));
        d.fold(card.has(static_cast<StatusList>(list)));
        for (const CardStatusInfo& status : statuses) {
            d.fold(static_cast<std::uint64_t>(status.name));
            d.fold(std::bit_cast<std::uint32_t>(status.value));
            d.fold(status.isRatio);
            d.fold(static_cast<std::uint64_t>(status.rounds));
            d.fold(static_cast<std::uint64_t>(status.extra));
        }
    }
    d.fold(card.hasStatuses());
    d.fold(card.hasAbilities());
}

/// Markers, statuses, damage and cooldowns that a card may carry into a battle.
void preset(Random& whim, Card& card) {
    if (whim.between(0, 2) != 0) return;
    for (int i = whim.between(0, 5); i > 0; --i) card.set(static_cast<Marker>(whim.between(0, 42)));
    for (int i = whim.between(0, 3); i > 0; --i) {
        const auto list = static_cast<StatusList>(whim.between(0, kStatusListCount - 1));
        card.add(list, {static_cast<Status>(whim.between(0, 21)), static_cast<float>(whim.between(0, 60)) / 100,
                        whim.between(0, 1) == 0, whim.between(0, 3), whim.between(0, 200)});
    }
    if (whim.between(0, 4) == 0) card.add(StatusList::AttackDebuff, kChilled);
    if (whim.between(0, 4) == 0) card.add(StatusList::Control, kParalysed);
    if (whim.between(0, 3) == 0) card.hp = whim.between(0, 2) == 0 ? 0 : card.hp / 2;
    if (whim.between(0, 3) == 0) card.atk = card.atk * 3 / 2;
    for (SkillSlot& slot : card.skills) slot.cooldown = whim.between(0, 3) == 0 ? whim.between(1, 3) : 0;
    card.ready = whim.between(0, 1) == 0;
    card.inGraveyard = whim.between(0, 5) == 0;
    card.extraLife = whim.between(0, 3) == 0 ? whim.between(0, 500) : 0;
    card.shieldCharges = whim.between(0, 5) == 0 ? whim.between(0, 3) : 0;
}

/// Plays one seeded battle of decks that the digests above never hold, in one of eight ways: long decks, loan marks,
/// training, stars and rebirth, cards that come with markers, statuses, cooldowns and damage or dead, the world boss
/// with its inspirations, and the opponent record's cards fighting again as the last battle left them. Its display
/// may wait before it calls a continuation, calls one twice, and sends commands while the machine waits on it.
class WideBattle : public BattlePresenter, public EffectPlayer {
public:
    /// The record keeps the last opponent's cards, for a later battle to fight with.
    WideBattle(int seed, WideDigests& digests, Reached& reached, CardList& record)
        : seed_(seed),
          whim_(seed * 7919 + 13),
          rolls_(~static_cast<std::uint64_t>(seed) * 31),
          play_(kWidePlays[seed % std::ssize(kWidePlays)]),
          d_(digests),
          reached_(reached),
          record_(record) {}

    void run() {
        const bool boss = whim_.between(0, 5) == 0;
        const auto deckSize = [&] { return whim_.between(0, 3) == 0 ? whim_.between(11, 80) : whim_.between(0, 10); };
        hero().deck = randomDeck(whim_, deckSize());
        for (int n = 0; const Ptr<Card>& card : hero().deck) {
            card->id = format("h{}", n++);
            card->re = whim_.between(0, 7) == 0;
            card->bor = whim_.between(0, 7) == 0;
            // The arguments of a call are evaluated in no fixed order, so the level is drawn first, apart.
            const int level = whim_.between(0, 3);
            card->setTrainingLevel(whim_.between(1, 8), level);
            card->star = whim_.between(0, 6);
            card->born = whim_.between(-1, 1);
            preset(whim_, *card);
        }
        if (!boss && !record_.empty() && whim_.between(0, 2) == 0) {
            enemy().deck = record_;
            ++reached_.opponentAgain;
        } else {
            enemy().deck = randomDeck(whim_, boss ? 1 + (whim_.between(0, 4) == 0) : deckSize());
            for (const Ptr<Card>& card : enemy().deck) {
                card->star = whim_.between(0, 6);
                card->born = whim_.between(-1, 1);
                preset(whim_, *card);
            }
            if (boss) enemy().deck[0]->setStats(100'000, 900);
        }
        if (!boss) record_ = enemy().deck;
        settings().setBool("gems_boss", whim_.between(0, 1) == 0);
        settings().setBool("gold_boss", whim_.between(0, 1) == 0);
        hero().level = whim_.between(1, 60);
        enemy().level = whim_.between(1, 60);
        hero().life = hero().maxLife = whim_.between(1000, 12000);
        enemy().life = enemy().maxLife = whim_.between(1000, 12000);
        if (whim_.between(0, 9) == 0) hero().life = whim_.between(0, hero().maxLife);
        quickInRound_ = whim_.between(1, 12);
        deferLandings_ = whim_.between(0, 1) == 0;

        {
            Battle battle({.normalOrder = whim_.between(0, 1) == 0, .worldBoss = boss}, rolls_);
            battle_ = &battle;
            FightingLogic::InitData(battle);
            foldSides(d_.hooks, battle);
            const bool shows = play_ != Play::Automatic;
            RoundMachine machine(battle, *this, shows ? this : nullptr);
            machine_ = &machine;
            const bool byHand = play_ == Play::ByHand || play_ == Play::ByHandLater || play_ == Play::Tutorial;
            if (!byHand) machine.startAutomatic();
            machine.start();
            for (int steps = 0; !battle.over; ++steps) {
                if (steps > 2'000'000) {
                    ADD_FAILURE() << "seed " << seed_ << " never ends";
                    break;
                }
                if (pending_) {
                    // A command while the machine waits on a display does nothing.
                    if (whim_.between(0, 7) == 0) machine.endTurn();
                    if (whim_.between(0, 31) == 0 && play_ != Play::Automatic) machine.requestQuick();
                    ++reached_.deferred;
                    const Continuation next = *std::exchange(pending_, std::nullopt);
                    next();
                    if (whim_.between(0, 15) == 0) next();  // A second call is ignored.
                    continue;
                }
                if (!machine.awaitsPlayer()) {
                    ADD_FAILURE() << "seed " << seed_ << " stops with nothing to wait for";
                    break;
                }
                movePlayer(battle);
            }
            foldOutcome(battle);
            reached_.quick += battle.quick;
            reached_.outOfRounds += battle.outOfRounds;
            reached_.boss += boss;
            reached_.won += won_;
            reached_.longDecks += battle.player.deck.size() > 60;
            for (int condition = 0; condition <= 25; ++condition) {
                enemy().condition = condition;
                d_.conditions.fold(ModeConditionData::isPointsOver(battle));
            }
            enemy().condition = 0;
            d_.record.fold(static_cast<std::uint64_t>(hero().life));
            d_.record.fold(static_cast<std::uint64_t>(enemy().life));
            battle_ = nullptr;
            machine_ = nullptr;
        }
        // What outlives the battle: the profile's own cards, untouched, and the opponent record's, as it left them.
        for (const Ptr<Card>& card : hero().deck) foldCard(d_.record, *card);
        for (const Ptr<Card>& card : enemy().deck) foldCard(d_.record, *card);
        d_.record.fold(static_cast<std::uint64_t>(enemy().deck.empty() ? -1 : enemy().deck.front()->hp));
    }

private:
    void movePlayer(Battle& battle) {
        const BoardRow& hand = battle.player.hand;
        for (const Card* card : hand) d_.hooks.fold(machine_->canPlay(*card));
        if (play_ == Play::Tutorial && battle.round == 1 && whim_.between(0, 2) == 0) {
            return machine_->passToOpponent();
        }
        const int move = whim_.between(0, 9);
        if (move == 0) return machine_->endTurn();
        if (move == 1 && whim_.between(0, 5) == 0) return machine_->requestQuick();
        if (move == 2 && whim_.between(0, 9) == 0) return machine_->startAutomatic();
        Card* card = cardAt(hand, whim_.between(0, static_cast<int>(hand.size())));
        if (!card || !machine_->playByHand(*card)) machine_->endTurn();
    }

    /// A card by its id and its side: the player's are named for their place in the profile's deck.
    std::uint64_t identity(const Card* card) const {
        if (!card) return ~std::uint64_t{0};
        return std::hash<std::string_view>{}(card->id) * 3 + (card->id.starts_with('h') ? 1 : 2);
    }

    void foldSides(Digest& d, const Battle& battle) {
        for (const Side* side : {&battle.player, &battle.opponent}) {
            d.fold(static_cast<std::uint64_t>(side->life));
            d.fold(static_cast<std::uint64_t>(side->maxLife));
            d.fold(static_cast<std::uint64_t>(side->level));
            d.fold(static_cast<std::uint64_t>(side->budget));
            d.fold(static_cast<std::uint64_t>(side->drawn));
            d.fold(static_cast<std::uint64_t>(side->deck.size()));
            for (const Card* card : side->deck) {
                d.fold(identity(card));
                foldCard(d, *card);
            }
            const auto foldRow = [&](const auto& row) {
                d.fold(static_cast<std::uint64_t>(row.size()));
                for (const Card* card : row) d.fold(identity(card));
            };
            foldRow(side->hand);
            foldRow(side->field);
            foldRow(side->graveyard);
        }
    }

    void foldOutcome(const Battle& battle) {
        Digest& d = d_.outcome;
        d.fold(static_cast<std::uint64_t>(battle.round));
        d.fold(battle.outOfRounds);
        d.fold(battle.quick);
        d.fold(battle.manual);
        d.fold(static_cast<std::uint64_t>(won_));
        d.fold(static_cast<std::uint64_t>(battle.actingSide));
        foldSides(d, battle);
        d.fold(rolls_.next());
    }

    // The hooks, in order.
    void choosingCard(SideId side) override { d_.hooks.fold(10 + static_cast<int>(side)); }
    void cardPlayed(SideId side, Card& card, int oldBudget, Continuation landed) override {
        d_.hooks.fold(20 + static_cast<int>(side));
        d_.hooks.fold(identity(&card));
        d_.hooks.fold(static_cast<std::uint64_t>(oldBudget));
        d_.hooks.fold(static_cast<std::uint64_t>(battle_->side(side).budget));
        if (deferLandings_ || play_ == Play::ShownLater || play_ == Play::ByHandLater) {
            pending_ = landed;
        } else {
            landed();
        }
    }
    void entryFinished(SideId side) override { d_.hooks.fold(30 + static_cast<int>(side)); }
    void actionStarted(Card& card, int skillId) override {
        d_.hooks.fold(40);
        d_.hooks.fold(identity(&card));
        d_.hooks.fold(static_cast<std::uint64_t>(skillId));
        d_.hooks.fold(static_cast<std::uint64_t>(card.hp));
    }
    void actionFinished() override { d_.hooks.fold(50); }
    void cardDrawn(SideId side, Card& card) override {
        d_.hooks.fold(60 + static_cast<int>(side));
        d_.hooks.fold(identity(&card));
    }
    void cardBuried(SideId side, Card& card) override {
        ++reached_.buried;
        d_.hooks.fold(70 + static_cast<int>(side));
        d_.hooks.fold(identity(&card));
    }
    void cardRaised(SideId side, Card& card) override {
        ++reached_.raised;
        d_.hooks.fold(80 + static_cast<int>(side));
        d_.hooks.fold(identity(&card));
    }
    void cardExpelled(SideId owner, Card& card, Continuation gone) override {
        ++reached_.expelled;
        d_.hooks.fold(90 + static_cast<int>(owner));
        d_.hooks.fold(identity(&card));
        if (deferLandings_) {
            pending_ = gone;
        } else {
            gone();
        }
    }
    void cardSentBack(SideId owner, Card& card, bool toHand) override {
        ++(toHand ? reached_.toHand : reached_.toDeck);
        d_.hooks.fold(100 + static_cast<int>(owner));
        d_.hooks.fold(identity(&card));
        d_.hooks.fold(toHand);
        foldSides(d_.hooks, *battle_);
    }
    void fieldsClosedUp() override {
        d_.hooks.fold(110);
        for (const Side* side : {&battle_->player, &battle_->opponent}) {
            for (const Card* card : side->field) d_.hooks.fold(identity(card));
        }
    }
    void roundEnded(int oldPlayerBudget, int oldOpponentBudget) override {
        d_.hooks.fold(120);
        d_.hooks.fold(static_cast<std::uint64_t>(oldPlayerBudget));
        d_.hooks.fold(static_cast<std::uint64_t>(oldOpponentBudget));
        d_.hooks.fold(static_cast<std::uint64_t>(battle_->round));
        if (battle_->round % 5 == 0) foldSides(d_.hooks, *battle_);
        if ((play_ == Play::Quick || play_ == Play::QuickLater) && battle_->round == quickInRound_) {
            machine_->requestQuick();
        }
    }
    void playerTurnStarted() override { d_.hooks.fold(130); }
    void turnEndsByItself() override { d_.hooks.fold(140); }
    void quickStarted() override { d_.hooks.fold(150); }
    void battleOver(bool won) override {
        d_.hooks.fold(160);
        won_ = won;
    }

    void applyCue(const Effect& cue) override {
        d_.effects.fold(1);
        foldEffect(cue);
    }
    void play(std::vector<Effect> effects, Continuation done) override {
        d_.effects.fold(2);
        d_.effects.fold(effects.size());
        for (const Effect& effect : effects) foldEffect(effect);
        if (play_ == Play::ShownLater || play_ == Play::ByHandLater || play_ == Play::QuickLater) {
            pending_ = done;
        } else {
            done();
        }
    }

    void foldEffect(const Effect& effect) {
        game::foldEffect(d_.effects, effect, [this](const Card* card) { return identity(card); });
    }

    int seed_;
    Random whim_;
    Random rolls_;
    Play play_;
    WideDigests& d_;
    Reached& reached_;
    CardList& record_;
    int quickInRound_ = 0;
    bool deferLandings_ = false;
    std::optional<Continuation> pending_;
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

TEST_F(Outcomes, WiderSeededBattlesEndAsRecorded) {
    const std::string folder = testing::TempDir() + "wide-outcomes-" + std::to_string(getpid()) + "/";
    files::setFolders(folder, folder);
    CardProfile::share().setGradesJson(*Json::parse(kRebirthGrades));
    WideDigests digests;
    Reached reached;
    CardList record;
    for (int seed = 0; seed < kWideBattles; ++seed) WideBattle(seed, digests, reached, record).run();
    EXPECT_EQ(digests.outcome.value(), kWideOutcome);
    EXPECT_EQ(digests.effects.value(), kWideEffects);
    EXPECT_EQ(digests.hooks.value(), kWideHooks);
    EXPECT_EQ(digests.record.value(), kWideRecord);
    EXPECT_EQ(digests.conditions.value(), kWideConditions);
    // Each of the cases that the battles are there for comes up, in the order of `Reached`.
    EXPECT_THAT((std::vector{reached.expelled, reached.toHand, reached.toDeck, reached.raised, reached.buried,
                             reached.quick, reached.outOfRounds, reached.boss, reached.deferred, reached.won,
                             reached.longDecks, reached.opponentAgain}),
                testing::Each(testing::Gt(0)));
    hero().deck.clear();
    enemy().deck.clear();
    record.clear();
    Settings::releaseShare();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game
