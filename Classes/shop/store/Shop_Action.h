// The shop's tabs.
#pragma once

namespace game {

enum class Shop_Action { None = 0, Recharge = 1, CardDraw = 2, Mall = 3 };

}  // namespace game
