// One card: of the deck or the bag, of an opponent, on a reward screen, or the working copy that fights.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/model/CardParts.h"
#include "Classes/foundation/model/CardStatus.h"

namespace engine {
class Sprite;
}

namespace game {

/// A card's state within a battle's round.
struct CardRound {
    bool ready = false;  ///< May act in this round.
    bool inGraveyard = false;
    /// A bit for each slot that holds a skill and has it unlocked, as the card lands: neither changes in a battle.
    unsigned char usableSlots = 0;
    int shieldCharges = 0;
    int extraLife = 0;  ///< How far healing may go above `orgLife`.
};

/// The bases are laid out in this order: what a turn reads (the end of `CardData`, `CardRound`, the skills and the
/// head of `CardStatus`) lies together, before the status lists, the training and the picture.
class Card : public Ref, public CardData, public CardRound, public CardSkill, public CardStatus, public CardGroom {
public:
    /// Defined out of line, so that `make<Card>()` builds the card without first clearing all of it.
    Card();
    /// A card of the catalogue at level 0. The bonus is that of the player's worn equipment.
    explicit Card(std::string_view listId, bool addEquipmentBonus = false);
    struct BattleCopy {};
    /// The same as a new card into which `copyCard` has copied `other`, in one step.
    Card(const Card& other, BattleCopy);

    /// A catalogue card with somebody's numbers.
    static Ptr<Card> withStats(std::string_view listId, int level, int life, int attack, int born);
    /// The same from a reply's "list_id", "level" and "born"; replies differ in how they name life and attack.
    static Ptr<Card> fromJson(const Json& entry, std::string_view lifeKey = "hp", std::string_view attackKey = "atk");
    /// A card of the player's own lists as the login reply sends it, still without equipment and training bonuses.
    static Ptr<Card> fromProfileJson(const Json& entry);

    /// Sets life and attack together with `orgLife` and `orgAttack`, which must agree outside a battle.
    void setStats(int life, int attack);
    /// The first skill always works; the others from their unlock level, or on a reborn card. Without a branch, since
    /// the battle asks it of every slot in turn and the answer is all but unpredictable.
    bool isSkillUnlocked(int slot) const { return (slot == 0) | (born > 0) | (level >= skills[slot].unlockLevel); }
    bool isAlive() const { return hp > 0; }
    /// In the player's language.
    std::string name() const;

    /// Asks for the cache lines that a battle copy reads of this card, so that a deck's copies wait for them together
    /// rather than one card after another: the player's cards lie apart, and seldom in the cache.
    void prefetchForCopy() const {
        constexpr std::ptrdiff_t kLine = 64;
        const auto* first = reinterpret_cast<const std::byte*>(static_cast<const CardData*>(this));
        for (const std::byte* line = first; line < endOfHead(); line += kLine) __builtin_prefetch(line);
        __builtin_prefetch(endOfHead() - 1);
        __builtin_prefetch(&atkSprite);
    }

    /// Makes this a battle copy. Training, the loan marks and the battle counters below are not copied.
    void copyCard(const Card& other);
    bool operator==(const Card& other) const;

    Ptr<Sprite> atkSprite;  ///< Its picture in a battle; only the battle's display touches it.
};

using CardList = std::vector<Ptr<Card>>;

}  // namespace game
