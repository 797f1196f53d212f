/*
 * Builds the computer's cards for a fight from a list of catalogue ids, along with the short list
 * shown after a defeat.
 */
#include "realm/adventure/Garrison.h"

#include <algorithm>

#include "realm/Api.h"

namespace realm {

Reply garrison(const Catalogue& catalogue, const engine::Json& kinds, int cardLevel, int power) {
    // On the defeat screen.
    constexpr int kShownCards = 2;
    Reply deck = Reply::list();
    Reply shown = Reply::list();
    for (const engine::Json& entry : kinds.items()) {
        const int kind = entry.toInt();
        // The level asked for is capped at what the card's stars allow at grade 0, so low-star
        // cards may stand below the rest.
        const int maxLevel = catalogue.grade(catalogue.card(kind).stars, 0).maxLevel;
        const Card card = makeCard(catalogue, kind, std::min(cardLevel, maxLevel));
        // A power of 150 turns 40 life into 60; fractions are dropped.
        deck.push({{"list_id", kind},
                   {"level", card.level},
                   {"life", card.life * power / 100},
                   {"attack", card.attack * power / 100},
                   {"born", card.born}});
        if (shown.json().size() < kShownCards) shown.push({{"list_id", kind}});
    }
    return {{"eqhp", 0}, {"eqatk", 0}, {"cardsArray", deck}, {"more", shown}};
}

}  // namespace realm
