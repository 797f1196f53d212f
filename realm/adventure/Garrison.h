// The computer's side of a stage or a floor.
#pragma once

#include "realm/core/Reply.h"

namespace realm {

class Catalogue;

/// "eqhp", "eqatk", "cardsArray" and "more" for these catalogue ids. `power` is a percentage of the cards' usual life
/// and attack.
Reply garrison(const Catalogue& catalogue, const engine::Json& kinds, int cardLevel, int power);

}  // namespace realm
