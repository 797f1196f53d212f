// The rows of the shop's three lists. Each is drawn on the row's background from the offer that the server sent.
#pragma once

#include "Classes/foundation/ui/Widgets.h"
#include "engine/core/Json.h"

namespace game::shopRows {

void fillRecharge(Node& row, const Json& product, Callback buy);
/// The ten-draw's button makes no sound by itself.
void fillDraw(Node& row, const Json& offer, Callback drawOne, Callback drawTen);
void fillGoods(Node& row, const Json& goods, Callback buy, Callback showCard);

/// The badge that promises double gems for a first purchase.
Ptr<Sprite> doubleGemsBadge();

}  // namespace game::shopRows
