/*
 * Reads one floor's row from the tower table and turns it into the replies that describe the floor
 * and its defenders. The row is a reference into the catalogue, which must therefore outlive the
 * Floor.
 */
#include "realm/adventure/Floor.h"

#include <algorithm>

#include "realm/Api.h"
#include "realm/adventure/Garrison.h"

namespace realm {
namespace {

constexpr Phrase kWarden{"Tower Warden", "Turmwächter", "Страж башни", "守塔人", "守塔人"};

const engine::Json& floors(const Catalogue& catalogue) { return catalogue.table("tower")["floors"]; }

}  // namespace

// Floor 1 is at index 0. Zero and negative numbers all become index -1, whose lookup has to give
// null for the check below to refuse them.
Floor::Floor(const Catalogue& catalogue, int number)
    : catalogue_(catalogue), number_(number), row_(floors(catalogue)[std::max(number, 0) - 1]) {
    require(!row_.isNull());
}

int Floor::count(const Catalogue& catalogue) { return static_cast<int>(floors(catalogue).size()); }

Reply Floor::info() const {
    return {{"floor", number_},
            {"condition", row_["condition"].toInt()},
            {"gold", gold()},
            {"exp", experience()},
            {"groom", trainingItem()}};
}

Reply Floor::opponent(int language) const {
    return garrison(catalogue_, row_["cards"], row_["cardLevel"].toInt(), row_["power"].toInt())
        .merge({{"name", kWarden.in(language)},
                {"pic", "dare_pic.png"},
                {"level", row_["level"].toInt()},
                {"life", row_["life"].toInt()},
                {"conditions", row_["condition"].toInt()}});
}

}  // namespace realm
