// A card's battle state: its passive abilities, the statuses in force, and its attack and life before any of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace game {

/// A passive ability, switched on when the card lands on the field.
enum class Marker : std::uint8_t {
    Invisibility = 0,
    DivineShield = 1,
    Reincarnation = 2,
    Nirvana = 3,
    Struggle = 5,
    Bloodthirst = 6,
    Expel = 7,
    Puncture = 8,
    Lethal = 9,
    Backhand = 10,
    Shock = 11,
    Vampire = 12,
    Spikes = 13,
    Ignite = 14,
    Cold = 15,
    Paralysis = 16,
    PhysicalResistance = 17,
    ManaShield = 18,
    Immunity = 19,
    Dodge = 20,
    Block = 21,
    Explosion = 22,
    Backstab = 23,
    Frenzy = 24,
    Shield = 25,
    CombatRecovery = 26,
    DemonHunter = 27,
    GodSlayer = 28,
    SoulEater = 29,
    Afterimage = 30,
    BloodTouch = 32,
    SoulResonance = 33,
    Revenge = 34,
    LastStand = 35,
    Devil = 36,
    God = 37,
    Terran = 38,
    Guard = 39,
    Fanaticism = 40,
    DevilAbsorb = 41,
    Evaded = 42,  ///< No ability: the card evaded the last area strike that visited it.
};

enum class StatusList : std::uint8_t {
    Protection,
    PhysicalImmunity,
    AttackBuff,
    LifeBuff,
    LethalWound,
    AttackDebuff,
    LifeDebuff,
    Control,
};
inline constexpr int kStatusListCount = 8;

/// What a status is. The rules compare these keys, never a translated name.
enum class Status : std::uint8_t {
    DivineShield,
    Invisibility,
    Sneak,
    Shelter,
    Heroic,
    HolyWarsong,
    DevilRoar,
    UnionContract,
    Inspire,
    HoldStrength,
    DevilAbsorb,
    Lethal,
    Cold,
    Deterrence,
    Senescence,
    Ignite,
    MeteorShower,
    Venom,
    VenomSplash,
    Paralysis,
    Shock,
    WingClip,
};

struct CardStatusInfo {
    Status name{};
    float value = 0;  ///< A share of the attack or life (0.25 is 25 %) when `isRatio`, else points.
    bool isRatio = false;
    int rounds = 0;
    int extra = 0;

    bool operator==(const CardStatusInfo&) const = default;
};

class CardStatus {
public:
    using Statuses = std::vector<CardStatusInfo>;

    int orgAttack = 0;
    int orgLife = 0;

    bool has(Marker marker) const { return (markers_ & bit(marker)) != 0; }
    /// Whether any passive ability is on.
    bool hasAbilities() const { return (markers_ & ~bit(Marker::Evaded)) != 0; }
    void set(Marker marker) { markers_ |= bit(marker); }
    void clear(Marker marker) { markers_ &= ~bit(marker); }
    /// Clears the marker and tells whether it was set, for abilities that work once.
    bool spend(Marker marker) {
        const bool had = has(marker);
        clear(marker);
        return had;
    }

    Statuses& statuses(StatusList list) { return lists_[static_cast<int>(list)]; }
    const Statuses& statuses(StatusList list) const { return lists_[static_cast<int>(list)]; }
    bool has(StatusList list) const { return !statuses(list).empty(); }
    bool hasStatuses() const {
        return std::ranges::any_of(lists_, [](const Statuses& list) { return !list.empty(); });
    }
    void add(StatusList list, const CardStatusInfo& status) { statuses(list).push_back(status); }
    /// The first status of that name in the list, or null.
    CardStatusInfo* find(StatusList list, Status name);

    void setOrgAttack(int attack) { orgAttack = attack; }
    void setOrgLife(int life) { orgLife = life; }
    void copyStatus(const CardStatus& other) { *this = other; }

private:
    static constexpr std::uint64_t bit(Marker marker) { return std::uint64_t{1} << static_cast<int>(marker); }

    std::uint64_t markers_ = 0;
    std::array<Statuses, kStatusListCount> lists_;
};

}  // namespace game
