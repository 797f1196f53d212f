#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "realm/core/Reply.h"
#include "realm/model/Event.h"
#include "realm/model/Levels.h"
#include "realm/model/PlayerRecord.h"

namespace realm {

class World;

/// A player during one transaction, with the rules that every subsystem shares. Naming a thing that the player does
/// not hold, or taking more than there is, refuses the request. Plain members may simply be assigned.
class Player : public PlayerRecord {
public:
    static constexpr int kStaminaCap = 150;
    static constexpr Seconds kStaminaInterval = 5 * kMinute;

    /// Catches up with the clock: stamina regenerates, a loan runs out, and a new day clears the daily counters.
    Player(World& world, PlayerRecord record);
    Player(const Player&) = delete;

    // The wallet.
    int balance(Currency currency) const { return balances[static_cast<int>(currency)]; }
    int gold() const { return balance(Currency::Gold); }
    int gems() const { return balance(Currency::Gems); }
    int stone() const { return balance(Currency::Stone); }
    /// The client shows the stamina balance as two parts: up to the cap, and beyond it.
    int stamina() const;
    int extraStamina() const { return balance(Currency::Stamina) - stamina(); }
    /// Always above 0.
    Seconds untilNextStamina() const;
    void earn(Currency currency, std::int64_t amount);
    void spend(Currency currency, std::int64_t amount, int codeWhenShort = result::kRefused);
    void setBalance(Currency currency, std::int64_t amount);

    // Levels.
    LevelBenefits benefits() const { return benefitsAt(level); }
    int vipLevel() const { return vipLevelFor(vipPoints); }
    const VipBenefits& vipBenefits() const { return vipBenefitsAt(vipLevel()); }
    /// Whether a level was gained, which pays its gold and refills the stamina. One gain raises one level at most,
    /// since the tutorial has a step for each.
    bool gainExperience(int amount);
    /// Puts the player at the start of a level, without its rewards.
    void setLevel(int newLevel);

    // Cards.
    Card& card(Id cardId, int codeWhenMissing = result::kRefused);
    /// Into the bag, full or not: the screens ask for room before they fight or draw.
    Card& addCard(int kind, int cardLevel = 0);
    Card& addCard(Card model);
    /// Refuses a card that is in the deck or stands in for a loan.
    void removeCard(Id cardId, int codeWhenRefused = result::kRefused);
    /// Also takes a card out of the deck, whose gap is closed.
    void consumeCard(Id cardId, int codeWhenRefused = result::kRefused);
    /// In fighting order.
    std::vector<const Card*> deck() const;
    /// Refuses experience cards, repeats, and more cards or cost than the level allows.
    void setDeck(const std::vector<Id>& cardIds, int codeWhenRefused = result::kRefused);
    /// The cards outside the deck, experience cards included.
    int bagCount() const;
    /// The card as it fights for this player: with training and worn equipment.
    Strength strengthOf(const Card& card) const;
    /// The sum over the deck.
    Strength deckStrength() const;
    /// When the card that is `replaced` by a borrowed one gets its place back.
    Seconds& loanEnd();
    void endLoan();

    // Equipment and drawings.
    Equipment& piece(Id pieceId, int codeWhenMissing = result::kRefused);
    Equipment& addEquipment(int kind);
    /// Refuses a piece that is worn.
    void removeEquipment(Id pieceId, int codeWhenRefused = result::kRefused);
    /// Takes off everything else. Refuses two pieces for one slot, and a piece above the player's level.
    void wear(const std::vector<Id>& pieceIds, int codeWhenRefused = result::kRefused);
    /// What the worn pieces add to every card.
    Strength wornBonus() const;
    Drawing& drawing(Id drawingId, int codeWhenMissing = result::kRefused);
    Drawing& addDrawing(int kind);
    void removeDrawing(Id drawingId);

    // Materials and training items. A stack that runs out is gone, and a later one has a new id.
    Stack& material(Id stackId, int codeWhenMissing = result::kRefused);
    int materialCount(int kind) const;
    Stack& addMaterial(Amount amount);
    void takeMaterial(Amount amount, int codeWhenShort = result::kRefused);
    Stack& trainingItem(Id stackId, int codeWhenMissing = result::kRefused);
    int trainingItemCount(int kind) const;
    Stack& addTrainingItem(Amount amount);
    void takeTrainingItem(Amount amount, int codeWhenShort = result::kRefused);

    // Named state for the subsystems, to read and assign: 0 or empty at first. Names start with the subsystem's own.
    std::int64_t& counter(const std::string& name) { return counters[name]; }
    /// Back at 0 each midnight.
    std::int64_t& daily(const std::string& name) { return dailyCounters[name]; }
    std::string& note(const std::string& name) { return notes[name]; }

    /// Adds the amount to the event's counts, then tells its listeners.
    void report(Event event, Happening happening = {});
    std::int64_t timesToday(Event event) const;
    std::int64_t timesEver(Event event) const;

    /// False when the code is nobody else's, or when the player has used one already.
    bool useInvitation(std::string_view code);

    World& world;

private:
    void regenerateStamina();
};

}  // namespace realm
