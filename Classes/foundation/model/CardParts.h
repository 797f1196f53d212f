// The plain parts of a card: its identity and numbers, its skills and its training.
#pragma once

#include <array>
#include <string>

namespace game {

enum class Race { Experience = 0, Protoss = 1, Demon = 2, Terran = 3 };

/// The rebirth state (`born`) of every experience card; other cards have 0, or 1 once reborn.
inline constexpr int kBornExperienceCard = -1;

/// The numbers that a battle reads come last, so that in a `Card` they lie next to its round's state and skills.
struct CardData {
    std::string id;       ///< The server's instance id; empty for a card made from the catalogue alone.
    std::string list_id;  ///< The catalogue id.
    int exp = 0;
    int nextExp = 0;
    int EFexp = 0;
    bool bor = false;  ///< Lent to friends.
    bool re = false;   ///< A borrowed card holds this card's place.
    int level = 0;
    int hp = 0;   ///< Outside a battle, the full life with equipment and training.
    int atk = 0;  ///< Likewise.
    Race race = Race::Experience;
    int star = 0;
    int cost = 0;  ///< Without the rebirth surcharge: see getCost.
    int type = 0;  ///< The kind of attack, 1 to 4; it chooses the hit effect.
    int born = 0;

    bool isExperienceCard() const { return race == Race::Experience; }
    const std::string& getCardId() const { return id; }
    int getCost(bool withRebirth) const;
    /// Everything but the two loan marks.
    void copyData(const CardData& other);
    /// Ignores the loan marks and the rebirth state.
    bool compareData(const CardData& other) const;
};

struct SkillSlot {
    int id = 0;  ///< 0 when the card has no such skill.
    int unlockLevel = 0;
    int cooldown = 0;  ///< Turns still to wait; 0 is ready.

    bool operator==(const SkillSlot&) const = default;
};

struct CardSkill {
    static constexpr int kSlotCount = 3;

    std::array<SkillSlot, kSlotCount> skills;

    void copySkill(const CardSkill& other) { skills = other.skills; }
    bool compareSkill(const CardSkill& other) const { return skills == other.skills; }
};

struct CardGroom {
    static constexpr int kStepCount = 4;

    std::array<int, kStepCount> attackTraining{};  ///< The server's "atk_1" to "atk_4".
    std::array<int, kStepCount> lifeTraining{};    ///< The server's "hp_1" to "hp_4".

    /// The level of a training kind: 1 to 4 are the life steps, 5 to 8 the attack steps. Other kinds have none.
    int trainingLevel(int kind) const;
    void setTrainingLevel(int kind, int level);

    int getTotalATK() const;
    int getTotalHP() const;
    void clearAllGroom() { *this = {}; }
};

}  // namespace game
