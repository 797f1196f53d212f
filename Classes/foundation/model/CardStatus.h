// A card's battle state: its passive abilities, the statuses in force, and its attack and life before any of them.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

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

/// The statuses of one list, oldest first. A list seldom holds more than two, and those live in place, so that the
/// first pushes of a battle allocate nothing.
class Statuses {
public:
    Statuses() = default;
    Statuses(std::initializer_list<CardStatusInfo> statuses) {
        for (const CardStatusInfo& status : statuses) push_back(status);
    }
    Statuses(const Statuses& other) { *this = other; }
    Statuses& operator=(const Statuses& other) {
        if (this == &other) return *this;
        clear();
        for (const CardStatusInfo& status : other) push_back(status);
        return *this;
    }
    ~Statuses() = default;

    void push_back(const CardStatusInfo& status) {
        if (size_ == capacity()) grow();
        std::construct_at(begin() + size_++, status);
    }
    void clear() { size_ = 0; }
    /// Keeps the order of the others, and tells how many went.
    template <class Predicate>
    int eraseIf(Predicate predicate) {
        const int erased = static_cast<int>(end() - std::remove_if(begin(), end(), predicate));
        size_ -= erased;
        return erased;
    }

    bool empty() const { return size_ == 0; }
    int size() const { return size_; }
    CardStatusInfo& operator[](int index) { return begin()[index]; }
    const CardStatusInfo& operator[](int index) const { return begin()[index]; }
    CardStatusInfo* begin() { return spilled_ ? spilled_.get() : inPlace(); }
    CardStatusInfo* end() { return begin() + size_; }
    const CardStatusInfo* begin() const { return spilled_ ? spilled_.get() : inPlace(); }
    const CardStatusInfo* end() const { return begin() + size_; }
    bool operator==(const Statuses& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    static constexpr int kInPlace = 2;

    int capacity() const { return spilled_ ? spilledCapacity_ : kInPlace; }
    void grow() {
        const int capacity = 2 * this->capacity();
        auto larger = std::make_unique<CardStatusInfo[]>(capacity);
        std::copy(begin(), end(), larger.get());
        spilled_ = std::move(larger);
        spilledCapacity_ = capacity;
    }

    CardStatusInfo* inPlace() { return reinterpret_cast<CardStatusInfo*>(inPlace_); }
    const CardStatusInfo* inPlace() const { return reinterpret_cast<const CardStatusInfo*>(inPlace_); }

    /// Every card has eight lists, made with each battle copy: so the room in place is left unwritten until a status
    /// takes it.
    alignas(CardStatusInfo) std::byte inPlace_[kInPlace * sizeof(CardStatusInfo)];
    std::unique_ptr<CardStatusInfo[]> spilled_;
    int spilledCapacity_ = 0;
    int size_ = 0;
};

class CardStatus {
public:
    CardStatus() {}  // Builds no list: each is built when it is first changed.
    CardStatus(const CardStatus& other)
        : orgAttack(other.orgAttack), orgLife(other.orgLife), markers_(other.markers_), used_(other.used_) {
        for (unsigned lists = used_; lists != 0; lists &= lists - 1) {
            const int list = std::countr_zero(lists);
            std::construct_at(lists_ + list, other.lists_[list]);
        }
    }
    /// Copies only the lists that may hold statuses, so that copying a card without any reads none of them.
    CardStatus& operator=(const CardStatus& other) {
        if (this == &other) return *this;
        orgAttack = other.orgAttack;
        orgLife = other.orgLife;
        markers_ = other.markers_;
        for (unsigned lists = used_ | other.used_; lists != 0; lists &= lists - 1) {
            const int list = std::countr_zero(lists);
            if ((other.used_ >> list & 1) == 0) {
                std::destroy_at(lists_ + list);
            } else if ((used_ >> list & 1) == 0) {
                std::construct_at(lists_ + list, other.lists_[list]);
            } else {
                lists_[list] = other.lists_[list];
            }
        }
        used_ = other.used_;
        return *this;
    }
    ~CardStatus() {
        for (unsigned lists = used_; lists != 0; lists &= lists - 1) std::destroy_at(lists_ + std::countr_zero(lists));
    }

