#include "realm/model/Newcomers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "realm/Api.h"
#include "realm/core/Secrets.h"

namespace realm {
namespace {

constexpr int kInvitationCodeLength = 8;
constexpr int kHeadsPerGender = kHeadPictures / 2;

// The first guided battle plays a card in rounds 1 and 3, on the first round's budget. The tutorial then puts a spare
// card into the deck at levels 1, 3 and 5, and uses up more in the upgrade at level 6.
constexpr int kFirstBudget = 5;
constexpr int kStarterStars = 2;
constexpr int kStarterDeck = 2;
constexpr int kStarterSpares = 6;
constexpr int kStarterExperienceCards = 2;
constexpr int kStarterGold = 30000;
constexpr int kStarterGems = 100;
constexpr int kStarterFriendGifts = 3;

/// From the top of the ladder down. Men and women alternate.
constexpr std::string_view kComputerNames[] = {
    "Aldric",  "Brynja",  "Corvin", "Delwyn", "Eskil",  "Fenna",  "Garrick", "Hestia", "Ivor",
    "Jorunn",  "Kestrel", "Liora",  "Marek",  "Nerys",  "Osric",  "Perrin",  "Quill",  "Rowena",
    "Soren",   "Tamsin",  "Ulric",  "Vesna",  "Wystan", "Xanthe", "Yorick",  "Zelka",  "Ansgar",
    "Bettany", "Cadoc",   "Dagny",  "Emrys",  "Freyda", "Gawen",  "Hedda",   "Ingram", "Juniper",
};
constexpr int kComputerCount = std::size(kComputerNames);
constexpr int kLowestComputerLevel = 6;
constexpr int kHighestComputerLevel = 60;

/// The humble cards that can be played in the first round, best first.
std::vector<int> starterFighters(const Catalogue& catalogue) {
    std::vector<int> kinds = catalogue.fighters();
    std::erase_if(kinds, [&](int id) {
        return catalogue.card(id).cost > kFirstBudget || catalogue.card(id).stars > kStarterStars;
    });
    std::ranges::stable_sort(kinds, std::greater(),
                             [&](int id) { return catalogue.card(id).life + 2 * catalogue.card(id).attack; });
    return kinds;
}

void giveStarterCards(Player& player) {
    const Catalogue& catalogue = player.world.catalogue;
    const std::vector<int> fighters = starterFighters(catalogue);
    require(!fighters.empty());
    std::vector<Id> deck;
    for (int count = 0; count < kStarterDeck + kStarterSpares; ++count) {
        const Card& card = player.addCard(fighters[count % fighters.size()]);
        if (count < kStarterDeck) deck.push_back(card.id);
    }
    player.setDeck(deck);

    const std::vector<int> food = catalogue.experienceCards();
    const auto humblest = std::ranges::min_element(food, {}, [&](int id) { return catalogue.card(id).stars; });
    if (humblest == food.end()) return;
    for (int count = 0; count < kStarterExperienceCards; ++count) player.addCard(*humblest);
}

/// A piece to wear and upgrade at level 4, and a drawing with all that it needs to be made at level 7.
void giveStarterItems(Player& player) {
    const Catalogue& catalogue = player.world.catalogue;
    const auto piece = std::ranges::min_element(catalogue.allEquipment, {}, [](const auto& entry) {
        return std::pair(entry.second.neededLevel, entry.second.slot);
    });
    if (piece == catalogue.allEquipment.end()) return;
    player.addEquipment(piece->first);

    const auto drawing = std::ranges::min_element(catalogue.allDrawings, {}, [&](const auto& entry) {
        const DrawingKind& kind = entry.second;
        return std::tuple(catalogue.equipment(kind.equipment).neededLevel, kind.equipment == piece->first, kind.gold);
    });
    if (drawing == catalogue.allDrawings.end()) return;
    const DrawingKind& recipe = drawing->second;
    grant(player, {.gold = recipe.gold, .stone = recipe.stone, .drawings = {recipe.id}, .materials = recipe.materials});
}

/// What a computer-run player's deck weighs, worn equipment included. It rises smoothly with the level, at about seven
/// tenths of what somebody holds who has played the campaign and no more, so that people mostly beat those of their own
/// level and can hope against those a little above.
int computerDeckPower(int level) {
    constexpr double kAtLevel12 = 6000;
    constexpr double kOffset = 5;
    constexpr double kExponent = 1.6;
    return static_cast<int>(kAtLevel12 * std::pow((level + kOffset) / (12 + kOffset), kExponent));
}

/// What computer-run players choose from: every fighter at every level.
std::vector<Card> computerCards(const Catalogue& catalogue) {
    std::vector<Card> cards;
    for (const int kind : catalogue.fighters()) {
        const int maxLevel = catalogue.grade(catalogue.card(kind).stars, 0).maxLevel;
        for (int level = 0; level <= maxLevel; ++level) cards.push_back(makeCard(catalogue, kind, level));
    }
    return cards;
}

/// Fills the slots one by one, each with a card that brings the deck's power towards the curve, within an even share of
/// the cost and of the power that are left. Of those that come near, one is taken at random; failing that, the nearest.
/// Card levels stay as modest as a person's, so that the power comes from better cards: cheap ones grown far would all
/// come out in the first rounds.
void giveComputerDeck(Player& player, const std::vector<Card>& choice) {
    constexpr int kNearEnoughPercent = 5;
    const int maxCardLevel = 1 + player.level / 6;
    World& world = player.world;
    const Catalogue& catalogue = world.catalogue;
    const LevelBenefits benefits = player.benefits();
    const int bonus = player.wornBonus().power();
    int powerLeft = computerDeckPower(player.level);
    int costLeft = benefits.costLimit;
    std::vector<Id> deck;
    for (int slotsLeft = benefits.deckSlots; slotsLeft > 0; --slotsLeft) {
        const int wanted = powerLeft / slotsLeft;
        const auto miss = [&](const Card& card) { return std::abs(card.trained().power() + bonus - wanted); };
        std::vector<const Card*> near;
        const Card* nearest = nullptr;
        for (const Card& card : choice) {
            if (card.level > maxCardLevel || deckCost(catalogue, card) > costLeft / slotsLeft) continue;
            if (100 * miss(card) <= kNearEnoughPercent * wanted) near.push_back(&card);
            if (!nearest || miss(card) < miss(*nearest)) nearest = &card;
        }
        if (!nearest) continue;
        const Card& card = player.addCard(near.empty() ? *nearest : *world.pick(near));
        costLeft -= deckCost(catalogue, card);
        powerLeft -= player.strengthOf(card).power();
        deck.push_back(card.id);
    }
    player.setDeck(deck);
    player.card(deck.front()).lent = true;
}

/// The best wearable piece for one more slot every eight levels.
void giveComputerEquipment(Player& player) {
    std::map<int, const EquipmentKind*> bestForSlot;
    for (const auto& [id, kind] : player.world.catalogue.allEquipment) {
        if (kind.neededLevel > player.level || kind.slot > 1 + player.level / 8) continue;
        const EquipmentKind*& best = bestForSlot[kind.slot];
        if (!best || kind.neededLevel > best->neededLevel) best = &kind;
    }
    for (const auto& [slot, kind] : bestForSlot) {
        Equipment& piece = player.addEquipment(kind->id);
        piece.level = player.level / 10;
        piece.worn = true;
    }
}

void createComputerPlayer(World& world, int place, const std::vector<Card>& choice) {
    Player& player = world.addPlayer(place + 1, kComputerNames[place]);
    player.computer = true;
    player.guided = true;
    player.gender = place % 2 == 0 ? 1 : 0;
    const int firstHead = player.gender == 1 ? 1 : 1 + kHeadsPerGender;
    player.headPicture = engine::format("headpic{:02}.png", firstHead + place / 2 % kHeadsPerGender);
    // The levels crowd at the foot of the ladder, where people start.
    const double height = 1 - static_cast<double>(place) / (kComputerCount - 1);
    player.setLevel(kLowestComputerLevel +
                    static_cast<int>((kHighestComputerLevel - kLowestComputerLevel) * height * height));
    player.vipPoints = vipBenefitsAt(player.level / 12).points;
    giveComputerEquipment(player);
    giveComputerDeck(player, choice);
    player.report(Event::Registered);
}

}  // namespace

Player& createPerson(World& world, Id id, std::string_view nickname) {
    Player& player = world.addPlayer(id, nickname);
    std::string code;
    do {
        code = randomToken(kInvitationCodeLength);
    } while (!world.selectPlayers("WHERE invitation_code = ?", {code}).empty());
    player.invitationCode = code;
    grant(player, {.gold = kStarterGold,
                   .gems = kStarterGems,
                   .friendGifts = kStarterFriendGifts,
                   .stamina = Player::kStaminaCap});
    giveStarterCards(player);
    giveStarterItems(player);
    player.report(Event::Registered);
    return player;
}

void createComputerPlayers(World& world) {
    if (!world.selectPlayers("WHERE computer LIMIT 1").empty()) return;
    const std::vector<Card> choice = computerCards(world.catalogue);
    for (int place = 0; place < kComputerCount; ++place) createComputerPlayer(world, place, choice);
}

}  // namespace realm
