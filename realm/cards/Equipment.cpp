/*
 * Makes equipment from drawings, raises its level by chance, sells goods and saves the worn set.
 * Each handler takes the payment from the player before it gives anything, and most shortages have
 * a code of their own. Selling goes through one endpoint for three sorts of goods: `handOver`
 * removes the thing and returns its price, and `sellGoods` credits the gold.
 */
#include "realm/cards/Equipment.h"

#include "realm/Api.h"

namespace realm {
namespace {

Reply makeEquipment(Request& request) {
    constexpr int kTooFewMaterials = 5, kTooLittleGold = 6, kTooLittleStone = 7;
    Player& player = request.player();
    const Id drawingId = request.id("reelid");
    // Bound to the kind that the drawing points at, not to the drawing, because `recipe.equipment`
    // is still read after the drawing is removed.
    const DrawingKind& recipe = *player.drawing(drawingId).kind;
    // The order of these steps decides the code when several things are short: materials first,
    // then gold, then stone.
    for (const Amount& material : recipe.materials) player.takeMaterial(material, kTooFewMaterials);
    player.spend(Currency::Gold, recipe.gold, kTooLittleGold);
    player.spend(Currency::Stone, recipe.stone, kTooLittleStone);
    player.removeDrawing(drawingId);
    const Id pieceId = player.addEquipment(recipe.equipment).id;
    player.report(Event::EquipmentMade);
    return ok({{"eqid", pieceId}});
}

Reply upgradeEquipment(Request& request) {
    constexpr int kAtMaxLevel = 5, kTooLittleGold = 6, kNotRaised = 7;
    // In percent, by the level that the piece leaves.
    constexpr int kChances[Equipment::kMaxLevel] = {100, 100, 100, 100, 90, 85, 80, 70, 60, 50};
    constexpr int kLevelLead = 2;

    Player& player = request.player();
    Equipment& piece = player.piece(request.id("eqid"));
    require(piece.level < Equipment::kMaxLevel, kAtMaxLevel);
    // For a piece that needs level 10, a player of level 12 gets 12 - 10 + 2 = 4: the piece can
    // leave level 4, but not level 5.
    require(piece.level <= player.level - piece.kind->neededLevel + kLevelLead);
    // Priced at the level that the piece leaves and taken before the draw, whatever its result.
    // The "upgold" below is worked out afterwards, so after a success it is the next level's
    // price.
    player.spend(Currency::Gold, piece.upgradeGold(), kTooLittleGold);

    // The check against kMaxLevel also keeps this index inside the table. A piece at level 4 has
    // 90 percent.
    const bool raised = request.world.chance(kChances[piece.level]);
    // The level rises while the argument is built, so the event carries the new level.
    if (raised) player.report(Event::EquipmentUpgraded, {.subject = ++piece.level});
    return answer(raised ? result::kOk : kNotRaised,
                  {{"level", piece.level},
                   {"hp", piece.life()},
                   {"atk", piece.attack()},
                   {"upgold", piece.upgradeGold()},
                   {"sale", piece.saleGold()},
                   {"shareaward", Reply::flag(piece.level == Equipment::kMaxLevel)}});
}

// The values are those of the request's "type". `sellGoods` checks the range 1 to 3 before its
// cast, and `handOver` treats whatever is not one of the first two as a material, so a new sort
// needs a change in both.
enum class Goods { Equipment = 1, Drawings = 2, Material = 3 };
constexpr int kSaleRefused = 5;

/// Takes the thing from the player and returns its price.
std::int64_t handOver(Player& player, Goods goods, Id id, int count) {
    if (goods == Goods::Equipment) {
        // Read first, because the price depends on the piece that the next line removes.
        const int price = player.piece(id, kSaleRefused).saleGold();
        player.removeEquipment(id, kSaleRefused);
        return price;
    }
    if (goods == Goods::Drawings) {
        const int price = player.drawing(id, kSaleRefused).kind->saleGold;
        player.removeDrawing(id);
        return price;
    }
    // From the stack that the player chose, though stacks of one kind are merged as they are added.
    Stack& stack = player.material(id, kSaleRefused);
    // A negative count would enlarge the stack and give a negative price.
    require(count > 0 && stack.count >= count, kSaleRefused);
    const int kind = stack.kind;
    stack.count -= count;
    if (stack.count == 0) player.materials.remove(Stack{id, kind, 0});
    // Widened before multiplying: 100,000 pieces at 50,000 gold make 5,000,000,000, more than a
    // 32-bit int holds.
    return std::int64_t{count} * player.world.catalogue.material(kind).saleGold;
}

Reply sellGoods(Request& request) {
    Player& player = request.player();
    const auto goods = static_cast<Goods>(request.integer("type", 1, 3));
    const int count = request.integer("num");
    const std::vector<Id> ids = request.ids("saleids");
    require(!ids.empty(), kSaleRefused);
    // For materials the count applies to each id: "num" 3 with two stacks sells three from both.
    // Equipment and drawings ignore it.
    for (const Id id : ids) player.earn(Currency::Gold, handOver(player, goods, id, count));
    return ok({{"gold", player.gold()}});
}

Reply saveWornSet(Request& request) {
    // Here 3 opens no retry box: the screen goes back to the set that was saved last.
    constexpr int kNotSaved = 3;
    request.player().wear(request.ids("eqids"), kNotSaved);
    return ok();
}

}  // namespace

void installEquipment(Rules& rules) {
    rules.endpoint("compoundequipment_.php", makeEquipment);
    rules.endpoint("upgradeequipment_.php", upgradeEquipment);
    rules.endpoint("saleequipment.php", sellGoods);
    rules.endpoint("updateEQOrder.php", saveWornSet);
}

}  // namespace realm