    int orgAttack = 0;
    int orgLife = 0;

    bool has(Marker marker) const { return (markers_ & bit(marker)) != 0; }
    /// A set of abilities, to ask about all of them at once.
    static constexpr std::uint64_t abilities(std::initializer_list<Marker> markers) {
        std::uint64_t set = 0;
        for (const Marker marker : markers) set |= bit(marker);
        return set;
    }
    bool hasAny(std::uint64_t abilities) const { return (markers_ & abilities) != 0; }
    /// All of its abilities at once, for a rule that asks about several to read them only once.
    std::uint64_t abilityWord() const { return markers_; }
    /// Whether any passive ability is on.
    bool hasAbilities() const { return (markers_ & ~bit(Marker::Evaded)) != 0; }
    void set(Marker marker) { markers_ |= bit(marker); }
    /// Switches on every ability of the set.
    void setAll(std::uint64_t abilities) { markers_ |= abilities; }
    void clear(Marker marker) { markers_ &= ~bit(marker); }
    /// Clears the marker and tells whether it was set, for abilities that work once.
    bool spend(Marker marker) {
        const bool had = has(marker);
        clear(marker);
        return had;
    }

    const Statuses& statuses(StatusList list) const {
        return (used_ & listBit(list)) != 0 ? lists_[index(list)] : kNoStatuses;
    }
    /// The list to change in place.
    Statuses& changeStatuses(StatusList list) {
        if ((used_ & listBit(list)) == 0) {
            std::construct_at(lists_ + index(list));
            used_ |= listBit(list);
        }
        return lists_[index(list)];
    }
    bool has(StatusList list) const { return (used_ & listBit(list)) != 0 && !statuses(list).empty(); }
    /// A set of lists, to ask about all of them at once.
    static constexpr std::uint8_t lists(std::initializer_list<StatusList> lists) {
        std::uint8_t set = 0;
        for (const StatusList list : lists) set |= listBit(list);
        return set;
    }
    /// Whether any of the lists was ever changed: if not, the card surely holds none of their statuses.
    bool mayHoldAny(std::uint8_t lists) const { return (used_ & lists) != 0; }
    bool hasStatuses() const {
        int sizes = 0;
        for (unsigned lists = used_; lists != 0; lists &= lists - 1) sizes |= lists_[std::countr_zero(lists)].size();
        return sizes != 0;
    }
    void add(StatusList list, const CardStatusInfo& status) { changeStatuses(list).push_back(status); }
    /// The first status of that name in the list, or null.
    CardStatusInfo* find(StatusList list, Status name);
    /// Keeps the order of the others, and tells how many went.
    template <class Predicate>
    int eraseStatuses(StatusList list, Predicate predicate) {
        return has(list) ? lists_[index(list)].eraseIf(predicate) : 0;
    }
    void clearStatuses(StatusList list) {
        if ((used_ & listBit(list)) != 0) lists_[index(list)].clear();
    }

    void setOrgAttack(int attack) { orgAttack = attack; }
    void setOrgLife(int life) { orgLife = life; }
    void copyStatus(const CardStatus& other) { *this = other; }
    /// Just past what a copy reads of a card whose lists were never changed: the lists follow.
    const std::byte* endOfHead() const { return reinterpret_cast<const std::byte*>(&used_ + 1); }

private:
    static constexpr std::uint64_t bit(Marker marker) { return std::uint64_t{1} << static_cast<int>(marker); }
    static constexpr int index(StatusList list) { return static_cast<int>(list); }
    static constexpr std::uint8_t listBit(StatusList list) { return static_cast<std::uint8_t>(1u << index(list)); }

    static inline const Statuses kNoStatuses{};

    std::uint64_t markers_ = 0;
    /// A bit for each list that has been changed: the others are surely empty, and not even built. Most cards never
    /// hold a status, so a card is copied and freed without its lists, and the rules ask this before they touch one,
    /// as they lie apart over several cache lines.
    std::uint8_t used_ = 0;
    union {
        Statuses lists_[kStatusListCount];
    };
};

}  // namespace game
