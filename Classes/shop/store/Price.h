// What a card draw or the mall's goods cost.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/core/Json.h"

namespace game {

struct Price {
    enum class Currency { Gold, Gems, Tickets, Unknown };

    /// From an offer's "isgold" and "price".
    static Price of(const Json& offer);

    bool isAffordable() const;
    const char* currencyPicture() const;
    /// The question about paying in gems or tickets, up to where it names what is bought.
    std::string confirmation() const;

    Currency currency = Currency::Unknown;
    int amount = 0;
};

}  // namespace game
