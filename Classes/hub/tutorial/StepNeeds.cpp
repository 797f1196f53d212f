/*
 * Weighs the deck, bag, equipment and purse of the player against what a tutorial step asks for,
 * and changes nothing. canBeFollowed picks the check for a step; steps of one lesson share a
 * check, and unlisted steps pass. NewHelpLayer::addHelp asks after showing a step and, on false,
 * opens the way back on the bar it has just locked.
 */
#include "Classes/hub/tutorial/StepNeeds.h"

#include <algorithm>

#include "Classes/foundation/model/Hero.h"

namespace game {
namespace {

// Above this level the card menu serves upgrading or training, so room in the deck no longer
// matters.
constexpr int kLastDeckLessonLevel = 5;
constexpr int kGuidedMaterials = 2;
constexpr int kMaxEquipmentLevel = 10;

// Needs a free slot and a bag card within the remaining cost: with a limit of 20 and 17 in use, a
// card of cost 3 fits and one of 4 does not.
bool canAddToDeck(const Hero& player) {
    const int room = player.costLimit - player.deckCost();
    return std::ssize(player.deck) < player.deckLimit &&
           std::ranges::any_of(player.bag, [room](const auto& card) { return card->getCost(true) <= room; });
}

bool canUpgradeCard(const Hero& player) {
    const auto spare = std::ssize(player.bag) + std::ssize(player.experienceCards);
    return !player.deck.empty() && spare >= kGuidedMaterials && player.gold > 0;
}

bool canWear(const Hero& player) {
    return std::ranges::any_of(player.equipment,
                               [&](const auto& piece) { return !piece->worn && piece->need_level <= player.level; });
}

bool canUpgradeEquipment(const Hero& player) {
    return std::ranges::any_of(player.equipment, [&](const auto& piece) {
        return piece->level < kMaxEquipmentLevel && piece->upGold <= player.gold;
    });
}

// One drawing has to pass alone: its gold, its stones and each ingredient. An empty ingredient
// slot counts as held.
bool canMake(const Hero& player) {
    const auto isHeld = [&](const DrawingData::Ingredient& needed) {
        const MaterialData* held = player.findMaterial(needed.pic_id);
        return needed.isEmpty() || (held && held->num >= needed.num);
    };
    return std::ranges::any_of(player.drawings, [&](const auto& drawing) {
        return drawing->gold <= player.gold && drawing->stone <= player.stones &&
               std::ranges::all_of(drawing->materials, isHeld);
    });
}

}  // namespace

bool canBeFollowed(TutorialStep step) {
    const Hero& player = hero();
    using enum TutorialStep;
    switch (step) {
        // The menu's lock lasts into the deck editor, which has no step of its own before a card is added.
        case CardMenu: return player.level > kLastDeckLessonLevel || canAddToDeck(player);
        case WearEquipment: return canWear(player);
        case PlaceEquipment:
        case UpgradeEquipment: return canUpgradeEquipment(player);
        case PlaceDrawing:
        case InspectMaterial:
        case MakeEquipment: return canMake(player);
        case PlaceUpgradeTarget:
        case OpenBagTab:
        case PlaceMaterials:
        case UpgradeCard: return canUpgradeCard(player);
        // Back here from a battle, the player has lost it, and may need stronger cards first.
        case TowerFight: return !player.deck.empty() && !backScene::is(backScene::kTowerBattle);
        default: return true;
    }
}

}  // namespace game
