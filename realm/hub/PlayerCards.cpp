/*
 * Answers what one player sees of another. Each endpoint finds the shown player by the id in the
 * request, not by who is asking, and turns that player's current state into a reply without
 * changing it.
 */
#include "realm/hub/PlayerCards.h"

#include "realm/Api.h"
#include "realm/arena/LadderRecord.h"

namespace realm {
namespace {

const Player& shownPlayer(Request& request) { return request.world.player(request.id("userid")); }

// Deck strength and the bonus of worn equipment go out as separate pairs, not as a sum.
Reply userInfo(Request& request) {
    const Player& player = shownPlayer(request);
    const Strength deck = player.deckStrength();
    const Strength worn = player.wornBonus();
    const LadderRecord ladder = ladderRecord(player);
    return ok({{"name", player.nickname},
               {"lv", player.level},
               {"vlv", player.vipLevel()},
               {"rank", player.rank},
               {"total", ladder.fights},
               {"win", ladder.wins},
               {"gen", player.gender},
               {"hp", deck.life},
               {"atk", deck.attack},
               {"eqhp", worn.life},
               {"eqatk", worn.attack}});
}

Reply cardInfo(Request& request) {
    const Player& player = shownPlayer(request);
    // The player is needed beside the card, because strengthOf depends on the holder as well.
    const auto describe = [&player](const Card* card) { return wire::fighter(*card, player.strengthOf(*card)); };
    return ok({{"card", Reply::list(player.deck(), describe)}});
}

Reply equipmentInfo(Request& request) {
    // A copy on purpose: the next line erases the pieces that are not worn, which must not touch
    // the player's own list.
    std::list<Equipment> worn = shownPlayer(request).equipment;
    std::erase_if(worn, [](const Equipment& piece) { return !piece.worn; });
    // Here "id" is the key in the catalogue, not the piece's own.
    const auto describe = [](const Equipment& piece) {
        return Reply{{"id", piece.kind->id}, {"level", piece.level}, {"hp", piece.life()}, {"atk", piece.attack()}};
    };
    return ok({{"eq", Reply::list(worn, describe)}});
}

}  // namespace

void installPlayerCards(Rules& rules) {
    rules.endpoint("getUserInfo.php", userInfo);
    rules.endpoint("getCardInfo.php", cardInfo);
    rules.endpoint("getEQInfo.php", equipmentInfo);
}

}  // namespace realm
