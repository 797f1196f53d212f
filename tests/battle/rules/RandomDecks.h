// Random cards over all skills, for the soak and the benchmark.
#pragma once

#include "Classes/battle/skills/SkillTable.h"
#include "Classes/foundation/model/Card.h"
#include "engine/core/Random.h"

namespace game {

/// Whether the tests run under a sanitizer, where a battle takes many times longer: the seeded ones then play fewer.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kUnderSanitizer = true;
#else
inline constexpr bool kUnderSanitizer = false;
#endif

inline CardList randomDeck(Random& random, int size) {
    const std::span<const SkillRow> skills = allSkills();
    CardList deck;
    while (std::ssize(deck) < size) {
        Card& card = *deck.emplace_back(make<Card>());
        card.list_id = std::to_string(random.between(1, 6));
        card.race = static_cast<Race>(random.between(1, 3));
        card.type = random.between(1, 4);
        card.cost = random.between(1, 14);
        card.level = random.between(0, 10);
        const int life = random.between(500, 3000);
        card.setStats(life, random.between(100, 1200));
        for (int unlockLevel = 0; SkillSlot & slot : card.skills) {
            slot = {static_cast<int>(skills[random.between(0, static_cast<int>(skills.size()) - 1)].id), unlockLevel};
            unlockLevel += 3;
        }
    }
    return deck;
}

}  // namespace game
